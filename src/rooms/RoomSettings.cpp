#include "rooms/RoomSettings.h"

#include "core/Stores.h"
#include "core/store/RoomCopies.h"

namespace gh {

void ApplySettings(const GameData& notice, const SettingsSteps& steps, const std::function<void()>& tellGame) {
    const RoomInfo& room = notice.mRoomInfo.at(0);
    CopyBetLimits(room);
    for (const SettingsStep step : steps) {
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
                if (!room.ExtData1) return;
                CopyWatchOdds(room);
                break;
            case SettingsStep::TellGame:
                if (tellGame) tellGame();
                break;
        }
    }
}

}  // namespace gh
