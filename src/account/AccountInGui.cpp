/*
 * Turns network replies into sign-in state and walks a game entry through its stages. SelectGame
 * starts an entry; the selection reply, the connection result and one of two verification replies
 * each move it on, and LoadGame ends it by loading a lobby or the seat's own scene. Each handler
 * first checks stage_, so a reply that belongs to an abandoned entry is dropped. OnFrame times the
 * waiting stages, and failures go back to Idle through GiveUpEntry. Password changes run beside
 * this, with a timer of their own.
 */
#include "account/AccountInGui.h"

#include <algorithm>

#include "account/LoginReply.h"
#include "account/restore/SeatRestore.h"
#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/traits/Families.h"
#include "engine/Scenes.h"
#include "net/SocketController.h"
#include "resources/LoadingPanel.h"
#include "resources/QvGameAssetBundle.h"

namespace gh {
namespace {

// For each of the three answers that an entry waits for, and for that to a password change.
constexpr float kConnectTimeoutTime = 10;
// Names the delayed call that stands for an unanswered password change: while it is scheduled, a
// change is under way.
constexpr char kPasswordReplyDue[] = "PasswordReplyDue";

// Games whose unseated players go to the arcade lobby scene. Tidelord8 is taken out, so it opens
// the slot lobby like the remaining kinds.
constexpr KindSet kTableLobbyGames = (kArcadeGames | kFishGames) - KindSet{GameKind::Tidelord8};

struct LoginFailure {
    std::string_view text;
    ErrorMessage tip;
};

constexpr LoginFailure kLoginFailures[] = {
    {"帳密未輸入", ErrorMessage::AccountPasswordNoneInsert},
    {"帳號有誤", ErrorMessage::AccountError},
    {"密碼有誤", ErrorMessage::PasswordError},
    {"帳密有誤", ErrorMessage::AccountPasswordError},
    {"重複登入", ErrorMessage::AccountPasswordRepeat},
    {"帳號凍結", ErrorMessage::BlockPlayer},
    {"平台錯誤", ErrorMessage::PlatformVersionError},
};

// Shared by a refused sign-in and by an accepted one whose reply could not be stored. Deep-link
// and demo modes are switched off too, so neither outlives the failed attempt.
void FailSignIn() {
    MainUser().PlayerID.clear();
    Players().DeepLinkInfo.State = DeepLinkModeState::Disable;
    Players().DemoPlay.State = DemoModeState::Disable;
    Players().DemoPlay.GameType = 0;
    Sys().SwitchLoadTip(false);
    LoadingPanel::Instance()->CloseLoad();
}

}  // namespace

void AccountInGui::OnStart() {
    SocketController& net = SocketController::Get();
    net.LoginCompleted.Subscribe(*this, &AccountInGui::LoginCompletedHandler);
    net.SelectGameCompleted.Subscribe(*this, &AccountInGui::SelectGameCompletedHandler);
    net.ConnectFinished.Subscribe(*this, &AccountInGui::ConnectFinishedHandler);
    net.VerificationCompleted.Subscribe(*this, &AccountInGui::VerificationCompletedHandler);
    net.VerificationNoLobbyCompleted.Subscribe(*this, &AccountInGui::VerificationNoLobbyCompletedHandler);
    net.GetJPAcoountDataCompleted.Subscribe(*this, &AccountInGui::GetJPAcoountDataCompletedHandler);
    net.ModifyPassWordCompleted.Subscribe(*this, &AccountInGui::ModifyPassWordCompletedHandler);
    net.GetUserTransactionCompleted.Subscribe(*this, [this](const GameData& reply) {
        if (reply.errorCode == ErrorCode::Ok) TransactionsArrived.Raise(reply.usertransaction);
    });
    Sys().ToolB(false);
    if (!Sys().Niname.empty()) MainUser().Nickname = Sys().Niname;
}

// An entry cannot outlive the sign-in: once LoginStatus drops, it is given up in whatever stage it
// is. Only Connecting and Verifying get as far as the timer.
void AccountInGui::OnFrame() {
    WatchLoginLink();
    if (stage_ != Stage::Idle && !MainUser().LoginStatus) GiveUpEntry();
    // The login server's answer to a selection is not timed: until it comes, another tap may select again.
    if (stage_ == Stage::Idle || stage_ == Stage::Selecting || stage_ == Stage::Loading) return;
    timer_ += Time::Delta();
    // Giving up returns to Idle, so the time-out tip is raised once and not again on the next
    // frame.
    if (timer_ > kConnectTimeoutTime) {
        GiveUpEntry();
        Sys().ErrorTipSwitch(ErrorMessage::ConnectTimeout);
    }
}

void AccountInGui::WatchLoginLink() {
    const int link = Sys().Maintenance;
    if (!SocketController::LoginConnected() && link != LinkState::Normal) {
        Sys().RewardIcon(false);
        if (link == LinkState::ServerMaintenance) {
            Scenes::Load(kErrorScene);
        } else {
            Sys().ErrorTipSwitch(ErrorMessage::ConnetError);
        }
    }
    if (link == LinkState::Reconnecting) Sys().ErrorTipSwitch(ErrorMessage::ConnetLoading);
}

void AccountInGui::LoginCompletedHandler(const GameData& reply) {
    // A reply that comes when the player is already signed in is ignored, so a late refusal cannot
    // clear the live PlayerID.
    if (MainUser().LoginStatus) return;
    if (reply.errorCode != ErrorCode::Ok) {
        FailSignIn();
        const auto* failure =
            std::ranges::find(kLoginFailures, std::string_view(reply.DebugMessage), &LoginFailure::text);
        // The reason is recognised by the exact text of the reply. A text outside the table resets
        // the sign-in without showing a tip.
        if (failure != std::end(kLoginFailures)) Sys().ErrorTipSwitch(failure->tip);
    } else if (!StoreLoginReply(reply)) {
        LogWarning("The sign-in reply has no readable display settings");
        SocketController::SendLogoutRequest();  // Or the next attempt would be refused as a second sign-in.
        FailSignIn();
        Sys().ErrorTipSwitch(ErrorMessage::ServerBusy);
    }
}

void AccountInGui::SelectGame(GameServerCode server) {
    gameType_ = ServerTypeOf(server);
    if (SocketController::GameConnected()) SocketController::Disconnect(gameType_);
    EnterStage(Stage::Selecting);
    // The stage is set before sending, because SelectGameCompletedHandler accepts a reply only in
    // Selecting. If nothing could be sent, the entry goes straight back to Idle.
    if (!SocketController::SendSelectGameRequest(server)) GiveUpEntry();
}

void AccountInGui::SelectGameCompletedHandler(ServerType type, const GameData& reply) {
    if (stage_ != Stage::Selecting) return;
    // An Ok alone is not enough: the reply must also carry an address, and its type must map to a
    // game.
    if (reply.errorCode == ErrorCode::Ok && reply.serverData && GameKindOf(type) != GameKind::None) {
        // The type is taken from the reply, since ConnectFinishedHandler compares the connection's
        // type with gameType_. Entering Connecting comes before Connect for the same reason: a
        // result in another stage is dropped.
        gameType_ = type;
        EnterStage(Stage::Connecting);
        SocketController::SetGameServerInfo(reply.serverData->IP, reply.serverData->Port);
        SocketController::Connect(type, reply.serverData->IP, reply.serverData->Port);
        return;
    }
    GiveUpEntry();
    // Ok gets here only when the address or the game kind was missing, and is reported like a
    // server that is not running. Other error codes end the entry without a tip from here.
    if (reply.errorCode == ErrorCode::GameServerNotWork || reply.errorCode == ErrorCode::Ok) {
        LogWarning("login server 回應遊戲伺服器未開啟");
        Sys().ErrorTipSwitch(ErrorMessage::None);
    }
}

void AccountInGui::ConnectFinishedHandler(ServerType type, bool connected) {
    // Comparing the type keeps the result of a connection to another game's server from moving
    // this entry on.
    if (stage_ != Stage::Connecting || type != gameType_) return;
    if (!connected) {
        LogWarning("連線遊戲伺服器失敗");
        GiveUpEntry();
        Sys().ErrorTipSwitch(ErrorMessage::None);
        return;
    }
    // The kind must be set before the code is sent: RestoreSeat and LoadGame read mGameKind when
    // the answer arrives.
    Sys().mGameKind = MainUser().PlayGameKind = GameKindOf(type);
    EnterStage(Stage::Verifying);
    SocketController::SendCodeToGameServer(MainUser().UniquelID);
}

// A refusal, here and below, is left to the time-out.
void AccountInGui::VerificationCompletedHandler(const GameData& reply) {
    if (stage_ != Stage::Verifying || reply.errorCode != ErrorCode::Ok) return;
    StoreVerifiedPlayer(reply);
    MainUser().InGameServer = Place::Lobby;
    StartRoutine(LoadGame());
}

void AccountInGui::VerificationNoLobbyCompletedHandler(const GameData& reply) {
    if (stage_ != Stage::Verifying || reply.errorCode != ErrorCode::Ok) return;
    // The seat is restored before anything else is stored. On failure the stage stays Verifying,
    // so the timer in OnFrame ends the entry.
    if (!RestoreSeat(Sys().mGameKind, reply)) {
        LogWarning("The seat cannot be restored: the reply's room is missing or unreadable");
        return;
    }
    StoreVerifiedPlayer(reply);
    MainUser().InGameServer = Place::Seated;
    StartRoutine(LoadGame());
}

// Kind and seat are read before the wait for the bundles, so a change to the shared state
// meanwhile cannot redirect the load. An empty ScenceName after the wait means that the download
// failed. On success the stage stays Loading, which keeps the game buttons ignoring taps.
Routine AccountInGui::LoadGame() {
    const GameKind kind = Sys().mGameKind;
    const bool seated = MainUser().InGameServer == Place::Seated;
    EnterStage(Stage::Loading);
    LoadingPanel::Instance()->LoadingSence();
    GameLoading(kind);
    if (seated) Sys().ToolB(true);

    QvGameAssetBundle& bundles = QvGameAssetBundle::Get();
    co_await bundles.Choise(kind);
    if (bundles.ScenceName.empty()) {
        Players().ReseatCustomData();
        GiveUpEntry();
        Scenes::Load(kErrorScene);
        Sys().ErrorTipSwitch(ErrorMessage::DownloadError);
    } else if (seated) {
        Scenes::Load(bundles.ScenceName);
    } else {
        Scenes::Load(kTableLobbyGames.Contains(kind) ? kArcadeLobbyScene : kSlotLobbyScene);
    }
}

// Every stage starts its own count: a connection made after 9 seconds still leaves the
// verification a full 10.
void AccountInGui::EnterStage(Stage stage) {
    stage_ = stage;
    timer_ = 0;
    // The spinner waits for the game server's verification, from the moment the code is sent.
    const bool waiting = stage == Stage::Verifying;
    // Without a Loading node the system spinner shows the same state.
    if (Loading) {
        Loading->SetActive(waiting);
    } else {
        Sys().SwitchLoadTip(waiting);
    }
}

// Stops a LoadGame still waiting for its bundles, then undoes the entry. The stage has to be read
// before EnterStage sets it to Idle, as it decides what there is to undo: in Selecting no
// connection has been started yet, and only in Verifying does mGameKind go back to Hall.
void AccountInGui::GiveUpEntry() {
    StopAllRoutines();
    if (stage_ != Stage::Selecting) SocketController::Disconnect(gameType_);
    // After a failed load the kind stays, so that the connection tip offers the way back to the hall.
    if (stage_ == Stage::Verifying) Sys().mGameKind = GameKind::Hall;
    EnterStage(Stage::Idle);
    LoadingPanel::Instance()->CloseLoad();
    QvGameAssetBundle::Get().Z = nullptr;
    Sys().ResourceAD.clear();
}

void AccountInGui::GetJPAcoountDataCompletedHandler(const GameData& reply) {
    if (reply.errorCode != ErrorCode::Ok) return;
    // Only the first winner's type is examined, and it stands for the whole list. An empty list is
    // passed on, so the board can show that there are no winners.
    const std::vector<JPAccountData>& winners = reply.jpgameaccountdata;
    // A list of another jackpot is not an empty one: the dialog goes on waiting.
    if (!winners.empty() && (winners.front().JPType < JpAward::MINOR || winners.front().JPType > JpAward::SUPER))
        return;
    JackpotWinnersArrived.Raise(winners);
}

// The pending password and the timer are set only after a successful send, so a failed one leaves
// nothing behind and may be retried at once.
bool AccountInGui::ChangePassword(const std::string& oldPassword, const std::string& newPassword) {
    // One at a time, as the reply does not say which change it answers.
    AccountInGui& self = *Instance();
    if (self.IsInvoking(kPasswordReplyDue)) return false;
    if (!SocketController::SendModifyPassWord(MainUser().UniquelID, oldPassword, newPassword)) return false;
    Players().ChahgePassWord = newPassword;
    self.Invoke(kPasswordReplyDue, kConnectTimeoutTime, [&self] {
        LogWarning("The password change was not answered");
        self.PasswordChangeEnded.Raise({PasswordChange::Unanswered, ""});
    });
    return true;
}

// The timer is cancelled first, so an answered change is not reported as Unanswered as well.
// Taking the pending password also empties it: an Ok that finds none pending counts as refused and
// leaves PassWord as it was.
void AccountInGui::ModifyPassWordCompletedHandler(const GameData& reply) {
    CancelInvoke(kPasswordReplyDue);
    SysPlayerController& store = Players();
    const std::string pending = std::exchange(store.ChahgePassWord, "");
    const bool changed = reply.errorCode == ErrorCode::Ok && !pending.empty();
    LogInfo("玩家修改密碼結果:{}", std::string_view(reply.DebugMessage));
    LogInfo("{}", changed ? "修改成功" : "修改失敗");
    if (changed) {
        store.PassWord = pending;
        store.ModifyPwdOK = true;
    }
    PasswordChangeEnded.Raise({changed ? PasswordChange::Changed : PasswordChange::Refused,
                               std::string(std::string_view(reply.DebugMessage))});
}

}  // namespace gh
