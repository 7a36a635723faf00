// Keeps every game button of the hall in step with the servers: the recent games, maintenance, rank icons and bet
// ranges.
#pragma once

#include <map>
#include <vector>

#include "hall/games/CategoryColumn.h"
#include "hall/links/LinkedGameManager.h"

namespace gh {

// Passes the servers' lock status on to the buttons of each game.
class GameMaintainController {
public:
    void SetMaintainStatusDict(const std::vector<Ref<QvGameResourceManager>>& buttons);
    void SetMaintainStatusDict(const std::vector<Ref<LinkedGameButton>>& buttons);
    void UpdateGameStatus();

private:
    std::map<int, std::vector<Ref<QvGameResourceManager>>> GameStatusDict;  // by server code
    std::map<int, std::vector<Ref<LinkedGameButton>>> LinkedGameStatusDict;
};

class GameButtonManager : public Component {
public:
    Ref<CategoryColumn> categories;
    GameMaintainController maintainController;
    std::vector<Ref<QvGameResourceManager>> AllGameButton;

    // Fills the recent category, collects the buttons and starts the maintenance updates.
    void Init();
    void SetRankIcon();
    void ShowBetRanges();
    // The frames and the settling of the rows, which a slow device can do without.
    void QualitySetting(bool high);

private:
    void RecentGameButtonSetting();
    void KeepPlace(const QvGameResourceManager& entered);
};

}  // namespace gh
