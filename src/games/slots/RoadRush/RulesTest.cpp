#include <gtest/gtest.h>

#include "games/slots/RoadRush/Rules.h"

namespace gh::road_rush {
namespace {

// Prize n pays n, so that a win names its prize; a bet unit of 1 on all nine paths.
PayTable NumberedPays() {
    ServerPays server;
    for (int number = 1; number <= 41; ++number) server[number] = number;
    return PaysOf(server);
}

Judgement JudgeAll(const Board& board, const Multipliers& multipliers = {}) {
    return Judge(board, NumberedPays(), multipliers, 1, kPaths);
}

TEST(RoadRushRules, PrizesAreNumberedBySymbolAndCount) {
    EXPECT_EQ(AwardNumber(方向盤, 3), 1);
    EXPECT_EQ(AwardNumber(火星塞, 2), 13);
    EXPECT_EQ(AwardNumber(红卡車, 1), 33);
    EXPECT_EQ(AwardNumber(Scatter, 5), 41);
    EXPECT_EQ(AwardNumber(方向盤, 2), 0);
    EXPECT_EQ(AwardNumber(Wild, 5), 0);
    EXPECT_EQ(AwardOf(29)->symbol, 藍卡車);
    EXPECT_FALSE(AwardOf(42));
}

TEST(RoadRushRules, AWildJoinsTheRunAndTheServersMultiplierIsThePathsAndSides) {
    // Top row: wheel, wild, wheel, wheel, dice: four wheels from the left, prize 2; the dice alone from the right.
    const Board board = BoardFromRows(
        {{方向盤, Wild, 方向盤, 方向盤, 骰子}, {輪胎, 活塞, 輪胎, 活塞, 輪胎}, {活塞, 活塞, 輪胎, 活塞, 活塞}});
    const Judgement plain = JudgeAll(board);
    ASSERT_EQ(plain.outcome.wins.size(), 1u);
    const Win& win = plain.outcome.wins[0];
    EXPECT_EQ(std::tuple(win.line, win.symbol, win.count, win.amount), std::tuple(2, 方向盤, 4, 2.0));
    EXPECT_EQ(win.cells, (Cells{0, 3, 6, 9}));
    EXPECT_EQ(JudgeAll(board, {.left = {1, 3}}).outcome.Total(), 6);
    EXPECT_EQ(JudgeAll(board, {.right = {1, 3}}).outcome.Total(), 2) << "the other side's multiplier";
    EXPECT_EQ(JudgeAll(board, {.left = {1}}).outcome.Total(), 2) << "a short list multiplies by 1";

    // A multiplier of 0 is the server's word: the run is still judged and lit, and wins nothing.
    const Judgement zero = JudgeAll(board, {.left = {1, 0}});
    ASSERT_EQ(zero.outcome.wins.size(), 1u);
    EXPECT_EQ(std::tuple(zero.outcome.wins[0].line, zero.outcome.wins[0].multiplier, zero.outcome.wins[0].amount),
              std::tuple(2, 0, 0.0));
}

TEST(RoadRushRules, ADevelopersBoardDrawsAMultiplierForEachSideWhoseRunHoldsAWild) {
    // The wild stands on paths 2, 6 and 8; below it the rows hold no run of three.
    const auto board = [](std::initializer_list<int> top) {
        return BoardFromRows({top, {輪胎, 活塞, 輪胎, 活塞, 輪胎}, {活塞, 活塞, 輪胎, 活塞, 活塞}});
    };
    const auto draws = [] { return [next = 2]() mutable { return next++; }; };
    const std::vector<int> none(kPaths, 1);
    const std::vector<int> drawn{1, 2, 1, 1, 1, 3, 1, 4, 1};

    // From the left reel: five wheels with the wild on path 2, and runs of two on 6 and 8 that still hold it. The
    // five leave path 2 no right run; the right runs of 6 and 8 stop short of the wild.
    const Board left = board({方向盤, Wild, 方向盤, 方向盤, 方向盤});
    const Multipliers fromLeft = DrawnMultipliers(left, kPaths, draws());
    EXPECT_EQ(fromLeft.left, drawn);
    EXPECT_EQ(fromLeft.right, none);
    EXPECT_EQ(DrawnMultipliers(left, 6, draws()).left, (std::vector<int>{1, 2, 1, 1, 1, 3, 1, 1, 1}))
        << "paths not played draw nothing";

    // From the right reel: the wild on reel 3 of paths 2, 6 and 8; from the left those runs end at reel 1.
    const Multipliers fromRight = DrawnMultipliers(board({骰子, 輪胎, 方向盤, Wild, 方向盤}), kPaths, draws());
    EXPECT_EQ(fromRight.left, none);
    EXPECT_EQ(fromRight.right, drawn);
}

TEST(RoadRushRules, AFivePaysOnceFromTheLeftAndARightRunHasItsOwnMultiplier) {
    const Board five =
        BoardFromRows({{輪胎, 活塞, 輪胎, 活塞, 輪胎}, {油桶, 油桶, 油桶, 油桶, 油桶}, {活塞, 輪胎, 活塞, 輪胎, 活塞}});
    const Judgement once = JudgeAll(five);
    ASSERT_EQ(once.outcome.wins.size(), 1u);
    EXPECT_EQ(std::tuple(once.outcome.wins[0].line, once.outcome.wins[0].amount), std::tuple(1, 24.0));

    // Three dice on the bottom row from the right: prize 10, doubled by the right multiplier of path 3.
    const Board right = BoardFromRows(
        {{輪胎, 活塞, 輪胎, 活塞, 輪胎}, {活塞, 輪胎, 活塞, 輪胎, 活塞}, {骰子, 方向盤, 骰子, 骰子, 骰子}});
    const Judgement judged = JudgeAll(right, {.left = {5, 5, 5}, .right = {1, 1, 2}});
    ASSERT_EQ(judged.outcome.wins.size(), 1u);
    EXPECT_EQ(std::tuple(judged.outcome.wins[0].line, judged.outcome.wins[0].amount), std::tuple(12, 20.0));
}

TEST(RoadRushRules, ALoneRedTruckPaysFromEitherEdge) {
    const Board board = BoardFromRows(
        {{红卡車, 活塞, 輪胎, 活塞, 红卡車}, {活塞, 輪胎, 活塞, 輪胎, 活塞}, {骰子, 方向盤, 骰子, 方向盤, 骰子}});
    // Paths 2, 4 and 6 start at the top left and end at the top right: six red trucks alone.
    const Judgement judged = JudgeAll(board);
    std::vector<int> lines;
    for (const Win& win : judged.outcome.wins) lines.push_back(win.line);
    EXPECT_EQ(lines, (std::vector{2, 11, 4, 13, 6, 15}));
    EXPECT_EQ(judged.outcome.Total(), 6 * 33);
}

TEST(RoadRushRules, ScattersPayInRunsFromBothEdgesCountedTogether) {
    struct Case {
        std::vector<int> reels;  // a scatter on the top of each
        int wildReel;            // -1: none
        int count;               // 0: no pay
    };
    const Case cases[] = {
        {{0, 1, 3, 4}, -1, 4}, {{0, 1, 2, 4}, -1, 3},  // the lone one at the right edge is dropped
        {{3, 4}, -1, 2},       {{0, 1, 3, 4}, 2, 4},   // one run over every reel, counted once
        {{0}, -1, 0},
    };
    for (const Case& c : cases) {
        Board board = BoardFromRows(
            {{輪胎, 活塞, 輪胎, 活塞, 輪胎}, {活塞, 輪胎, 活塞, 輪胎, 活塞}, {骰子, 方向盤, 骰子, 方向盤, 骰子}});
        for (int reel : c.reels) board[kGrid.Cell(reel, 0)] = Scatter;
        if (c.wildReel >= 0) board[kGrid.Cell(c.wildReel, 0)] = Wild;
        const Judgement judged = JudgeAll(board, {.left = {7, 7, 7, 7, 7, 7, 7, 7, 7}});
        const Scatters& scatters = judged.outcome.scatters;
        // Prize 36 + count, at the bet unit times the nine paths; no multiplier.
        EXPECT_EQ(std::tuple(scatters.Count(), scatters.amount),
                  std::tuple(c.count, c.count ? (36.0 + c.count) * 9 : 0))
            << testing::PrintToString(c.reels);
        if (c.wildReel >= 0) EXPECT_EQ(judged.scatterWilds, (Cells{kGrid.Cell(c.wildReel, 0)}));
    }
}

}  // namespace
}  // namespace gh::road_rush
