// The round of the heist games as both play it.
#include "core/audio/SysAudioHelper.h"
#include "games/slots/heist/HeistGame.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::heist {
namespace {

class HeistRound : public SlotRoundTest<HeistGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

// The sound of a line win gives way to its end as the win is settled.
TEST_P(HeistRound, ALineWinsSoundEndsAsTheWinIsSettled) {
    SoundPlays plays;
    Deal("win");
    Play();
    EXPECT_EQ(plays.Of(Slot().cues.win), 1);
    EXPECT_EQ(plays.Of(Slot().heistCues.winEnd), 1);
    EXPECT_FALSE(GameAudio().IsSoundPlaying(Slot().cues.win));
}

// The respin's song plays through every spin of the respin.
TEST_P(HeistRound, TheRespinsSongPlaysThroughItsSpins) {
    Deal("respin-3");
    Stake();
    for (int step = 1; step <= 3; ++step) {
        PlayUntil("the respin's spin", [step] { return Slot().Place().step == step && UserInterfaceInfo().IsPlaying; });
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Slot().heistCues.respinSong)) << "spin " << step;
    }
    PlayOut();
    ExpectCreditSettled();
}

const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HeistRound);
INSTANTIATE_TEST_SUITE_P(Built, HeistRound,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::GalleryCaper2, GameKind::StoneSage})), kKindName);

}  // namespace
}  // namespace gh::heist
