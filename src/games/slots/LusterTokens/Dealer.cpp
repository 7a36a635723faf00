/*
 * Deals the spins of a slot with two features, free games and a chip game of respins in which
 * landed chips are held. Judge works on a copy of the player's chip state, prices the board
 * through AwardCal and leaves a Judged in the spin's detail; Settle then stores that state and
 * fills the broadcast from it, so Judge has to run first. RecordText writes the line that the
 * history window reads back. The scenarios at the end arrange boards that reach each feature on
 * demand.
 */
#include "base/Numbers.h"
#include "games/slots/LusterTokens/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace luster_tokens;

constexpr int kChipsToStart = 6;
// Given when the chip game opens, and given afresh whenever a chip lands.
constexpr int kChipSpins = 3;
constexpr int kFreeGames = 8;
constexpr int kMoreFreeGames = 5;
constexpr int kCells = 15;
// DecodeRound on the client tells the two features apart by these same two numbers, so both sides
// must change together.
constexpr int kFreeGameAction = 1;
constexpr int kChipGameAction = 2;
// Of an empty cell in a chip spin: a chip lands, and it is green.
constexpr int kChipChanceIn = 9;
// Taken after a chip has landed, so an empty cell turns green by its own draw once in 9 x 4 = 36
// spins.
constexpr int kGreenChanceIn = 4;
constexpr std::array kMultipliers{1, 2, 3};
// Paired with kMultipliers by index: out of 10, x1 has 5, x2 has 3 and x3 has 2, which averages
// 1.7.
constexpr std::array kMultiplierWeights{5, 3, 2};
// The least total bet for tier chips, then the multiples of the total bet for Big, Medium, Small and Mini.
const std::vector<double> kTierList{1, 1000, 200, 50, 20};

// The weights are relative to each other. Suitcase and the green chips have no entry, as Judge and
// DealChipSpin place them by their own chances.
std::vector<SymbolOdds> Odds() {
    std::vector<SymbolOdds> odds{{Ace, 30},
                                 {Jack, 30},
                                 {Queen, 30},
                                 {King, 30},
                                 {Whisky, 20},
                                 {Poker, 20},
                                 {Dice, 20},
                                 {Boss, 12},
                                 {Jackpot, 8},
                                 {.symbol = Wild, .weight = 8, .reels = {1, 2, 3, 4}},
                                 {.symbol = Scatter, .weight = 5, .oncePerReel = true}};
    // Relies on the blue chips being consecutive values with the tier chips, from Mini to Big, at
    // the end.
    for (int chip = BlueChip10; chip <= BlueChipBig; ++chip) {
        odds.push_back({chip, chip >= BlueChipMini ? 1 : 3});
    }
    return odds;
}

// The chip game as the server keeps it between spins.
struct ChipGame {
    bool running = false;
    // Includes the spins already played, so total - played are left.
    int total = 0;
    int played = 0;
    std::map<int, int> held;  // cell to chip
    // Sum of the wins since the chip game opened, that opening spin included.
    double won = 0;
};

// What Judge hands to Settle through the spin's untyped detail.
struct Judged {
    ChipGame after;
    // The board as it landed, before suitcases open or green chips drop blue ones; the spin's own
    // board is the final one.
    Board first;
    // Total and played spins; a chip spin adds a 0 and then a group for each green chip that
    // landed: its cell, how many blue chips it dropped, and their cells.
    std::vector<int> counts;
    bool chipGame = false;  // this broadcast belongs to the chip game
};

class LusterTokensDealer : public SlotDealer {
public:
    explicit LusterTokensDealer(const DealerContext& context) : SlotDealer(context, kGrid, Odds(), kPays) {}

private:
    int RandomChip(bool green) {
        // One chip in eight is a tier chip. The upper bound is exclusive, hence the + 1 to include
        // Big and none in the second range to keep Mini out.
        const int blue = chance().OneIn(8) ? chance().Range(BlueChipMini, BlueChipBig + 1)
                                           : chance().Range(BlueChip10, BlueChipMini);
        return green ? blue + kGreenOffset : blue;
    }

