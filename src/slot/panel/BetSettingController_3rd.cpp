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

// Full columns of five stand in the plane; the bets left over stand in a shorter column of their own, to its left.
// Without a full column the plane's own background shrinks to nothing, and the short column stands left of the middle
// with the extra bet's plane right of it.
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
    plane.size = cells * kCell + (full > 0 ? kPlaneMargins : Vec2(0, kPlaneMargins.y));
    plane.Get<Image>().SetEnabled(full > 0);
    if (extraColumn) {
        Node& column =
            look::AddPanel(plane, "BetsExtra", {-kColumnGap, 0}, Vec2(1, left) * kCell + kPlaneMargins).GetNode();
        column.anchors = Anchors::At({0, 1});
        column.pivot = {1, 1};
        BetButtonExtraBaseRoot = AddNode(column, "Bets");
    }
    // The extra bet's plane mirrors the last column, on the right of the full ones, level with their top. The plane's
    // pivot is the middle of its bottom edge.
    if (extraBet) extraBet->SetExtraBetPlaneLocalpos(plane.size.x / 2 + kColumnGap, plane.size.y);
    if (const auto* multi = dynamic_cast<MultiExtraBetController*>(extraBet ? &*extraBet : nullptr)) {
        multi->MultiExtraBetPlaneBg->position.x =
            extraColumn ? -kColumnGap - BetButtonExtraBaseRoot->Parent()->size.x - kColumnGap : -kColumnGap;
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
