/*
 * Runs the spin button and the auto play controls around it. Each frame compares the bet with the
 * room's limits, sets the lock and picks the button's picture. A tap goes through BetClick, which
 * acts on the current mode and then passes the click to the game. Modes are set on the whole group
 * of buttons through SetMode, while the state of auto play is kept in UserInterfaceInfo and shared
 * by all of them. Auto play must be started or reset there before the pictures are refreshed, as
 * the refresh reads it back.
 */
#include "slot/panel/BetController.h"

#include <array>

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/widgets/Slider.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Slot_QvGM_Base.h"
#include "slot/panel/BetSettingController.h"

namespace gh {
namespace {

// By the slider's value; the last stands for endless play.
constexpr std::array kAutoCounts{10, 20, 30, 40, 50, 100, 200};
// Lower than the slider's own limit of 200: a count of 100 chosen on the slider is played as 100
// spins, but handed to FreeGameEndAutoRun it starts endless play.
constexpr int kResumesEndlessFrom = 100;

// Empty to leave the picture as it is.
std::string_view SpinSprite(BetButtonMode mode, bool locked, const TurboFaces& turboFaces) {
    const bool armed = mode == BetButtonMode::AutoStart;
    const bool stopsAuto = mode == BetButtonMode::AutoStop;
    // The lock comes before turbo and the running states. While auto play can be stopped, a lock
    // leaves the picture alone.
    if (locked) return stopsAuto ? "" : armed ? "Bet_StartLocked" : "Bet_SpinLocked";

    const bool turbo = UserInterfaceInfo().IsQuick;
    const bool running = UserInterfaceInfo().CheckAuto();
    // Must come before the running faces, and applies only outside auto play, where a tap may cut
    // the current spin short.
    if (Flags().CanQuickClick && !running) return turbo ? turboFaces.quickStop : "Bet_Stop";
    if (running || stopsAuto) return turbo ? turboFaces.running : "Bet_Running";
    if (armed) return turbo ? turboFaces.armed : "Bet_Start";
    return turbo ? turboFaces.spin : "Bet_Spin";
}

}  // namespace

BetController::BetController(Slot_QvGM_Base& game) : game_(game) {}

void BetController::OnEnable() {
    // The controller that was active hands its state to this one, so it has to be read before the
    // pointer is replaced below. Enabling the same controller again copies nothing.
    if (const Ref<BetController> last = game_->mBetController; last && &*last != this) {
        last->CopyBetControllerState(*this);
    }
    game_->mBetController = *this;
}

void BetController::OnStart() {
    ShowChosenCount();
    切換自動圖片_按鈕();
}

void BetController::OnFrame() {
    CheckBetErrorTip();
    CheckBetState();
}

void BetController::CheckBetErrorTip() const {
    switch (Room().確認押注()) {
        case kBetTooLow: return Sys().ErrorTipSwitch(ErrorMessage::TotalBetNotEnough);
        case kBetTooHigh: return Sys().ErrorTipSwitch(ErrorMessage::TotalBetOver);
        default: return;
    }
}

void BetController::CheckBetState() {
    const bool playable = Room().確認押注金額();
    const bool running = UserInterfaceInfo().CheckAuto();
    // Auto play has run out of credit: a locked button could never free the exit again.
    if (NowMode == BetButtonMode::AutoStop && !running && !playable) IndepGameAutoReset();
    // Needs a valid bet in any case. Auto play keeps the button open even while the server is
    // awaited, so that a tap can stop it; otherwise the game must be ready and not waiting.
    isLock = !playable || !(running || (Flags().準備完成 && !Flags().WaitServerLock));
    ChangeBetSprite();
}

// --- Taps and modes ---

void BetController::BetClick() {
    if (isLock) return;
    // Stopping auto play and tapping during SettingAuto return early, so neither sends a click to
    // the game. The remaining modes go on to the check below, where a game that is not ready still
    // keeps the mode change but gets no click.
    switch (NowMode) {
        case BetButtonMode::None: SetMode(BetButtonMode::Nomal); break;
        case BetButtonMode::Nomal: break;
        case BetButtonMode::SettingAuto: return;
        case BetButtonMode::AutoStart:
            // Auto play starts before ShowAutoRunning, whose refresh clears IsAuto if it finds
            // nothing running.
            AutoStartSetting(UserInterfaceInfo().IsAuto);
            UserInterfaceInfo().IsAutoSetting = false;
            ShowAutoRunning();
            break;
        case BetButtonMode::AutoStop: return IndepGameAutoReset();
    }
    if (!Flags().準備完成) return;
    game_->點擊命令();
    Flags().按鈕點擊紀錄 = true;
}

void BetController::UseWaitServer() {
    game_->發出開始訊號();
}

void BetController::發出開始訊號() {
    for (const auto& settings : mBetSettingController) settings->BetPlaneClose();
}

void BetController::PlaneBetMod(BetButtonMode mode) {
    for (const auto& button : BetControllers_三組) button->AllMode = mode;
}

void BetController::SetMode(BetButtonMode mode) {
    PlaneBetMod(mode);
    for (const auto& button : BetControllers_三組) {
        // Stored before the redraw, because the picture is chosen from the button's own NowMode.
        button->NowMode = mode;
        button->ChangeBetSprite();
    }
}

void BetController::ControlPanelButton(bool locked) {
    for (const auto& settings : mBetSettingController) settings->BetLockCheck(locked);
}

void BetController::SwitchTurbo() {
    for (const auto& settings : mBetSettingController) settings->IsQuick.SetOnOffButton(UserInterfaceInfo().IsQuick);
    ChangeBetSprite();
}

void BetController::ChangeBetSprite() {
    // A worn face replaces the chosen picture in every mode, locked or not.
    const std::string_view sprite =
        wornFace.empty() ? SpinSprite(NowMode, isLock, turboFaces) : std::string_view(wornFace);
    if (!sprite.empty()) GetNode().Get<Image>().SetSprite(sprite);
}

void BetController::CopyBetControllerState(BetController& target) const {
    target.isLock = isLock;
    target.AutoTime = AutoTime;
    // The slider moves without a notice, so AutoTime is copied separately above and the labels are
    // refreshed by hand below.
    if (mScrollbar) target.mScrollbar->SetValueWithoutNotify(mScrollbar->GetValue());
    target.ShowChosenCount();
    target.ShowAutoMarks();
    target.ChangeBetSprite();
}

// --- Auto play ---

void BetController::StartAuto(int spins, int endlessFrom) {
    // Zero or fewer spins start nothing. The limit is the caller's: 100 spins are counted when it
    // is 200 and endless when it is 100.
    if (spins >= endlessFrom) {
        UserInterfaceInfo().AutoStart_LOOP();
    } else if (spins > 0) {
        UserInterfaceInfo().AutoStart_Times(spins);
    }
}

void BetController::AutoStartSetting(bool isAuto) {
    if (isAuto) StartAuto(AutoTime, kAutoCounts.back());
    planeManager->SwitchAutoSettingPlane(false);
}

void BetController::FreeGameEndAutoRun(int time) {
    // Restarts only if auto play was chosen, but the plane closes and the buttons go to AutoStop
    // either way.
    if (UserInterfaceInfo().IsAuto) StartAuto(time, kResumesEndlessFrom);
    UserInterfaceInfo().IsAutoSetting = false;
    planeManager->SwitchAutoSettingPlane(false);
    ShowAutoRunning();
}

void BetController::ShowAutoRunning() {
    SetMode(BetButtonMode::AutoStop);
    切換自動圖片_按鈕();
}

void BetController::SettingAutoStatus() {
    // Here 0 is the shared count in UserInterfaceInfo, not this button's AutoTime, which holds the
    // choice made on the slider.
    if (UserInterfaceInfo().AutoTime == 0) return IndepGameAutoReset();
    ShowAutoMarks();
}

void BetController::IndepGameAutoReset() {
    // Reset first: the refresh at the end asks CheckAuto, and the answer decides the marks and the
    // lock on the main plane.
    UserInterfaceInfo().AutoReset();
    SetMode(BetButtonMode::Nomal);
    切換自動圖片_按鈕();
}

void BetController::BetPlaneCloseReset() {
    發出開始訊號();
    IndepGameAutoReset();
}

void BetController::ShowAutoMarks() {
    const int type = UserInterfaceInfo().CheckAutoType();
    mAutoPlayTime->SetText(std::to_string(UserInterfaceInfo().AutoTime));
    mAutoPlayTime->SetActive(type == kAutoCounted);
    if (LoopImage02) LoopImage02->SetActive(type == kAutoEndless);
}

void BetController::切換自動圖片_按鈕() {
    const bool running = UserInterfaceInfo().CheckAuto();
    // Drops a leftover choice once nothing is running, so that a later AutoStart tap or
    // FreeGameEndAutoRun does not start auto play by itself.
    if (!running) UserInterfaceInfo().IsAuto = false;
    for (const auto& button : BetControllers_三組) button->ShowAutoMarks();
    MainPlaneManager::Instance()->LockButton(running);
}

// --- The auto plane ---

void BetController::ControllAutoPanel() {
    if (!BetSettingController::SetLock()) return;
    // Works as a switch on IsAutoSetting: if it is set the buttons go back to Nomal, otherwise
    // they are armed. The flag itself is not changed here.
    SetMode(UserInterfaceInfo().IsAutoSetting ? BetButtonMode::Nomal : BetButtonMode::AutoStart);
    發出開始訊號();
}

void BetController::ExitSettingAuto() {
    if (!BetSettingController::SetLock()) return;
    UserInterfaceInfo().IsAutoSetting = false;
    UserInterfaceInfo().IsAuto = false;
    SetMode(BetButtonMode::Nomal);
}

bool BetController::ChoseEndless() const {
    return AutoTime >= kAutoCounts.back();
}

void BetController::ScrollbarAutoTime() {
    // The slider's value is an index: 0 chooses 10 spins and 6 chooses 200, which stands for
    // endless. A value past the end makes at() throw.
    AutoTime = kAutoCounts.at(static_cast<std::size_t>(mScrollbar->GetValue()));
    HallAudio().PlaySound(ChoseEndless() ? Sound::Test_次數調整條end : Sound::Test_次數調整條);
    ShowChosenCount();
}

void BetController::TakeOverSide() {
    // Reads the slider again as if it had just been moved, sound included.
    if (mScrollbar) ScrollbarAutoTime();
}

void BetController::AutoTimeAdd() {
    // Moves only the slider; AutoTime follows when ScrollbarAutoTime reads the new value.
    mScrollbar->SetValue(mScrollbar->GetValue() + 1);
}

void BetController::AutoTimeDecrease() {
    mScrollbar->SetValue(mScrollbar->GetValue() - 1);
}

void BetController::ShowChosenCount() {
    mAutoTime->Get<Text>().SetText(std::to_string(AutoTime));
    // The number and the endless sign exclude each other: at 200 the number is hidden and the sign
    // is shown.
    mAutoTime->SetActive(!ChoseEndless());
    if (AutoTimeString) AutoTimeString->SetActive(!ChoseEndless());
    LoopImage->SetActive(ChoseEndless());
    // The stepper is built for this one call, only to lock its buttons at the ends of the range:
    // the first flag holds at 10, the second at endless.
    Stepper{.mNumber = {}, .AddButton = AutoAdd, .ReduceButton = AutoDecrease}.JudgeButtonLock(
        AutoTime <= kAutoCounts.front(), ChoseEndless());
}

}  // namespace gh