    // Handles three kinds of spin: a chip spin, a free spin and a plain one. The player's state is
    // only read here; changes go to the copy in judged.after.
    void Judge(Player& player, Spin& spin) override {
        const ChipGame& before = player.State<ChipGame>();
        const bool chipSpin = spin.respin && before.running;
        const bool freeSpin = spin.free;
        Judged judged{.after = before};
        ChipGame& after = judged.after;

        if (chipSpin) {
            DealChipSpin(spin, before, judged);
        } else {
            if (freeSpin) {
                // Suitcases and green chips come only in free games; a suitcase opens into a chip.
                for (int cell = 0; cell < kCells; ++cell) {
                    // A scatter is spared, so suitcases never lower the scatter count that wins
                    // more free games.
                    if (chance().OneIn(40) && spin.board[cell] != Scatter) spin.board[cell] = Suitcase;
                }
            } else if (spin.scenario != "suitcase") {
                std::ranges::replace(spin.board, static_cast<int>(Suitcase), static_cast<int>(Ace));
            }
            // Copied before the suitcases open, so that the client can show them closed first.
            judged.first = spin.board;
            for (int& symbol : spin.board) {
                if (symbol == Suitcase) symbol = RandomChip(false);
            }
            judged.counts = {0, 0};
        }

        // Counted after the suitcases have opened, so their chips help to reach the six.
        const int chips = static_cast<int>(std::ranges::count_if(spin.board, IsChip));
        const int scatters = static_cast<int>(std::ranges::count(spin.board, static_cast<int>(Scatter)));
        // Scatters go first: a board with six chips and enough scatters opens no chip game. A free
        // spin may open one too.
        const bool opensChips = !chipSpin && chips >= kChipsToStart && scatters < kScattersToStart;
        if (opensChips) {
            after = {.running = true, .total = kChipSpins, .played = 0};
            for (int cell = 0; cell < kCells; ++cell) {
                if (IsChip(spin.board[cell])) after.held[cell] = spin.board[cell];
            }
            judged.counts = {kChipSpins, 0};
        }
        judged.chipGame = chipSpin || opensChips;

        // The spin that opens free games already pays at their multiplier, as the server's flag is up with it.
        const bool opensFree = !judged.chipGame && !spin.free && scatters >= kScattersToStart;
        // Must come before AwardCal, which prices the board with this stake.
        if (opensFree) {
            spin.freeGame.multiplier = kMultipliers[chance().Weighted(kMultiplierWeights)];
            spin.stake.multiplier = spin.freeGame.multiplier;
        }
        ChipRound round{.reported = judged.chipGame, .running = chipSpin, .counts = judged.counts};
        ChipAwardInfo previous;
        // Rebuilds the award as it stood before this spin from the chips held then, so AwardCal
        // gets them apart from the newly landed ones.
        if (chipSpin) {
            previous.isWin = true;
            for (const auto& [cell, chip] : before.held) {
                ++previous.count_Chips;
                previous.pos_Chips.push_back(cell);
                previous.ChipName.at(cell) = chip;
                previous.ChipType.at(cell) = IsBlueChip(chip) ? LTU_ChipType::Blue : LTU_ChipType::Green;
            }
        }
        const Evaluation evaluation = AwardCal(spin.board, judged.first, spin.stake, kPays, round, previous,
                                               ChipTiers::At(spin.stake.totalBet, kTierList));
        spin.outcome = evaluation.outcome;
        if (judged.chipGame) {
            // An opening spin starts the sum from zero instead of carrying on an earlier one.
            after.won = (opensChips ? 0 : before.won) + spin.Win();
        }

        if (judged.chipGame) {
            // At the opening 0 < 3 holds; after three spins without a chip 3 < 3 fails, and the
            // state is cleared for the next game.
            spin.respinFollows = after.played < after.total;
            spin.feature = true;
            if (!spin.respinFollows) after = {};
        } else if (scatters >= kScattersToStart) {
            // Reached only outside the chip game, so scatters on a chip spin win no free games.
            spin.freeSpinsWon = opensFree ? kFreeGames : kMoreFreeGames;
        }
        spin.detail = judged;
    }

