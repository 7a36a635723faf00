/*
 * Follows a betting table through two separate paths. Open subscribes the room to the server's
 * notices: arrivals and quits maintain NeighborList, which the seat lookups read, while bet
 * updates go to the seat records in the player store and to the table's total. Round broadcasts go
 * through the decoder that ArcadeRoomOf builds, which writes to the shared stores and touches no
 * member of the room. The game kind decides how an arrival is read and what is logged.
 */
#include "rooms/ArcadeRoom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Log.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/store/RoomCopies.h"
#include "core/traits/KindSet.h"
#include "net/SocketController.h"

namespace gh {
namespace {

constexpr std::string_view kPauseTimer = "PauseTimer";

// These read only who is arriving; the others read the list of everybody at the table.
constexpr KindSet kActorFormGames{GameKind::VRQ_EastwardTrek, GameKind::GrandGallop, GameKind::QuirkyLemur,
                                  GameKind::Rapidora};
// Of those, the tables that log how many they know of each time somebody arrives.
constexpr KindSet kCountingArrivals{GameKind::VRQ_EastwardTrek, GameKind::QuirkyLemur, GameKind::Rapidora};

// Only the first room record counts, and without one the old settings stay. The history is handled
// either way: under TakenWhenEmpty, a stored list of 3 is kept when a list of 5 arrives, until
// something empties it.
void StoreSettings(const GameData& round, HistoryRule history) {
    if (!round.mRoomInfo.empty()) {
        const RoomInfo& room = round.mRoomInfo.front();
        CopyBetLimits(room);
        Room().MinStartRateLimit = room.MinStartRateLimit;
        Room().IsFastGame = room.IsFastGame;
    }
    if (history == HistoryRule::AlwaysTaken || Room().mHistroyInfo.empty()) Room().mHistroyInfo = round.historyData;
}

}  // namespace

void ArcadeRoom::Open() {
    SocketController& server = SocketController::Get();
    Listen(server.NeighborActionCompleted, std::bind_front(&ArcadeRoom::NeighborActionCompletedHandler, this));
    Listen(server.NeighborActorQuitCompleted, std::bind_front(&ArcadeRoom::NeighborActorQuitCompletedHandler, this));
    ListenToRounds();
    Listen(server.UpdateBetInfoCompleted, std::bind_front(&ArcadeRoom::UpdateBetInfoCompletedHandler, this));
    ListenToPayTable();
    Listen(server.VerificationUserBalanceCompleted,
           std::bind_front(&ArcadeRoom::VerificationUserBalanceCompletedHandler, this));
    ListenToHistory();
    // Sent after the listeners are in place, so that no answer can arrive before somebody listens
    // for it.
    SocketController::SendRoomUserBorning();
}

const NeighborData* ArcadeRoom::NeighborAt(int seat) const {
    const auto found = std::ranges::find(NeighborList, seat, &NeighborData::Seat);
    return found == NeighborList.end() ? nullptr : &*found;
}

// The pointer leads into NeighborList, so use it before anything is added to or erased from the
// list.
NeighborData* ArcadeRoom::FindNeighbor(int memberId) {
    const auto found = std::ranges::find(NeighborList, memberId, &NeighborData::MemberUniquelID);
    return found == NeighborList.end() ? nullptr : &*found;
}

void ArcadeRoom::WriteSeatStatuses() const {
    // Starts at 1 because record 0 is the whole table and not a seat.
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        Players().WriteInfo(seat, NeighborAt(seat) ? SeatStatus::Seat : SeatStatus::NoneSeat);
    }
}

void ArcadeRoom::TakeRoomList(const RoomActionInfo& action) {
    for (const RoomPlayerInfo& player : action.RoomPlayerInfos) {
        const NeighborData record{player.memberUniquelID, player.Nickname, player.Sex, action.Roomindx,
                                  player.Seatindex};
        // A member already listed is overwritten in place, which is how a change of seat is
        // followed. A member not yet listed is added only with a seat other than 0.
        if (NeighborData* known = FindNeighbor(record.MemberUniquelID)) {
            *known = record;
        } else if (record.Seat != 0) {
            NeighborList.push_back(record);
        }
    }
}

void ArcadeRoom::TakeActor(const RoomActionInfo& action) {
    // Logged before the checks and the insertion, so the count leaves out the newcomer and also
    // appears for arrivals that are then ignored.
    if (kCountingArrivals.Contains(Kind())) LogDebug("NeighborList.Count={}", NeighborList.size());
    // The first record of a member wins here: 73 arriving at seat 6 and again at seat 7 stays at 6
    // until a quit notice removes it.
    if (action.Roomindx == 0 || action.Seatindex == 0 || FindNeighbor(action.memberUniquelID)) return;
    NeighborList.push_back({action.memberUniquelID, action.Nickname, action.Sex, action.Roomindx, action.Seatindex});
}

