#include "games/slots/LusterTokens/Rules.h"

#include <gtest/gtest.h>

namespace gh::luster_tokens {
namespace {

constexpr int W = Wild;
constexpr int K = King;
constexpr int S = Scatter;
constexpr int B10 = BlueChip10;
constexpr int B50 = BlueChip50;
constexpr int G100 = GreenChip100;

// A line bet of 1 on all fifty lines.
constexpr Stake kStake{.totalBet = 50, .lines = 50};
const ChipTiers kTiers{.Big = 5000, .Medium = 1000, .Small = 500, .Mini = 100};

// The middle row is line 1; the rows around it match nothing on any line.
Board MiddleRow(const std::vector<int>& middle) {
    Board board = BoardFromRows({{Ace, Jack, Poker, Dice, Jackpot}, {0, 0, 0, 0, 0}, {Queen, Whisky, Boss, Ace, Jack}});
    for (int reel = 0; reel < kGrid.Reels(); ++reel) board[kGrid.Cell(reel, 1)] = middle.at(reel);
    return board;
}

Evaluation Judge(const Board& board, const ChipRound& round = {}, const ChipAwardInfo& previous = {},
                 const Board& first = {}) {
    return AwardCal(board, first.empty() ? board : first, kStake, kPays, round, previous, kTiers);
}

std::vector<std::pair<int, double>> Lines(const Evaluation& evaluation) {
    std::vector<std::pair<int, double>> lines;
    for (const Win& win : evaluation.outcome.wins) lines.emplace_back(win.line, win.amount);
    return lines;
}

TEST(LusterTokensRules, TheMiddleLine) {
    struct Case {
        std::vector<int> middle;
        double win;
    };
    const Case cases[] = {
        {{W, W, K, K, K}, 0},     // a line that starts on wilds counts wilds alone: two pay nothing
        {{K, W, K, W, Ace}, 10},  // four kings
        {{W, W, W, W, W}, 1},     // five wilds pay once the line bet
        {{S, K, K, K, K}, 0},     // a scatter, a suitcase or a chip first: no win
        {{Suitcase, K, K, K, K}, 0},
        {{B10, K, K, K, K}, 0},
        {{Jackpot, Jackpot, Jackpot, W, Ace}, 150},
        {{Boss, Boss, Boss, Ace, Ace}, 20},
    };
    for (const Case& c : cases) {
        const Evaluation evaluation = Judge(MiddleRow(c.middle));
        const auto lines = Lines(evaluation);
        SCOPED_TRACE(testing::Message() << "a middle row worth " << c.win);
        EXPECT_EQ(lines.empty() ? 0 : lines.front().second, c.win);
        EXPECT_TRUE(lines.empty() || lines.front().first == 1);
    }
}

TEST(LusterTokensRules, OnlyThePlayedLinesAtTheFreeGamesMultiplier) {
    // Three kings on the middle row are line 1 and also line 28 (1 1 1 1 2), which leaves the row on reel 5 only.
    const Board board = MiddleRow({K, K, K, Queen, Queen});
    EXPECT_EQ(Lines(Judge(board)), (std::vector<std::pair<int, double>>{{1, 5}, {28, 5}}));
    const Stake fewer{.totalBet = 20, .lines = 20};
    EXPECT_EQ(Lines(AwardCal(board, board, fewer, kPays, {}, {}, kTiers)),
              (std::vector<std::pair<int, double>>{{1, 5}}));
    const Stake tripled{.totalBet = 50, .lines = 50, .multiplier = 3};
    EXPECT_EQ(AwardCal(board, board, tripled, kPays, {}, {}, kTiers).outcome.Total(), 30);
    EXPECT_TRUE(Judge(board, {.reported = true, .running = true, .counts = {3, 1}}).outcome.wins.empty())
        << "the chip game judges no line";
}

TEST(LusterTokensRules, ScattersAreCountedReelByReel) {
    const Board board =
        BoardFromRows({{S, Ace, Jack, Ace, S}, {Queen, S, King, Dice, Jack}, {Whisky, Boss, Ace, S, Poker}});
    const Evaluation evaluation = Judge(board);
    EXPECT_EQ(evaluation.scatters, (Cells{0, 4, 11, 12}));
    EXPECT_EQ(evaluation.axis_Scatter, (std::array{1, 2, 2, 3, 4, 0}));
    EXPECT_TRUE(evaluation.outcome.scatters.isWin);
    EXPECT_EQ(evaluation.outcome.Total(), 0);
}

TEST(LusterTokensRules, ChipsPayOnlyWhenTheServerReportsTheChipGame) {
    // Chips on reels 2 and 4: 10 and 50 times the line bet, and a Mini.
    const Board board = BoardFromRows(
        {{Ace, B10, Jack, Ace, Dice}, {Queen, Poker, King, BlueChipMini, Jack}, {Whisky, Boss, Ace, B50, Poker}});
    const Evaluation plain = Judge(board);
    EXPECT_EQ(plain.chips.pos_Chips, (Cells{3, 10, 11}));
    EXPECT_EQ(plain.chips.pos_newChips, (Cells{3, 10, 11}));
    EXPECT_EQ(plain.chips.axis_Chip, (std::array{0, 1, 0, 2, 0, 0}));
    EXPECT_FALSE(plain.chips.isWin);
    EXPECT_EQ(plain.chips.rate_singleRoundChips, 0);

    const Evaluation starts = Judge(board, {.reported = true, .counts = {3, 0}});
    EXPECT_TRUE(starts.startsChipGame);
    EXPECT_TRUE(starts.chips.isWin);
    EXPECT_EQ(starts.chips.rate_Chips, 10 + 100 + 50);
    EXPECT_EQ(starts.chips.rate_singleRoundChips, 160);
    EXPECT_EQ(starts.outcome.Total(), 160);
}

TEST(LusterTokensRules, AGreenChipDropsBlueChipsThatPayAtOnce) {
    const Board before = BoardFromRows(
        {{Ace, B10, Jack, Ace, Dice}, {Queen, Poker, King, BlueChipMini, Jack}, {Whisky, Boss, Ace, B50, Poker}});
    const ChipAwardInfo held = Judge(before, {.reported = true, .counts = {3, 0}}).chips;

    // The next spin lands a green 100 on cell 0 and drops blue 50s on cells 6 and 14; the held chips stay, and the
    // lines are not judged although kings line up.
    Board first = before;
    first[0] = G100;
    Board final = first;
    final[6] = B50;
    final[14] = B50;
    final[1] = final[4] = final[7] = final[13] = K;
    const ChipRound round{.reported = true, .running = true, .counts = {3, 1, 0, 0, 2, 14, 6, 9, 0}};
    const Evaluation spin = Judge(final, round, held, first);
    EXPECT_FALSE(spin.startsChipGame);
    EXPECT_TRUE(spin.outcome.wins.empty());
    EXPECT_EQ(spin.chips.pos_newChips, (Cells{0}));
    EXPECT_EQ(spin.chips.pos_Chips, (Cells{0, 3, 6, 10, 11, 14}));
    EXPECT_EQ(spin.chips.GreenBonusChip, (Cells{0, 9}));
    EXPECT_EQ(spin.chips.BlueBonusChips, (std::vector<Cells>{{6, 14}, {}}));
    EXPECT_EQ(spin.chips.rate_singleRoundChips, 100 + 50 + 50);
    EXPECT_EQ(spin.chips.rate_Chips, 10 + 100 + 50 + 100 + 50 + 50);
    EXPECT_EQ(spin.chips.count_Chips, 6);
}

// The server's list of dropped chips is read only as far as it goes: a green chip's cell with no count after it ends
// the groups, a group's count beyond the list takes the cells that are there, and a count below 0 is an empty group.
TEST(LusterTokensRules, TheDroppedChipsListIsReadOnlyAsFarAsItGoes) {
    const Board before = BoardFromRows(
        {{Ace, B10, Jack, Ace, Dice}, {Queen, Poker, King, BlueChipMini, Jack}, {Whisky, Boss, Ace, B50, Poker}});
    const ChipAwardInfo held = Judge(before, {.reported = true, .counts = {3, 0}}).chips;
    Board first = before;
    first[0] = G100;
    Board final = first;
    final[6] = B50;
    final[14] = B50;
    struct Case {
        std::vector<int> counts;
        Cells greens;
        std::vector<Cells> groups;
    };
    const std::vector<Case> cases{
        {{3, 1, 0, 0, 2, 14, 6, 9}, {0}, {{6, 14}}},
        {{3, 1, 0, 0, 5, 14, 6}, {0}, {{6, 14}}},
        {{3, 1, 0, 0, 2, 14, 6, 9, -1, 0}, {0, 9}, {{6, 14}, {}}},
    };
    for (const Case& each : cases) {
        const Evaluation spin = Judge(final, {.reported = true, .running = true, .counts = each.counts}, held, first);
        EXPECT_EQ(spin.chips.GreenBonusChip, each.greens) << ::testing::PrintToString(each.counts);
        EXPECT_EQ(spin.chips.BlueBonusChips, each.groups) << ::testing::PrintToString(each.counts);
        EXPECT_EQ(spin.chips.rate_singleRoundChips, 100 + 50 + 50) << ::testing::PrintToString(each.counts);
    }
}

TEST(LusterTokensRules, TierChipsFollowTheLiveBet) {
    const std::vector<double> room{2, 1000, 200, 50, 10};
    EXPECT_EQ(ChipTiers::At(1.99, room).Mini, 0);
    const ChipTiers tiers = ChipTiers::At(4, room);
    EXPECT_EQ(tiers.Big, 4000);
    EXPECT_EQ(tiers.Of(2), 800);
    EXPECT_EQ(tiers.Of(0), 40);
    EXPECT_EQ(ChipTiers::At(4, {2, 1000}).Big, 0) << "a short list gives no tier";
    EXPECT_EQ(TierOf(GreenChipBig), 3);
    EXPECT_EQ(TierOf(BlueChip250), std::nullopt);
    EXPECT_EQ(ChipValue(GreenChip25), 25);
}

}  // namespace
}  // namespace gh::luster_tokens
