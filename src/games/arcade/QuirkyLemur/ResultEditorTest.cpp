/*
 * Checks the making of records and the stepping through them, first on a bare editor and then in
 * the running scene. The bare editor is reused from step to step, so each Save also has to replace
 * what the one before it left. The scene test compares the index before and after one full round.
 */
#include "games/arcade/QuirkyLemur/ResultEditor.h"

#include "games/arcade/QuirkyLemur/Manager.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh::quirky_lemur {
namespace {

using enum QuirkyLemur_GameType;
using testing::ElementsAre;
using testing::Pair;

// Each entry becomes a record of its pairs and values; a repeated pair or a missing value stops the records before
// that entry, and the index runs 0, 1, 0 over what was made.
TEST(QuirkyLemurResultEditor, MakesARecordOfEachEntryUntilABadOne) {
    QuirkyLemur_ResultEditor editor;
    // The second entry has a value, 99, with no pair to go with it, which is allowed. The third
    // repeats 4_5 and stops the records, so the fourth, though sound, must not appear: 2 records
    // from 4 entries.
    editor.EditorList = {
        {.gameType = Eagle, .mainKey = QL_2_5, .mainValue = 20, .Jackpot = 0},
        {.gameType = ApeRegentJPMulti,
         .mainKey = QL_1_2,
         .mainValue = 3,
         .subKey = {QL_1_4, QL_3_6},
         .subValue = {10, 80, 99},
         .OpenPrizeType = true,
         .Jackpot = 3},
        {.gameType = Normal, .mainKey = QL_1_3, .subKey = {QL_4_5, QL_4_5}, .subValue = {1, 2}},
        {.gameType = Normal, .mainKey = QL_5_6},
    };
    {
        ExpectedErrors errors("the races stop before it");
        editor.Save();
    }
    ASSERT_EQ(editor.GameList.size(), 2u);
    const QuirkyLemur_RtBaseGame& eagle = editor.GameList[0];
    EXPECT_EQ(eagle.gameType, Eagle);
    EXPECT_THAT(eagle.EditorMainResult, ElementsAre(Pair(QL_2_5, 20)));
    EXPECT_TRUE(eagle.EditorSubResult.empty());
    const QuirkyLemur_RtBaseGame& ape = editor.GameList[1];
    // The map is ordered by key, so the pairs can be matched in sequence; the surplus 99 has left
    // no trace.
    EXPECT_THAT(ape.EditorSubResult, ElementsAre(Pair(QL_1_4, 10), Pair(QL_3_6, 80)));
    EXPECT_TRUE(ape.OpenPrizeType);
    EXPECT_EQ(ape.Jackpot, 3);

    const std::vector<std::pair<std::vector<QuirkyLemur_LampEditor>, const char*>> bad = {
        {{{.mainKey = QL_1_3, .subKey = {QL_1_3}, .subValue = {1}}}, "the main pair again"},
        {{{.mainKey = QL_1_3, .subKey = {QL_2_3, QL_2_4}, .subValue = {1}}}, "a value short"},
    };
    for (const auto& [entries, why] : bad) {
        editor.EditorList = entries;
        ExpectedErrors errors("the races stop before it");
        editor.Save();
        // On the first pass this also shows that the two records made earlier were cleared.
        EXPECT_TRUE(editor.GameList.empty()) << why;
    }

    // The list still holds the last bad entry, so resizing adds only the second one, and the line
    // below overwrites the first.
    editor.EditorList.resize(2, {.mainKey = QL_5_6});
    editor.EditorList[0] = {.mainKey = QL_1_6};
    editor.Save();
    editor.GameListIndex = -1;
    std::vector<int> steps;
    // With two records the index goes from -1 to 0, then 1, then reaches 2 and wraps to 0.
    for (int reset = 0; reset < 3; ++reset) {
        editor.Next();
        steps.push_back(editor.GameListIndex);
    }
    EXPECT_THAT(steps, ElementsAre(0, 1, 0));

    QuirkyLemur_ResultEditor empty;
    empty.Save();
    EXPECT_EQ(empty.GameListIndex, -1);
    empty.Next();
    EXPECT_EQ(empty.GameListIndex, 0);
}

class QuirkyLemurEditorTest : public ClientTest {};

// With the setting IsRealResult off, the scene's races are made at the start and each reset moves on to the next.
TEST_F(QuirkyLemurEditorTest, EachResetMovesOnInTheDeveloperMode) {
    UseAsset("settings.json", R"({"IsRealResult": false})");
    SignIn();
    Enter("QuirkyLemur");
    auto& game = static_cast<QuirkyLemurGM&>(Game());
    const QuirkyLemur_ResultEditor& editor = *game.mResultEditor;
    // Equal sizes mean that none of the scene's own entries was refused.
    ASSERT_EQ(editor.GameList.size(), editor.EditorList.size());
    PlayUntil("the bet time", [&] { return game._s.Is<State_BetTime>(); });
    // Later steps are measured from this value, so the test doesn't depend on how many resets came
    // before the first bet time.
    const int first = editor.GameListIndex;
    ASSERT_GE(first, 0) << "the first reset has moved on";
    // Waiting for the result first matters: the game is still in the bet time, so a wait for that
    // state alone would be met by the same round.
    PlayUntil("the result", [&] { return game._s.Is<State_RelutCalculation>(); });
    PlayUntil("the next bet time", [&] { return game._s.Is<State_BetTime>(); });
    EXPECT_EQ(editor.GameListIndex, (first + 1) % std::ssize(editor.GameList));
}

}  // namespace
}  // namespace gh::quirky_lemur
