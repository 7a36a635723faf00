/*
 * Switches sound, money unit and tool list for a screen. The switches flip a stored flag and then
 * apply it; the mute choice is also written to the preferences, under a name that depends on the
 * chosen MuteKind.
 */
#include "core/UIManager.h"

#include "core/audio/SysAudioHelper.h"
#include "core/store/SysPlayerController.h"
#include "engine/motion/Animator.h"
#include "platform/Preferences.h"

namespace gh {

void UIManager::MuteControlButton() {
    const bool mute = !UserInterfaceInfo().IsMute;
    UserInterfaceInfo().IsMute = mute;
    MuteAllAudio(mute);
    // Played after the sound is back on; before MuteAllAudio it would not be heard.
    if (!mute) {
        HallAudio().PlaySound(Sound::ButtonCancle);
    }
    SaveMuteSetting(mute);
}

void UIManager::MuteSetting(MuteKind type) {
    InterfaceInfomation& display = UserInterfaceInfo();
    // Must come first, as it selects the setting whose name is read next. Any stored value but
    // "True" means sound on.
    display.LoadingMuteSetting(type);
    display.IsMute = Prefs().GetString(display.GetMuteSettingName()) == "True";
    MuteAllAudio(display.IsMute);
}

void UIManager::SaveMuteSetting(bool isMute) {
    Prefs().SetString(UserInterfaceInfo().GetMuteSettingName(), isMute ? "True" : "False");
}

void UIManager::MoneyUnitButton() {
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    MoneyUnitChange();
}

void UIManager::ListSwitch() {
    const bool open = !ListAnimator->GetBool("IsOpen");
    HallAudio().PlaySound(open ? Sound::ButtonClick : Sound::ButtonCancle);
    ListAnimator->Play(open ? "Open" : "Close");
    ListAnimator->SetBool("IsOpen", open);
}

}  // namespace gh