    // The held chips stay; an empty cell may catch a chip, and a green one drops blue chips on other empty cells.
    // A chip that lands gives the spins back; a full board starts over.
    void DealChipSpin(Spin& spin, const ChipGame& before, Judged& judged) {
        ChipGame& after = judged.after;
        // Counted before the total is renewed below, so the current spin does not use up one of
        // the new three.
        ++after.played;
        Board first = spin.board;
        // Chips dealt by the ordinary odds are turned into aces, since in a chip spin only the
        // draws below may land one. The held chips go back afterwards, or they would be replaced
        // too.
        std::ranges::replace_if(first, IsChip, static_cast<int>(Ace));
        for (const auto& [cell, chip] : before.held) first[cell] = chip;
        Cells empty;
        for (int cell = 0; cell < kCells; ++cell) {
            if (!before.held.contains(cell)) empty.push_back(cell);
        }
        // Without the shuffle, green chips would drop their blue ones on the next cells in board
        // order.
        chance().Shuffle(empty);
        const bool forced = spin.scenario == "green-drop" || spin.scenario == "full-board";
        Board final = first;
        std::vector<int> groups;
        bool landed = false;
        for (std::size_t index = 0; index < empty.size(); ++index) {
            const int cell = empty[index];
            // The two boards differ at a cell only where an earlier green chip has dropped a blue
            // one, so that cell is taken and gets no draw.
            if (final[cell] != first[cell] || !(forced || chance().OneIn(kChipChanceIn))) continue;
            const bool green = (spin.scenario == "green-drop" && !landed) || chance().OneIn(kGreenChanceIn);
            // A landed chip goes on both boards, a dropped one on the final board alone, which is
            // how the client can show the drop as a second step.
            first[cell] = final[cell] = RandomChip(green);
            after.held[cell] = final[cell];
            landed = true;
            if (!green) continue;
            // Blue chips of the green one's value on up to two further empty cells.
            std::vector<int> dropped;
            // Looks only at cells that have not had their draw yet, and finds fewer than two when
            // the board is nearly full.
            for (std::size_t other = index + 1; other < empty.size() && dropped.size() < 2; ++other) {
                if (final[empty[other]] == first[empty[other]] && !IsChip(final[empty[other]])) {
                    final[empty[other]] = GreenChipTransBlueChips(final[cell]);
                    after.held[empty[other]] = final[empty[other]];
                    dropped.push_back(empty[other]);
                }
            }
            // A green chip on cell 7 that drops on 3 and 11 adds 7, 2, 3, 11; one with no room
            // adds its cell and 0.
            groups.push_back(cell);
            groups.push_back(static_cast<int>(dropped.size()));
            groups.insert(groups.end(), dropped.begin(), dropped.end());
            if (spin.scenario == "green-drop") break;
        }
        if (landed) {
            // Renews the spins rather than adding to them: a chip on the second spin makes the
            // total 2 + 3 = 5, however many chips landed.
            after.total = after.played + kChipSpins;
        }
        judged.counts = {after.total, after.played, 0};
        judged.counts.insert(judged.counts.end(), groups.begin(), groups.end());
        if (std::ssize(after.held) == kCells) {
            // Only the held chips are forgotten; this spin's board still shows all fifteen, and
            // the next spin begins with none.
            after.held.clear();  // the board starts over
            after.total = after.played + kChipSpins;
            judged.counts[0] = after.total;
        }
        judged.first = first;
        spin.board = final;
    }

