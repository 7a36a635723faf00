#include <set>

#include "base/Numbers.h"
#include "engine/Scenes.h"
#include "games/slots/TrioSerpents/Manager.h"
#include "games/slots/TrioSerpents/Sounds.h"
#include "rooms/GameDescriptor.h"
#include "tests/support/ClientTest.h"

namespace gh {

GameDescriptor DescribeTrioSerpents();

namespace trio_serpents {
namespace {

class TrioSerpentsWheel : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TrioSerpents");
    }

    void WaitForChoice() {
        WaitUntil("the choice", [] { return Sight::Find("WheelTakeButton") != nullptr; }, 60);
    }

    // What the three pointers show, times the total bet.
    double PrizeAtPointers() {
        constexpr std::array kNames{"RedWheel", "BlueWheel", "GreenWheel"};
        double prize = 0;
        for (int wheel = 0; wheel < kWheelCount; ++wheel) {
            prize += PrizeOf(wheel, SegmentsOf(wheel).at(WaitFor(kNames[wheel]).Get<PrizeWheel>().SegmentAtPointer()));
        }
        return prize * MainUser().TotalBet;
    }
};

// Segments are counted from 0 here, clockwise.
TEST(TrioSerpentsWheelSegments, TwoSegmentsSplitAtADrawOf501AndAStrangeResultStopsOnTheLast) {
    struct Case {
        int wheel;
        int result;
        int draw;
        int segment;
    };
    const std::vector<Case> cases{
        {kRed, X30, 0, 2},    {kRed, X30, 500, 2},  {kRed, X30, 501, 5}, {kRed, X30, 999, 5}, {kRed, X7, 500, 0},
        {kRed, X7, 501, 3},   {kRed, UP, 999, 7},   {kRed, X15, 0, 6},   {kRed, 0, 0, 7},     {kRed, 9, 999, 7},
        {kGreen, X5, 500, 0}, {kGreen, X5, 501, 3}, {kBlue, X1, 500, 2}, {kBlue, X1, 501, 5}, {kBlue, X3, 999, 4},
        {kBlue, 0, 0, 5},     {kGreen, 7, 600, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentFor(c.wheel, c.result, c.draw), c.segment)
            << "wheel " << c.wheel << ", result " << c.result << ", draw " << c.draw;
    }
}

TEST_F(TrioSerpentsWheel, TakingTheWinPaysWhatTheWheelsShow) {
    Deal("wheel-up");
    Stake();
    WaitForChoice();
    const double before = Server().account().balance;
    const double shown = kUpFactor * PrizeAtPointers();
    EXPECT_EQ(TextOf("WheelWin"), ScoreText(shown));
    Tap("WheelTakeButton");
    PlayOut();
    EXPECT_NEAR(Server().account().balance, before + shown, 1e-6);
    ExpectCreditSettled();
}

// An UP doubles the prizes on the wheels for the rest of the game, and the offer is written as soon as the server has
// made it, while the wheels still turn.
TEST_F(TrioSerpentsWheel, AnUpDoublesThePrizesUntilTheGameEnds) {
    const auto largePrize = [](double factor) { return ScoreText(MainUser().TotalBet * PrizeOf(kRed, X30) * factor); };
    Deal("wheel-up");
    Stake();
    WaitForChoice();
    EXPECT_EQ(TextOf("TopPrize0"), largePrize(kUpFactor));

    Tap("WheelSpinButton");
    WaitUntil("the second spin's offer", [] { return SerpentRound::Get().GameTimes == 2; }, 30);
    Wait(0.1);
    EXPECT_EQ(TextOf("WheelWin"), ScoreText(SerpentRound::Get().WinScore));
    EXPECT_EQ(Sight::Find("WheelTakeButton"), nullptr) << "the wheels are still turning";
    EXPECT_EQ(TextOf("TopPrize0"), largePrize(kUpFactor));

    WaitForChoice();
    const double factor = SerpentRound::Get().Bouns == 1 ? kUpFactor * kUpFactor : kUpFactor;
    EXPECT_EQ(TextOf("TopPrize0"), largePrize(factor));
    EXPECT_EQ(TextOf("WheelWin"), ScoreText(factor * PrizeAtPointers()));
    Tap("WheelTakeButton");
    PlayOut();
    ExpectCreditSettled();

    Deal("wheel");
    Stake();
    WaitForChoice();
    EXPECT_EQ(TextOf("TopPrize0"), largePrize(SerpentRound::Get().Bouns == 1 ? kUpFactor : 1)) << "a new game";
    PlayOut();
}

// The UP's count-up takes a tenth of the way and one more in each frame, so the doubled prizes stand well before the
// count-up's two seconds are over.
TEST_F(TrioSerpentsWheel, AnUpsCountUpReachesTheDoubledPrizesEarly) {
    Deal("wheel-up");
    Stake();
    WaitUntil("the UP", [] { return Sight::Find("UpWord") != nullptr; }, 30);
    Wait(1);
    ASSERT_NE(Sight::Find("UpWord"), nullptr) << "still counting";
    EXPECT_EQ(TextOf("TopPrize0"), ScoreText(MainUser().TotalBet * PrizeOf(kRed, X30) * kUpFactor));
    EXPECT_EQ(TextOf("TopPrize2"), ScoreText(MainUser().TotalBet * PrizeOf(kGreen, X5) * kUpFactor));
    PlayOut();
}

TEST(TrioSerpentsCountUp, StepsATenthAndOneAndSettlesOnTheTarget) {
    struct Case {
        double shown, target;
        bool end;
        double next;
    };
    constexpr Case kCases[] = {{200, 400, false, 221},    {221, 400, false, 239.9}, {399.5, 400, false, 400.55},
                               {400.55, 400, false, 400}, {1, 2, false, 2.1},       {30, 60, true, 60}};
    for (const Case& step : kCases) {
        EXPECT_DOUBLE_EQ(CountUpStep(step.shown, step.target, step.end), step.next) << step.shown << " " << step.target;
    }
}

// The segments write their prize numbers plain, and once the three wheels of a turn have come to rest each shows its
// win, whatever it landed on.
TEST_F(TrioSerpentsWheel, TheWheelsWritePlainNumbersAndAllShowTheirWinOnceLanded) {
    Deal("wheel");
    Stake();
    WaitForChoice();
    std::multiset<std::string> numbers;
    for (const Node* label : Sight::FindAll("Prize")) {
        if (const std::string text = Sight::TextOf(*label); !text.empty() && !std::isalpha(text.front())) {
            numbers.insert(text);
        }
    }
    EXPECT_EQ(numbers,
              (std::multiset<std::string>{"1", "1", "2", "3", "3", "3", "5", "7", "7", "7", "10", "15", "20"}));
    EXPECT_EQ(Sight::FindAll("LandedWheel*").size(), kWheelCount);
    PlayOut();
}

TEST(TrioSerpentsPrizeLabel, IsPlainAndKeepsTheCentsOfACountUp) {
    EXPECT_EQ(PrizeLabel(7), "7");
    EXPECT_EQ(PrizeLabel(400), "400");
    EXPECT_EQ(PrizeLabel(2.1), "2.1");
    EXPECT_EQ(PrizeLabel(239.9), "239.9");
}

// The wheel spins come with the scatters that won them, so they need no credit.
// The wheel game's song plays only while the wheels are up.
TEST_F(TrioSerpentsWheel, ItsSongEndsWithTheGame) {
    Deal("wheel");
    Stake();
    WaitForChoice();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(TrioSerpents_Song::BGM_jp));
    Tap("WheelTakeButton");
    PlayOut();
    Wait(1.5);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(TrioSerpents_Song::BGM_jp));
}

