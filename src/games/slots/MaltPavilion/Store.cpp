/*
 * Keeps the one MaltStore that all callers of Malt share, built at the first call.
 */
#include "games/slots/MaltPavilion/Store.h"

#include <algorithm>

#include "games/slots/MaltPavilion/Rules.h"

namespace gh::malt_pavilion {

MaltStore& Malt() {
    static MaltStore store;
    return store;
}

int UnlockedBoards(int count) {
    // A count of 0 gives 1 board, 9 gives 4.
    return std::clamp(count, 1, kBoards);
}

}  // namespace gh::malt_pavilion
