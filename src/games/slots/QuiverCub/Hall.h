// QuiverCub's machine hall has no tool bar: its own screen manager writes the credit and the four shared jackpots along
// the top, and has a sound switch beside them. The hall's exit and records button are the lobby's.
#pragma once

#include "core/UIManager.h"
#include "engine/Routine.h"

namespace gh {
class Button;
class Node;
}  // namespace gh

namespace gh::quiver_cub {

class QuiverCub_GameHallUIManager : public UIManager {
public:
    // The order of `NumberText` and of the pending texts.
    enum Figure { kCredit, kSuper, kMega, kMajor, kMinor, kFigures };
    // How long a pressed button lights before it shows its state.
    static constexpr double ButtonLightTime = 0.1;

    Ref<Button> VolumeMute;

    // Queues the texts; the next frame shows them.
    void MoneyUnitChange() override;
    void MuteControlButton() override;
    // The tool plane's exit leaves; the hall has nothing more to put away.
    void ExitHome() override {}

    void OnStart() override;
    void OnFrame() override;

private:
    Routine ButtonClick(bool mute);
    void ShowMute(bool mute);
};

// Added to the machine lobby while it is QuiverCub's.
void AddHallFigures(Node& lobby);

}  // namespace gh::quiver_cub
