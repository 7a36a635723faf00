// The shared jackpot show, played in a slot: the pick among twelve prizes, then the result counted into the credit.
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "devtools/drive/Sight.h"
#include "engine/widgets/Image.h"
#include "slot/celebration/Effects.h"
#include "slot/jackpot/JackpotPage.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

class JackpotShowTest : public ClientTest {
protected:
    void SetUp() override {
        if (!Server().Describe(GameKind::PrizeGrizzly)) GTEST_SKIP() << "needs PrizeGrizzly";
        SignIn();
        Enter("PrizeGrizzly");
    }

    static PickGame& Pick() { return JackpotPage::Get().Pick(); }
    static Node& Result() { return *Sys().JPGamePage->FindDescendant("JackpotResult"); }
    static Node& ResultPart(std::string_view name) { return *Result().FindDescendant(name); }

    void StakeUntilThePick(const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitUntil("the pick", [] { return Pick().WaitsForPick(); }, kRoundTimeout);
    }
};

TEST_F(JackpotShowTest, ThePickShowsNoCountDownHoldsTheChosenCardStillAndTurnsItsBacksToTheLanguage) {
    JackpotPage::Get();  // the page lives for the whole run, and so is built before the player changes the language
    Localization().SwitchLanguage(TargetLanguage::Chinese_Simple);
    StakeUntilThePick("jackpot-mega");
    const Sprite back = Localization().CurrentLogoRes().Find("JP_CardBack");
    for (int index = 0; index < 12; ++index) {
        EXPECT_EQ(Pick().Prize(index).GetNode().FindDescendant("CardBack")->Get<Image>().sprite, back) << index;
    }
    EXPECT_EQ(Sys().JPGamePage->FindDescendant("PickHint"), nullptr);

    Tap("Prize3");
    Node& chosen = Pick().Prize(3).GetNode();
    for (int frame = 0; frame < 30; ++frame) {
        Wait(1.0 / 30);
        EXPECT_EQ(chosen.rotation.z, 0) << "the card waits for its turn without a stir";
    }
    Localization().SwitchLanguage(TargetLanguage::English);
}

// A second after the picked envelope opens, every other envelope is marked as passed over, before it opens itself.
TEST_F(JackpotShowTest, TheEnvelopesNotPickedArePassedOverASecondAfterThePickedOneOpens) {
    Sys().mainPlaneManagerSetting.IsRedEnvelopeTypeJP = true;
    StakeUntilThePick("jackpot-major");
    const auto masked = [](int index) { return Pick().Prize(index).GetNode().FindDescendant("Mask")->ActiveSelf(); };
    Tap("Prize5");
    Wait(2.9);
    for (int index = 0; index < 12; ++index) EXPECT_FALSE(masked(index)) << index;
    Wait(0.2);
    for (int index = 0; index < 12; ++index) {
        EXPECT_EQ(masked(index), index != 5) << index;
        EXPECT_EQ(Pick().Prize(index).IsOpen(), index == 5) << index;
    }
}

// The result grows to its size in half a second and stands a tenth more; only then do its light turn, at 120 degrees a
// second, its fireworks go off and its coins fall. The count starts the coins twice over and the money once more.
TEST_F(JackpotShowTest, TheResultOpensBeforeItsEffectsStartAndItsCountStartsItsLoopsAgain) {
    StakeUntilThePick("jackpot-mega");
    Tap("Prize0");
    WaitUntil("the result", [] { return Result().ActiveSelf(); }, 30);
    SoundPlays plays;
    Node& front = ResultPart("Front");
    Node& rays = ResultPart("Rays");
    const float restingAngle = rays.rotation.z;

    Wait(0.25);
    EXPECT_NEAR(front.scale.x, 0.5, 0.1);
    Wait(0.3);
    EXPECT_FLOAT_EQ(front.scale.x, 1);
    EXPECT_EQ(ResultPart("FireWorkBox").ChildCount(), 0);
    EXPECT_FALSE(ResultPart("CoinRain").ActiveSelf());
    EXPECT_FLOAT_EQ(rays.rotation.z, restingAngle);

    Wait(0.2);
    EXPECT_TRUE(ResultPart("CoinRain").ActiveSelf());
    const float opened = rays.rotation.z;
    Wait(0.5);
    EXPECT_NEAR(rays.rotation.z - opened, 60, 3);
    EXPECT_GT(ResultPart("FireWorkBox").ChildCount(), 0);

    EXPECT_EQ(plays.Of(Sound::JPCoin), 0);
    WaitUntil("the count", [&plays] { return plays.Of(Sound::JPCoin) > 0; }, 6);
    EXPECT_EQ(plays.Of(Sound::JPCoin), 2);
    EXPECT_EQ(plays.Of(Sound::MoneySound), 1);
}

}  // namespace
}  // namespace gh
