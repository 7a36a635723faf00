/*
 * Carries one settings notice into the room and round stores. ApplySettings copies the bet limits
 * first, then walks the caller's list, in which each step stands for one group of fields or for
 * the call back to the game. The list thus decides both what is copied and in what order. With
 * logging on, the two helpers write the notice's values before they are stored.
 */
#include "rooms/RoomSettings.h"

#include "base/Log.h"
#include "core/Stores.h"
#include "core/store/RoomCopies.h"

namespace gh {

namespace {

void LogBetLimits(const RoomInfo& room) {
    LogDebug("DB1");
    LogDebug("game.mRoomInfo[0].ConversionRaito {}", room.ConversionRaito);
    LogDebug("game.mRoomInfo[0].Keeptime {}", room.Keeptime);
    LogDebug("game.mRoomInfo[0].MinRateLimit {}", room.MinRateLimit);
    LogDebug("game.mRoomInfo[0].MaxRateLimit {}", room.MaxRateLimit);
}

// A step without a case here is still applied, but leaves no line in the log.
void LogStep(const RoomInfo& room, SettingsStep step) {
    switch (step) {
        case SettingsStep::FastFlag:
            LogDebug("game.mRoomInfo[0].IsFastGame {}", room.IsFastGame ? "True" : "False");
            break;
        case SettingsStep::BetUnits:
            // An absent bet unit is logged as empty text, because there is nothing to dereference.
            LogDebug("game.mRoomInfo[0].BetUnit {}", room.BetUnit ? std::string_view(*room.BetUnit) : "");
            break;
        case SettingsStep::BuyLimits:
            LogDebug("game.mRoomInfo[0].IndepMaxRateLimit {}", room.IndepMaxRateLimit);
            LogDebug("game.mRoomInfo[0].IndepMinRateLimit {}", room.IndepMinRateLimit);
            LogDebug("game.mRoomInfo[0].IndepGameBetMulti {}", room.IndepGameBetMulti);
            break;
        default: break;
    }
}

}  // namespace

void ApplySettings(const GameData& notice, const SettingsSteps& steps, const std::function<void()>& tellGame,
                   bool logged) {
    // A notice without rooms throws here, before a store has been touched.
    const RoomInfo& room = notice.mRoomInfo.at(0);
    if (logged) LogBetLimits(room);
    CopyBetLimits(room);
    for (const SettingsStep step : steps) {
        if (logged) LogStep(room, step);
        switch (step) {
            case SettingsStep::StartLimit: Room().MinStartRateLimit = room.MinStartRateLimit; break;
            case SettingsStep::FastFlag: Room().IsFastGame = room.IsFastGame; break;
            case SettingsStep::BuyLimits: CopyBuyLimits(room); break;
            case SettingsStep::BetUnits: Room().SettingBetUnit(room.BetUnit); break;
            case SettingsStep::LevelUnits: Room().SettingLevelUnit(room.LevelUnit); break;
            case SettingsStep::JackpotList: Round().JPGameInfo = room.ExtData2; break;
            case SettingsStep::BonusBounds: CopyBonusBounds(room); break;
            case SettingsStep::BonusValues: CopyBonusValues(room); break;
            case SettingsStep::WatchOdds:
                // This leaves the function, not just the switch. With the steps FastFlag,
                // WatchOdds, TellGame and no ExtData1, the flag is stored but the game isn't told.
                if (!room.ExtData1) return;
                CopyWatchOdds(room);
                break;
            case SettingsStep::TellGame:
                // Calling an empty std::function would throw, so a caller may pass one when nobody
                // needs telling.
                if (tellGame) tellGame();
                break;
        }
    }
}

}  // namespace gh
