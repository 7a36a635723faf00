#include "slot/jackpot/Prizes.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace gh {
namespace {

int CountOf(const PrizeDeal& deal, JP prize) {
    return static_cast<int>(std::ranges::count(deal, prize));
}

// The pool: one of each named jackpot, two of each money prize.
constexpr int PoolCount(JP prize) {
    return IsNamedJackpot(prize) ? 1 : 2;
}

TEST(JackpotPrizes, ThePickedPlaceShowsTheAwardAndTheOthersTheRestOfThePool) {
    for (const JP won : {JP::Minor, JP::Super, JP::Money02, JP::Money04}) {
        for (const int picked : {0, 5, 11}) {
            SCOPED_TRACE(fmt::format("{} at {}", EnumName(won), picked));
            Chance chance(picked + 1);
            const PrizeDeal deal = DealPrizes(won, picked, chance);
            EXPECT_EQ(deal.at(picked), won);
            for (const JP prize :
                 {JP::Minor, JP::Major, JP::Mega, JP::Super, JP::Money01, JP::Money02, JP::Money03, JP::Money04}) {
                EXPECT_EQ(CountOf(deal, prize), PoolCount(prize)) << EnumName(prize);
            }
        }
    }
}

// A BONUS whose amount is no money prize: no place shows None; the picked place is dealt a prize of its own, and the
// others are eleven of the twelve of the whole pool.
TEST(JackpotPrizes, AnAmountThatIsNoPrizeLeavesThePickedPlaceAPrizeOfThePool) {
    std::map<JP, int> pickedFaces;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Chance chance(seed);
        const int picked = static_cast<int>(seed % kPrizeCount);
        const PrizeDeal deal = DealPrizes(JP::None, picked, chance);
        EXPECT_EQ(CountOf(deal, JP::None), 0);
        ++pickedFaces[deal.at(picked)];

        PrizeDeal others = deal;
        others.at(picked) = JP::None;
        int missing = 0;
        for (const JP prize :
             {JP::Minor, JP::Major, JP::Mega, JP::Super, JP::Money01, JP::Money02, JP::Money03, JP::Money04}) {
            const int count = CountOf(others, prize);
            EXPECT_LE(count, PoolCount(prize));
            missing += PoolCount(prize) - count;
        }
        EXPECT_EQ(missing, 1);
    }
    EXPECT_EQ(pickedFaces.size(), 8u) << "the picked face is drawn from the pool";
}

}  // namespace
}  // namespace gh
