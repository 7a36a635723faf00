/*
 * Runs the round that betting tables share, from the reset through betting to the counted win, and
 * calls the game's virtual hooks on the way. TableGame::OnFrame updates the current state, which
 * polls the room's server state and moves on when that has come far enough. State_BetTime ends by
 * entering the game's own show through OpenAward, or goes straight to the result at a fast table;
 * the show hands back through ShowResult. The player, room and interface stores are shared by the
 * states, so the order in which a state reads and clears them matters.
 */
#include "games/arcade/TableGame.h"

#include <algorithm>
#include <cmath>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Time.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "rooms/ArcadeRoom.h"
#include "slot/jackpot/State_JPAward.h"

namespace gh {
namespace {

// A script that started any later might not get its bet in.
constexpr int kSecondsToPlaceABet = 3;

}  // namespace

// --- Waiting ---

void State_ArtReset::Start() {
    LogDebug("State_ArtReset");
    PLGameData& player = MainUser();
    UserInterfaceInfo().IsPlaying = false;
    // Read and cleared in one step: the flag belongs to the round just over, and the tip below
    // still needs its old value.
    const bool satOut = std::exchange(UserInterfaceInfo().BackToWait, false);
    player.ResetInfo();
    // With Auto on, this reset of the bet form is left out.
    if (!UserInterfaceInfo().Auto) player.ResetBetForm();
    player.SetArtCredit(player.CurCredit());

    game_.ResetArt();
    game_.mBetPlaneController->SetActive(game_.betPanelBetweenRounds);
    if (!game_.resultPlaneThroughReset) game_.ResultPlane->SetActive(false);
    game_.Status->TipPlaneSet(satOut ? TipStatus::WaittingPlayer : game_.resetTip);
    MainPlaneManager::Instance()->IndepLockExit(false);
}

void State_ArtReset::Update(float) {
    gameEnd_.Update();
    game_.OnWaitFrame();
    // HoldsBetTime is asked last, so a game's hook runs only in frames in which the server would
    // let betting begin.
    if (Room().isWait || Room().state != GameStateCode::SetBetTime || game_.HoldsBetTime()) return;
    game_.ShowHistory(Room().mHistroyInfo);
    game_.Status->TipPlaneClosse();
    Manager.Enter<State_BetTime>(game_);
}

// --- Betting ---

void State_BetTime::Start() {
    LogDebug("BetTime");
    UserInterfaceInfo().BackToWait = false;
    MainUser().SetArtCredit(MainUser().CurCredit());
    GameAudio().PlaySound(game_.cues.pleaseBet);
    // Only the mark of this round is cleared; paidRounds_ goes on counting over the rounds.
    game_.roundCounted_ = false;

    game_.mBetPlaneController->SetActive(true);
    nowTime_ = Room().BetTime;
    if (OwnClock()) ownTime_ = OwnClock()->seconds;
    game_.mBetClock->Restart();
    game_.mBetClock->SetTime(static_cast<int>(nowTime_));
    game_.mBetPlaneController->OpenBetting();
    if (game_.mPlayerInfo) game_.mPlayerInfo->OpenFirstPage();

    // Emptied before the new odds are asked for, so that the last round's cannot pass for them.
    // HasTimeToBet stays false until the form is filled again.
    Room().MagnificationForm.clear();
    SocketController::GetMagnificationForm();
    game_.OnBetTime();
}

void State_BetTime::Update(float dt) {
    if (game_.mPlayerInfo) game_.mPlayerInfo->Refresh();
    switch (step_) {
        case Step::BetPress: return TakeBets(dt);
        case Step::BetsClosing:
            timer += dt;
            // The room's state is not looked at during this pause, even if the server has already
            // moved on.
            if (timer < game_.times.betsClosedWait) return;
            timer = 0;
            game_.Status->TipPlaneSet(game_.betsClosedTip);
            step_ = Step::ConnetInterNet_BetInfo;
            return;
        case Step::ConnetInterNet_BetInfo:
            timer += dt;
            // The comparison is by order, so a server that is already further on does not hold the
            // step up. Without an own clock there is no time limit; with one whose wait is 1, the
            // step also ends once the timer has passed 1 second.
            if (Room().state < GameStateCode::GetAllBetInfo && !(OwnClock() && timer > OwnClock()->wait)) return;
            timer = 0;
            game_.Status->TipPlaneSet(game_.allBetsInTip);
            step_ = Step::ConnetInterNet_SameStatus;
            return;
        case Step::ConnetInterNet_SameStatus:
            timer += dt;
            if (Room().state < GameStateCode::SetGameInfo && !(OwnClock() && timer > OwnClock()->wait)) return;
            game_.OnResultIn();
            timer = 0;
            step_ = Step::SetBonusAndJackpot;
            return;
        case Step::SetBonusAndJackpot:
            // The timer was set to 0 as the result came in. With resultIn at 0 this is skipped and
            // the state is left in the same frame.
            if (timer < game_.times.resultIn) {
                timer += dt;
                return;
            }
            step_ = Step::NextOutState;
            [[fallthrough]];
        case Step::NextOutState: return Leave();
    }
}

void State_BetTime::TakeBets(float dt) {
    game_.mBetPlaneController->KeyBoard_InputControl(dt);
    game_.OnBetFrame();
    // Stakes taken back before the bets close leave the round unpaid for.
    const bool paid = MainUser().TotalBet > 0 && IsCommittedToRound();
    // Counts changes, not frames: a first stake adds 1, further stakes add nothing, and taking
    // them all back before the close subtracts the 1 again.
    if (std::exchange(game_.roundCounted_, paid) != paid) game_.paidRounds_ += paid ? 1 : -1;
    // A count that runs here unannounced, with neither the server's clock nor an own one, stays
    // silent.
    if ((game_.followsServerClock || OwnClock()) && game_.SoundsTheCount()) Sound(static_cast<int>(nowTime_));
    // Betting closes with the count even where the round's odds never came and no stake could be taken: a table that
    // waited for them would hold the round in bet time for good, with no result and no game end.
    if (nowTime_ <= 0) {
        if (game_.locksExitAsBetsClose && IsCommittedToRound()) MainPlaneManager::Instance()->IndepLockExit(true);
        // Also makes HasTimeToBet false, so the probe is offered no more stake taps.
        game_.mBetPlaneController->IsBet = false;
        GameAudio().PlaySound(game_.cues.stopBet);
        if (game_.times.betsClosedWait > 0) {
            timer = 0;
            step_ = Step::BetsClosing;
        } else {
            timer = 0;
            game_.Status->TipPlaneSet(game_.betsClosedTip);
            step_ = Step::ConnetInterNet_BetInfo;
        }
        game_.OnBettingClosed();
    }
    // The new value is acted on in the next frame, so the clock shows 0 before betting closes. In
    // the unannounced count, 0.4 is shown as 0 while bets are still taken.
    nowTime_ = SecondsLeft(dt);
    game_.mBetClock->SetTime(static_cast<int>(std::lround(nowTime_)));
}

float State_BetTime::SecondsLeft(float dt) {
    if (game_.followsServerClock) return static_cast<float>(Room().BetTime);
    if (OwnClock()) {
        ownTime_ -= dt;
        // ownTime_ keeps its fraction and only the returned value is rounded. At 0.5 left the
        // result is already 0, so a clock of 10 seconds closes about 9.5 seconds after its start.
        return std::nearbyint(ownTime_);
    }
    // Held at 0, so a long frame cannot take the count below it.
    return std::max(0.f, nowTime_ - dt);
}

const OwnBetClock* State_BetTime::OwnClock() const {
    // A set ownClock has no effect while the server's clock is followed. The null result doubles
    // as the test for that in the callers.
    return !game_.followsServerClock && game_.ownClock ? &*game_.ownClock : nullptr;
}

void State_BetTime::Sound(int seconds) {
    // Called every frame, but sounds a whole second once. soundedTime_ starts empty and equals no
    // number, so the first call always sounds.
    if (std::exchange(soundedTime_, seconds) == seconds) return;
    if (seconds > BetClock::kLastSeconds) return GameAudio().PlaySound(game_.cues.eachSecond);
    GameAudio().PlaySound(seconds == 0 ? game_.cues.timeUp : game_.cues.lastSeconds);
}

void State_BetTime::Leave() {
    game_.Status->TipPlaneClosse();
    game_.OnAllBetsIn();
    PrintBetForm();
    game_.mBetPlaneController->DestroyAllCoin();
    // A panel that slides is put away by the show, or stays for a fast table's result.
    if (!game_.mBetPlaneController->Slides()) game_.mBetPlaneController->SetActive(false);

    // LogSitOut prints the stakes, so it has to come before SitRoundOut clears them.
    const bool sitsOut = UserInterfaceInfo().BackToWait;
    if (sitsOut) {
        game_.LogSitOut();
        SitRoundOut();
    }
    // A player who sits out sees the show even at a fast table.
    if (!sitsOut && Room().IsFastGame && game_.honoursFastTable && game_.fastTableSkipsShow) return game_.ShowResult();
    game_.能量條.更新能量條內容();
    // The flag hides the newest record, and there is none of a round that the player only watches.
    UserInterfaceInfo().IsPlaying = MainUser().TotalBet > 0;
    game_.OpenAward();
}

// --- Result ---

void State_RelutCalculation::Start() {
    // Comes first, because ResultTip may depend on what the game sets here.
    game_.OnResult();
    if (game_.mBetPlaneController->Slides()) {
        game_.mBetPlaneController->OpenBetPlane();
    } else if (game_.betPanelBetweenRounds) {
        game_.mBetPlaneController->SetActive(true);
    }
    if (const std::optional<TipStatus> tip = game_.ResultTip()) game_.Status->TipPlaneSet(*tip);
    if (game_.resultPlaneAtResult) {
        game_.ResultPlane->SetActive(true);
        if (game_.resultPlaneWinnersAtResult) game_.ResultPlane->SetBetInfo(game_.WinningFields());
    }
    // The transfer takes its limits and sounds before Begin starts it. Begin gives the server's
    // win, and WorkOutWin works out the table's own from the odds; the probe reads both.
    transfer_.longest = game_.times.countUpCap;
    transfer_.stepSound = game_.cues.countStep;
    transfer_.endSound = game_.cues.countEnd;
    transfer_.stepSoundEveryStep = game_.countStepSoundEveryStep;
    game_.serverWin_ = transfer_.Begin();
    game_.localWin_ = game_.WorkOutWin();
    LogDebug(" cal: {}", MainUser().CurCredit());
}

void State_RelutCalculation::Update(float dt) {
    switch (step_) {
        case Step::ReultWait:
            // The next state 0 brings the list with this round in it.
            if (Room().state >= GameStateCode::SetGameInfo) Room().mHistroyInfo.clear();
            timer += dt;
            if (!game_.ReadyToCount(timer)) return;
            timer = 0;
            // No count is played at a fast table: EndGame finishes the transfer at once.
            if (Room().IsFastGame && game_.honoursFastTable) return EndGame();
            game_.OnCountUp();
            step_ = Step::ReultCal;
            return;
        case Step::ReultCal:
            if (transfer_.Update(dt)) return;
            // With afterCount at 0 and the flag off, the frame's time is added first and the game
            // end goes in the frame the count ends. With the flag on, 0 > 0 fails in that frame
            // and it goes in the next.
            if (game_.gameEndAFrameAfterTheCount && timer > game_.times.afterCount) return EndGame();
            timer += dt;
            game_.OnAfterCount(timer);
            if (!game_.gameEndAFrameAfterTheCount && timer > game_.times.afterCount) EndGame();
            return;
        case Step::End:
            // Waits for the server to drop back to SetGameInfo or below, which marks the round as
            // over there too.
            if (Room().state > GameStateCode::SetGameInfo) return;
            if (MainUser().JPKind == JpAward::None) return Manager.ToResetState();
            game_.Status->TipPlaneClosse();
            game_.OpenJackpot();
    }
}

void State_RelutCalculation::EndGame() {
    // The credit is settled before the server is told. Moving to End keeps the report from being
    // sent again from here.
    WinTransfer::Finish();
    SocketController::SendActorGameEnd(true);
    step_ = Step::End;
}

// --- The manager ---

void TableGame::OnCreate() {
    QvGM_Base::OnCreate();
    Sys().SwitchLoadTip(false);
    AttachEnergyBar();
    MainUser().ResetBetForm();
    for (auto& [seat, record] : Players().NeighborBetInfo) record.EastwardTrek_BetForm = BlankBetForm();
}

void TableGame::OnStart() {
    Players().ResetInfoData();
    // Only the hall's song: a hall sound still playing (the tap that opened the table) plays out.
    HallAudio().StopSong(Song::MainMusic);
    _s.ToResetState();
}

void TableGame::OnFrame() {
    _s.Update(Time::Delta());
}

void TableGame::PauseGame(bool pause) {
    // Ending the pause sets time going again but does not restart the sounds stopped here.
    if (pause) GameAudio().Player().AllStop();
    Time::SetScale(pause ? 0 : 1);
}

void TableGame::LogSitOut() const {
    LogInfo("The bet of {} is below the smallest start, {}", MainUser().TotalBet, Room().MinStartRateLimit);
}

double TableGame::WorkOutWin() const {
    const std::vector<int> winners = WinningFields();
    double win = 0;
    // The odds are indexed from 0 and the fields from 1: index 4 with odds of 6 stands for field
    // 5, and a stake of 10 on it wins 60. A field listed twice among the winners is paid once, and
    // without odds the win is 0.
    for (const auto& [index, odds] : Room().MagnificationForm) {
        if (std::ranges::count(winners, index + 1) > 0) win += odds * MainUser().EastwardTrek_BetForm[index + 1];
    }
    return win;
}

bool TableGame::HasTimeToBet() const {
    return mBetPlaneController->IsBet && Room().BetTime >= kSecondsToPlaceABet && !Room().MagnificationForm.empty();
}

bool TableGame::IsAtRest() const {
    return HasTimeToBet() && MainUser().TotalBet == 0;
}

void TableGame::OpenJackpot() {
    _s.Enter<State_JPAward>();
}

std::optional<PlayProbe::Tap> TableGame::NextStakeTap() const {
    if (!HasTimeToBet()) return std::nullopt;
    return Tap{.node = mBetPlaneController->board->Cell(1), .point = {}};
}

std::optional<PlayProbe::Tap> TableGame::NextFeatureTap() const {
    // Null unless the jackpot show is the current state, in which case there is no tap to offer.
    const auto* jackpot = _s.As<State_JPAward>();
    return jackpot ? jackpot->NextTap() : std::nullopt;
}

}  // namespace gh
