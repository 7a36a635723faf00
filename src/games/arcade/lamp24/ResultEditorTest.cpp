#include "games/arcade/lamp24/ResultEditor.h"

#include "core/Stores.h"
#include "games/arcade/lamp24/Game.h"
#include "games/arcade/lamp24/States.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh::lamp24 {
namespace {

using testing::ElementsAre;

TEST(Lamp24ResultEditor, PlaysItsRoundsInTurnAndLeavesOutThoseItCannotMake) {
    Lamp24ResultEditor editor;
    editor.EditorList = {{.gameType = 1, .mainKey = 5},
                         {.gameType = 2, .mainKey = 14, .subKey = {3, 24}, .subValue = {0, 7}},
                         {.gameType = 2, .mainKey = 1, .subKey = {3, 4}, .subValue = {0}},
                         {.gameType = 2, .mainKey = 1, .subKey = {3, 3}, .subValue = {0, 0}},
                         {.gameType = 5, .mainKey = 11, .ExtraBonus = 9, .DoubleBonus = 2, .PlayerScoreList = {0, 4}}};
    editor.Save();
    ASSERT_EQ(editor.GameList.size(), 3u);
    EXPECT_TRUE(editor.GameList[0].sub.empty());
    EXPECT_EQ(editor.GameList[1].sub.at(24), 7);
    EXPECT_EQ(editor.GameList[2].bonus, 2);
    EXPECT_THAT(editor.GameList[2].seatWins, ElementsAre(0, 4));

    std::vector<int> played;
    for (int round = 0; round < 4; ++round) {
        editor.Next();
        played.push_back(editor.Current()->main.begin()->first);
    }
    EXPECT_THAT(played, ElementsAre(5, 14, 11, 5));
}

class ScriptedRoundsTest : public ClientTest {
protected:
    void SetUp() override {
        if (!BuildsAll({GameKind::Corvane, GameKind::MightyNugget, GameKind::Motrix3D})) {
            GTEST_SKIP() << "the rings of 24 lamps are tested with Corvane, MightyNugget and Motrix3D built together";
        }
        ClientTest::SetUp();
    }
};

// Each entry keeps the bonus of its own prize, whatever else it carries.
TEST(Lamp24ResultEditor, AnEntryTakesTheBonusOfItsPrize) {
    Lamp24ResultEditor editor;
    editor.EditorList = {{.gameType = 3, .mainKey = 2, .ExtraBonus = 20, .DoubleBonus = 3},
                         {.gameType = 5, .mainKey = 2, .ExtraBonus = 20, .DoubleBonus = 3},
                         {.gameType = 5, .mainKey = 2, .ExtraBonus = 20}};
    editor.Save();
    std::vector<int> bonuses;
    for (const ServerRound& round : editor.GameList) bonuses.push_back(round.bonus);
    EXPECT_THAT(bonuses, ElementsAre(20, 3, 0)) << "the lightning's extra, the flame's doubling, and a flame of none";
}

// With the setting off the rounds are the scene's, in turn: its first is a normal prize on result 5 and its second
// a shoot light to results 3 and 24, each with its seats' wins on the score board.
TEST_F(ScriptedRoundsTest, TheRoundsComeFromTheEditorInTurn) {
    UseAsset("settings.json", R"({"IsRealResult": false})");
    SignIn();
    Enter("MightyNugget");
    auto& game = static_cast<Lamp24Game&>(Game());
    const auto playRound = [&] {
        PlayUntil("the award", [&] { return game._s.Is<State_OpenAward>(); });
        const RoundRecord shown = *game.record;
        PlayUntil("the next bet time", [&] { return game._s.Is<State_BetTime>(); });
        return shown;
    };
    const RoundRecord first = playRound();
    EXPECT_EQ(first.AwardKind, GameType::Normal);
    EXPECT_THAT(first.mainLamp, ElementsAre(5));
    EXPECT_EQ(first.PlayerScoreList.at(2), 12.5);
    const RoundRecord second = playRound();
    EXPECT_EQ(second.AwardKind, GameType::ShootLight);
    EXPECT_THAT(second.subLamp, ElementsAre(3, 0));
    // The reset before the third round has moved on to its entry.
    EXPECT_EQ(game.mResultEditor->GameListIndex, 2);
}

// Corvane's round without a scripted one to play logs the error and shows the last scripted round again.
TEST_F(ScriptedRoundsTest, CorvanesRoundWithoutAScriptShowsTheLastOneAgain) {
    UseAsset("settings.json", R"({"IsRealResult": false})");
    SignIn();
    Enter("Corvane");
    auto& game = static_cast<Lamp24Game&>(Game());
    PlayUntil("the award", [&] { return game._s.Is<State_OpenAward>(); });
    const RoundRecord first = *game.record;
    PlayUntil("the next bet time", [&] { return game._s.Is<State_BetTime>(); });
    game.mResultEditor->EditorList.clear();
    const ExpectedErrors errors("測試結果未給值");
    PlayUntil("the next award", [&] { return game._s.Is<State_OpenAward>(); });
    ASSERT_TRUE(game.record);
    EXPECT_EQ(game.record->AwardKind, first.AwardKind);
    EXPECT_EQ(game.record->mainLamp, first.mainLamp);
    PlayUntil("the wait", [&] { return game._s.Is<State_ArtReset>(); });
}

}  // namespace
}  // namespace gh::lamp24
