#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "core/ui/Look.h"
#include "core/ui/MoneyController.h"
#include "engine/Time.h"
#include "engine/widgets/Text.h"
#include "games/arcade/ApeRegent2/ArtSource.h"
#include "games/arcade/ApeRegent2/History.h"
#include "games/arcade/ApeRegent2/Manager.h"
#include "games/arcade/ApeRegent2/Sounds.h"
#include "games/arcade/ApeRegent2/States.h"
#include "games/arcade/lampring/LampRingTest.h"
#include "lobby/help/Instruction.h"
#include "net/protocol/GameData.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SoundPlays.h"

namespace gh::ape_regent2 {
namespace {

using testing::ElementsAre;

class ApeRegent2Test : public LampRingTest<QvGM> {
protected:
    ApeRegent2Test() : LampRingTest("ApeRegent2") {}
};

TEST_F(ApeRegent2Test, EveryPrizeShowsWhatTheServerDealt) {
    Sit();
    // Only a special prize without the open-prize flag, which is also a super round, runs to a special lamp first. A
    // prize is dealt either way.
    const struct {
        const char* scenario;
        std::optional<bool> specialRun;
    } kScenarios[] = {{"duel-lost", false},      {"super-round", true}, {"open-prize", false}, {"duel-won", false},
                      {"duel-bad-moves", false}, {"one-colour", {}},    {"linked-bonus", {}},  {"midas-x3", {}}};
    for (const auto& [scenario, specialRun] : kScenarios) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_OpenAward>();
        if (specialRun) EXPECT_EQ(game().HasSpecialRun(), *specialRun);
        PlayTo<State_ScoardBoard>();
        PlayFor(0.1f);
        EXPECT_EQ(game().mScoreBoardController->ChaAnim(), ArtSource::CharacterBoard(game().MainLight()));

        // The lamps of the rounds that fought include the further ones; without a duel only the main lamps stop.
        std::vector<int> dealt;
        for (const auto& [result, value] : Round().MainLamp) dealt.push_back(LampOf(result));
        const bool fought = game().mRollController->IsFight();
        if (fought && HasSubLamps(static_cast<EGameType>(Round().Prize))) {
            for (const auto& [result, value] : Round().SubLamp) dealt.push_back(LampOf(result));
        }
        EXPECT_THAT(game().mLampControl.board->WinLamps(), testing::UnorderedElementsAreArray(dealt));
        EXPECT_EQ(ToInt(WaitFor("LeftRoll").Get<RollObject>().Shown()), Round().LeftRollActor);
        EXPECT_EQ(ToInt(WaitFor("RightRoll").Get<RollObject>().Shown()), Round().RightRollActor);
        const int mainLight = Round().MainLamp.begin()->first;
        // The main lamp's odds are the bare number, on the score board and on the win board alike.
        const std::string odds = std::to_string(Room().MagnificationForm.at(FieldOf(mainLight) - 1));
        EXPECT_EQ(game().mScoreBoardController->GetNode().Child("MainLight").Child("MainOdds").Get<Text>().GetText(),
                  odds);
        EXPECT_EQ(game().YouWinBoard->Child("MainOdds").Get<Text>().GetText(), odds);

        PlayOut();
        ExpectCreditSettled();
        EXPECT_THAT(Room().mHistroyInfo.front().MainLamp, ElementsAre(mainLight));
    }

    ExpectRecordsRead(std::ssize(kScenarios));
}

// A developer's own room counts ten seconds of bet time, whatever the room's, and sounds them as the server's count:
// a tick at each of the last five seconds and the zero call, betting closing as the count reads 0.
TEST_F(ApeRegent2Test, TheTestModeCountsTenSecondsAloud) {
    UseAsset("settings.json", R"({"TsetStaticVar": true})");
    Sit();
    // The first bet time may have begun as the player sat down: the second is counted whole.
    PlayTo<State_BetTime>();
    PlayTo<State_ArtReset>();
    PlayTo<State_BetTime>();
    const double opened = Time::Now();
    // The first frame still sounds the room's bet time, as the server gave it.
    PlayFor(0.05f);
    SoundPlays plays;
    PlayUntil("betting to close", [&] { return !game().mBetPlaneController->IsBet; });
    EXPECT_NEAR(Time::Now() - opened, 9.5, 0.1);
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Time5), 5);
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Time0), 1);
    PlayOut();
}

// Each character's moves on the score board swell and shake the main lamp's picture about its size while the lamp
// keeps its own pulse: the picture stays in view, however long the moves loop.
TEST_F(ApeRegent2Test, TheMainLampKeepsItsSizeThroughEveryCharactersMoves) {
    Sit();
    Deal("lose");
    Stake();
    PlayTo<State_ScoardBoard>();
    const Node& lamp = game().mScoreBoardController->GetNode().Child("MainLight").Child("MainLamp");
    for (const char* clip : {"StoneSageBoard", "ChildBoard", "WuJingBoard", "MoWangBoard"}) {
        SCOPED_TRACE(clip);
        game().mScoreBoardController->PlayChaAnim(clip);
        for (int step = 0; step < 15; ++step) {
            PlayFor(0.1f);
            EXPECT_GT(lamp.scale.x, 0.7f);
            EXPECT_LT(lamp.scale.x, 1.4f);
        }
    }
    PlayOut();
}

// The score board writes the main lamp's odds as they come, a hundred and more too.
TEST_F(ApeRegent2Test, TheScoreBoardWritesTheMainOddsWhole) {
    Sit();
    const Node& odds = game().mScoreBoardController->GetNode().Child("MainLight").Child("MainOdds");
    for (const int value : {4, 99, 100, 250}) {
        game().mScoreBoardController->SetMainBoard(ArtSource::Lamp(1), value);
        EXPECT_EQ(odds.Get<Text>().GetText(), std::to_string(value));
    }
}

// Every reset covers every lamp. A stop blinks its lamp's cover, on and off four times in 1.6 s while the light still
// stands on it, and leaves it off; the other lamps stay covered, and the next reset covers the stopped one again.
TEST_F(ApeRegent2Test, AStopBlinksItsLampsCoverAndLeavesItOff) {
    Sit();
    Deal("win");
    Stake();
    PlayTo<State_OpenAward>();
    const int stop = LampOf(Round().MainLamp.begin()->first);
    ExpectTheStopBlinksItsCover(*game().mLampControl.board, [stop] { return stop; }, 3);
}

