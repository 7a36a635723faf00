// The system manager: which game is open, the state of the links, the objects that stand over every scene, and the ways
// out of a game. It is also the error tips (tips/ErrorTips.h) and the screen's layout (screen/ScreenLayout.h). Reach it
// as Sys(). What higher layers own, it reaches through its events.
#pragma once

#include <map>
#include <string>

#include "base/Shared.h"
#include "core/RoomGui.h"
#include "core/SceneNames.h"
#include "core/screen/ScreenLayout.h"
#include "core/tips/ErrorTips.h"
#include "core/ui/MaskClass.h"

namespace gh {

// The values of SysManager::Maintenance.
namespace LinkState {
inline constexpr int Normal = 0;  // nothing heard yet, or back at the sign-in
inline constexpr int Confirmed = 1;
inline constexpr int ServerMaintenance = 2;
inline constexpr int Reconnecting = 3;
inline constexpr int GivenUp = 4;
}  // namespace LinkState

// The order of the persistent canvases within SortingLayer::Sys; a panel that tips should cover goes below kTips.
namespace SysOrder {
inline constexpr int kMarquees = 2;
inline constexpr int kIcon = 3;
inline constexpr int kJackpot = 4;
inline constexpr int kMask = 5;
inline constexpr int kTestLog = 10;  // the developers' log, below the transitions and tips
inline constexpr int kTransitions = 80;
inline constexpr int kTips = 90;
}  // namespace SysOrder

// From the settings of the same names.
struct MainPlaneManagerSetting {
    bool IsBetLimitInfoEnable = true;
    bool IsRedEnvelopeTypeJP = false;  // jackpots are picked from red envelopes, not cards
};

class SysManager : public Shared<SysManager>, public ErrorTips, public ScreenLayout {
public:
    SysManager();

    GameKind mGameKind = GameKind::Hall;
    int Maintenance = LinkState::Normal;
    bool IsRealResult = true;  // off: games play local test results
    bool ConnetBack = false;   // the player has chosen to go back to the hall after losing the game server
    int roomNumber = 0;
    int seatNumber = 0;
    std::string ResourceAD;  // the folder of the game being entered
    std::string Niname;      // the nickname kept for the hall; emptied while the login link is down
    float applicationPauseTime = 10;
    MainPlaneManagerSetting mainPlaneManagerSetting;

    // The hall's open category, its scroll position, and the server's versions of its games by button.
    int NowGameKind = 1;
    float NowListX_Axis = 0;
    std::map<int, std::string> Game_DBVersion;

    // Set by the scene that has them.
    Ref<RoomGui> mRoomGUI;
    Ref<RoomInGui> mRoomInGUI;
    Ref<Node> Tool;                     // the in-game tool plane
    Ref<Node> JpIn_FishingDetailPlane;  // the fish games' jackpot details

    // Persistent nodes. Those that fill the screen are there for higher layers to build in.
    Ref<Node> MarqueeLayer;
    Ref<Node> Icon;        // for the floating reward button; hidden at first
    Ref<Node> JPGamePage;  // for the jackpot's pick game, over Plane; both hidden at first
    Ref<Node> Plane;
    Ref<Node> JPTitle;   // in JPGamePage; shown when jackpots are red envelopes
    Ref<Node> JPEffect;  // hidden at first; its four children sparkle, one at each jackpot level
    Ref<MaskClass> Mask;

    Event<GameKind> OnSetting;   // the marquees place themselves
    Event<bool> OnMarquees;      // mMarqueeManagerCtrl
    Event<bool> OnToolB;         // the floating button resets its size and place
    Event<> OnCloseRedEnvelope;  // the floating button closes its red envelope
    Event<> OnClosePlayerData;   // the player-data panel closes
    Event<> OnUnloadGame;        // the game's bundle and language bundle are released
    Event<> OnDemoGameLeave;     // a demo game has been left for the hall

    // Builds the persistent nodes under `root` and starts its frame step.
    void Build(Node& root);

    // Takes the link that started the app, once.
    void DeepLinkActive(const std::string& startUrl);
    // Keeps a link for the hall, unless the player is seated.
    void onDeepLinkActivated(const std::string& url);

    // Makes this the open game, or the hall.
    void Setting(GameKind gameKind);
    // Shows or hides the tool plane; the version shows only in the hall.
    void ToolB(bool show);
    void RewardIcon(bool show);
    void mMarqueeManagerCtrl(bool show) { OnMarquees.Raise(show); }
    void JPGameSwitch(bool show);
    // Puts the sparkles over the jackpot levels of the open game.
    void JPEffectPostion();

    // From the seat to the machine lobby, and from there to the hall.
    void ExitGame();
    void ExitGameServer();
    void ExitGameReset();

    // Drops the links and the game, and starts again from the loading scene.
    // The error scene's own button goes back without the transition screen.
    void LoginServerExit_ConnectError(bool showTransitions = true);
    // Back to the hall after the game server was lost.
    void GameConnectError();
    // Signs the player out locally and opens the loading scene.
    void ToSignInPlane();

    // The bet is within the room's limits.
    bool ClientBetEnough() const;

private:
    class Runner;

    void Step();
    void EndGamePresentation();

    Ref<Node> version_;
    Ref<Node> transitions_;
};

inline SysManager& Sys() {
    return SysManager::Get();
}

}  // namespace gh
