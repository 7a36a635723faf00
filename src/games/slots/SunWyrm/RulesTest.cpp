/*
 * Checks the pricing of hand-written boards, the choice between the game's pay table and the
 * server's, and the mid symbols of the bet levels. Boards are written row by row as a player sees
 * them, while cells are numbered down each reel in turn, so the second reel holds cells 3 to 5.
 */
#include "games/slots/SunWyrm/Rules.h"

#include <gmock/gmock.h>

namespace gh::sun_wyrm {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A total bet of 25 stakes 1 on each way.
constexpr double kBet = 25;

// Each case gives the summed amount of the ordinary wins and, apart from it, the scatter's amount,
// since the two are priced on different stakes.
TEST(SunWyrmRules, WaysCountTheWildsFromTheSecondReel) {
    const struct {
        const char* what;
        Board board;
        double wins;
        double scatter;
    } cases[] = {
        {"1 x 3 x 1 aces: 5 x 3",
         BoardFromRows({{Ace, Ace, Ace, Nine, Ten}, {Jack, Ace, Queen, King, Nine}, {Ten, Wild, Carp, Ship, Queen}}),
         15, 0},
        {"three sun wyrms on every reel: 1000 x 243",
         BoardFromRows({{SunWyrm, SunWyrm, SunWyrm, SunWyrm, SunWyrm},
                        {SunWyrm, SunWyrm, SunWyrm, SunWyrm, SunWyrm},
                        {SunWyrm, SunWyrm, SunWyrm, SunWyrm, SunWyrm}}),
         243'000, 0},
        {"wilds on the first reel start nothing but their own 27 ways: 5 x 27",
         BoardFromRows({{Wild, Wild, Wild, Nine, Queen}, {Wild, Wild, Wild, Ten, King}, {Wild, Wild, Wild, Jack, Ace}}),
         135, 0},
        {"a scatter and two wilds are three scatter reels, on the whole bet: 5 x 25; nine and ten 5 each",
         BoardFromRows(
             {{Scatter, Wild, Wild, Jack, Queen}, {Nine, King, Ace, Queen, Jack}, {Ten, Carp, Ship, Ingot, Dragon}}),
         10, 125},
        {"two reels pay nothing",
         BoardFromRows({{Carp, Carp, Nine, Carp, Carp}, {Ten, Jack, Queen, King, Ace}, {Ship, Ship, Ten, Ship, Ship}}),
         0, 0},
    };
    for (const auto& [what, board, wins, scatter] : cases) {
        const Outcome outcome = AwardCal(board, kBet);
        double sum = 0;
        for (const Win& win : outcome.wins) sum += win.amount;
        // Exact comparison of doubles holds because 25 / 25 is exactly 1 and the pays are whole
        // numbers.
        EXPECT_EQ(sum, wins) << what;
        EXPECT_EQ(outcome.scatters.amount, scatter) << what;
        // A board without a paying scatter run must leave the flag false, not just the amount at
        // 0.
        EXPECT_EQ(outcome.scatters.isWin, scatter > 0) << what;
    }
}

TEST(SunWyrmRules, AWinNamesItsSymbolReelsWaysAndCells) {
    const Board board =
        BoardFromRows({{Ace, Ace, Ace, Nine, Ten}, {Jack, Ace, Queen, King, Nine}, {Ten, Wild, Carp, Ship, Queen}});
    // Twice the usual bet puts 2 on each way, so the amount below shows the stake as a factor of
    // its own: 5 x 2 x 3 = 30.
    const Outcome outcome = AwardCal(board, 50);
    // Stops the test here on a wrong size, before the first win is read from a list that may be
    // empty.
    ASSERT_EQ(outcome.wins.size(), 1u);
    const Win& ace = outcome.wins[0];
    EXPECT_EQ(ace.symbol, Ace);
    EXPECT_EQ(ace.count, 3);
    EXPECT_EQ(ace.ways, 3);
    EXPECT_EQ(ace.pay, 5);
    EXPECT_EQ(ace.amount, 5 * 2 * 3);
    // Reel 1 row 0; reel 2 rows 0, 1 and the wild in row 2; reel 3 row 0.
    EXPECT_THAT(ace.cells, UnorderedElementsAre(0, 3, 4, 5, 6));
}

// The server's table pays 7 for three aces where the game's own pays 5, so the total over 3 ways
// tells which one was used: 21 or 15.
TEST(SunWyrmRules, TheServersTableHoldsFromItsEightyFirstEntry) {
    const Board board =
        BoardFromRows({{Ace, Ace, Ace, Nine, Ten}, {Jack, Ace, Queen, King, Nine}, {Ten, Wild, Carp, Ship, Queen}});
    ServerPays server{{PayKey(Ace, 3), 7}};
    // Filler keys bring the table to 80 entries, the ace's included, one short of the threshold.
    for (int key = 1000; std::ssize(server) < 80; ++key) server[key] = 1;
    EXPECT_EQ(AwardCal(board, kBet, ServerPaysOr(kPays, server, kServerTableFrom)).Total(), 15);
    // A key outside the filler's range, so it adds the 81st entry instead of overwriting one.
    server[2000] = 1;
    EXPECT_EQ(AwardCal(board, kBet, ServerPaysOr(kPays, server, kServerTableFrom)).Total(), 7 * 3);
}

TEST(SunWyrmRules, EachLevelBringsOneMoreGoldenForm) {
    EXPECT_THAT(MidSymbolsAt(1), ElementsAre(Ingot, Carp, Ship, Dragon));
    EXPECT_THAT(MidSymbolsAt(3), ElementsAre(GoldenIngot, GoldenCarp, Ship, Dragon));
    EXPECT_THAT(MidSymbolsAt(5), ElementsAre(GoldenIngot, GoldenCarp, GoldenShip, SunWyrm));
    // One past the top level, where no symbols are defined.
    EXPECT_THAT(MidSymbolsAt(6), ElementsAre());
}

}  // namespace
}  // namespace gh::sun_wyrm
