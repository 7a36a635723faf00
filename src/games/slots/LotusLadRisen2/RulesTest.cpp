#include "games/slots/LotusLadRisen2/Rules.h"

#include <gtest/gtest.h>

namespace gh::lotus_lad_risen2 {
namespace {

// Codes: 1 Lotuslad, 2 AoGuang, 3 Doctor, 4 Motorcycle, 5 FireSpear, 6 HunTianling, 7 Whisky, 8 WaterBottle,
// 9 wild, 10 StoneSage wild, 11 and 12 wilds that start a change, 13 scatter.
constexpr int W = kWildCode;
constexpr int SS = kStoneSageCode;
constexpr int SC = kScatterCode;

// A line bet of 1 on all fifteen lines.
constexpr Stake kStake{.totalBet = 15, .lines = 15};

// Line 1 is the middle row; the rows around it hold nothing that pays.
Board MiddleRow(const std::vector<int>& middle) {
    Board board = BoardFromRows({{8, 7, 8, 7, 8}, {0, 0, 0, 0, 0}, {6, 5, 6, 5, 6}});
    for (int reel = 0; reel < kGrid.Reels(); ++reel) board[kGrid.Cell(reel, 1)] = middle.at(reel);
    return board;
}

std::vector<std::pair<int, double>> Lines(const Evaluation& evaluation) {
    std::vector<std::pair<int, double>> lines;
    for (const Win& win : evaluation.outcome.wins) lines.emplace_back(win.line, win.amount);
    return lines;
}

TEST(LotusLadRisen2Rules, TheMiddleLineFromBothEnds) {
    using Lines_ = std::vector<std::pair<int, double>>;
    struct Case {
        std::vector<int> middle;
        Lines_ lines;
    };
    const Case cases[] = {
        {{3, 3, 3, 4, 3}, {{1, 15}}},            // three Doctors from the left, nothing from the right
        {{3, 3, 3, 3, 3}, {{1, 200}}},           // five, once: the right is not read
        {{3, 3, W, 4, 4}, {{1, 15}, {16, 10}}},  // three Doctors from the left, three Motorcycles from the right
        {{SC, 4, 4, 4, 4}, {{16, 30}}},          // a scatter first: only the right pays, four Motorcycles
        {{W, SS, W, SS, W}, {{1, 1500}}},        // five wilds of both kinds, doubled by the two StoneSage wilds
        {{W, W, W, SC, 3}, {}},                  // three wilds then a scatter: nothing from either end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "middle " << testing::PrintToString(c.middle));
        Lines_ expected = c.lines;
        const Evaluation evaluation = AwardCal(MiddleRow(c.middle), kStake);
        if (evaluation.Wild2_Rate >= 2) {
            for (auto& [line, win] : expected) win *= evaluation.Wild2_Rate;
        }
        Lines_ middle;
        for (const auto& line : Lines(evaluation)) {
            if (line.first == 1 || line.first == 1 + kFromRight) middle.push_back(line);
        }
        EXPECT_EQ(middle, expected);
    }
}

TEST(LotusLadRisen2Rules, AllOfAKindPaysOnceInTotalBets) {
    // Every cell that is not wild shows Motorcycle: 400 total bets, whatever the lines.
    const Board motorcycles = BoardFromRows({{4, 4, W, 4, 4}, {4, SS, 4, 4, 4}, {4, 4, 4, 11, 4}});
    const Evaluation evaluation = AwardCal(motorcycles, kStake);
    EXPECT_EQ(evaluation.change.slot, Motorcycle);
    EXPECT_TRUE(evaluation.outcome.wins.empty());
    EXPECT_EQ(evaluation.outcome.Total(), 15 * 400);
    EXPECT_EQ(evaluation.change.trantype, Trantype::Big);
    EXPECT_EQ(evaluation.change.axis, 3);

    // Wilds alone are the wilds' award, 6000 total bets, doubled by two StoneSage wilds.
    const Board wilds = BoardFromRows({{W, W, W, W, W}, {SS, W, W, W, SS}, {W, W, 12, W, W}});
    EXPECT_EQ(AwardCal(wilds, kStake).outcome.Total(), 15 * 6000 * 2);
    EXPECT_EQ(AwardCal(wilds, kStake).change.trantype, Trantype::VeryBig);
    EXPECT_EQ(AwardCal(wilds, kStake).change.axis, 3) << "code 12 on reel 2 centres on reel 3";

    // A scatter among them is a second symbol: the lines are judged.
    Board withScatter = motorcycles;
    withScatter[0] = SC;
    EXPECT_EQ(AwardCal(withScatter, kStake).change.slot, None);
    EXPECT_FALSE(AwardCal(withScatter, kStake).outcome.wins.empty());
}

TEST(LotusLadRisen2Rules, AVeryBigChangeOnTheLastReelStaysOnTheGrid) {
    Board board = MiddleRow({3, 4, 5, 6, 7});
    board[kGrid.Cell(4, 2)] = kVeryBigCode;
    EXPECT_EQ(AwardCal(board, kStake).change.axis, 4);
}

TEST(LotusLadRisen2Rules, StoneSageWildsMultiplyAndFreeGamesCountFixed) {
    // One StoneSage wild among the motorcycles changes nothing; three triple the award.
    Board three = BoardFromRows({{4, 4, W, 4, 4}, {4, SS, 4, 4, 4}, {4, 4, 4, 11, 4}});
    three[0] = three[14] = SS;
    const Evaluation tripled = AwardCal(three, kStake);
    EXPECT_EQ(tripled.Wild2_Rate, 3);
    EXPECT_EQ(tripled.outcome.Total(), 15 * 400 * 3);
    // In a free game at multiplier 3 a line of three Doctors pays three times; an all-of-a-kind award would not.
    const Stake free{.totalBet = 15, .lines = 15, .multiplier = 3};
    EXPECT_EQ(AwardCal(MiddleRow({3, 3, 3, 4, 3}), free).outcome.Total(), 45);
    EXPECT_EQ(AwardCal(three, free).outcome.Total(), 15 * 400 * 3);
    EXPECT_EQ(FreeGamesFor(2), 0);
    EXPECT_EQ(FreeGamesFor(3), 7);
    EXPECT_EQ(FreeGamesFor(4), 14);
    EXPECT_EQ(FreeGamesFor(5), 21);
}

}  // namespace
}  // namespace gh::lotus_lad_risen2
