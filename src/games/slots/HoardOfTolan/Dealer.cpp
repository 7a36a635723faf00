/*
 * Fills in the shared cascade dealer's descriptor with this game's own pays, share, carry rule and
 * buy levels.
 */
#include "games/slots/TopReelCascade/Dealer.h"

#include "games/slots/HoardOfTolan/Rules.h"

namespace gh::server {

DealerDescriptor DescribeHoardOfTolanDealer() {
    // The pays and the carry are the ones TolanEdition gives the game's scene, so a change to
    // either belongs in both.
    return DescribeTopReelCascade({.kind = GameKind::HoardOfTolan,
                                   .pays = hoard_of_tolan::Magnification,
                                   .share = 0.024,
                                   .carry = top_reel_cascade::Carry::LastAndFreeGameValue,
                                   .buyLevels = {75, 100}});
}

}  // namespace gh::server
