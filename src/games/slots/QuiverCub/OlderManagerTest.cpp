// The developer's older manager of QuiverCub and its virtual result panel, in the game's scene of test results.
#include "games/slots/QuiverCub/OlderManager.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "tests/support/ClientTest.h"

namespace gh::quiver_cub {
namespace {

using testing::ElementsAre;

// Enters the game with test results switched on, since the scene gets the older manager only then.
class QuiverCubOlderManager : public ClientTest {
protected:
    void SetUp() override {
        if (!Server().Describe(GameKind::QuiverCub)) GTEST_SKIP() << "QuiverCub is not built";
        SignIn();
        // Must come before entering: the flag is read once, while the scene is being built.
        Sys().IsRealResult = false;
        Enter("QuiverCub");
        older = Scenes::Find<QuiverCub_QvGM>();
        // A fatal failure here keeps the test body from running with a null manager.
        ASSERT_NE(older, nullptr);
    }
    void TearDown() override {
        // GoogleTest calls this even after a skip or a failed set-up, so the flag doesn't leak
        // into later tests.
        Sys().IsRealResult = true;
        ClientTest::TearDown();
    }

    // Owned by the scene, so it is good only while that scene stands.
    QuiverCub_QvGM* older = nullptr;
};

TEST_F(QuiverCubOlderManager, FillsItsPayTableAndItsTwentyLines) {
    // 13 groups x 6 counts + 3 further chest counts = 81.
    EXPECT_EQ(older->賠率表.size(), 81u);
    const std::pair<int, int> pays[] = {{15, 5000}, {22, 3},    {34, 100},  {52, 0},   {63, 15},
                                        {75, 150},  {103, 5},   {115, 0},   {125, 0},  {133, 3},
                                        {135, 100}, {136, 101}, {137, 102}, {138, 102}};
    for (const auto& [key, pay] : pays) {
        const auto found = older->賠率表.find(static_cast<QuiverCub_Award>(key));
        // Stops before the next line can read through the end iterator.
        ASSERT_NE(found, older->賠率表.end()) << key;
        EXPECT_EQ(found->second, pay) << key;
    }
    EXPECT_FALSE(older->賠率表.contains(QuiverCub_Award::免費遊戲));
    EXPECT_FALSE(older->賠率表.contains(QuiverCub_Award::None));

    EXPECT_EQ(older->對獎線資料.size(), 20u);
    EXPECT_THAT(older->對獎線資料.at(QuiverCub_AwardLine::Line01), ElementsAre(1, 4, 7, 10, 13));
    EXPECT_THAT(older->對獎線資料.at(QuiverCub_AwardLine::Line04), ElementsAre(0, 4, 8, 10, 12));
    EXPECT_THAT(older->對獎線資料.at(QuiverCub_AwardLine::Line20), ElementsAre(0, 5, 8, 11, 12));
    EXPECT_FALSE(older->對獎線資料.contains(QuiverCub_AwardLine::Line_寶箱));
}

TEST_F(QuiverCubOlderManager, FindsTheLiveScenesPiecesAndLeavesTheRoomAlone) {
    EXPECT_EQ(older->mSysManager, &Sys());
    ASSERT_NE(older->InsisnSysArt, nullptr);
    // The art control searches the scene for its manager instead of being handed one, and here it
    // finds the very one that made it.
    EXPECT_EQ(older->InsisnSysArt->mgbQvGM, older);
    EXPECT_TRUE(older->InsisnSysArt->mBigWinArtController);
    EXPECT_EQ(older->InsisnSysArt->BetControllerKind.size(), 3u);
    EXPECT_TRUE(older->bingoArtController);
    // 5000 is the credit that a manager standing alone would have set.
    EXPECT_NE(MainUser().CurCredit(), 5000) << "the live game's room stands";
}

TEST_F(QuiverCubOlderManager, KeyCShowsAndHidesTheVirtualPanel) {
    Node& panel = older->virPanel->GetNode();
    EXPECT_FALSE(panel.ActiveSelf());
    // One list for each cell, 5 reels x 3 rows.
    EXPECT_EQ(older->virPanel->finalPanel.size(), 15u);
    Press(Key::C);
    EXPECT_TRUE(panel.ActiveSelf());
    Press(Key::C);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(QuiverCubOlderManager, SetsUpARoomOfItsOwnWhenStandingAlone) {
    // Set first, so that the check below shows the manager clearing it.
    QuiverCub_BonusInformation::bonusTime = true;
    // Creation runs inside Add, so the room can be read on the next line, with no frame in
    // between.
    auto& alone = AddNode(Scenes::Root(), "AloneManager").Add<QuiverCub_QvGM>(true);
    EXPECT_THAT(Room().BetUnit, testing::SizeIs(20));
    EXPECT_EQ(Room().BetUnit.front(), 1);
    EXPECT_EQ(Room().BetUnit.back(), 20);
    EXPECT_EQ(Room().LineMaxLimit, 20);
    EXPECT_EQ(Room().MinRateLimit, 20);
    EXPECT_EQ(Room().MaxRateLimit, 150);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(MainUser().CurCredit(), 5000);
    EXPECT_FALSE(QuiverCub_BonusInformation::bonusTime);
    // Zeroed after creation and before any frame, so the 5000 read below can only have come from
    // the start.
    MainUser().SetArtCredit(0);
    Wait(0.1);
    EXPECT_EQ(MainUser().ArtCredit(), 5000) << "the start shows the credit";
    // Removes the second manager, leaving the scene with the one it was built with.
    alone.GetNode().Destroy();
}

}  // namespace
}  // namespace gh::quiver_cub
