#include <gtest/gtest.h>

#include "games/slots/ThornChampionZ/Rules.h"
#include "tests/support/ExpectedErrors.h"

namespace gh::thorn_champion {
namespace {

constexpr double kBet = 10;

double Total(const Board& board) {
    return AwardCal(board, {}, kBet).Total();
}

TEST(ThornChampionZRules, WaysMultiplyTheMatchingCellsOfAdjacentReels) {
    struct Case {
        const char* what;
        Board board;
        double win;
    };
    const Case cases[] = {
        {"two reels of jacks pay nothing",
         BoardFromRows({{J, J, K, Q, A}, {Fan, Mask, Q, K, A}, {Horse, Lady, Fan, Mask, Horse}}), 0},
        {"one jack, two wilds, two jacks: 1 x 2 x 2 ways at 0.2",
         BoardFromRows({{J, Wild, J, Q, A}, {Fan, Wild, J, K, A}, {Horse, Lady, K, Mask, Horse}}), 0.2 * kBet * 4},
        {"a reel without the kind ends the run, whatever follows",
         BoardFromRows({{Logo, Logo, K, Logo, Logo}, {Fan, Mask, Q, K, A}, {Horse, Lady, Fan, Mask, Horse}}), 0},
        {"five reels of logos, two on the last",
         BoardFromRows({{Logo, Logo, Logo, Logo, Logo}, {Fan, Mask, Q, K, Logo}, {Horse, Lady, A, J, Horse}}),
         12.8 * kBet * 2},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Total(c.board), c.win) << c.what;
    }
}

// The kinds that stand nowhere on reel 4 win x3 with 27 ways; the scatter's ways pay nothing.
TEST(ThornChampionZRules, ReelsOfWildsAloneCountForEveryKind) {
    const Board board = BoardFromRows(
        {{Wild, Wild, Wild, Logo, J}, {Wild, Wild, Wild, Championz, J}, {Wild, Wild, Wild, Scatter, Lady}});
    const double threes = 0.2 * 4 + 0.3 + 0.5 + 0.8 + 1.1;  // J, Q, K, A, fan, mask, horse, lady
    const double fours = 3.6 + 5.1;                         // the champion and the logo go on to reel 4
    EXPECT_DOUBLE_EQ(Total(board), (threes + fours) * kBet * 27);
}

TEST(ThornChampionZRules, ScattersWinTheFreeGameFromThreeOrWhenRoundsWereAdded) {
    const Board two = BoardFromRows({{Scatter, J, Q, K, A}, {Fan, Mask, Scatter, Q, K}, {A, J, Horse, Lady, Fan}});
    Board three = two;
    three[10] = Scatter;  // reel 3, row 1
    EXPECT_FALSE(AwardCal(two, {}, kBet).scatters.isWin);
    EXPECT_TRUE(AwardCal(two, {}, kBet, true).scatters.isWin);
    const Outcome won = AwardCal(three, {}, kBet);
    EXPECT_TRUE(won.scatters.isWin);
    EXPECT_DOUBLE_EQ(won.Total(), 0);
    EXPECT_EQ(won.scatters.upToReel, (std::vector{1, 1, 2, 3, 3}));
}

TEST(ThornChampionZRules, RosesCarryTheServersPrizesAndAddTheirCredits) {
    Board board(kGrid.CellCount(), J);
    board[1] = BlueRose;
    board[4] = RedRose;
    board[8] = OrangeRose;
    board[14] = GoldenRose;
    std::vector<int> prizes(15, 0);
    std::vector<int> freeGames(15, 0);
    prizes[4] = 3;  // minor
    prizes[8] = kFreeGamePrize;
    freeGames[8] = 8;
    prizes[14] = 6;  // grand
    const std::vector<double> credits = ReadRoseCredits("0,2.5,0,0,40,x,0,0,0,0,0,0,0,0,0,500");

    const std::vector<TCZ_RoseInfo> roses = RoseInfo(board, prizes, freeGames, credits);
    ASSERT_EQ(roses.size(), 4u);
    EXPECT_EQ(roses[0].type, TCZ_RoseType::BlueRose);
    EXPECT_DOUBLE_EQ(roses[0].award_Rate, 2.5);
    EXPECT_EQ(roses[1].jackpot, TCZ_Jackpot::Minor);
    EXPECT_DOUBLE_EQ(roses[1].award_Rate, 40);
    EXPECT_EQ(roses[2].type, TCZ_RoseType::OrangeRose);
    EXPECT_EQ(roses[2].jackpot, TCZ_Jackpot::None);
    EXPECT_EQ(roses[2].freeGame_Amount, 8);
    EXPECT_EQ(roses[3].jackpot, TCZ_Jackpot::Grand);
    EXPECT_DOUBLE_EQ(roses[3].award_Rate, 500);  // the piece that doesn't read is left out, moving the rest up
    // Jacks on every cell but the roses' own: ways 2 x 2 x 2 x 3 x 2 = 48 at 1.
    EXPECT_DOUBLE_EQ(AwardCal(board, roses, kBet).Total(), 48 * 1 * kBet + 2.5 + 40 + 500);
}

// Prize numbers outside -1 to 6 are logged, and the rose keeps only its credit; 0 and 1 are credits without a log.
TEST(ThornChampionZRules, ARoseWithAPrizeNumberTheGameDoesNotKnowCarriesOnlyItsCredit) {
    Board board(kGrid.CellCount(), J);
    board[0] = BlueRose;
    board[3] = RedRose;
    board[6] = OrangeRose;
    std::vector<int> prizes(15, 0);
    prizes[0] = 1;
    prizes[3] = 7;
    prizes[6] = -2;
    const std::vector<int> freeGames(15, 4);
    const std::vector<double> credits(15, 1.5);
    const ExpectedErrors unknown("兄弟你給錯數字了( ◑ ''/''/ ◐  )");
    const std::vector<TCZ_RoseInfo> roses = RoseInfo(board, prizes, freeGames, credits);
    EXPECT_EQ(unknown.Count(), 2);
    ASSERT_EQ(roses.size(), 3u);
    for (const TCZ_RoseInfo& rose : roses) {
        EXPECT_EQ(rose.jackpot, TCZ_Jackpot::None) << rose.pos;
        EXPECT_EQ(rose.freeGame_Amount, 0) << rose.pos;
        EXPECT_DOUBLE_EQ(rose.award_Rate, 1.5) << rose.pos;
    }
}

TEST(ThornChampionZRules, TheMeterFollowsTheServersCountAndBloomsWhenFull) {
    struct Case {
        int stage;
        int count;
        int rose;
        int stageAfter;
        bool bloom;
    };
    const Case cases[] = {
        {0, 1, 1, 1, false},  {1, 1, 0, 1, false},  // no step: the stage stays
        {2, 1, -1, 2, false},                       // a count below the stage changes nothing
        {1, 3, 2, 0, true},   {0, 4, 4, 0, true},   // the surplus is not kept
    };
    for (const Case& c : cases) {
        TCZ_EnergyMeter meter{.curGrowthStage = c.stage};
        EXPECT_EQ(meter.DrawTheWild(c.count), c.rose) << c.stage << " to " << c.count;
        EXPECT_EQ(meter.curGrowthStage, c.stageAfter) << c.stage << " to " << c.count;
        EXPECT_EQ(meter.isBloom, c.bloom) << c.stage << " to " << c.count;
    }
}

}  // namespace
}  // namespace gh::thorn_champion
