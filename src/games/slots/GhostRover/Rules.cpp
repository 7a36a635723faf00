/*
 * Scores a 5 by 3 board by ways and counts its tire scatters, using a pay table that comes from
 * the server when it sends a full one and from the built-in values otherwise. Small mappings turn
 * server free-game numbers into types and types into their sticky symbol.
 */
#include "games/slots/GhostRover/Rules.h"

namespace gh::ghost_rover {
namespace {

constexpr std::size_t kServerEntries = 29;

const SymbolRoles kRoles{.wilds = {{Wild_Blue}, {WIld_Orange}, {TireWild_Blue}, {TireWild_Orange}}};

// Takes the board by value, so merging the tire variants leaves the caller's wilds intact for win
// evaluation.
Board TiresAlike(Board board) {
    std::ranges::replace_if(board, IsTire, Tire);
    return board;
}

}  // namespace

const Grid kGrid(5, 3);

const PayTable kPays{
    {J, 3, {0.2, 0.4, 1}},
    {Q, 3, {0.2, 0.4, 1}},
    {K, 3, {0.2, 0.4, 1}},
    {A, 3, {0.2, 0.4, 1}},
    {Collar, 3, {0.3, 0.6, 1.3}},
    {Gloves, 3, {0.5, 1, 2.3}},
    {Motorcycle, 3, {0.8, 1.5, 3.3}},
    {Girl, 3, {1.1, 2.5, 5.3}},
    {EvilSpirit, 2, {0.1, 1.7, 3.6, 8.8}},
};

bool IsWild(int symbol) {
    return kRoles.IsWild(symbol);
}

bool IsTire(int symbol) {
    // Relies on the tire symbols having consecutive values from Tire to TireWild_Orange.
    return symbol >= Tire && symbol <= TireWild_Orange;
}

Cells TiresOn(const Board& board) {
    return CellsWith(TiresAlike(board), Tire);
}

FreeGameType FreeGameTypeOf(int serverKind) {
    // Server kinds run one above the enum: 2 becomes value 1, while 1 or anything out of range
    // gives None.
    const bool known = serverKind > 1 && serverKind <= static_cast<int>(FreeGameType::BonusSticky) + 1;
    return known ? static_cast<FreeGameType>(serverKind - 1) : FreeGameType::None;
}

int StickySymbol(FreeGameType type) {
    switch (type) {
        case FreeGameType::Sticky: return WIld_Orange;
        case FreeGameType::BonusSticky: return TireWild_Orange;
        default: return 0;
    }
}

// The server's table also has keys for the features, which are no pays of symbols.
PayTable PaysInForce(const ServerPays& server) {
    if (server.size() < kServerEntries) {
        return kPays;
    }
    const PayTable sent = PayTable::FromServer(server);
    PayTable pays;
    // Walking the built-in table's symbols and counts keeps feature keys out of the result.
    for (int symbol : kPays.Symbols()) {
        for (const auto& [count, ownPay] : kPays.PaysOf(symbol)) {
            pays.Set(symbol, count, sent.Require(symbol, count) / kServerPayScale);
        }
    }
    return pays;
}

Outcome AwardCal(const Board& board, const PayTable& pays, double totalBet) {
    WayReels reels = ReelsOf(kGrid);
    // Wilds on the first reel are dropped, so they cannot begin a way.
    std::erase_if(reels.front(), [&board](int cell) { return IsWild(board.at(cell)); });
    return {.wins = WaysWins(board, reels, kRoles, pays, totalBet),
            .scatters = CountScatters(TiresAlike(board), kGrid, Tire, kTiresForRespins)};
}

}  // namespace gh::ghost_rover
