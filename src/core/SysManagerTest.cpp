/*
 * Tests the system manager and its neighbours: layout, mask, persistent objects, server line and
 * on-screen log. The cases act on the shared objects reached through Sys(), Players() and the
 * like, and mostly set the state, let the engine run and then read nodes or stores. Work done in a
 * frame step shows only after engine.Step or engine.Run, so the order of these calls is part of
 * each such test.
 */
#include "base/Strings.h"
#include "core/DontDesTool.h"
#include "core/SceneNames.h"
#include "core/TestLog.h"
#include "core/WebViewCtrl.h"
#include "core/ui/Look.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "net/SocketController.h"
#include "platform/Links.h"
#include "tests/support/CoreTest.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::Pair;
using SysManagerTest = CoreTest;

TEST_F(SysManagerTest, TheStartLinkCountsOnceAndNoLinkWhileSeated) {
    std::string& waiting = Players().DeepLinkInfo.deeplinkURL;
    Sys().DeepLinkActive("app://first");
    Sys().DeepLinkActive("app://again");
    MainUser().InGameServer = Place::Seated;
    Sys().onDeepLinkActivated("app://seated");
    EXPECT_EQ(waiting, "app://first");
    MainUser().InGameServer = Place::Lobby;
    Sys().onDeepLinkActivated("app://later");
    EXPECT_EQ(waiting, "app://later");
}

TEST_F(SysManagerTest, EveryLockListButAnEmptyOneReplacesTheTable) {
    // The lists arrive in turn: {5: 1}, then {6: 1}, then an empty one. Key 5 must be gone, which
    // shows replacing rather than merging, and key 6 must outlast the empty list.
    for (const IntMap<int>& locks : {IntMap<int>{{5, 1}}, IntMap<int>{{6, 1}}, IntMap<int>()}) {
        LockGameData data;
        data.LockGameList = locks;
        SocketController::Get().CheckGameStatusHandler.Raise(data);
    }
    EXPECT_THAT(Players().AllGameStatus, ElementsAre(Pair(6, 1)));
}

// The sparkles' first and last child are compared with fixed places. PrizeGrizzly has two layouts,
// and Orientation::None must give the upright one, the same numbers as Vertical. Tidelord7 has
// both at the origin here.
TEST_F(SysManagerTest, TheJackpotSparklesStandWhereTheGameKindAndOrientationPutThem) {
    struct Case {
        GameKind kind;
        Orientation orientation;
        Vec2 first, last;
    };
    for (const Case& c : {Case{GameKind::Corvane, Orientation::Horizontal, {-325, 330}, {140, 330}},
                          Case{GameKind::Tidelord7, Orientation::Horizontal, {0, 0}, {0, 0}},
                          Case{GameKind::PrizeGrizzly, Orientation::Horizontal, {-372.5f, 353}, {486, 353}},
                          Case{GameKind::PrizeGrizzly, Orientation::Vertical, {-82.5f, 647}, {202, 595}},
                          Case{GameKind::PrizeGrizzly, Orientation::None, {-82.5f, 647}, {202, 595}}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.kind, c.orientation));
        Sys().mGameKind = c.kind;
        UserInterfaceInfo().GameOientation = c.orientation;
        Sys().JPEffectPostion();
        const Node& effect = *Sys().JPEffect;
        EXPECT_EQ(Vec2(effect.Child(0).position.x, effect.Child(0).position.y), c.first);
        EXPECT_EQ(Vec2(effect.Child(3).position.x, effect.Child(3).position.y), c.last);
    }
}

TEST_F(SysManagerTest, MessageBoxesStandAboveTheMiddleExceptOverTheBettingTables) {
    for (const auto& [kind, y] : {std::pair{GameKind::Hall, 170.f}, std::pair{GameKind::PrizeGrizzly, 170.f},
                                  std::pair{GameKind::Tidelord7, 170.f}, std::pair{GameKind::Corvane, 0.f},
                                  std::pair{GameKind::GrandGallop, 0.f}, std::pair{GameKind::QuirkyLemur, 0.f}}) {
        SCOPED_TRACE(fmt::format("{}", kind));
        Sys().mGameKind = kind;
        // The boxes are moved in the manager's frame step, so the new kind takes effect only once
        // a frame has run.
        engine.Step();
        EXPECT_EQ(Scenes::FindNode("ErrorBox")->position.y, y);
    }
}

