/*
 * Deals PrizeGrizzly's rounds on the server and describes the boards that can be staged for it.
 * Judge works out line wins, free spins and the mini game from the board and stores them in the
 * spin; RecordText then only formats that spin, so it needs a judged one. Free spins and the mini
 * game are tested independently, so one board can win both.
 */
#include "base/Numbers.h"
#include "games/slots/PrizeGrizzly/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace prize_grizzly;

// Weights are relative: they add up to 224 on reels 1 to 3 and to 213 on the outer two, which have
// no Wild. Changing one therefore shifts the share of the others.
const std::vector<SymbolOdds> kOdds{
    {巡山員, 9},
    {臭鼬, 12},
    {黃蜂, 15},
    {餐籃, 15},
    {A, 22},
    {K, 22},
    {Q, 26},
    {J, 26},
    {Ten, 30},
    {Nine, 30},
    {.symbol = Wild, .weight = 11, .reels = {1, 2, 3}, .oncePerReel = true},
    {.symbol = Scatter, .weight = 6, .oncePerReel = true},
};

constexpr int kMiniGameReels = 3;
constexpr int kHoneyPrizes[] = {6, 8, 10, 12, 15, 20, 30};  // times the total bet

class PrizeGrizzlyDealer : public SlotDealer {
public:
    explicit PrizeGrizzlyDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    void Judge(Player&, Spin& spin) override {
        spin.outcome = CalAllBingoLines(spin.board, spin.stake);
        if (HasThreeWildReels(spin.board)) {
            spin.freeSpinsWon = kFreeSpins;
            spin.freeGame.multiplier = kFreeMultiplier;
        }
        // Counts reels, not symbols: scatters on cells 0, 1 and 6 cover two reels and open
        // nothing.
        spin.feature = spin.outcome.scatters.Reels() >= kMiniGameReels;
        if (spin.feature) {
            // A prize of 10 on a total bet of 40 at multiplier 2 gives 800.
            spin.outcome.extra = chance().Pick(kHoneyPrizes) * spin.stake.totalBet * spin.stake.multiplier;
            // The game's decoder reads the prize from this field into the round's Bonus.
            spin.info.JpGamePoint = spin.outcome.extra;
        }
    }

    // "cells;lines;scatters;free spins;mini game"
    std::string RecordText(const Spin& spin) const override {
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            if (win.amount <= 0) continue;  // a run of wilds alone shows, but pays nothing
            lines += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
        }
        const Scatters& scatters = spin.outcome.scatters;
        const std::string scatterWin =
            fmt::format("{}_{}_{},", kScatterKeyBase + scatters.Reels(), scatters.pay, FormatNumber(scatters.amount));
        // Empty fields keep their semicolons, so each field stays at its position.
        return fmt::format("{};{};{};{};{}", ListText(spin.board), lines, scatters.isWin ? scatterWin : "",
                           FreeSpinText(spin), spin.feature ? FormatNumber(spin.outcome.extra) : "");
    }
};

// Plain free spins up to the last one, which is `last`.
Scenarios LastFreeSpin(const Scenario& last) {
    // One spin short of kFreeSpins, so that `last` falls exactly on the final one.
    Scenarios spins(kFreeSpins - 1, Scenario{.fits = IsPlain});
    spins.push_back(last);
    return spins;
}

}  // namespace

DealerDescriptor DescribePrizeGrizzlyDealer() {
    const Scenario::Arrange wilds = Put(Wild, {3, 7, 11});
    const Scenario::Arrange hives = Put(Scatter, {0, 8, 13});
    // The fit rejects boards that also win free spins, which would keep the last free spin from
    // being the last.
    const Scenario miniGame{
        .name = "mini-game", .arrange = hives, .fits = [](const Spin& spin) { return !WinsFreeSpins(spin); }};
    const Scenarios own{
        {.name = "wild", .arrange = Both(Put(餐籃, {1, 7}), Put(Wild, {4})), .fits = IsSmallWin},
        {.name = "scatter-pair", .arrange = Put(Scatter, {0, 5}), .fits = IsPlain},
        {.name = "scatters-stacked", .arrange = Put(Scatter, {0, 1, 6}), .fits = IsPlain},
        {.name = "wild-anticipation", .arrange = Put(Wild, {3, 8}), .fits = IsPlain},
        miniGame,
        {.name = "mini-game-in-free-spin", .arrange = wilds, .then = {miniGame}},
        {.name = "retrigger-with-scatters", .arrange = wilds, .then = {{.arrange = Both(wilds, hives)}}},
        {.name = "free-games-with-mini-game", .arrange = Both(wilds, hives), .fits = WinsFreeSpins},
        {.name = "mini-game-on-last-free-spin",
         .arrange = wilds,
         .fits = [](const Spin& spin) { return WinsFreeSpins(spin) && !spin.feature; },
         .then = LastFreeSpin(miniGame)},
    };
    return DescribeSlot<PrizeGrizzlyDealer>({GameKind::PrizeGrizzly}, DefaultRoom(std::ssize(kLines)),
                                            StockScenarios() + EveryShowScenarios() + FreeGameScenarios(wilds) + own);
}

}  // namespace gh::server
