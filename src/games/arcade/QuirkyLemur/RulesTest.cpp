/*
 * Runs the rules shared by client and dealer on small hand-made races and compares the results
 * with worked values. Award is checked against a pay table built from the odds ladder, so the
 * expected sums can be added up by hand. The other cases feed plain lists to the functions that
 * name a race's kind, convert odds, write pairs, fill the strip and filter numbers. No case keeps
 * state for the next, so they can run in any order.
 */
#include "games/arcade/QuirkyLemur/Rules.h"

#include <gmock/gmock.h>

namespace gh::quirky_lemur {
namespace {

using enum QuirkyLemur_GameType;
using testing::ElementsAre;

// The ladder by pair, each pair's step being its own number: 1-6 at x3, 1-5 at x4 ... 5-6 at x1000.
std::map<int, int> LadderByPair() {
    std::map<int, int> odds;
    for (int pair = 0; pair < kPairs; ++pair) odds[pair] = kOddsLadder[pair];
    return odds;
}

// Covers which pairs a finish pays and in what order. The vectors are compared whole, so a right
// set of pairs in another order fails too.
TEST(QuirkyLemurRules, TheFirstPlacesPairAmongThemselvesThenEachWithEverySecond) {
    struct Case {
        Placings race;
        std::vector<int> pairs;
        int odd;
        QuirkyLemur_GameType kind;
    };
    // The jackpot row expects 60 with a jackpot of 5: the multiple is carried apart and doesn't
    // multiply the odds. Three firsts and one second give 3 + 3 pairs, and 60 + 20 + 200 + 10 + 5
    // + 3 = 298.
    const Case kCases[] = {
        // 1-3 is x8.
        {{.first = {3}, .second = {1}}, {QL_1_3}, 8, Normal},
        {{.first = {3}, .second = {1}, .banker = 2}, {QL_1_3}, 8, Eagle},
        // 2-4 x60, 2-6 x20, 4-6 x200, 1-2 x10, 1-4 x5, 1-6 x3.
        {{.first = {2, 4, 6}, .second = {1}}, {QL_2_4, QL_2_6, QL_4_6, QL_1_2, QL_1_4, QL_1_6}, 298, ApeRegentMulti},
        {{.first = {1, 2}}, {QL_1_2}, 10, ApeRegentMulti},
        {{.first = {4}, .second = {2}, .fallen = {6}, .jackpot = 5}, {QL_2_4}, 60, ApeRegentJPFall},
        {{.first = {5}}, {}, 0, Normal},
        // Two share the second place: 1-5 x4 and 1-6 x3.
        {{.first = {1}, .second = {5, 6}}, {QL_1_5, QL_1_6}, 7, Normal},
        // A monkey that is both first and second pairs with nobody.
        {{.first = {6}, .second = {6}}, {}, 0, Normal},
    };
    for (const Case& test : kCases) {
        const RaceAward award = Award(test.race, LadderByPair());
        // The race's first places are printed on a failure to tell which row of the table it was.
        EXPECT_EQ(award.pairs, test.pairs) << testing::PrintToString(test.race.first);
        EXPECT_EQ(award.odd, test.odd) << testing::PrintToString(test.race.first);
        EXPECT_EQ(award.kind, test.kind) << testing::PrintToString(test.race.first);
    }
}

TEST(QuirkyLemurRules, TheKindFollowsJackpotFallAndSeveralFirsts) {
    struct Case {
        int jackpot;
        std::vector<int> fallen, first;
        QuirkyLemur_GameType kind;
    };
    const Case kCases[] = {
        {0, {}, {1}, Eagle},
        {0, {}, {1, 2}, ApeRegentMulti},
        {0, {3}, {1}, EagleFall},
        {0, {3}, {1, 2}, ApeRegentMultiFall},
        {2, {}, {1}, ApeRegentJP},
        {2, {}, {1, 2}, ApeRegentJPMulti},
        {2, {3}, {1}, ApeRegentJPFall},
        {2, {3}, {1, 2}, ApeRegentJPMultiFall},
    };
    for (const Case& test : kCases) {
        // The banker is 2 in all rows, yet just the first expects Eagle: a fall, a jackpot or
        // several firsts outrank it.
        EXPECT_EQ(KindOf({.first = test.first, .fallen = test.fallen, .jackpot = test.jackpot, .banker = 2}),
                  test.kind);
    }
}

TEST(QuirkyLemurRules, OddsStepsBecomeMultipliersUpToTheFirstStepOffTheLadder) {
    std::map<int, int> table;
    for (int pair = 0; pair < kPairs; ++pair) table[pair] = pair;
    // Step 20 is off the ladder at pair 3, so pairs 0 to 2 become 3, 4 and 5 while pair 4 keeps
    // its 4, though 4 would be a good step.
    table[3] = 20;
    ConvertOdds(table);
    EXPECT_EQ(table[0], 3);
    EXPECT_EQ(table[1], 4);
    EXPECT_EQ(table[2], 5);
    EXPECT_EQ(table[3], 20) << "not a step";
    EXPECT_EQ(table[4], 4) << "left as the step it was";
    EXPECT_EQ(table[14], 14);
}

TEST(QuirkyLemurRules, PairsAreWrittenFirstsTogetherThenTheOtherSeconds) {
    EXPECT_EQ(TransAwardToString({QL_2_5}), "2-5");
    EXPECT_EQ(TransAwardToString({QL_1_6}), "1-6");
    // The lower monkeys are 1, 1, 2 and the higher ones 2, 3, 3. The repeated 1 is written once,
    // and 2 is dropped after the dash as it already stands before it.
    EXPECT_EQ(TransAwardToString({QL_1_2, QL_1_3, QL_2_3}), "12-3");
    EXPECT_EQ(TransAwardToString({QL_1_6, QL_2_6}), "12-6");
    EXPECT_EQ(BoardIconOf(QL_1_6), 4) << "the board counts 1-2, 1-3 ... 1-6";
    EXPECT_EQ(BoardIconOf(QL_1_2), 0);
    EXPECT_EQ(BoardIconOf(QL_5_6), 14);
}

TEST(QuirkyLemurRules, TheStripHoldsFiveRacesTheFinishedOneFirst) {
    const std::vector<QuirkyLemur_HistoryObj> two(2, {.AwardList = {QL_2_3}, .OddsList = {5}});
    const QuirkyLemur_HistoryObj finished{.AwardList = {QL_1_2}, .OddsList = {10}};
    const auto withFinished = HistoryList(two, &finished);
    ASSERT_EQ(withFinished.size(), 3u);
    EXPECT_EQ(withFinished[0].AwardList, std::vector{static_cast<int>(QL_1_2)});
    // Seven recent races are cut to five with or without a finished one, which therefore takes a
    // place from the recent ones.
    EXPECT_EQ(HistoryList(std::vector(7, two[0]), nullptr).size(), 5u);
    EXPECT_EQ(HistoryList(std::vector(7, two[0]), &finished).size(), 5u);

    EXPECT_EQ(TagOf({.AwardList = {QL_2_5}, .OddsList = {20}}).tag, "");
    // Two pairs alone would read "Multiplex"; the jackpot takes precedence.
    const HistoryTag jackpot = TagOf({.AwardList = {QL_2_5, QL_1_2}, .jackpot = 3});
    EXPECT_EQ(jackpot.tag, "Jackpot");
    EXPECT_EQ(jackpot.multiple, "X3");
    EXPECT_EQ(TagOf({.AwardList = {QL_1_6, QL_2_6}}).tag, "Multiplex");
}

TEST(QuirkyLemurRules, NumbersOffTheRaceAreLeftOut) {
    const Placings kept = Bounded({.first = {7, 2}, .second = {0}, .fallen = {-1, 6}, .rest = {1, 9}});
    EXPECT_THAT(kept.first, ElementsAre(2));
    EXPECT_TRUE(kept.second.empty());
    EXPECT_THAT(kept.fallen, ElementsAre(6));
    EXPECT_THAT(kept.rest, ElementsAre(1));
}

TEST(QuirkyLemurRules, TheBoardWritesTheLowerNumberFirstAndSharedPlacesInOrder) {
    // A single first and a single second are swapped to put the lower number in front, so the
    // first field can hold the monkey that came second.
    const BoardPlaces single = PlacesOnTheBoard({5}, {2});
    EXPECT_EQ(single.first, "2");
    EXPECT_EQ(single.second, "5");
    // With shared places nothing crosses over: 6 and 2 stay in the first field and are sorted
    // there.
    const BoardPlaces shared = PlacesOnTheBoard({6, 2}, {4, 1});
    EXPECT_EQ(shared.first, "26");
    EXPECT_EQ(shared.second, "14");
    EXPECT_EQ(PlacesOnTheBoard({3}, {}).second, "");
}

}  // namespace
}  // namespace gh::quirky_lemur