// In an upright window of 600 by 900, the four listed games must stay in landscape while StoneSage
// turns. The recorded turns cover the whole test, so they also prove that the four raised no event
// and that StoneSage raised one, not one per frame.
TEST_F(SysManagerTest, OnlyTheGamesThatFollowTheDeviceTurnWithIt) {
    std::vector<Orientation> turns;
    Sys().OnAspectRatioChange.Subscribe([&](Orientation orientation) { turns.push_back(orientation); });
    // Asks for the orientation over 40 frames, so that a turn which does not come at the first
    // check still has time to happen.
    const auto watchDevice = [&] {
        for (int frame = 0; frame < 40; ++frame) {
            Sys().CheckGameOrientation();
            engine.Step();
        }
    };
    Presenter::Get().GetWindow().Resize(600, 900);
    // Games with upright layouts of their own among them: they still stay as they are.
    for (const GameKind kind : {GameKind::Tangy7, GameKind::PrairieBison, GameKind::RoadRush, GameKind::SunnyPoult}) {
        SCOPED_TRACE(fmt::format("{}", kind));
        Sys().mGameKind = kind;
        watchDevice();
        EXPECT_FALSE(Screen::IsPortrait());
    }

    Sys().mGameKind = GameKind::StoneSage;
    watchDevice();
    EXPECT_TRUE(Screen::IsPortrait());
    // An explicit call brings the screen back to landscape although the window is still upright;
    // this is the second and last recorded turn.
    Sys().LandscapeLeftOrientation();
    engine.Run(1);
    EXPECT_THAT(turns, ElementsAre(Orientation::Vertical, Orientation::Horizontal));
}

TEST(AspectTest, ClassifiesAndFitsScreens) {
    using enum AspectCategory;
    // The ratio is width over height. The values near a border matter most: 1.6 is 16:10 and 1.78
    // is 16:9, but 1.68 between them counts as 4:3, and a square fits no category.
    for (const auto& [ratio, category] : {std::pair(2.2, Ratio20_9),
                                          {2.0, Ratio18_9},
                                          {1.78, Ratio16_9},
                                          {1.68, Ratio4_3},
                                          {1.6, Ratio16_10},
                                          {1.33, Ratio4_3},
                                          {1.0, RatioOther},
                                          {0.75, Ratio3_4},
                                          {0.625, Ratio10_16},
                                          {0.5625, Ratio9_16}}) {
        EXPECT_EQ(AspectCategoryOf({ratio, 1}), category) << ratio;
    }
    // A screen wider than the design keeps the size of 5. A narrower one needs a larger size to
    // keep the full width in view: for 1024 by 768 it is 5 * (16/9) / (4/3), about 6.67.
    EXPECT_EQ(FittedOrthographicSize({2000, 900}, kLandscapeSize), 5);
    EXPECT_NEAR(FittedOrthographicSize({1024, 768}, kLandscapeSize), 6.67, 0.01);
}

TEST_F(SysManagerTest, TheMaskFadesInAndStraightOut) {
    // Half a second in, then one second out with no pause between. After 0.25 s the alpha is
    // halfway up; after 0.75 s the way out is a quarter done, which leaves 0.75; after 1.75 s it
    // is over. The tolerance allows for the length of a frame.
    Sys().Mask->MaskSwitch(0.5, 1);
    engine.Run(0.25);
    EXPECT_NEAR(Sys().Mask->Alpha(), 0.5, 0.04);
    engine.Run(0.5);
    EXPECT_NEAR(Sys().Mask->Alpha(), 0.75, 0.04);
    engine.Run(1);
    EXPECT_EQ(Sys().Mask->Alpha(), 0);
    EXPECT_EQ(Sys().Mask->Status(), MaskClass::Maskenum::None);
}

// Two starts must leave one "kept" node, not two, and the address of the second start is the one
// in use. A server line without the leading name has too few pieces and throws.
TEST_F(SysManagerTest, ASecondStartReplacesThePersistentObjects) {
    DontDesTool::Get().AddTemplate({"Keeper", [](Node& node) { node.tag = "kept"; }});
    DontDesTool::Get().Start();
    DontDesTool::Get().Start(ReadServerAddress("test:10.0.0.2:77\n"));
    engine.Step();
    EXPECT_EQ(Scenes::FindTagged("kept").size(), 1u);
    EXPECT_EQ(SocketController::Get().IP, "10.0.0.2");
    EXPECT_THROW(ReadServerAddress("10.0.0.2:77"), std::runtime_error);
}

