/*
 * Deals one spin at a time on a three-by-three board and works out what its feature pays. Judge
 * turns the drawn board into a Deal: enough scatter marks open the roulette, otherwise a centre
 * ingot opens either a respin or the gold board. The Deal is copied into the spin's info for the
 * client and kept whole in spin.detail, where RecordText and the scenario checks read it back, so
 * both need Judge to have run first. A scenario name on the spin bends the deal towards one
 * result, and DescribeIngotStackDealer pairs such names with a check of the dealt spin.
 */
#include <numeric>

#include "base/Numbers.h"
#include "games/slots/IngotStack/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace ingot_stack;

// These numbers go out as FreeGameAction, and the client's DecodeRound switches on the same 1, 2
// and 3, so both enums have to change together.
enum FeatureAction { kNoFeature = 0, kBonus = 1, kRespin = 2, kGoldBoard = 3 };

const std::vector<SymbolOdds> kOdds{{Seven, 4},   {_3Bar, 8}, {_2Bar, 10}, {_1Bar, 12},    {Lemon, 14},
                                    {Cherry, 14}, {Plum, 16}, {Wild, 3},   {IngotStack, 9}};

// The gold board's jackpots in total bets: the full frame, then a line of each position from the last down.
const std::vector<double> kJackpotOdds{200, 12, 10, 8, 6, 5};

constexpr int kMarkChance = 16;  // a cell in so many carries a scatter mark
// One in three for each cell that holds no ingot yet. A cell that misses is drawn as usual, and
// kOdds lists the ingot too.
constexpr int kRespinIngotChance = 3;
constexpr int kGoldIngotChance = 4;
constexpr int kGoldFromIngots = 4;  // with the centre ingot, so many ingots open the gold board
// The order follows the award enum from Big_Bonus up, one weight for each award. They sum to 40,
// so Big_Bonus has 1 part in 40 and Bonus_X7 has 4.
const std::vector<int> kAwardWeights{1, 3, 6, 12, 8, 6, 4};  // Big_Bonus to Bonus_X7

// The action tells which of the later fields mean anything: award for the roulette, secondLines
// and ingotLines for the respin, goldWins and groupValues for the gold board.
struct Deal {
    // The parentheses matter: braces would make a list of two numbers instead of kCellCount zeros.
    Board marks = Board(kCellCount, 0);
    int action = kNoFeature;
    int award = 0;
    Board second;  // the respin's cells, or the gold board
    std::vector<Win> secondLines;
    std::vector<int> ingotLines;
    std::vector<int> goldWins;
    std::vector<double> groupValues = std::vector<double>(kGroups, 0);
    // The feature's pay as an amount, not as odds; the first board's line wins are not in it.
    double credit = 0;
};

// Drops the last character of ListText's result. The check is needed because pop_back on an empty
// string is undefined.
std::string Joined(const std::vector<int>& numbers) {
    std::string text = ListText(numbers);
    if (!text.empty()) text.pop_back();
    return text;
}

std::string LineText(const std::vector<Win>& wins, const Board& board) {
    std::string text;
    for (const Win& win : wins) {
        // The flag looks at the cells of this win alone, so the board passed in must be the one
        // the wins were found on.
        const bool wild = std::ranges::any_of(win.cells, [&](int cell) { return board.at(cell) == Wild; });
        text += WinText(win.line, PayKey(win.symbol, win.count), 0, win.amount, wild ? 1 : 0);
    }
    return text;
}

class IngotStackDealer : public SlotDealer {
public:
    explicit IngotStackDealer(const DealerContext& context)
        : SlotDealer(context, classic::ThreeByThree(), kOdds, kPays) {}

private:
    bool Is(const Spin& spin, std::string_view prefix) const { return spin.scenario.starts_with(prefix); }

    int AwardFor(const Spin& spin) {
        // The prefix "roulette-" is nine characters long, so the rest is the award's number.
        if (Is(spin, "roulette-")) return std::stoi(spin.scenario.substr(9));
        if (spin.scenario == "big-win") return Big_Bonus;
        int pick = chance().Range(0, std::accumulate(kAwardWeights.begin(), kAwardWeights.end(), 0));
        for (int award = 0; award < std::ssize(kAwardWeights); ++award) {
            // Takes the weights off the pick until it falls below zero. A pick of 5 goes to 4, 1
            // and then -5, which gives the third award, Big_Bonus + 2.
            if ((pick -= kAwardWeights[award]) < 0) return Big_Bonus + award;
        }
        return Mini_Bonus;
    }

