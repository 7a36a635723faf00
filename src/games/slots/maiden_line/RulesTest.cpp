/*
 * Checks the pay rules on boards built by hand: each evaluation goes through 對獎規則試算, and the test
 * then reads the wins, scatters and flags it gives back. With a line bet of 1, a line amount
 * equals its pay in line bets, while scatters are measured against the total bet of 10. Cells are
 * numbered down each reel, reel x 3 + row, so the middle row is 1, 4, 7, 10, 13. The later tests
 * add the card changes, which arrive as a flat list of marks and decide whether a second, changed
 * board is judged instead of the first. The tests share only the stake and a small helper, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "games/slots/maiden_line/Rules.h"

namespace gh::maiden_line {
namespace {

// A line bet of 1.
const Stake kStake{.totalBet = 10, .lines = 10};

// The defaults stand for a spin without card changes: no second board and no marks.
double Total(const Board& board, const Board& changed = {}, const CardChanges& changes = {}) {
    return 對獎規則試算(board, changed, changes, kStake).outcome.Total();
}

TEST(MaidenRules, AFiveIsPaidOnceHalfFromEachEnd) {
    const Board board = BoardFromRows({{Hero1, Item6, Hero2, Item7, Hero3},
                                       {Item5, Item5, Item5, Item5, Item5},
                                       {Hero4, HairPin, Hero1, Item6, Hero2}});
    const Evaluation result = 對獎規則試算(board, {}, {}, kStake);
    // Asserted rather than expected, because the lines below index both wins and must not run on a
    // shorter list.
    ASSERT_EQ(result.outcome.wins.size(), 2u);
    EXPECT_EQ(std::tuple(result.outcome.wins[0].line, result.outcome.wins[0].pay, result.outcome.wins[0].amount),
              std::tuple(1, 100.0, 50.0));
    EXPECT_EQ(std::tuple(result.outcome.wins[1].line, result.outcome.wins[1].amount), std::tuple(11, 50.0));
    EXPECT_EQ(result.outcome.Total(), 100);
    // The only winning symbol is an item, so no character's voice is chosen.
    EXPECT_EQ(result.specialSound, 0);
}

TEST(MaidenRules, AWildx2DoublesItsLineAndTheVoiceFollowsTheBestCharacter) {
    // Middle row: Wildx2, Varrow, Varrow: three Varrow at 20 line bets, doubled. No other line has three.
    const Board board = BoardFromRows({{Item6, Hero1, Item5, Hero3, Item6},
                                       {Wildx2, Hero2, Hero2, Item7, HairPin},
                                       {Hero4, Item5, Hero1, Item6, Hero3}});
    const Evaluation result = 對獎規則試算(board, {}, {}, kStake);
    ASSERT_EQ(result.outcome.wins.size(), 1u);
    const Win& win = result.outcome.wins[0];
    EXPECT_EQ(std::tuple(win.line, win.symbol, win.count, win.multiplier, win.amount),
              std::tuple(1, Hero2, 3, 2.0, 40.0));
    // Only the cells of the run are listed, here the middle cells of the first three reels, not
    // all five of the line.
    EXPECT_EQ(win.cells, (Cells{1, 4, 7}));
    EXPECT_TRUE(result.inWild);
    EXPECT_EQ(result.specialSound, 3);
}

TEST(MaidenRules, ReadsALineAsThePartSays) {
    struct Case {
        Board middle;
        // The count is the run from the left. Below three nothing is paid, and then the symbol and
        // multiplier given here are not compared.
        int symbol, count;
        double multiplier;
    };
    const Case cases[] = {
        {{Wild, Wild, Item5, Item5, Item7}, Item5, 4, 1},
        {{Wild, Wildx2, Wild, Wild, Wildx2}, Wildx2, 5, 2},  // named by the wild read last
        {{Wildx2, Wild, Wild, Wild, Wild}, Wild, 5, 2},
        {{Scatter, Wild, Wild, Wild, Wild}, Wild, 0, 1},
        {{None, Item6, Item6, Item6, Hero1}, Item6, 3, 1},  // an empty cell is passed over before the symbol
        {{Item6, None, Item6, Item6, Item6}, Item6, 1, 1},
    };
    for (const Case& c : cases) {
        // The rows above and below alternate characters from reel to reel, so they form no run of
        // their own beside the middle row under test.
        Board board(15, HairPin);
        for (int reel = 0; reel < 5; ++reel) {
            board[kGrid.Cell(reel, 1)] = c.middle[reel];
            board[kGrid.Cell(reel, 0)] = reel % 2 ? Hero1 : Hero2;
            board[kGrid.Cell(reel, 2)] = reel % 2 ? Hero3 : Hero4;
        }
        const Evaluation result = 對獎規則試算(board, {}, {}, kStake);
        // Looked up by line number, since wilds can make other lines win too, and a row may hold a
        // run from the right: Item6, None, Item6, Item6, Item6 has only one from the left but
        // three from the right.
        const auto middle = std::ranges::find(result.outcome.wins, 1, &Win::line);
        const int count = middle == result.outcome.wins.end() ? 0 : middle->count;
        if (c.count >= 3) {
            ASSERT_NE(middle, result.outcome.wins.end()) << testing::PrintToString(c.middle);
            EXPECT_EQ(std::tuple(middle->symbol, middle->count, middle->multiplier),
                      std::tuple(c.symbol, c.count, c.multiplier))
                << testing::PrintToString(c.middle);
        } else {
            EXPECT_EQ(count, 0) << testing::PrintToString(c.middle);
        }
    }
}

TEST(MaidenRules, AFullBoardPaysAloneAndItsMiddleRowNamesIt) {
    // Tobrin everywhere, a Wildx2 above and a wild below: 5000 line bets, doubled.
    Board board(15, Hero3);
    // Neither wild lies on the middle row, which stays all Hero3 and so gives the board its name.
    board[kGrid.Cell(1, 0)] = Wildx2;
    board[kGrid.Cell(3, 2)] = Wild;
    const Evaluation full = 對獎規則試算(board, {}, {}, kStake);
    ASSERT_EQ(full.outcome.wins.size(), 1u);
    EXPECT_TRUE(full.allSame);
    EXPECT_EQ(full.allSameType, Hero3);
    EXPECT_EQ(full.outcome.wins[0].line, 0);
    EXPECT_EQ(full.outcome.Total(), 10000);
    EXPECT_TRUE(full.inWild);

    // Fifteen wilds: the wild's full board, 60000 line bets, doubled by the one Wildx2.
    Board wilds(15, Wild);
    // The last cell of the middle row, so the Wildx2 is the wild read last and names the board, as
    // it names a line.
    wilds[kGrid.Cell(4, 1)] = Wildx2;
    const Evaluation allWild = 對獎規則試算(wilds, {}, {}, kStake);
    EXPECT_EQ(std::tuple(allWild.allSame, allWild.allSameType, allWild.outcome.Total()),
              std::tuple(true, static_cast<int>(Wildx2), 120000.0));

    // A middle row of wilds with the heroine above and below is no full board: its twenty lines pay, a five of
    // wilds on the middle row at 3000 and every other line a five of the heroine at 1000, each half from each end.
    const Board heroine = BoardFromRows(
        {{Hero1, Hero1, Hero1, Hero1, Hero1}, {Wild, Wild, Wild, Wild, Wild}, {Hero1, Hero1, Hero1, Hero1, Hero1}});
    const Evaluation lines = 對獎規則試算(heroine, {}, {}, kStake);
    EXPECT_FALSE(lines.allSame);
    EXPECT_EQ(lines.outcome.wins.size(), 20u);
    // The middle row gives 1500 from each end and the nine other paths 500 from each end: 3000 +
    // 9000 = 12000.
    EXPECT_EQ(lines.outcome.Total(), 3000 + 18 * 500);
    EXPECT_EQ(lines.specialSound, 4);
}

TEST(MaidenRules, ScattersCountOncePerReelAndOnlyFivePay) {
    struct Case {
        Cells cells;
        // Reels holding a scatter, taken from the running count at the last reel. Cells 0, 1 and 6
        // lie on reels 0, 0 and 2, which makes 2.
        int counted;
        // Apart from the amount, because three scatters win yet pay 0.
        bool wins;
        double amount;
    };
    const Case cases[] = {
        {{0, 1, 6}, 2, false, 0},  // two on the first reel count once
        {{0, 7, 14}, 3, true, 0},
        {{2, 4, 6, 9, 13}, 5, true, 5000},  // 500 total bets
    };
    for (const Case& c : cases) {
        Board board = BoardFromRows({{Hero1, Hero2, Hero3, Hero4, Item5},
                                     {Item6, Item7, HairPin, Hero1, Hero2},
                                     {Hero3, Hero4, Item5, Item6, Item7}});
        for (int cell : c.cells) board[cell] = Scatter;
        const Scatters scatters = 對獎規則試算(board, {}, {}, kStake).outcome.scatters;
        EXPECT_EQ(std::tuple(scatters.upToReel.back(), scatters.isWin, scatters.amount),
                  std::tuple(c.counted, c.wins, c.amount))
            << testing::PrintToString(c.cells);
    }
}

TEST(MaidenRules, TheLoveIsJudgedOnTheChangedBoardOnlyWhenItCameWhole) {
    // Two scatters, on cells 0 and 7, one short of a win, so the result shows which board was
    // judged.
    const Board board = BoardFromRows({{Scatter, Hero2, Hero3, Hero4, Item5},
                                       {Item6, Item7, Scatter, Hero1, Hero2},
                                       {Hero3, Hero4, Item5, Item6, Item7}});
    Board changed = board;
    changed[kGrid.Cell(4, 2)] = Scatter;  // the love's third scatter
    const CardChanges love = ReadCardChanges(MarksOf({.love = {kGrid.Cell(4, 2)}}));

    const Evaluation judged = 對獎規則試算(board, changed, love, kStake);
    EXPECT_TRUE(judged.judgedChanged);
    EXPECT_TRUE(judged.outcome.scatters.isWin);
    EXPECT_EQ(judged.outcome.scatters.cells, (Cells{0, 7, 14}));

    // Fourteen cells are not a whole board, so the evaluation falls back to the first board and
    // its two scatters.
    const Evaluation torn = 對獎規則試算(board, Board(changed.begin(), changed.begin() + 14), love, kStake);
    EXPECT_FALSE(torn.judgedChanged);
    EXPECT_FALSE(torn.outcome.scatters.isWin);
    EXPECT_EQ(Total(board, changed), 0) << "without the love mark the changed board is not read";
}

TEST(MaidenRules, TheLovesLinesAreReadOnTheChangedBoardAndTellNoWild) {
    // Only the middle row pays: a wild and two flagons, three flagons at 7 line bets.
    const Board board = BoardFromRows(
        {{Hero2, Hero1, Hero2, Hero1, Hero2}, {Wild, Item5, Item5, Hero1, Hero2}, {Hero4, Hero3, Hero4, Hero3, Hero4}});
    const Evaluation plain = 對獎規則試算(board, {}, {}, kStake);
    EXPECT_EQ(std::tuple(plain.outcome.Total(), plain.inWild), std::tuple(7.0, true));

    struct Case {
        int loved;  // the cell the love turns into the scatter
        double total;
    };
    // A scatter on cell 0 leaves the middle row alone and it still pays 7; on cell 7 it cuts the
    // run to two and nothing pays. The wild goes unreported in both, even where it helps to win.
    for (const Case& c : {Case{kGrid.Cell(0, 0), 7}, Case{kGrid.Cell(2, 1), 0}}) {
        Board changed = board;
        changed[c.loved] = Scatter;
        const Evaluation loved = 對獎規則試算(board, changed, ReadCardChanges(MarksOf({.love = {c.loved}})), kStake);
        EXPECT_EQ(std::tuple(loved.judgedChanged, loved.outcome.Total(), loved.inWild),
                  std::tuple(true, c.total, false))
            << "love on cell " << c.loved;
    }
}

TEST(MaidenRules, CardChangesAreReadFromTheFortyMarks) {
    std::vector<int> marks(kMarkCount, 0);
    // As the lists below show, the marks hold 5 reels to open, 5 to open again, 15 cells to give
    // and 15 to love. Entry 7 is therefore reel 7 - 5 = 2, entry 12 cell 12 - 10 = 2, and entry 30
    // cell 30 - 25 = 5.
    for (int entry : {2, 3, 7, 12, 30}) marks[entry] = 1;
    const CardChanges changes = ReadCardChanges(marks);
    EXPECT_EQ(changes.open, (Cells{3})) << "the reel opened again leaves the open list";
    EXPECT_TRUE(changes.Has(Stage::Open));
    EXPECT_EQ(changes.openAgain, (Cells{2}));
    EXPECT_EQ(changes.give, (Cells{2}));
    EXPECT_EQ(changes.love, (Cells{5}));
    // The reel shows depend on this order: the first stage present speaks the voice, and the
    // effects stay lit until the last one has ended.
    EXPECT_EQ(std::tuple(changes.First(), changes.Last()), std::tuple(Stage::Open, Stage::Love));
    EXPECT_EQ(ReadCardChanges({}).Last(), Stage::None);
    // Writing the changes back puts reel 2 at entry 7 again, the place it was read from.
    EXPECT_EQ(MarksOf(changes)[7], 1);
}

}  // namespace
}  // namespace gh::maiden_line
