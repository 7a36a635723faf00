/*
 * Judges and records the server's spins of this game. DescribeAnchorOdysseyDealer registers
 * AnchorOdysseyDealer with the scenarios that tests ask for by name. Judge prices the board with
 * the same rules function the client's game calls and leaves the result in the spin; RecordText
 * turns that result into the text that ReadRecord in History.cpp splits by position, so the two
 * formats must change together.
 */
#include "games/slots/AnchorOdyssey/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace anchor_odyssey;

// Hides the line table of the same name in anchor_odyssey, whose names the using directive makes
// visible only as if they stood in gh. It has to equal the number of lines in that table.
constexpr int kLines = 15;
constexpr int kFreeSpins = 8;
// ReadRecord writes "Free × 3" as fixed text, so a change here needs one there.
constexpr int kFreeMultiplier = 3;

const std::vector<SymbolOdds> kOdds{
    {Hook, 8},
    {Crocodile, 10},
    {Alarm, 10},
    {OilLamp, 14},
    {Anchor, 14},
    {BeerMug, 18},
    {Telescop, 18},
    {Spade, 26},
    {Heart, 28},
    {Club, 26},
    {Diamond, 28},
    {.symbol = Wild, .weight = 8, .reels = {1, 2, 3}, .oncePerReel = true},
    {.symbol = Scatter, .weight = 7, .oncePerReel = true},
};

// The room sends every award key of the game, and the row of the empty symbol: a whole table, from which the
// scatters are priced.
PayTable RoomTable() {
    // kPays alone has 44 entries, fewer than the 81 from which PaysWithRoom takes the room's
    // scatter pays. Symbols 0 to 13 with counts 0 to 5 make 84.
    PayTable table = kPays;
    for (int symbol = 0; symbol <= Scatter; ++symbol) {
        for (int count = 0; count <= 5; ++count) {
            if (!table.Find(symbol, count)) {
                table.Set(symbol, count, 0);
            }
        }
    }
    return table;
}

const ServerPays& RoomPays() {
    static const ServerPays room = RoomTable().ToServer();
    return room;
}

class AnchorOdysseyDealer : public SlotDealer {
public:
    explicit AnchorOdysseyDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, RoomTable()) {}

private:
    void Judge(Player&, Spin& spin) override {
        spin.outcome = 對獎規則試算(spin.board, spin.stake, RoomPays());
        // Asked in free spins too, so three scatters there win another 8. The multiplier is set
        // after the outcome is priced and leaves this spin's amounts alone.
        if (spin.outcome.scatters.Count() >= kScattersForFreeGames) {
            spin.freeSpinsWon = kFreeSpins;
            spin.freeGame.multiplier = kFreeMultiplier;
        }
    }

    // "cells;lines;scatters;free game". A line is "number_0_odds_win_wild", the scatters "key_odds_win", the free game
    // "total_played" while one runs, counting the spin that won it as 0.
    std::string RecordText(const Spin& spin) const override {
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            lines += WinText(win.line, 0, win.pay, win.amount, win.wilds > 0 ? 1 : 0);
        }
        const Scatters& scatters = spin.outcome.scatters;
        const std::string scatter =
            scatters.isWin ? WinText(PayKey(Scatter, scatters.Count()), scatters.pay, scatters.amount) : "";
        std::string free;
        // Asked first, so a free spin that wins more spins still writes its running count, such as
        // "8_3". A played count of 0 would make ReadRecord drop the free game's note.
        if (spin.free) {
            free = fmt::format("{}_{}", spin.freeGame.total, spin.freeGame.played);
        } else if (spin.freeSpinsWon > 0) {
            free = fmt::format("{}_0", spin.freeSpinsWon);
        }
        return fmt::format("{};{};{};{}", ListText(spin.board), lines, scatter, free);
    }
};

bool HasWild(const Spin& spin) {
    return IsSmallWin(spin) && std::ranges::any_of(spin.outcome.wins, [](const Win& win) { return win.wilds > 0; });
}

bool PaysTwoClubs(const Spin& spin) {
    const auto twoClubs = [](const Win& win) { return win.symbol == Club && win.count == 2 && win.wilds == 0; };
    return IsSmallWin(spin) && std::ranges::any_of(spin.outcome.wins, twoClubs);
}

bool PaysTwoScatters(const Spin& spin) {
    return IsPlain(spin) && spin.outcome.scatters.Count() == 2;
}

// Two lines whose wins end on one cell.
bool EndsTwoLinesOnOneCell(const Spin& spin) {
    const std::vector<Win>& wins = spin.outcome.wins;
    return IsSmallWin(spin) && std::ranges::any_of(wins, [&](const Win& win) {
               return std::ranges::count_if(
                          wins, [&](const Win& other) { return other.cells.back() == win.cells.back(); }) >= 2;
           });
}

bool WinsInTheFreeGame(const Spin& spin) {
    return spin.Win() > 0 && !WinsFreeSpins(spin);
}

}  // namespace

DealerDescriptor DescribeAnchorOdysseyDealer() {
    // Cells are numbered down each reel, three to a reel: cell 4 is the middle of reel 1. Entries
    // under "then" describe the spins that follow.
    const Scenarios own{
        {.name = "wild", .arrange = Both(Put(Anchor, {1, 7}), Put(Wild, {4})), .fits = HasWild},
        {.name = "five-wilds", .arrange = Put(Wild, {1, 4, 7, 10, 13})},
        {.name = "lines-on-one-cell", .arrange = Put(Anchor, {0, 1, 4, 7}), .fits = EndsTwoLinesOnOneCell},
        {.name = "two-clubs", .arrange = Put(Club, {0, 3}), .fits = PaysTwoClubs},
        {.name = "two-scatters", .arrange = Put(Scatter, {2, 10}), .fits = PaysTwoScatters},
        {.name = "two-scatters-on-reel-0", .arrange = Put(Scatter, {0, 1}), .fits = PaysTwoScatters},
        {.name = "anticipation", .arrange = Put(Scatter, {1, 5}), .fits = PaysTwoScatters},
        {.name = "free-games", .arrange = Put(Scatter, {0, 4, 8}), .then = {{.fits = IsSmallWin}}},
        {.name = "retrigger",
         .arrange = Put(Scatter, {1, 5, 7}),
         .then = {{.fits = IsSmallWin}, {.arrange = Put(Scatter, {2, 3, 13}), .fits = WinsFreeSpins}}},
        {.name = "multiplier", .arrange = Put(Scatter, {2, 4, 12}), .then = {{.fits = WinsInTheFreeGame}}},
    };
    return DescribeSlot<AnchorOdysseyDealer>({GameKind::AnchorOdyssey}, DefaultRoom(kLines), StockScenarios() + own);
}

}  // namespace gh::server