// A won lamp puts its rest picture away for its won look, whichever half of the ring it is on, until the next reset.
TEST_F(ApeRegent2Test, AWonLampPutsItsRestPictureAwayUntilTheReset) {
    Sit();
    const LampBoard& board = *game().mLampControl.board;
    const auto picture = [&board](int lamp) {
        return board.GetNode().Child(fmt::format("Lamp{}", lamp)).Child("Picture").Get<Image>().sprite;
    };
    for (const char* scenario : {"win", "two-lamps"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_ScoardBoard>();
        std::vector<int> results;
        for (const auto& [result, value] : Round().MainLamp) results.push_back(result);
        for (const auto& [result, value] : Round().SubLamp) results.push_back(result);
        for (const int result : results) {
            EXPECT_EQ(picture(LampOf(result)), FindSprite(ArtSource::WonLamp(result))) << "result " << result;
        }
        PlayOut();
        PlayTo<State_BetTime>();
        for (const int result : results) {
            EXPECT_EQ(picture(LampOf(result)), FindSprite(ArtSource::Lamp(result))) << "result " << result;
        }
    }
}

// Results 1 to 12 are the upper half and 13 to 24 the lower, three colours of each character in turn.
// The main run needs a main lamp queued: with none it starts nothing, and the next run with one still leaves from the
// lamp the ring rests on.
TEST_F(ApeRegent2Test, WithNoMainLampQueuedTheMainRunStartsNone) {
    Sit();
    LampControl& control = game().mLampControl;
    const int rest = control.StartLamp();
    control.Plan({}, {}, kUpperSpecialLamp);
    control.FirstLampTime();
    EXPECT_TRUE(control.board->run->mLampManager.GetLamps().empty());
    EXPECT_EQ(control.board->run->ReturnStatus(), LampState::None);
    EXPECT_EQ(control.StartLamp(), rest);
    const int main = rest == 5 ? 6 : 5;
    control.Plan({main}, {}, kUpperSpecialLamp);
    control.FirstLampTime();
    EXPECT_EQ(control.board->run->mLampManager.GetLamps().size(), 1u);
    EXPECT_EQ(control.StartLamp(), main);
}

TEST(ApeRegent2Boards, TheMainLampMovesAsItsCharacter) {
    const struct {
        int result;
        const char* clip;
    } kCases[] = {{1, "StoneSageBoard"},
                  {3, "StoneSageBoard"},
                  {4, "ChildBoard"},
                  {9, "WuJingBoard"},
                  {12, "MoWangBoard"},
                  {13, "StoneSageBoard"},
                  {17, "ChildBoard"},
                  {24, "MoWangBoard"},
                  {0, ""},
                  {25, ""}};
    for (const auto& [result, clip] : kCases) EXPECT_EQ(ArtSource::CharacterBoard(result), clip) << result;
}

TEST_F(ApeRegent2Test, TheLinkedBonusRollsItsDigitsAndTheMidasShowsItsMultiplier) {
    Sit();
    Deal("linked-bonus");
    Stake();
    PlayTo<State_ScoardBoard>();
    PlayFor(3.7f);
    const std::string rolled = game().mScoreBoardController->LotteryText();
    EXPECT_EQ(rolled.size(), std::size_t{5}) << "five digits roll, from 10000";
    EXPECT_GE(std::stoi(rolled), 10000);
    PlayFor(0.3f);
    // The bonus stands over the drums in its own colours, as the number it is.
    EXPECT_EQ(game().mScoreBoardController->LotteryText(), fmt::format("{}", static_cast<int>(Round().Bonus)));
    EXPECT_EQ(WaitFor("LotteryDigit4").Get<Text>().GetText(), "");
    EXPECT_NE(WaitFor("LotteryBonus").Get<Text>().style.color, look::kGoldValue.color);
    PlayOut();

    Deal("midas-x4");
    Stake();
    PlayTo<State_ScoardBoard>();
    EXPECT_EQ(Round().JpGameType, 4);
    EXPECT_EQ(WaitFor("AwardBoard/Caption").Get<Image>().sprite, FindSprite(ArtSource::Word(GameType::點石成金, 4)));
    PlayOut();
    ExpectCreditSettled();
}

// The award word is the prize's own picture at its own size, the midas one picture whatever its multiplier; a plain
// prize leaves the word as the last special prize left it.
TEST_F(ApeRegent2Test, TheAwardWordIsThePrizesPictureAtItsOwnSize) {
    Sit();
    const Image& word = game().AwardWordRotation->Child("Word").Get<Image>();
    const struct {
        const char* scenario;
        const char* picture;
    } kCases[] = {{"seal-of-gods", "Word5"}, {"midas-x2", "Word20"}, {"midas-x4", "Word20"}, {"duel-lost", "Word20"}};
    for (const auto& [scenario, picture] : kCases) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_OpenAward>();
        const Sprite expected = FindSprite(picture);
        ASSERT_TRUE(expected);
        EXPECT_EQ(word.sprite, expected);
        EXPECT_EQ(word.GetNode().RectSize(), expected.size);
        PlayOut();
    }
}

// The linked bonus is written as the number it is, neither rounded nor cut to the five drums; the next roll starts on
// the drums again.
TEST_F(ApeRegent2Test, TheLinkedBonusIsWrittenWhole) {
    Sit();
    game().AwardObject->SetActive(true);
    ScoreBoardController& board = *game().mScoreBoardController;
    for (const auto& [bonus, written] : {std::pair(1234.5, "1234.5"), {150000.0, "150000"}, {300.0, "300"}}) {
        board.SetAwrdBoard({.emblem = "Prize18", .lottery = true}, bonus);
        board.OpenScoreBoard();
        PlayFor(3.7f);
        EXPECT_EQ(board.LotteryText().size(), std::size_t{5}) << "the drums roll";
        PlayFor(0.3f);
        EXPECT_EQ(board.LotteryText(), written);
        board.SetClose();
    }
}

// StoneSage has no look of pain: the foe's blows leave him as he is. A foe he strikes shows its look of pain, its
// three pieces in place of its figure, until the exchange ends.
TEST_F(ApeRegent2Test, StoneSageKeepsHisLookAndAStruckFoeFallsToPieces) {
    ExpectHeroUnhurtAndStruckFoeInPieces();
}

