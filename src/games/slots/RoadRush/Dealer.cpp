/*
 * Sets up the server's side of a slot whose paths are read from both ends. A spin's board is
 * judged twice: first at a bet of 1 to find the wins that hold a wild, for which multipliers are
 * drawn, then at the real stake with those multipliers. The same multipliers go into the spin's
 * info, and the text record is later built from the stored outcome. The descriptor at the end ties
 * this to a room and to boards arranged for testing.
 */
#include "games/slots/RoadRush/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace road_rush;

// Reels count from 0, so a wild is listed for the three middle reels and for neither end reel.
const std::vector<SymbolOdds> kOdds{
    {方向盤, 30},
    {輪胎, 30},
    {活塞, 28},
    {骰子, 26},
    {火星塞, 18},
    {加油站, 16},
    {油桶, 14},
    {綠卡車, 10},
    {藍卡車, 8},
    {红卡車, 4},
    {.symbol = Wild, .weight = 6, .reels = {1, 2, 3}},
    {.symbol = Scatter, .weight = 6, .oncePerReel = true},
};

constexpr int kHighestMultiplier = 5;

// A run with a wild in it is multiplied, from 2 to 5; every other reading by 1.
Multipliers DrawMultipliers(const Board& board, Chance& chance) {
    Multipliers multipliers{.left = std::vector<int>(kPaths, 1), .right = std::vector<int>(kPaths, 1)};
    // Every path is judged, even those the player did not stake; the amounts are dropped and just
    // the line and wild count are used.
    const Judgement plain = Judge(board, kPays, {}, 1, kPaths);
    for (const Win& win : plain.outcome.wins) {
        if (win.wilds == 0) continue;
        std::vector<int>& side = win.line <= kPaths ? multipliers.left : multipliers.right;
        side.at((win.line - 1) % kPaths) = chance.Range(2, kHighestMultiplier + 1);
    }
    return multipliers;
}

class RoadRushDealer : public SlotDealer {
public:
    explicit RoadRushDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    // By prize number: entry n is the odds of prize n.
    std::vector<int> PayTable() override {
        // The 0 fills the unused entry 0, so that prize numbers, which start at 1, match their
        // index.
        std::vector<int> odds{0};
        for (int number = 1; AwardOf(number); ++number) {
            const auto prize = *AwardOf(number);
            odds.push_back(static_cast<int>(kPays.Pay(prize.symbol, prize.count)));
        }
        return odds;
    }

private:
    void Judge(Player&, Spin& spin) override {
        const Multipliers multipliers = DrawMultipliers(spin.board, chance());
        // The qualifier is needed because this method's own name hides the free function.
        const Judgement judged =
            road_rush::Judge(spin.board, kPays, multipliers, spin.stake.LineBet(), spin.stake.lines);
        spin.outcome = judged.outcome;
        spin.info.LeftWild_X = multipliers.left;
        spin.info.RightWild_X = multipliers.right;
        spin.info.FreeGameMultiplier = 1;
    }

    // "cells;lines from the left;from the right;scatters;" with a line "path_prize_multiplier_win" and the scatters
    // "prize_0_win".
    std::string RecordText(const Spin& spin) const override {
        std::string left, right, scatters;
        for (const Win& win : spin.outcome.wins) {
            const int path = (win.line - 1) % kPaths + 1;
            (win.line <= kPaths ? left : right) +=
                WinText(path, AwardNumber(win.symbol, win.count), win.multiplier > 1 ? win.multiplier : 0, win.amount);
        }
        const Scatters& chain = spin.outcome.scatters;
        if (chain.amount > 0) {
            scatters = WinText(AwardNumber(Scatter, chain.Count()), 0, chain.amount);
            // WinText ends its entry with a separator; a lone scatter entry drops it, as the
            // format adds the semicolon.
            scatters.pop_back();
        }
        return fmt::format("{};{};{};{};", ListText(spin.board), left, right, scatters);
    }
};

bool Pays(const Spin& spin) {
    return spin.Win() > 0;
}

}  // namespace

DealerDescriptor DescribeRoadRushDealer() {
    const auto fromLeft = [](const Spin& spin) {
        return std::ranges::any_of(spin.outcome.wins, [](const Win& win) { return win.line <= kPaths; });
    };
    const auto fromRight = [](const Spin& spin) {
        return std::ranges::any_of(spin.outcome.wins, [](const Win& win) { return win.line > kPaths; });
    };
    const auto multiplied = [](const Spin& spin) {
        return std::ranges::any_of(spin.outcome.wins, [](const Win& win) { return win.multiplier > 1; });
    };
    // Cells run down each reel in turn, three to a reel, so {1, 4, 7} is the middle row of the
    // first three reels. The first check captures by copy because it outlives this function's
    // locals.
    const Scenarios own{
        {.name = "left-and-right-wins",
         .arrange = Both(Put(活塞, {1, 4, 7}), Put(骰子, {14, 11, 8})),
         .fits = [=](const Spin& spin) { return fromLeft(spin) && fromRight(spin); }},
        {.name = "multiplied-left", .arrange = Both(Put(油桶, {1, 7}), Put(Wild, {4})), .fits = multiplied},
        {.name = "multiplied-right", .arrange = Both(Put(綠卡車, {13, 7}), Put(Wild, {10})), .fits = multiplied},
        {.name = "chain-left", .arrange = Put(Scatter, {0, 4, 8}), .fits = Pays},
        {.name = "chain-right", .arrange = Put(Scatter, {14, 10}), .fits = Pays},
        {.name = "chain-both", .arrange = Put(Scatter, {0, 3, 10, 13}), .fits = Pays},
        {.name = "jackpot-after-win", .arrange = Put(活塞, {1, 4, 7}), .fits = Pays, .jackpot = JpAward::MINOR},
    };
    return DescribeSlot<RoadRushDealer>({GameKind::RoadRush}, DefaultRoom(kPaths), StockScenarios() + own);
}

}  // namespace gh::server
