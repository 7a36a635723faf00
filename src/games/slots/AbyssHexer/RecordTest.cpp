/*
 * Checks the two ways this game reads data from the server: a live round decoded into the shared
 * round store, and a finished round's record text turned into history pages. Decode goes through
 * the list of built games, so it also covers the game's registration there. The history tests call
 * ReadRecord and Miniature directly and inspect the boards, lines and totals they return, without
 * building a scene.
 */
#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "games/slots/AbyssHexer/History.h"
#include "games/slots/AbyssHexer/Shows.h"
#include "rooms/GameDescriptor.h"

namespace gh::abyss_hexer {
namespace {

// Leaves its result in the shared stores, not in a return value. The info is moved into the round,
// so this relies on a single descriptor listing the kind; with none, nothing is decoded.
void Decode(GameInfo info) {
    for (const GameDescriptor& game : BuiltGames()) {
        if (std::ranges::count(game.kinds, GameKind::AbyssHexer) > 0) {
            GameData round;
            round.userData = UserData{};
            round.gameInfo = std::move(info);
            game.room.decode(round);
        }
    }
}

TEST(AbyssHexerRoom, TheMultipliersAndTheExtraReelsValuesComeWithTheCells) {
    // Thirty multipliers for fifteen cells stand for a round with the extra reel: the grid's own,
    // then the raised ones.
    Decode({.SlotIcon = std::vector<int>(15, 11),
            .WildMultiplier = std::vector<int>(30, 3),
            .FreeGameAction = 1,
            .FreeGameTotalRound = 12,
            .FreeGameRound = 4,
            .LeftWild_X = std::vector{2, 5, 7}});
    // The store's fields are named differently from the message's: WildMultiplier is found in
    // LeftWild_X, and LeftWild_X in RightWild_X.
    EXPECT_EQ(Round().LeftWild_X, std::vector<int>(30, 3));
    EXPECT_EQ(Round().RightWild_X, (std::vector{2, 5, 7}));
    // Round 4 of 12 leaves eight to play.
    EXPECT_TRUE(Round().IgnoreBetCheck) << "free rounds remain";
    EXPECT_EQ(Round().SlotInfo.size(), 15u);
    // Clears the stores for the tests that follow. The checks above are EXPECTs, which carry on
    // after a failure, so this line is still reached.
    DropSharedState();
}

TEST(AbyssHexerHistory, TheOrbFeatureHasAPageAfterItsExtraReel) {
    // A text of 15 symbols, sharing its name with the game's cell count. Orbs lie in cells 0, 6
    // and 12, and the purple one, symbol 12, in cell 3.
    constexpr std::string_view kCells = "11,1,2,12,3,4,11,5,6,1,2,3,11,5,6";
    const HistoryRow row{
        .totalBet = 0.25,
        .totalWin = 1.2,
        .result = fmt::format("{}!2,0,0,1,0,0,100,0,0,0,0,0,5,0,0!1_13_10_0.1,?{}!12,0,0,11,0,0,100,0,0,0,0,0,15,0,0!"
                              "27_0_138_1.1,;1_12_4",
                              kCells, kCells),
        .bet = "0.01"};
    const HistoryRound round = ReadRecord(row);
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.note, "(12-4)");
    EXPECT_TRUE(round.free);
    // A free-game field of kind 0 is written, but the list draws it on the usual plate; the detail on the free one.
    HistoryRow kindZero = row;
    // Swaps just the kind, turning ";1_12_4" into ";0_12_4", so the note must stay the same.
    kindZero.result.replace(kindZero.result.rfind(";1_"), 3, ";0_");
    const HistoryRound zero = ReadRecord(kindZero);
    EXPECT_EQ(zero.note, "(12-4)");
    EXPECT_FALSE(zero.free);
    EXPECT_EQ(zero.steps.at(0).free, true);
    EXPECT_EQ(round.steps[0].board.cells[3].text, "x1") << "a multiplier of 1 is shown";
    EXPECT_EQ(round.steps[0].board.cells[1].text, "") << "no multiplier, no figure";
    EXPECT_EQ(round.steps[1].board.cells[6].text, "x100");
    // The figures take the look of their size: 1 and 2, 3 to 5, 6 to 9, 10 to 49, 50 and up; a hundred is smaller.
    const auto looks = [&](int step, int cell, int size) {
        return round.steps[step].board.cells[cell].textColor == kMultiplierColors[size];
    };
    // On the first page 2 and 5 fall into classes 0 and 1; on the second, 12 and 15 share class 3
    // and 100 is in class 4.
    EXPECT_TRUE(looks(0, 0, 0) && looks(0, 12, 1) && looks(1, 0, 3) && looks(1, 12, 3) && looks(1, 6, 4));
    EXPECT_LT(round.steps[1].board.cells[6].textScale, 1);
    EXPECT_EQ(round.steps[1].board.cells[0].textScale, 1);
    EXPECT_LT(round.steps[1].board.cells[6].textHeight, round.steps[1].board.cells[0].textHeight) << "and lower";
    // The awards end in ",", but the empty entry after it makes no row; it counts towards the
    // table's length alone.
    ASSERT_EQ(round.steps[1].lines.size(), 1u);
    EXPECT_EQ(round.steps[1].lines[0].icon, "Symbol12");
    EXPECT_TRUE(round.steps[1].lines[0].label.IsEmpty()) << "the orb stands alone";
    // The orbs' award belongs to no pay line, so its row carries no line bet.
    EXPECT_EQ(round.steps[1].lines[0].bet, std::nullopt);
    EXPECT_EQ(round.steps[1].lines[0].iconStretch.y, 1.5f) << "the orb is drawn half as tall again";
    EXPECT_EQ(round.steps[1].lines[0].iconStretch.x, 1);
    EXPECT_EQ(round.steps[1].total->bet, 0) << "the bet shows on the first page only";
    EXPECT_EQ(round.steps[0].total->bet, 0.25);

