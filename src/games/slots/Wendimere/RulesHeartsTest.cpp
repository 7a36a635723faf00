#include "games/slots/Wendimere/RulesHearts.h"

#include <gtest/gtest.h>

namespace gh::wendimere {
namespace {

constexpr int S = SapphireHeart, R = RubyHeart, D = DiamondHeart;

// The second respin's count by the pool's size: the largest it can be over many draws, and whether 0 comes up.
TEST(WendimereHearts, SecondRespinCountFollowsThePool) {
    struct Case {
        int pool, most;
    };
    for (const Case each :
         {Case{1, 2}, Case{3, 2}, Case{4, 4}, Case{5, 4}, Case{6, 7}, Case{7, 7}, Case{8, 7}, Case{12, 7}}) {
        Chance chance(each.pool);
        int most = 0;
        bool none = false;
        for (int draw = 0; draw < 20000; ++draw) {
            const int k = TotalCountRange(each.pool, chance);
            most = std::max(most, k);
            none = none || k == 0;
        }
        EXPECT_EQ(most, each.most) << each.pool;
        EXPECT_TRUE(none) << each.pool;
    }
}

// Spin: hearts on cells 1 (sapphire) and 7 (ruby). Final: those two, and new hearts on 0, 5, 9 and 14; cell 3 changes
// to a plain symbol, which is no heart to reveal.
TEST(WendimereHearts, RespinsRevealEveryNewHeartOnce) {
    const Board spin = BoardFromRows({{A, J, K, Q, A}, {S, Teapot, R, K, J}, {Q, A, J, K, Q}});
    const Board final = BoardFromRows({{D, Hat, K, D, A}, {S, Teapot, R, K, J}, {Q, S, J, K, R}});
    const Cells pool{0, 5, 9, 14};
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Chance chance(seed);
        const HeartRespins respins = SetHeartResults(spin, final, chance);
        Cells all;
        for (int stage = 0; stage < 3; ++stage) {
            const Cells& revealed = respins.revealed[stage];
            EXPECT_TRUE(std::ranges::is_sorted(revealed));
            all.insert(all.end(), revealed.begin(), revealed.end());
            for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                const int symbol = respins.boards[stage].at(cell);
                if (std::ranges::count(revealed, cell) > 0) {
                    EXPECT_EQ(symbol, final[cell]);
                } else {
                    EXPECT_TRUE(symbol >= Logo && symbol <= J) << symbol;
                }
            }
        }
        std::ranges::sort(all);
        EXPECT_EQ(all, pool) << seed;
    }
}

// With a pool of three the second respin reveals two at most; with no new heart every respin reveals nothing.
TEST(WendimereHearts, SmallAndEmptyPools) {
    const Board spin = BoardFromRows({{A, J, K, Q, A}, {K, Teapot, R, K, J}, {Q, A, J, K, Q}});
    const Board three = BoardFromRows({{D, J, K, Q, A}, {K, S, R, K, J}, {Q, A, J, K, R}});
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Chance chance(seed);
        const HeartRespins respins = SetHeartResults(spin, three, chance);
        EXPECT_LE(respins.revealed[1].size(), 2u);
        Chance again(seed);
        const HeartRespins none = SetHeartResults(spin, spin, again);
        EXPECT_TRUE(none.revealed[0].empty() && none.revealed[1].empty() && none.revealed[2].empty());
    }
    EXPECT_EQ(HeartCells(three), (Cells{0, 4, 7, 14}));
    EXPECT_EQ(HeartCells(three, R), (Cells{7, 14}));
}

}  // namespace
}  // namespace gh::wendimere
