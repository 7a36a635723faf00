/*
 * Seats a player at one game after another and checks the tools standing round the game: the help,
 * the menu list, the locks on the exit, the history window, the credit, the jackpot bar, the demo
 * tip and the total bet. The fixture stores a scene builder that puts two recording planes and a
 * history node in place, and the tests set screen size, help pages and room data before SitAt for
 * that reason. Once seated, a test acts through taps, the back key or direct calls to
 * MainPlaneManager, then reads nodes by name. The plane, the help, the round and the user
 * interface state are reached through shared accessors, so what one step sets is still there for
 * the next step of the same test. The parameterized fixtures derive from the same base and run one
 * check over a table of games.
 */
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Button.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/help/Instruction.h"
#include "tests/support/SeatTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

// A bet plane without any layout: it records what the plane manager asks of it, so a test can tell
// which plane was addressed and how often it was arranged.
class CountingPlane : public PlaneManager {
public:
    // Counts the calls of ObjectChange. Sitting down may already arrange the plane, so a test
    // compares it with an earlier reading and not with a fixed number.
    int arranged = 0;
    // Holds the last value passed to SwitchAutoSettingPlane, so opening twice and opening once
    // look the same here.
    bool autoSettingOpen = false;

    void ObjectChange() override { ++arranged; }
    // Left empty because no test here looks at the bet setting plane; the override is there to
    // satisfy the interface.
    void SwitchBetSettingPlane(bool) override {}
    void SwitchAutoSettingPlane(bool isOpen) override { autoSettingOpen = isOpen; }
};

// Supplies the game description and scene that SitAt uses. A derived test changes game, options or
// dealer before it sits down.
class ToolPlaneTest : public SeatTest {
protected:
    // The constructor merely stores the lambda. The planes come into being when the scene is
    // built, so main and portrait can't be used before SitAt.
    ToolPlaneTest() {
        // Two pages of rules. Where the game adds the jackpot page behind them the pager counts
        // three, as in LadRegentHoard; StoneSage adds none and shows "1 / 2".
        game.help = {RulesPage("First", {"one", "two"}), RulesPage("Second", {"three"})};
        game.buildScene = [this](Node& scene) {
            main = AddNode(scene, "H_Plane").Add<CountingPlane>();
            // This text is what the total bet tests read back. It hangs on the landscape plane
            // alone, so those tests sit on a landscape screen.
            main->totalBet = AddText(main, "TotalBet", "", {}, {200, 40});
            // The kind is read as the scene is built, not as the fixture is made. For a game that
            // doesn't follow the device, portrait stays unset and is handed on that way.
            if (kDeviceFollowingGames.Contains(Sys().mGameKind))
                portrait = AddNode(scene, "V_Plane").Add<CountingPlane>();
            Plane().SetBetPlanes(main, portrait);
            // A bare node is enough for the history window: the tests look for it by name to tell
            // whether the window is open.
            Plane().historyObj = AddNode(scene, "HistoryWindow");
        };
    }

    // Dereferences the manager without a check, so it may be called only while a scene that holds
    // one is up.
    static MainPlaneManager& Plane() { return *MainPlaneManager::Instance(); }
    // The menu button toggles the list, so tapping it with the list already open would close it.
    // It is therefore tapped only when no "Menu" node is found.
    void TapInMenu(const std::string& button) {
        if (Scenes::FindNode("Menu") == nullptr) Tap("MenuButton");
        Tap(button);
    }

    // The landscape plane, "H_Plane", built for every game.
    Ref<CountingPlane> main;
    // The upright plane, "V_Plane", set only for games that follow the device.
    Ref<CountingPlane> portrait;
};

// Two steps from page one reach page three, the jackpot page behind the two pages of rules.
// Closing there and opening again must show page one, not the page last seen.
TEST_F(ToolPlaneTest, HelpPagesEndWithTheJackpotsAndReopenAtTheFirst) {
    SitAt(GameKind::LadRegentHoard);
    TapInMenu("HelpButton");
    Tap("HelpNextButton");
    Tap("HelpNextButton");
    EXPECT_EQ(TextOf("WholeJackpotBet"), "@" + ScoreText(SpRank().AllJPGetMinBet));
    // A step beyond the last page, called directly: the number must stay at "3 / 3".
    Instruction::Instance()->InfomationNext(true);
    EXPECT_EQ(TextOf("HelpPageNumber"), "3 / 3");
    Tap("HelpCloseButton");
    TapInMenu("HelpButton");
    EXPECT_EQ(TextOf("HelpTitle"), "First");
}

// Upright, the jackpot page's square of four stays on the page, both columns of it.
TEST_F(ToolPlaneTest, TheJackpotPageKeepsItsFiguresOnAnUprightScreen) {
    // The size has to be set before SitAt, since the screen is already expected to be upright when
    // that returns.
    options.width = 768;
    options.height = 1366;
    SitAt(GameKind::LotusLadRisen2);
    // Without this check the test could pass on a landscape screen, where the width is no
    // difficulty.
    ASSERT_TRUE(Screen::IsPortrait());
    TapInMenu("HelpButton");
    Tap("HelpNextButton");
    Tap("HelpNextButton");
    // Both rectangles are in world coordinates, so the left and right edges compare directly,
    // however deep the boxes are nested.
    const Rect page = WaitFor("HelpPage").WorldRect();
    for (const char* pill : {"SuperJackpotBox", "MegaJackpotBox", "MajorJackpotBox", "MinorJackpotBox"}) {
        const Rect shown = WaitFor(std::string("HelpPage/Content/Jackpots/Pills/") + pill).WorldRect();
        EXPECT_GE(shown.min.x, page.min.x) << pill;
        EXPECT_LE(shown.max.x, page.max.x) << pill;
    }
}

// The arrows look the same on every page; a press past the first or the last page does nothing.
TEST_F(ToolPlaneTest, HelpArrowsStayUpAtTheEndsAndDoNotWrap) {
    SitAt(GameKind::LadRegentHoard);
    TapInMenu("HelpButton");
    // Pressed on page one, so the number must still be 1 and must not wrap round to 3.
    Tap("HelpPreviousButton");
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 3");
    Tap("HelpNextButton");
    Tap("HelpNextButton");
    // The third press is the one under test: the page goes 1, 2, 3 and then stays at 3.
    Tap("HelpNextButton");
    EXPECT_EQ(TextOf("HelpPageNumber"), "3 / 3");
    // The arrows keep their enabled state even on the last page, where the next arrow has no
    // effect.
    for (const char* arrow : {"HelpPreviousButton", "HelpNextButton"}) {
        EXPECT_TRUE(WaitFor(arrow).Get<Button>().interactable) << arrow;
    }
}

