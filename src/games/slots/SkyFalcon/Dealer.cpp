/*
 * Deals SkyFalcon's rounds on the server: it draws a board, decides whether a strike replaces part
 * of it, and pays the ways of the board that results. Judge fixes the round and leaves the paying
 * board in the spin's detail, from which RecordText later writes the history entry. Both boards
 * reach the client, the second through WildMultiplier. Scenarios steer rounds by name, and their
 * checks read what Judge left in the spin.
 */
#include "games/slots/SkyFalcon/Rules.h"
#include "games/slots/line_four/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace sky_falcon;

// Boom_Wild has no entry, so no draw yields it and only a strike in a bought series puts it on a
// board.
const std::vector<SymbolOdds> kOdds{
    {AircraftCarrier, 5},
    {Helicopter, 7},
    {Drone, 8},
    {Missile, 9},
    {Logo, 10},
    {Radar, 11},
    {Helmet, 11},
    {A, 18},
    {K, 18},
    {Q, 20},
    {J, 20},
    {.symbol = Wild, .weight = 4, .reels = {1, 2, 3, 4}},
    {.symbol = Scatter, .weight = 3, .oncePerReel = true},
};
constexpr int kStrikeOneIn = 3;

bool Named(const Spin& spin, std::string_view prefix) {
    return spin.scenario.starts_with(prefix);
}

bool InSeries(const Spin& spin) {
    return spin.bought || spin.freeGame.bought;
}

class SkyFalconDealer : public SlotDealer {
public:
    explicit SkyFalconDealer(const DealerContext& context)
        : SlotDealer(context, kGrid, kOdds, line_four::AsSent(kPays)) {}

private:
    // A strike draws the cells of every row that holds a scatter afresh; in a bought series the first scatter of each
    // reel becomes a bomb wild. The purchase is the first spin of the series, which wins the other nine.
    void Judge(Player&, Spin& spin) override {
        // A scenario named "strike..." strikes even without a scatter; otherwise a board with a
        // scatter row strikes one time in three, and the chance is drawn only for such a board.
        const bool strikes = Named(spin, "strike") || (!StrikeRows(spin.board).empty() && !Named(spin, "no-strike") &&
                                                       chance().OneIn(kStrikeOneIn));
        Board paying = spin.board;
        if (strikes) {
            // Rows and first scatters come from the untouched board, so cells already replaced
            // can't change which others are.
            const std::vector<int> rows = StrikeRows(spin.board);
            const std::vector<int> firsts = FirstScatters(spin.board);
            for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                if (std::ranges::count(rows, kGrid.RowOf(cell)) == 0) {
                    continue;
                }
                paying[cell] =
                    InSeries(spin) && firsts[kGrid.ReelOf(cell)] == cell ? Boom_Wild : DrawPlain(kGrid.ReelOf(cell));
            }
            // Sent even if no row changed: the client takes an empty list to mean that there is no
            // second board.
            spin.info.WildMultiplier = paying;
        }
        spin.outcome = Evaluate(paying, spin.stake.betUnit);
        spin.outcome.scatters = {};
        // Free spins win nothing here, so a series can't extend itself.
        spin.freeSpinsWon = spin.bought && !spin.free ? kSeriesSpins - 1 : 0;
        spin.feature = strikes;
        spin.detail = paying;
    }

    // Draws again until the symbol isn't a scatter, so a struck row ends up without any.
    int DrawPlain(int reel) {
        int symbol = Scatter;
        while (symbol == Scatter) {
            symbol = DrawSymbol(reel);
        }
        return symbol;
    }

    // The series counts its purchase as its first spin.
    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override {
        // With 9 spins won and 3 played this sends round 4 of 10, from which the client works out
        // 6 left.
        if (spin.freeGame.bought) {
            broadcast.FreeGameTotalRound = spin.freeGame.total + 1;
            broadcast.FreeGameRound = spin.freeGame.played + 1;
        }
    }

    // "cells;key_odds_ways_win,...;played_total": the board that paid, its ways, and the spin's place in a series.
    std::string RecordText(const Spin& spin) const override {
        // The cast throws unless detail holds exactly a Board, as Judge stores it.
        const auto& paying = std::any_cast<const Board&>(spin.detail);
        std::string ways;
        for (const Win& win : spin.outcome.wins) {
            ways += WinText(PayKey(win.symbol, win.count), win.pay, win.ways, win.amount);
        }
        const bool series = spin.freeGame.bought;
        // Outside a series the last field stays empty, which is how the history reader tells the
        // two apart.
        return fmt::format("{};{};{}", ListText(paying), ways,
                           series ? fmt::format("{}_{}", spin.freeGame.played + 1, spin.freeGame.total + 1) : "");
    }
};

Scenario::Fits Strikes(int rows) {
    return [rows](const Spin& spin) {
        return spin.feature && std::ssize(StrikeRows(spin.board)) == rows && spin.freeSpinsWon == 0;
    };
}

bool BombsAWild(const Spin& spin) {
    return spin.feature && std::ranges::count(spin.info.WildMultiplier, static_cast<int>(Boom_Wild)) > 0;
}

}  // namespace

DealerDescriptor DescribeSkyFalconDealer() {
    // The name must begin with "strike", as that prefix is what makes Judge strike.
    const Scenario strikeInSeries{.name = "strike-bombs", .arrange = Put(Scatter, {1, 5}), .fits = BombsAWild};
    // Cells run down each reel, four to a reel: 1 and 9 share row 1, while 0, 7 and 14 lie in rows
    // 0, 3 and 2.
    const Scenarios own{
        {.name = "ways", .arrange = Put(AircraftCarrier, {0, 1, 4, 8}), .fits = IsPlain},
        {.name = "strike-1-row", .arrange = Put(Scatter, {1, 9}), .fits = Strikes(1)},
        {.name = "strike-3-rows", .arrange = Put(Scatter, {0, 7, 14}), .fits = Strikes(3)},
        {.name = "strike-without-scatter", .fits = Strikes(0)},
        {.name = "buy", .arrange = Put(Scatter, {2}), .fits = [](const Spin& spin) { return spin.freeSpinsWon > 0; }},
        {.name = "buy-strike",
         .fits = [](const Spin& spin) { return spin.freeSpinsWon > 0; },
         .then = {Scenario{}, strikeInSeries, Scenario{}, strikeInSeries}},
    };
    return DescribeSlot<SkyFalconDealer>({GameKind::SkyFalcon}, DefaultRoom(50), StockScenarios() + own);
}

}  // namespace gh::server
