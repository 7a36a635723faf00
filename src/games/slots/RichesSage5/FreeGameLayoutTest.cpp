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

}  // namespace
}  // namespace gh
