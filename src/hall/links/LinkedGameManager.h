// The games and lobbies of outside providers. The client never talks to one: it asks the login server for a launch
// address, opens that in the browser, and tells the server when the player is back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/store/AccountFeatures.h"
#include "engine/Node.h"
#include "net/protocol/GameData.h"

namespace gh {

class GameMaintainController;

class LinkedGameButton : public Component {
public:
    GameServerCode mServer = GameServerCode::None;
    bool IsActive = true;  // off: under construction
    std::string LobbyName;
    Ref<Node> Obj_Maintain;
    Ref<Node> Obj_Building;

    // The provider's lobby; one of its games; one game in the lobby LobbyName. A button takes one tap a second.
    void LinkedGameBtn();
    void LinkedGameBtn(const std::string& GameName);
    void LinkedGameBtn_LobbyNameType(const std::string& GameName);
    // Any status but 0 is maintenance.
    void CheckStatus(int kind);

    void OnStart() override;

private:
    bool TakeTap();

    double nextTapTime_ = 0;
};

// A page of provider buttons.
struct LinkedGamePlaneObj {
    Ref<Node> LinkedGameChioceButton;  // shown while any of the groups is
    std::map<LinkedGameFg, std::vector<Ref<Node>>> Groups;
};

class LinkedGameManager : public Component {
public:
    std::vector<Ref<LinkedGameButton>> LinkedGameButtons;
    std::vector<LinkedGamePlaneObj> LinkedGamePlaneObjs;

    void Init(GameMaintainController& gameMaintain);
    // Shows the groups that the sign-in reply switched on.
    void SetLinkedGameBtns();
    // "provider", "provider,game" or "provider,game,lobby".
    void DeepLinkEnterH5Game(const std::string& text);
    // The player is back in the app. Does nothing unless they had left for a provider.
    void ReturnGame();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    enum class Step { Idle, ChangeScreen, OpenUrl, Away, Return };

    void TakeLaunchAddress(std::string_view logPrefix, const GameData& reply);

    Step step_ = Step::Idle;
    std::string linkedGameUrl_;
};

}  // namespace gh
