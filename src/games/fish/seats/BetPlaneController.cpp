/*
 * Runs the seats' panels and the player's own controls for bet, gun and automatic fire. Init makes
 * the panels, and SetMainPlayerButton must come after it, since it hangs the player's buttons on
 * one of them. Presses change shared state, such as the bet in MainUser, the Auto flag and
 * chosenGun_, and OnLateFrame copies that state to the widgets each frame. The hunt and automatic
 * fire are tied together: OpenAIFishing starts both and StopAIFishingState ends both.
 */
#include "games/fish/seats/BetPlaneController.h"

#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "core/store/FishGameInfoGlobal.h"
#include "core/ui/Look.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/seats/AIFishingManager.h"
#include "games/fish/seats/BetList.h"
#include "games/fish/seats/SeatPanel.h"

namespace gh::fish {
namespace {

constexpr double kAccumulateCountTime = 0.1;
constexpr int kLeastMultiple = 2;
// Rounding to this many decimals lets the default bet match a listed one despite small
// floating-point differences.
constexpr int kBetDecimals = 6;
constexpr float kSideX = 632, kSideTop = 190, kSideGap = 92;

// Gives -1 for a room without bets, which makes PressBet refuse every index.
int LastBetIndex() {
    return static_cast<int>(Room().BetUnit.size()) - 1;
}

// Counts on bets in rising order. With bets 1, 2, 5, 10 and an upper limit of 5, index 3 goes down
// to 2. It stops at index 0 even if that bet is still above the limit.
int MaxLimitBetIIndex(int from = LastBetIndex()) {
    while (from > 0 && Room().BetUnit.at(from) > Room().MaxRateLimit) --from;
    return from;
}

int MinLimitBetIndex(int from = 0) {
    while (from < LastBetIndex() && Room().BetUnit.at(from) < Room().MinRateLimit) ++from;
    return from;
}

// Index and amount are set together so that they cannot drift apart; at throws if the index is
// outside the list.
void SetBet(int index) {
    MainUser().BetUnitIndex = index;
    MainUser().TotalBet = Room().BetUnit.at(index);
}

// A round button down the right edge, with a ring of light that shows while it is on.
Toggle& AddSideButton(Node& parent, int row, const std::string& name, const char* sprite, const char* caption) {
    Toggle& button = AddToggle(parent, name, sprite, "Sea_ButtonOn", {kSideX, kSideTop - kSideGap * row}, {72, 72});
    Node& light = button.GetNode().Child("On");
    light.anchors = {};
    light.size = {92, 92};
    light.Get<Image>().additive = true;
    KeepSpinning(light, -0.8f);
    look::AddLabel(button, "Caption", Tr(caption), {0, -36}, {96, 22}, look::kButtonText.Sized(17));
    return button;
}

}  // namespace

void BetPlaneController::Init() {
    for (int seat = 1; seat <= kMaxPlayer; ++seat) {
        panels_[seat - 1] =
            AddNode(GetNode(), fmt::format("Panel{}", seat), Game().Seat(seat).GunPosition()).Add<SeatPanel>();
    }
}

void BetPlaneController::SetMainPlayerButton(int seat) {
    mainSeat_ = seat;
    Node& panel = Panel(seat).GetNode();
    const float y = Panel(seat).betPlate->position.y + 12;
    if (!Game().edition.hasBetList) {
        look::AddIconButton(panel, "BetDownButton", "Icon_Minus", {-98, y}, 56, look::Tone::Blue)
            .onClick.Subscribe(*this, &BetPlaneController::PressReduceBet);
        look::AddIconButton(panel, "BetUpButton", "Icon_Plus", {98, y}, 56, look::Tone::Blue)
            .onClick.Subscribe(*this, &BetPlaneController::PressIncreaseBet);
    }
    if (Game().edition.hasChangeWeaponButton) {
        // The button goes on the side towards the middle of the view: to the right of a panel in
        // the left half, otherwise to the left.
        look::AddIconButton(panel, "ChangeWeaponButton", "Icon_Refresh", {panel.position.x < 0 ? 160 : -160, y}, 56,
                            look::Tone::Teal)
            .onClick.Subscribe(*this, &BetPlaneController::ChangeWeapon);
    }
    // Must come before the return for a room without bets, because OnLateFrame uses these buttons
    // as soon as mainSeat_ is set.
    AddSideButtons();
    if (Room().BetUnit.empty()) return;
    if (Game().edition.hasBetList) betList_ = BetList::AddTo(*Panel(seat).betPlate, *this);

    // Brings the stored index into the list first, so there is a valid bet even when no listed bet
    // equals the default. The empty list has been ruled out above, as std::clamp needs an upper
    // bound not below the lower one.
    SetBet(std::clamp(MainUser().BetUnitIndex, 0, LastBetIndex()));
    const double defaultBet = RoundHalfEven(FishGameInfoGlobal::Get().defaultBet, kBetDecimals);
    for (int index = 0; index <= LastBetIndex(); ++index) {
        if (RoundHalfEven(Room().BetUnit[index], kBetDecimals) != defaultBet) continue;
        return PressBet(Game().edition.defaultBetKeepsToTheLimits ? LimitedBetIndex(index) : index);
    }
}

void BetPlaneController::AddSideButtons() {
    Node& node = GetNode();
    lock_ = AddSideButton(node, 0, "LockButton", "Sea_Button_Lock", "fish.lock");
    lightning_ = AddSideButton(node, 1, "LightningButton", "Sea_Button_Lightning", "fish.lightning");
    auto_ = AddSideButton(node, 2, "AutoButton", "Sea_Button_Auto", "fish.auto");
    aiFishing_ = AddSideButton(node, 3, "AIFishingButton", "Sea_Button_Hunt", "fish.hunt");
    lock_->onClick.Subscribe(*this, &BetPlaneController::LockWeapon);
    lightning_->onClick.Subscribe(*this, &BetPlaneController::LighttingWeapon);
    auto_->onClick.Subscribe(*this, &BetPlaneController::Auto);
    aiFishing_->onClick.Subscribe(*this, [] { Game().aIFishingManager->Open(); });
    aiFishing_->SetActive(!Game().edition.autoTargets.empty());

    Button& multiple = AddButton(node, "MultBetButton", "Sea_ScoreFrame", {kSideX - 120, kSideTop}, {150, 46});
    multiple.onClick.Subscribe(*this, &BetPlaneController::MultBetButton);
    multBetText_ = AddText(multiple, "MultBetText", "", {}, {126, 32}, look::kGoldValue.Sized(22));
    multButton_ = Hidden(multiple).GetNode();
}

void BetPlaneController::OnLateFrame() {
    if (mainSeat_ == 0) return;
    SeatPanel& panel = Panel(mainSeat_);
    panel.SetBet(MainUser().TotalBet);
    const bool rewrites = Game().edition.seatCreditFollowsTheLimit;
    if (rewrites || panel.Credit() != MainUser().ArtCredit()) panel.SetCredit(MainUser().ArtCredit());

    // The rings follow the state and not the clicks, so a gun change that ChooseGun refuses does
    // not leave the wrong ring lit.
    lock_->SetOnWithoutNotify(chosenGun_ == WeaponType::Lock);
    lightning_->SetOnWithoutNotify(chosenGun_ == WeaponType::Lightning);
    auto_->SetOnWithoutNotify(UserInterfaceInfo().Auto);
    aiFishing_->SetOnWithoutNotify(AIFishingState);
    const Edition& edition = Game().edition;
    multButton_->SetActive((chosenGun_ == WeaponType::Lock || edition.lockMultipleAlwaysShown) &&
                           edition.hasLockMultiple);
    if (multButton_->ActiveSelf()) {
        // The amount shown is the bet times the multiple: a bet of 5 at multiple 3 is written as
        // 15.
        const std::string bet = Score(MainUser().TotalBet * MultBetIndex);
        multBetText_->SetText(edition.writesLockMultiple ? fmt::format("×{}  {}", MultBetIndex, bet) : bet);
    }
}

// ---- Seats

void BetPlaneController::SetPlayer(int seat, PlayerType type, const std::string& name) {
    Panel(seat).SetPlayer(type, name);
}

void BetPlaneController::UpdatePlayerInfo(int seat, double credit, double bet) {
    if (seat == mainSeat_) {
        // The player's shown credit is 0 once CurCredit is used up, and otherwise never below 0.
        // It is read back so that the panel shows the stored value, not the one passed in.
        MainUser().SetArtCredit(MainUser().CurCredit() > 0 ? std::max(credit, 0.0) : 0);
        credit = MainUser().ArtCredit();
    }
    Panel(seat).SetCredit(credit);
    // A bet of 0 or less leaves the bet on the panel as it was.
    if (bet > 0) Panel(seat).SetBet(bet);
}

double BetPlaneController::ShownCredit(int seat) const {
    return Panel(seat).Credit();
}

// ---- Running scores

void BetPlaneController::AccumulateScoreFrameControl(int seat, bool state, int type) {
    RunningScore& score = *Panel(seat).accumulate;
    score.SetActive(state);
    score.icon->SetSprite(type == 0 ? "Sea_Icon_Bomb" : "Sea_Drill");
    if (Game().edition.accumulateFrameWritesZero) score.WriteZero();
}

void BetPlaneController::ResetAccumulateScore(int seat) {
    RunningScore& score = *Panel(seat).accumulate;
    Game().edition.accumulateFrameWritesZero ? score.ResetKeepingText() : score.Reset();
}

void BetPlaneController::AddAccumulateScore(int seat, double win) {
    Panel(seat).accumulate->Add(win, kAccumulateCountTime);
    Panel(seat).CreditAddShow();
}

void BetPlaneController::UpdateEndAccumulateScore(int seat) {
    Panel(seat).accumulate->Finish();
}

double BetPlaneController::GetAccumulateScore(int seat) const {
    return Panel(seat).accumulate->Value();
}

void BetPlaneController::PowerUpScoreFrameControl(int seat, bool state) {
    Panel(seat).powerUp->SetActive(state);
}

void BetPlaneController::PowerUpScoreReset(int seat) {
    Panel(seat).powerUp->Reset();
}

void BetPlaneController::AddPowerUpScore(int seat, double win, double time) {
    Panel(seat).powerUp->Add(win, time);
    Panel(seat).CreditAddShow();
}

double BetPlaneController::GetPowerUpScore(int seat) const {
    return Panel(seat).powerUp->Value();
}

// ---- The bet

void BetPlaneController::PressBet(int index) {
    if (index < 0 || index > LastBetIndex()) return;
    SetBet(index);
    // The special sound goes with the last bet of the list, not with the highest one the room's
    // limits allow.
    index == LastBetIndex() ? MusicMessage::MaxBetSwitch() : MusicMessage::BetSwitch();
}

// Goes up to the lower limit, then down to the upper one, so the upper limit wins if no bet meets
// both. With bets 1, 2, 5, 10 and limits 2 to 5, index 0 becomes 1 and index 3 becomes 2. The list
// must not be empty.
int BetPlaneController::LimitedBetIndex(int index) const {
    return MaxLimitBetIIndex(MinLimitBetIndex(std::clamp(index, 0, LastBetIndex())));
}

void BetPlaneController::CloseBetList() {
    if (betList_) betList_->CloseBetList();
}

// A step onto a bet outside the room's limits, or past an end of the list, lands on the nearest allowed end instead.
void BetPlaneController::PressIncreaseBet() {
    const int next = MainUser().BetUnitIndex + 1;
    // With bets 1, 2, 5, 10 and an upper limit of 5, a step up from index 2 would reach 10, so
    // index 2 is set again.
    PressBet(next > LastBetIndex() || Room().BetUnit.at(next) > Room().MaxRateLimit ? MaxLimitBetIIndex() : next);
}

void BetPlaneController::PressReduceBet() {
    const int previous = MainUser().BetUnitIndex - 1;
    PressBet(previous < 0 || Room().BetUnit.at(previous) < Room().MinRateLimit ? MinLimitBetIndex() : previous);
}

// Not a plain getter: a bet that the room reports as out of range is first moved within the
// limits, and the stored bet changes with it.
double BetPlaneController::CurrentTotalBet() {
    if (Room().確認押注() != kBetInRange && !Room().BetUnit.empty()) {
        SetBet(MaxLimitBetIIndex(MinLimitBetIndex(std::clamp(MainUser().BetUnitIndex, 0, LastBetIndex()))));
    }
    return MainUser().TotalBet;
}

void BetPlaneController::MultBetButton() {
    HallAudio().PlaySound(Sound::ButtonClick);
    // With a LevelMaxUnit of 5 the presses run 2, 3, 4, 5 and back to 2.
    if (++MultBetIndex > FishGameInfoGlobal::Get().LevelMaxUnit) MultBetIndex = kLeastMultiple;
}

// ---- Weapons

void BetPlaneController::ChooseGun(WeaponType gun) {
    PlayerController& player = *Game().MainPlayer;
    // While the player holds a special weapon the press is dropped before chosenGun_ changes, so
    // the buttons keep showing the earlier choice.
    if (!IsBasicGun(player.GetWeaponType())) return;
    player.ChangeWeapon(gun);
    chosenGun_ = gun;
    IsWeaponButtonOpen = gun != WeaponType::Normal;
    // Any change of gun ends a running hunt, and automatic fire with it. Going back to the normal
    // gun ends automatic fire without a hunt just in editions that ask for it.
    if (AIFishingState || (!IsWeaponButtonOpen && Game().edition.gunOffStopsAuto)) StopAIFishingState();
}

void BetPlaneController::LighttingWeapon() {
    ChooseGun(chosenGun_ == WeaponType::Lightning ? WeaponType::Normal : WeaponType::Lightning);
}

void BetPlaneController::LockWeapon() {
    ChooseGun(chosenGun_ == WeaponType::Lock ? WeaponType::Normal : WeaponType::Lock);
}

// Repeated presses go from normal to lightning, then to lock, then back to normal, because
// LockWeapon switches the lock gun off when it is already chosen.
void BetPlaneController::ChangeWeapon() {
    chosenGun_ == WeaponType::Normal ? LighttingWeapon() : LockWeapon();
}

void BetPlaneController::Auto() {
    if (Game().edition.clicksAuto) HallAudio().PlaySound(Sound::ButtonClick);
    // Switching off goes through the shared stop, so a hunt cannot go on with automatic fire off.
    if (UserInterfaceInfo().Auto) return StopAIFishingState();
    UserInterfaceInfo().Auto = true;
}

void BetPlaneController::OpenAIFishing() {
    // The gun changes before AIFishingState is set, because ChooseGun would stop a hunt already
    // marked as running.
    if (chosenGun_ == WeaponType::Normal) LighttingWeapon();
    AIFishingState = Game().aIFishingManager->IsAIFishing;
    UserInterfaceInfo().Auto = true;
}

void BetPlaneController::StopAIFishingState() {
    AIFishingState = false;
    Game().aIFishingManager->StopAIFishing();
    UserInterfaceInfo().Auto = false;
}

}  // namespace gh::fish
