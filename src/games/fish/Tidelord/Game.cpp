/*
 * Describes Tidelord to the client as one edition of a shared game.
 */
#include "games/fish/tides/Tidelord.h"

namespace gh {

GameDescriptor DescribeTidelord() {
    return tidelord::DescribeEdition(GameKind::Tidelord);
}

}  // namespace gh
