/*
 * Takes the player to an outside provider and back. A tap or a deep link sends a request through
 * the socket; the reply arrives as an event, and TakeLaunchAddress stores its address and starts
 * the steps that OnFrame then carries out one per frame. From Step::Away, ReturnGame leads back
 * through Step::Return to Idle. The shared state is step_ and linkedGameUrl_, and the address must
 * be set before the step moves on.
 */
#include "hall/links/LinkedGameManager.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/TestLog.h"
#include "core/WebViewCtrl.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "engine/Input.h"
#include "hall/games/GameButtonManager.h"
#include "net/SocketController.h"
#include "platform/Links.h"

namespace gh {
namespace {

using enum GameServerCode;

constexpr double kTapCoolDown = 1;
constexpr GameServerCode kLobbyProviders[] = {JILI, FC, AceWin, JDB, FastSpin, Spade};

// A provider that is neither PgSlot nor in the list is passed over without a request, as is None.
void AskForLobby(GameServerCode provider) {
    if (provider == PgSlot) {
        SocketController::SendPGSlotLobbyData(MainUser().UniquelID, Localization().BuildSprite);
    } else if (std::ranges::find(kLobbyProviders, provider) != std::end(kLobbyProviders)) {
        SocketController::SendH5LobbyData(provider, MainUser().UniquelID, Localization().BuildSprite);
    }
}

void AskForGame(GameServerCode provider, const std::string& game) {
    if (provider == Habanero) {
        SocketController::SendHABAGameData(MainUser().UniquelID, game, Localization().BuildSprite);
    } else if (provider == DCT || provider == PlayTech || provider == QV) {
        SocketController::SendH5LobbyData_GameName(provider, MainUser().UniquelID, game, Localization().BuildSprite);
    }
}

void AskForGameInLobby(GameServerCode provider, const std::string& game, const std::string& lobby) {
    if (provider != PlayTech) return;
    // The lobby goes before the game in this call, the reverse of this function's own parameters.
    SocketController::SendPlayTechGameData(MainUser().UniquelID, lobby, game, Localization().BuildSprite);
}

}  // namespace

void LinkedGameButton::OnStart() {
    if (Obj_Building) Obj_Building->SetActive(!IsActive);
}

bool LinkedGameButton::TakeTap() {
    // A refused tap does not lengthen the wait. After a tap taken at 10.0, one at 10.6 is refused
    // and one at 11.0 is taken. The time is kept per button, so another button can be tapped
    // meanwhile.
    if (Time::Now() < nextTapTime_) return false;
    nextTapTime_ = Time::Now() + kTapCoolDown;
    return true;
}

void LinkedGameButton::LinkedGameBtn() {
    if (TakeTap()) AskForLobby(mServer);
}

void LinkedGameButton::LinkedGameBtn(const std::string& GameName) {
    if (TakeTap()) AskForGame(mServer, GameName);
}

void LinkedGameButton::LinkedGameBtn_LobbyNameType(const std::string& GameName) {
    if (!TakeTap()) return;
    // Checked after TakeTap, so a tap on a button without a lobby name uses up its turn too.
    if (LobbyName.empty()) {
        LogError("LobbyName is null");
        return;
    }
    AskForGameInLobby(mServer, GameName, LobbyName);
}

void LinkedGameButton::CheckStatus(int kind) {
    if (Obj_Maintain) Obj_Maintain->SetActive(kind != 0);
}

void LinkedGameManager::Init(GameMaintainController& gameMaintain) {
    gameMaintain.SetMaintainStatusDict(LinkedGameButtons);
}

void LinkedGameManager::SetLinkedGameBtns() {
    const auto& flags = Players().LinkedGameInfo.LinkedGameFg;
    for (const LinkedGamePlaneObj& page : LinkedGamePlaneObjs) {
        bool anyShown = false;
        for (const auto& [group, buttons] : page.Groups) {
            // A group that the reply does not mention is hidden, just like one whose flag is not
            // 1.
            const bool shown = flags.contains(group) && flags.at(group) == 1;
            for (const auto& button : buttons) button->SetActive(shown);
            anyShown |= shown;
        }
        page.LinkedGameChioceButton->SetActive(anyShown);
    }
}

void LinkedGameManager::DeepLinkEnterH5Game(const std::string& text) {
    const auto pieces = Split(text, ',');
    // An unknown name becomes None, for which none of the three requests is sent. "PlayTech,g,l"
    // asks for game g in lobby l; a text with more than three pieces asks for nothing. The tap
    // cool-down does not apply here.
    const GameServerCode provider = EnumFromName<GameServerCode>(pieces[0]).value_or(None);
    if (pieces.size() == 1) AskForLobby(provider);
    if (pieces.size() == 2) AskForGame(provider, pieces[1]);
    if (pieces.size() == 3) AskForGameInLobby(provider, pieces[1], pieces[2]);
}

void LinkedGameManager::OnEnable() {
    const auto handler = [this](std::string_view logPrefix) {
        // The handler keeps only a view of the prefix, which holds because the prefixes are string
        // literals; a temporary string would be gone by the time a reply comes.
        return [this, logPrefix](const GameData& reply) { TakeLaunchAddress(logPrefix, reply); };
    };
    SocketController& socket = SocketController::Get();
    socket.StartPGSlotLobbyCompleted.Subscribe(*this, handler("PG game "));
    socket.StartJILILobbyCompleted.Subscribe(*this, handler(" Linked Game Lobby "));
    socket.StartLinkedGameCompleted.Subscribe(*this, handler(" Linked Game"));
}

void LinkedGameManager::OnDisable() {
    SocketController& socket = SocketController::Get();
    socket.StartPGSlotLobbyCompleted.Unsubscribe(*this);
    socket.StartJILILobbyCompleted.Unsubscribe(*this);
    socket.StartLinkedGameCompleted.Unsubscribe(*this);
}

void LinkedGameManager::TakeLaunchAddress(std::string_view logPrefix, const GameData& reply) {
    // The order of the tests matters, as each one makes the next access valid. When one fails, the
    // step stays as it was, so no browser is opened.
    if (!reply.webInfo || reply.webInfo->CalculateInfo.empty() || reply.webInfo->CalculateInfo[0].empty()) {
        LogWarning("The server gave no launch address");
        return;
    }
    linkedGameUrl_ = reply.webInfo->CalculateInfo[0];
    // The rest of the address signs the player in.
    LogInfo("{}{}", logPrefix, UrlHost(linkedGameUrl_));
    step_ = Step::ChangeScreen;
}

void LinkedGameManager::OnFrame() {
    switch (step_) {
        case Step::Idle: break;
        case Step::ChangeScreen:
            MuteAllAudio(true);
            LogInfo("ChangeScreen");
            // The opening waits for the next frame, so the sound is already off when the app is
            // left.
            step_ = Step::OpenUrl;
            break;
        case Step::OpenUrl:
            LogInfo("OpenUrl");
            // Set before the launch, because ReturnGame acts only in Step::Away: a failed launch
            // could not be undone otherwise. The exchange empties the stored address, so it is
            // used once.
            step_ = Step::Away;
            if (!WebViewCtrl::LaunchURL(std::exchange(linkedGameUrl_, {}))) ReturnGame();
            break;
        case Step::Away:
            // A desktop's browser neither pauses the app nor reports its closing.
            if (Input::PointerDown() || Input::AnyKeyDown()) ReturnGame();
            break;
        case Step::Return:
            Sys().SetGameOrientation(Orientation::Horizontal);
            // Goes back to the player's own setting, so that a muted game stays muted after the
            // trip.
            MuteAllAudio(UserInterfaceInfo().IsMute);
            LogInfo("ReturnGame");
            step_ = Step::Idle;
            break;
    }
}

void LinkedGameManager::OnPause(bool paused) {
    // Also runs on resumes that have nothing to do with a provider; the test in ReturnGame filters
    // those out.
    if (!paused) ReturnGame();
}

void LinkedGameManager::ReturnGame() {
    if (step_ != Step::Away) return;
    TestLog::ShowText("back");
    SocketController::SendReturnToLocalLobby(MainUser().UniquelID);
    // Leaving Step::Away makes further calls do nothing, so the server is told once per trip even
    // when both a resume and a key press report the return.
    step_ = Step::Return;
}

}  // namespace gh
