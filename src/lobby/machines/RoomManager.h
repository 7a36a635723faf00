// The row of machines that the player drags through. There may be hundreds, so only those in view have a cell, taken
// from a pool.
#pragma once

#include <map>

#include "engine/GameLooby_JPObjPool.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/machines/Machine.h"
#include "net/protocol/RoomRecords.h"

namespace gh {

class RoomManager : public ScrollView {
public:
    static RoomManager& AddTo(Node& parent, GameKind kind, Vec2 at, float width);

    Event<SeatKey> SeatTapped;
    Event<SeatKey> PlayerTapped;

    // Makes the row that long, and shows its start.
    void InstRoomObject(int count);
    // Shows the seats of the machines in view. A room that the list lacks, or a malformed seat, is skipped.
    void ShowSeats(const std::vector<RoomInfo>& rooms) const;

    void OnLateFrame() override;

private:
    void Recycle();

    float pitch_ = 0;
    float margin_ = 0;  // before the first machine, to centre a short row
    int count_ = 0;
    Ref<GameLooby_JPObjPool> pool_;
    std::map<int, Ref<Machine>> inView_;  // by index, from 0
};

}  // namespace gh
