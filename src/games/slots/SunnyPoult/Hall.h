// AmberHen, SunnyPoult's machine hall. Over the shared list of machines and its tool plane it shows the four shared
// jackpots as the hall reads them, and has buttons of its own for the sound and for the game's records.
#pragma once

#include "core/UIManager.h"

namespace gh {
class Button;
class Node;
}  // namespace gh

namespace gh::sunny_poult {

class SunnyPoult_GameHallUIManager : public UIManager {
public:
    // The pending texts: the credit, then the jackpots Super, Mega, Minor and Major.
    enum Figure { kCredit, kSuper, kMega, kMinor, kMajor, kFigures };

    Ref<Button> VolumeMute;
    Ref<Button> HistoryRecord;
    Ref<Node> mHistoryRecordPlane;

    void MoneyUnitChange() override;
    void MuteControlButton() override;
    void HistoricalRecordButton();
    void ExitHome() override;

    void OnStart() override;
    void OnFrame() override;

private:
    Routine LightUp(Ref<Button> button, std::function<void()> settle);
    void ShowMute();
    void ShowRecordsOpen();

    RoutineHandle lighting_;  // of the record button
    bool shownOpen_ = false;  // what the record button shows of the records
};

// Added to the machine lobby while it is SunnyPoult's.
void AddHall(Node& lobby);

}  // namespace gh::sunny_poult
