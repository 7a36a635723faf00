/*
 * Sets up the shared top-reel cascade dealer with this game's kind, pays and share.
 */
#include "games/slots/TopReelCascade/Dealer.h"

#include "games/slots/LuckyMaru3/Rules.h"

namespace gh::server {

DealerDescriptor DescribeLuckyMaru3Dealer() {
    return DescribeTopReelCascade({.kind = GameKind::LuckyMaru3, .pays = lucky_maru3::Magnification, .share = 0.11});
}

}  // namespace gh::server
