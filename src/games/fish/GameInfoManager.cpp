/*
 * Moves seat actions between the queues in FishGameInfoGlobal and the game. Incoming actions lie
 * in one queue for each kind and seat, keyed by the kind's name; reading one decodes it and
 * removes it, so each is handed out once. Outgoing actions take the opposite path through
 * SendGunAction, which the Hit and SFOk senders also use. Weapon numbers are translated by the
 * current edition's numbering in both directions, so Game() must be ready before anything is
 * decoded or sent.
 */
#include "games/fish/GameInfoManager.h"

#include "core/Stores.h"
#include "core/store/FishGameInfoGlobal.h"
#include "games/fish/FishGame.h"
#include "games/fish/sea/Fish.h"
#include "net/SocketController.h"

namespace gh::fish::GameInfoManager {
namespace {

// Null for a kind that this game's room doesn't queue, or a seat that has had none.
std::deque<GunActionInfo>* QueueOf(int seat, CommandType kind) {
    auto& queues = FishGameInfoGlobal::Get().ReciveCommond;
    const auto seats = queues.find(EnumName(kind));
    if (seats == queues.end()) return nullptr;
    const auto queue = seats->second.find(seat);
    return queue == seats->second.end() ? nullptr : &queue->second;
}

// The angle keeps its sign when whole turns are removed: 725 becomes 5 and -450 becomes -90. The
// gun type and angle are also passed on untouched for the jackpot fields.
SeatAction Decode(const GunActionInfo& wire, int seat, CommandType kind) {
    // An angle that is no number reads as 0, so that no gun or bullet is turned by it.
    const double angle = std::isfinite(wire.GunAngle) ? std::fmod(wire.GunAngle, 360) : 0;
    return {.Action = kind,
            .GunType = Game().edition.numbering.Weapon(wire.GunType),
            .GunAngle = static_cast<float>(angle),
            .BetCoin = wire.BetCoin,
            .FishNo = wire.FishNo,
            .Seat = seat,
            .Credit = wire.Credit,
            .Win = wire.Win,
            .Info = *wire.Info,
            .Energy = wire.Energy,
            .GameRedEnvelope = wire.GameRedEnvelope,
            .Star = wire.Star,
            .ExtData1 = wire.ExtData1,
            .ExtData2 = wire.ExtData2,
            .jackpotKind = wire.GunType,
            .jackpotAmount = wire.GunAngle};
}

}  // namespace

std::optional<SeatAction> ReciveChooseGunAction(int seat, CommandType kind) {
    auto* queue = QueueOf(seat, kind);
    if (queue == nullptr || queue->empty()) return std::nullopt;
    // Decoding has to come before the pop, which destroys the entry that front() refers to.
    SeatAction action = Decode(queue->front(), seat, kind);
    queue->pop_front();
    return action;
}

std::vector<SeatAction> ReciveChooseAllGunActions(CommandType kind) {
    std::vector<SeatAction> actions;
    for (int seat = 1; seat <= kMaxPlayer; ++seat) {
        while (auto action = ReciveChooseGunAction(seat, kind)) actions.push_back(std::move(*action));
    }
    return actions;
}

bool HasSeatList(CommandType kind) {
    const auto& queues = FishGameInfoGlobal::Get().ReciveCommond;
    const auto seats = queues.find(EnumName(kind));
    // Reading and clearing empty a queue but leave its seat in the map, so this stays true after
    // the last action is taken.
    return seats != queues.end() && !seats->second.empty();
}

void ClearReciveChooseGunAction(int seat, CommandType kind) {
    if (auto* queue = QueueOf(seat, kind)) queue->clear();
}

std::vector<int> ReciveQuitPlayer() {
    // The exchange leaves the shared list empty, so a departure is reported to one caller only.
    std::vector<int> seats = std::exchange(FishGameInfoGlobal::Get().QuitNumber, {});
    for (const int seat : seats) {
        for (const CommandType kind : {CommandType::New, CommandType::Move, CommandType::Fire}) {
            ClearReciveChooseGunAction(seat, kind);
        }
    }
    return seats;
}

const std::optional<std::string>& ReciveFishCommond() {
    return FishGameInfoGlobal::Get().FishCommands;
}

void SendGunAction(const GunAction& action) {
    GunActionInfo wire;
    wire.Action = EnumName(action.action);
    wire.GunType = Game().edition.numbering.Number(action.gun);
    wire.GunAngle = action.angle;
    wire.BetCoin = action.bet;
    wire.Credit = action.credit;
    wire.FishNo = action.fishNo;
    wire.Energy = Game().edition.sendsEnergy ? action.energy : 0;
    wire.ExtData1 = action.extData1;
    wire.ExtData2 = action.extData2;
    // The action is noted only when the socket controller reports that it was sent.
    if (SocketController::SendGunActionInfo(std::move(wire))) Game().NoteSent(action);
}

void SendHitFishsAction(WeaponType gun, const std::vector<Fish*>& fishes, double bet) {
    for (const Fish* fish : fishes) {
        SendGunAction({.action = CommandType::Hit,
                       .gun = gun,
                       .bet = bet,
                       .credit = MainUser().ArtCredit(),
                       .fishNo = fish->uuid,
                       .energy = 0});
    }
}

void SendSFOk(WeaponType gun, EFishType from) {
    // Unlike a Hit, this leaves energy at its default of 1, which goes out only in editions that
    // send energy.
    SendGunAction({.action = CommandType::SFOk, .gun = gun, .fishNo = Game().edition.numbering.Number(from)});
}

}  // namespace gh::fish::GameInfoManager
