#include "games/slots/classic/Dealer.h"
#include "games/slots/BlazeWhirl/Rules.h"

#include "base/Numbers.h"

namespace gh::server {
namespace {

using namespace blaze_whirl;

const std::vector<SymbolOdds> kOdds{{Cherry, 14}, {Orange, 13},    {Plum, 12},   {Watermelon, 11},
                                    {Bell, 10},   {Diamond, 8},    {Bar, 7},     {Red7, 5},
                                    {Blue7, 4},   {BlazeWhirl, 2}, {Feature, 1}, {Wild, 2}};
constexpr std::array kRoundWeights{60, 30, 8, 2};  // of kFreeRoundCounts
// The scenario of a free round names its fire-wheel mode.
const std::array<std::string, kModeCount> kModeScenarios{"x2",           "x3",      "one-feature",
                                                         "two-features", "one-ray", "two-rays"};
// One ray with two wild cells on the grid.
const std::string kOneRayTwoWilds = "one-ray-two-wilds";
// A trigger with a second BlazeWhirl off the centre.
const std::string kTwoWhirls = "free-two-whirls";
// Five free rounds, the last of them nine alike: four of the scenario's own, then the alike one.
const std::string kAlikeAtTheEnd = "free-alike-end";
constexpr int kAlikeAtTheEndRounds = 5;

// What the broadcast and the record need beyond the first grid.
struct BlazeSpin {
    Board second;  // after the Feature cells' re-spin; empty without one
    Outcome secondWins;
    int mode = kNoMode;
    Cells lamps;  // the Feature cells of modes 3 and 4
};

class BlazeWhirlDealer : public SlotDealer {
public:
    explicit BlazeWhirlDealer(const DealerContext& context) : SlotDealer(context, classic::ThreeByThree(), kOdds) {}

private:
    int PlainSymbol() { return chance().Range(Cherry, Blue7 + 1); }

    void Judge(Player&, Spin& spin) override {
        BlazeSpin detail;
        // The board before a Feature re-spin; sent empty when there is none.
        spin.info.WildMultiplier = kPresent;
        if (spin.free) {
            JudgeFreeRound(spin, detail);
        } else {
            JudgeBaseRound(spin, detail);
        }
        spin.detail = detail;
    }

    // The trigger only in the centre, unless the scenario puts a second one off it, and a Feature never there nor
    // beside the trigger.
    void JudgeBaseRound(Spin& spin, BlazeSpin& detail) {
        Board& board = spin.board;
        const bool secondWhirl = spin.scenario == kTwoWhirls;
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            const bool centre = cell == kCentre;
            if ((board[cell] == BlazeWhirl && !centre && !secondWhirl) || (board[cell] == Feature && centre)) {
                board[cell] = PlainSymbol();
            }
        }
        const bool opens = OpensFreeGame(board);
        if (opens) {
            std::ranges::replace(board, static_cast<int>(Feature), static_cast<int>(Cherry));
        }
        spin.outcome = CalAllBingoLines(board, spin.stake);
        if (opens) {
            spin.freeSpinsWon = RoundsFor(spin.scenario);
            return;
        }
        const Cells respun = RespinCells(board);
        if (respun.empty()) {
            return;
        }
        detail.second = board;
        for (int cell : respun) {
            detail.second[cell] = chance().OneIn(12) ? Wild : PlainSymbol();
        }
        detail.secondWins = CalAllBingoLines(detail.second, spin.stake);
        spin.outcome.extra += detail.secondWins.Total();
        spin.feature = true;
        spin.info.WildMultiplier = board;
        spin.info.SlotIcon = detail.second;
    }

    int RoundsFor(const std::string& scenario) {
        if (scenario == kAlikeAtTheEnd) {
            return kAlikeAtTheEndRounds;
        }
        for (int rounds : kFreeRoundCounts) {
            if (scenario == fmt::format("free-{}", rounds)) {
                return rounds;
            }
        }
        return kFreeRoundCounts.at(chance().Weighted(kRoundWeights));
    }