// The first load of the loading scene is the start's own; each later one makes the objects anew, for the same server.
TEST_F(SysManagerTest, AReturnToTheLoadingSceneMakesThePersistentObjectsAnew) {
    // The loading scene may already be registered, so an empty one is added only if it cannot be
    // loaded yet.
    if (!Scenes::CanLoad(kLoadingScene)) Scenes::Register(std::string(kLoadingScene), [](Node&) {});
    Scenes::Register("Elsewhere", [](Node&) {});
    DontDesTool::Get().AddTemplate({"Keeper", [](Node& node) { node.tag = "kept"; }});
    DontDesTool::Get().Start(ReadServerAddress("test:10.0.0.2:77"));
    Scenes::Load(kLoadingScene);
    engine.Step();
    ASSERT_EQ(Scenes::FindTagged("kept").size(), 1u);
    // The reference turns false once its node is destroyed, which tells a rebuilt object from one
    // that merely survived. A count of one would look the same in both cases.
    const Ref<Node> first(*Scenes::FindTagged("kept").front());

    Scenes::Load("Elsewhere");
    engine.Step();
    EXPECT_TRUE(first);
    // Emptied so that the address at the end can only come from the renewed start, not from what
    // was left over.
    SocketController::Get().IP.clear();
    Scenes::Load(kLoadingScene);
    engine.Step();
    engine.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Scenes::FindTagged("kept").size(), 1u);
    EXPECT_EQ(SocketController::Get().IP, "10.0.0.2");
}

// The port is kept as written: a line break after it is harmless, a second line is not.
TEST_F(SysManagerTest, TheServerLineGivesTheSecondAndThirdPiece) {
    const ServerAddress one = ReadServerAddress("test:10.0.0.2:77\n");
    EXPECT_EQ(one.ip, "10.0.0.2");
    EXPECT_EQ(one.port, "77\n");
    EXPECT_EQ(ParseInt(one.port), 77);

    const ServerAddress two = ReadServerAddress("test:10.0.0.2:77\nspare:10.0.0.3:88");
    EXPECT_EQ(two.ip, "10.0.0.2");
    // The text is split at colons, not at lines, so the third piece runs on to the next colon and
    // takes in the start of the second line. Reading the address still succeeds; the bad port
    // shows when Connect needs a number.
    EXPECT_EQ(two.port, "77\nspare");
    SocketController::Get().Port = two.port;
    EXPECT_THROW(SocketController::Connect(), std::invalid_argument);
}

// An entry written before enabling must not turn up later, and the refused link must leave its
// host in the log but not its path.
TEST_F(SysManagerTest, TheTestLogKeepsEntriesOnlyWhileEnabled) {
    TestLog::ShowText("dropped");
    TestLog::TestLogEnable(true);
    EXPECT_FALSE(WebViewCtrl::LaunchURL("file://host/secret"));
    EXPECT_TRUE(OpenedLinks().empty());
    // Lets the window put the entry into its text. The copy key takes the text on display and is
    // handled before new entries are drawn, so without this frame the clipboard would miss the
    // entry.
    engine.Step();
    const Node* box = Scenes::FindNode("TestLogBox");
    ASSERT_NE(box, nullptr);
    const Canvas* canvas = box->Parent()->Find<Canvas>();  // drawn under the transitions and the tips
    EXPECT_EQ(std::pair(canvas->layer, canvas->order), std::pair(std::optional(SortingLayer::Sys), 10));
    // The keys act also while a field has the focus.
    look::AddField(Scenes::Current(), "Field", "", {}, {200, 40}, InputKind::Standard).Focus();
    ASSERT_TRUE(Input::IsTyping());
    // Both keys go down in the same frame: the box is hidden and its text is still copied, since
    // copying does not need it to be visible.
    Input::InjectKey(Key::C, true);
    Input::InjectKey(Key::L, true);
    engine.Step();
    EXPECT_EQ(Clipboard::GetText(), "[06/15/2026 12:00:00] \nFailed to open URL in browser: host\n");
    EXPECT_EQ(Scenes::FindNode("TestLogBox"), nullptr);

    TestLog::TestLogEnable(false);
    // Clearing does nothing while the log is off, so the earlier text must still be there.
    TestLog::ClearText();
    EXPECT_NE(TestLog::InfoText(), "");
}

}  // namespace
}  // namespace gh
