#include "games/slots/AnchorOdyssey/Rules.h"

namespace gh::anchor_odyssey {
namespace {

// A wild doubles its line once, however many take part; a line of wilds alone pays as Wild. Empty cells before the
// line's symbol are passed over.
const SymbolRoles kRoles{
    .wilds = {{Wild, 2}}, .scatters = {Scatter}, .stacking = WildStacking::Highest, .passesOverLeadingEmpty = true};

// Below this many entries the room's table leaves the scatters to the game's own.
constexpr std::size_t kWholeRoomTable = 81;

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines{
    {1, 4, 7, 10, 13}, {0, 3, 6, 9, 12},  {2, 5, 8, 11, 14}, {0, 4, 8, 10, 12}, {2, 4, 6, 10, 14},
    {1, 3, 6, 9, 13},  {1, 5, 8, 11, 13}, {0, 3, 7, 11, 14}, {2, 5, 7, 9, 12},  {1, 5, 7, 9, 13},
    {1, 3, 7, 11, 13}, {0, 4, 7, 10, 12}, {2, 4, 7, 10, 14}, {0, 4, 6, 10, 12}, {2, 4, 8, 10, 14},
};

const PayTable kPays{
    {Hook, 3, {20, 100, 500}},     {Crocodile, 2, {2, 25, 125, 750}}, {Alarm, 2, {2, 25, 125, 750}},
    {OilLamp, 3, {15, 75, 250}},   {Anchor, 3, {15, 75, 250}},        {BeerMug, 3, {10, 50, 150}},
    {Telescop, 3, {10, 50, 150}},  {Spade, 3, {5, 30, 125}},          {Heart, 3, {5, 25, 100}},
    {Club, 2, {2, 5, 25, 100}},    {Diamond, 3, {5, 25, 100}},        {Wild, 2, {10, 250, 2500, 10000}},
    {Scatter, 2, {2, 5, 20, 500}},
};

PayTable PaysWithRoom(const ServerPays& room) {
    const PayTable scatters = ServerPaysOr(kPays, room, kWholeRoomTable);
    PayTable pays = kPays;
    for (int count = 2; count <= kGrid.Reels(); ++count) {
        pays.Set(Scatter, count, scatters.Pay(Scatter, count));
    }
    return pays;
}

Outcome 對獎規則試算(const Board& board, const Stake& stake, const ServerPays& room) {
    Outcome outcome{.wins = LineWins(board, kLines, kRoles, kPays, stake)};
    Scatters& scatters = outcome.scatters;
    scatters = CountScatters(board, kGrid, Scatter, 2);
    if (scatters.isWin) {
        scatters.pay = PaysWithRoom(room).Pay(Scatter, scatters.Count());
        scatters.amount = stake.totalBet * scatters.pay * stake.multiplier;
    }
    return outcome;
}

}  // namespace gh::anchor_odyssey