// A foe short of moves, or with one it can't make, lets its turns pass: StoneSage still strikes his every move, and
// wins with the last.
TEST_F(ApeRegent2Test, AFoeWithoutAMoveLetsItsTurnPass) {
    Sit();
    const struct {
        std::vector<int> foe, sage;
    } kDuels[] = {{{1}, {0, 0, 0}}, {{5, 1}, {0, 0}}};
    game().AwardObject->SetActive(true);
    FightController& fight = *game().mFightController;
    for (const auto& duel : kDuels) {
        SCOPED_TRACE(testing::PrintToString(duel.foe));
        SoundPlays plays;
        fight.ActionSetting(duel.foe, duel.sage);
        fight.FightRun(EFighterlType::Spider, true, false);
        PlayUntil("the duel's end", [&] { return plays.Of(ApeRegent2_Sound::Fight_StoneSageWin_01) > 0; });
        EXPECT_EQ(plays.Of(ApeRegent2_Sound::Fight_NomaAtk_01), std::ssize(duel.sage));
        EXPECT_EQ(plays.Of(ApeRegent2_Sound::Fight_Lose), 0);
        fight.Close();
    }
}

// A foe of a kind that has no figure (StoneSage himself, say) fights in the last foe's figure: its skill makes no move
// and no sound, and StoneSage's blows on it none either; the duel still ends.
TEST_F(ApeRegent2Test, AnUnknownFoeFightsInTheLastFoesLookWithoutSounds) {
    Sit();
    game().AwardObject->SetActive(true);
    FightController& fight = *game().mFightController;
    const Image& figure = fight.GetNode().Child("FightStage").Child("LeftFighter").Child("Figure").Get<Image>();
    fight.ActionSetting({0}, {0});
    fight.FightRun(EFighterlType::Dragon, true, false);
    PlayFor(0.1f);
    EXPECT_EQ(figure.sprite, FindSprite("Foe2"));
    fight.Close();

    SoundPlays plays;
    fight.ActionSetting({1, 1}, {1, 1});
    fight.FightRun(static_cast<EFighterlType>(8), true, false);  // StoneSage
    PlayUntil("the duel's end", [&] { return plays.Of(ApeRegent2_Sound::Fight_StoneSageWin_01) > 0; });
    EXPECT_EQ(figure.sprite, FindSprite("Foe2")) << "the last foe's figure";
    for (int cue = ToInt(ApeRegent2_Sound::Fight_Dragon_Skill); cue <= ToInt(ApeRegent2_Sound::Fight_Spider_CrazyHit);
         ++cue) {
        EXPECT_EQ(plays.Of(static_cast<ApeRegent2_Sound>(cue)), 0) << cue;
    }
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Fight_Lose), 0);
    fight.Close();
}

// The main lamp's board stands in the middle, in its colour, a prize's board on its left and the linked bonus on its
// right, a little higher; the win board's main lamp has a base of its colour too.
TEST_F(ApeRegent2Test, TheScoreBoardsStandAroundTheMainLamp) {
    Sit();
    const struct {
        const char* scenario;
        bool award, lottery;
    } kRounds[] = {{"lose", false, false}, {"two-lamps", true, false}, {"linked-bonus", true, true}};
    for (const auto& [scenario, award, lottery] : kRounds) {
        Deal(scenario);
        Stake();
        PlayUntil("the score board", [this] { return game().mScoreBoardController->GetNode().ActiveSelf(); });
        PlayFor(0.5f);  // as the boards come in
        const Node& board = game().mScoreBoardController->GetNode();
        EXPECT_EQ(board.Child("MainLight").position, Vec3(0, 0, 0)) << scenario;
        const char* const kColours[] = {"BoardRed", "BoardGreen", "BoardYellow"};
        EXPECT_EQ(board.Child("MainLight").Get<Image>().sprite, FindSprite(kColours[ColourOf(game().MainLight())]))
            << "the main lamp's colour";
        EXPECT_EQ(game().YouWinBoard->Child("MainLightBase").Get<Image>().sprite,
                  FindSprite(kColours[ColourOf(game().MainLight())]))
            << "the win board's main lamp";
        EXPECT_EQ(board.Child("AwardBoard").ActiveSelf(), award) << scenario;
        if (award) EXPECT_EQ(board.Child("AwardBoard").position, Vec3(-325, 0, 0)) << scenario;
        // The award board is its base and the prize's title, with no emblem of the prize.
        if (award) EXPECT_FALSE(board.Child("AwardBoard").Child("Emblem").ActiveSelf()) << scenario;
        if (award) EXPECT_TRUE(board.Child("AwardBoard").Child("Caption").ActiveSelf()) << scenario;
        EXPECT_EQ(board.Child("LotteryBoard").ActiveSelf(), lottery) << scenario;
        if (lottery) EXPECT_EQ(board.Child("LotteryBoard").position, Vec3(350, 20, 0)) << scenario;
        PlayOut();
    }
}

// Each fault reaches the show in the state-3 store; the round still ends and pays what the server paid.
TEST_F(ApeRegent2Test, ARoundSettlesWhateverIsWrongWithItsResult) {
    Sit();
    const std::function<void()> kFaults[] = {
        [] { ServerLamps::Get().main.clear(); },
        [] { Round().Prize = 40; },
        [] { ServerLamps::Get().sub = {{5, 0}, {6, 0}, {7, 0}, {8, 0}}; },
        [] { ServerLamps::Get().sub[31] = 0; },
        [] { Room().MagnificationForm.clear(); },
        [] { Round().LeftRollActor = Round().RightRollActor = 99; },
        [] { Round().PlayerFightMove = {7, 7}; },
        [] { Round().EnemyFightMove = {}; },
        [] { Round().EnemyFightMove = {3, 2, 9}; },
        [] { Round().FreeType = -3; },
    };
    ExpectEachFaultSettles("two-lamps", kFaults);
}

TEST_F(ApeRegent2Test, TheBetSongFollowsTheTablesNumber) {
    Sit();
    PlayTo<State_BetTime>();
    for (const auto& [number, song] : {std::pair(7, ApeRegent2_Song::BetMusic2),
                                       {6, ApeRegent2_Song::BetMusic1},
                                       {11, ApeRegent2_Song::BetMusic7}}) {
        Round().SubGameInfo = number;
        QvGM::PlayRandomBetMusic();
        PlayFor(3);
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(song)) << number;
    }
    Round().SubGameInfo = -1;
    QvGM::PlayRandomBetMusic();
    PlayFor(3);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(ApeRegent2_Song::BetMusic7)) << "a negative number plays nothing new";
}

