#include "games/debug/DebugOverlay.h"
#include "slot/TestDraws.h"
#include "tests/support/CoreTest.h"
#include "tools/DatabaseConnection.h"
#include "tools/ResultConverters.h"
#include "tools/TestObjCtrl.h"
#include "tools/TestPanels.h"
#include "tools/TestScenePieces.h"

namespace gh {
namespace {

using testing::ElementsAre;

class ToolsTest : public CoreTest {
protected:
    ToolsTest() : sink([this](LogLevel, std::string_view text) { log.emplace_back(text); }) {}

    Node& node = Scenes::Current().AddChild("Tool").Stretch();
    std::vector<std::string> log;
    // Declared after log, so it is destroyed first and its callback cannot append to a vector that
    // is already gone.
    LogSink sink;
};

TEST_F(ToolsTest, TheSwitchboardCreatesNothingByDefaultAndEachPanelOnce) {
    const int roots = Scenes::Root().ChildCount();
    node.Add<TestObjCtrl>();
    EXPECT_EQ(Scenes::Root().ChildCount(), roots);

    // The second pass asks for both panels again. The total must still be roots + 2, not roots +
    // 4.
    for (int scene = 0; scene < 2; ++scene) {
        BuildTogether([&] {
            auto& board = node.Add<TestObjCtrl>();
            board.AutoTestRandomSetting_Mix_Active = board.BuyIndepGameTest_Active = true;
        });
    }
    EXPECT_EQ(Scenes::Root().ChildCount(), roots + 2);
    Tap("BuyToggle");
    EXPECT_TRUE(UserInterfaceInfo().IsBuyIndepGame);
}

TEST_F(ToolsTest, TheExtraBetPanelRoundsDownAndLeavesFreeGamesAlone) {
    ExtraBetTestEnable(true);
    Tap("Toggle");
    // 4.99 must end as 0.00, where rounding to the nearest whole number would give 5.
    Shown("Slider").Get<Slider>().SetValue(4.99f);
    Tap("Round");
    EXPECT_EQ(TextOf("Percent"), "Extra bet success: 0.00%");

    UserInterfaceInfo().IsExtraBet = true;
    Round().FreeGameRoundTotal = 10;
    // At 0% a draw can only switch the extra bet off. With 4 of 10 free games played the flag must
    // survive; at 10 of 10 the series is over and the draw clears it. The 4 has to come first, as
    // the flag is set only once.
    for (const int played : {4, 10}) {
        Round().FreeGameRound = played;
        ExtraBetTest::Instance()->RandomExtraBet();
        EXPECT_EQ(UserInterfaceInfo().IsExtraBet, played == 4);
    }
}

TEST_F(ToolsTest, TheMixedPanelSharesTheSpinsByItsWeight) {
    MixTestObjInstantiate(true);
    Tap("ExtraBet/Toggle");
    // The weight appears only when both kinds of bet are switched on.
    EXPECT_EQ(Scenes::FindNode("Weight"), nullptr);
    Tap("Buy/Toggle");
    for (const char* slider : {"ExtraBet/Slider", "Buy/Slider"}) Shown(slider).Get<Slider>().SetValue(100);
    Shown("Weight/Slider").Get<Slider>().SetValue(30);
    EXPECT_EQ(TextOf("Indep"), "Indep:70.00%");

    int extraBets = 0;
    for (int spin = 0; spin < 1000; ++spin) {
        EBIFMixTest::Instance()->RandomMixed();
        ASSERT_NE(UserInterfaceInfo().IsExtraBet, EBIFMixTest::Instance()->TestIndepActive);
        extraBets += UserInterfaceInfo().IsExtraBet;
    }
    // A weight of 30 gives about 1000 * 0.30 = 300 extra bets. The standard deviation is about
    // 14.5, so 50 leaves room for chance.
    EXPECT_NEAR(extraBets, 300, 50);
}

TEST_F(ToolsTest, AnOverlayWritesItsOwnLinesAndShowsOnePage) {
    auto& overlay = node.Add<GalleryCaper_Debug>();
    overlay.CloseAllDisplayObj();
    overlay.SetDataDisplay({{0, 7}, {1, 8}}, {1}, {2.5}, {}, {}, {}, {9});
    Tap("StatePageButton");
    Tap("DataPageButton");
    EXPECT_EQ(Scenes::FindNode("StatePage"), nullptr);
    EXPECT_EQ(TextOf("Variable1") + TextOf("Variable3") + TextOf("Variable7"), "7,8,9,");
    Tap("DataPageButton");
    EXPECT_EQ(Scenes::FindNode("DataPage"), nullptr);
}

TEST_F(ToolsTest, AConverterKeepsTheCellsBeforeAMissingOne) {
    auto& editor = node.Add<VastAzure_ResultEditor>();
    editor.lineEditor = {{{ISN_slotName::none, ISN_slotName::貝殼}}, {{ISN_slotName::A}}};
    editor.ToArtArray();
    // There are entries for 1, 2 and 4 but none for 3. The first two cells give 3 and 4, the third
    // lookup throws, and what was already stored stays.
    Round().SlotInfo = {{1, 3}, {2, 4}, {4, 5}};
    EXPECT_THROW(editor.CalReal(), std::out_of_range);
    EXPECT_THAT(editor.tempArray, ElementsAre(3, 4));
    EXPECT_THAT(editor.artTempArray, ElementsAre(-1, 12, 5));
}

TEST_F(ToolsTest, TheStandInsReplaceOnlyWhatIsVirtual) {
    node.SetActive(false);  // so that the manager needs no bet panel
    // Held by its base type, so TestA reaches the derived version only through virtual dispatch,
    // while TestB runs the base's.
    Slot_QvGM_Base& game = node.Add<tools::TestQvGM>();
    game.TestA();
    game.TestB();
    EXPECT_THAT(log, ElementsAre("QvGM_Test_TestA", "QvGM_Base_TestB"));

    StateManagerOf<Slot_State_Reset, Slot_QvGM_Base> states(game);
    EXPECT_TRUE(tools::Slot_State_ResetTest(states, game).狀態鎖);
}

TEST_F(ToolsTest, AFailedUploadIsReportedWithoutThePassword) {
    auto& form = node.Add<DatabaseConnection>();
    form.strurl = "http://127.0.0.1:1/TestDataBase.php";
    const RoutineHandle upload = form.StartRoutine(form.UploadData("tester", "secret", 120));
    while (upload.IsRunning()) engine.Step();
    EXPECT_THAT(log, testing::Contains(testing::StartsWith("UploadData failed")));
    // Each also holds for an empty log; the check before it proves that something was written.
    EXPECT_THAT(log, testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

}  // namespace
}  // namespace gh