    // An award without its line, its odds or its win is an empty row, and adds nothing to the total.
    const HistoryRound unfilled =
        ReadRecord({.totalBet = 0.25,
                    .totalWin = 0.1,
                    .result = fmt::format("{}!0,0,0,0,0,0,0,0,0,0,0,0,0,0,0!2_13__0.5,3_13_10_,;", kCells),
                    .bet = "0.01"});
    // The first award lacks its odds and the second its win. Both still take a row.
    ASSERT_EQ(unfilled.steps[0].lines.size(), 2u);
    EXPECT_TRUE(unfilled.steps[0].lines[0].blank && unfilled.steps[0].lines[1].blank);
    // The total depends on the sum of the filled awards, here 0, even though the row itself
    // reports a win of 0.1.
    EXPECT_FALSE(unfilled.steps[0].total) << "nothing was won";
    const HistoryRound mixed =
        ReadRecord({.totalWin = 0.1,
                    .result = fmt::format("{}!0,0,0,0,0,0,0,0,0,0,0,0,0,0,0!_13_10_0.5,1_13_10_0.1,;", kCells),
                    .bet = "0.01"});
    ASSERT_EQ(mixed.steps[0].lines.size(), 2u);
    // This one lacks its line, so its 0.5 is left out of the sum.
    EXPECT_TRUE(mixed.steps[0].lines[0].blank);
    EXPECT_FALSE(mixed.steps[0].lines[1].blank);
    ASSERT_TRUE(mixed.steps[0].total);
    // The amount shown is the row's totalWin less any jackpot; the awards' sum merely decides
    // whether a total appears.
    EXPECT_EQ(mixed.steps[0].total->win, 0.1);
    // The odds are written as the whole number they are.
    const HistoryRound padded = ReadRecord(
        {.result = fmt::format("{}!0,0,0,0,0,0,0,0,0,0,0,0,0,0,0!1_13_010_0.1,26_0_07_0.2,;", kCells), .bet = "0.01"});
    ASSERT_EQ(padded.steps[0].lines.size(), 2u);
    // "010" is read as decimal 10 and "07" as 7, for pay lines and the orbs' award alike.
    EXPECT_EQ(padded.steps[0].lines[0].odds, "10");
    EXPECT_EQ(padded.steps[0].lines[1].odds, "7");

