/*
 * Deals SunWyrm's rounds on the server. The base dealer gets the odds, pays and bowl prizes from
 * here; Judge pays a board, counts its free spins and settles the bowl's prize, and RecordText and
 * PlayInfo then write the judged spin as text. The client's ReadRecord finds the record's pieces
 * and fields by position, so a change of their order has to be made on both sides. The scenarios
 * at the end arrange chosen rounds, each with a test of whether the spin fits.
 */
#include "games/slots/level_ways/Dealer.h"
#include "base/Numbers.h"
#include "games/slots/SunWyrm/Rules.h"
#include "net/protocol/LevelBets.h"
#include "server/slots/RecordTexts.h"

namespace gh::server {
namespace {

using namespace sun_wyrm;

// Reels count from 0. Cells run down one reel after another, three to a reel: 0 to 2 are the first
// reel, 3 to 5 the second.
const std::vector<int> kNotFirstReel{1, 2, 3, 4};
const std::vector<SymbolOdds> kOdds{
    {Nine, 30},
    {Ten, 30},
    {Jack, 28},
    {Queen, 28},
    {King, 26},
    {Ace, 26},
    {Ingot, 14},
    {Carp, 13},
    {Ship, 12},
    {Dragon, 10},
    {Golden, 9},
    {GoldenIngot, 5},
    {GoldenCarp, 4},
    {GoldenShip, 3},
    {SunWyrm, 2},
    {Scatter, 5},
    {Wild, 6, kNotFirstReel},
};

// The bowl's prizes, Super to Jackpot, in credits; a level unlocks one more from level 2 on.
constexpr std::array kBowlPrizes{25.0, 75.0, 250.0, 1000.0};
constexpr int kBowlOneIn = 250;
// ReadJackpot takes the prize back from the last digit: 182 gives 2, whose picture is BowlPrize1.
constexpr int kBowlMark = 180;  // the record's kind of a bowl prize: 181 to 184

int LevelOf(const Spin& spin) {
    return spin.stake.lines;
}

class SunWyrmDealer : public LevelWaysDealer {
public:
    explicit SunWyrmDealer(const DealerContext& context) : LevelWaysDealer(context, kGrid, kOdds, kPays, kBowlPrizes) {}

private:
    // A client that comes back is told of the free game it left as an unfinished game, which is played out here.
    bool ResumesFreeGames() const override { return false; }

    void Judge(Player&, Spin& spin) override {
        spin.outcome = AwardCal(spin.board, spin.stake.totalBet);
        spin.freeSpinsWon = spin.outcome.scatters.isWin ? kFreeSpins : 0;
        int tier = spin.info.JpGameType;
        // A tier that a scenario has set is kept as it is. Chance draws one only for a spin
        // without a scenario, so an arranged round gets no bowl that its test doesn't expect.
        if (tier == 0 && spin.scenario.empty() && LevelOf(spin) >= 2 && chance().OneIn(kBowlOneIn)) {
            tier = chance().Range(1, std::min(LevelOf(spin), kTopLevel));
        }
        spin.info.JpGameType = tier;
        spin.info.JpGamePoint = Prize(tier);
        spin.outcome.extra = spin.info.JpGamePoint;
        spin.feature = tier >= 1;
    }

    // "cells;key_odds_ways_level_win,...;kind_0_level_win,;total_played"
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(PayKey(win.symbol, win.count), win.pay, win.ways, LevelOf(spin), win.amount);
        }
        // The scatter win joins the other wins' piece. Its cells can include wilds and can share a
        // reel, so the key takes the reels of their shape, not the number of cells: symbol 16 over
        // three reels is 163.
        if (const Scatters& scatters = spin.outcome.scatters; scatters.isWin) {
            const RunShape shape = ShapeOf(scatters.cells);
            text += WinText(PayKey(Scatter, shape.reels), scatters.pay, shape.ways, LevelOf(spin), scatters.amount);
        }
        // Written even when there was no win, because the reader finds each piece by its index.
        text += ';';
        if (const int tier = spin.info.JpGameType; tier >= 1) {
            // The 0 fills a field that the reader passes over: the second prize at level 3 becomes
            // 182_0_3_75.
            text += WinText(kBowlMark + tier, 0, LevelOf(spin), spin.info.JpGamePoint);
        }
        return text + ';' + FreeSpinText(spin);
    }

