/*
 * Flips the extra-bet flag in the interface store, draws the switch and both icons from it and
 * raises OnExtraBetChange. The class with levels adds a grid of buttons, built once in OnStart
 * from the room's multipliers, and writes the chosen level to the user's store. A tap on the
 * switch runs the base class first and then shows or hides the grid. A tap on a level raises the
 * same event, which carries the flag and not the level.
 */
#include "slot/panel/ExtraBetController.h"

#include <array>

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr std::array kLevelNames{"Base", "Boost", "Max"};
constexpr int kLevelRows = 4;
constexpr Vec2 kLevelCell{132, 52};
constexpr Vec2 kLevelMargins{25, 25};
constexpr int kLevelTextSize = 30;

}  // namespace

void ExtraBetController::ExtraBetSwitch() {
    InterfaceInfomation& display = UserInterfaceInfo();
    // Under the lock the flag keeps its value, but the sound still plays and the event is still
    // raised with it.
    if (!display.IsExtraBetLock) display.IsExtraBet = !display.IsExtraBet;
    ShowState(display.IsExtraBet);
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
    OnExtraBetChange.Raise(display.IsExtraBet);
}

void ExtraBetController::OnStart() {
    ShowState(UserInterfaceInfo().IsExtraBet);
}

void ExtraBetController::ShowState(bool on) const {
    IsExtraBet.SetOnOffButton(on);
    ExtraBetIcon.SetButton(on);
    BetIcon.SetButton(on);
}

// Changes pictures only; the flag in the store stays as it was.
void ExtraBetController::SetExtraBetPlaneState(bool state) {
    ShowState(state);
    ExtraBetInfoPlaneCtrl(false);
}

void ExtraBetController::SetExtraBetPlaneLocalpos(float x, float y) {
    if (ExtraBetPlane) ExtraBetPlane->SetLocalPosition({x, y, 0});
}

void ExtraBetController::ExtraBetInfoSwitch() {
    ExtraBetInfoPlaneCtrl(!ExtraBetInfoPlane->ActiveSelf());
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
}

void MultiExtraBetController::OnStart() {
    MultiExtraBetPlaneBg->SetActive(false);
    MakeLevelButtons();
}

void MultiExtraBetController::MakeLevelButtons() {
    const int count = static_cast<int>(Room().ExtraBetUnit.size());
    // Rounds the columns up: five multipliers give (5 + 3) / 4 = 2 columns of 4 rows, and none
    // give an empty grid.
    const Vec2 cells{(count + kLevelRows - 1) / kLevelRows, std::min(count, kLevelRows)};
    MultiExtraBetPlaneBg->size = cells * kLevelCell + kLevelMargins;
    for (int level = 0; level < count; ++level) {
        const std::string name = level < std::ssize(kLevelNames) ? kLevelNames[level] : std::to_string(level);
        // Fills column by column from the top left, centred on the background. With five buttons,
        // level 4 stands at (0.5, 1.5) cells, the top of the second column.
        const Vec2 place{level / kLevelRows - (cells.x - 1) / 2, (cells.y - 1) / 2 - level % kLevelRows};
        Button& button = AddButton(MultiExtraBetPlaneBg, name, "Bet_Cell", place * kLevelCell, kLevelCell - Vec2(6, 6),
                                   name, look::kButtonText.Sized(kLevelTextSize));
        button.onClick.Subscribe(*this, [this, level] { SwitchExtraBetLevel(level); });
        MultiExtraBetButton.emplace_back(button);
    }
}

void MultiExtraBetController::ExtraBetSwitch() {
    // Must come first, because the flag read below is the one that this call may flip.
    ExtraBetController::ExtraBetSwitch();
    const bool on = UserInterfaceInfo().IsExtraBet;
    MultiExtraBetPlaneBg->SetActive(on && !MultiExtraBetButton.empty());
    if (!on) return;
    for (int level = 0; level < std::ssize(MultiExtraBetButton); ++level) {
        ChioceButton(level, level == MainUser().ExtraBetUnitIndex);
    }
}

void MultiExtraBetController::ChioceButton(int ExtraBetLevel, bool state) {
    if (ExtraBetLevel < 0 || ExtraBetLevel >= std::ssize(MultiExtraBetButton)) return;
    MultiExtraBetButton[ExtraBetLevel]->image->SetSprite(state ? "Bet_CellChosen" : "Bet_Cell");
}

void MultiExtraBetController::SwitchExtraBetLevel(int ExtraLevel) {
    // Unmarks before it marks, so choosing the same level again leaves it marked.
    ChioceButton(PrevExtraLevel, false);
    ChioceButton(ExtraLevel, true);
    PrevExtraLevel = ExtraLevel;
    // Stored before the event is raised, so that a listener can read the new level.
    MainUser().ExtraBetUnitIndex = ExtraLevel;
    HallAudio().PlaySound(Sound::Test_設定賠率);
    OnExtraBetChange.Raise(UserInterfaceInfo().IsExtraBet);
}

}  // namespace gh
