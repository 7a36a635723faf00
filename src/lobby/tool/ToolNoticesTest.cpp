#include "lobby/tool/ToolNotices.h"

#include "tests/support/CoreTest.h"

namespace gh {
namespace {

class ToolNoticesTest : public CoreTest {};

// The demo tip stands lower in most games, a little higher in the newest slots, and to the left in the fish games.
TEST_F(ToolNoticesTest, TheDemoTipStandsWhereEachKindOfGameWantsIt) {
    const std::pair<GameKind, Vec3> cases[] = {{GameKind::PrizeGrizzly, {0, -280}},
                                               {GameKind::TileTriumph, {0, -270}},
                                               {GameKind::HoardOfTolan, {0, -270}},
                                               {GameKind::Tidelord7, {-125, -245}}};
    Players().DemoPlay.State = DemoModeState::DemoGame;
    for (const auto& [kind, place] : cases) {
        Node& node = Scenes::Root().AddChild("Notices");
        node.Add<ToolNotices>(kind);
        engine.Step();
        const Node* tip = node.FindChild("DemoModeTip");
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->ActiveSelf());
        EXPECT_EQ(tip->position, place) << EnumName(kind);
        node.Destroy();
        engine.Step();
    }
}

// The jackpot's smallest bet stands at 220, at 250 in LeYunDaHao3 played across; laid out as it is shown.
TEST_F(ToolNoticesTest, TheStartBetStandsHigherOnlyInLeYunDaHao3PlayedAcross) {
    struct Case {
        GameKind kind;
        Orientation orientation;
        float y;
    };
    const Case cases[] = {{GameKind::LeYunDaHao3, Orientation::Horizontal, 250},
                          {GameKind::LeYunDaHao3, Orientation::Vertical, 220},
                          {GameKind::PrizeGrizzly, Orientation::Horizontal, 220},
                          {GameKind::PrizeGrizzly, Orientation::Vertical, 220}};
    for (const Case& c : cases) {
        ToolNotices& notices = Scenes::Root().AddChild("Notices").Add<ToolNotices>(c.kind);
        engine.Step();
        UserInterfaceInfo().GameOientation = c.orientation;
        notices.ShowStartBet(true);
        const Node* plane = notices.GetNode().FindChild("JpInstruction");
        ASSERT_NE(plane, nullptr);
        EXPECT_TRUE(plane->ActiveSelf());
        EXPECT_EQ(plane->position, Vec3(0, c.y, 0)) << EnumName(c.kind) << " " << EnumName(c.orientation);
        notices.GetNode().Destroy();
        engine.Step();
    }
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
}

// A demo credit that reads 0 before the seat is set up is not yet spent.
TEST_F(ToolNoticesTest, TheDemoMaskWaitsForTheSeat) {
    Players().DemoPlay.State = DemoModeState::DemoGame;
    MainUser().InGameServer = Place::Seated;
    MainUser().SetCurCredit(0);
    ToolNotices& notices = Scenes::Root().AddChild("Notices").Add<ToolNotices>(GameKind::PrizeGrizzly);
    engine.Step();
    const Node* mask = notices.GetNode().FindChild("DemoMask");
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->ActiveSelf());
    notices.seatReady = true;
    engine.Step();
    EXPECT_TRUE(mask->ActiveSelf());
}

}  // namespace
}  // namespace gh
