// RichesSage5 lays its free game out for the screen every frame: in landscape the free game's title stands in for the
// game's and the lions' backing and frame surround the reels; upright the title goes, the box tells the free game's
// own multiplier, which nothing writes, and the lions are left as they stand. Out of the free game, from its settlement
// on, the game's own title is back either way up.
#include "core/SysManager.h"
#include "core/store/GameInfoGlobal.h"
#include "engine/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using RichesSage5FreeGameLayout = ClientTest;

const Node& Named(const char* name) {
    return *Scenes::FindNode(name, true);
}

TEST_F(RichesSage5FreeGameLayout, FollowsTheOrientationEveryFrame) {
    if (!Server().Describe(GameKind::RichesSage5)) GTEST_SKIP() << "RichesSage5 is not built";
    SignIn();
    Enter("RichesSage5");
    const Node& title = Named("Logo");
    const auto titleIs = [&title](const char* sprite) { return title.Get<Image>().sprite == FindSprite(sprite); };
    const auto lions = [] { return Named("LionBack").ActiveSelf() && Named("LionFrame").ActiveSelf(); };
    const Text& multiplier = Named("FreeGameMultiplier").Get<Text>();
    EXPECT_TRUE(titleIs("Logo"));
    EXPECT_FALSE(Named("LionBack").ActiveSelf());
    EXPECT_FALSE(Named("LionFrame").ActiveSelf());

    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Scenes::Find<SlotGame>()->freeGame.bonusTime; });
    Wait(0.1);
    EXPECT_TRUE(Named("FreeGameDoor").ActiveSelf()) << "the door into it still closing";
    EXPECT_TRUE(titleIs("FreeTitle")) << "the title takes the free game's look as it begins";
    EXPECT_FALSE(Named("LionBack").ActiveSelf()) << "the lions wait for the door to stand shut";
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    EXPECT_FALSE(title.ActiveSelf()) << "upright, the title goes as the free game begins";
    Sys().SetGameOrientation(Orientation::Horizontal);
    Wait(0.5);  // the door into it stands shut
    EXPECT_TRUE(title.ActiveSelf());
    EXPECT_TRUE(titleIs("FreeTitle"));
    EXPECT_TRUE(lions());
    EXPECT_EQ(multiplier.GetText(), "");
    const Node& win = Named("FreeGameWin");
    EXPECT_TRUE(win.ActiveSelf()) << "landscape writes the free game's win";

    // A multiplier in the store, as a resumed free game's reply leaves it, is not the box's.
    Round().FreeGameMultiplier = 2;
    Scenes::Find<SlotGame>()->freeGame.mutiplier = 2;
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    EXPECT_FALSE(title.ActiveSelf());
    EXPECT_TRUE(lions()) << "left as they stand";
    EXPECT_EQ(multiplier.GetText(), "0");
    EXPECT_TRUE(Named("FreeGameBox").ActiveInHierarchy());
    EXPECT_FALSE(win.ActiveSelf()) << "upright the win goes unwritten";

    Sys().SetGameOrientation(Orientation::Horizontal);
    Wait(0.1);
    EXPECT_TRUE(titleIs("FreeTitle"));
    EXPECT_EQ(multiplier.GetText(), "");
    EXPECT_TRUE(win.ActiveSelf());

    PlayOut();
    Wait(0.1);
    EXPECT_TRUE(title.ActiveSelf());
    EXPECT_TRUE(titleIs("Logo"));
    EXPECT_FALSE(Named("LionBack").ActiveSelf());
    EXPECT_FALSE(Named("LionFrame").ActiveSelf());
    ExpectCreditSettled();
}

// The settlement ends the free game for the layout: the free game's title, lions and box go as it opens.
TEST_F(RichesSage5FreeGameLayout, TheBaseGameIsLaidOutAsTheSettlementOpens) {
    if (!Server().Describe(GameKind::RichesSage5)) GTEST_SKIP() << "RichesSage5 is not built";
    SignIn();
    Enter("RichesSage5");
    const Node& title = Named("Logo");
    const Node& box = Named("FreeGameBox");
    Deal("free-games");
    Stake();
    const SlotGame& game = *Scenes::Find<SlotGame>();
    PlayUntil("the free game", [&game] { return game.freeGame.bonusTime; });
    Wait(0.1);
    EXPECT_FALSE(box.ActiveInHierarchy()) << "the box waits for the door to stand shut";
    Wait(0.6);
    EXPECT_TRUE(box.ActiveInHierarchy());
    PlayUntil("the settlement", [&game] { return game.banner->IsOpen() && !Round().FreeGameAction; });
    Wait(0.1);
    EXPECT_TRUE(game.banner->IsOpen());
    EXPECT_EQ(title.Get<Image>().sprite, FindSprite("Logo"));
    EXPECT_FALSE(Named("LionBack").ActiveSelf());
    EXPECT_FALSE(Named("LionFrame").ActiveSelf());
    EXPECT_FALSE(box.ActiveInHierarchy());

    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    EXPECT_TRUE(title.ActiveSelf()) << "upright, the base game's title stands";
    EXPECT_FALSE(box.ActiveInHierarchy());
    Sys().SetGameOrientation(Orientation::Horizontal);
    PlayOut();
    ExpectCreditSettled();
}

