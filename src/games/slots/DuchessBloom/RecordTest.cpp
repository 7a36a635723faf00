/*
 * Checks the two ways DuchessBloom's results come in: a live round decoded into the shared Round()
 * store, and a history row's text read into pages. Decode goes through the game's registered room,
 * so the first test covers that registration too and has to drop the shared state when it ends.
 * The history tests call ReadRecord directly with screens joined by "?" and closed by ";". They
 * cover a full record, awards with empty fields, and text that has to throw.
 */
#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "games/slots/DuchessBloom/History.h"
#include "rooms/GameDescriptor.h"

namespace gh::duchess_bloom {
namespace {

// Finds the room by its game kind. Without a matching entry nothing is decoded, and the checks on
// Round() then fail.
void Decode(GameInfo info) {
    for (const GameDescriptor& game : BuiltGames()) {
        if (std::ranges::count(game.kinds, GameKind::DuchessBloom) > 0) {
            GameData round;
            round.userData = UserData{};
            round.gameInfo = std::move(info);
            game.room.decode(round);
        }
    }
}

// A round without one of the lists, or with one award, ends the decoding with an error at that store.
TEST(DuchessBloomRoom, TheListsAndBothAwardsComeBeforeTheCellsOrTheGameWaits) {
    const std::vector<int> cells(30, 3);
    // The stores' names are shifted against the message's: WildMultiplier arrives in
    // Round().LeftWild_X, and the message's LeftWild_X, the pools, in Round().RightWild_X.
    Decode({.SlotIcon = cells,
            .WildMultiplier = std::vector<int>(30, 2),
            .LeftWild_X = std::vector{0, 8, 12},
            .ExtData2 = std::vector{12.5, 40.0}});
    EXPECT_EQ(Round().LeftWild_X, std::vector<int>(30, 2));
    EXPECT_EQ(Round().RightWild_X, (std::vector{0, 8, 12}));
    EXPECT_EQ(Round().LBonus, 12.5);
    EXPECT_EQ(Round().RBonus, 40);
    EXPECT_EQ(Round().SlotInfo.size(), 30u);

    // The first decode left 30 cells here; without clearing them the check for an empty list could
    // not show that the failed decode stopped before the cells.
    Round().SlotInfo.clear();
    EXPECT_THROW(
        Decode({.SlotIcon = cells, .WildMultiplier = std::vector{1}, .LeftWild_X = std::vector{0}, .ExtData2 = {3.0}}),
        std::exception);
    EXPECT_TRUE(Round().SlotInfo.empty()) << "one award is missing";
    // The first award and the pools were stored before the missing second award threw, which pins
    // the order of the stores.
    EXPECT_EQ(Round().LBonus, 3);
    EXPECT_EQ(Round().RightWild_X, std::vector{0});

    EXPECT_THROW(Decode({.SlotIcon = cells, .LeftWild_X = std::vector{5}, .ExtData2 = {3.0, 4.0}}), std::exception);
    EXPECT_TRUE(Round().SlotInfo.empty()) << "the multipliers are missing";
    // Still the {0} of the decode before, not {5}: the multipliers are read ahead of the pools, so
    // their absence stops the decoding earlier.
    EXPECT_EQ(Round().RightWild_X, std::vector{0});
    DropSharedState();
}

// A screen is fifteen symbols, fifteen multipliers and its awards, parted by "!". The first
// symbol, 11, is the respin rose; nothing follows the last "!", so this screen has no awards.
constexpr std::string_view kRespinScreen = "11,1,2,10,3,4,10,5,6,1,2,3,4,5,6!1,1,1,3,1,1,7,1,1,1,1,1,1,1,1!";
constexpr std::string_view kLastScreen =
    "10,1,2,10,3,4,10,5,6,1,2,3,4,5,6!2,1,1,3,1,1,9,1,1,1,1,1,1,1,1!1_13_5_0.05,26_0_14_0.14,";

TEST(DuchessBloomHistory, EachScreenHasItsPageWithItsMultipliersAndTags) {
    const HistoryRow row{.totalBet = 0.25,
                         .totalWin = 0.69,
                         .result = fmt::format("{}?{}?{};1_10_3", kRespinScreen, kRespinScreen, kLastScreen),
                         .bet = "0.01",
                         .jpBonusWin = "0.5"};
    const HistoryRound round = ReadRecord(row);
    // The checks below index the steps, so a wrong count has to end the test here.
    ASSERT_EQ(round.steps.size(), 3u);
    // The note comes from the last two fields of the tail after ";", here 1_10_3.
    EXPECT_EQ(round.note, "(10-3)");
    EXPECT_TRUE(round.free) << "the list's row stands on the free game's plate";
    EXPECT_TRUE(round.listNoteUnder) << "and its board rises over the free game's note";
    EXPECT_EQ(round.listInset, 10);
    EXPECT_FALSE(ReadRecord({.result = fmt::format("{};_0_0", kLastScreen)}).listNoteUnder)
        << "outside free games the board keeps its place";
    EXPECT_EQ(round.steps[0].title.Str(), "(10-3) (R-0) ");
    EXPECT_EQ(round.steps[2].title.Str(), "(10-3) (R-End) ");

    const HistoryBoard& first = round.steps[0].board;
    EXPECT_EQ(first.cells[0].overlay, "RespinMark");
    EXPECT_EQ(first.cells[0].text, "") << "a respin rose shows its mark, not its multiplier";
    EXPECT_EQ(first.cells[1].text, "") << "a multiplier of 1 shows nothing";
    EXPECT_EQ(first.cells[3].text, "x3");
    EXPECT_FALSE(round.steps[0].total) << "nothing was won on the first screen";

    const HistoryStep& last = round.steps[2];
    // The comma that ends the awards leaves an empty third entry: it gives no line here but does
    // count in the table's length below.
    ASSERT_EQ(last.lines.size(), 2u);
    EXPECT_EQ(last.lines[1].icon, "Symbol10");
    EXPECT_EQ(last.lines[1].win, 0.14);
    EXPECT_EQ(last.lines[1].iconStretch, Vec2(1, 1.5f)) << "the rose is drawn half as tall again";
    for (const HistoryLine& line : last.lines) {
        EXPECT_TRUE(line.label.IsEmpty()) << "an award row has no caption";
    }
    for (const HistoryStep& step : round.steps) {
        EXPECT_EQ(step.free, false) << "the detail's boards keep their own plate";
    }
    // A page's table allows 112 for each award entry, the empty one after the last "," too, and 336 under them.
    EXPECT_EQ(last.lineHeight, 112);
    // Two awards and the empty entry make 3 * 112 + 336 = 672.
    EXPECT_EQ(last.tableLength, 3 * 112 + 336);
    EXPECT_EQ(round.steps[0].tableLength, 336) << "a screen without awards";
    ASSERT_TRUE(last.total);
    EXPECT_EQ(last.total->bet, 0) << "the bet shows on the first screen only";
    // 0.69 less 0.5 is 0.19, which is also the sum of the two awards, 0.05 and 0.14; the tolerance
    // absorbs the rounding of the subtraction.
    EXPECT_NEAR(last.total->win, 0.19, 1e-9) << "the record's win less its jackpot";
}

// An award entry without its line, odds or win takes an unfilled row: it adds nothing to the total, gives no tag,
// and the record's other rows and pages still show.
TEST(DuchessBloomHistory, AnAwardLackingAFieldTakesAnUnfilledRowAndAddsNothing) {
    // Ends in "!" so that each case's awards can be appended directly. It holds no respin rose, so
    // a respin tag in the title can come only from the awards.
    constexpr std::string_view kCells = "10,1,2,10,3,4,10,5,6,1,2,3,4,5,6!1,1,1,1,1,1,1,1,1,1,1,1,1,1,1!";
    struct Case {
        std::string_view awards;
        std::vector<bool> blank;
        bool total;
        std::string_view title;
    };
    for (const Case& test : std::vector<Case>{
             {"_0_5_1,2_0_4_0.3,", {true, false}, true, ""},
             {"3_0__0.2,4_0_5_,", {true, true}, false, ""},
             {"26_0__0.14,", {true}, false, ""},
             {"26_0_14_0.14,", {false}, true, " (R-End) "},
         }) {
        const HistoryRound round =
            ReadRecord({.totalWin = 1, .result = fmt::format("{}?{}{};", kCells, kCells, test.awards), .bet = "0.01"});
        ASSERT_EQ(round.steps.size(), 2u) << test.awards;
        const HistoryStep& step = round.steps[1];
        // Stops the case before the loop below can index past the lines.
        ASSERT_EQ(step.lines.size(), test.blank.size()) << test.awards;
        for (std::size_t line = 0; line < test.blank.size(); ++line) {
            EXPECT_EQ(step.lines[line].blank, test.blank[line]) << test.awards << " line " << line;
        }
        // One filled row is enough for a total; with blank rows alone there is none, although the
        // record's win is 1.
        EXPECT_EQ(step.total.has_value(), test.total) << test.awards;
        EXPECT_EQ(step.title.Str(), test.title) << test.awards;
    }
}

TEST(DuchessBloomHistory, ARecordThatDoesNotReadThrowsSoThatItsRowStaysBlank) {
    for (const std::string_view result :
         {"1,2,3!1,1,1!;", "11,1,2,10,3,4,10,5,6,1,2,3,4,5,6!1,1,x;",
          "10,1,2,10,3,4,10,5,6,1,2,3,4,5,6!2,1,1,3,1,1,9,1,1,1,1,1,1,1,1!40_0_5_1,;"}) {
        EXPECT_ANY_THROW(ReadRecord({.result = std::string(result)})) << result;
    }
}

}  // namespace
}  // namespace gh::duchess_bloom
