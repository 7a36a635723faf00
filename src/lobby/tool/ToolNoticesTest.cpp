/*
 * Checks the places and the timing of the notices by adding them under the scene root, stepping
 * the engine and finding their nodes by name. The step after adding builds them and runs their
 * first frame; a further step is needed wherever the expected result is written by OnFrame. The
 * cases set shared stores such as the demo state, the language and the orientation, which the
 * notices read.
 */
#include "lobby/tool/ToolNotices.h"

#include "core/text/LocalizationManager.h"

#include "tests/support/CoreTest.h"

namespace gh {
namespace {

class ToolNoticesTest : public CoreTest {};

// The demo tip stands lower in most games, a little higher in the newest slots, and to the left in the fish games.
TEST_F(ToolNoticesTest, TheDemoTipStandsWhereEachKindOfGameWantsIt) {
    // The second and third kinds are the two ends of the newest slots' range, so a range that
    // missed either end would fail here.
    const std::pair<GameKind, Vec3> cases[] = {{GameKind::PrizeGrizzly, {0, -280}},
                                               {GameKind::TileTriumph, {0, -270}},
                                               {GameKind::HoardOfTolan, {0, -270}},
                                               {GameKind::Tidelord7, {-125, -245}}};
    // Set before the notices exist, so that a single step both builds the tip and shows it in its
    // place.
    Players().DemoPlay.State = DemoModeState::DemoGame;
    for (const auto& [kind, place] : cases) {
        Node& node = Scenes::Root().AddChild("Notices");
        node.Add<ToolNotices>(kind);
        engine.Step();
        const Node* tip = node.FindChild("DemoModeTip");
        // Stops the test before a missing tip is dereferenced below.
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->ActiveSelf());
        EXPECT_EQ(tip->position, place) << EnumName(kind);
        // Each case uses the same node name, so the old node goes and a step passes before the
        // next is added.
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
    // All four pairings are tried, to show that neither the game nor the orientation raises the
    // notice on its own.
    const Case cases[] = {{GameKind::LeYunDaHao3, Orientation::Horizontal, 250},
                          {GameKind::LeYunDaHao3, Orientation::Vertical, 220},
                          {GameKind::PrizeGrizzly, Orientation::Horizontal, 220},
                          {GameKind::PrizeGrizzly, Orientation::Vertical, 220}};
    for (const Case& c : cases) {
        ToolNotices& notices = Scenes::Root().AddChild("Notices").Add<ToolNotices>(c.kind);
        engine.Step();
        // Changed after the notices are built, which shows that the orientation counts at the
        // moment of showing and not at creation.
        UserInterfaceInfo().GameOientation = c.orientation;
        notices.ShowStartBet(true);
        const Node* plane = notices.GetNode().FindChild("JpInstruction");
        ASSERT_NE(plane, nullptr);
        EXPECT_TRUE(plane->ActiveSelf());
        // No step is needed before this, because ShowStartBet sets the position itself.
        EXPECT_EQ(plane->position, Vec3(0, c.y, 0)) << EnumName(c.kind) << " " << EnumName(c.orientation);
        notices.GetNode().Destroy();
        engine.Step();
    }
    // The orientation is shared state, and the loop ends with it vertical.
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
}

// Under the picture, the figure of the smallest bet stands where each language's words leave room for it.
TEST_F(ToolNoticesTest, TheStartBetFigureStandsInEachLanguagesGap) {
    // Both Chinese variants share one place, while English and Thailand take the one for languages
    // without a place of their own.
    const std::pair<TargetLanguage, Vec3> cases[] = {{TargetLanguage::Chinese_Simple, {-70, -19, 0}},
                                                     {TargetLanguage::Chinese_Traditional, {-70, -19, 0}},
                                                     {TargetLanguage::Vietnamese, {-4, -8, 0}},
                                                     {TargetLanguage::English, {-10, -8, 0}},
                                                     {TargetLanguage::Thailand, {-10, -8, 0}}};
    SpRank().HalfJPGetMinBet = 0.1;
    for (const auto& [language, place] : cases) {
        // Must come before ShowStartBet, which reads the language when it places the figure.
        Localization().currentLanguage = language;
        ToolNotices& notices = Scenes::Root().AddChild("Notices").Add<ToolNotices>(GameKind::PrizeGrizzly);
        engine.Step();
        notices.ShowStartBet(true);
        // The figure's place is already set, but its text is written by OnFrame, so the check of
        // the text needs this step.
        engine.Step();
        ASSERT_NE(notices.GetNode().FindDescendant("StartBetInfo"), nullptr);
        // The number hangs under the start bet's own node, so a search of direct children would
        // not find it.
        const auto* number = notices.GetNode().FindDescendant("StartBetInfoNumber");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->position, place) << EnumName(language);
        // Compared through ScoreText, so the test does not depend on how a score is formatted.
        EXPECT_EQ(number->Get<Text>().GetText(), ScoreText(0.1)) << EnumName(language);
        notices.GetNode().Destroy();
        engine.Step();
    }
    Localization().currentLanguage = TargetLanguage::English;
}

// A demo credit that reads 0 before the seat is set up is not yet spent.
TEST_F(ToolNoticesTest, TheDemoMaskWaitsForTheSeat) {
    // Demo play, a taken seat and a credit of 0 meet every other condition of the mask, so
    // seatReady alone decides the outcome.
    Players().DemoPlay.State = DemoModeState::DemoGame;
    MainUser().InGameServer = Place::Seated;
    MainUser().SetCurCredit(0);
    ToolNotices& notices = Scenes::Root().AddChild("Notices").Add<ToolNotices>(GameKind::PrizeGrizzly);
    engine.Step();
    const Node* mask = notices.GetNode().FindChild("DemoMask");
    ASSERT_NE(mask, nullptr);
    // A frame has already run by now, so the mask is hidden by the condition and not merely
    // because it was built that way.
    EXPECT_FALSE(mask->ActiveSelf());
    notices.seatReady = true;
    // Setting the flag changes nothing by itself; the next frame reads it.
    engine.Step();
    EXPECT_TRUE(mask->ActiveSelf());
}

}  // namespace
}  // namespace gh
