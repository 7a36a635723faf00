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

// The award's sector lifts off the wheel while the award plays, and is back on it once the award has paid.
TEST_F(IngotStackScene, TheChosenSectorLiftsOffTheWheelWhileItsAwardPlays) {
    Deal("roulette-122");  // the medium award has one sector, the ninth from the top
    Stake();
    Text& score = Scenes::FindNode("RouletteScore", true)->Get<Text>();
    PlayUntil("the award", [&] { return !score.GetText().empty(); });
    const std::vector<Node*> sectors = Scenes::FindNode("Wheel")->Child("Disc").Children();
    ASSERT_EQ(std::ssize(sectors), kSectors);
    for (int sector = 0; sector < kSectors; ++sector) EXPECT_EQ(sectors[sector]->ActiveSelf(), sector != 9) << sector;
    const Node& wheel = *Scenes::FindNode("Roulette", true);
    PlayUntil("the wheel's leaving", [&] { return !wheel.ActiveSelf(); });
    EXPECT_TRUE(sectors[9]->ActiveSelf());
    EXPECT_EQ(Round().SubGameBonus, 0) << "the award has paid";
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::ingot_stack