TEST(ApeRegent2Result, TheFurtherLampsNameTheColourAndTheCharacter) {
    Sys().IsRealResult = true;
    ResultProcessor processor;
    Round().Prize = ToInt(EGameType::顏色全中);
    ServerLamps::Get().main = {{2, 0}};
    ServerLamps::Get().sub = {{5, 0}, {0, 0}, {23, 0}};
    const RtBaseGame live = processor.CalculateRealResult();
    EXPECT_EQ(live.resultColor, 1) << "the last lamp decides: 23 is green";
    EXPECT_EQ(live.resultAnimal, EAnimalType::MoWang);

    ServerLamps::Get().sub = {};
    EXPECT_EQ(processor.CalculateRealResult().AwardKind(), GameType::綠燈全中) << "kept from the round before";

    ResultEditor editor;
    editor.GameList = {{.gameType = EGameType::腳色全中, .mainResult = {{1, 0}}, .subResult = {{8, 0}, {12, 0}}}};
    EXPECT_EQ(processor.CalculateFakeResult(editor)->AwardKind(), GameType::悟淨全中) << "here the first decides";
    editor.GameList[0].subResult = {{0, 0}, {12, 0}};
    EXPECT_EQ(processor.CalculateFakeResult(editor)->resultAnimal, EAnimalType::WuJing)
        << "a first lamp that isn't a result leaves the character as it was";
    editor.GameList.clear();
    const ExpectedErrors noResults("測試結果未給值");
    EXPECT_EQ(processor.CalculateFakeResult(editor), std::nullopt);
}

TEST(ApeRegent2Record, FoldsTheLowerLampsOntoTheirFieldsAndPaysTheMultiplier) {
    // Main lamp 17 (green Child below) is field 5, at 8 times 2; a further lamp 5 hits it too, and 13 hits field 1.
    const HistoryRound round = ReadRecord({.totalBet = 12,
                                           .totalWin = 190,
                                           .result = "15;17;5,13;2;",
                                           .bet = "1,0,0,0,10,0,0,0,0,0,0,0",
                                           .odds = "40,20,11,7,8,12,7,4,25,13,8,4",
                                           .bonusWin = "0"});
    const HistoryStep& step = round.steps.at(0);
    ASSERT_EQ(step.lines.size(), std::size_t{kResultKeys});
    const HistoryLine& main = step.lines.at(4);
    EXPECT_EQ(main.odds, "8 X 2");
    EXPECT_EQ(main.win, 8 * 10 * 2 + 8 * 10);
    EXPECT_THAT(main.badges, ElementsAre("StarMain", "StarSide"));
    EXPECT_TRUE(main.badgesStacked) << "the stars stand in one column";
    EXPECT_TRUE(main.label.IsEmpty()) << "a line names no lamp";
    EXPECT_EQ(step.lines.at(0).win, 40);
    EXPECT_FALSE(step.lines.at(1).lit);
    EXPECT_EQ(step.total->win, 190);

    const HistoryRound bonus = ReadRecord({.totalBet = 2,
                                           .totalWin = 30,
                                           .result = "12;24;;;800",
                                           .bet = "0,0,0,0,0,0,0,0,0,0,0,2",
                                           .odds = "40,20,11,7,8,12,7,4,25,13,8,4",
                                           .bonusWin = "16"});
    EXPECT_EQ(bonus.steps.at(0).lines.at(11).win, 8);
    EXPECT_EQ(bonus.steps.at(0).lines.back().bet, 16) << "the bonus's win stands in the bet's place";
    EXPECT_EQ(bonus.steps.at(0).lines.back().win, std::nullopt);
    EXPECT_FALSE(bonus.steps.at(0).lines.back().lit) << "the bonus's line carries no mark of a win";
    EXPECT_EQ(bonus.steps.at(0).total->win, 14) << "the bonus has a line of its own";
    const std::vector<HistoryLine>& lines = bonus.steps.at(0).lines;
    ASSERT_EQ(lines.size(), std::size_t{kResultKeys + 2});
    EXPECT_TRUE(bonus.steps.at(0).untotalled) << "the total is drawn among the lines, above the bonus's";
    EXPECT_EQ(lines.at(kResultKeys).bet, 2);
    EXPECT_EQ(lines.at(kResultKeys).win, 14);
}

// In the records' list a special prize shows its own picture alone and an ordinary one its main lamp; the detail shows
// a special prize's picture beside its main lamp.
TEST_F(ApeRegent2Test, TheRecordsListShowsASpecialPrizeByItsPictureAlone) {
    Sit();
    const auto painted = [this](const HistoryPainter& paint) {
        Node& area = AddNode(game().GetNode(), "Area", {}, {300, 100});
        paint(area);
        std::vector<std::string> names;
        for (const auto& child : area.Children()) names.push_back(child->name);
        area.Destroy();
        return names;
    };
    const HistoryRow row{.bet = "0,0,0,0,0,0,0,0,0,0,0,0", .odds = "40,20,11,7,8,12,7,4,25,13,8,4", .bonusWin = "0"};
    HistoryRow special = row;
    special.result = "9;7;8,9;;";  // one character, told by the first further lamp: WuJing
    const HistoryRound oneCharacter = ReadRecord(special);
    EXPECT_THAT(painted(oneCharacter.thumbnail), ElementsAre(ArtSource::SpAward(GameType::悟淨全中)));
    EXPECT_THAT(painted(oneCharacter.steps.at(0).picture),
                ElementsAre(ArtSource::SpAward(GameType::悟淨全中), ArtSource::Lamp(7)));
    HistoryRow plain = row;
    plain.result = "1;5;;;";
    EXPECT_THAT(painted(ReadRecord(plain).thumbnail), ElementsAre(ArtSource::Lamp(5)));
    // One character or one colour without a further lamp that tells which shows no picture in the list, and in the
    // detail its main lamp alone.
    for (const char* untold : {"9;7;;;", "9;7;25;;", "14;7;0;;"}) {
        special.result = untold;
        const HistoryRound round = ReadRecord(special);
        EXPECT_THAT(painted(round.thumbnail), testing::IsEmpty()) << untold;
        EXPECT_THAT(painted(round.steps.at(0).picture), ElementsAre(ArtSource::Lamp(7))) << untold;
    }
}

