#include "slot/panel/BetSettingController_3rd.h"

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "lobby/MainPlaneManager.h"

namespace gh {
namespace {

constexpr double kShortenToThousands = 1000;
constexpr double kShortenToMillions = 1'000'000;
constexpr Vec2 kPlaneMargins{36, 36};
constexpr float kColumnMargin = 10;  // of a column's background, across, beyond its buttons
constexpr float kRowMargin = 5;      // of the last column's background, up, for each of its buttons
constexpr float kColumnGap = 4;
constexpr Color kBetTextLocked = Gray(0.5f);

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

// Full columns of five stand in the plane, whose background is 10 wider than their buttons for each; the bets left
// over stand in a shorter column of their own, 10 wider and 5 taller for each bet than its buttons, centred (w + 5) ×
// (c + 1) / 2 left of the middle for c full columns, and the extra bet's plane as far right. Without a full column the
// plane's own background shrinks to nothing.
void BetSettingController_3rd::SetBetButton() {
    units_ = Room().BetUnit;
    buttons_.assign(units_.size(), {});
    BetButtonBaseRoot->DestroyChildren();
    if (BetButtonExtraBaseRoot) BetButtonExtraBaseRoot->Parent()->Destroy();
    BetButtonExtraBaseRoot = {};

    Node& plane = *BetButtonBaseRoot->Parent();
    const int count = static_cast<int>(units_.size() - std::ranges::count(units_, 0.0));
    const int full = count / kRows;
    const int left = count % kRows;
    const bool extraColumn = left > 0;
    const Vec2 cells{full, kRows};
    const float w = kCell.x;
    const float h = kCell.y;
    plane.size = {(w + kColumnMargin) * full, kRows * h + kPlaneMargins.y};
    BetButtonBaseRoot->size = {w * full, plane.size.y};
    plane.Get<Image>().SetEnabled(full > 0);
    // The two stand apart from the middle by the same reach, their tops level with the plane's.
    const float reach = (w + kColumnMargin / 2) * 0.5f * static_cast<float>(full + 1);
    if (extraColumn) {
        Node& column = look::AddPanel(plane, "BetsExtra", {}, {w + kColumnMargin, (h + kRowMargin) * left}).GetNode();
        column.pivot = {0.5, 1};
        column.SetLocalPosition({-reach, plane.size.y, 0});
        BetButtonExtraBaseRoot = AddNode(column, "Bets");
        BetButtonExtraBaseRoot->size = {w, h * left};
    }
    if (extraBet) extraBet->SetExtraBetPlaneLocalpos(reach, plane.size.y);
    if (const auto* multi = dynamic_cast<MultiExtraBetController*>(extraBet ? &*extraBet : nullptr)) {
        // The levels stand left of whatever is leftmost, from the plane's left edge.
        const float leftmost = extraColumn ? -reach - (w + kColumnMargin) / 2 : -plane.size.x / 2;
        multi->MultiExtraBetPlaneBg->position.x = leftmost + plane.size.x / 2 - kColumnGap;
    }

    int place = 0;
    for (int level = 0; level < std::ssize(units_); ++level) {
        if (units_[level] == 0) continue;
        const bool inFull = place < full * kRows;
        const int at = inFull ? place : place - full * kRows;
        const Vec2 grid = inFull ? cells : Vec2(1, left);
        const Vec2 middle = Vec2(at / kRows - (grid.x - 1) / 2, (grid.y - 1) / 2 - at % kRows) * kCell;
        Button& button = AddButton(inFull ? BetButtonBaseRoot : BetButtonExtraBaseRoot, fmt::format("Bet{}", level),
                                   "Bet_Cell", middle, kCell - Vec2(8, 8), "", look::kButtonText.Sized(BetFontSize));
        button.dimsWhenLocked = false;
        button.onClick.Subscribe(*this, [this, level] { TotalBetButton(level); });
        buttons_[level] = button;
        ++place;
    }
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
        const bool payable = CorrectionPrecision(WithExtraBet(unit)) <= MainUser().CurCredit() &&
                             unit >= Room().MinRateLimit && unit <= Room().MaxRateLimit;
        buttons_[level]->interactable = payable;
        buttons_[level]->label->GetNode().color = payable ? kWhite : kBetTextLocked;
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

// The switches keep what their own taps and the spin button's auto marks last gave them.
void BetSettingController_3rd::SettingInfo() {
    UpdateTotalBet();
    BetLockCheck(false);
    if (UserInterfaceInfo().CheckAuto()) MainPlaneManager::Instance()->LockButton(true);
}

void BetSettingController_3rd::ShowSwitches() {
    const InterfaceInfomation& display = UserInterfaceInfo();
    IsQuick.SetButton(std::min<int>(display.QuickSpeedLevel, std::ssize(IsQuick.ArtSprite) - 1));
    IsAuto.SetButton(display.CheckAutoType());
}

void BetSettingController_3rd::BetPlaneClose() {
    InterfaceInfomation& display = UserInterfaceInfo();
    if (std::exchange(display.IsBetSetting, false)) PlayUnlessPlaying(Sound::Test_次數面板開關);
    display.IsAutoSetting = false;
    mPlaneManager->SwitchBetSettingPlane(false);
    mPlaneManager->SwitchAutoSettingPlane(false);
    if (extraBet) extraBet->ExtraBetInfoPlaneCtrl(false);
}

// Either plane leaves the other as it is; the one opened last stands in front.
void BetSettingController_3rd::BetSetting_PlaneSwitch() {
    if (IsHeld()) return;
    InterfaceInfomation& display = UserInterfaceInfo();
    display.IsBetSetting = !display.IsBetSetting;
    mPlaneManager->SwitchBetSettingPlane(display.IsBetSetting);
    BetLockCheck(false);
    if (extraBet) extraBet->ExtraBetInfoPlaneCtrl(false);
    PlayUnlessPlaying(Sound::Test_設定面板開關);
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
    IsQuick.SetButton(display.QuickSpeedLevel);
    mPlaneManager->ObjectChange();
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
}

void BetSettingController_3rd::AutoSwitch() {
    LogInfo("AutoSwitch");
    if (IsHeld()) return;
    InterfaceInfomation& display = UserInterfaceInfo();
    display.IsAuto = !display.IsAuto;
    IsAuto.SetButton(display.IsAuto);
    mPlaneManager->ObjectChange();
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
}

}  // namespace gh