// A game with one page of help writes the jackpot bets under it as the jackpot page has them.
TEST_F(ToolPlaneTest, ASinglePageOfHelpCarriesTheJackpotBetsWhereTheJackpotPageHasThem) {
    // Replaces the fixture's two pages, and must do so before the seat is taken.
    game.help = {RulesPage("Only", {"one"})};
    SitAt(GameKind::Corvane);
    // Opens the help directly, without going through the menu list.
    Plane().InfoButtonClick();
    // World positions are measured from the middle of the screen, with y growing upwards, so the
    // negative heights below lie in the lower half.
    const auto at = [this](const std::string& name) {
        return WaitFor("HelpPage/Content/" + name).WorldPosition().XY();
    };
    EXPECT_EQ(TextOf("HalfJackpotBet"), "@" + ScoreText(SpRank().HalfJPGetMinBet));
    EXPECT_EQ(TextOf("WholeJackpotBet"), "@" + ScoreText(SpRank().AllJPGetMinBet));
    // The starting bet is the same amount as the bet for half the jackpot, but is written without
    // the "@".
    EXPECT_EQ(TextOf("StartBet"), ScoreText(SpRank().HalfJPGetMinBet));
    EXPECT_EQ(at("HalfJackpotBetRow/HalfJackpotBet"), Vec2(217.2f, -104.5f));
    EXPECT_EQ(at("WholeJackpotBetRow/WholeJackpotBet"), Vec2(217.2f, -151.9f));
    EXPECT_EQ(at("StartBet"), Vec2(326.4f, -234.1f));
    // The lower edge of the rules may come down to -80, which leaves them above the first row of
    // bets at -104.5.
    const Rect rules = WaitFor("HelpPage/Content/Rules").WorldRect();
    EXPECT_GE(rules.min.y, -80) << "the game's own part stays above the bets";
    // With a single page the arrows are gone altogether, whereas with several pages they stay up
    // even at the ends.
    EXPECT_FALSE(Scenes::FindNode("HelpNextButton"));
    EXPECT_FALSE(Scenes::FindNode("HelpPreviousButton"));
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 1") << "only the arrows go";
}

// Nova97's fourth page, and only that, writes the least total bet of its three jackpots, one under the other.
TEST_F(ToolPlaneTest, Nova97sFourthPageWritesItsJackpotsLeastBets) {
    // Four pages are needed because the figures belong to the fourth.
    game.help = {RulesPage("1", {"one"}), RulesPage("2", {"two"}), RulesPage("3", {"three"}), RulesPage("4", {"four"})};
    SitAt(GameKind::Nova97);
    // The page takes the entries at indices 9, 5 and 1, from the top down: 1, then 2.5, then 4.
    // The zeros between them would show up as wrong figures if another index were read.
    Round().JPGameInfo = {0, 4, 0, 0, 0, 2.5, 0, 0, 0, 1};
    Plane().InfoButtonClick();
    // Two steps lead to page three, which must not have the figures yet; the next step brings page
    // four.
    for (int page = 0; page < 2; ++page) Instruction::Instance()->InfomationNext(true);
    EXPECT_EQ(Scenes::FindNode("NovaJackpotBet0"), nullptr);
    Instruction::Instance()->InfomationNext(true);
    const std::pair<const char*, double> figures[] = {
        {"NovaJackpotBet0", 1}, {"NovaJackpotBet1", 2.5}, {"NovaJackpotBet2", 4}};
    // The three figures share x = -459 and stand 51 apart: -66, -117 and -168.
    float y = -66;
    for (const auto& [name, figure] : figures) {
        EXPECT_EQ(TextOf(name), ScoreText(figure));
        EXPECT_EQ(WaitFor(name).WorldPosition().XY(), Vec2(-459, y)) << name;
        y -= 51;
    }
    // One more step leaves page four, and its figures must go with it.
    Instruction::Instance()->InfomationNext(true);
    EXPECT_EQ(Scenes::FindNode("NovaJackpotBet0"), nullptr);
}

// The help's arrows stand in the lower right corner, or at the foot of a game played upright, and its close button
// in the top left corner, where the exit button is. The page number stays in the middle.
struct HelpArrowsCase {
    // Each kind appears once in the table, since the test's name is made from it alone.
    GameKind kind;
    // World positions from the middle of the screen, as the test compares them with WorldPosition.
    Vec2 previous, next;
};

// Runs the fixture once for each game whose arrows have places of their own.
class ToolPlaneHelpArrows : public ToolPlaneTest, public testing::WithParamInterface<HelpArrowsCase> {};

// The arrows are checked against the table, while the number and the close button are checked by
// rules that hold for both games.
TEST_P(ToolPlaneHelpArrows, TheArrowsStandWhereTheGameHasThem) {
    SitAt(GetParam().kind);
    Plane().InfoButtonClick();
    const auto at = [this](const char* name) { return WaitFor(name).WorldPosition().XY(); };
    for (const auto& [name, place] :
         {std::pair{"HelpPreviousButton", GetParam().previous}, std::pair{"HelpNextButton", GetParam().next}}) {
        // The places are written to one decimal, so a hundredth leaves room for float rounding and
        // still catches a shift of a tenth.
        EXPECT_NEAR(at(name).x, place.x, 0.01) << name;
        EXPECT_NEAR(at(name).y, place.y, 0.01) << name;
    }
    EXPECT_EQ(at("HelpPageNumber").x, 0);
    const Vec2 close = at("HelpCloseButton");
    const Vec2 exit = at("ExitButton");
    EXPECT_LT(close.x, 0);
    // The two buttons need not coincide exactly here; less than 31 apart across is enough. Their
    // exact match is tested in ToolPlaneHelpClose.
    EXPECT_LT(std::abs(close.x - exit.x), 31);
    // Half the screen's height is its top edge, so the close button must stand within 100 of it.
    EXPECT_GT(close.y, Screen::Size().y / 2 - 100);
}

INSTANTIATE_TEST_SUITE_P(Games, ToolPlaneHelpArrows,
                         testing::Values(HelpArrowsCase{GameKind::LadRegentHoard, {422.4f, -339.6f}, {621.3f, -339.6f}},
                                         HelpArrowsCase{GameKind::PayoutTorrent, {-100, -641}, {98.7f, -641}}),
                         [](const testing::TestParamInfo<HelpArrowsCase>& info) {
                             return std::string(EnumName(info.param.kind));
                         });