    // Commits the state that Judge prepared. The cast throws if the detail holds anything but a
    // Judged.
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        const auto& judged = std::any_cast<const Judged&>(spin.detail);
        player.State<ChipGame>() = judged.after;
        // DecodeRound reads the landed board and the counts from these two fields.
        broadcast.WildMultiplier = judged.first;
        broadcast.LeftWild_X = judged.counts;
        if (judged.chipGame) {
            broadcast.FreeGameAction = kChipGameAction;
            broadcast.Bonus = judged.after.running ? judged.after.won : spin.Win();
        } else if (spin.freeGame.total == 0) {
            broadcast.FreeGameAction = 0;
        }
        // A chip game inside free games is sent with the chip action, so the second test keeps the
        // free games' totals in the broadcast.
        if (broadcast.FreeGameAction == kFreeGameAction || spin.freeGame.total > 0) {
            broadcast.FreeGameTotalWin = spin.freeGame.totalWin;
            broadcast.FreeGameFeatureWin = spin.freeGame.featureWin;
        }
    }

    // "cells;line_key_odds_win,...;total_played;chip total", the chip total when chips paid.
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
        }
        text += ';' + FreeSpinText(spin) + ';';
        // The whole win is written, lines included; ReadRecord takes the lines off again, as in
        // 500 - 20 - 30 = 450 for the chips.
        if (spin.outcome.extra > 0) {
            text += FormatNumber(spin.Win());
        }
        return text;
    }
};

// True for the spin that opens the chip game; the respins inside it are ruled out by the last
// test.
bool StartsChips(const Spin& spin) {
    return spin.feature && spin.respinFollows && !spin.respin;
}

// The list is moved into the returned function, which outlives this call.
Scenario::Arrange Chips(std::vector<std::pair<int, int>> chips) {
    return [chips = std::move(chips)](Spin& spin) {
        for (const auto& [cell, chip] : chips) spin.board[cell] = chip;
    };
}

}  // namespace

DealerDescriptor DescribeLusterTokensDealer() {
    // Five fixed blue chips and the given one make exactly the six that open the chip game.
    const auto six = [](int tier) {
        return Chips(
            {{1, BlueChip10}, {4, BlueChip50}, {6, BlueChip25}, {8, tier}, {10, BlueChip100}, {13, BlueChip10}});
    };
    const Scenario chipSpin{};
    const auto trigger = Put(Scatter, {1, 7, 13});
    const Scenario freeWin{.fits = [](const Spin& spin) { return spin.Win() > 0; }};
    // The names repeated under a scenario's later spins matter: DealChipSpin compares them to
    // force its landings. In "full-board" nine empty cells join the six held ones, and the
    // following spin fills all fifteen from nothing.
    const Scenarios own{
        // The third scatter on the last reel holds it back.
        {.name = "anticipation", .arrange = trigger, .fits = WinsFreeSpins, .then = {freeWin}},
        {.name = "suitcase",
         .arrange = trigger,
         .fits = WinsFreeSpins,
         .then = {{.arrange = Put(Suitcase, {2, 5, 9})}, freeWin}},
        {.name = "chip-game", .arrange = six(BlueChip150), .fits = StartsChips, .then = {chipSpin, chipSpin, chipSpin}},
        {.name = "green-drop", .arrange = six(BlueChip200), .fits = StartsChips, .then = {{.name = "green-drop"}}},
        {.name = "full-board",
         .arrange = six(BlueChip250),
         .fits = StartsChips,
         .then = {{.name = "full-board"}, {.name = "full-board"}, {.name = "full-board"}}},
        {.name = "tier-mini", .arrange = six(BlueChipMini), .fits = StartsChips},
        {.name = "tier-small", .arrange = six(BlueChipSmall), .fits = StartsChips},
        {.name = "tier-medium", .arrange = six(BlueChipMedium), .fits = StartsChips},
        {.name = "tier-big", .arrange = six(BlueChipBig), .fits = StartsChips},
        {.name = "free-chip-game",
         .arrange = trigger,
         .fits = WinsFreeSpins,
         .then = {{.arrange = six(GreenChip50), .fits = StartsChips}, chipSpin, chipSpin, chipSpin}},
    };
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    // Sends the client the same tier list that Judge prices with.
    room.ExtData2 = kTierList;
    return DescribeSlot<LusterTokensDealer>({GameKind::LusterTokens}, room,
                                            StockScenarios() + FreeGameScenarios(trigger) + own);
}

}  // namespace gh::server
