#include <gtest/gtest.h>

#include "games/slots/MightyJoker/Rules.h"
#include "slot/kit/rules/Ways.h"

namespace gh::mighty_joker {
namespace {

// Boards are written as seen: four rows of five reels.
Board Rows(std::initializer_list<std::initializer_list<int>> rows) {
    return BoardFromRows(rows);
}

// Nothing pays on it: reel 1 holds only diamonds and clubs, reel 2 only hearts and spades, and there is no joker.
const Board kDead =
    Rows({{Diamond, Heart, J, Q, K}, {Club, Spade, Q, K, A}, {Diamond, Heart, K, A, J}, {Club, Spade, A, J, Q}});

// Hearts on reels 1 to 3 and none on reel 4: 1 x 2 x 1 ways at 2, so 4 at a bet per line of 1.
Board Hearts() {
    Board screen = kDead;
    screen[0] = screen[8] = Heart;
    return screen;
}

Board Joined(std::initializer_list<Board> screens) {
    Board all;
    for (const Board& screen : screens) all.insert(all.end(), screen.begin(), screen.end());
    return all;
}

TEST(MightyJokerRules, TheWorkedExampleOfTheWaysWin) {
    // Q once on reel 1; a golden Q and a small joker on reel 2; two Qs on reel 3; neither on reel 4.
    const Board screen = Rows({{Q, Q_G, Q, K, A},
                               {Club, Wild_G, Q, Heart, Spade},
                               {Heart, Spade, J, A, Club},
                               {Spade, Club, Diamond, Diamond, Heart}});
    const MightyJoker_AwardLineInfo first = SingleLineAward(screen, Q, 1, 1);
    EXPECT_EQ(first.allCount, 3);
    EXPECT_EQ(first.countLineCount, 1 * 2 * 2);
    EXPECT_DOUBLE_EQ(first.basic_Rate, 5 * 4);
    const MightyJoker_AwardLineInfo second = SingleLineAward(screen, Q, 1, 2);
    EXPECT_DOUBLE_EQ(second.totalRate, 40);
    EXPECT_DOUBLE_EQ(second.other_BonusRate, 20);
    EXPECT_EQ(first.WinningCells(), (Cells{0, 4, 5, 8, 9}));
}

TEST(MightyJokerRules, WaysRunFromTheLeftThroughCardsGoldenCardsAndJokers) {
    struct Case {
        const char* what;
        Board screen;
        int card;
        double win;  // at a bet per line of 2
    };
    const Case cases[] = {
        {"two reels of aces pay nothing",
         Rows({{A, A, Q, K, J}, {Club, Heart, Spade, J, Q}, {Heart, Spade, J, Q, K}, {Spade, J, Q, K, Heart}}), A, 0},
        {"a reel of jokers alone carries a king from reel 1 to reel 3: 2 ways at 6",
         Rows({{K, Wild_R, K, Q, J}, {Club, Wild_G, Spade, J, Q}, {Heart, Spade, J, Q, A}, {Spade, J, Q, A, Heart}}), K,
         6 * 2 * 2},
        {"five reels of golden diamonds pay as diamonds: 4 x 2",
         Rows({{Diamond_G, Diamond, Diamond_G, Diamond, Diamond_G},
               {Club, Heart, Spade, J, Q},
               {Heart, Spade, J, Q, K},
               {Spade, J, Q, K, A}}),
         Diamond, 4 * 2},
        {"two of a reel and three of the next multiply: 2 x 3 x 1 ways of four hearts at 5",
         Rows({{Heart, Heart, Spade, Heart, J},
               {Heart, Heart, Wild_G, Q, K},
               {Club, Heart_G, J, Spade, A},
               {Spade, J, Q, K, A}}),
         Heart, 5.0 * 2 * 3 * 1 * 1 * 2},
        {"a scatter stands in for nothing",
         Rows({{J, Scatter, J, Q, K},
               {Club, Heart, Spade, Q, A},
               {Heart, Spade, Club, A, K},
               {Spade, Club, Q, K, Diamond}}),
         J, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(SingleLineAward(c.screen, c.card, 2, 1).totalRate, c.win) << c.what;
    }
}

// A joker on each of reels 1 to 3 lets every card win. Reels: W C D C | W S H S | W Q K A | Q K A J | K A J Q.
TEST(MightyJokerRules, JokersOnTheFirstReelsWinForEveryCard) {
    Board screen = kDead;
    for (int cell : {0, 4, 8}) screen[cell] = Wild_G;
    const CascadeRound round = AwardCal(Joined({screen, kDead}), {}, 1, false);
    EXPECT_EQ(round.steps.front().wins.size(), 8u);
    // Diamond 2 ways x 1, club 3 x 1, heart 2 x 2, spade 3 x 2 on three reels; J on five reels 1 x 20, and Q, K
    // and A on five with 2 ways each: 35, 50, 60.
    EXPECT_DOUBLE_EQ(round.Total(), 2 + 3 + 4 + 6 + 20 + 70 + 100 + 120);
}

TEST(MightyJokerRules, EachWinningStepClimbsTheLadderToItsTop) {
    const Board winning = Hearts();
    const Board cells = Joined({winning, winning, winning, winning, winning, kDead});
    struct Case {
        bool free;
        std::vector<int> multipliers;
    };
    for (const Case& c : {Case{false, {1, 2, 3, 5, 5, 5}}, Case{true, {2, 4, 6, 10, 10, 10}}}) {
        const CascadeRound round = AwardCal(cells, cells, 1, c.free);
        std::vector<int> seen;
        double total = 0;
        for (const CascadeStep& step : round.steps) {
            seen.push_back(step.multiplier);
            total += step.IsWin() ? 4 * step.multiplier : 0;
        }
        EXPECT_EQ(seen, c.multipliers) << (c.free ? "free" : "base");
        EXPECT_DOUBLE_EQ(round.Total(), total);
        EXPECT_FALSE(round.steps.back().IsWin());
    }
}

TEST(MightyJokerRules, AFirstScreenWithoutAWinShowsAndPaysNothingAfterIt) {
    const CascadeRound round = AwardCal(Joined({kDead, Hearts()}), {}, 1, false);
    EXPECT_FALSE(round.Cascades());
    EXPECT_DOUBLE_EQ(round.Total(), 0);
    EXPECT_EQ(round.steps.size(), 2u) << "the scatters and jokers of every screen are still read";
}

TEST(MightyJokerRules, BigJokerCopiesAreDealtToTheOriginsInTurn) {
    Board before = kDead;
    before[1] = before[9] = Wild_R;
    Board paid = before;
    for (int copy : {3, 14, 17}) paid[copy] = Wild_R;
    const std::vector<MightyJoker_WildJokerInfo> jokers = HandOutCopies(before, paid);
    ASSERT_EQ(jokers.size(), 2u);
    EXPECT_EQ(jokers[0].OriginWild, 1);
    EXPECT_EQ(jokers[0].initWilds, (Cells{3, 17}));
    EXPECT_EQ(jokers[1].OriginWild, 9);
    EXPECT_EQ(jokers[1].initWilds, (Cells{14}));

    Board orphan = kDead;
    orphan[5] = Wild_R;
    EXPECT_TRUE(HandOutCopies(kDead, orphan).empty()) << "a copy without an origin belongs to nobody";
}

TEST(MightyJokerRules, TheLastScreensScattersWinTheFreeGame) {
    Board two = kDead;
    two[1] = two[6] = Scatter;  // reels 1 and 2
    Board three = two;
    three[19] = Scatter;  // reel 5, bottom
    const CascadeRound round = AwardCal(Joined({two, three}), {}, 1, false);
    const MightyJoker_ScatterAwardInfo& first = round.steps.front().scatters;
    EXPECT_FALSE(first.isWin);
    EXPECT_EQ(first.Axis_Scatter, (std::array{1, 2, 2, 2, 2}));
    EXPECT_EQ(first.pos_Scatter, (Cells{1, 6}));
    EXPECT_TRUE(round.LastScatters().isWin);
    EXPECT_EQ(round.LastScatters().Axis_Scatter, (std::array{1, 2, 2, 2, 3}));
    EXPECT_EQ(FreeGamesFor(2), 0);
    EXPECT_EQ(FreeGamesFor(3), 10);
    EXPECT_EQ(FreeGamesFor(5), 20);
}

// A reel runs on with its anticipation once two scatters stand on it and the reels before it, except the reel that
// brought the second alone; one that brought two at once, or the second and the third, runs on too.
TEST(MightyJokerRules, TheFirstScreensScattersChooseTheReelsThatRunOn) {
    struct Case {
        const char* name;
        Cells scatters;
        std::array<bool, kReels> runsOn;
    };
    const Case cases[] = {
        {"one scatter", {0}, {false, false, false, false, false}},
        {"reels 1 and 3", {1, 10}, {false, false, false, true, true}},
        {"two on the first reel", {0, 3}, {true, true, true, true, true}},
        {"two on the second reel alone", {4, 7}, {false, true, true, true, true}},
        {"the second and third together", {0, 9, 11}, {false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board screen = kDead;
        for (int cell : c.scatters) screen[cell] = Scatter;
        const MightyJoker_ScatterAwardInfo scatters = CountScatters(screen);
        for (int reel = 0; reel < kReels; ++reel) EXPECT_EQ(scatters.Anticipates(reel), c.runsOn[reel]) << reel;
    }
}

// The card that won golden turns into a joker in place; the joker that stood in and the plain cards are dealt anew,
// each reel from its bottom row up.
TEST(MightyJokerRules, AWinEmptiesItsCellsButTheGoldenCardThatTurned) {
    // Kings: 1 x 3 x 1 ways, the middle one a joker, the last one golden.
    const Board first =
        Rows({{K, K, K_G, Q, J}, {Club, Wild_G, Diamond, J, Q}, {Heart, K, J, Q, A}, {Spade, J, Q, A, Heart}});
    Board next = first;
    for (int cell : {0, 4, 6}) next[cell] = Diamond;
    next[5] = Club;
    next[8] = Wild_G;  // the golden king
    const CascadeRound round = AwardCal(Joined({first, next}), {}, 1, false);
    const CascadeStep& step = round.steps.front();
    ASSERT_EQ(step.wins.size(), 1u);
    EXPECT_EQ(step.wins.front().slot_Award, K);
    EXPECT_DOUBLE_EQ(step.Win(), 6 * 3);
    EXPECT_EQ(step.Removed(next), (Cells{0, 4, 5, 6}));
    EXPECT_EQ(RefillOrder(kGrid, {6, 0, 5, 4, 5, 13, 12}), (Cells{0, 6, 5, 4, 13, 12}));
}

// Each step is read as far as both lists go; without before-screens the screens stand for themselves.
TEST(MightyJokerRules, StepsAreReadUpToWhatArrived) {
    const Board winning = Hearts();
    const Board cells = Joined({winning, winning, kDead});
    EXPECT_EQ(AwardCal(cells, {}, 1, false).steps.size(), 3u);
    const CascadeRound cut = AwardCal(cells, Joined({winning, winning}), 1, false);
    ASSERT_EQ(cut.steps.size(), 2u);
    EXPECT_TRUE(cut.steps.back().IsWin()) << "the round ends on what arrived, even on a win";
    Board partial = cells;
    partial.resize(cells.size() - 5);
    EXPECT_EQ(AwardCal(partial, {}, 1, false).steps.size(), 2u);
}

}  // namespace
}  // namespace gh::mighty_joker
