/*
 * Keeps no game settings here: tidelord::DescribeEdition works from the Tidelord6 kind.
 */
#include "games/fish/tides/Tidelord.h"

namespace gh {

GameDescriptor DescribeTidelord6() {
    return tidelord::DescribeEdition(GameKind::Tidelord6);
}

}  // namespace gh