    // Ingots of the first board stay where they are and the other cells are drawn again. The pay
    // is the second board's ordinary line wins plus one amount for its count of ingot lines.
    void DealRespin(const Spin& spin, const Board& first, Deal& deal) {
        deal.action = kRespin;
        deal.second = first;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (first[cell] == IngotStack) continue;
            const bool ingot = chance().Range(0, kRespinIngotChance) == 0;
            // Dividing by the side gives the cell's column, so cell 5 draws from column 1.
            deal.second[cell] = spin.scenario == "respin-all" || ingot ? IngotStack : DrawSymbol(cell / classic::kSide);
        }
        if (spin.scenario == "respin-none") {
            // Clears the held ingots as well as the new ones, then puts back the centre one that
            // opened the respin.
            for (int& symbol : deal.second) symbol = symbol == IngotStack ? Plum : symbol;
            deal.second[4] = IngotStack;
        }
        const double lineBet = spin.stake.LineBet();
        deal.secondLines = LineWins(deal.second, spin.stake.lines, kPays, lineBet);
        deal.ingotLines = IngotLines(deal.second, spin.stake.lines);
        for (const Win& win : deal.secondLines) deal.credit += win.amount;
        deal.credit += IngotLinesPay(static_cast<int>(deal.ingotLines.size()), lineBet);
    }

    // Scatters ingots over an empty board, lays the first board's ingots over them at their places
    // in the larger grid, and only then looks for wins. Each group's jackpot odds times the total
    // bet give its value, and the values add up to the credit.
    void DealGoldBoard(const Spin& spin, const Board& first, Deal& deal) {
        deal.action = kGoldBoard;
        deal.second.assign(kGoldCells, None);
        for (int cell = 0; cell < kGoldCells; ++cell) {
            if (chance().Range(0, kGoldIngotChance) == 0) deal.second[cell] = IngotStack;
        }
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (first[cell] == IngotStack) deal.second[GoldCellOf(cell)] = IngotStack;
        }
        if (spin.scenario == "gold-whole") {
            // The first kGroupLines lines are those of group 1, so filling them completes that
            // group.
            for (const PayLine& line : std::vector(GoldLines().begin(), GoldLines().begin() + kGroupLines)) {
                for (const int cell : line) deal.second[cell] = IngotStack;
            }
        }
        deal.second[kGoldCentre] = IngotStack;
        deal.goldWins = GoldWins(deal.second);
        for (int group = 1; group <= kGroups; ++group) {
            // ExtData2 holds kJackpotOdds, put there by DescribeIngotStackDealer. Groups count
            // from 1, while groupValues is indexed from 0.
            deal.groupValues[group - 1] = GroupOdds(deal.goldWins, group, settings.ExtData2) * spin.stake.totalBet;
            deal.credit += deal.groupValues[group - 1];
        }
    }

    void Judge(Player&, Spin& spin) override {
        Deal deal;
        Board& board = spin.board;
        for (int& mark : deal.marks) mark = chance().Range(0, kMarkChance) == 0 ? Scatter : 0;
        if (Is(spin, "roulette-") || spin.scenario == "scatter-marks" || spin.scenario == "big-win") {
            for (const int cell : {0, 4, 8}) deal.marks[cell] = Scatter;
        }
        // Forces only the centre ingot. Random marks can still reach kScatterShow and open the
        // roulette instead, which the scenario's check then turns down.
        if (Is(spin, "respin") || Is(spin, "gold")) board[4] = IngotStack;
        if (spin.scenario == "any-bar") board = {_3Bar, _1Bar, Plum, Lemon, _2Bar, Cherry, Plum, _1Bar, Lemon};

        const int marks = static_cast<int>(std::ranges::count(deal.marks, static_cast<int>(Scatter)));
        const int ingots = static_cast<int>(std::ranges::count(board, static_cast<int>(IngotStack)));
        // The marks are tested first, so a spin with both enough marks and a centre ingot plays
        // the roulette alone.
        if (marks >= kScatterShow) {
            deal.action = kBonus;
            deal.award = AwardFor(spin);
            deal.credit = RouletteOdds(deal.award) * spin.stake.totalBet;
        } else if (board[4] == IngotStack) {
            // The count includes the centre ingot, so three others are enough. Under a scenario
            // that isn't a gold one, a centre ingot leads to the respin however many ingots there
            // are.
            const bool gold = Is(spin, "gold") || (spin.scenario.empty() && ingots >= kGoldFromIngots);
            if (gold) {
                DealGoldBoard(spin, board, deal);
            } else {
                DealRespin(spin, board, deal);
            }
        }
        // Comes after the scenarios have changed the board, so that the lines are judged on the
        // cells that are sent.
        spin.outcome = {.wins = LineWins(board, spin.stake.lines, kPays, spin.stake.LineBet()), .extra = deal.credit};
        spin.feature = deal.action != kNoFeature;

        Board cells = board;
        // The marks follow the symbols in one list: symbols in the first kCellCount places, marks
        // in the next.
        cells.insert(cells.end(), deal.marks.begin(), deal.marks.end());
        spin.info.SlotIcon = cells;
        spin.info.FreeGameAction = deal.action;
        spin.info.JpGameType = deal.award;
        spin.info.JpGamePoint = deal.credit;
        // The client plays the feature only if this has the cell count it expects, kCellCount for
        // a respin and kGoldCells for a gold board.
        if (deal.action == kRespin || deal.action == kGoldBoard) spin.info.WildMultiplier = deal.second;
        spin.detail = deal;
    }

    // Writes nine fields parted by semicolons. Unused ones stay empty so that each keeps its
    // place: the roulette at index 3, the respin at 4 to 6, the gold board at 7 and 8.
    std::string RecordText(const Spin& spin) const override {
        const Deal& deal = std::any_cast<const Deal&>(spin.detail);
        const Board board(spin.board.begin(), spin.board.begin() + kCellCount);
        std::vector<std::string> parts{
            Joined(board), Joined(deal.marks), LineText(spin.outcome.wins, board), "", "", "", "", "", ""};
        if (deal.action == kBonus) {
            parts[3] = fmt::format("{}_{}", FormatNumber(RouletteOdds(deal.award)), FormatNumber(deal.credit));
        }
        if (deal.action == kRespin) {
            parts[4] = Joined(deal.second);
            parts[5] = LineText(deal.secondLines, deal.second);
            const int lines = static_cast<int>(deal.ingotLines.size());
            if (lines > 0) {
                const double pay = IngotLinesPay(lines, spin.stake.LineBet());
                // One ingot line is written as 91 and two as 92, while a complete set is written
                // as 99.
                parts[6] = fmt::format("{}_{}", lines >= kGroupLines ? 99 : 90 + lines, FormatNumber(pay));
            }
        }
        if (deal.action == kGoldBoard) {
            parts[7] = Joined(deal.second);
            for (int group = 1; group <= kGroups; ++group) {
                std::vector<int> codes;
                for (const int line : deal.goldWins) {
                    // Win numbers run on through the groups from 0. The number kGroupLines is thus
                    // the first line of group 2 and is written there as 1.
                    if (line / kGroupLines == group - 1) codes.push_back(line % kGroupLines + 1);
                }
                if (codes.empty()) continue;
                parts[8] += fmt::format("{}_{}_{}:", group, Joined(codes), FormatNumber(deal.groupValues[group - 1]));
            }
        }
        std::string text;
        for (const std::string& part : parts) text += part + ';';
        // Removes the semicolon after the last field, which leaves eight separators.
        text.pop_back();
        return text;
    }
};

