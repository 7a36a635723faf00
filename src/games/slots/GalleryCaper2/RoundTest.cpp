#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "tests/support/ClientTest.h"

namespace gh::gallery_caper2 {
namespace {

class GalleryCaper2Round : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("GalleryCaper2");
    }
};

// A player who comes back in the middle of a respin finds its boards waiting for a spin press, then sees the whole of
// it again from the stored result: nothing is asked of the server or charged, the win counts up to the credit it has
// paid already, and the round ends as before.
TEST_F(GalleryCaper2Round, ARespinLeftHalfWayIsPlayedAgainAtAPressWithoutARequest) {
    Deal("respin-3");
    Stake();
    PlayUntil("the second respin board", [] { return Round().Prize == 4 && !UserInterfaceInfo().IsPlaying; });
    PlayUntil("the respin going on", [] { return UserInterfaceInfo().IsPlaying; });
    const double paid = Server().account().balance;
    const int dealt = RoundsDealt();
    KillClient();
    SignIn();
    TakeSeat("GalleryCaper2");
    Wait(8);
    EXPECT_FALSE(UserInterfaceInfo().IsPlaying) << "the respin started without a press";
    EXPECT_FALSE(Game().IsAtRest()) << "the stored respin was forgotten";
    Tap("SpinButton");
    PlayUntil("the respin played again", [] { return Round().Prize == 4; });
    WaitUntil("the respin's end", [this] { return Game().IsAtRest(); }, kRoundTimeout);
    EXPECT_EQ(RoundsDealt(), dealt) << "the respin asked the server again";
    EXPECT_NEAR(Server().account().balance, paid, 1e-6) << "the respin was charged again";
    EXPECT_NEAR(Game().LocalWin(), Game().ServerWin(), 1e-6);
    ExpectCreditSettled();

    SCOPED_TRACE("and once it has been shown whole, a seat taken again plays nothing");
    KillClient();
    SignIn();
    Enter("GalleryCaper2");
    EXPECT_EQ(Round().Prize, 0);
}

// Left alone for five seconds the base game turns to its quiet music, and the next spin brings the reels' back; a free
// game keeps its own.
TEST_F(GalleryCaper2Round, AGameLeftAloneTurnsToItsQuietMusicUntilTheNextSpin) {
    const auto playing = [](const char* song) { return GameAudio().IsSpecialSongPlaying(song); };
    Wait(4);
    EXPECT_TRUE(playing("bgm_normal_reel"));
    Wait(2);
    EXPECT_TRUE(playing("bgm_nospin"));
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return UserInterfaceInfo().IsPlaying; });
    Wait(2);
    EXPECT_TRUE(playing("bgm_normal_reel"));
    EXPECT_FALSE(playing("bgm_nospin"));
    PlayOut();

    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; });
    Wait(6);
    EXPECT_FALSE(playing("bgm_nospin"));
    PlayOut();
}

}  // namespace
}  // namespace gh::gallery_caper2
