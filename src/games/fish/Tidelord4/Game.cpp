/*
 * Adds nothing to what tidelord::DescribeEdition gives for the Tidelord4 kind.
 */
#include "games/fish/tides/Tidelord.h"

namespace gh {

GameDescriptor DescribeTidelord4() {
    return tidelord::DescribeEdition(GameKind::Tidelord4);
}

}  // namespace gh
