// What IngotStack's screen does beside the round: the jackpot labels follow the size of the top jackpot, and the
// board's centre decoration stands down while the centre ingot lights a feature's opening.
#include "core/Stores.h"
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "devtools/drive/Sight.h"
#include "games/slots/IngotStack/Manager.h"
#include "slot/Utilities.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::ingot_stack {
namespace {

TEST(IngotStackJackpotLabels, StandByTheSizeOfTheTopJackpot) {
    struct Case {
        int label;
        double top;
        float shift, scale;
    };
    const Case cases[] = {
        {0, 200'000, 10.6f, 1.15f / 1.3f},
        {0, 100'000, 1.9f, 1.25f / 1.3f},
        {0, 50'000, 1.9f, 1.25f / 1.3f},
        {0, 10'000, 0, 1},
        {0, 0, 0, 1},
        {1, 100'001, 12.9f, 0.9f / 1.1f},
        {3, 10'001, 3.1f, 1.05f / 1.1f},
        {5, 10'000, 0, 1},
    };
    for (const Case& c : cases) {
        const JackpotLabelPlace place = PlaceOfJackpotLabel(c.label, c.top);
        EXPECT_FLOAT_EQ(place.shift, c.shift) << c.label << " at " << c.top;
        EXPECT_FLOAT_EQ(place.scale, c.scale) << c.label << " at " << c.top;
    }
}

// A frame of 1/32 s keeps the sums exact: 127 frames at 18.75 degrees, then the easing from 360 less the angle the
// wheel had, a 32nd of the way that is left each frame, 191 frames until it is within a degree.
TEST(IngotStackRoulette, TurnsAtSpeedForFourSecondsThenEasesInFrameByFrame) {
    constexpr float kFrame = 1.f / 32;
    RouletteTurn turn{.endAngle = RouletteAngle(9)};
    float angle = 0;
    for (int frame = 0; frame < 127; ++frame) ASSERT_FALSE(turn.Step(angle, kFrame)) << frame;
    EXPECT_FLOAT_EQ(angle, -221.25f);
    EXPECT_FLOAT_EQ(turn.tempAngle, 221.25f);
    EXPECT_FALSE(turn.Step(angle, kFrame));
    EXPECT_FLOAT_EQ(angle, 221.25f - 423.75f / 32) << "from the four-second mark the wheel stands at the eased angle";
    float left = angle - turn.endAngle;
    int eased = 1;
    for (bool arrived = false; !arrived; ++eased) {
        arrived = turn.Step(angle, kFrame);
        ASSERT_LT(angle - turn.endAngle, left) << "it slows down onto the sector without passing it";
        ASSERT_GT(angle - turn.endAngle, 0);
        left = angle - turn.endAngle;
    }
    EXPECT_EQ(eased, 191);
    EXPECT_LE(std::abs(angle - RouletteAngle(9)), 1);

    // A frame that runs backwards moves nothing; one of a second or more covers the whole way.
    RouletteTurn late{.endAngle = RouletteAngle(4), .allTime = 5, .tempAngle = 100};
    EXPECT_FALSE(late.Step(angle, -0.5f));
    EXPECT_FLOAT_EQ(angle, 100);
    EXPECT_TRUE(late.Step(angle, 3));
    EXPECT_FLOAT_EQ(angle, -90);
}

// In the machine lobby the game's own tip stands in for the hall's greeting: a Vietnamese reader, whom the greeting
// would reach in English, has none.
using IngotStackLobby = ClientTest;

TEST_F(IngotStackLobby, GivesItsOwnTipInPlaceOfTheHallsGreeting) {
    if (!Server().Describe(GameKind::IngotStack)) GTEST_SKIP() << "IngotStack is not built";
    SignIn();
    std::vector<std::pair<std::string, SystemTextColor>> greetings;
    for (int index = 0; index < 18; ++index) greetings.emplace_back(fmt::format("tip{}", index), SystemTextColor::None);
    MarqueeManager::SetGreetings(std::move(greetings));
    Localization().SwitchLanguage(TargetLanguage::Vietnamese);
    Tap("Category_Slots");
    WaitUntil("the machine lobby", [&] {
        if (Sight::Find("Seat_*") != nullptr) return true;
        TryTap("Game_IngotStack");
        Wait(0.5);
        return false;
    });
    Wait(1);
    const Slot_GameHallManager* hall = Scenes::Find<Slot_GameHallManager>();
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(hall->tip);
    EXPECT_FALSE(MarqueeManager::Instance()->mText->GetText().starts_with("tip"));
    EXPECT_TRUE(std::ranges::none_of(MarqueeManager::Queued(), [](const auto& message) {
        return message.english && message.english->text.starts_with("tip");
    }));
    Localization().SwitchLanguage(TargetLanguage::English);
    MarqueeManager::SetGreetings({});
}

class IngotStackScene : public SlotRoundTest<IngotStack_QvGM> {
protected:
    void SetUp() override {
        if (!Server().Describe(GameKind::IngotStack)) GTEST_SKIP() << "IngotStack is not built";
        SignIn();
        Enter("IngotStack");
    }
    static Node& Label(int index) { return *Scenes::FindNode(fmt::format("IngotJackpot{}", index)); }
};

TEST_F(IngotStackScene, TheJackpotLabelsShrinkAndMoveRightAsTheTopJackpotGrows) {
    const Vec3 full = Label(0).position, line = Label(1).position;
    Round().JPGameInfo = {1000, 500, 400, 300, 200, 100};
    MainUser().TotalBet = 200;  // the top is 200000
    Wait(0.1);
    EXPECT_FLOAT_EQ(Label(0).position.x - full.x, 10.6f);
    EXPECT_FLOAT_EQ(Label(0).scale.x, 1.15f / 1.3f);
    EXPECT_FLOAT_EQ(Label(1).position.x - line.x, 12.9f);
    EXPECT_FLOAT_EQ(Label(1).scale.y, 0.9f / 1.1f);
    MainUser().TotalBet = 5;  // 5000
    Wait(0.1);
    EXPECT_FLOAT_EQ(Label(0).position.x, full.x);
    EXPECT_FLOAT_EQ(Label(5).scale.x, 1);
}

TEST_F(IngotStackScene, TheGoldBoardSendsTheHallsMarqueesAway) {
    Node& system = SystemMarqueeManager::Instance()->GetNode();
    ASSERT_TRUE(system.ActiveSelf());
    Deal("gold-part");
    Stake();
    PlayUntil("the gold board", [] { return Scenes::FindNode("GoldReelsWindow", true)->ActiveSelf(); });
    EXPECT_FALSE(system.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(IngotStackScene, TheCentreDecorationStandsDownWhileTheCentreIngotLights) {
    Node& decoration = *Scenes::FindNode("BingoMain", true);
    EXPECT_TRUE(decoration.ActiveSelf());
    for (const char* scenario : {"respin-some", "gold-part"}) {
        Deal(scenario);
        Stake();
        PlayUntil("the centre ingot's light", [&] { return !decoration.ActiveSelf(); });
        PlayOut();
        EXPECT_TRUE(decoration.ActiveSelf()) << scenario;
    }
}

// The features keep the wall clock's time, though the states' clock runs at twice its pace: the respin's ingot lines
// show for four and a half seconds.
TEST_F(IngotStackScene, TheRespinsIngotLinesShowForFourAndAHalfSeconds) {
    Deal("respin-some");
    Stake();
    PlayUntil("the ingot lines", [] { return GameAudio().IsSoundPlaying("IngotStackGameBingo"); });
    const double shown = Time::Now();
    PlayUntil("the respin's end", [] { return Round().SubGameInfo == 0; });
    EXPECT_NEAR(Time::Now() - shown, 4.5, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// The wheel turns four seconds at speed and eases onto the award's sector; the sector lifts off the wheel while the
// award plays, and is back on it once the award has paid.
TEST_F(IngotStackScene, TheWheelStopsOnTheAwardsSectorWhichLiftsOffWhileItsAwardPlays) {
    Deal("roulette-122");  // the medium award has one sector, the ninth
    Stake();
    Text& score = Scenes::FindNode("RouletteScore", true)->Get<Text>();
    const PrizeWheel& wheel = Scenes::FindNode("Wheel", true)->Get<PrizeWheel>();
    float lastAngle = wheel.Angle();
    PlayUntil("the wheel turning", [&] { return std::exchange(lastAngle, wheel.Angle()) != wheel.Angle(); });
    const double turning = Time::Now();
    PlayUntil("the award", [&] { return !score.GetText().empty(); });
    EXPECT_GT(Time::Now() - turning, RouletteTurn::kAtSpeed);
    EXPECT_LE(std::abs(wheel.Angle() - RouletteAngle(9)), 1);
    EXPECT_EQ(wheel.SegmentAtPointer(), WheelSegment(9));
    const std::vector<Node*> sectors = Scenes::FindNode("Wheel")->Child("Disc").Children();
    ASSERT_EQ(std::ssize(sectors), kSectors);
    for (int segment = 0; segment < kSectors; ++segment) {
        EXPECT_EQ(sectors[segment]->ActiveSelf(), segment != WheelSegment(9)) << segment;
    }
    const Node& layer = *Scenes::FindNode("Roulette", true);
    PlayUntil("the wheel's leaving", [&] { return !layer.ActiveSelf(); });
    EXPECT_TRUE(sectors[WheelSegment(9)]->ActiveSelf());
    EXPECT_EQ(Round().SubGameBonus, 0) << "the award has paid";
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::ingot_stack
