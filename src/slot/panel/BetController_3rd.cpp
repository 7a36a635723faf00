/*
 * Runs auto play for the panel with a button per count. Buttons, plus and minus, typed text and a
 * panel handing over its state all set the count through AutoTimeButton, which keeps it in range
 * and redraws it. The auto button puts the linked buttons into a mode and then taps the spin
 * button from code. Whether auto play is on, and how many spins are left, is read from the shared
 * UserInterfaceInfo().
 */
#include "slot/panel/BetController_3rd.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/widgets/InputField.h"
#include "lobby/PlaneManager.h"
#include "slot/panel/BetSettingController_3rd.h"

namespace gh {
namespace {

Color GreyedIf(bool locked) {
    return locked ? Gray(0.5f) : kWhite;
}

}  // namespace

void BetController_3rd::AutoClick() {
    if (mBetSettingController.empty()) return LogError("mBetSettingController is null");
    // A locked button is left armed: auto play starts with the spin that it takes once it is free.
    mBetSettingController.front()->AutoSwitch();
    // Must come before BetClick, which acts on the mode set here.
    ControllAutoState();
    BetClick();
}

void BetController_3rd::ControllAutoState() {
    if (!BetSettingController::SetLock()) return;
    SetMode(UserInterfaceInfo().IsAuto ? BetButtonMode::AutoStart : BetButtonMode::Nomal);
}

void BetController_3rd::AutoTimeButton(int Times) {
    // Plus at 999 gives 1000, which is endless; a further plus stays there, and minus at 1 stays
    // at 1.
    AutoTime = std::clamp(Times, 1, kEndless);
    HallAudio().PlaySound(AutoTime == kEndless ? Sound::Test_次數調整條end : Sound::Test_次數調整條);
    ShowChosenCount();
}

void BetController_3rd::AutoTimeInputEndEditButton() {
    // Text that is no number counts as 1. The field takes three characters, so typing reaches 999
    // at most.
    AutoTimeButton(ParseInt(AutoInputField->GetText()).value_or(1));
}

void BetController_3rd::ShowChosenCount() {
    const bool endless = AutoTime >= kEndless;
    // Written without notifying, because the field's change handler hides the endless mark.
    AutoInputField->SetTextWithoutNotify(endless ? "" : std::to_string(AutoTime));
    LoopImage->SetActive(endless);
    AutoDecrease->GetNode().color = GreyedIf(AutoTime <= 1);
    AutoAdd->GetNode().color = GreyedIf(endless);
}

void BetController_3rd::AutoStartSetting(bool isAuto) {
    if (isAuto) StartAuto(AutoTime, kEndless);
}

void BetController_3rd::FreeGameEndAutoRun(int time) {
    if (UserInterfaceInfo().IsAuto) StartAuto(time, kEndless);
    ShowAutoRunning();
}

void BetController_3rd::SettingAutoStatus() {
    BetController::SettingAutoStatus();
    // Tested after the base call, so this is the count that call leaves.
    if (UserInterfaceInfo().AutoTime == 0) planeManager->ObjectChange();
}

void BetController_3rd::切換自動圖片_按鈕() {
    BetController::切換自動圖片_按鈕();
    for (const auto& settings : mBetSettingController) settings->ShowSwitches();
}

void BetController_3rd::ChangeBetSprite() {
    for (Image* image : GetNode().FindAllInChildren<Image>(true)) image->GetNode().color = GreyedIf(isLock);
}

// While auto play runs, the count that takes over is the one left; otherwise the one chosen here.
void BetController_3rd::CopyBetControllerState(BetController& target) const {
    BetController::CopyBetControllerState(target);
    const InterfaceInfomation& display = UserInterfaceInfo();
    for (const auto& settings : target.mBetSettingController) {
        const auto* panel = dynamic_cast<const BetSettingController_3rd*>(&*settings);
        if (panel && panel->extraBet) panel->extraBet->SetExtraBetPlaneState(display.IsExtraBet);
    }
    // The cast holds because BuildBetPanels makes both panels with the same function.
    static_cast<BetController_3rd&>(target).AutoTimeButton(display.CheckAuto() ? display.AutoTime : AutoTime);
}

}  // namespace gh
