#include "engine/Assets.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "games/slots/FrontierGulchMultiPath/CellLook.h"
#include "games/slots/FrontierGulchMultiPath/Manager.h"
#include "lobby/MachineNumberShow.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::frontier_gulch_multi_path {
namespace {

class FrontierGulchMultiPathRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FrontierGulchMultiPath");
    }

    static FrontierGulchMultiPath_QvGM& Slot() { return *Scenes::Find<FrontierGulchMultiPath_QvGM>(); }
};

// The ways start from nothing with each spin and multiply up, as the reels land, to the product of the heights.
TEST_F(FrontierGulchMultiPathRound, TheWaysMultiplyUpAsTheReelsLand) {
    Deal("heights");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(TextOf("MultiPaths"), "0");
    PlayOut();
    EXPECT_EQ(TextOf("MultiPaths"), "74088") << "7 x 6 x 7 x 6 x 7 x 6";
}

// A cell is dressed by its symbol and its reel's height: a framed figure stands in the frame of that height, in a
// window of the height's size raised 6 above the middle, drawn at the height's scale of a 140 picture; the other
// symbols lie on the height's background, the base game's or the free game's, their pictures the height's share of
// 140 within the room it leaves. At a win the sheriff's window widens to 491.
TEST_F(FrontierGulchMultiPathRound, EachCellIsDressedForItsSymbolAndItsReelsHeight) {
    struct Case {
        int symbol, height;
        bool freeGame;
        const char* back;
        const char* frame;  // none for a symbol without one
        Vec2 window;
        float picture;
    };
    const Case cases[] = {
        {Sheriff, 5, false, "FigureBack3", "FrameS5", {143, 135}, 126},
        {CowboyH, 2, false, "FigureBack1", "FrameH2", {143, 269}, 140},
        {ScatterCowboyO, 7, true, "FigureBack2", "FrameO7", {143, 85}, 98},
        {CowboyF, 4, true, "FigureBack0", "FrameF4", {143, 150}, 140},
        {J, 7, false, "CellBack7", nullptr, {}, 69.75f},  // 70 is a little more than the room
        {Q, 3, true, "CellBackFree3", nullptr, {}, 126},
        {Purse, 3, false, "CellBack3", nullptr, {}, 150.65f},  // 154 is more than the room, 144.65 and 4 x 1.5
        {Exploder, 2, false, "CellBack2", nullptr, {}, 168},
    };
    CellView& view = Slot().reels->Cell(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "symbol " << c.symbol << " at height " << c.height);
        view.Show(c.symbol);
        DressCell(view, c.symbol, c.height, c.freeGame);
        EXPECT_EQ(view.GetNode().Child("CellBack").Get<Image>().sprite, FindSprite(c.back));
        const Node& frame = view.face->Child("FigureFrame");
        const Node& window = view.face->Child("FigureWindow");
        EXPECT_EQ(frame.ActiveSelf(), c.frame != nullptr);
        EXPECT_EQ(view.icon->GetNode().ActiveSelf(), c.frame == nullptr);
        if (c.frame == nullptr) {
            EXPECT_NEAR(view.icon->GetNode().size.y, c.picture, 0.01);
            continue;
        }
        EXPECT_EQ(frame.Get<Image>().sprite, FindSprite(c.frame));
        EXPECT_EQ(window.size, c.window);
        EXPECT_EQ(window.position.XY(), Vec2(0, 6));
        EXPECT_NEAR(window.Child("Figure").size.y, c.picture, 0.01);
        EXPECT_EQ(window.Child("FigureMark").ActiveSelf(), c.symbol > 20);
    }
    view.Show(Sheriff);
    DressCell(view, Sheriff, 3, false);
    OpenForWin(view, Sheriff);
    EXPECT_EQ(view.face->Child("FigureWindow").size.x, 491);
    DressCell(view, Sheriff, 3, false);
    EXPECT_EQ(view.face->Child("FigureWindow").size.x, 143) << "until it is dressed again";
}

// The developer's display is there only with the testers' machine-number display; the left Control key toggles it.
TEST_F(FrontierGulchMultiPathRound, TheDeveloperDisplayIsForTestersOnly) {
    Press(Key::LeftControl);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DebugText"), nullptr);
    MachineNumberShow::Create();
    Wait(0.1);
    EXPECT_THAT(TextOf("DebugText"), testing::HasSubstr("SlotGame_State_Reset"));
    EXPECT_THAT(TextOf("DebugText"), testing::HasSubstr("CanBuyGame：True"));
    Press(Key::LeftControl);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DebugText"), nullptr);
}

}  // namespace
}  // namespace gh::frontier_gulch_multi_path
