/*
 * Runs what stands over the scenes and carries the player out of games. Build must come first,
 * since it fills the node references that the other methods use; its Runner then calls Step once a
 * frame. Setting stores the open game, and the message boxes, the sparkles, the version text and
 * the bet check read it from there. The exits after a lost connection load another scene and share
 * EndGamePresentation, which takes down what the game left standing. Other code hears of these
 * changes through the events.
 */
#include "core/SysManager.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/screen/JackpotSparkles.h"
#include "core/text/LocalizationManager.h"
#include "core/traits/Families.h"
#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"

namespace gh {
namespace {

// Message boxes stand above the middle, clear of the reels' pay line, except over the arcade games' tables.
constexpr float kErrorBoxY = 170;

Node& AddSysCanvas(Node& root, std::string_view name, int order) {
    return AddCanvas(root, name, SortingLayer::Sys, order);
}

Node& AddTransitions(Node& root) {
    Node& screen = Hidden(AddSysCanvas(root, "Transitions", SysOrder::kTransitions));
    AddShade(screen, "Veil", Rgb(0x0D0620));
    AddImage(screen, "Logo", Localization().CurrentLogoRes().TransitionsLogo());
    return screen;
}

// The version is the first line of the text resource, trimmed, in the lower right corner. It
// starts hidden, and ToolB decides when it shows.
Node& AddVersion(Node& root) {
    const std::string number(Trim(Split(TextResource("ResourceAdress").value_or(""), '\n').front()));
    Text& version =
        AddText(root, "Version", "v" + number, {-12, 4}, {160, 22}, look::kNote.Sized(14).Aligned(Align::Right));
    return Hidden(version.GetNode().PinTo({1, 0}));
}

}  // namespace

// SysManager is no component, so this one on the root gives it a frame step. Build also passes it
// as the owner of the layout and of the subscriptions.
class SysManager::Runner : public Component {
public:
    void OnFrame() override { Sys().Step(); }
};

SysManager::SysManager() : IsRealResult(BoolSetting("IsRealResult", true)) {
    mainPlaneManagerSetting.IsBetLimitInfoEnable = BoolSetting("IsBetLimitInfoEnable", true);
    mainPlaneManagerSetting.IsRedEnvelopeTypeJP = BoolSetting("IsRedEnvelopeTypeJP", false);
}

void SysManager::Build(Node& root) {
    Runner& runner = root.Add<Runner>();
    AttachLayout(runner);
    SetGameOrientation(Orientation::Horizontal);

    MarqueeLayer = AddSysCanvas(root, "MarqueeLayer", SysOrder::kMarquees);
    version_ = AddVersion(*MarqueeLayer);
    Icon = Hidden(AddSysCanvas(root, "RewardIcon", SysOrder::kIcon));

    Node& jackpot = AddSysCanvas(root, "Jackpot", SysOrder::kJackpot);
    JPEffect = AddJackpotSparkles(jackpot);
    Plane = Hidden(AddNode(jackpot, "Plane").Stretch());
    JPGamePage = Hidden(AddNode(jackpot, "JPGamePage").Stretch());
    JPTitle = AddNode(*JPGamePage, "JPTitle");
    JPTitle->SetActive(mainPlaneManagerSetting.IsRedEnvelopeTypeJP);

    Image& veil = AddShade(AddSysCanvas(root, "MaskLayer", SysOrder::kMask), "Mask", kBlack);
    // The mask covers the whole screen even at alpha 0, so it must let the pointer through, or
    // nothing beneath it could be clicked.
    veil.blocksPointer = false;
    veil.GetNode().alpha = 0;
    Mask = veil.GetNode().Add<MaskClass>();

    transitions_ = AddTransitions(root);
    BuildTips(AddSysCanvas(root, "Tips", SysOrder::kTips));

    Scenes::Loaded().Subscribe(runner, [this](const std::string& scene) {
        // Any finished load takes the transition screen down, so whoever shows it must have a
        // scene load follow, as LoginServerExit_ConnectError does.
        transitions_->SetActive(false);
        // A hall that ToSignInPlane leaves runs one more frame, in which it moves the state on.
        if (scene == kLoadingScene) {
            Players().mState = Choice_State::Reset;
        }
    });
    SocketController::Get().CheckGameStatusHandler.Subscribe(runner, [](const LockGameData& data) {
        // A list with entries replaces the whole table and is not merged into it; an empty one
        // leaves the last known table standing.
        if (!data.LockGameList.empty()) {
            Players().AllGameStatus = data.LockGameList.ToMap();
        }
    });
}

void SysManager::Step() {
    // Placed anew in each frame, so the boxes follow a change of mGameKind without being told.
    PlaceBoxes(kArcadeGames.Contains(mGameKind) ? 0 : kErrorBoxY);
    if (!SocketController::LoginConnected()) {
        Niname.clear();
    }
    SpRank().RunTime(Time::Delta());
    CheckTurnKey();
}

void SysManager::DeepLinkActive(const std::string& startUrl) {
    DeepLinkMode& link = Players().DeepLinkInfo;
    if (startUrl.empty()) {
        link.deeplinkURL.clear();
    } else if (!std::exchange(link.IsInit, true)) {
        onDeepLinkActivated(startUrl);
    }
}

void SysManager::onDeepLinkActivated(const std::string& url) {
    // A link that comes while the player is seated is dropped, not queued, and one already waiting
    // stays.
    if (MainUser().InGameServer != Place::Seated) {
        Players().DeepLinkInfo.deeplinkURL = url;
    }
}

void SysManager::Setting(GameKind gameKind) {
    mGameKind = gameKind;
    LogInfo("Now in {}", gameKind);
    OnSetting.Raise(gameKind);
}

void SysManager::ToolB(bool show) {
    // The version goes by mGameKind and not by `show`, so Setting has to run before ToolB when the
    // game changes.
    version_->SetActive(mGameKind == GameKind::Hall);
    if (Tool) {
        Tool->SetActive(show);
    }
    OnToolB.Raise(show);
}

void SysManager::RewardIcon(bool show) {
    Icon->SetActive(show);
}

void SysManager::JPGameSwitch(bool show) {
    JPGamePage->SetActive(show);
    Plane->SetActive(show);
}

void SysManager::JPEffectPostion() {
    // The fish games' plane belongs to a scene and may be absent, so the reference is tested
    // before it is asked.
    const bool fishDetailShown = JpIn_FishingDetailPlane && JpIn_FishingDetailPlane->ActiveSelf();
    PlaceJackpotSparkles(*JPEffect, mGameKind, UserInterfaceInfo().GameOientation, fishDetailShown);
}

// Called from a seat, when the scene has set mRoomGUI. The bet line and value are cleared last,
// after the room's own exit has run.
void SysManager::ExitGame() {
    mRoomGUI->ExitRoom();
    OnCloseRedEnvelope.Raise();
    ExitGameReset();
}

void SysManager::ExitGameServer() {
    mRoomInGUI->ExitGameServer();
    OnCloseRedEnvelope.Raise();
    ExitGameReset();
}

void SysManager::ExitGameReset() {
    Round().BetLine = 0;
    Round().BetValue = 0;
}

void SysManager::LoginServerExit_ConnectError(bool showTransitions) {
    LogWarning("連線異常回去登入畫面");
    transitions_->SetActive(showTransitions);
    // Raised before ToSignInPlane, which sets mGameKind to Hall: subscribers can still read which
    // game is being left.
    OnUnloadGame.Raise();
    Maintenance = LinkState::Normal;
    SocketController::resetConnect();
    ToSignInPlane();
    EndGamePresentation();
}

void SysManager::GameConnectError() {
    LogWarning("連線異常回去大廳畫面");
    // Set before the hall is loaded, so the hall's code finds it there. Unlike the way to the
    // sign-in, this one does not call resetConnect or ReseatAllData.
    ConnetBack = true;
    Scenes::Load(kHallScene);
    EndGamePresentation();
    OnDemoGameLeave.Raise();
}

void SysManager::ToSignInPlane() {
    Players().mState = Choice_State::Reset;
    Players().ReseatAllData();
    mGameKind = GameKind::Hall;
    SetGameOrientation(Orientation::Horizontal);
    RewardIcon(false);
    Scenes::Load(kLoadingScene);
}

// Whatever a game that is left in mid-play may have standing over the scenes.
void SysManager::EndGamePresentation() {
    HideConnectionTip();
    ClearFlagsForReturn();
    SwitchLoadTip(false);
    SetGameOrientation(Orientation::Horizontal);
    SetAspectRatio();
    JPGameSwitch(false);
    JPEffect->SetActive(false);
    instruOn = false;
    OnCloseRedEnvelope.Raise();
    GameAudio().Player().AllStop();
    OnClosePlayerData.Raise();
}

bool SysManager::ClientBetEnough() const {
    // Arcade games check the total bet against the lower limit alone: with a limit of 50, a total
    // of 50 passes and 49 does not. Other games ask the room, and a single result counts as
    // enough.
    if (kArcadeGames.Contains(mGameKind)) {
        return MainUser().TotalBet >= Room().MinStartRateLimit;
    }
    return Room().確認押注() == kBetInRange;
}

}  // namespace gh
