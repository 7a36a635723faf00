#include "core/text/CreditDisplay.h"
#include "engine/Scenes.h"
#include "games/slots/AbyssHexer/Manager.h"
#include "games/slots/AbyssHexer/Sounds.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::abyss_hexer {
namespace {

class AbyssHexerRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AbyssHexer");
    }
};

// Another game may have left values in the store that some games hold back from the count-up; this one holds nothing
// back, so the shown win ends on the server's.
TEST_F(AbyssHexerRound, TheCountUpEndsOnTheWholeWinWhateverAnotherGameLeftInTheStore) {
    Round().LeftRollActor = 40;
    Round().RightRollActor = 25;
    Deal("win");
    Stake();
    PlayOut();
    ExpectCreditSettled();
    EXPECT_NEAR(MainUser().ArtWinCredit(), MainUser().GameWinCredit(), 0.005);
    EXPECT_GT(MainUser().ArtWinCredit(), 0);
}

// The free game opens on its own sounds: the scatters' hit, the opening a second later and its song three seconds
// after that. It ends on its ending sound with the base game's song half a second later, and the last spin's lines
// and veil stand through the ending, the total's celebration and the idle after it, until the next spin.
TEST_F(AbyssHexerRound, TheFreeGameOpensAndEndsOnItsOwnSoundsAndLeavesTheLastWinOnShow) {
    using enum AbyssHexer_Sound;
    using enum AbyssHexer_Song;
    constexpr double kFade = 1.1;  // a song gives way to the next over a second
    SoundPlays plays;
    Deal("free-games-ending-on-a-win");
    Stake();
    PlayUntil("the opening", [&] { return plays.Of(snd_bonus_opening_1) > 0; });
    EXPECT_GE(plays.Of(snd_scatter_hit), 1);
    Wait(2.7);
    EXPECT_EQ(plays.Of(bgm_bonus), 0) << "the free game's song came too soon";
    Wait(0.6);
    EXPECT_EQ(plays.Of(bgm_bonus), 1);
    Wait(kFade);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_bonus));

    const AbyssHexer_PanelControl& panel = *Scenes::Find<AbyssHexer_PanelControl>();
    const AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    bool lastSpinVeiled = false;
    PlayUntil("the ending", [&] {
        if (game._S->Is<Slot_State_ScoreAnimation>()) {
            lastSpinVeiled = panel.Filter->ActiveSelf();
        }
        return plays.Of(snd_bonus_ending_1) > 0;
    });
    ASSERT_TRUE(lastSpinVeiled) << "the last free spin should win on its lines";
    EXPECT_TRUE(panel.Filter->ActiveSelf()) << "the last spin's win went as the free game ended";
    const int normalSongs = plays.Of(bgm_normal_reel);
    Wait(0.3);
    EXPECT_EQ(plays.Of(bgm_normal_reel), normalSongs) << "the base game's song came too soon";
    Wait(0.5);
    EXPECT_EQ(plays.Of(bgm_normal_reel), normalSongs + 1);
    Wait(kFade);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_normal_reel));
    PlayOut();
    ExpectCreditSettled();
    EXPECT_TRUE(panel.Filter->ActiveSelf()) << "the idle after the free game closed the last spin's win";
    EXPECT_FALSE(panel.free->ActiveSelf());
}

}  // namespace
}  // namespace gh::abyss_hexer