TEST_F(ApeRegent2Test, OpeningTheTableStopsTheHallsSongAlone) {
    ExpectHallSoundPlaysOnAsTheTableOpens();
}

// Back at the table a seat is told it is connecting, and one whose stake fell short waits for the other players.
TEST_F(ApeRegent2Test, TheWaitForTheNextBetTimeTellsWhetherTheSeatSatOut) {
    ExpectResetTips(TipStatus::WaittingPlayer, TipStatus::ConnectSystem);
}

// Once betting has closed the tip says the bets are being gathered, and then that the result is being drawn.
TEST_F(ApeRegent2Test, OnceBettingHasClosedTheTipsFollowTheBetsAndTheResult) {
    ExpectClosedBetsTips(TipStatus::SameStatus, TipStatus::OpenAward);
}

TEST_F(ApeRegent2Test, TheStakedFieldsLightAsTheBetsAreAllIn) {
    ExpectStakedFieldsLightAsTheBetsAreAllIn<State_OpenAward>();
}

// Each tip gives the banner its own size: the wait for the other players the wide one, the wait for the table the
// narrow one, and the closed bets the middle one. The result plane comes without a tip.
TEST_F(ApeRegent2Test, EachTipHasItsBannersSizeAndTheResultHasNone) {
    Sit();
    const auto expectBanner = [this](TipStatus status, Vec2 size) {
        PlayUntil("the tip", [&] { return game().Status->Shown() == status; });
        EXPECT_EQ(WaitFor("TipPlane/Banner").size, size) << ToInt(status);
    };
    Deal("refused");
    Stake();
    expectBanner(TipStatus::SameStatus, {525, 180});
    expectBanner(TipStatus::OpenAward, {525, 180});
    PlayTo<State_RelutCalculation>();
    PlayFor(1);
    EXPECT_EQ(game().Status->Shown(), std::nullopt);
    expectBanner(TipStatus::WaittingPlayer, {840, 155});
    Deal("lose");
    Stake();
    PlayTo<State_RelutCalculation>();
    expectBanner(TipStatus::ConnectSystem, {400, 180});
    PlayOut();
}

TEST_F(ApeRegent2Test, TheJackpotsAreWorthTheShareTheBetWins) {
    ExpectJackpotsWorthTheShareTheBetWins();
}

TEST_F(ApeRegent2Test, ASeatShowsWhetherItIsTakenAndItsNumber) {
    ExpectSeatsShowOnlyWhetherTaken();
}

TEST_F(ApeRegent2Test, TheBetPanelWritesBareOdds) {
    ExpectBareBettingOdds();
}

TEST_F(ApeRegent2Test, ADevelopersKeyHFillsTheStripAtAnyMomentOfTheRound) {
    ExpectKeyHFillsTheStripAtAnyMoment<State_OpenAward>();
}

TEST_F(ApeRegent2Test, AChipsValueIsNarrowedByItsLength) {
    ExpectChipValuesNarrowed(0.7f);
}

// The help's jackpot page writes the shares that the two bets win as percentages.
TEST_F(ApeRegent2Test, TheJackpotSharesAreWrittenAsPercentages) {
    Sit();
    Tap("HelpButton");
    for (int page = 0; page < 10 && Sight::Find("HalfJackpotBetRow") == nullptr; ++page) Tap("HelpNextButton");
    EXPECT_EQ(TextOf("HalfJackpotBetRow/Share"), "50%");
    EXPECT_EQ(TextOf("WholeJackpotBetRow/Share"), "100%");
    EXPECT_EQ(TextOf("HalfJackpotBet"), "@" + ScoreText(SpRank().HalfJPGetMinBet));
    EXPECT_EQ(TextOf("WholeJackpotBet"), "@" + ScoreText(SpRank().AllJPGetMinBet));
}

// The bet panel's instruction button opens the instruction, with the shares of the jackpots, and sounds as the other
// tools do, within the bet time and once it is over.
TEST_F(ApeRegent2Test, TheInstructionButtonOpensTheInstructionWithTheToolsSound) {
    Sit();
    PlayTo<State_BetTime>();
    SoundPlays plays;
    Tap("InstructionButton");
    ASSERT_TRUE(Instruction::IsOpen());
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Bet1), 1);
    for (int page = 0; page < 10 && Sight::Find("HalfJackpotBetRow") == nullptr; ++page) Tap("HelpNextButton");
    EXPECT_EQ(TextOf("HalfJackpotBetRow/Share"), "50%");
    Tap("HelpCloseButton");
    ASSERT_FALSE(Instruction::IsOpen());

    PlayUntil("the bets to close", [this] { return !game().mBetPlaneController->IsBet; });
    Tap("InstructionButton");
    EXPECT_TRUE(Instruction::IsOpen());
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Bet1), 2);
}

// The help marks its pages by a row of dots, the current one filled, and writes no page number; it does not turn past
// its last page, and opens again on the first.
TEST_F(ApeRegent2Test, TheHelpMarksItsPagesByDots) {
    Sit();
    Tap("HelpButton");
    const auto filled = [] {
        std::vector<int> current;
        for (int dot = 0; const Node* node = Sight::Find(fmt::format("HelpPageDot{}", dot)); ++dot) {
            if (node->Get<Image>().sprite == FindSprite("Circle")) current.push_back(dot);
        }
        return current;
    };
    EXPECT_EQ(Sight::Find("HelpPageNumber"), nullptr);
    ASSERT_NE(Sight::Find("HelpPageDot1"), nullptr);
    EXPECT_THAT(filled(), ElementsAre(0));
    Tap("HelpNextButton");
    EXPECT_THAT(filled(), ElementsAre(1));
    for (int page = 0; page < 10 && WaitFor("HelpNextButton").Get<Button>().interactable; ++page) Tap("HelpNextButton");
    const int last = filled().at(0);
    EXPECT_EQ(Sight::Find(fmt::format("HelpPageDot{}", last + 1)), nullptr);
    Tap("HelpCloseButton");
    Tap("HelpButton");
    EXPECT_THAT(filled(), ElementsAre(0));
}

TEST_F(ApeRegent2Test, ACancelSendsTheEmptyFormFromTheSeatsRecordAndThenFromTheForm) {
    ExpectCancelSendsTheEmptyForm(2);
}

