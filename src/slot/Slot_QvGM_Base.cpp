/*
 * Carries a slot round from the spin button's tap through the bet and its answer to the end of the
 * round. A tap in the idle state leads to the start signal, which starts WaitServer; the states,
 * ticked from here, then call the shared steps. WaitServerLock stands while an answer is awaited
 * and IsOpenGame from its arrival until a state's constructor clears it, and either one blocks a
 * further request. Alongside, a hold on the exit follows each paid spin until the game is idle
 * again.
 */
#include "slot/Slot_QvGM_Base.h"

#include "base/Numbers.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"
#include "slot/Slot_UIManager.h"
#include "slot/jackpot/State_JPAward.h"

namespace gh {
namespace {

constexpr std::size_t kUsualCellCount = 15;
constexpr int kWinDecimals = 4;

enum PanelIndex { kRightHand, kLeftHand, kPortrait };

// A bet or its answer may be lost with a link that fell silent, and a bet is never sent again. So when the new link
// doesn't bring the answer either, it is dropped: the player is offered the way back to the hall, and from there the
// server restores the seat with whatever became of the bet.
Routine WatchForLostBets() {
    constexpr double kGrace = 10;
    const auto reconnecting = [] { return Sys().Maintenance == LinkState::Reconnecting; };
    while (true) {
        co_await Until(reconnecting);
        co_await While(reconnecting);
        const double deadline = Time::UnscaledNow() + kGrace;
        // The grace counts from the end of the reconnecting, not from the bet: a link back at 100
        // s gives the answer until 110 s. An answer in time clears WaitServerLock and ends the
        // wait early, and then nothing is disconnected.
        co_await Until([deadline] { return !Flags().WaitServerLock || Time::UnscaledNow() >= deadline; });
        if (Flags().WaitServerLock && SocketController::GameConnected()) {
            LogWarning("a bet was lost with the old link");
            SocketController::Disconnect(ServerType::EastwardTrek);
        }
    }
}

// Runs an action late in every frame, once the routines have moved the states on.
class LateFrameHook : public Component {
public:
    std::function<void()> action;
    void OnLateFrame() override { action(); }
};

}  // namespace

void Slot_QvGM_Base::OnStart() {
    LogInfo("啟動公用QVGM");
    if (const auto plane = MainPlaneManager::Instance()) {
        plane->StopWinShow.Subscribe(*this, [this] { mBigWinArtController->StopShow(); });
    }
    SetBetController();
    初始化();
    GetNode().Add<Component>().StartRoutine(WatchForLostBets());  // apart, since games stop all their routines
    GetNode().Add<LateFrameHook>().action = [this] { HoldExitWhileRoundIsOut(); };
}

// Initialisation.
void Slot_QvGM_Base::初始化() {
    // A lock still set here would make 發出開始訊號 return without asking for a spin.
    Flags().WaitServerLock = false;
    Players().ResetInfoData();
    MainUser().SetArtCredit(MainUser().CurCredit());
    AttachEnergyBar();
    押注變更();
    HallAudio().StopSong(Song::MainMusic);
}

void Slot_QvGM_Base::OnFrame() {
    // Tick::Both passes this test and the one in OnFixedStep, so it ticks the states from both.
    if (tick != Tick::FixedStep) {
        TickStates(Time::Delta());
    }
}

// The exit holds from a paid spin's request, before its answer can tell whether it wins a free game, a respin or a
// bonus, until the game is idle again: by then a feature that it won has taken the exit under the game's own rule.
void Slot_QvGM_Base::HoldExitWhileRoundIsOut() {
    if (roundOut_ && IsIdle()) {
        roundOut_ = false;
    }
    // exitHeld_ is what the plane was last told, so the plane is called only on a change. Without
    // a plane it stays as it was, and the change is passed on once there is one.
    if (const auto plane = MainPlaneManager::Instance(); plane && roundOut_ != exitHeld_) {
        exitHeld_ = roundOut_;
        plane->HoldExitForRound(roundOut_);
    }
}

void Slot_QvGM_Base::EndRoundHold() {
    roundOut_ = false;
    HoldExitWhileRoundIsOut();
}

void Slot_QvGM_Base::OnFixedStep() {
    if (tick != Tick::Frame) {
        TickStates(Time::Delta());
    }
}

void Slot_QvGM_Base::TickStates(float dt) {
    if (_S) {
        _S->Update(dt);
    }
}

void Slot_QvGM_Base::點擊命令() {
    if (_S && _S->Is<Slot_State_Reset>() && !Flags().IsOpenGame && CheckBetCredit()) {
        // Must come before the signal. WaitServerLock is not set until WaitServer runs, so with
        // 準備完成 still true IsIdle would hold, and HoldExitWhileRoundIsOut would drop the hold that
        // the signal has just taken.
        Flags().準備完成 = false;
        發出開始訊號();
    }
}

void Slot_QvGM_Base::發出開始訊號() {
    // A tap may come just before auto play or a free game asks for the same spin.
    if (Flags().WaitServerLock || Flags().IsOpenGame) {
        return;
    }
    LogInfo("等待伺服器");
    const bool paid = !NextSpinIsFree();
    paidRounds_ += paid ? 1 : 0;
    // A free spin is not counted and takes no hold, but it doesn't release one either: what a paid
    // spin set stays set.
    roundOut_ = roundOut_ || paid;
    HoldExitWhileRoundIsOut();
    mBetController->發出開始訊號();
    StartRoutine(WaitServer());
}

Routine Slot_QvGM_Base::WaitServer() {
    // HasResult goes by the size of this map, so the last round's cells would pass for the new
    // answer if they were still there.
    Round().SlotInfo.clear();
    Flags().WaitServerLock = true;
    if (Sys().IsRealResult) {
        SendBet();
    } else {
        offline::Deal();
    }
    co_await Until([this] { return HasResult(); });
    // IsOpenGame takes over before WaitServerLock is released, so IsIdle and the guard in 發出開始訊號
    // never find both clear while a result is waiting.
    Flags().IsOpenGame = true;
    Flags().WaitServerLock = false;
}

std::vector<double> Slot_QvGM_Base::LineBets() {
    // With a limit of 5 lines, 3 played and a unit of 2, this gives 2, 2, 2, 0, 0. A line count
    // above the limit is cut to it, and a negative limit gives an empty list.
    std::vector<double> bets(std::max(Room().LineMaxLimit, 0));
    std::fill_n(bets.begin(), std::min<int>(MainUser().LineCount, std::ssize(bets)), Room().GetBetUnitValue());
    return bets;
}

void Slot_QvGM_Base::SendBet() {
    SocketController::SendActorBetUpdate(LineBets(), 0, 0.0);
}

bool Slot_QvGM_Base::HasResult() const {
    return Round().SlotInfo.size() >= kUsualCellCount;
}

void Slot_QvGM_Base::SetBetController() {
    const InterfaceInfomation& display = UserInterfaceInfo();
    // Portrait is tested first, so the hand matters only in the other orientation. With two
    // buttons, portrait's index 2 is out of range and becomes 0; the list must hold at least one,
    // or at() throws.
    const std::size_t index = display.GameOientation == Orientation::Vertical ? kPortrait
                              : display.BetUIOientation == BetUIKind::Left    ? kLeftHand
                                                                              : kRightHand;
    mBetController = BetControllerKind.at(index < BetControllerKind.size() ? index : 0);
}

bool Slot_QvGM_Base::CheckAutoContinue() {
    if (AutoPlayGoesOn()) {
        return true;
    }
    mBetController->ControlPanelButton(false);
    UserInterfaceInfo().AutoReset();
    return false;
}

void Slot_QvGM_Base::RollStart() {
    UserInterfaceInfo().IsPlaying = true;
    MainUser().SetArtWinCredit(0);
    LocalTotalWin = 0;
    // The answer is already in when the reels start, so the server's win is known here, while the
    // local one has yet to be worked out from 0.
    SeverTotalWin = GetWinCredit_OnlySlot();
    mBetController->ControlPanelButton(true);
    關閉中獎動畫();
    能量條.更新能量條內容();
    // Comes before SettingAutoStatus, so AutoTime no longer includes this spin when the panel is
    // set.
    局數計數();
    mBetController->SettingAutoStatus();
}

void Slot_QvGM_Base::局數計數() {
    if (Round().FreeGameRound != 0 || Round().SpinsGameRound != 0) {
        return;
    }
    if (UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        --UserInterfaceInfo().AutoTime;
    }
    CreditDeducten();
}

double Slot_QvGM_Base::CreditDeducten() {
    MainUser().AddArtCredit(-MainUser().TotalBet);
    return MainUser().ArtCredit();
}

void Slot_QvGM_Base::關閉中獎動畫() {
    mBigWinArtController->StopShow();
}

bool Slot_QvGM_Base::CheckWinCredit() {
    SeverTotalWin = GetWinCredit_OnlySlot();
    // Rounding keeps floating-point noise from counting as a difference: 0.1 + 0.2 and 0.3 are
    // unequal as doubles but agree at four decimals. The report runs only when they differ, and
    // its false becomes the result.
    return RoundHalfEven(LocalTotalWin, kWinDecimals) == RoundHalfEven(SeverTotalWin, kWinDecimals) ||
           ReportWinMismatch();
}

bool Slot_QvGM_Base::ReportWinMismatch() const {
    LogError("伺服器分數有異!! ， 終端點: {}，  伺服器: {}", FormatNumber(LocalTotalWin), FormatNumber(SeverTotalWin));
    return false;
}

bool Slot_QvGM_Base::CheckArtWinCredit(bool End, double SlowTime) {
    return CountUpStep(End, GetWinCredit_OnlySlot(), CountUpStride(SlowTime), CreditBeforeShows());
}

void Slot_QvGM_Base::FreeRunStart() {
    關閉中獎動畫();
    HoldIdleState();
    MainPlaneManager::Instance()->LockExit(true);
}

void Slot_QvGM_Base::FreeRunEnd() {
    關閉中獎動畫();
    Round().FreeGameAction = false;
    HoldIdleState();
    MainPlaneManager::Instance()->LockExit(false);
}

// Needs a current state. In a state other than the idle one there is no 狀態鎖 to clear, but 準備完成 is
// withdrawn all the same, which makes IsIdle false.
void Slot_QvGM_Base::HoldIdleState() {
    if (auto* idle = _S->As<Slot_State_Reset>()) {
        idle->狀態鎖 = false;
    }
    Flags().準備完成 = false;
}

bool Slot_QvGM_Base::ShowsJackpot() const {
    return CheckJackPocket();
}

void Slot_QvGM_Base::EndRound() {
    if (ShowsJackpot()) {
        // The jackpot show must not start over a win show that is still open.
        關閉中獎動畫();
        _S->Enter<State_JPAward>();
    } else {
        _S->ToResetState();
    }
}

bool Slot_QvGM_Base::IsIdle() const {
    return _S && _S->Is<Slot_State_Reset>() && Flags().準備完成 && !Flags().WaitServerLock && !Flags().IsOpenGame;
}

bool Slot_QvGM_Base::NextSpinIsFree() const {
    return CheckFreeGame() && !FreeGameEnd();
}

bool Slot_QvGM_Base::IsAtRest() const {
    return IsIdle() && !NextSpinIsFree() && !UserInterfaceInfo().CheckAuto() && MainPlaneManager::Instance()->LoadGame;
}

std::optional<PlayProbe::Tap> Slot_QvGM_Base::NextStakeTap() const {
    return IsAtRest() ? SpinButtonTap() : std::nullopt;
}

std::optional<PlayProbe::Tap> Slot_QvGM_Base::NextFeatureTap() const {
    // The jackpot show comes first and names its own tap. Otherwise a tap is due only for an owed
    // free spin with auto play off.
    if (const auto* jackpot = _S ? _S->As<State_JPAward>() : nullptr) {
        return jackpot->NextTap();
    }
    return IsIdle() && NextSpinIsFree() && !UserInterfaceInfo().CheckAuto() ? SpinButtonTap() : std::nullopt;
}

std::optional<PlayProbe::Tap> Slot_QvGM_Base::SpinButtonTap() const {
    for (const Ref<BetController>& button : BetControllerKind) {
        // Looks through all the buttons, not just mBetController, and takes the first that is
        // running and unlocked. Empty entries are skipped.
        if (button && button->IsRunning() && !button->isLock) {
            return Tap{.node = button->GetNode()};
        }
    }
    return std::nullopt;
}

double Slot_QvGM_Base::ShownCredit() const {
    // Gives 0 when the player's UI manager is not a Slot_UIManager.
    const auto bar = Players().mUIManager.As<Slot_UIManager>();
    return bar ? bar->ShownCredit() : 0;
}

}  // namespace gh
