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

}  // namespace

void ExtraBetController::ExtraBetSwitch() {
    InterfaceInfomation& display = UserInterfaceInfo();
    if (!display.IsExtraBetLock) display.IsExtraBet = !display.IsExtraBet;
    SetExtraBetPlaneState(display.IsExtraBet);
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
    OnExtraBetChange.Raise(display.IsExtraBet);
}

void ExtraBetController::SetExtraBetPlaneState(bool state) {
    IsExtraBet.SetOnOffButton(state);
    ExtraBetIcon.SetButton(state);
    BetIcon.SetButton(state);
    ExtraBetInfoPlaneCtrl(false);
}

void ExtraBetController::ExtraBetInfoSwitch() {
    ExtraBetInfoPlaneCtrl(!ExtraBetInfoPlane->ActiveSelf());
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
}

void MultiExtraBetController::MakeLevelButtons() {
    const int count = static_cast<int>(Room().ExtraBetUnit.size());
    const Vec2 cells{(count + kLevelRows - 1) / kLevelRows, std::min(count, kLevelRows)};
    MultiExtraBetPlaneBg->size = cells * kLevelCell + kLevelMargins;
    for (int level = 0; level < count; ++level) {
        const std::string name = level < std::ssize(kLevelNames) ? kLevelNames[level] : std::to_string(level);
        const Vec2 place{level / kLevelRows - (cells.x - 1) / 2, (cells.y - 1) / 2 - level % kLevelRows};
        Button& button = AddButton(MultiExtraBetPlaneBg, name, "Bet_Cell", place * kLevelCell, kLevelCell - Vec2(6, 6),
                                   name, look::kButtonText.Sized(25));
        button.onClick.Subscribe(*this, [this, level] { SwitchExtraBetLevel(level); });
        MultiExtraBetButton.emplace_back(button);
    }
}

void MultiExtraBetController::SetExtraBetPlaneState(bool state) {
    ExtraBetController::SetExtraBetPlaneState(state);
    if (MultiExtraBetButton.empty()) MakeLevelButtons();
    MultiExtraBetPlaneBg->SetActive(state && !MultiExtraBetButton.empty());
    for (int level = 0; level < std::ssize(MultiExtraBetButton); ++level) {
        const bool chosen = level == MainUser().ExtraBetUnitIndex;
        MultiExtraBetButton[level]->image->SetSprite(chosen ? "Bet_CellChosen" : "Bet_Cell");
    }
}

void MultiExtraBetController::SwitchExtraBetLevel(int ExtraLevel) {
    MainUser().ExtraBetUnitIndex = ExtraLevel;
    SetExtraBetPlaneState(UserInterfaceInfo().IsExtraBet);
    HallAudio().PlaySound(Sound::Test_設定賠率);
    OnExtraBetChange.Raise(UserInterfaceInfo().IsExtraBet);
}

}  // namespace gh
