// The popup about a machine: its counts and its best awards, and a button that takes the seat or shows who has it.
#pragma once

#include "lobby/machines/Machine.h"
#include "lobby/machines/RecordPopup.h"
#include "net/protocol/GameData.h"

namespace gh {

class MachineInfo : public RecordPopup {
public:
    static MachineInfo& AddTo(Node& parent, GameKind kind);
    explicit MachineInfo(GameKind kind) : kind_(kind) {}

    Event<SeatKey> SeatChosen;
    Event<SeatKey> PlayerChosen;

    // Opens it, and asks the server about the machine.
    void SetMachineNo(SeatKey key, bool havePlayer);
    // Ignored while it is closed.
    void ShowReply(const GameData& reply);

private:
    GameKind kind_;
    SeatKey key_;
    Ref<Text> machineNo_;
    Ref<Text> rollCounts_;
    Ref<Text> winCounts_;
    Ref<Button> enter_;
    Ref<Button> seePlayer_;
};

}  // namespace gh