// The jackpot page writes its two bets, their shares and the starting bet where the game and the language have them.
struct JackpotPageCase {
    GameKind kind;
    TargetLanguage language;
    // World positions. In the LadRegentHoard rows the share is level with its bet and 224.1 to the
    // right of it: 217.2 and 441.3.
    Vec2 half, whole, halfShare, startBet;
};

// Pairs a game with a language, because the starting bet's place depends on both.
class ToolPlaneJackpotPage : public ToolPlaneTest, public testing::WithParamInterface<JackpotPageCase> {};

// The two bets, one share and the starting bet are checked by place, and two of the amounts by
// text as well.
TEST_P(ToolPlaneJackpotPage, TheBetsStandWhereTheGameHasThem) {
    const JackpotPageCase& c = GetParam();
    SitAt(c.kind);
    // Set after sitting down but before the help opens, so that the page is opened in this
    // language.
    Localization().currentLanguage = c.language;
    Plane().InfoButtonClick();
    // Two steps pass the fixture's two pages of rules and reach the jackpot page.
    Instruction::Instance()->InfomationNext(true);
    Instruction::Instance()->InfomationNext(true);
    // Looks the node up by its path inside the help page, so a node of the same name elsewhere
    // can't be taken for it.
    const auto expectAt = [this](const char* name, Vec2 place) {
        const Vec2 at = WaitFor(std::string("HelpPage/Content/") + name).WorldPosition().XY();
        EXPECT_NEAR(at.x, place.x, 0.01) << name;
        EXPECT_NEAR(at.y, place.y, 0.01) << name;
    };
    expectAt("HalfJackpotBetRow/HalfJackpotBet", c.half);
    expectAt("WholeJackpotBetRow/WholeJackpotBet", c.whole);
    expectAt("HalfJackpotBetRow/Share", c.halfShare);
    expectAt("StartBet", c.startBet);
    EXPECT_EQ(TextOf("HalfJackpotBet"), "@" + ScoreText(SpRank().HalfJPGetMinBet));
    EXPECT_EQ(TextOf("StartBet"), ScoreText(SpRank().HalfJPGetMinBet));
}

// Between the rows of one game the language moves only the starting bet. LadRegentHoard has it at
// (326.4, -234.1) in English, (326.4, -229) in Thai and (251.8, -245) in Traditional Chinese,
// while the other three places stay equal.
INSTANTIATE_TEST_SUITE_P(Games, ToolPlaneJackpotPage,
                         testing::Values(JackpotPageCase{GameKind::LadRegentHoard,
                                                         TargetLanguage::English,
                                                         {217.2f, -104.5f},
                                                         {217.2f, -151.9f},
                                                         {441.3f, -104.5f},
                                                         {326.4f, -234.1f}},
                                         JackpotPageCase{GameKind::LadRegentHoard,
                                                         TargetLanguage::Thailand,
                                                         {217.2f, -104.5f},
                                                         {217.2f, -151.9f},
                                                         {441.3f, -104.5f},
                                                         {326.4f, -229}},
                                         JackpotPageCase{GameKind::LadRegentHoard,
                                                         TargetLanguage::Chinese_Traditional,
                                                         {217.2f, -104.5f},
                                                         {217.2f, -151.9f},
                                                         {441.3f, -104.5f},
                                                         {251.8f, -245}},
                                         JackpotPageCase{GameKind::Tidelord8,
                                                         TargetLanguage::Vietnamese,
                                                         {-122.4f, -104.5f},
                                                         {-122.4f, -151.9f},
                                                         {101.7f, -104.5f},
                                                         {15, -234.1f}},
                                         JackpotPageCase{GameKind::Tidelord8,
                                                         TargetLanguage::Thailand,
                                                         {-122.4f, -104.5f},
                                                         {-122.4f, -151.9f},
                                                         {101.7f, -104.5f},
                                                         {-15, -230}},
                                         JackpotPageCase{GameKind::LotusLadRisen2,
                                                         TargetLanguage::English,
                                                         {-121.5f, -128},
                                                         {-123, -179},
                                                         {95, -128},
                                                         {-12, -257}},
                                         JackpotPageCase{GameKind::ShireOutlaw,
                                                         TargetLanguage::Thailand,
                                                         {217.2f, -104.5f},
                                                         {217.2f, -151.9f},
                                                         {441.3f, -104.5f},
                                                         {325, -229}}),
                         [](const testing::TestParamInfo<JackpotPageCase>& info) {
                             // The language belongs in the name because a game occurs more than
                             // once, and GoogleTest requires the names within a suite to be
                             // unique: "LadRegentHoard_English" beside "LadRegentHoard_Thailand".
                             return fmt::format("{}_{}", EnumName(info.param.kind), EnumName(info.param.language));
                         });

// The page number stands in the middle of the pager at the foot, unless the game puts it elsewhere on the pager.
TEST_F(ToolPlaneTest, HelpPageNumberStandsInTheMiddleOfThePager) {
    SitAt(GameKind::LadRegentHoard);
    TapInMenu("HelpButton");
    // This is the position within the parent, not in the world, so zero means the middle of the
    // pager wherever the pager stands.
    EXPECT_EQ(Scenes::FindNode("HelpPageNumber")->position.XY(), Vec2());
}

TEST_F(ToolPlaneTest, HelpPageNumberStandsWhereTheGamePutsIt) {
    // An offset on the pager, set before sitting down. It moves the number and leaves its wording
    // alone, as the last check shows.
    game.helpPageNumberAt = {-339.6f, 0};
    SitAt(GameKind::LadRegentHoard);
    TapInMenu("HelpButton");
    EXPECT_EQ(Scenes::FindNode("HelpPageNumber")->position.XY(), Vec2(-339.6f, 0));
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 3");
}

TEST_F(ToolPlaneTest, TheFloatingButtonStaysOffThePagesThatCoverTheScreen) {
    SitAt(GameKind::LadRegentHoard);
    // The button is given a moment to follow the state of the game, here and after each change
    // below.
    Wait(0.1);
    // The same node is watched throughout, as it is switched off and on again and not made anew.
    const Node& button = *Sys().Icon;
    ASSERT_TRUE(button.ActiveSelf());
    TapInMenu("HelpButton");
    Wait(0.1);
    EXPECT_FALSE(button.ActiveSelf());
    Tap("HelpCloseButton");
    Wait(0.1);
    EXPECT_TRUE(button.ActiveSelf());

    // The same holds for the history window: the button goes while it is open and comes back after
    // CloseHis.
    TapInMenu("HistoryButton");
    WaitFor("HistoryWindow");
    EXPECT_FALSE(button.ActiveSelf());
    Plane().CloseHis();
    Wait(0.1);
    EXPECT_TRUE(button.ActiveSelf());
}