TEST_F(TrioSerpentsWheel, IsPlayedOutWithTheCreditGone) {
    Deal("wheel");
    Stake();
    WaitForChoice();
    Server().account().balance = 0;
    MainUser().SetCurCredit(0);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(TrioSerpentsWheel, AGameLeftBeforeItsFirstSpinIsResumedAndLaterSpinsAreCharged) {
    Deal("wheel");
    Stake();
    WaitUntil("the wheels", [] { return Sight::Find("RedWheel") != nullptr; }, 30);
    KillClient();
    SignIn();
    TakeSeat("TrioSerpents");
    WaitForChoice();
    EXPECT_EQ(TextOf("WheelCount"), "1 / 5");

    KillClient();
    SignIn();
    TakeSeat("TrioSerpents");
    WaitForChoice();
    EXPECT_EQ(TextOf("WheelCount"), "1 / 5") << "the stored spin is shown again, and none is used up";
    PlayOut();
    Deal("lose");
    Stake();
    Wait(1);
    ExpectCreditSettled();
}

// The broadcast says whether wheel spins remain; a round without the wheel game leaves the last results standing.
TEST(TrioSerpentsRound, TheWheelsModeFollowsTheSpinsLeft) {
    struct Case {
        int action, round, total;
        SerpentRound::Mode mode;
        int firstResult;
    };
    constexpr Case kCases[] = {{1, 5, 5, SerpentRound::kWheelOver, 7},
                               {1, 4, 5, SerpentRound::kSpinsLeft, 7},
                               {2, 0, 0, SerpentRound::kWheelOver, 7},
                               {0, 4, 5, SerpentRound::kNoWheel, 9}};
    const RoomDescriptor room = DescribeTrioSerpents().room;
    for (const Case& spin : kCases) {
        SerpentRound::Get().results = {9, 9, 9};
        GameData round;
        round.userData = UserData{};
        round.gameInfo = GameInfo{.FreeGameAction = spin.action,
                                  .FreeGameTotalRound = spin.total,
                                  .FreeGameRound = spin.round,
                                  .LeftWild_X = std::vector{7, 2, 5},
                                  .JpGrand = 300,
                                  .JpMajor = 200,
                                  .JpMinor = 100};
        round.gameInfo->SlotIcon = std::vector(9, 1);
        room.decode(round);
        EXPECT_EQ(SerpentRound::Get().SmallOP, spin.mode) << spin.action << " " << spin.round;
        EXPECT_EQ(SerpentRound::Get().results[0], spin.firstResult) << spin.action;
        EXPECT_EQ(SerpentRound::Get().JPrandom[0], 100);
        EXPECT_EQ(SerpentRound::Get().JPrandom[2], 300);
    }

    // Fewer results than wheels end the decoding before the board is published.
    Round().SlotInfo.clear();
    GameData round;
    round.userData = UserData{};
    round.gameInfo = GameInfo{.SlotIcon = std::vector(9, 1), .FreeGameAction = 1, .LeftWild_X = std::vector{7, 2}};
    EXPECT_THROW(room.decode(round), std::exception);
    EXPECT_TRUE(Round().SlotInfo.empty());
    DropSharedState();
}

// The wheel's spins are bets of their own, and the jackpot show waits for the whole wheel game: a jackpot won on the
// spin that opened it is kept through the wheel's spins that bring none, and a spin that brings one replaces it.
TEST(TrioSerpentsRound, AJackpotWonWithTheWheelGameOutlastsItsSpins) {
    const RoomDescriptor room = DescribeTrioSerpents().room;
    const auto decode = [&room](int action, int played, JpAward jackpot, double amount) {
        GameData round;
        round.userData = UserData{};
        round.gameInfo = GameInfo{.SlotIcon = std::vector(9, 1),
                                  .FreeGameAction = action,
                                  .FreeGameTotalRound = 3,
                                  .FreeGameRound = played,
                                  .LeftWild_X = std::vector{1, 2, 3},
                                  .JPType = jackpot,
                                  .JPPoint = amount};
        room.decode(round);
        return std::pair(MainUser().JPKind, MainUser().JPWinCredit);
    };
    EXPECT_EQ(decode(1, 0, JpAward::MAJOR, 300), std::pair(JpAward::MAJOR, 300.0));
    EXPECT_EQ(decode(1, 1, JpAward::None, 0), std::pair(JpAward::MAJOR, 300.0));
    EXPECT_EQ(decode(1, 2, JpAward::MINOR, 20), std::pair(JpAward::MINOR, 20.0));
    EXPECT_EQ(decode(1, 3, JpAward::None, 0), std::pair(JpAward::MINOR, 20.0));
    // The last spin closed the wheel game: the next round takes the jackpot as sent.
    EXPECT_EQ(decode(0, 0, JpAward::None, 0), std::pair(JpAward::None, 0.0));
    DropSharedState();
}

}  // namespace
}  // namespace trio_serpents
}  // namespace gh
