#include "core/tips/ConnectionTip.h"
#include "tests/support/CoreTest.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ErrorMessage;

class ErrorTipsTest : public CoreTest {
protected:
    ErrorTipsTest() {
        Scenes::Register(std::string(kLoadingScene), [](Node&) {});
    }

    SysManager& sys = Sys();
};

TEST_F(ErrorTipsTest, AKeyShowsOnceUntilItsBoxTimesOut) {
    sys.SwitchLoadTip(true);
    sys.ErrorTipSwitch(ServerBusy);
    sys.ErrorTipSwitch(ServerBusy);
    EXPECT_FALSE(sys.IsLoadTipShown());
    engine.Run(4.9);
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(ServerBusy));
    engine.Run(0.2);
    EXPECT_THAT(sys.ShowingTips(), IsEmpty());
    sys.ErrorTipSwitch(ServerBusy);
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(ServerBusy));
}

TEST_F(ErrorTipsTest, OnlyALaterTouchClosesABoxAndNoneATimedOne) {
    Input::InjectPointerDown({0, 0});
    engine.Step();
    sys.ErrorTipSwitch(PasswordError);
    sys.ErrorTipSwitch(AccountEmpty, 3);
    Input::InjectPointerUp({0, 0});
    engine.Run(0.5);
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(PasswordError, AccountEmpty));
    Tap(Vec2(0, 0));
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(AccountEmpty));
    engine.Run(2.6);
    EXPECT_THAT(sys.ShowingTips(), IsEmpty());
}

TEST_F(ErrorTipsTest, ABetTipClosesWhenTheBetWillDo) {
    Room().MinRateLimit = 2;
    Room().MaxRateLimit = 9;
    sys.ErrorTipSwitch(TotalBetNotEnough);
    Tap(Vec2(0, 0));
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(TotalBetNotEnough));
    MainUser().TotalBet = 2;
    engine.Step();
    EXPECT_THAT(sys.ShowingTips(), IsEmpty());
}

TEST_F(ErrorTipsTest, ClearingLooksOnlyAtTheLastBox) {
    sys.ErrorTipSwitch(PleaseFindOtherSeat);
    sys.ErrorGameTip_Clear();
    EXPECT_THAT(sys.ShowingTips(), IsEmpty());

    sys.ErrorTipSwitch(PleaseFindOtherSeat);
    sys.ErrorTipSwitch(ServerBusy);
    sys.ErrorGameTip_Clear();
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(PleaseFindOtherSeat, ServerBusy));
}

TEST_F(ErrorTipsTest, TheConnectionTipLeadsBackToTheSignIn) {
    bool unloaded = false;
    sys.OnUnloadGame.Subscribe([&] { unloaded = true; });
    sys.Maintenance = LinkState::Reconnecting;
    sys.SetGameOrientation(Orientation::Vertical);
    MainUser().LoginStatus = true;
    sys.ErrorTipSwitch(ConnectTimeout, true);
    sys.ErrorTipSwitch(ConnetLoading);
    engine.Run(6);
    EXPECT_THAT(TextOf("ConnectionStatus"), testing::HasSubstr("cannot be reached"));

    Tap("ReloginButton");
    engine.Step();
    EXPECT_EQ(Scenes::CurrentName(), kLoadingScene);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(MainUser().LoginStatus);
    EXPECT_EQ(sys.Maintenance, LinkState::Normal);
    EXPECT_EQ(Scenes::Root().RectSize(), kLandscapeSize);
    EXPECT_FALSE(sys.IsConnectionTipShown() || sys.IsTipFlagged(ConnectTimeout) || sys.IsTipFlagged(ConnetLoading));
    EXPECT_EQ(Scenes::FindNode("Transitions"), nullptr);
}

TEST_F(ErrorTipsTest, TheErrorSceneTellsMaintenanceFromFailure) {
    Scenes::Load(kErrorScene);
    engine.Step();
    EXPECT_EQ(Scenes::FindNode("Server"), nullptr);

    sys.Maintenance = LinkState::ServerMaintenance;
    sys.ErrorTipSwitch(ConnetError);
    Scenes::Load(kErrorScene);
    engine.Step();
    EXPECT_EQ(TextOf("Server"), "Under Maintenance");
    Tap("BackToSignInButton");
    engine.Step();
    EXPECT_EQ(Scenes::CurrentName(), kLoadingScene);
}

TEST(ConnectionStatusTest, OffersTheWayBackThatFitsTheLinks) {
    using enum ConnectionStatus::Offer;
    const struct {
        bool loginUp, gameUp;
        int maintenance;
        bool inHall;
        int text;
        ConnectionStatus::Offer offer;
    } cases[] = {
        {false, true, 1, false, 1008, Relogin},    {true, false, 3, false, 1015, Relogin},
        {true, false, 1, false, 1020, BackToHall}, {true, false, 1, true, 0, Nothing},
        {true, true, 1, false, 0, Nothing},        {true, false, 4, false, 1015, Reconnect},
        {true, true, 3, false, 1019, Waiting},     {true, false, 3, true, 1019, Waiting},
        {true, false, 0, true, 1015, Relogin},     {true, true, 2, false, 1015, Relogin},
    };
    for (const auto& row : cases) {
        const ConnectionStatus status = JudgeConnection(row.loginUp, row.gameUp, row.maintenance, row.inHall);
        EXPECT_EQ(std::pair(status.commonText, status.offer), std::pair(row.text, row.offer)) << &row - cases;
    }
}

}  // namespace
}  // namespace gh
