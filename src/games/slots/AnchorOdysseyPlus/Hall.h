// AnchorOdysseyPlus's machine lobby: over the shared list of machines and its tool plane, a top bar of its own writes
// the credit and the four shared jackpots in two decimals, or in whole scores with the rate, and the lobby keeps the
// records window and the greeting of the machine halls.
#pragma once

#include <mutex>
#include <string>

#include "core/UIManager.h"
#include "engine/Routine.h"
#include "games/history/GameHistory.h"

namespace gh {
class Button;
}  // namespace gh

namespace gh::anchor_odyssey_plus {

class AnchorOdysseyPlus_GameHallUIManager : public UIManager {
public:
    // The pending texts, in the order of the bar's fields.
    enum Figure { kCredit, kSuper, kMega, kMajor, kMinor, kFigures };

    // The credit from this figure on is too wide for the bar.
    static constexpr double kCreditLimit = 100'000;

    // Queues the five texts; the next frame shows them. Reply handlers may call it off the main thread.
    void MoneyUnitChange() override;
    void ExitHome() override {}
    std::string CurCreditRange() const;

    // The sound switch: lit as it is tapped, then showing whether the hall's sound is off.
    Ref<Button> VolumeMute;
    void MuteControlButton() override;
    Routine MuteClick(bool mute);

    // The records button: lit as it is tapped, and after a moment lit while the window is open, plain while shut.
    Ref<Button> HistoryRecord;
    static constexpr double kButtonLightTime = 0.1;
    Routine ButtonClick(bool open);

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowMute(bool on);

    std::mutex queue_;
};

// Added to the machine lobby while it is AnchorOdysseyPlus's.
void AddHall(Node& lobby, HistoryDescriptor records);

}  // namespace gh::anchor_odyssey_plus