// Every frame the reels stand at the places of the way the game is turned, upright further apart at 1.25 times their
// size; the lines, their marks and the path scores at theirs, upright a little lower than the reels and 1.2 times as
// wide, and the lions' backing and frame with them at 1.25 times their size.
TEST_F(RichesSage5FreeGameLayout, TheReelsAndTheirLayersStandAtThePlacesOfTheWayTheGameIsTurned) {
    if (!Server().Describe(GameKind::RichesSage5)) GTEST_SKIP() << "RichesSage5 is not built";
    SignIn();
    Enter("RichesSage5");
    struct Layout {
        std::array<float, 5> reelX;
        float reelY, reelScale;
        Vec2 layers, linesScale, lionsScale;
    };
    const Layout lying{{-384, -192, 0, 192, 384}, -30, 1, {1, -32}, {1, 1}, {1, 1}};
    const Layout upright{{-490, -240, 0, 240, 490}, 105, 1.25f, {1, 95}, {1.2f, 1.25f}, {1.25f, 1.25f}};
    const auto expectAt = [](const Layout& layout, const char* way) {
        const Node* bedNode = Scenes::FindNode("ReelBed", true);
        ASSERT_NE(bedNode, nullptr) << way;
        const Node& bed = *bedNode;
        const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
        const auto onBed = [&bed](const Node& node, Vec2 local = {}) { return bed.ToLocal(node.ToWorld(local)); };
        const auto scaleOnBed = [&bed](const Node& node) {
            return Vec2(node.WorldScale().x / bed.WorldScale().x, node.WorldScale().y / bed.WorldScale().y);
        };
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const Vec2 at = onBed(reels.ReelAt(reel).GetNode());
            EXPECT_NEAR(at.x, layout.reelX.at(reel), 0.01) << way << ", reel " << reel;
            EXPECT_NEAR(at.y, layout.reelY, 0.01) << way << ", reel " << reel;
            EXPECT_NEAR(scaleOnBed(reels.ReelAt(reel).GetNode()).x, layout.reelScale, 1e-4) << way;
        }
        // The layers' origins and scales: the lines and the marks are drawn within the reels, as though on the bed.
        for (const std::string name : {"Lines", "LineMarks", "PathScores", "LionBack", "LionFrame"}) {
            const Node& layer = Named(name.c_str());
            const Vec2 origin = onBed(layer);
            EXPECT_NEAR(origin.x, layout.layers.x, 0.01) << way << ", " << name;
            EXPECT_NEAR(origin.y, layout.layers.y, 0.01) << way << ", " << name;
            const Vec2 scale = scaleOnBed(layer);
            const Vec2 wanted = name.starts_with("Lion") ? layout.lionsScale : layout.linesScale;
            EXPECT_NEAR(scale.x, wanted.x, 1e-4) << way << ", " << name;
            EXPECT_NEAR(scale.y, wanted.y, 1e-4) << way << ", " << name;
        }
        // The frame holds the reels.
        const Node& frame = reels.GetNode().Parent()->Child("Frame");
        const float half = reels.CellSize().x / 2;
        EXPECT_LE(frame.ToWorld({-frame.size.x / 2, 0}).x, reels.ReelAt(0).GetNode().ToWorld({-half, 0}).x) << way;
        EXPECT_GE(frame.ToWorld({frame.size.x / 2, 0}).x, reels.ReelAt(4).GetNode().ToWorld({half, 0}).x) << way;
    };
    Wait(0.1);
    expectAt(lying, "lying");
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    expectAt(upright, "upright");

    Sys().SetGameOrientation(Orientation::Horizontal);
    Wait(0.1);
    expectAt(lying, "lying again");

    // In the free game too, the next frame after each turn. The spin is tapped lying, as the spin button stands
    // beyond an upright screen.
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Scenes::Find<SlotGame>()->freeGame.bonusTime; });
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    expectAt(upright, "upright in the free game");
    Sys().SetGameOrientation(Orientation::Horizontal);
    Wait(0.1);
    expectAt(lying, "lying in the free game");
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
