// Which sound each of ThornChampionZ's events takes: a held reel's notice, a scatter's landing and an opened rose.
#include <gtest/gtest.h>

#include "games/slots/ThornChampionZ/Sounds.h"

namespace gh::thorn_champion {
namespace {

TEST(ThornChampionZSounds, NoticesAndLandingsFollowTheScatterCount) {
    struct Case {
        int scatters;
        const char* notice;
        ThornChampionZ_Sound landing;
    };
    for (const Case each :
         {Case{0, "", TCZ_scatter_appear1}, Case{1, "", TCZ_scatter_appear1},
          Case{2, "TCZ_reel_notify1", TCZ_scatter_appear2}, Case{3, "TCZ_reel_notify2", TCZ_scatter_appear3},
          Case{4, "TCZ_reel_notify3", TCZ_scatter_appear4}, Case{5, "TCZ_reel_notify1", TCZ_scatter_appear5},
          Case{6, "TCZ_reel_notify1", TCZ_scatter_appear1}}) {
        SCOPED_TRACE(each.scatters);
        EXPECT_EQ(ReelDelaySound(each.scatters).name, each.notice);
        EXPECT_EQ(ScatterAppearSound(each.scatters), each.landing);
    }
}

// A credit and free games sound alike; a red rose's credit takes the pink one's sound, and there is no red credit
// sound.
TEST(ThornChampionZSounds, AnOpenedRoseSoundsByColourAndPrize) {
    using enum TCZ_RoseType;
    using enum TCZ_AwardMode;
    struct Case {
        TCZ_RoseType type;
        TCZ_AwardMode mode;
        ThornChampionZ_Sound sound;
    };
    for (const Case each :
         {Case{BlueRose, Credit, TCZ_bud_pot_blue}, Case{BlueRose, Jackpot, TCZ_bud_jackpot_blue},
          Case{RedRose, FreeGames, TCZ_bud_pot_pink}, Case{RedRose, Jackpot, TCZ_bud_jackpot_pink},
          Case{OrangeRose, Credit, TCZ_bud_pot_pink}, Case{OrangeRose, Jackpot, TCZ_bud_jackpot_red},
          Case{GoldenRose, FreeGames, TCZ_bud_pot_golden}, Case{GoldenRose, Jackpot, TCZ_bud_jackpot_golden},
          Case{None, Credit, TCZ_bud_jackpot_pink}}) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(each.type), static_cast<int>(each.mode)));
        EXPECT_EQ(BudAwardSound(each.type, each.mode), each.sound);
    }
}

}  // namespace
}  // namespace gh::thorn_champion