// The back key has two uses: with the help open it closes the help, and otherwise it leaves the
// room. The lock must stop the second without stopping the first.
TEST_F(ToolPlaneTest, TheBackKeyOnlyClosesTheHelpWhileTheExitIsLocked) {
    SitAt(GameKind::LadRegentHoard);
    TapInMenu("HelpButton");
    Plane().LockExit(true);
    Press(Key::Escape);
    EXPECT_FALSE(Instruction::IsOpen());
    // Counting requests shows that the key press didn't also ask to leave the room.
    EXPECT_EQ(CountRequests(OperationCode::QuitRoom), 0);

    // While a free game is running LockExit(false) leaves the exit locked. The same call releases
    // it once the flag is cleared.
    Round().FreeGameAction = true;
    Plane().LockExit(false);
    EXPECT_TRUE(Plane().ExitButton.IsLock);
    Round().FreeGameAction = false;
    Plane().LockExit(false);
    // The help is closed and the exit free, so the same key now leads to the lobby.
    Press(Key::Escape);
    WaitForScene(kSlotLobbyScene);
}

// Leaving the seat ends a win show that is still running; closing the help alone does so too.
TEST_F(ToolPlaneTest, LeavingTheSeatStopsTheWinShow) {
    SitAt(GameKind::LadRegentHoard);
    int stops = 0;
    // The subscriber counts how often the show is stopped. The help was never opened here, yet
    // leaving still runs its close, which gives the first of the two stops.
    Plane().StopWinShow.Subscribe(Plane(), [&stops] { ++stops; });
    Tap("ExitButton");
    // Read before waiting for the lobby, so both stops must have come with the tap itself.
    EXPECT_EQ(stops, 2) << "the help's close, then the seat's";
    WaitForScene(kSlotLobbyScene);
}

// The help's close button stands on the exit button, on a landscape screen and on an upright one.
class ToolPlaneHelpClose : public ToolPlaneTest, public testing::WithParamInterface<GameKind> {};

// Compares the full world positions exactly, so the player finds both buttons under the same
// point.
TEST_P(ToolPlaneHelpClose, TheHelpsCloseButtonStandsOnTheExitButton) {
    SitAt(GetParam());
    TapInMenu("HelpButton");
    // One frame lets the newly opened help take its place before it is measured.
    Frame();
    EXPECT_EQ(WaitFor("HelpCloseButton").WorldPosition(), WaitFor("ExitButton").WorldPosition());
}

// LadRegentHoard stands for landscape and PayoutTorrent for a game played upright.
INSTANTIATE_TEST_SUITE_P(Games, ToolPlaneHelpClose, testing::Values(GameKind::LadRegentHoard, GameKind::PayoutTorrent),
                         [](const testing::TestParamInfo<GameKind>& info) {
                             return std::string(EnumName(info.param));
                         });

// A game that follows the device turns to landscape for its help as it opens; the close button goes with the turn.
TEST_F(ToolPlaneTest, TheHelpsCloseButtonStaysOnTheExitButtonOfAGameThatTurnsForIt) {
    options.width = 768;
    options.height = 1366;
    SitAt(GameKind::HoardOfTolan);
    // Makes sure the game really starts upright; otherwise opening the help would cause no turn to
    // test.
    ASSERT_EQ(UserInterfaceInfo().GameOientation, Orientation::Vertical);
    TapInMenu("HelpButton");
    // Gives the turn time to finish, so that the positions are compared after it.
    Wait(0.5);
    ASSERT_EQ(UserInterfaceInfo().GameOientation, Orientation::Horizontal);
    EXPECT_EQ(WaitFor("HelpCloseButton").WorldPosition(), WaitFor("ExitButton").WorldPosition());
    // The tap shows that the button works at its new place as well as standing there.
    Tap("HelpCloseButton");
    EXPECT_FALSE(Instruction::IsOpen());
}

// Opening the history locks the tools. Closing it gives them back, except for the exit when auto
// play has begun in the meantime.
TEST_F(ToolPlaneTest, TheHistoryLocksTheToolsAndAutoPlayKeepsTheExit) {
    SitAt(GameKind::LadRegentHoard);
    EXPECT_EQ(Scenes::FindNode("HistoryWindow"), nullptr);
    TapInMenu("HistoryButton");
    WaitFor("HistoryWindow");
    // Called directly, past the button on the screen, to show that the lock stops the action
    // itself: the sound stays on.
    Plane().MuteButtonClick();
    EXPECT_FALSE(UserInterfaceInfo().IsMute);

    // Auto play starts while the window is open, so CloseHis must find a reason to keep the exit
    // locked that wasn't there when it opened.
    UserInterfaceInfo().AutoStart_LOOP();
    Plane().CloseHis();
    EXPECT_TRUE(Plane().ExitButton.IsLock);
    TapInMenu("MuteButton");
    EXPECT_TRUE(UserInterfaceInfo().IsMute);
    // A baseline for the next check: one change of hand must arrange the plane exactly once.
    const int arranged = main->arranged;
    TapInMenu("HandButton");
    EXPECT_EQ(UserInterfaceInfo().BetUIOientation, BetUIKind::Left);
    EXPECT_EQ(main->arranged, arranged + 1);
}

TEST_F(ToolPlaneTest, ClosingTheHistoryLeavesTheLocksOfARunningRound) {
    SitAt(GameKind::Goalfest2022);
    // In the first pass the round is still running when the window closes, so the exit stays
    // locked. In the second it ended behind the window, so the exit comes free. The other tools
    // are free in both.
    for (const bool roundEndsMeanwhile : {false, true}) {
        Plane().IndepLockExit(true);
        Plane().HistoryButtonClick();
        if (roundEndsMeanwhile) Plane().IndepLockExit(false);
        Plane().CloseHis();
        EXPECT_EQ(Plane().ExitButton.IsLock, !roundEndsMeanwhile);
        EXPECT_FALSE(Plane().OtherButton.IsLock);
    }

    // The second pass left the exit free, so the lock found at the end can come only from the
    // calls made while the window was open.
    Plane().HistoryButtonClick();
    Plane().LockButton(true);
    Plane().JpGameLockLandscapeLeft(true);
    Plane().CloseHis();
    EXPECT_TRUE(Plane().ExitButton.IsLock) << "a jackpot show began behind the window";
}

