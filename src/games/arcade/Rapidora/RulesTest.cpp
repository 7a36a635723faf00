/*
 * Checks the rules on small hand-made rounds: key and lamp numbers, the plan of the runs, the
 * payout, and the helpers for boards, ladders, lamp walks and seat texts. Round builds the rounds
 * from a kind and its results, and the tests then set the jackpot or the lucky seats on them as
 * needed. Expected lamps are written as plain ring numbers, so a change to the ring's layout shows
 * up here at once.
 */
#include <gmock/gmock.h>

#include "games/arcade/Rapidora/Rules.h"

namespace gh::rapidora {
namespace {

using testing::ElementsAre;

// Fields not named keep their defaults, so a round starts with no lucky seats and a Jackpot of 0,
// which pays once.
RtBaseGame Round(GameType kind, LightDictionary main, LightDictionary sub = {}) {
    return {.gameType = kind, .mainResult = std::move(main), .subResult = std::move(sub)};
}

// A deque does not compare with a vector, so the plan's lamps are copied before they are checked
// against a case.
std::vector<int> Lamps(const std::deque<int>& lamps) {
    return {lamps.begin(), lamps.end()};
}

TEST(RapidoraRules, EachKeyIsALogoInAColourWithALampOnEachHalf) {
    EXPECT_EQ(LogoOf(8), ELogo::Toyota);
    EXPECT_EQ(ColorOf(8), EColorType::Green);
    EXPECT_EQ(LogoOf(12), ELogo::Lexus);
    EXPECT_EQ(ColorOf(12), EColorType::Yellow);
    // A stake on key 12 lights lamps 13 and 0, one on key 4 lamps 5 and 18.
    EXPECT_EQ(ToLampIndex(12, 0), 13);
    // The lower lamp lies 13 further on, and 13 + 13 = 26 wraps to 0.
    EXPECT_EQ(OtherLampOf(12, 0), 0);
    EXPECT_EQ(ToLampIndex(4, 0), 5);
    EXPECT_EQ(OtherLampOf(4, 0), 18);
    // From the lower half the other lamp is the upper one, 2 and not 15.
    EXPECT_EQ(OtherLampOf(2, 1), 2);
}

TEST(RapidoraRules, ARoundThatCannotBeShownHasNoKind) {
    EXPECT_EQ(Round(GameType::Normal, {}).AwardKind(), std::nullopt);
    EXPECT_EQ(Round(GameType::None, {{3, 0}}).AwardKind(), std::nullopt);
    // One past Lottery, the last kind.
    EXPECT_EQ(Round(static_cast<GameType>(9), {{3, 0}}).AwardKind(), std::nullopt);
    EXPECT_EQ(Round(GameType::Normal, {{13, 0}}).AwardKind(), std::nullopt);
    // The main key is good; the further key 0 alone rejects the round.
    EXPECT_EQ(Round(GameType::ShootLight, {{3, 0}}, {{0, 1}}).AwardKind(), std::nullopt);
    // Lucky seats are not needed for a kind: this lottery names none.
    EXPECT_EQ(Round(GameType::Lottery, {{3, 1}}).AwardKind(), GameType::Lottery);
}

// The special lamp, and the lamps the runs go to, for each kind.
TEST(RapidoraRules, ThePlanOfTheRunsFollowsTheKind) {
    struct Case {
        RtBaseGame round;
        std::optional<int> special;
        std::vector<int> main, sub;
    };
    // Five and six further lights stand on either side of the shoot's threshold. Their halves
    // differ too: keys 1 to 5 on half 0 are lamps 1, 2, 3, 5 and 6, passing over special lamp 4,
    // and half 1 adds 13 to each.
    LightDictionary five, six;
    for (int key = 1; key <= 5; ++key) five[key] = 0;
    for (int key = 1; key <= 6; ++key) six[key] = 1;
    RtBaseGame bigBonus = Round(GameType::Bonus, {{6, 1}});
    // Just above the bonus threshold, while the small bonus sits exactly on it, to pin down that
    // the comparison is strict.
    bigBonus.bonus.amount = 1000.5;
    RtBaseGame smallBonus = Round(GameType::Bonus, {{6, 1}});
    smallBonus.bonus.amount = 1000;
    const Case kCases[] = {
        {Round(GameType::Normal, {{5, 0}}), std::nullopt, {6}, {}},
        // Shoots to each further lamp, in the server's order.
        {Round(GameType::ShootLight, {{9, 0}}, {{1, 0}, {4, 1}}), 17, {10}, {1, 18}},
        {Round(GameType::ShootLight, {{9, 0}}, five), 17, {10}, {1, 2, 3, 5, 6}},
        {Round(GameType::ShootLight, {{9, 0}}, six), 4, {10}, {14, 15, 16, 18, 19, 20}},
        // The main result's other lamp, then both lamps of each further result.
        {Round(GameType::BigThree, {{7, 0}}, {{2, 1}}), 17, {8}, {21, 2, 15}},
        {Round(GameType::BigFour, {{12, 1}}, {{3, 0}}), 17, {0}, {13, 3, 16}},
        {Round(GameType::Grand, {{1, 0}}), 4, {1}, {14}},
        {bigBonus, 4, {20}, {}},
        {smallBonus, 17, {20}, {}},
        {Round(GameType::Bingo, {{11, 0}}), 4, {12}, {}},
        {Round(GameType::Lottery, {{11, 1}}), 4, {25}, {}},
    };
    for (const Case& c : kCases) {
        // Names the kind in a failure, since all the cases share the same three checks.
        SCOPED_TRACE(fmt::format("kind {}", ToInt(c.round.gameType)));
        const LampPlan plan = c.round.Plan();
        EXPECT_EQ(plan.special, c.special);
        EXPECT_EQ(Lamps(plan.main), c.main);
        EXPECT_EQ(Lamps(plan.sub), c.sub);
    }
}

TEST(RapidoraRules, LuckySeatsWinTheirPrizesAndTheMultiplePaysItAllAgain) {
    std::vector<double> stakes(kResultKeys, 0);
    // Stakes and odds are keyed from 0, so index 4 is key 5 and index 7 is key 8.
    stakes[4] = 10;  // GreenPorsche
    stakes[7] = 2;   // GreenToyota
    std::vector<int> odds(kResultKeys, 5);
    odds[4] = 20;
    odds[7] = 12;

    // Key 5 is hit by the main result and again by a further one, and key 3 carries no stake, so
    // it adds 0.
    RtBaseGame shoot = Round(GameType::ShootLight, {{5, 0}}, {{8, 1}, {5, 1}, {3, 0}});
    // Key 5 pays once though both its lamps are lit: 10 x 20 + 2 x 12.
    EXPECT_DOUBLE_EQ(shoot.Win(stakes, odds, 1), 224);
    EXPECT_THAT(shoot.WinningFields(), ElementsAre(5, 8, 3));
    // The multiple takes in the whole win: 224 x 3 = 672.
    shoot.Jackpot = 3;
    EXPECT_DOUBLE_EQ(shoot.Win(stakes, odds, 1), 672);
    // A jackpot of 1 pays the same as the 0 the round began with.
    shoot.Jackpot = 1;
    EXPECT_DOUBLE_EQ(shoot.Win(stakes, odds, 1), 224);

    RtBaseGame lottery = Round(GameType::Lottery, {{1, 0}});
    lottery.bonus = {800, {2, 7, 9, 14}};
    lottery.bingo = {500, {7, 9}};
    lottery.lottery = {5000, {9}};
    lottery.Jackpot = 2;
    // Seat 9 has all three: (800 + 500 + 5000) x 2; seat 7 the bonus and the bingo; seat 3 nothing; key 1 no stake.
    EXPECT_DOUBLE_EQ(lottery.Win(stakes, odds, 9), 12'600);
    EXPECT_DOUBLE_EQ(lottery.Win(stakes, odds, 7), 2'600);
    EXPECT_DOUBLE_EQ(lottery.Win(stakes, odds, 3), 0);
    // Seat 9 is on all three lists, yet its prizes need a stake somewhere on the table.
    EXPECT_DOUBLE_EQ(lottery.Win(std::vector<double>(kResultKeys, 0), odds, 9), 0) << "a seat without a stake";

    // A bingo round's lottery seats win nothing, and a bonus round's bingo seats neither.
    RtBaseGame bingo = lottery;
    // The copy keeps all three seat lists, so only the kind changes what seat 9 gets: 800 + 500.
    bingo.gameType = GameType::Bingo;
    EXPECT_DOUBLE_EQ(bingo.SeatPrizes(9), 1300);
    RtBaseGame bonus = lottery;
    bonus.gameType = GameType::Bonus;
    EXPECT_DOUBLE_EQ(bonus.SeatPrizes(9), 800);
    // A big prize has no lucky seats, whatever the seat asked for.
    EXPECT_DOUBLE_EQ(Round(GameType::Grand, {{1, 0}}).SeatPrizes(9), 0);
}

TEST(RapidoraRules, TheScoreBoardCountsItsBoards) {
    EXPECT_EQ(ScoreBoardCount(GameType::Normal, 1), 1);
    EXPECT_EQ(ScoreBoardCount(GameType::Normal, 2), 2);
    // One for the main lamp, one for the prize and one for the multiple.
    EXPECT_EQ(ScoreBoardCount(GameType::ShootLight, 3), 3);
    // Four boards are shown, but the bingo's and the lottery's are not counted.
    EXPECT_EQ(ScoreBoardCount(GameType::Lottery, 1), 2);
}

TEST(RapidoraRules, AnAmountReachesTheHighestStepAtOrBelowIt) {
    const std::vector<int> ladder{300, 500, 750, 1000, 1250, 1500};
    EXPECT_EQ(LadderStep(ladder, 750), 2);
    // One short of the top step stays on 1250, at index 4.
    EXPECT_EQ(LadderStep(ladder, 1499), 4);
    // An amount beyond the ladder stays on its last step.
    EXPECT_EQ(LadderStep(ladder, 9000), 5);
    EXPECT_EQ(LadderStep(ladder, 299), std::nullopt);
}

TEST(RapidoraRules, TheBigFourWalksTheLampsOfOneColour) {
    // Lamp 2 is a Rapidora, so the first step is 4, over special lamp 4; the rest are 3.
    EXPECT_THAT(SameColourLamps(2, 4), ElementsAre(2, 6, 9, 12));
    // The same on the lower half, over lamp 17, and 23 + 3 wraps to 0.
    EXPECT_THAT(SameColourLamps(16, 4), ElementsAre(16, 20, 23, 0));
    // Eight lamps take in both halves: 11 + 3 crosses to 14, a Rapidora again, so the next is 18.
    EXPECT_THAT(SameColourLamps(1, 8), ElementsAre(1, 5, 8, 11, 14, 18, 21, 24));
}

TEST(RapidoraRules, TheGrandGoesBothWaysFromSpecialLampToSpecialLamp) {
    EXPECT_THAT(GrandWay(true), ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
    // Counting down passes 0 and goes on from 25.
    EXPECT_THAT(GrandWay(false), ElementsAre(4, 3, 2, 1, 0, 25, 24, 23, 22, 21, 20, 19, 18, 17));
}

TEST(RapidoraRules, ASeatTextGivesItsSeats) {
    EXPECT_THAT(SeatsOf("3,11"), ElementsAre(3, 11));
    EXPECT_TRUE(SeatsOf("").empty());
    // The x is no number, and 17 and 0 lie just outside the seats; 16 is the last one allowed.
    EXPECT_THAT(SeatsOf("4,x,17,0,16"), ElementsAre(4, 16));
}

}  // namespace
}  // namespace gh::rapidora