    // No trigger or Feature symbol; wilds only where the mode's rays put them.
    void JudgeFreeRound(Spin& spin, BlazeSpin& detail) {
        const auto named = std::ranges::find(kModeScenarios, spin.scenario);
        const bool twoWilds = spin.scenario == kOneRayTwoWilds;
        detail.mode = named != kModeScenarios.end() ? static_cast<int>(named - kModeScenarios.begin()) + 1
                      : twoWilds                    ? kOneRay
                                                    : chance().Range(kDouble, kTwoRays + 1);
        Board& board = spin.board;
        for (int& symbol : board) {
            if (symbol >= BlazeWhirl) {
                symbol = PlainSymbol();
            }
        }
        std::vector<int> cells(classic::kCellCount);
        std::iota(cells.begin(), cells.end(), 0);
        chance().Shuffle(cells);
        if (detail.mode == kOneRay || detail.mode == kTwoRays) {
            for (int ray = 0; ray < (detail.mode == kOneRay && !twoWilds ? 1 : 2); ++ray) {
                board[cells[ray]] = Wild;
            }
        }
        if (detail.mode == kOneFeature || detail.mode == kTwoFeatures) {
            detail.lamps.assign(cells.begin(), cells.begin() + (detail.mode == kOneFeature ? 1 : 2));
            // Both Feature cells end on the symbol of the first.
            board[detail.lamps.back()] = board[detail.lamps.front()];
        }
        spin.outcome = CalAllBingoLines(board, spin.stake, detail.mode);
    }

    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override {
        const auto& detail = std::any_cast<const BlazeSpin&>(spin.detail);
        broadcast.FreeGameMode = detail.mode;
        broadcast.BankerPlayer = detail.mode;
        broadcast.PlayerFightMove = detail.lamps;
    }

    // "kind;cells;lines;awards;five;six;seven": kind 1 a Feature re-spin, whose grid, lines and awards follow; kind 2
    // a round of the free game, followed by "mode,lamps," and "total_played". A line is "line_0_odds_win", an award
    // "key_odds_win".
    std::string RecordText(const Spin& spin) const override {
        const auto& detail = std::any_cast<const BlazeSpin&>(spin.detail);
        const int kind = !detail.second.empty() ? 1 : spin.freeGame.total > 0 ? 2 : 0;
        std::string text = fmt::format("{};{}", kind, WinsText(spin.board, spin.outcome));
        if (kind == 1) {
            text += ';' + WinsText(detail.second, detail.secondWins);
        } else if (kind == 2) {
            text += fmt::format(";{},{};{}_{}", detail.mode, ListText(detail.lamps), spin.freeGame.total,
                                spin.freeGame.played);
        }
        return text;
    }