TEST_F(ApeRegent2Test, AutoRepeatsLastRoundOnlyWhileTheCreditCoversItBeforeTheLimit) {
    ExpectAutoRepeatsOnlyWhatTheCreditCoversUncut();
}

TEST_F(ApeRegent2Test, RepeatIsEnabledForLastRoundsStakesBeyondTheCredit) {
    ExpectRepeatBeyondTheCredit(true);
}

// Two plain rounds stand 90 apart on the strip, two special ones 125 and a plain and a special one 110, over 570 from
// the first; the rounds take no more than ten units of room, a special one two.
TEST(ApeRegent2Strip, ShowsTheRoundsThatReachNoLowerThanItsFoot) {
    const auto rounds = [](std::string_view kinds) {
        std::vector<StripEntry> entries;
        for (const char kind : kinds) entries.push_back({.picture = "Lamp", .special = kind == 'S'});
        return entries;
    };
    const struct {
        std::string_view kinds;
        std::size_t shown;
    } kStrips[] = {{"", 0},         {"NNNNNNNNNN", 7},  // the eighth would stand 630 down
                   {"SSSSS", 5},    {"SSSSSS", 5},      // eleven units
                   {"SNNNNNNN", 7},                     // the sixth plain one stands 560 down, the seventh 650
                   {"NSSSSN", 5},                       // the specials reach 485, the last plain one 595
                   {"NNNNNNS", 6}};                     // a special one 560 down ends lower than its foot
    for (const auto& [kinds, shown] : kStrips) EXPECT_EQ(ShownOnTheStrip(rounds(kinds)), shown) << kinds;

    // Placed, they keep those distances between them, whatever their number.
    const std::vector<Vec2> places = StripPlaces(rounds("NNSSN"));
    ASSERT_EQ(places.size(), std::size_t{5});
    const float unit = (places[0].y - places[1].y) / 90;
    EXPECT_GT(unit, 0);
    const float gaps[] = {90, 110, 125, 110};
    for (std::size_t index = 1; index < places.size(); ++index) {
        EXPECT_NEAR(places[index - 1].y - places[index].y, gaps[index - 1] * unit, 0.01f) << index;
        EXPECT_EQ(places[index].x, 0);
    }
    EXPECT_NEAR(StripPlaces(rounds("NN"))[1].y, places[1].y, 0.01f) << "two rounds aren't spread over the strip";
}

// A round whose kind the game doesn't know is no plain round: it takes a special cell, two units of the room, without
// a picture of its own.
TEST(ApeRegent2Strip, ARoundOfAnUnknownKindTakesABareSpecialCell) {
    const StripEntry unknown = StripEntryOf(GameType::None, 3);
    const StripEntry special = StripEntryOf(GameType::二連, 3);
    EXPECT_TRUE(unknown.special);
    EXPECT_EQ(unknown.picture, "");
    EXPECT_EQ(unknown.shape.y, special.shape.y);
    EXPECT_EQ(ShownOnTheStrip(std::vector<StripEntry>(6, unknown)), std::size_t{5});
    const std::vector<Vec2> places = StripPlaces({StripEntryOf(GameType::一般獎, 3), unknown});
    const std::vector<Vec2> likeAPrize = StripPlaces({StripEntryOf(GameType::一般獎, 3), special});
    EXPECT_EQ(places[1].y, likeAPrize[1].y);
}

// On the strip a past round of one character or one colour takes the prize of the character or colour of its first
// further lamp; without a further lamp that tells which, it has no kind, and its cell stays bare.
TEST_F(ApeRegent2Test, APastRoundOfOneCharacterOrColourIsToldByItsFirstFurtherLamp) {
    Sit();
    struct Case {
        EGameType kind;
        std::vector<int> subLamps;
        std::string picture;
    };
    const Case cases[] = {{EGameType::腳色全中, {20, 1}, ArtSource::SpAward(GameType::悟淨全中)},
                          {EGameType::顏色全中, {17}, ArtSource::SpAward(GameType::綠燈全中)},
                          {EGameType::腳色全中, {}, ""},
                          {EGameType::腳色全中, {25, 2}, ""},
                          {EGameType::顏色全中, {0}, ""}};
    std::vector<HistoryInfo> rounds;
    for (const Case& c : cases) {
        HistoryInfo& round = rounds.emplace_back();
        round.PrizType = ToInt(c.kind);
        round.MainLamp = {7};
        round.SubLamp = c.subLamps;
    }
    game().ShowHistory(rounds);
    WaitFor("Past4");
    PlayFor(0.1f);
    const Node& strip = *game().mHistoryManager->GetNode().FindChild("Slots");
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Image& picture = strip.Child(fmt::format("Past{}", index)).Child("Picture").Get<Image>();
        const std::string& expected = cases[index].picture;
        EXPECT_EQ(picture.sprite, expected.empty() ? Sprite() : FindSprite(expected)) << index;
    }
}

// A plain round's picture is 60 at 1.5, as large as two plain rounds stand apart, and a special round's is larger by
// the 18 at either end that make it end sooner. The well holds them all, a special round on top and a plain round at
// the foot too.
TEST(ApeRegent2Strip, PicturesFillTheirRoomAndStayInTheWell) {
    const StripEntry plain = StripEntryOf(GameType::一般獎, 1);
    const StripEntry special = StripEntryOf(GameType::二連, 1);
    ASSERT_TRUE(special.special);
    const std::vector<StripEntry> rounds{special, plain, plain, plain, plain, plain, plain};
    ASSERT_EQ(ShownOnTheStrip(rounds), rounds.size());
    const std::vector<Vec2> places = StripPlaces(rounds);
    const float unit = (places[1].y - places[2].y) / 90;
    EXPECT_NEAR(plain.shape.y * kStripPicture, 90 * unit, 0.01f);
    EXPECT_NEAR(special.shape.y * kStripPicture, 126 * unit, 0.01f);
    EXPECT_EQ(plain.shape.x, plain.shape.y);
    EXPECT_NEAR(places.front().y + special.shape.y * kStripPicture / 2, -kVerticalWellTop, 0.01f);
    const float foot = places.back().y - plain.shape.y * kStripPicture / 2;
    EXPECT_GT(foot, -kVerticalWellTop - kVerticalWellLength - 0.01f);
    EXPECT_NEAR(foot - 10 * unit, -kVerticalWellTop - kVerticalWellLength, 0.01f) << "a plain round 560 down";
}