    // Three cells where the grid needs fifteen.
    EXPECT_ANY_THROW(ReadRecord({.result = "11,1,2!0,0,0!;"}));
    EXPECT_ANY_THROW(ReadRecord({.result = fmt::format("{}!0,0,0,0,0,0,0,0,0,0,0,0,0,0,0!31_0_1_1,;", kCells)}));
}

// The detail's award rows stand 112 apart, with three rows' room under the record's awards, each "," counting; a pay
// line's row has its picture and no words beside it.
TEST(AbyssHexerHistory, TheAwardListHasRoomUnderItsRowsAndLinesStandAlone) {
    constexpr std::string_view kCells = "11,1,2,12,3,4,11,5,6,1,2,3,11,5,6";
    constexpr std::string_view kNone = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const HistoryRound round =
        ReadRecord({.totalBet = 0.25,
                    .totalWin = 0.3,
                    .result = fmt::format("{}!{}!2_13_20_0.2,6_13_10_0.1,?{}!{}!;", kCells, kNone, kCells, kNone),
                    .bet = "0.01"});
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[0].lineHeight, 112);
    EXPECT_EQ(round.steps[0].tableLength, 3 * 112 + 336) << "two awards and the empty entry after the last \",\"";
    // An empty award field counts as no entries, which leaves just the room for three rows, 3 *
    // 112.
    EXPECT_EQ(round.steps[1].tableLength, 336) << "no awards";
    ASSERT_EQ(round.steps[0].lines.size(), 2u);
    EXPECT_FALSE(round.steps[0].lines[0].path.empty());
    EXPECT_TRUE(round.steps[0].lines[0].label.IsEmpty());
    // A pay line's row takes its bet from the record's line bet, unlike the orbs' award.
    EXPECT_EQ(round.steps[0].lines[0].bet, 0.01);
}

// The list's miniature writes a multiplier of one figure at 0.3, of two at 0.2 and a hundred at 0.15, standing 8, 3
// and 0 above the row's base, rows 29 apart.
TEST(AbyssHexerHistory, TheListsMiniatureSizesItsMultipliersByTheirFigures) {
    HistoryBoard board = HistoryBoard::Of(std::vector<int>(15, 1), 5, 3);
    board.cells[0].text = "x5";
    board.cells[1].text = "x20";
    board.cells[2].text = "x100";
    // ReadRecord already shrinks a hundred for the detail, to about 0.7. Miniature has to replace
    // that scale, not multiply it, or the ratio checked below would come out smaller.
    board.cells[2].textScale = 0.7f;
    const HistoryBoard miniature = Miniature(board);
    const HistoryCell& one = miniature.cells[0];
    const HistoryCell& two = miniature.cells[1];
    const HistoryCell& hundred = miniature.cells[2];
    EXPECT_FLOAT_EQ(two.textScale / one.textScale, 0.2f / 0.3f);
    EXPECT_FLOAT_EQ(hundred.textScale / one.textScale, 0.15f / 0.3f);
    // Heights are fractions of a row, so the miniature's row height of 29 turns them back into
    // distances.
    EXPECT_FLOAT_EQ((one.textHeight - two.textHeight) * 29, 5);
    EXPECT_FLOAT_EQ((one.textHeight - hundred.textHeight) * 29, 8);
    // Cells without a figure are skipped; taking the "x" off an empty text would throw.
    EXPECT_TRUE(miniature.cells[3].text.empty());

    // No awards and nothing after the ";": the thumbnail needs just one board to draw.
    const HistoryRound round = ReadRecord({.totalBet = 0.25,
                                           .result = "11,1,2,12,3,4,11,5,6,1,2,3,11,5,6!"
                                                     "2,0,0,1,0,0,100,0,0,0,0,0,5,0,0!;"});
    EXPECT_TRUE(round.thumbnail) << "the list draws the miniature";
}

}  // namespace
}  // namespace gh::abyss_hexer
