/*
 * Fires for the player at chosen kinds of fish, with an optional limit on shots. The dialog is
 * built at the first Open and kept, along with its choices. Confirm copies the ticked cards and
 * the shot count into the running state, and from then on OnFrame points the main player's weapon
 * at a chosen kind that is in the sea. AutoShootCountting takes shots off the count, and OnFrame
 * asks the bet plane to stop when none are left.
 */
#include "games/fish/seats/AIFishingManager.h"

#include "core/Stores.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "games/fish/FishGame.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/weapons/WeaponController.h"

namespace gh::fish {
namespace {

constexpr int kSortingOrder = 300;
constexpr int kColumns = 9;
constexpr Vec2 kCardSize{116, 104};
constexpr float kHoldTime = 0.25f;
constexpr float kControlsY = -268;

// An event's fish are there only while the room has the event.
bool IsOffered(EFishType type) {
    // A kind that was never registered with this sea gets no card.
    if (Game().fishManager->KindOf(type) == nullptr) return false;
    // WheelInfo lists fish by the edition's own numbers, so the type is translated before the
    // search.
    return !ActivyFishRange(type) || std::ranges::count(Round().WheelInfo, Game().edition.numbering.Number(type)) > 0;
}

}  // namespace

void AIFishingManager::OnCreate() {
    // Made here and not with the dialog, because StopAIFishing hides it and may be called before
    // the dialog exists.
    remaining_ = Hidden(AddImage(GetNode(), "AutoShootTimes", "Sea_ScoreFrame", {522, -86}, {130, 42})).GetNode();
    remainingText_ = AddText(remaining_, "AutoShootTimesText", "", {}, {106, 30}, look::kValue.Sized(24));
    if (Game().edition.autoFishingClosesAtSetUp) HallAudio().PlaySound(Sound::ButtonCancle);
}

void AIFishingManager::Build() {
    const look::Dialog dialog =
        look::AddDialog(GetNode(), "AIFishing", Tr("fish.hunt_title"), {1200, 660}, look::Closing::ByOwner);
    plane_ = dialog.root;
    SetSorting(plane_, SortingLayer::Interact, kSortingOrder);
    dialog.close->onClick.Subscribe(*this, &AIFishingManager::Close);

    Node& panel = *dialog.panel;
    look::AddWell(panel, "Well", {0, 22}, {1150, 484});
    ScrollView& list = AddScrollGrid(panel, "Cards", {0, 22}, {1116, 464}, Axis::Vertical, kColumns, kCardSize, {8, 8});
    for (const EFishType type : Game().edition.autoTargets) {
        if (IsOffered(type)) AddCard(*list.content, type);
    }
    AddCounter(panel);
    look::AddPill(panel, "AIFishingClear", Tr("fish.clear"), {90, kControlsY}, {160, 58}, look::Tone::Dark)
        .onClick.Subscribe(*this, [this] { ChooseAll(false); });
    look::AddPill(panel, "AIFishingSelectAll", Tr("fish.select_all"), {266, kControlsY}, {170, 58}, look::Tone::Blue)
        .onClick.Subscribe(*this, [this] { ChooseAll(true); });
    look::AddPill(panel, "AIFishingConfirm", Tr("fish.start"), {466, kControlsY}, {200, 58})
        .onClick.Subscribe(*this, &AIFishingManager::Confirm);
}

void AIFishingManager::AddCard(Node& grid, EFishType type) {
    Toggle& card = AddToggle(grid, "Card_" + EnumName(type), "Card", "GoldFrame", {}, kCardSize);
    AddImage(card, "LockFish", FishIcon(type), {0, 10}, {96, 68}).preserveAspect = true;
    AddText(card, "MultplyText", LockMagnification(type), {0, -35}, {100, 22}, look::kGoldValue.Sized(18));
    AddImage(card.GetNode().Child("On"), "Tick", "Icon_Check", {40, 34}, {30, 30});
    cards_.push_back({type, card});
}

void AIFishingManager::AddCounter(Node& panel) {
    limit_ = look::AddCheckBox(panel, "ShootTimesToggle", Tr("fish.shot_limit"), {-460, kControlsY}, {200, 40});
    limit_->onClick.Subscribe(*this, [] { HallAudio().PlaySound(Sound::ButtonClick01); });
    Image& box = AddImage(panel, "ShootTimes", "ValueBox", {-210, kControlsY}, {150, 50});
    shootTimesText_ =
        AddText(box, "ShootTimesText", std::to_string(currentTimes_), {}, {130, 40}, look::kValue.Sized(28));
    reduce_ = look::AddIconButton(box, "ShootTimesReduce", "Icon_Minus", {-108, 0}, 54, look::Tone::Blue);
    increase_ = look::AddIconButton(box, "ShootTimesIncrease", "Icon_Plus", {108, 0}, 54, look::Tone::Blue);
    reduce_->onClick.Subscribe(*this, [this] { StepShots(-1); });
    increase_->onClick.Subscribe(*this, [this] { StepShots(1); });
    // A press that has repeated gives no click, unless the edition steps once more as it is let go.
    if (!Game().edition.heldShotStepsEndWithAClick) reduce_->holdTime = increase_->holdTime = kHoldTime;
}

// The lock taken on the game's input here is given back in Close, which Confirm also goes through.
void AIFishingManager::Open() {
    HallAudio().PlaySound(Sound::ButtonClick);
    if (!plane_) Build();
    plane_->SetActive(true);
    Game().input.IsLock = true;
}

void AIFishingManager::Close() {
    HallAudio().PlaySound(Sound::ButtonCancle);
    plane_->SetActive(false);
    Game().input.IsLock = false;
}

// Changes the ticks alone; a run under way keeps its targets until Confirm copies them.
void AIFishingManager::ChooseAll(bool chosen) {
    HallAudio().PlaySound(chosen ? Sound::ButtonClick : Sound::ButtonCancle);
    for (const Card& card : cards_) card.toggle->SetOn(chosen);
}

void AIFishingManager::StepShots(int direction) {
    HallAudio().PlaySound(Sound::ButtonClick);
    // The ends are reached even when a full step would pass them: with a step of 10 and a maximum
    // of 100, 95 goes to 100.
    currentTimes_ = std::clamp(currentTimes_ + direction * StepShootTimes, MinShootTimes, MaxShootTimes);
    shootTimesText_->SetText(std::to_string(currentTimes_));
    // A button at its limit is switched off, which also ends the repeat of a held press.
    reduce_->interactable = currentTimes_ > MinShootTimes;
    increase_->interactable = currentTimes_ < MaxShootTimes;
}

void AIFishingManager::RepeatHeldButton() {
    // The buttons are empty until the dialog is built, yet this runs from the first frame.
    const auto isHeld = [](const Ref<Button>& button) { return button && button->IsPressed() && button->interactable; };
    // Gives 1 for plus, -1 for minus and 0 for neither or both. At 0 the timer is reset and the
    // return below is taken, so StepShots never gets a direction of 0.
    const int direction = isHeld(increase_) - isHeld(reduce_);
    heldFor_ = direction == 0 ? 0 : heldFor_ + Time::Delta();
    if (heldFor_ < kHoldTime) return;
    heldFor_ = 0;
    StepShots(direction);
}

void AIFishingManager::Confirm() {
    HallAudio().PlaySound(Sound::ButtonClick);
    IsAIFishing = true;
    // The run counts down its own copy, so the number chosen in the dialog stays for the next
    // time.
    autoCurrentTimes_ = currentTimes_;
    remaining_->SetActive(limit_->IsOn());
    remainingText_->SetText(std::to_string(autoCurrentTimes_));
    for (Card& card : cards_) card.IsFishing = card.toggle->IsOn();
    Game().mBetPlaneController->OpenAIFishing();
    Close();
}

void AIFishingManager::StopAIFishing() {
    IsAIFishing = false;
    remaining_->SetActive(false);
}

void AIFishingManager::AutoShootCountting() {
    // IsAIFishing is tested first because limit_ does not exist before the dialog is built. From 3
    // the count goes 2, 1, 0, and OnFrame stops the run once it is below 1.
    if (IsAIFishing && limit_->IsOn()) remainingText_->SetText(std::to_string(--autoCurrentTimes_));
}

void AIFishingManager::OnFrame() {
    RepeatHeldButton();
    if (!IsAIFishing) return;
    if (limit_->IsOn() && autoCurrentTimes_ < 1) Game().mBetPlaneController->StopAIFishingState();

    if (!Game().MainPlayer || !Game().MainPlayer->weaponController->currentWeapon) {
        return LogWarning("MainPlayer is null");
    }
    Weapon& weapon = *Game().MainPlayer->weaponController->currentWeapon;
    // Earlier cards come first: with the second and fourth chosen and both kinds in the sea, the
    // weapon locks on to the second. If that kind is absent, the search goes on to the fourth.
    for (const Card& card : cards_) {
        if (!card.IsFishing) {
            weapon.ChangeLockFish(EFishType::None);
        } else if (Game().fishManager->FindFishIndex(card.fishType) != nullptr) {
            return weapon.ChangeLockFish(card.fishType);
        }
    }
}

}  // namespace gh::fish
