/*
 * Selects the Tidelord5 game by kind; tidelord::DescribeEdition builds the descriptor.
 */
#include "games/fish/tides/Tidelord.h"

namespace gh {

GameDescriptor DescribeTidelord5() {
    return tidelord::DescribeEdition(GameKind::Tidelord5);
}

}  // namespace gh
