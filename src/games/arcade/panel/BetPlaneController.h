// The bet panel: it turns taps and cabinet keys into the player's bet form, and sends the whole form after each
// change. A scene gives it a board and places its controls:
//
//     auto& panel = deck.Add<BetPlaneController>(cues);
//     panel.AddBoard({0, 30}, look);
//     panel.AddChips({0, -208});
//     panel.AddFeatureButtons({550, -50}, {0, -78});
#pragma once

#include <span>

#include "core/audio/SysAudioHelper.h"
#include "games/arcade/CabinetKeys.h"
#include "games/arcade/panel/BetBoard.h"

namespace gh {

class MoneyController;

struct BetCues {
    AudioTag bet, chip, feature;
};

class BetPlaneController : public Component {
public:
    explicit BetPlaneController(BetCues cues, std::span<const Key> keys = kLampRingKeys)
        : cues_(std::move(cues)), keys_(keys) {}

    // While it is off, nothing changes the stakes.
    bool IsBet = false;
    Ref<BetBoard> board;

    // --- Building ---

    void AddBoard(Vec2 at, const BoardLook& look);
    // A chip for each of the room's units ("Chip0", ...), or one between "UnitDown" and "UnitUp".
    void AddChips(Vec2 at);
    void AddUnitStepper(Vec2 at);
    // "AutoButton", "CancelButton" and "RepeatButton", each `step` from the last.
    void AddFeatureButtons(Vec2 first, Vec2 step, Vec2 size = {196, 64});
    void AddRoomAndSeat(Vec2 at);

    // --- The round ---

    // Takes bets from now on, and with auto on first repeats the last round's.
    void OpenBetting();
    void KeyBoard_InputControl(float dt);
    void DestroyAllCoin() const;

    // --- The player ---

    void Bet(int field);
    void PressUnit(int index);
    void PressAuto();
    void PressBetCancel();
    void PressRepeat();

    void OnStart() override;
    void OnFrame() override;

private:
    struct Chip {
        Ref<Node> node;
        Ref<Text> value;
    };

    Chip AddChip(std::string_view name, int colour, Vec2 at);
    void ShowChips();
    bool CanRepeat() const;
    void PressBeforeBet();
    void ButtonStatusChange();
    Routine MoneyBuild(Vec2 from, Vec2 to);

    BetCues cues_;
    CabinetKeys keys_;
    std::vector<Chip> chips_;
    bool stepsUnits_ = false;
    double shownUnit_ = 0;
    Ref<Toggle> auto_;
    Ref<Button> cancel_;
    Ref<Button> repeat_;
    Ref<MoneyController> coins_;
};

// "07_03"
std::string RoomAndSeatText(int room, int seat);

}  // namespace gh
