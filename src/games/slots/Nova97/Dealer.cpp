/*
 * Deals Nova97 on the server: Judge prices a board drawn by the odds below, then may add a
 * jackpot's amount or open a free game. Settle gives back the stake of a round that opens one, and
 * RecordText writes the round in the form that ReadRecord takes apart for the history. The
 * descriptor at the end joins the dealer to its room, jackpot settings and test scenarios.
 */
#include "games/slots/classic/Dealer.h"

#include "base/Numbers.h"
#include "games/slots/Nova97/Rules.h"

namespace gh::server {
namespace {

using namespace nova97;

constexpr int kFreeSpins = 8;
constexpr int kLossesPerFreeGame = 90;
// The figures add up to 100, from 22 for Bell down to 2 for Blue7.
const std::vector<SymbolOdds> kOdds{{Orange, 14},  {Cherry, 8},   {Watermelon, 12}, {BlueBerry, 14}, {Bell, 22},
                                    {GreenBar, 8}, {BlueBar, 12}, {RedBar, 5},      {Red7, 3},       {Blue7, 2}};

class Nova97Dealer : public SlotDealer {
public:
    explicit Nova97Dealer(const DealerContext& context) : SlotDealer(context, classic::ThreeByThree(), kOdds) {}

private:
    void Judge(Player&, Spin& spin) override {
        const JackpotSettings jackpots = ReadJackpots(settings.ExtData2);
        spin.outcome = CalAllBingoLines(spin.board, spin.stake, jackpots);
        if (const auto won = JackpotOf(SpecialAwardOf(spin.outcome))) {
            PayJackpot(spin, *won, jackpots[*won]);
        }
        // A scenario leaves nothing to chance here: its name must start with "free" to open a free
        // game, so renaming one changes what it deals.
        const bool lucky =
            spin.scenario.empty() ? chance().OneIn(kLossesPerFreeGame) : spin.scenario.starts_with("free");
        // Only a paid round without a win can open a free game, so free rounds never add more and
        // no win is lost with the round that goes unshown.
        if (lucky && !spin.free && spin.Win() == 0) {
            spin.freeSpinsWon = kFreeSpins;
            spin.freeGame.multiplier = chance().Pick(kMultipliers);
        }
    }

    // The levels run from 1 for fruit to 3 for sevens, each with its own member of the broadcast.
    void PayJackpot(Spin& spin, int jackpot, const JackpotSetting& setting) {
        const double factor = chance().Between(setting.leastFactor, setting.greatestFactor);
        // Odds of 200, a total bet of 2, a factor of 1.05 and a multiplier of 1 give 420.
        const double amount = RoundHalfEven(setting.odds * spin.stake.totalBet * factor * spin.stake.multiplier, 2);
        spin.outcome.extra = amount;
        spin.info.JpGameType = kJackpotCount - jackpot;
        // The game picks one of these three members by JpGameType, so the level and the member
        // filled must agree; the other two are cleared.
        spin.info.JpMajor = jackpot == kAllSevens ? amount : 0;
        spin.info.JpMinor = jackpot == kAllBars ? amount : 0;
        spin.info.JpMini = jackpot == kAllFruit ? amount : 0;
    }

    // The round that opens a free game is never shown, so its stake goes back.
    void Settle(Player& player, const Spin& spin, GameInfo&) override {
        if (spin.freeSpinsWon > 0) {
            Pay(player, spin.stake.totalBet);
        }
    }

    // "cells;lines;special award;jackpot;multiplier_played_total"
    std::string RecordText(const Spin& spin) const override {
        const FreeGame& free = spin.freeGame;
        // The first argument fills two fields, cells and lines. Empty fields keep their
        // semicolons, since the reader finds each by its position.
        return fmt::format("{};{};{};{}", CellsAndLinesText(spin), BoardAwardsText(spin),
                           spin.outcome.extra > 0 ? FormatNumber(spin.outcome.extra) : "",
                           free.total > 0 ? fmt::format("{}_{}_{}", free.multiplier, free.played, free.total) : "");
    }
};

}  // namespace

DealerDescriptor DescribeNova97Dealer() {
    // Cells 0, 5 and 7 share no row, column or diagonal, so these three sevens count by number and
    // not as a line.
    const Scenario sevens{.name = "any-sevens", .arrange = Both(Put(Red7, {0, 5}), Put(Blue7, {7}))};
    const Scenario fruit{.name = "all-fruit", .arrange = FillFrom(GroupOf(kAllFruit))};
    const Scenarios own{
        sevens,
        fruit,
        {.name = "cherry", .arrange = Both(Put(Cherry, {1}), Put(Bell, {4}))},
        {.name = "all-bars", .arrange = FillFrom(GroupOf(kAllBars))},
        {.name = "all-sevens", .arrange = FillFrom(GroupOf(kAllSevens))},
        {.name = "nine-alike", .arrange = Fill(Bell)},
        {.name = "free-games", .fits = WinsFreeSpins, .then = {sevens}},
        {.name = "free-games-jackpot", .fits = WinsFreeSpins, .then = {fruit}},
        {.name = "free-games-quiet", .fits = WinsFreeSpins, .then = Scenarios(kFreeSpins, {.fits = IsLoss})},
    };
    RoomInfo room = ClassicRoom(8, "0.05_0.1_0.2_0.5_1_2_5_10");
    room.ExtData2 = std::vector<double>{800, 0.4, 0.9, 1.1, 200, 0.25, 0.9, 1.1, 30, 0.1, 0.9, 1.1};
    return DescribeSlot<Nova97Dealer>({GameKind::Nova97}, room, StockScenarios() + own);
}

}  // namespace gh::server
