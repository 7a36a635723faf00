/*
 * Gets the game's whole descriptor from tidelord::DescribeEdition, choosing the edition by kind
 * alone.
 */
#include "games/fish/tides/Tidelord.h"

namespace gh {

GameDescriptor DescribeTidelord2() {
    return tidelord::DescribeEdition(GameKind::Tidelord2);
}

}  // namespace gh
