/*
 * Builds a settings panel and, once a mode is in force, steers the player's gun from OnFrame.
 * Choices pass through two stages: the panel's controls change LockType, and Setting copies that,
 * the fish toggles and the typed intervals into the fields that OnFrame works from. Init must come
 * after Build, because it fills the widgets made there, and it ends by putting the panel's present
 * state in force. The stepping methods reach the gun through the main player without a check of
 * their own, so they rely on OnFrame having asked Gun first.
 */
#include "games/fish/seats/AutoTestSetting.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "games/fish/FishGame.h"
#include "games/fish/sea/Fish.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/weapons/WeaponController.h"

namespace gh::fish {
namespace {

constexpr int kSortingOrder = 200;  // on the Interact layer
// Between the two guns at the bottom, clear of both seats' buttons.
constexpr Vec2 kOpenButtonAt{57, -356}, kOpenButtonSize{210, 46};
constexpr Vec2 kPlaneAt{0, -30}, kPlaneSize{780, 560};
constexpr int kFishColumns = 4;
constexpr Vec2 kFishCell{180, 58};
// The numbers of the toggles after the first 13, which lock the kinds 10 to 22.
constexpr std::array kLastToggleNumbers{28, 23, 29};
constexpr TextStyle kStyle = look::kBody.Sized(20);

// The open button shows the mode in force: its text, the text's colour, and the colour its picture is tinted.
struct ModeLook {
    // The views point at string literals, which live as long as the program, so a ModeLook can be
    // returned by value.
    std::string_view text, type;
    bool runs;
    Color textColor, imageColor;
};

ModeLook LookOf(int mode) {
    switch (mode) {
        case AutoTestSetting::kByAngle: return {"Angle", "Angle", true, kWhite, {0, 0, 1, 1}};
        case AutoTestSetting::kByRate: return {"Rate", "Rate", true, kWhite, {0, 1, 0, 1}};
        case AutoTestSetting::kByTime: return {"Time", "Time", true, kWhite, {1, 0, 0, 1}};
        // kOff and unknown values land here; runs is false, which makes ShowSettingType clear
        // IsAutoTest and so halts OnFrame.
        default: return {"AutoTestSetting", "", false, kBlack, kWhite};
    }
}

// The label of a fish toggle: its number, and what it stands for when that is more than one kind.
std::string FishLabel(EFishType type, int number) {
    if (CrabRange(type)) return fmt::format("{} any crab", number);
    if (BossRange(type)) return fmt::format("{} any king", number);
    return std::to_string(number);
}

}  // namespace

int AutoTestSetting::GetLockFishIndex(int toggle) {
    if (toggle < 13) return toggle + 10;
    // Toggle 13 gives 28, 14 gives 23 and 15 gives 29. The min keeps larger toggles inside the
    // array, so 16 would give 29 as well.
    return kLastToggleNumbers[std::min<std::size_t>(toggle - 13, kLastToggleNumbers.size() - 1)];
}

// Not an exact inverse of GetLockFishIndex: 23 to 27 all fall on toggle 14, which locks by 23, so
// 25 comes back as 23. Numbers from 29 up share toggle 15, and those below 10 fall back to toggle
// 0. A change to kLastToggleNumbers has to be matched here.
int AutoTestSetting::ToggleOf(int fishNumber) {
    if (fishNumber >= 10 && fishNumber <= 22) return fishNumber - 10;
    if (fishNumber >= 23 && fishNumber <= 27) return 14;
    if (fishNumber == 28) return 13;
    return fishNumber >= 29 ? 15 : 0;
}

// ---- The panel

void AutoTestSetting::Build() {
    Button& open =
        look::AddPill(GetNode(), "AutoTestSettingButton", "", kOpenButtonAt, kOpenButtonSize, look::Tone::Grey);
    open.onClick.Subscribe(*this, [this] { Switch(true); });
    OpenButtonObj = open.GetNode();
    OpenButtonText = open.label;

    Image& plane = Hidden(look::AddPanel(GetNode(), "AutoTestPlane", kPlaneAt, kPlaneSize));
    AutoTestPlaneObj = plane.GetNode();
    AddText(plane, "AutoTestTitle", "Auto test", {-250, 240}, {220, 40}, look::kTitle.Sized(28));
    TypeText = AddText(plane, "AutoTestType", "", {250, 240}, {200, 40}, look::kGoldValue.Sized(26));
    AddModes(plane.GetNode());
    AddIntervals(plane.GetNode());
    AddFishToggles(plane.GetNode());
    look::AddPill(plane, "AutoTestApply", "Apply", {120, -235}, {150, 50}).onClick.Subscribe(*this, [this] {
        Setting();
    });
    look::AddPill(plane, "AutoTestClose", "Close", {290, -235}, {150, 50}, look::Tone::Dark)
        .onClick.Subscribe(*this, [this] { Switch(false); });
}

void AutoTestSetting::AddModes(Node& plane) {
    Node& row = AddNode(plane, "LockType", {0, 180});
    LockTypeToggleGroup = row.Add<ToggleGroup>();
    // Lets the chosen mode be switched off again, so that none is on; ChioceLockType turns that
    // into kOff.
    LockTypeToggleGroup->allowSwitchOff = true;
    // The names are also keys: ChioceLockType tells the modes apart by node name, and a name it
    // does not know counts as by angle.
    constexpr std::pair<std::string_view, std::string_view> kModes[] = {
        {"TimeToggle", "By time"}, {"RateToggle", "By rate"}, {"AngleToggle", "By angle"}};
    float x = -230;
    for (const auto& [name, label] : kModes) {
        Toggle& toggle = look::AddTab(row, name, std::string(label), {x, 0}, {200, 54});
        toggle.SetGroup(*LockTypeToggleGroup);
        toggle.onValueChanged.Subscribe(*this, [this](bool) { ChioceLockType(); });
        modeToggles_.emplace_back(toggle);
        x += 230;
    }
}

void AutoTestSetting::AddIntervals(Node& plane) {
    const auto add = [&](std::string_view name, std::string_view caption) -> std::pair<Node*, InputField*> {
        // Both boxes are made at the same place, so ChioceLockType must not show the two together.
        Node& box = Hidden(AddNode(plane, name, {0, 116}));
        AddText(box, "Caption", std::string(caption), {-130, 0}, {260, 40}, kStyle.Aligned(Align::Right));
        InputField& field = look::AddField(box, "Input", "", {60, 0}, {110, 50}, InputKind::Integer);
        field.characterLimit = 4;
        AddText(box, "Unit", "s", {140, 0}, {30, 40}, kStyle);
        look::AddPill(box, "ResetTimer", "Restart", {260, 0}, {150, 46}, look::Tone::Dark)
            .onClick.Subscribe(*this, [this] { ResetTimer(); });
        return {&box, &field};
    };
    const auto [lockBox, lockInput] = add("LockFish_TimeInput", "Lock the next kind every");
    LockFish_TimeInputObj = *lockBox;
    LockFish_IntervalTime_Input = *lockInput;
    const auto [angleBox, angleInput] = add("GunAngle_TimeInput", "Turn the gun every");
    GunAngle_TimeInputObj = *angleBox;
    GunAngle_IntervalTime_Input = *angleInput;
}

void AutoTestSetting::AddFishToggles(Node& plane) {
    Node& info = Hidden(AddNode(plane, "InfoPlane", {0, -50}));
    infoPlaneObj = info;
    const Vec2 origin{-1.5f * kFishCell.x, 1.5f * kFishCell.y + 20};
    for (int index = 0; index < kFishToggleCount; ++index) {
        // Columns run right and rows down from the origin (-270, 107): index 5 is column 1, row 1,
        // at -270 + 180 = -90 and 107 - 58 = 49. The check box then goes 20 to the right of that
        // and the icon 68 to the left.
        const Vec2 at = origin + Vec2(index % kFishColumns * kFishCell.x, -(index / kFishColumns) * kFishCell.y);
        Toggle& toggle = look::AddCheckBox(info, fmt::format("LockFish{}", index), "", at + Vec2(20, 0), {130, 40});
        // Init finds the icon again by this name, so both places must build it alike.
        AddImage(info, fmt::format("LockFishIcon{}", index), "", at - Vec2(68, 0), {50, 50}).preserveAspect = true;
        LockFishToggle.emplace_back(toggle);
    }
    look::AddPill(info, "AutoTestAllOn", "All", {-290, -185}, {150, 50}, look::Tone::Teal)
        .onClick.Subscribe(*this, [this] { All(true); });
    look::AddPill(info, "AutoTestAllOff", "None", {-120, -185}, {150, 50}, look::Tone::Dark)
        .onClick.Subscribe(*this, [this] { All(false); });
}

// Resets the intervals and writes them into the fields before Setting reads those back; otherwise
// Setting would take over whatever the fields still held. The mode and fish toggles are not
// touched, so what they show goes into force without a press of Apply.
void AutoTestSetting::Init(FishGame& game) {
    mCpGm = game;
    gunAngle_IntervalTime = lockFish_IntervalTime = kDefaultInterval;
    curLockFishToggleIndex = 0;
    LockFish_IntervalTime_Input->SetTextWithoutNotify(std::to_string(lockFish_IntervalTime));
    GunAngle_IntervalTime_Input->SetTextWithoutNotify(std::to_string(gunAngle_IntervalTime));
    if (!LockFishToggle.empty()) LockFishState.assign(LockFishToggle.size(), false);
    for (int index = 0; index < std::ssize(LockFishToggle); ++index) {
        const int number = GetLockFishIndex(index);
        const EFishType type = game.edition.numbering.Fish(number);
        LockFishToggle[index]->label->SetText(FishLabel(type, number));
        infoPlaneObj->Child(fmt::format("LockFishIcon{}", index))
            .Get<Image>()
            .SetSprite(type != EFishType::None ? FishIcon(type) : "");
    }
    ChioceLockType();
    Setting();
}

// Changes LockType and which inputs are visible, but not the running mode, since OnFrame goes by
// curLockType.
void AutoTestSetting::ChioceLockType() {
    const bool anyOn = std::ranges::any_of(modeToggles_, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    if (!anyOn) {
        LockType = kOff;
        infoPlaneObj->SetActive(false);
        LockFish_TimeInputObj->SetActive(false);
        GunAngle_TimeInputObj->SetActive(false);
        return;
    }
    const Toggle* chosen = LockTypeToggleGroup->ActiveToggle();
    if (chosen == nullptr) return;
    const std::string& name = chosen->GetNode().name;
    LockType = name == "RateToggle" ? kByRate : name == "TimeToggle" ? kByTime : kByAngle;
    // Fish are chosen for both the time and the rate mode. The rate mode has no interval, so it
    // shows neither input box.
    infoPlaneObj->SetActive(LockType != kByAngle);
    LockFish_TimeInputObj->SetActive(LockType == kByTime);
    GunAngle_TimeInputObj->SetActive(LockType == kByAngle);
}

// Puts the panel's choices in force in one go. The timers restart, so a new interval is counted
// from zero, and ShowSettingType has to follow the copy of LockType because it reads curLockType.
void AutoTestSetting::Setting() {
    ResetTimer();
    for (std::size_t index = 0; index < LockFishToggle.size() && index < LockFishState.size(); ++index) {
        LockFishState[index] = LockFishToggle[index]->IsOn();
    }
    // What is not a whole number leaves the interval as it was, and the field says so.
    const auto read = [](InputField& field, int& interval) {
        // Zero and negative numbers are taken as they are: the timer has then already reached its
        // interval, so a timed mode steps on every frame in which its timer runs.
        if (const std::optional<int> read = ParseInt(field.GetText())) {
            interval = *read;
        } else {
            field.SetTextWithoutNotify(std::to_string(interval));
        }
    };
    read(*GunAngle_IntervalTime_Input, gunAngle_IntervalTime);
    read(*LockFish_IntervalTime_Input, lockFish_IntervalTime);
    curLockType = LockType;
    ShowSettingType();
    GetMainPlayerLockFishAndAngle();
}

void AutoTestSetting::Switch(bool state) {
    AutoTestPlaneObj->SetActive(state);
    OpenButtonObj->SetActive(!state);
}

// Writes the states as well as the check boxes, so All and None act at once, whereas a single
// check box waits for Setting.
void AutoTestSetting::All(bool state) {
    for (const Ref<Toggle>& toggle : LockFishToggle) toggle->SetOnWithoutNotify(state);
    LockFishState.assign(LockFishToggle.size(), state);
}

void AutoTestSetting::ResetTimer() {
    gunAngletimer = lockFishtimer = 0;
}

void AutoTestSetting::SetLockFishToggleIndex(int fishNumber) {
    curLockFishToggleIndex = ToggleOf(fishNumber);
}

void AutoTestSetting::ShowSettingType() {
    const ModeLook look = LookOf(curLockType);
    OpenButtonText->SetText(std::string(look.text));
    OpenButtonText->GetNode().color = look.textColor;
    OpenButtonObj->color = look.imageColor;
    TypeText->SetText(std::string(look.type));
    // This switches the steering on and off. The value comes from the same ModeLook as the
    // button's text, so the two stay in step.
    IsAutoTest = look.runs;
}

WeaponController* AutoTestSetting::Gun() const {
    if (!mCpGm || !mCpGm->MainPlayer || !mCpGm->MainPlayer->weaponController) {
        LogError("MainPlayer is null");
        return nullptr;
    }
    return mCpGm->MainPlayer->weaponController.Get();
}

// Takes the gun's present target and angle as the starting point, so that the next timed step goes
// on from the kind now locked. Without a gun the previous values stay.
void AutoTestSetting::GetMainPlayerLockFishAndAngle() {
    const WeaponController* gun = Gun();
    if (gun == nullptr) return;
    curFishType = mCpGm->edition.numbering.Number(gun->targetFishTypeIndex);
    curLockFishToggleIndex = ToggleOf(curFishType);
    curAngle = gun->GetNode().rotation.z;
    SetAngleIndex(curAngle);
}

// Finds the last entry of GunAngle that is not above the angle. Angles from 91 up first lose a
// full turn: 350 becomes -10, which lies between -15 and 0 and gives index 5. An angle of 90, or
// one outside the table, matches no pair and keeps the last index, 12.
void AutoTestSetting::SetAngleIndex(double angle) {
    if (angle >= 91) angle -= 360;
    curAngleIndex = static_cast<int>(GunAngle.size()) - 1;
    for (std::size_t index = 0; index + 1 < GunAngle.size(); ++index) {
        if (GunAngle[index] <= angle && angle < GunAngle[index + 1]) {
            curAngleIndex = static_cast<int>(index);
            return;
        }
    }
}

// ---- Each frame

void AutoTestSetting::OnFrame() {
    if (!IsAutoTest || curLockType == kOff) return;
    WeaponController* gun = Gun();
    if (gun == nullptr) return;
    const auto dt = static_cast<float>(Time::Delta());
    const WeaponType weapon = gun->currentWeaponType;
    // The rate mode runs every frame with whatever gun is held. The timed modes count just while
    // the gun is of a matching type, and their timers stand still otherwise.
    if (curLockType == kByRate) {
        LockFishWithRate();
    } else if (curLockType == kByTime && (weapon == WeaponType::Lightning || weapon == WeaponType::Lock)) {
        lockFishtimer += dt;
        // A kind that can no longer be found is replaced without waiting for the interval. The
        // timer restarts either way, so the next kind gets its full time.
        if (lockFishtimer >= static_cast<float>(lockFish_IntervalTime) || !FindsFish(curLockFishToggleIndex)) {
            lockFishtimer = 0;
            LockFishWithTime();
        }
    } else if (curLockType == kByAngle && weapon == WeaponType::Normal) {
        gunAngletimer += dt;
        if (gunAngletimer >= static_cast<float>(gunAngle_IntervalTime)) {
            gunAngletimer = 0;
            AngleWithTime();
        }
    }
}

// Also false when the edition has no kind for the toggle's number; the type is tested first, so
// FindFish is not asked for None.
bool AutoTestSetting::FindsFish(int toggle) const {
    const EFishType type = mCpGm->edition.numbering.Fish(GetLockFishIndex(toggle));
    return type != EFishType::None && mCpGm->fishManager->FindFish(type) != nullptr;
}

void AutoTestSetting::ChangeLockFish(int fishNumber) const {
    const WeaponController& gun = *mCpGm->MainPlayer->weaponController;
    if (gun.currentWeapon) gun.currentWeapon->ChangeLockFish(mCpGm->edition.numbering.Fish(fishNumber));
}

// Begins after the current toggle and goes round, from 15 to 0 with 16 toggles. The last try is
// the current toggle itself, so a kind that alone fits is locked anew. If nothing fits, the steps
// lead back to the index it began with and the lock is left as it was.
void AutoTestSetting::LockFishWithTime() {
    const int count = static_cast<int>(LockFishState.size());
    for (int tries = 0; tries < count; ++tries) {
        curLockFishToggleIndex = (curLockFishToggleIndex + 1) % count;
        if (!LockFishState[curLockFishToggleIndex] || !FindsFish(curLockFishToggleIndex)) continue;
        curFishType = GetLockFishIndex(curLockFishToggleIndex);
        ChangeLockFish(curFishType);
        return;
    }
}

// Goes down by toggle, so 15, 14, 13 and 12 are tried as the numbers 29, 23, 28 and 22. The search
// starts from the top each time, so a higher toggle takes over as soon as its kind is found. If
// none fits, the index ends at 0 and curFishType stays.
void AutoTestSetting::LockFishWithRate() {
    for (int index = static_cast<int>(LockFishState.size()) - 1; index >= 0; --index) {
        curLockFishToggleIndex = index;
        if (!LockFishState[index] || !FindsFish(index)) continue;
        curFishType = GetLockFishIndex(index);
        ChangeLockFish(curFishType);
        return;
    }
}

// Starts from the gun's real angle, not the stored index, so a turn made by other means counts. It
// goes one entry down the table and wraps from -90 to 90: a gun at 20 belongs to index 7, which is
// 15, and turns to index 6, which is 0.
void AutoTestSetting::AngleWithTime() {
    WeaponController& gun = *mCpGm->MainPlayer->weaponController;
    SetAngleIndex(gun.GetNode().rotation.z);
    curAngleIndex = curAngleIndex > 0 ? curAngleIndex - 1 : static_cast<int>(GunAngle.size()) - 1;
    curAngle = GunAngle[curAngleIndex];
    // The player's seat is at the bottom of the view, so the view's angle is the seat's.
    gun.ChangeAngle(TurnAngle(static_cast<float>(curAngle)));
}

// ---- The opener

AutoTestSettingControl& AutoTestSettingControl::AddTo(Node& parent) {
    Node& root = AddCanvas(parent, "AutoTestSetting", SortingLayer::Interact, kSortingOrder);
    auto& control = root.Add<AutoTestSettingControl>();
    // The settings sit on a child node of their own, so hiding them leaves this control's node as
    // it is.
    control.mAutoTestSettingObj = Hidden(AddNode(root, "AutoTestSettingObj").Stretch());
    control.mAutoTestSetting = control.mAutoTestSettingObj->Add<AutoTestSetting>();
    control.mAutoTestSetting->Build();
    return control;
}

void AutoTestSettingControl::AutoSettingOpen(bool isOpen, FishGame& game) {
    mAutoTestSettingObj->SetActive(isOpen);
    mAutoTestSetting->Init(game);
}

}  // namespace gh::fish