bool Opens(const Spin& spin, int action) {
    return spin.info.FreeGameAction == action;
}

}  // namespace

DealerDescriptor DescribeIngotStackDealer() {
    const auto ingotLines = [](std::size_t from, std::size_t to) {
        // The bounds are captured by value because the check outlives this call. Both ends count,
        // so 1 and 4 accept one to four lines.
        return [from, to](const Spin& spin) {
            const auto& deal = std::any_cast<const Deal&>(spin.detail);
            return Opens(spin, kRespin) && deal.ingotLines.size() >= from && deal.ingotLines.size() <= to;
        };
    };
    const auto goldWins = [](bool whole) {
        return [whole](const Spin& spin) {
            if (!Opens(spin, kGoldBoard)) return false;
            const auto& deal = std::any_cast<const Deal&>(spin.detail);
            bool fullGroup = false;
            for (int group = 0; group < kGroups; ++group) {
                const auto inGroup = [group](int line) { return line / kGroupLines == group; };
                fullGroup = fullGroup || std::ranges::count_if(deal.goldWins, inGroup) == kGroupLines;
            }
            // For a part win some line must have paid but no group may be complete; for a whole
            // win one complete group is enough, whatever the others hold.
            return !deal.goldWins.empty() && fullGroup == whole;
        };
    };
    Scenarios own{
        {.name = "any-bar", .fits = [](const Spin& spin) { return spin.Win() > 0; }},
        {.name = "scatter-marks", .fits = [](const Spin& spin) { return Opens(spin, kBonus); }},
        // Lines pay at most 25 times the total bet: the roulette's big award is what a celebration needs.
        {.name = "big-win", .fits = [](const Spin& spin) { return Opens(spin, kBonus); }},
        {.name = "respin-none", .fits = ingotLines(0, 0)},
        {.name = "respin-some", .fits = ingotLines(1, 4)},
        {.name = "respin-all", .fits = ingotLines(5, 5)},
        {.name = "gold-part", .fits = goldWins(false)},
        {.name = "gold-whole", .fits = goldWins(true)},
    };
    for (int award = Big_Bonus; award <= Bonus_X7; ++award) {
        // The number in the name is what AwardFor parses back, so the name's form and its prefix
        // length must stay in step.
        own.push_back({.name = fmt::format("roulette-{}", award),
                       .fits = [award](const Spin& spin) { return spin.info.JpGameType == award; }});
    }
    RoomInfo room = DefaultRoom(static_cast<int>(std::ssize(Lines())));
    room.ExtData2 = kJackpotOdds;
    return DescribeSlot<IngotStackDealer>({GameKind::IngotStack}, room, StockScenarios() + own);
}

}  // namespace gh::server