// The deck opens on the room's second unit; the double button doubles every stake and sounds as the other tools, but
// not when the doubled stakes are beyond the credit.
TEST_F(ApeRegent2Test, TheDeckOpensOnTheSecondUnitAndDoublesTheStakes) {
    Sit();
    PlayTo<State_BetTime>();
    EXPECT_EQ(MainUser().BetUnitIndex, 1);
    EXPECT_TRUE(WaitFor("Chip1/Chosen").ActiveSelf());
    Tap("Bet1");
    Tap("Bet5");
    const double first = MainUser().EastwardTrek_BetForm.at(1);
    const double fifth = MainUser().EastwardTrek_BetForm.at(5);
    ASSERT_GT(first, 0);
    SoundPlays plays;
    Tap("DoubleButton");
    EXPECT_DOUBLE_EQ(MainUser().EastwardTrek_BetForm.at(1), 2 * first);
    EXPECT_DOUBLE_EQ(MainUser().EastwardTrek_BetForm.at(5), 2 * fifth);
    EXPECT_DOUBLE_EQ(MainUser().TotalBet, 2 * (first + fifth));
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Bet1), 1);
    PlayOut();
    ExpectCreditSettled();
}

// A field's stake stops at the room's limit however it is raised: it takes the limit as soon as a chip, a double or a
// repeat would reach or pass it, and the fields below it are raised in full.
TEST_F(ApeRegent2Test, AFieldsStakeStopsAtTheRoomsLimit) {
    Sit();
    PlayTo<State_BetTime>();
    Room().MaxRateLimit = 5;
    BetForm& form = MainUser().EastwardTrek_BetForm;
    Tap("Chip2");
    for (int tap = 0; tap < 6; ++tap) Tap("Bet1");
    EXPECT_DOUBLE_EQ(form.at(1), 5) << "the fifth unit reaches the limit and the sixth adds nothing";
    Tap("Chip3");
    Tap("Bet2");
    EXPECT_DOUBLE_EQ(form.at(2), 5) << "a chip of ten passes the limit";
    Tap("Chip2");
    for (int tap = 0; tap < 3; ++tap) Tap("Bet3");
    Tap("Bet4");
    Tap("DoubleButton");
    EXPECT_DOUBLE_EQ(form.at(3), 5) << "three doubled passes the limit";
    EXPECT_DOUBLE_EQ(form.at(4), 2);
    EXPECT_DOUBLE_EQ(form.at(1), 5);

    Tap("CancelButton");
    MainUser().EastwardTrek_BeforeBetForm[6] = 40;
    MainUser().EastwardTrek_BeforeBetForm[7] = 3;
    Tap("RepeatButton");
    EXPECT_DOUBLE_EQ(form.at(6), 5) << "last round's 40 is beyond the limit";
    EXPECT_DOUBLE_EQ(form.at(7), 3);
    EXPECT_DOUBLE_EQ(MainUser().TotalBet, 8);
}

// The tools sound whenever they are pressed, outside the bet time too, but for a double that the credit doesn't cover,
// which is silent. Outside the bet time they act as well: the cancel takes the stakes back.
TEST_F(ApeRegent2Test, ToolsSoundButForADoubleBeyondTheCredit) {
    Server().account().balance = 3.5;
    Sit();
    PlayTo<State_BetTime>();
    Tap("Chip2");
    Tap("Bet1");
    Tap("Bet2");
    ASSERT_EQ(MainUser().TotalBet, 2);
    SoundPlays plays;
    Tap("DoubleButton");
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Bet1), 0) << "four is beyond the credit";
    EXPECT_EQ(MainUser().TotalBet, 2);

    PlayUntil("the bets to close", [this] { return !game().mBetPlaneController->IsBet; });
    Tap("CancelButton");
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Bet1), 1);
    EXPECT_EQ(MainUser().TotalBet, 0);
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), MainUser().CurCredit());
    PlayOut();
    ExpectCreditSettled();
}

// Once the bets have closed, the double, the cancel and the repeat still change the stakes as they do in the bet time.
TEST_F(ApeRegent2Test, TheToolsActOnceTheBetsHaveClosed) {
    Sit();
    PlayTo<State_BetTime>();
    Tap("Chip2");
    Tap("Bet1");
    PlayUntil("the bets to close", [this] { return !game().mBetPlaneController->IsBet; });
    BetForm& form = MainUser().EastwardTrek_BetForm;
    const double stake = form.at(1);
    ASSERT_GT(stake, 0);
    Tap("DoubleButton");
    EXPECT_DOUBLE_EQ(form.at(1), 2 * stake);
    Tap("CancelButton");
    EXPECT_DOUBLE_EQ(MainUser().TotalBet, 0);
    MainUser().EastwardTrek_BeforeBetForm[3] = 2;
    Tap("RepeatButton");
    EXPECT_DOUBLE_EQ(form.at(3), 2);
    EXPECT_DOUBLE_EQ(MainUser().TotalBet, 2);
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), MainUser().CurCredit() - 2);
}

// A tool with nothing to do only looks so: its tap sounds and changes nothing.
TEST_F(ApeRegent2Test, AToolWithNothingToDoStillSounds) {
    Sit();
    PlayTo<State_BetTime>();
    ASSERT_EQ(MainUser().CalTotalBeforeBet(), 0);
    SoundPlays plays;
    for (const char* tool : {"AutoButton", "CancelButton", "RepeatButton", "DoubleButton"}) Tap(tool);
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Bet1), 4);
    EXPECT_EQ(MainUser().TotalBet, 0);
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    PlayOut();
    ExpectCreditSettled();
}

// The double is measured on every stake twice over, before the room's limit cuts them: stakes of 60 and 40 under a
// limit of 80 need a credit of 200, though the limit would leave 160.
TEST_F(ApeRegent2Test, TheDoubleIsMeasuredBeforeTheLimitCutsIt) {
    Server().account().balance = 199;
    Sit();
    PlayTo<State_BetTime>();
    Room().MinRateLimit = 0;
    Room().MaxRateLimit = 80;
    BetForm& form = MainUser().EastwardTrek_BetForm;
    for (int chip = 0; chip < 6 && Room().GetBetUnitValue() != 10; ++chip) Tap(fmt::format("Chip{}", chip));
    ASSERT_EQ(Room().GetBetUnitValue(), 10);
    for (int tap = 0; tap < 6; ++tap) Tap("Bet1");
    for (int tap = 0; tap < 4; ++tap) Tap("Bet2");
    ASSERT_EQ(MainUser().TotalBet, 100);
    SoundPlays plays;
    Tap("DoubleButton");
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Bet1), 0) << "200 is beyond the credit of 199";
    EXPECT_DOUBLE_EQ(form.at(1), 60);

    Server().account().balance = 200;
    MainUser().SetCurCredit(200);
    Tap("DoubleButton");
    EXPECT_EQ(plays.Of(ApeRegent2_Sound::Bet1), 1);
    EXPECT_DOUBLE_EQ(form.at(1), 80);
    EXPECT_DOUBLE_EQ(form.at(2), 80);
}