    // The stake of one way stands as the bet, and the level as the lines.
    std::string PlayInfo(const Spin& spin, double jackpotWin) const override {
        return fmt::format("{};{};{}", FormatNumber(spin.stake.totalBet / kUnitsPerWay), LevelOf(spin),
                           FormatNumber(jackpotWin));
    }
};

// Sets the tier alone; Judge adds the amount. As the level is checked only for a drawn prize, this
// brings up a bowl at level 1 too.
Scenario::Arrange Bowl(int tier) {
    return [tier](Spin& spin) { spin.info.JpGameType = tier; };
}

// A spin that also wins free spins doesn't fit, so a bowl scenario doesn't open a free game as
// well.
bool HasBowl(const Spin& spin) {
    return spin.info.JpGameType >= 1 && spin.freeSpinsWon == 0;
}

bool HasBowlAlone(const Spin& spin) {
    return HasBowl(spin) && spin.Win() == spin.info.JpGamePoint;
}

bool HasBowlAndAWin(const Spin& spin) {
    return HasBowl(spin) && spin.Win() > spin.info.JpGamePoint;
}

bool BatsOnly(const Spin& spin) {
    return spin.Win() == 0 && std::ranges::count(spin.board, Wild) > 0;
}

bool BatsAndAWin(const Spin& spin) {
    return IsSmallWin(spin) && std::ranges::count(spin.board, Wild) > 0;
}

// Aces on the first three reels, a wild beside the second.
void AcesWithABat(Spin& spin) {
    // Cells 3 and 4 are both on the second reel, so these cells alone make 1 x 2 x 1 = 2 ways of
    // aces.
    Put(Ace, {0, 3, 6})(spin);
    Put(Wild, {4})(spin);
}

RoomInfo SunWyrmRoom() {
    RoomInfo room = DefaultRoom();
    room.LevelUnit = "1_4_7_10_15";
    room.DefaultLevel = 1;
    room.BetUnit = "0.01_0.02_0.04_0.08_0.2_0.4";
    // One of BetUnit's amounts; keep it so when that list changes.
    room.DefaultBet = 0.04;
    room.MinRateLimit = room.MinStartRateLimit = 0.25;
    room.MaxRateLimit = 150;
    return room;
}

}  // namespace

DealerDescriptor DescribeSunWyrmDealer() {
    const auto trigger = Put(Scatter, {1, 4, 7});
    Scenarios own{
        {.name = "ways", .arrange = Put(Ace, {0, 4, 5, 7}), .fits = IsSmallWin},
        {.name = "bats", .arrange = Put(Wild, {4, 10}), .fits = BatsOnly},
        {.name = "bats-win", .arrange = AcesWithABat, .fits = BatsAndAWin},
    };
    // The wild on the second reel stands in for the missing scatter, so the free game opens from
    // scatter, wild, scatter.
    own.push_back({.name = "free-games-bat",
                   .arrange =
                       [](Spin& spin) {
                           Put(Scatter, {1, 7})(spin);
                           Put(Wild, {4})(spin);
                       },
                   .fits = WinsFreeSpins});
    own.push_back({.name = "bowl-win",
                   .arrange =
                       [](Spin& spin) {
                           Bowl(4)(spin);
                           Put(Ace, {0, 3, 6})(spin);
                       },
                   .fits = HasBowlAndAWin});
    own.push_back({.name = "bowl-alone", .arrange = Bowl(2), .fits = HasBowlAlone});
    for (int tier = 1; tier <= 4; ++tier) {
        own.push_back({.name = fmt::format("bowl-{}", tier), .arrange = Bowl(tier), .fits = HasBowl});
        // The trigger comes first and the bowl in the spin after it, which HasBowl accepts only if
        // it wins no further free spins.
        own.push_back({.name = fmt::format("free-bowl-{}", tier),
                       .arrange = trigger,
                       .fits = WinsFreeSpins,
                       .then = {{.arrange = Bowl(tier), .fits = HasBowl}}});
    }
    return DescribeSlot<SunWyrmDealer>({GameKind::SunWyrm}, SunWyrmRoom(),
                                       StockScenarios() + FreeGameScenarios(trigger) + own);
}

}  // namespace gh::server
