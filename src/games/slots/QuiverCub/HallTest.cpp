// QuiverCub's hall, which has no tool bar, before a seat is taken.
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/CreditDisplay.h"
#include "engine/draw/Canvas.h"
#include "engine/widgets/Image.h"
#include "tests/support/LobbyTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

class QuiverCubHall : public LobbyTest {
protected:
    void SetUp() override { SignIn(); }
    static float XOf(std::string_view node) { return Sight::Find(node)->WorldPosition().x; }
    static bool Shows(std::string_view button, std::string_view icon) {
        const Sprite& shown = Sight::Find(button)->Child("Icon").Get<Image>().sprite;
        return shown && shown == FindSprite(icon);
    }
    // The layer and order of the nearest canvas above the node that gives one.
    static std::pair<SortingLayer, int> SortingOf(const Node& node) {
        for (const Node* at = &node; at != nullptr; at = at->Parent()) {
            if (const Canvas* canvas = at->Find<Canvas>(); canvas != nullptr && canvas->layer) {
                return {*canvas->layer, canvas->order};
            }
        }
        return {SortingLayer::Default, 0};
    }
};

// The credit and the four jackpots, Super, Mega, Major and Minor, stand along the top; a credit at the display limit
// reads as nine dots while the jackpots keep their figures.
TEST_F(QuiverCubHall, ShowsTheCreditAndTheFourJackpots) {
    OpenLobby(GameKind::QuiverCub);
    EXPECT_EQ(TextOf("CreditText"), LimitedCreditText(MainUser().CurCredit()));
    EXPECT_NE(TextOf("CreditText"), ".........");
    EXPECT_LT(XOf("SuperJackpot"), XOf("MegaJackpot"));
    EXPECT_LT(XOf("MegaJackpot"), XOf("MajorJackpot"));
    EXPECT_LT(XOf("MajorJackpot"), XOf("MinorJackpot"));

    SpRank().SetCurMega(1.25);  // a fall shows at once
    MainUser().SetCurCredit(UserInterfaceInfo().GetCreditDisplay_MaxLimit());
    Wait(0.1);
    EXPECT_EQ(TextOf("CreditText"), ".........");
    EXPECT_EQ(TextOf("MegaJackpot"), ScoreText(1.25, 0));
    EXPECT_EQ(TextOf("SuperJackpot"), ScoreText(SpRank().Super(), 0));
}

// Its sound switch mutes the hall silently, and sounds the cancel as the sound comes back; each tap lights it a moment
// in its muted look, which is its lit one.
TEST_F(QuiverCubHall, ItsSoundSwitchMutesAndUnmutesTheHall) {
    UserInterfaceInfo().IsMute = false;
    OpenLobby(GameKind::QuiverCub);
    const SoundPlays plays;
    Tap("HallMuteButton");
    EXPECT_TRUE(UserInterfaceInfo().IsMute);
    EXPECT_TRUE(HallAudio().Player().IsMute());
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0);
    EXPECT_TRUE(Shows("HallMuteButton", "Icon_Mute")) << "it lights in its muted look at once";
    Wait(0.2);
    Tap("HallMuteButton");
    EXPECT_FALSE(UserInterfaceInfo().IsMute);
    EXPECT_FALSE(HallAudio().Player().IsMute());
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
    // The switch lights a moment in its muted look, and then shows the sound on.
    EXPECT_TRUE(Shows("HallMuteButton", "Icon_Mute"));
    Wait(0.2);
    EXPECT_TRUE(Shows("HallMuteButton", "Icon_Sound"));
}

// The sign-in line in the corner stands over the hall, but the records window covers it, title and all.
TEST_F(QuiverCubHall, TheRecordsWindowCoversTheSignInLine) {
    OpenLobby(GameKind::QuiverCub);
    const Node& line = WaitFor("SignInState");
    Tap("RecordButton");
    EXPECT_LT(SortingOf(line), SortingOf(WaitFor("HistorySheet")));
    EXPECT_GT(SortingOf(line), SortingOf(WaitFor("HallMuteButton")));
}

}  // namespace
}  // namespace gh