// A bet flies five coins for each step up the chips, 0.1 s apart: the third chip's ten more than the first's fly for
// a second longer.
TEST_F(ApeRegent2Test, ABetFliesFiveCoinsForEachStepUpTheChips) {
    Sit();
    PlayTo<State_BetTime>();
    const auto& coins = WaitFor("BetCoins").Get<MoneyController>();
    const auto flight = [&](const char* chip) {
        Tap(chip);
        Tap("Bet1");
        const double start = Time::Now();
        while (coins.CoinsInFlight() > 0) PlayFor(0.02);
        return Time::Now() - start;
    };
    const double first = flight("Chip0");
    EXPECT_NEAR(flight("Chip2") - first, 1, 0.05);
    Tap("Bet2");
    PlayFor(0.05);
    EXPECT_EQ(coins.CoinsInFlight(), 1) << "each coin flies alone, without a spark";
    PlayOut();
    ExpectCreditSettled();
}

// On the result plane a field hit with a stake is uncovered in the win frame; one hit without a stake keeps its cover
// in a plain frame; the others stay covered.
TEST_F(ApeRegent2Test, AFieldHitWithoutAStakeKeepsItsCoverInAPlainFrame) {
    const ResultCell cells[] = {{3, false, true, false}, {7, true, false, true}, {5, true, false, false}};
    ExpectResultCellsWithOneStake(cells);
}

// The result plane writes each field's odds as a bare number, as the bet panel does.
TEST_F(ApeRegent2Test, TheResultPlaneWritesBareOdds) {
    Sit();
    Deal("win");
    Stake();
    PlayTo<State_RelutCalculation>();
    const Node& board = game().ResultPlane->GetNode().Child("ResultBoard");
    for (int field = 1; field <= kResultKeys; ++field) {
        EXPECT_EQ(board.Child(fmt::format("Result{}", field)).Child("Odds").Get<Text>().GetText(),
                  std::to_string(Room().MagnificationForm.at(field - 1)))
            << field;
    }
    PlayOut();
    ExpectCreditSettled();
}

// With the setting IsRealResult off the rounds play the scene's scripted results in turn, from the first.
TEST_F(ApeRegent2Test, TheScriptedRoundsPlayInTurnFromTheFirst) {
    UseAsset("settings.json", R"({"IsRealResult": false})");
    Sit();
    std::vector<int> mainLamps;
    for (int round = 0; round < 2; ++round) {
        PlayTo<State_OpenAwardOf<QvGM>>();
        mainLamps.push_back(game().result.mainResult.begin()->first);
        PlayTo<State_BetTime>();
    }
    EXPECT_THAT(mainLamps, ElementsAre(5, 1));
    EXPECT_EQ(game().mResultEditor->GameListIndex, 2) << "the reset before the third round has moved on to its entry";
}

// The big-win and carousel strips make way for the show and stand over the result; the system messages' strip keeps
// the game's place throughout, and all three stand together again for the next bet time.
TEST_F(ApeRegent2Test, TheSystemStripKeepsItsPlaceWhileTheOtherTwoMakeWay) {
    Sit();
    const Vec2 own = PlaceOf(SystemMarqueeManager::Instance());
    ASSERT_EQ(PlaceOf(MarqueeManager::Instance()), own);
    Deal("lose");
    Stake();
    PlayTo<State_OpenAwardOf<QvGM>>();
    ExpectMarqueesAside({0, 220}, own, "the show");
    PlayTo<State_RelutCalculation>();
    ExpectMarqueesAside({0, 370}, own, "the result");
    PlayTo<State_BetTime>();
    ExpectMarqueesAside(own, own, "the next bet time");
}

// The test rounds are made from the editor's rows afresh before every round, so that a row changed while the game runs
// is played as it now is; a linked bonus carries its bonus to the board, and a row with fewer values than further lamps
// is left out.
TEST_F(ApeRegent2Test, AnEditorRowChangedWhileTheGameRunsIsPlayedAtItsNextRound) {
    UseAsset("settings.json", R"({"IsRealResult": false})");
    Sit();
    auto& editor = dynamic_cast<RowEditorOf<LampEditor>&>(*game().mResultEditor);
    editor.EditorList = {{.gameType = EGameType::一般獎, .mainKey = 7},
                         {.gameType = EGameType::二連, .mainKey = 2, .subKey = {14}, .subValue = {}},
                         {.gameType = EGameType::連線彩金, .mainKey = 12, .LotteryBonus = 88}};
    const auto playRound = [this] {
        PlayTo<State_OpenAwardOf<QvGM>>();
        const RtBaseGame played = game().result;
        PlayTo<State_BetTime>();
        return played;
    };
    EXPECT_EQ(playRound().MainLight(), 7);
    const RtBaseGame linked = playRound();
    EXPECT_EQ(linked.gameType, EGameType::連線彩金);
    EXPECT_EQ(linked.LotteryBonus, 88);
    editor.EditorList[0].mainKey = 3;
    EXPECT_EQ(playRound().MainLight(), 3);
    EXPECT_EQ(editor.GameList.size(), 2U);
}

// The seat page on view is clear and every other one is dimmed to half.
TEST_F(ApeRegent2Test, TheSeatsNotOnViewAreDimmedToHalf) {
    Sit();
    PlayTo<State_BetTime>();
    PlayFor(0.1);
    const int shown = kWholeTable;
    for (int page = 0; page <= kTableSeats; ++page) {
        const Node& dimmer = WaitFor(fmt::format("SeatPage{}", page)).Child("Dimmer");
        EXPECT_FLOAT_EQ(dimmer.color.a * dimmer.alpha, page == shown ? 0 : 0.5f) << page;
    }
}

}  // namespace
}  // namespace gh::ape_regent2
