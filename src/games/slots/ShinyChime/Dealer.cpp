/*
 * Adds this game's own scenarios to the two-way family's dealer, with predicates that tell whether
 * a spin shows what its scenario is named for.
 */
#include "games/slots/two_way/Dealer.h"
#include "games/slots/two_way/Rules.h"

namespace gh::server {
namespace {

using namespace two_way;

constexpr int kChime = 雙刀;

// Other wins may stand beside the single chime, but a win counting two chimes doesn't fit by
// itself.
bool PaysOneChime(const Spin& spin) {
    const auto isOne = [](const Win& win) { return win.symbol == kChime && win.count == 1; };
    return IsSmallWin(spin) && std::ranges::any_of(spin.outcome.wins, isOne);
}

// The wild has to be among the scatter win's own cells: one elsewhere on the board isn't enough.
bool ChainsWithAWild(const Spin& spin) {
    const auto isWild = [&](int cell) { return spin.board.at(cell) == Wild; };
    return IsSmallWin(spin) && spin.outcome.scatters.isWin && std::ranges::any_of(spin.outcome.scatters.cells, isWild);
}

}  // namespace

DealerDescriptor DescribeShinyChimeDealer() {
    // The family's scenarios show a wild line and five of a kind won from both ends.
    const Scenarios own{
        {.name = "one-chime", .arrange = Put(kChime, {1}), .fits = PaysOneChime},
        {.name = "chain-with-wild", .arrange = Both(Put(Scatter, {0}), Put(Wild, {5})), .fits = ChainsWithAWild},
        {.name = "retrigger", .then = {{.fits = IsSmallWin}, {.name = "again"}}},
    };
    return DescribeTwoWayDealer(GameKind::ShinyChime, own);
}

}  // namespace gh::server
