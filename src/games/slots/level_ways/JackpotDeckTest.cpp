/*
 * Checks the deck's exact contents for chosen tiers and levels, then plays whole pick games over
 * forty seeds to bound how many picks a prize needs. The second part draws as the game does, until
 * some prize has come three times.
 */
#include "games/slots/level_ways/JackpotDeck.h"

#include <gmock/gmock.h>

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(JackpotDeck, HoldsThePrizeWonThriceAndTheLevelsOthersTwice) {
    EXPECT_THAT(JackpotDeck(1, 2), ElementsAre(0, 0, 0));
    EXPECT_THAT(JackpotDeck(1, 3), ElementsAre(0, 0, 0, 1, 1));
    EXPECT_THAT(JackpotDeck(2, 3), ElementsAre(0, 0, 1, 1, 1));
    EXPECT_THAT(JackpotDeck(3, 4), ElementsAre(0, 0, 1, 1, 2, 2, 2));
    // Trimming needs a tier of at most the level - 1. Tier 2 at level 2 fails that and keeps all
    // nine entries, while tier 1 at level 3 is cut to the first five.
    EXPECT_THAT(JackpotDeck(2, 2), ElementsAre(0, 0, 1, 1, 1, 2, 2, 3, 3)) << "level 2 trims only Super's";
    EXPECT_THAT(JackpotDeck(4, 5), ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 3));
    EXPECT_THAT(JackpotDeck(1, 1), ElementsAre(0, 0, 0, 1, 1, 2, 2, 3, 3));
    EXPECT_THAT(JackpotDeck(0, 5), IsEmpty());
    EXPECT_THAT(JackpotDeck(5, 5), IsEmpty());
}

// How many picks it takes to see the prize three times.
int PicksToFind(int tier, int level, std::uint64_t seed) {
    Chance chance(seed);
    std::vector<int> deck = JackpotDeck(tier, level);
    std::vector<int> picks;
    while (!deck.empty()) {
        picks.push_back(DrawPrize(deck, chance));
        if (TimesPicked(picks, picks.back()) == 3) {
            EXPECT_EQ(picks.back(), tier - 1) << "only the prize won comes three times";
            return static_cast<int>(picks.size());
        }
    }
    // An emptied deck without three alike gives 0, which none of the expected counts accepts.
    return 0;
}

TEST(JackpotDeck, TheLastEntryComesOnlyWhenItIsAlone) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        EXPECT_EQ(PicksToFind(4, 5, seed), 9) << "the Jackpot's third copy is the deck's last";
        // The deck is 0, 0, 1, 1, 1, 2, 2, 3, 3. Its final 3 can only be the ninth draw, so the
        // three 1s are out by the eighth.
        const int mega = PicksToFind(2, 5, seed);
        EXPECT_GE(mega, 3);
        EXPECT_LE(mega, 8) << "the last entry, a Jackpot, is held back";
        EXPECT_EQ(PicksToFind(1, 2, seed), 3);
    }
}

}  // namespace
}  // namespace gh