    static std::string WinsText(const Board& board, const Outcome& outcome) {
        std::string lines;
        std::string awards;
        for (const Win& win : outcome.wins) {
            if (win.line > 0) {
                lines += fmt::format("{}_0_{}_{},", win.line, win.pay, FormatNumber(win.amount));
            } else {
                awards += fmt::format("{}_{}_{},", win.symbol, win.pay, FormatNumber(win.amount));
            }
        }
        return fmt::format("{};{};{}", ListText(board), lines, awards);
    }
};

Scenarios FreeGames() {
    Scenarios scenarios;
    const auto modes = [](std::vector<int> order) {
        Scenarios rounds;
        for (int mode : order) {
            rounds.push_back({.name = kModeScenarios.at(mode - 1)});
        }
        return rounds;
    };
    const Scenario::Arrange trigger = Put(BlazeWhirl, {kCentre});
    scenarios.push_back({.name = "free-games", .arrange = trigger, .fits = WinsFreeSpins, .then = modes({1, 3, 5})});
    scenarios.push_back({.name = "free-5", .arrange = trigger, .then = modes({1, 2, 3, 4, 5})});
    scenarios.push_back({.name = "free-10", .arrange = trigger, .then = modes({6, 5, 4, 3, 2, 1})});
    // A second BlazeWhirl off the centre, which the trigger's show plays as well.
    scenarios.push_back(
        {.name = kTwoWhirls, .arrange = Both(trigger, Put(BlazeWhirl, {0})), .then = modes({1, 2, 3, 4, 5})});
    scenarios.push_back({.name = "free-rays", .arrange = trigger, .then = {{.name = kOneRayTwoWilds}}});
    Scenarios alikeAtTheEnd = modes({1, 3, 5, 2});
    alikeAtTheEnd.push_back({.name = kModeScenarios.at(0), .arrange = Fill(Diamond)});
    scenarios.push_back({.name = kAlikeAtTheEnd, .arrange = trigger, .then = alikeAtTheEnd});
    for (int rounds : {15, 88}) {
        scenarios.push_back(
            {.name = fmt::format("free-{}", rounds), .arrange = trigger, .then = modes({1, 2, 3, 4, 5, 6})});
    }
    return scenarios;
}

}  // namespace

DealerDescriptor DescribeBlazeWhirlDealer() {
    const Scenario::Arrange plainRest = PutBoard({Orange, Bell, Plum, Plum, Orange, Bar, Watermelon, Diamond, Bell});
    const auto middleRow = [&](int a, int b, int c) {
        return Both(plainRest, Both(Put(a, {1}), Both(Put(b, {4}), Put(c, {7}))));
    };
    const Scenarios own{
        {.name = "cherry", .arrange = middleRow(Cherry, Bell, Watermelon)},
        {.name = "wild-line", .arrange = middleRow(Bell, Wild, Bell)},
        {.name = "any-7-line", .arrange = middleRow(Red7, Blue7, Red7)},
        // Four 7s, no three of them on a line: the count pays alone.
        {.name = "any-7-count", .arrange = Both(plainRest, Put(Red7, {0, 1, 5, 7}))},
        // Three Bells and a Wild off every line: the Bells' count pays alone.
        {.name = "wild-count", .arrange = PutBoard({Orange, Bell, Plum, Bell, Watermelon, Bell, Plum, Orange, Wild})},
        // Three Red7 and a Wild, no three of them leading a line: the 7s' count pays alone.
        {.name = "wild-sevens", .arrange = PutBoard({Red7, Red7, Plum, Plum, Orange, Red7, Watermelon, Wild, Bell})},
        {.name = "all-red", .arrange = PutBoard({Red7, Red7, Wild, Red7, Red7, Red7, Red7, Wild, Red7})},
        {.name = "all-blue", .arrange = Fill(Blue7)},
        {.name = "all-sevens", .arrange = FillFrom({Red7, Blue7})},
        {.name = "nine-alike", .arrange = Fill(Diamond)},
        {.name = "nine-different",
         .arrange = PutBoard({Orange, Bell, Bar, Plum, Cherry, Red7, Watermelon, Diamond, Blue7})},
        {.name = "feature", .arrange = Both(plainRest, Put(Feature, {3}))},
        {.name = "two-features", .arrange = Both(plainRest, Put(Feature, {0, 8}))},
        {.name = "three-features", .arrange = Both(plainRest, Put(Feature, {0, 2, 7}))},
        // A Bell line whose first two cells the Feature turns again, so that the second grid may lose it.
        {.name = "feature-after-win", .arrange = Both(middleRow(Bell, Bell, Bell), Put(Feature, {0}))},
    };
    return DescribeSlot<BlazeWhirlDealer>({GameKind::BlazeWhirl}, ClassicRoom(8, "0.1_0.2_0.5_1_2"),
                                          StockScenarios() + own + FreeGames());
}

}  // namespace gh::server
