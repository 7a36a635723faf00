/*
 * Runs a round's show from the stored result to the celebration of the win. StoreResult puts the
 * server's figures into the shared round store, and OnAllBetsIn turns them, or a test result, into
 * `result` and AwardKind. OpenAward then prepares the lamp plan and the score board and hands over
 * to the states. OnResult picks the celebration by the size of the win, and ResetArt clears it all
 * away again. Everything from OpenAward on reads `result`, so it has to be chosen first.
 */
#include "games/arcade/Rapidora/Manager.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/Rapidora/MusicMessage.h"
#include "games/arcade/Rapidora/Sounds.h"
#include "games/arcade/Rapidora/States.h"
#include "games/arcade/TableSteps.h"
#include "games/arcade/WinTiers.h"
#include "net/protocol/GameData.h"
#include "slot/celebration/Slot_ArtWinController.h"

namespace gh::rapidora {
namespace {

// The first tier of a win is celebrated as a golden one.
constexpr int kFirstCelebrated = ToInt(WinKind::YouWin_Golden);

// Bonus, bingo and lottery share the look of the last case. The ordinary prize alone goes without
// a frame, and the shoot light alone names a picture for its further lamps.
WinLampLook LookOf(GameType kind) {
    switch (kind) {
        case GameType::Normal: return {.first = "Lamp_Normal", .framed = false};
        case GameType::ShootLight: return {.first = "Lamp_MainShootLight", .others = "Lamp_SubShootLight"};
        case GameType::BigThree: return {.first = "Lamp_BigThree"};
        case GameType::BigFour: return {.first = "Lamp_BigFour"};
        case GameType::Grand: return {.first = "Lamp_Grand"};
        default: return {.first = "Lamp_Bonus"};
    }
}

}  // namespace

// Only these: the seats of the bonus travel in the wild multipliers, the bingo's amount, seats and ladder on the right,
// the lottery's on the left.
void StoreResult(const GameData& round) {
    // The round must carry its game info; the pointer is followed without a check.
    const GameInfo& info = *round.gameInfo;
    ResultProcessor::StoreLamps(info);
    GameInfoGlobal& store = Round();
    store.Bonus = info.Bonus;
    store.WheelInfo = info.WildMultiplier;
    store.RightRollActor = info.RightRollActor;
    store.RightWild_X = info.RightWild_X;
    store.EnemyFightMove = info.EnemyFightMove;
    store.LeftRollActor = info.LeftRollActor;
    store.LeftWild_X = info.LeftWild_X;
    store.PlayerFightMove = info.PlayerFightMove;
    store.JpGameType = info.JpGameType;
}

// Rebuilds the round from the two places where it is kept: the lamps from ServerLamps, the rest
// from Round(). The amounts and seats are read from the very fields StoreResult fills, so a change
// to one needs the same change in the other.
RtBaseGame RealResult() {
    const GameInfoGlobal& store = Round();
    return {.gameType = static_cast<GameType>(store.Prize),
            .mainResult = ServerLamps::Get().main,
            .subResult = ServerLamps::Get().sub,
            .Jackpot = store.JpGameType,
            .bonus = {store.Bonus, store.WheelInfo},
            .bingo = {static_cast<double>(store.RightRollActor), store.RightWild_X},
            .lottery = {static_cast<double>(store.LeftRollActor), store.LeftWild_X}};
}

QvGM::QvGM() {
    using enum Rapidora_Sound;
    cues = {.lastSeconds = Rapidora_BetTime_In5, .timeUp = Rapidora_BetTime_0, .eachSecond = Rapidora_BetTime_Out5};
    // The wait after the count is the celebration's, set for each round.
    times = {.resultWait = 3, .afterCount = 0, .countUpCap = 3, .resultIn = 3};
}

// With TsetStaticVar on, a developer sees a room of its own until the server's settings come: units of 0.01 to 10,
// at most 20 a key, credit to play with at a display rate of 100, and odds of 1 to 99.
void QvGM::OnCreate() {
    TableGame::OnCreate();
    if (TsetStaticVar) SeedTestRoom("0.01_0.1_0.5_1_5_10");
}

void QvGM::ResetArt() {
    // This also drops a logo voice that MainLightVocal has queued but not yet played, which would
    // otherwise sound in the next round.
    CountDownEvent::Instance().StopAllCountDown();
    MusicMessage::BetBGM();
    mScoreBoardController->SetClose();
    // The light shows have to end before the lamps are reset, or a running routine would go on
    // lighting them.
    mLampEffectController->Stop();
    mLampControl.board->ResetLamp();
    mSpinAwardBoardController->SetActive(false);
    mBonusBoardController->Stop();
    mArtWinController->StopShow();
    AwardObject->SetActive(false);
    // Moves on to the next test result once per reset. With real results the editor is left alone.
    if (!Sys().IsRealResult) mResultEditor->Next();
}

void QvGM::ShowHistory(const std::vector<HistoryInfo>& recent) {
    std::vector<HistoryObj> entries;
    // The order is kept, and the strip puts the first entry at its right end.
    for (const HistoryInfo& round : recent) entries.push_back(HistoryObj::Of(round));
    mHistoryManager->SetHistory(entries);
}

void QvGM::RandomHistory() {
    std::vector<HistoryObj> entries;
    // Makes one entry per slot. They are usually wider together than the strip, which leaves out
    // those that do not fit.
    for (int entry = 0; entry < HistoryStrip::kSlots; ++entry) entries.push_back(HistoryObj::RandomInfo());
    mHistoryManager->SetHistory(entries);
}

void QvGM::OnBetTime() {
    mLampControl.BetLightSwitch(false);
    mBonusDisplay->StartFlicker();
}

void QvGM::OnFrame() {
    if (TsetStaticVar && Input::KeyDown(Key::H)) RandomHistory();
    TableGame::OnFrame();
}

void QvGM::OnResultIn() {
    // Reads the stored round and not `result`, which is filled in OnAllBetsIn.
    mBonusDisplay->ShowRound(Round().JpGameType, Round().Bonus);
}

void QvGM::OnAllBetsIn() {
    // The counterpart of the switch in OnBetTime, which turns it back for the next betting time.
    mLampControl.BetLightSwitch(true);
    if (Sys().IsRealResult) {
        result = RealResult();
    } else if (const RtBaseGame* test = mResultEditor->Current()) {
        result = *test;
    }
    // Without a test result the round shows the last one again.
    AwardKind = result.AwardKind().value_or(GameType::None);
}

// A result without a showable kind skips the lamp show and goes straight to the table's result, so
// the round still comes to its end.
void QvGM::OpenAward() {
    if (AwardKind == GameType::None) {
        LogWarning("The result cannot be shown: prize {}, {} main and {} further results", ToInt(result.gameType),
                   result.mainResult.size(), result.subResult.size());
        return ShowResult();
    }
    // The plan and the score board are filled before the state is entered, so the show finds them
    // ready.
    WriteSaveInfo();
    _s.Enter<State_OpenAward>(*this);
}

void QvGM::WriteSaveInfo() {
    plan = result.Plan();
    const bool big = AwardKind == GameType::BigThree || AwardKind == GameType::BigFour || AwardKind == GameType::Grand;
    // The big prizes light their further lamps without a run.
    mLampControl.Plan(plan.main, big ? std::deque<int>() : plan.sub, plan.special.value_or(kLowerSpecialLamp));

    ScoreBoard& board = *mScoreBoardController;
    board.SetAwrdBoard(AwardKind);
    const int mainLight = result.MainLight();
    // The odds are keyed from 0 and the result keys from 1, so key 1 looks up entry 0. A key
    // without odds is passed on as none instead of adding an entry to the room's table.
    const auto odds = Room().MagnificationForm.find(mainLight - 1);
    board.SetMainBoard(mainLight, odds == Room().MagnificationForm.end() ? std::nullopt : std::optional(odds->second),
                       result.Jackpot);
    if (AwardKind == GameType::Bonus) board.SetBonusBoard(result.bonus.amount);
    // Each of these prizes includes the smaller ones: bingo also shows the bonus, and the lottery
    // shows bonus and bingo too.
    if (AwardKind == GameType::Bingo)
        board.SetBonusBoard_Bingo(result.bonus.amount, result.bingo.seats, result.bingo.amount);
    if (AwardKind == GameType::Lottery) {
        board.SetBonusBoard_Lottery(result.bonus.amount, result.bingo.seats, result.bingo.amount, result.lottery.seats,
                                    result.lottery.amount);
    }
}

// The main lamps come first, then the further ones. For the big prizes these are included as well,
// since WriteSaveInfo withholds them only from the lamp control and not from `plan`.
std::vector<int> QvGM::WinLampsOfTheShow() const {
    std::vector<int> lamps(plan.main.begin(), plan.main.end());
    lamps.insert(lamps.end(), plan.sub.begin(), plan.sub.end());
    return lamps;
}

void QvGM::ShowWinLamp() {
    mLampControl.ShowWinLamp(LookOf(AwardKind));
}

void QvGM::OnResult() {
    AwardObject->SetActive(false);
    // The jackpot's share is taken out, so a win of 500 with 200 from the jackpot is rated and
    // celebrated as 300.
    const double win = MainUser().WinCredit() - MainUser().JPWinCredit;
    const WinTier tier = TierOf(win, MainUser().TotalBet);
    // Set before the early return, so that a round without a celebration does not keep the wait of
    // the one before.
    times.afterCount = tier.seconds;
    celebrated_ = tier.tier >= 0;
    if (!celebrated_) return;
    // Tier 0 is the golden win and each further tier the next WinKind, so the order of that enum
    // matters here. A negative tier has already returned.
    mArtWinController->PlayAward(static_cast<WinKind>(kFirstCelebrated + tier.tier), win);
    MusicMessage::YouWin();
}

void QvGM::OpenJackpot() {
    // The win's celebration has to go first, or it would still be running when the jackpot opens.
    mArtWinController->StopShow();
    TableGame::OpenJackpot();
}

double QvGM::WorkOutWin() const {
    // Works from `result`, so the figure means something only once OnAllBetsIn has chosen the
    // round.
    return result.Win(FieldStakes(kResultKeys), FieldOdds(kResultKeys), MainUser().SeatID);
}

}  // namespace gh::rapidora