// A round's hold on the exit outlasts every release of the other locks, and its own release leaves theirs.
TEST_F(ToolPlaneTest, TheRoundsHoldOnTheExitIsReleasedOnlyByTheRound) {
    // The exit has a hold for the round besides its ordinary lock. It opens only when both are
    // off, and neither release may clear the other.
    SitAt(GameKind::LadRegentHoard);
    Plane().HoldExitForRound(true);
    // Three releases in turn, the last being the closing of the history; none of them may end the
    // round's hold.
    Plane().LockExit(false);
    Plane().LockButton(false);
    Plane().HistoryButtonClick();
    Plane().CloseHis();
    EXPECT_TRUE(Plane().ExitButton.IsLock);
    Press(Key::Escape);
    EXPECT_EQ(CountRequests(OperationCode::QuitRoom), 0);

    // Now the other way round: the ordinary lock is set first and must survive the release of the
    // round's hold.
    Plane().LockExit(true);
    Plane().HoldExitForRound(false);
    EXPECT_TRUE(Plane().ExitButton.IsLock) << "the free game's lock went with the round's hold";
    Plane().LockExit(false);
    EXPECT_FALSE(Plane().ExitButton.IsLock);
}

TEST_F(ToolPlaneTest, ABankerRoundLocksTheExitAnew) {
    SitAt(GameKind::Sirrocco);
    // Set after sitting down. With it at 1, even LockButton(false) must leave the exit locked.
    Round().BankerPlayer = 1;
    Plane().LockButton(false);
    EXPECT_TRUE(Plane().ExitButton.IsLock);
}

TEST_F(ToolPlaneTest, ATurningGameStaysLandscapeOnlyWhileTheHelpIsOpen) {
    // An upright screen makes this game begin on its upright plane.
    options.width = 768;
    options.height = 1366;
    SitAt(GameKind::StoneSage);
    WaitFor("V_Plane");
    TapInMenu("AutoSettingButton");
    // The manager passes the setting on to the plane in use, so the upright one must have received
    // it.
    EXPECT_TRUE(portrait->autoSettingOpen);

    TapInMenu("HelpButton");
    WaitFor("H_Plane");
    // A long wait, to show that the game doesn't turn back to upright while the help is still
    // open.
    Wait(2);
    EXPECT_FALSE(Screen::IsPortrait());
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 2");
    Instruction::InfomationClose();
    WaitFor("V_Plane");
    // Seeing the upright plane again isn't enough: the manager must also have made it the one it
    // works with.
    EXPECT_EQ(Plane().mPlaneManager.Get(), portrait.Get());
}

// The list is closed by its own button, by the help and by a lock; the planes it switches open beside it.
TEST_F(ToolPlaneTest, TheMenuStaysOpenWhileItSwitchesTheBetLimits) {
    SitAt(GameKind::Goalfest2022);
    WaitFor("BetLimitInfo");
    // The bet limits are already open on sitting down, so they are closed first to give the
    // toggling a known start.
    Tap("BetLimitInfoCloseButton");
    TapInMenu("BetLimitButton");
    WaitFor("BetLimitInfo");
    // A plain Tap, with no reopening of the list: it can succeed only if the list is still open.
    Tap("BetLimitButton");
    EXPECT_EQ(Scenes::FindNode("BetLimitInfo"), nullptr);
    Tap("BetLimitButton");
    WaitFor("BetLimitInfo");

    // The lock closes the list, so the toggle is called directly. The limits were open, and the
    // call must close them in spite of the lock.
    Plane().LockButton(true);
    Plane().BetLimitInfoButtonClick();
    EXPECT_EQ(Scenes::FindNode("BetLimitInfo"), nullptr) << "the bet limits are never locked";
}

// Its own button closes the list with a fade, heard as a cancel; a lock, or the help, closes it at once, silently.
TEST_F(ToolPlaneTest, TheMenuFadesOutOnlyWhenItsButtonClosesIt) {
    SitAt(GameKind::LadRegentHoard);
    Tap("MenuButton");
    // Lets the opening finish, so that the fade seen below is the one of closing.
    Wait(0.2);
    // Begins after the list was opened, so only sounds from the closing tap onwards are counted.
    SoundPlays plays;
    Tap("MenuButton");
    // Caught in the middle of the fade: 0.06 seconds in, the list must still be there and partly
    // transparent, and after 0.1 more it must be gone.
    Wait(0.06);
    const Node* menu = Scenes::FindNode("Menu");
    ASSERT_NE(menu, nullptr) << "it fades out";
    EXPECT_GT(menu->alpha, 0);
    EXPECT_LT(menu->alpha, 1);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
    Wait(0.1);
    EXPECT_EQ(Scenes::FindNode("Menu"), nullptr);

    Tap("MenuButton");
    Wait(0.2);
    // No wait follows, so the list must have gone within the call, without a fade.
    Plane().LockButton(true);
    EXPECT_EQ(Scenes::FindNode("Menu"), nullptr);
    // Released again, since the list has to open once more for the help.
    Plane().LockButton(false);
    TapInMenu("HelpButton");
    EXPECT_EQ(Scenes::FindNode("Menu"), nullptr);
    Tap("HelpCloseButton");
    // The count covers the lock and the help as well, so it still stands at the one cancel from
    // the button's tap.
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1) << "the help closes without a sound";
}

TEST_F(ToolPlaneTest, TheMenuStaysOpenWhileItSwitchesTheAutoSetting) {
    SitAt(GameKind::TileTriumph);
    TapInMenu("AutoSettingButton");
    // The first tap opened the setting and this one closes it, with the list still up. The next
    // opens it again, which is the state checked at the end.
    Tap("AutoSettingButton");
    TapInMenu("AutoSettingButton");
    EXPECT_TRUE(main->autoSettingOpen);
}

// Each table in a test of its own: the practice server takes its dealers only before it makes a room.
class ToolPlaneCorner : public ToolPlaneTest, public testing::WithParamInterface<GameKind> {};

// The place is the same for both games in the table, 500 left of the middle and 340 above it.
TEST_P(ToolPlaneCorner, TheCreditStandsInTheTopLeftCornerOverTheLampRingsAndTheTables) {
    SitAt(GetParam());
    const Vec3 at = WaitFor("Credit").WorldPosition();
    EXPECT_EQ(Vec2(at.x, at.y), Vec2(-500, 340));
}

INSTANTIATE_TEST_SUITE_P(LampRings, ToolPlaneCorner, testing::Values(GameKind::Goalfest2022, GameKind::ApeRegent2),
                         [](const testing::TestParamInfo<GameKind>& info) {
                             return std::string(EnumName(info.param));
                         });

// The oldest slots have the plane's credit in the bottom-left corner, for either hand; from LusterTokens on the plane
// shows none.
struct CreditCase {
    GameKind kind;
    // False for a game whose plane has no credit; the test then checks just that it is missing.
    bool shown;
};

