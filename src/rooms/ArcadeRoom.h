// The room of the multi-player betting games. It keeps who else is at the table and what they stake, acts on the
// server's verdict on the player's bet, and gives up the seat when the app stays in the background.
//
//     .room = ArcadeRoomOf([](const GameData& round) { Round().Prize = round.gameInfo->Prize; })
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Shared.h"
#include "core/store/PLGameData.h"
#include "rooms/DecoderSteps.h"
#include "rooms/RoomFrame.h"

namespace gh {

struct RoomActionInfo;

// Seats count from 1. In Players().NeighborBetInfo, record 0 holds the whole table's stakes.
inline constexpr int kTableSeats = 16;
inline constexpr int kWholeTable = 0;

struct NeighborData {
    int MemberUniquelID = 0;
    std::string Nickname;
    int Sex = 0;
    int Room = 0;
    int Seat = 0;
};

class ArcadeRoom : public RoomFrame, public Singleton<ArcadeRoom> {
public:
    using RoomFrame::RoomFrame;

    // Everybody who has been announced, the player too.
    std::vector<NeighborData> NeighborList;
    BetForm TotalBetForm = BlankBetForm();

    // Null for a free seat.
    const NeighborData* NeighborAt(int seat) const;
    // Marks each seat record of the player store as taken or free.
    void WriteSeatStatuses() const;

    void OnPause(bool paused) override;

protected:
    void Open() override;

private:
    NeighborData* FindNeighbor(int memberId);
    void TakeRoomList(const RoomActionInfo& action);
    void TakeActor(const RoomActionInfo& action);
    void NeighborActionCompletedHandler(const GameData& notice);
    void NeighborActorQuitCompletedHandler(const GameData& notice);
    void UpdateBetInfoCompletedHandler(const GameData& notice);
    void VerificationUserBalanceCompletedHandler(const GameData& verdict);

    // Whether an update has given the table's record its total.
    bool showsTotal_ = false;
};

using RoundStep = std::function<void(const GameData& round)>;

// Whether state 0's recent results replace those kept only once the game has emptied them, or always.
enum class HistoryRule { TakenWhenEmpty, AlwaysTaken };

// Every broadcast stores the wait flag, the bet time and the state. State 0 also brings the room's settings and its
// recent results. State 3 runs `storeResult`, then the credit, red-envelope and jackpot steps.
RoomDescriptor ArcadeRoomOf(RoundStep storeResult, RoundStep jackpot = decode::Jackpot,
                            HistoryRule history = HistoryRule::TakenWhenEmpty);

}  // namespace gh
