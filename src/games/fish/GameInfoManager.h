// The bridge between the game and the seat actions on the wire: it hands out what the room has queued, oldest first,
// and sends the player's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/fish/rules/Types.h"

namespace gh::fish {

class Fish;

// One received action.
struct SeatAction {
    CommandType Action = CommandType::None;
    WeaponType GunType = WeaponType::None;
    float GunAngle = 0;  // on the table
    double BetCoin = 0;
    int FishNo = 0;
    int Seat = 0;
    double Credit = 0;
    double Win = 0;
    std::string Info;
    int Energy = 0;
    double GameRedEnvelope = 0;
    int Star = 0;
    int ExtData1 = 0;
    double ExtData2 = 0;

    // A HitJP carries these in the gun's type and angle. The amount is kept as it came: read as the angle is, in
    // single precision, an amount above 16,777,216 would lose its last figures.
    int jackpotKind = 0;
    double jackpotAmount = 0;
};

// One action to send.
struct GunAction {
    CommandType action = CommandType::None;
    WeaponType gun = WeaponType::None;
    double angle = 0;  // on the table
    double bet = 0;
    double credit = 0;
    int fishNo = 0;
    int energy = 1;
    int extData1 = 0;
    double extData2 = 0;
};

namespace GameInfoManager {

std::optional<SeatAction> ReciveChooseGunAction(int seat, CommandType kind);
// Seat by seat.
std::vector<SeatAction> ReciveChooseAllGunActions(CommandType kind);
// True once a seat's action of this kind has been queued since the room was set up.
bool HasSeatList(CommandType kind);
void ClearReciveChooseGunAction(int seat, CommandType kind);
// The seats that were left. Their New, Move and Fire actions are dropped.
std::vector<int> ReciveQuitPlayer();
// It is held until the server sends another.
const std::optional<std::string>& ReciveFishCommond();

void SendGunAction(const GunAction& action);
// One Hit for each fish, with the shown credit.
void SendHitFishsAction(WeaponType gun, const std::vector<Fish*>& fishes, double bet);
// A show is over. The type of the fish that gave it travels as the fish number.
void SendSFOk(WeaponType gun, EFishType from);

}  // namespace GameInfoManager
}  // namespace gh::fish
