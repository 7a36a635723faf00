/*
 * Copies groups of settings from a room's record into the Room() and Round() stores. Plain
 * settings are assigned one by one, while the extra lists are spread over fields by position with
 * checked access.
 */
#include "core/store/RoomCopies.h"

#include "base/Numbers.h"
#include "core/Stores.h"

namespace gh {
namespace {

// The order of the fields must match the list. Surplus values are ignored; with three values for
// four fields, the first three are written before at() throws.
void Distribute(const std::vector<double>& values, std::initializer_list<double*> fields) {
    std::size_t position = 0;
    for (double* field : fields) *field = values.at(position++);
}

}  // namespace

void CopyBetLimits(const RoomInfo& room) {
    Room().ConversionRaito = room.ConversionRaito;
    Room().Keeptime = room.Keeptime;
    Room().MinRateLimit = room.MinRateLimit;
    Room().MaxRateLimit = room.MaxRateLimit;
}

void CopyRoomBasics(const RoomInfo& room) {
    CopyBetLimits(room);
    Room().IsFastGame = room.IsFastGame;
    Room().SettingBetUnit(room.BetUnit);
}

void CopyLineLimits(const RoomInfo& room) {
    // The line count sizes the bet sent for each line.
    constexpr int kMostLines = 1024;
    Room().SetLineMinLimit(BoundSetting("LineMinLimit", room.LineMinLimit, 0, kMostLines));
    Room().LineMaxLimit = BoundSetting("LineMaxLimit", room.LineMaxLimit, 0, kMostLines);
}

void CopyLevelLadder(const RoomInfo& room) {
    Room().SettingLevelUnit(room.LevelUnit);
    // Levels are chosen by a position that counts from 1.
    Room().SetLineMinLimit(1);
}

void CopyBuyLimits(const RoomInfo& room) {
    Room().IndepMinRateLimit = room.IndepMinRateLimit;
    Room().IndepMaxRateLimit = room.IndepMaxRateLimit;
    Room().IndepGameBetMulti = room.IndepGameBetMulti;
}

void CopyBonusBounds(const RoomInfo& room) {
    GameInfoGlobal& round = Round();
    Distribute(room.ExtData2, {&round.LBonus_L, &round.LBonus_U, &round.RBonus_L, &round.RBonus_U});
}

// Reads the same list as CopyBonusBounds in another layout: the first value is LBonus here and
// LBonus_L there.
void CopyBonusValues(const RoomInfo& room) {
    GameInfoGlobal& round = Round();
    Distribute(room.ExtData2,
               {&round.LBonus, &round.LBonus_L, &round.LBonus_U, &round.RBonus, &round.RBonus_L, &round.RBonus_U});
}

void CopyWatchOdds(const RoomInfo& room) {
    constexpr int kWatchOdds = 8;
    // Without this, copying again after a change would append eight more odds.
    Round().LineMagnificationForm.clear();
    for (int i = 0; i < kWatchOdds; ++i) Round().LineMagnificationForm.push_back(room.ExtData1.at(i));
}

}  // namespace gh
