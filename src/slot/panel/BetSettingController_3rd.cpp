#include "slot/panel/BetSettingController_3rd.h"

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr double kShortenToThousands = 1000;
constexpr double kShortenToMillions = 1'000'000;
constexpr Vec2 kPlaneMargins{36, 36};

double WithExtraBet(double unit) {
    return UserInterfaceInfo().IsExtraBet ? unit + unit * Room().GetExtraBetUnitValue() : unit;
}

// Decimals are dropped only where that loses nothing: a bet of 0.20 must not read "0".
std::string BetText(double amount) {
    const InterfaceInfomation& display = UserInterfaceInfo();
    const double shown = CorrectionPrecision(amount * display.計算幣分單位());
    const int showType = shown == std::floor(shown) ? 1 : 0;
    return display.ScoreConvertRatioForText_Symbol_M(amount, kShortenToThousands, kShortenToMillions, showType);
}

}  // namespace

void BetSettingController_3rd::OnCreate() {
    if (!extraBet) return;
    extraBet->OnExtraBetChange.Subscribe(*this, [this] { TotalBetButton(MainUser().BetUnitIndex); });
}

void BetSettingController_3rd::OnStart() {
    // Turbo may have been left on, or at a higher speed, in another game.
    InterfaceInfomation& display = UserInterfaceInfo();
    const int fastest = static_cast<int>(IsQuick.ArtSprite.size()) - 1;
    if (display.QuickSpeedLevel == 0 || display.QuickSpeedLevel > fastest) display.QuickSpeedLevel = fastest;
    if (!display.IsQuick) display.QuickSpeedLevel = 0;
    ShowSwitches();
    BetLockCheck(false);
}

bool BetSettingController_3rd::IsHeld() {
    return !SetLock() || UserInterfaceInfo().FreeAuto;
}

// --- The bet buttons ---

void BetSettingController_3rd::SetBetButton() {
    units_ = Room().BetUnit;
    buttons_.assign(units_.size(), {});
    BetButtonBaseRoot->DestroyChildren();

    const int count = static_cast<int>(units_.size() - std::ranges::count(units_, 0.0));
    const Vec2 cells{(count + kRows - 1) / kRows, std::min(count, kRows)};
    int place = 0;
    for (int level = 0; level < std::ssize(units_); ++level) {
        if (units_[level] == 0) continue;
        const Vec2 at = Vec2(place / kRows - (cells.x - 1) / 2, (cells.y - 1) / 2 - place % kRows) * kCell;
        Button& button = AddButton(BetButtonBaseRoot, fmt::format("Bet{}", level), "Bet_Cell", at, kCell - Vec2(8, 8),
                                   "", look::kButtonText.Sized(26));
        button.onClick.Subscribe(*this, [this, level] { TotalBetButton(level); });
        buttons_[level] = button;
        ++place;
    }
    BetButtonBaseRoot->Parent()->size = cells * kCell + kPlaneMargins;
}

void BetSettingController_3rd::ShowBetButtons() {
    for (int level = 0; level < std::ssize(buttons_); ++level) {
        if (!buttons_[level]) continue;
        buttons_[level]->image->SetSprite(level == MainUser().BetUnitIndex ? "Bet_CellChosen" : "Bet_Cell");
        buttons_[level]->label->SetText(BetText(WithExtraBet(units_[level])));
    }
}

void BetSettingController_3rd::BetLockCheck(bool) {
    if (units_ != Room().BetUnit) SetBetButton();
    for (int level = 0; level < std::ssize(buttons_); ++level) {
        if (!buttons_[level]) continue;
        const double unit = units_[level];
        buttons_[level]->interactable = CorrectionPrecision(WithExtraBet(unit)) <= MainUser().CurCredit() &&
                                        unit >= Room().MinRateLimit && unit <= Room().MaxRateLimit;
    }
    if (BetButtonBaseRoot->ActiveInHierarchy()) ShowBetButtons();
}

void BetSettingController_3rd::TotalBetButton(int BetUnitIndex) {
    MainUser().BetUnitIndex = BetUnitIndex;
    UpdateTotalBet();
    BetLockCheck(false);
    押注變更訊號();
    HallAudio().PlaySound(Sound::Test_設定賠率);
}

// --- Planes and switches ---

void BetSettingController_3rd::SettingInfo() {
    BetSettingController::SettingInfo();
    if (extraBet) extraBet->SetExtraBetPlaneState(UserInterfaceInfo().IsExtraBet);
}

void BetSettingController_3rd::ShowSwitches() {
    const InterfaceInfomation& display = UserInterfaceInfo();
    IsQuick.SetButton(std::min<int>(display.QuickSpeedLevel, std::ssize(IsQuick.ArtSprite) - 1));
    IsAuto.SetButton(display.CheckAutoType());
}

void BetSettingController_3rd::BetPlaneClose() {
    BetSettingController::BetPlaneClose();
    UserInterfaceInfo().IsAutoSetting = false;
    if (extraBet) extraBet->ExtraBetInfoPlaneCtrl(false);
}

void BetSettingController_3rd::BetSetting_PlaneSwitch() {
    if (IsHeld()) return;
    OpenSwitch();
    BetLockCheck(false);
}

void BetSettingController_3rd::AutoSetting_PlaneSwitch() {
    if (IsHeld()) return;
    InterfaceInfomation& display = UserInterfaceInfo();
    display.IsAutoSetting = !display.IsAutoSetting;
    mPlaneManager->SwitchAutoSettingPlane(display.IsAutoSetting);
    PlayUnlessPlaying(Sound::Test_次數面板開關);
}

void BetSettingController_3rd::QuickSwitch() {
    LogInfo("QuickSwitch");
    InterfaceInfomation& display = UserInterfaceInfo();
    display.QuickSpeedLevel = (display.QuickSpeedLevel + 1) % static_cast<int>(IsQuick.ArtSprite.size());
    display.IsQuick = display.QuickSpeedLevel > 0;
    mPlaneManager->ObjectChange();
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
}

void BetSettingController_3rd::AutoSwitch() {
    LogInfo("AutoSwitch");
    if (!IsHeld()) BetSettingController::AutoSwitch();
}

}  // namespace gh
