/*
 * Drives the hall's controls outside the games. Buttons change a setting or a panel at once, and
 * OnFrame then brings the switches and lit looks into line with the stored state, so the handlers
 * needn't touch them. Money changes raise a flag that the next frame turns into one redraw.
 * Signing out runs through ExitHome, which closes panels, tells the other pages, resets the
 * player's data and finally sends the logout request.
 */
#include "hall/GameHall_UIManager.h"

#include "account/AccountInGui.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/CreditDisplay.h"
#include "core/text/LocalizationManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/motion/Animator.h"
#include "hall/QvHall.h"
#include "hall/games/GameButtonManager.h"
#include "hall/panels/AdsController.h"
#include "hall/panels/JackpotWinners.h"
#include "net/SocketController.h"
#include "platform/Preferences.h"

namespace gh {
namespace {

constexpr double kCoinPeriod = 10;
// How long a pressed switch of the tool list shows its lit look before its new state.
constexpr double kButtonLightTime = 0.1;

}  // namespace

void GameHall_UIManager::OnStart() {
    Players().mUIManager = *this;
    ShowLanguage();
    mQvHall->GameButtonManager->QualitySetting(UserInterfaceInfo().IsHighQuality);
    MuteSetting(MuteKind::Hall);
    // The period serves as the first delay too, so the coin doesn't play as the hall opens.
    InvokeRepeating("CoinPlay", kCoinPeriod, kCoinPeriod, [this] {
        if (CoinAnimator->IsRunning()) CoinAnimator->Play("CoinPlay");
    });
}

void GameHall_UIManager::OnFrame() {
    if (Input::KeyDown(Key::Escape)) BackKey();
    if (toolListOnMainPlane) toolListOnMainPlane->SetActive(mQvHall->MainPlane->ActiveSelf());
    FreeRowsWhileHeld();
    // However many changes came since the last frame, the texts are written once. The flag starts
    // out true, which fills them on the first frame.
    if (std::exchange(moneyChanged_, false)) ShowMoney();
    const double now = Time::Now();
    // Set without notifying, or the write would count as a press. After a mute at 5.00 the switch
    // shows on until 5.10, and then off.
    soundSwitch->SetOnWithoutNotify(now < soundLitUntil_ || !UserInterfaceInfo().IsMute);
    Quality->SetOnWithoutNotify(UserInterfaceInfo().IsHighQuality);
    GameNotice.lit->SetActive(now < noticeLitUntil_ || GameNotice.panel->ActiveSelf());
    // The records' entry may be left unset, and is then passed over; the notice has to be there.
    if (HistoryRecord.lit && HistoryRecord.panel) {
        HistoryRecord.lit->SetActive(now < recordsLitUntil_ || HistoryRecord.panel->ActiveSelf());
    }
}

void GameHall_UIManager::MuteControlButton() {
    UIManager::MuteControlButton();
    soundLitUntil_ = Time::Now() + kButtonLightTime;
}

void GameHall_UIManager::GameNoticeButton() {
    Node& notice = *GameNotice.panel;
    const bool opens = !notice.ActiveSelf();
    notice.SetActive(opens);
    HallAudio().PlaySound(opens ? Sound::ButtonClick : Sound::ButtonCancle);
    noticeLitUntil_ = Time::Now() + kButtonLightTime;
}

void GameHall_UIManager::GameTradeRecord() {
    Node& records = *HistoryRecord.panel;
    const bool opens = !records.ActiveSelf();
    if (opens) SwitchToolListAway();
    records.SetActive(opens);
    HallAudio().PlaySound(opens ? Sound::ButtonClick : Sound::ButtonCancle);
    recordsLitUntil_ = Time::Now() + kButtonLightTime;
}

// Once signed in, the key signs out, by way of SignOutButton and so not while a game is being
// entered. On the sign-in screen it opens or closes the exit dialog instead.
void GameHall_UIManager::BackKey() {
    if (!mQvHall->SingInPlane->ActiveSelf()) {
        SignOutButton();
        return;
    }
    const bool opens = !ExitGamePlane->ActiveSelf();
    ExitGamePlane->SetActive(opens);
    HallAudio().PlaySound(opens ? Sound::ButtonCancle : Sound::Lobby_Enter);
}

void GameHall_UIManager::FreeRowsWhileHeld() {
    // The movement needs changing only in frames where the pointer goes down or comes up. While it
    // is held the rows may be pulled freely; on release they are elastic again.
    if (!Input::PointerDown() && !Input::PointerUp()) return;
    const auto movement = Input::PointerHeld() ? ScrollView::Movement::Unrestricted : ScrollView::Movement::Elastic;
    for (const auto& plane : mQvHall->categories->planeObjs) plane->GamePlaneScrollRect->movement = movement;
}

void GameHall_UIManager::MoneyUnitChange() {
    moneyChanged_ = true;
}

void GameHall_UIManager::ShowMoney() {
    creditText->SetText(LimitedCreditText(MainUser().CurCredit()));

    const SpecialRank& jackpots = SpRank();
    // The bases are added once for each count in JPGetLevelCount. With pools summing to 1000,
    // bases to 300 and a count of 2, the total is 1600.
    const double total =
        jackpots.Super() + jackpots.Mega() + jackpots.Major() + jackpots.Minor() +
        jackpots.JPGetLevelCount * (jackpots.SuperBase + jackpots.MegaBase + jackpots.MajorBase + jackpots.MinorBase);
    for (const auto& text : jackpotTotalTexts) text->SetText(ScoreText(total));
    if (jackpotUI->IsRunning()) jackpotUI->JpMoneyUnitChange();
}

void GameHall_UIManager::SignOutButton() {
    if (!AccountInGui::Instance()->IsEntering()) ExitHome();
}

void GameHall_UIManager::ExitHome() {
    HallAudio().PlaySound(Sound::Lobby_Exit);
    Sys().SwitchLoadTip(false);
    Players().mState = Choice_State::Reset;
    // The tool list and the advert pages stay as they are: only their own buttons and the advert switch put them
    // away.
    for (const auto& panel : toolPanels) panel->SetActive(false);
    // Pages listening to this close while the player's data is still in place; it is reset further
    // down.
    mQvHall->pages.SignedOut.Raise();

    // Quality and sound are the device's settings, and outlast the player's.
    const bool highQuality = UserInterfaceInfo().IsHighQuality;
    // This resets the quality setting along with the rest, which is why its value is taken before
    // and written back after.
    Players().ReseatAllData();
    UserInterfaceInfo().IsHighQuality = highQuality;
    MuteSetting(MuteKind::Hall);
    SocketController::SendLogoutRequest();
}

void GameHall_UIManager::SwitchPanel(Node& panel) {
    const bool opens = !panel.ActiveSelf();
    if (opens) SwitchToolListAway();
    panel.SetActive(opens);
    HallAudio().PlaySound(opens ? Sound::ButtonClick : Sound::ButtonCancle);
}

// Clearing IsOpen also makes a following SwitchToolListAway do nothing.
void GameHall_UIManager::CloseToolList() {
    ListAnimator->SetBool("IsOpen", false);
    ListAnimator->Play("Close", 1);
}

void GameHall_UIManager::SwitchToolListAway() {
    // ListSwitch turns the list over, so without this test a closed list would open.
    if (ListAnimator->GetBool("IsOpen")) ListSwitch();
}

void GameHall_UIManager::ChangeLanguageButton(TargetLanguage language) {
    Localization().SwitchLanguage(language);
    ShowLanguage();
}

void GameHall_UIManager::ShowLanguage() {
    for (std::size_t i = 0; i < LanguageToggle.size(); ++i) {
        // Toggle i stands for language number i + 1, English being 1. For a current language
        // outside the list all toggles go off, and the sign-in text keeps the name it had.
        const bool current = ToInt(Localization().currentLanguage) == static_cast<int>(i) + 1;
        LanguageToggle[i]->SetOnWithoutNotify(current);
        if (current) signInLanguage->SetText(kLanguageNames[i]);
    }
}

// The choice is applied at once and saved for later runs; the toggle itself follows in OnFrame.
void GameHall_UIManager::QualityButton() {
    const bool high = UserInterfaceInfo().IsHighQuality = !UserInterfaceInfo().IsHighQuality;
    mQvHall->GameButtonManager->QualitySetting(high);
    Prefs().SetInt("UserSetting_IsHighQuality", high ? 1 : 0);
}

void GameHall_UIManager::ADSButton() {
    AdsController& adverts = *mQvHall->adsCtrl;
    // The adverts themselves are asked, not the toggle, since the pages can also be closed by
    // their own buttons.
    const bool opens = !adverts.isOpenAds();
    ADS->SetOnWithoutNotify(opens);
    if (opens) {
        adverts.OpenAdvertisingPage();
    } else {
        adverts.CloseAdvertisingAllPage();
    }
}

void GameHall_UIManager::ExitGame() {
    HallAudio().PlaySound(Sound::Lobby_Exit);
    Engine::Current().Quit();
}

}  // namespace gh
