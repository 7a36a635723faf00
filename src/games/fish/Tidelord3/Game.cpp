/*
 * Hands the Tidelord3 kind to tidelord::DescribeEdition and returns its descriptor unchanged.
 */
#include "games/fish/tides/Tidelord.h"

namespace gh {

GameDescriptor DescribeTidelord3() {
    return tidelord::DescribeEdition(GameKind::Tidelord3);
}

}  // namespace gh