class ToolPlaneCredit : public ToolPlaneTest, public testing::WithParamInterface<CreditCase> {};

TEST_P(ToolPlaneCredit, TheOldestSlotsShowTheCreditInTheBottomLeftCornerForEitherHand) {
    // Chosen before sitting down, so that the first tap on the hand button goes to the left hand
    // and the second comes back.
    UserInterfaceInfo().BetUIOientation = BetUIKind::Right;
    SitAt(GetParam().kind);
    // Covers both kinds of case: the text must be there when it is expected and missing when it
    // isn't.
    ASSERT_EQ(Scenes::FindNode("CreditText") != nullptr, GetParam().shown);
    if (!GetParam().shown) return;
    const Node* credit = Scenes::FindNode("Credit");
    const Vec3 at = credit->WorldPosition();
    EXPECT_EQ(Vec2(at.x, at.y), Vec2(-490, -345));
    EXPECT_THAT(TextOf("CreditText"), testing::Not(testing::IsEmpty()));

    // Changing hands may neither hide the credit nor move it from (-490, -345).
    TapInMenu("HandButton");
    EXPECT_TRUE(credit->ActiveInHierarchy()) << "the left hand keeps it in its corner";
    EXPECT_EQ(Vec2(credit->WorldPosition().x, credit->WorldPosition().y), Vec2(-490, -345));
    Tap("HandButton");
    EXPECT_TRUE(credit->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ToolPlaneCredit,
                         testing::Values(CreditCase{GameKind::RoadRush, true}, CreditCase{GameKind::TrioSerpents, true},
                                         CreditCase{GameKind::LusterTokens, false}),
                         [](const testing::TestParamInfo<CreditCase>& info) {
                             return std::string(EnumName(info.param.kind));
                         });

// Each form of the jackpot bar hangs at its own height: the machine lobby's row and the lamp rings' at 334, the
// slots' row at 353, the fish games' sum at 345.
struct JackpotBarCase {
    GameKind kind;
    // Tells a player at the game from one still in the machine lobby, which has a bar of its own.
    bool seated;
    float y;
};

class ToolPlaneJackpotBar : public ToolPlaneTest, public testing::WithParamInterface<JackpotBarCase> {};

// The bar is centred in each form, so x is 0 throughout and only the height comes from the table.
TEST_P(ToolPlaneJackpotBar, TheJackpotBarHangsWhereItsFormDoes) {
    if (GetParam().seated) {
        SitAt(GetParam().kind);
    } else {
        OpenLobby(GetParam().kind);
    }
    const Vec3 at = WaitFor("JpAward").WorldPosition();
    EXPECT_EQ(Vec2(at.x, at.y), Vec2(0, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(Forms, ToolPlaneJackpotBar,
                         testing::Values(JackpotBarCase{GameKind::LadRegentHoard, false, 334},
                                         JackpotBarCase{GameKind::Goalfest2022, true, 334},
                                         JackpotBarCase{GameKind::LusterTokens, true, 353},
                                         JackpotBarCase{GameKind::Tidelord, true, 345}),
                         [](const testing::TestParamInfo<JackpotBarCase>& info) {
                             return std::string(EnumName(info.param.kind)) + (info.param.seated ? "Seated" : "Lobby");
                         });

// The lamp ring lays itself out at a larger size, and so is drawn smaller; the plane over it keeps its own size.
TEST_F(ToolPlaneTest, ThePlaneKeepsItsSizeOverTheLampRingLaidOutLarger) {
    SitAt(GameKind::VRQ_EastwardTrek);
    const Rect exit = WaitFor("ExitButton").WorldRect();
    // The size is measured in the world, after all scaling, so a plane shrunk together with the
    // ring would give less than 62.
    EXPECT_EQ(exit.max - exit.min, Vec2(62, 62));
    const Vec3 at = WaitFor("Credit").WorldPosition();
    EXPECT_EQ(Vec2(at.x, at.y), Vec2(-500, 340));
}

TEST_F(ToolPlaneTest, TheRoomNumberStandsWithoutItsFrame) {
    SitAt(GameKind::LusterTokens);
    // The number is padded to three digits: room 7 would read "007".
    EXPECT_EQ(TextOf("RoomNumber"), fmt::format("{:03}", MainUser().RoomIndex));
    EXPECT_EQ(Scenes::FindNode("RoomNum"), nullptr) << "the frame is put away with the plane";
    // Putting the tools away sets the number back to zeros, so the last room's number isn't left
    // standing.
    Plane().ExitTool();
    EXPECT_EQ(Scenes::FindNode("RoomNumber", true)->Get<Text>().GetText(), "000");
}

TEST_F(ToolPlaneTest, TheTotalBetIncludesTheExtraBet) {
    // The room's data must be in place before the seat is taken. A unit of 2 with an extra bet of
    // 0.5 adds 2 × 0.5 = 1, which takes the total from 2 to 3.
    dealer.room.BetUnit = "2";
    dealer.room.ExtInfo = R"({"EXBET":"0.5"})";
    SitAt(GameKind::LuckyMaru3);
    EXPECT_EQ(TextOf("TotalBet"), ScoreText(2));
    UserInterfaceInfo().IsExtraBet = true;
    // The text is checked after one frame, which is all it may take to follow the switch.
    Frame();
    EXPECT_EQ(TextOf("TotalBet"), ScoreText(3));
}

// The extra bet adds one bet unit times its value, or in StoneSage one for each line.
struct ExtraBetCase {
    GameKind kind;
    // True where the addition is multiplied by the number of lines.
    bool perLine;
};

class ToolPlaneExtraBet : public ToolPlaneTest, public testing::WithParamInterface<ExtraBetCase> {};

TEST_P(ToolPlaneExtraBet, EachGameAddsItsExtraBetToTheTotalInItsOwnWay) {
    dealer.room.BetUnit = "2";
    dealer.room.ExtInfo = R"({"EXBET":"0.5"})";
    SitAt(GetParam().kind);
    // Taken before the extra bet is switched on, so the difference is the extra bet alone.
    const double plain = MainPlaneManager::SetLineAndResult().totalBet;
    UserInterfaceInfo().IsExtraBet = true;
    // The unit is 2 and the value 0.5, so a game adds 1 in all, or in StoneSage 1 for each line.
    const double extra = 2 * 0.5 * (GetParam().perLine ? MainUser().LineCount : 1);
    // With a single line both ways of counting would give the same sum, and the test would prove
    // nothing.
    ASSERT_GT(MainUser().LineCount, 1);
    // The computed total is checked first, then the text drawn from it, so a failure shows which
    // of the two is wrong.
    EXPECT_DOUBLE_EQ(MainPlaneManager::SetLineAndResult().totalBet, plain + extra);
    Frame();
    EXPECT_EQ(TextOf("TotalBet"), ScoreText(plain + extra));
}

INSTANTIATE_TEST_SUITE_P(
    Games, ToolPlaneExtraBet,
    testing::Values(ExtraBetCase{GameKind::LuckyMaru3, false}, ExtraBetCase{GameKind::TileGloryUltraSpread, false},
                    ExtraBetCase{GameKind::HoardOfTolan, false}, ExtraBetCase{GameKind::StoneSage, true}),
    [](const testing::TestParamInfo<ExtraBetCase>& info) { return std::string(EnumName(info.param.kind)); });

// Upright, the demo tip stands to the lower left of the middle, or in the newest slots just above the bottom edge, and
// all of it on the screen.
struct UprightTipCase {
    GameKind kind;
    // 0.5 is the middle and 0 the bottom edge; the anchor and the pivot share it.
    float edge;  // of the anchor and the pivot, from the bottom
    // The offset from that anchor. For StoneSage the tip's lower edge is 59.5 above the bottom;
    // for PayoutTorrent its centre is 245 left of the middle and 445 below it.
    Vec2 at;
};

class ToolPlaneUprightTip : public ToolPlaneTest, public testing::WithParamInterface<UprightTipCase> {};

TEST_P(ToolPlaneUprightTip, TheUprightDemoTipStandsWhereTheGameWantsIt) {
    options.width = 768;
    options.height = 1366;
    // The demo state is set before sitting down, so the game starts as a demo.
    Players().DemoPlay.State = DemoModeState::DemoGame;
    SitAt(GetParam().kind);
    Wait(0.5);
    ASSERT_TRUE(Screen::IsPortrait());
    // The upright tip is a node of its own, and the other one must not show beside it.
    EXPECT_FALSE(Scenes::FindNode("DemoModeTip"));
    const Node& tip = WaitFor("DemoModeTipUpright");
    EXPECT_EQ(tip.anchors.min, Vec2(0.5f, GetParam().edge));
    EXPECT_EQ(tip.pivot, Vec2(0.5f, GetParam().edge));
    EXPECT_EQ(tip.position.XY(), GetParam().at);
    // The right place alone doesn't prove that the tip fits, so its left, right and bottom edges
    // are held against the screen's.
    const Rect shown = tip.WorldRect();
    const Vec2 half = Screen::Size() / 2;
    EXPECT_GE(shown.min.x, -half.x);
    EXPECT_GE(shown.min.y, -half.y);
    EXPECT_LE(shown.max.x, half.x);
}

INSTANTIATE_TEST_SUITE_P(Games, ToolPlaneUprightTip,
                         testing::Values(UprightTipCase{GameKind::PayoutTorrent, 0.5f, {-245, -445}},
                                         UprightTipCase{GameKind::StoneSage, 0, {-260, 59.5f}}),
                         [](const testing::TestParamInfo<UprightTipCase>& info) {
                             return std::string(EnumName(info.param.kind));
                         });

// A bet that comes to qualify for a share of the jackpots sparkles and sounds, in a game with a jackpot bar and in one
// without.
class ToolPlaneJackpotShare : public ToolPlaneTest, public testing::WithParamInterface<GameKind> {};

TEST_P(ToolPlaneJackpotShare, ABetThatQualifiesSparklesAndSounds) {
    SitAt(GetParam());
    // Starts from a bet that can't qualify, so that the change below is a real crossing of the
    // limit.
    MainUser().TotalBet = 0;
    Wait(0.1);
    // Hides whatever the effect showed before, so that finding it active later means it was
    // started anew.
    Sys().JPEffect->SetActive(false);
    SoundPlays plays;
    // Exactly the least bet for half the jackpot, so the limit itself must count as qualifying.
    MainUser().TotalBet = SpRank().HalfJPGetMinBet;
    Wait(0.02);
    EXPECT_EQ(plays.Of(Sound::WinBGM_01), 1);
    EXPECT_TRUE(Sys().JPEffect->ActiveSelf());
    Wait(0.1);
    EXPECT_EQ(plays.Of(Sound::WinBGM_01), 1) << "a bet that stays qualified is no news";
}

// With the first argument empty, the names of these tests carry no prefix.
INSTANTIATE_TEST_SUITE_P(, ToolPlaneJackpotShare, testing::Values(GameKind::LadRegentHoard, GameKind::GhostRover),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(ToolPlaneTest, ASpentDemoLeadsOutOfTheGame) {
    SitAt(GameKind::PayoutTorrent);
    // Establishes the upright start, so the landscape screen at the end is known to come from
    // leaving.
    EXPECT_TRUE(Screen::IsPortrait());
    Players().DemoPlay.State = DemoModeState::DemoGame;
    // A demo whose credit is used up is what brings the leave button tapped next.
    MainUser().SetCurCredit(0);
    Tap("DemoLeaveButton");
    EXPECT_EQ(Players().DemoPlay.State, DemoModeState::DemoGameEnd);
    // Checked without a wait: the turn to landscape must come with the tap.
    EXPECT_FALSE(Screen::IsPortrait());
}

// A tapped tool button looks pressed for a tenth of a second, then shows its new state: the history's button shows the
// window open until it closes, and the exit's looks pressed only with turbo on.
TEST_F(ToolPlaneTest, ATappedToolButtonLooksPressedForATenthOfASecond) {
    SitAt(GameKind::LadRegentHoard);
    // Taps a button and returns how long it then looked pressed, counting 0.02 seconds a frame.
    const auto pressedFor = [this](const std::string& name) {
        // The other buttons lie in the list, which has to be open first. The menu button is left
        // out, since opening the list would use up the very tap to be measured.
        if (name != "MenuButton" && Scenes::FindNode("Menu") == nullptr) Tap("MenuButton");
        const Button& button = WaitFor(name).Get<Button>();
        Tap(name);
        double pressed = 0;
        // Stops after 20 frames, so a button that stays pressed gives 0.4 and fails the check
        // instead of hanging the test.
        for (int frame = 0; frame < 20 && button.looksPressed; ++frame, pressed += 0.02) Frame();
        return pressed;
    };
    // The help comes last because it closes the list that the buttons before it need. The
    // tolerance of 0.03 accepts 4 to 6 frames, 0.08 to 0.12 seconds.
    for (const char* name : {"MenuButton", "MuteButton", "HandButton", "HelpButton"}) {
        EXPECT_NEAR(pressedFor(name), 0.1, 0.03) << name;
    }
    Tap("HelpCloseButton");

    // Opening the help closed the list, so it is opened again.
    Tap("MenuButton");
    const Button& history = WaitFor("HistoryButton").Get<Button>();
    const Button& mute = WaitFor("MuteButton").Get<Button>();
    Tap("HistoryButton");
    // Called directly while the history is open: a refused action must not make its button look
    // pressed either.
    Plane().MuteButtonClick();
    EXPECT_FALSE(mute.looksPressed) << "the tools are locked";
    // Slightly more than the tenth of a second, so the pressed look is over and the state behind
    // it shows.
    Wait(0.12);
    EXPECT_TRUE(history.looksLocked) << "the window is open";
    Plane().CloseHis();
    // Closing the window gives the history button the pressed look once more, and only after that
    // passes does it look free.
    EXPECT_TRUE(history.looksPressed);
    Wait(0.12);
    EXPECT_FALSE(history.looksLocked);
    EXPECT_FALSE(history.looksPressed);

    // Leaves the game through the manager; without turbo the exit keeps its ordinary look.
    Plane().ExitClick();
    EXPECT_FALSE(Plane().ExitButton.button->looksPressed) << "turbo is off";
}

TEST_F(ToolPlaneTest, WithTurboOnTheExitLooksPressedAsTheGameCloses) {
    SitAt(GameKind::LadRegentHoard);
    // The only difference from the exit above: with this set, the same call must leave the button
    // looking pressed.
    UserInterfaceInfo().IsQuick = true;
    Plane().ExitClick();
    EXPECT_TRUE(Plane().ExitButton.button->looksPressed);
    WaitForScene(kSlotLobbyScene);
}

// A game that turns with the device hangs its two buttons from the middle of a landscape screen, and from the top
// corners of an upright one.
TEST_F(ToolPlaneTest, TheButtonsOfATurningGameMoveWithTheTurn) {
    options.width = 768;
    options.height = 1366;
    SitAt(GameKind::HoardOfTolan);
    WaitFor("V_Plane");
    // Both references are used again after the turn, so the turn must move these nodes and not
    // replace them.
    const Node& exit = WaitFor("ExitButtonPlace");
    const Node& menu = WaitFor("MenuButtonPlace");
    // Anchor and pivot are the same corner and the offset is zero, so the place lies flush in the
    // corner of the screen.
    EXPECT_EQ(exit.anchors.min, Vec2(0, 1));
    EXPECT_EQ(exit.pivot, Vec2(0, 1));
    EXPECT_EQ(exit.position.XY(), Vec2(0, 0));
    EXPECT_EQ(menu.anchors.min, Vec2(1, 1));
    EXPECT_EQ(menu.pivot, Vec2(1, 1));
    EXPECT_EQ(menu.position.XY(), Vec2(0, 0));

    TapInMenu("HelpButton");
    WaitFor("H_Plane");
    Wait(0.5);
    // The anchor is now the middle while the pivot stays at the outer top corner, so the offset
    // measures from the middle to that corner.
    EXPECT_EQ(exit.anchors.min, Vec2(0.5f, 0.5f));
    EXPECT_EQ(exit.pivot, Vec2(0, 1));
    EXPECT_EQ(exit.position.XY(), Vec2(-691, 390));
    EXPECT_EQ(menu.anchors.min, Vec2(0.5f, 0.5f));
    EXPECT_EQ(menu.pivot, Vec2(1, 1));
    EXPECT_EQ(menu.position.XY(), Vec2(691, 390));
    const Vec2 half = Screen::Size() / 2;
    // The button itself stands 42 in from the left edge and 42 down from the top.
    EXPECT_EQ(WaitFor("ExitButton").WorldPosition().XY(), Vec2(42 - half.x, half.y - 42));
}

// A game always played upright hangs its two buttons from the middle of the screen, at their upright places.
TEST_F(ToolPlaneTest, TheButtonsOfAnUprightGameStandAtTheirUprightPlaces) {
    SitAt(GameKind::PayoutTorrent);
    ASSERT_EQ(UserInterfaceInfo().GameOientation, Orientation::Vertical);
    const Node& exit = WaitFor("ExitButtonPlace");
    const Node& menu = WaitFor("MenuButtonPlace");
    Wait(0.2);
    EXPECT_EQ(exit.anchors.min, Vec2(0.5f, 0.5f));
    EXPECT_EQ(exit.pivot, Vec2(0, 1));
    // The anchoring is that of a landscape game but with offsets of its own, 380 to either side
    // and 666 up.
    EXPECT_EQ(exit.position.XY(), Vec2(-380, 666));
    EXPECT_EQ(menu.anchors.min, Vec2(0.5f, 0.5f));
    EXPECT_EQ(menu.pivot, Vec2(1, 1));
    EXPECT_EQ(menu.position.XY(), Vec2(380, 666));
    const Vec2 half = Screen::Size() / 2;
    // Here the button is 54 in and 65 down, against 42 and 42 in landscape.
    EXPECT_EQ(WaitFor("ExitButton").WorldPosition().XY(), Vec2(54 - half.x, half.y - 65));

    // Its drop-down hangs under the button as in landscape: 11 below it, 3 beyond its right edge.
    Tap("MenuButton");
    const Rect button = WaitFor("MenuButton").WorldRect();
    const Rect list = WaitFor("Menu").WorldRect();
    // With y growing upwards, the gap is the button's lower edge less the list's upper edge.
    EXPECT_FLOAT_EQ(button.min.y - list.max.y, 11);
    EXPECT_FLOAT_EQ(list.max.x - button.max.x, 3);
}

// Leaving a game held upright turns it to landscape and takes up the landscape plane before the lobby loads.
TEST_F(ToolPlaneTest, LeavingATurningGameTakesUpItsLandscapePlane) {
    options.width = 768;
    options.height = 1366;
    SitAt(GameKind::StoneSage);
    WaitFor("V_Plane");
    // Confirms that the upright plane is in use, so that the change to the landscape one can be
    // seen.
    ASSERT_EQ(Plane().mPlaneManager.Get(), portrait.Get());
    Plane().ExitClick();
    // This and the next two checks come straight after the call, with no wait, so the turn, the
    // change of plane and the new button place must all be done before it returns.
    EXPECT_EQ(UserInterfaceInfo().GameOientation, Orientation::Horizontal);
    EXPECT_EQ(Plane().mPlaneManager.Get(), main.Get());
    EXPECT_EQ(Plane().ExitBtnRectransform->position.XY(), Vec2(-691, 390));
    WaitForScene(kSlotLobbyScene);
}

}  // namespace
}  // namespace gh