void ArcadeRoom::NeighborActionCompletedHandler(const GameData& notice) {
    if (notice.errorCode != ErrorCode::Ok) return;
    if (kActorFormGames.Contains(Kind())) {
        // TakeActor checks the room index itself; for the list form the check is made below, and
        // index 0 drops the whole list.
        TakeActor(*notice.roomActionInfo);
    } else if (notice.roomActionInfo->Roomindx != 0) {
        TakeRoomList(*notice.roomActionInfo);
    }
}

void ArcadeRoom::NeighborActorQuitCompletedHandler(const GameData& notice) {
    if (notice.errorCode != ErrorCode::Ok) return;
    const int leaving = notice.roomActorQuitData->memberUniquelID;
    std::erase_if(NeighborList, [leaving](const NeighborData& record) { return record.MemberUniquelID == leaving; });
}

void ArcadeRoom::UpdateBetInfoCompletedHandler(const GameData& notice) {
    if (notice.errorCode != ErrorCode::Ok) return;
    // The sum starts from blank with each update, so sending the same update twice does not double
    // it.
    TotalBetForm = BlankBetForm();
    BetForm& wholeTable = Players().NeighborBetInfo[kWholeTable].EastwardTrek_BetForm;
    try {
        for (const auto& [seat, amounts] : notice.betInfo->AllRoomActorBetinfo) {
            // A seat that the table lacks ends the update as malformed, with the sums made so far.
            const auto record = Players().NeighborBetInfo.find(seat);
            if (record == Players().NeighborBetInfo.end()) {
                throw std::out_of_range(fmt::format("The table has no seat {}", seat));
            }
            BetForm& form = record->second.EastwardTrek_BetForm;
            // An empty list clears the seat. A shorter one changes only the fields it has, and the
            // rest still count: a seat holding 10, 0, 5 that is sent only 20 adds 20, 0, 5 to the
            // total.
            if (amounts.empty()) form = BlankBetForm();
            for (int field = 1; field <= kBetFieldCount; ++field) {
                // Fields count from 1 and amounts from 0. Amounts past kBetFieldCount are ignored.
                if (field <= std::ssize(amounts)) form[field] = amounts[field - 1];
                TotalBetForm[field] += form[field];
            }
        }
    } catch (...) {
        // Once an update has been whole, the table's record is its total: a broken one shows what it summed.
        if (showsTotal_) wholeTable = TotalBetForm;
        // Nothing is rolled back: seats handled before the missing one keep their new stakes, and
        // those after it keep their old ones.
        throw;
    }
    wholeTable = TotalBetForm;
    showsTotal_ = true;
}

void ArcadeRoom::VerificationUserBalanceCompletedHandler(const GameData& verdict) {
    // Motrix tells the log of every verdict, and of each bet it sends back.
    const bool tells = Kind() == GameKind::Motrix3D;
    if (tells) LogError("Error");
    if (verdict.errorCode == ErrorCode::InvalidMinStartRateLimit) {
        UserInterfaceInfo().BackToWait = true;
        if (tells) LogDebug("BACK");
    }
    if (verdict.errorCode == ErrorCode::IllegalUser) ExitRoom();
}

void ArcadeRoom::OnPause(bool paused) {
    // Resuming cancels the countdown, so the next pause starts again from zero.
    if (!paused) return CancelInvoke(kPauseTimer);
    const float limit = Sys().applicationPauseTime;
    // A second pause call while the timer runs must not restart it, or repeated calls would keep
    // postponing the exit.
    if (limit < 0 || IsInvoking(kPauseTimer)) return;
    const auto leave = [this] {
        // The room may have closed by the time the timer fires, so this is checked then and not
        // when the timer is set.
        if (IsOpen()) ExitRoom();
    };
    // A limit of 2.5 gives 2 + 1 = 3 seconds, and a limit of 0 gives 1. The real clock is used
    // because the countdown has to go on while the engine is paused.
    Invoke(kPauseTimer, std::floor(limit) + 1, leave, Clock::Real);
}

RoomDescriptor ArcadeRoomOf(RoundStep storeResult, RoundStep jackpot, HistoryRule history) {
    auto decodeRound = [storeResult = std::move(storeResult), jackpot = std::move(jackpot),
                        history](const GameData& round) {
        if (round.GameState == GameStateCode::SetGameInfo) {
            storeResult(round);
            decode::Credit(round);
            decode::RedEnvelope(round);
            jackpot(round);
        } else if (round.GameState == GameStateCode::None) {
            StoreSettings(round, history);
        }
        // Read in every state, so each broadcast must carry gameTimeInfo. These come after the
        // steps: if one of them throws, the wait flag, bet time and state keep their earlier
        // values.
        Room().isWait = round.gameTimeInfo->isWait;
        Room().BetTime = round.gameTimeInfo->Bettime;
        Room().state = round.GameState;
    };
    return {.decode = std::move(decodeRound), .make = MakeRoom<ArcadeRoom>};
}

}  // namespace gh
