/*
 * Carries a room from its creation to the load of the next scene. OnCreate calls Open, where a
 * room picks its listeners, and these pass replies on to the descriptor's callbacks and the
 * variant's tables. ExitRoom sets the stage to Leaving, an accepted quit to Left, and a lost link
 * to CutOff; each of the three drops the listeners held so far. OnFrame watches the links
 * meanwhile.
 */
#include "rooms/RoomFrame.h"

#include <stdexcept>

#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/TestLog.h"
#include "core/traits/ToolPlane.h"
#include "engine/Scenes.h"
#include "lobby/HistoryPage.h"
#include "lobby/LinkWatch.h"
#include "lobby/help/Instruction.h"
#include "resources/LoadingPanel.h"

namespace gh {
namespace {

constexpr double kHallDelay = 0.5;
// Lets the last catches be paid before the credit is asked for.
constexpr double kFishExitDelay = 3;

}  // namespace

RoomFrame::RoomFrame(GameKind kind, RoomDescriptor descriptor)
    : kind_(kind), descriptor_(std::move(descriptor)), variant_(RoomVariantOf(kind)) {}

void RoomFrame::OnCreate() {
    // Has to come first: the check below, OnFrame and WatchLinks all go by this flag.
    if (!variant_.hasDevelopMode) IsDevelopMode = false;
    // Returns before Open, so the room neither subscribes nor sends anything.
    if (IsDevelopMode && variant_.developsWithoutServer) return;
    Sys().mRoomGUI = *this;
    Open();
}

void RoomFrame::OnFrame() {
    WatchLinks();
    if (!(IsDevelopMode && variant_.developsWithoutTip)) ShowReconnectingTip();
}

// These stores outlive the room, so what it left there would otherwise meet the next one.
void RoomFrame::OnDestroy() {
    Round().SubGameBonus = 0;
    Round().IgnoreBetCheck = false;
    Round().IndepGameMode = 0;
    Room().MagnificationForm.clear();
    Room().state = GameStateCode::None;
    HistoryPage::Get() = {};
}

void RoomFrame::ListenToRounds() {
    Listen(SocketController::Get().GameProcessBroadcastCompleted, [this](const GameData& round) {
        LogInfo("round received: {}", round.errorCode);
        if (descriptor_.onEveryRound) descriptor_.onEveryRound(round);
        // decode is called without a check for an empty function, so a room that listens to rounds
        // needs one in its descriptor.
        if (round.errorCode == ErrorCode::Ok) descriptor_.decode(round);
    });
}

void RoomFrame::ListenToPayTable() {
    Listen(SocketController::Get().GetMagnificationFormCompleted, [this](const GameData& reply) {
        // A reply without the list is no table, not an empty one: the next reply is awaited.
        const auto& list = reply.gameInfo->MagnificationForm;
        // The throw skips the Unsubscribe at the end, which is what keeps the room listening.
        if (!list) throw std::invalid_argument("The pay-table reply has no odds");
        // Assigned only once the reader has returned, so a reader that throws leaves the old table
        // in place.
        Room().MagnificationForm = variant_.payTable(list);
        if (variant_.logsPayTableSize) {
            LogDebug("tempMagnificationForm: {}", Room().MagnificationForm.size());
            LogDebug("MagnificationForm: {}", Room().MagnificationForm.size());
        }
        // Normally the first table that could be read is the last one taken; some variants go on
        // reading.
        if (!variant_.readsEveryPayTable) SocketController::Get().GetMagnificationFormCompleted.Unsubscribe(*this);
    });
}

void RoomFrame::ListenToSettings() {
    Listen(SocketController::Get().RefreshSettingAllCompleted, [this](const GameData& notice) {
        ApplySettings(notice, variant_.allRooms, descriptor_.onSettings, variant_.logsAllRoomsSettings);
    });
    Listen(SocketController::Get().RefreshSettingOneCompleted,
           [this](const GameData& notice) { ApplySettings(notice, variant_.oneRoom, descriptor_.onSettings); });
}

void RoomFrame::ListenToHistory() {
    Listen(SocketController::Get().GetUserAccountDataCompleted,
           [this](const GameData& reply) { ReadHistoryPage(reply, HistoryLayoutOf(kind_)); });
}

void RoomFrame::ListenToRoomInfo() {
    if (variant_.jackpotFeed != nullptr) Listen(SocketController::Get().GetRoomInfoCompleted, variant_.jackpotFeed);
    if (descriptor_.onRoomInfo) Listen(SocketController::Get().GetRoomInfoCompleted, descriptor_.onRoomInfo);
}

void RoomFrame::StopListening() {
    // The list is emptied before the loop runs, so a second call finds nothing to do.
    for (EventBase* event : std::exchange(listensTo_, {})) event->Unsubscribe(*this);
}

// A call while the reply is awaited asks again: after a refusal it is the player's only way out. The quit handlers are
// let go with the rest, so the room holds each once.
void RoomFrame::ExitRoom() {
    if (stage_ == Stage::Left) return;
    if (variant_.logsLeaving) LogDebug("Quit");
    stage_ = Stage::Leaving;
    StopListening();
    MainUser().QuitRoom();

    // The server answers through one of two events, and which one it is decides where the player
    // goes. Both are listened to before the request is sent.
    Listen(SocketController::Get().QuitRoomCompleted,
           [this](const GameData& reply) { OnQuitReply(reply, Place::Lobby); });
    Listen(SocketController::Get().QuitRoomNoLobbyCompleted,
           [this](const GameData& reply) { OnQuitReply(reply, Place::Hall); });
    SocketController::SendQuitRoomRequst();

    // 3 + 1 = 4 seconds, so that the panel outlasts the wait in LoadNextScene.
    if (variant_.reload == Reload::AfterThreeSeconds) LoadingPanel::Instance()->SetLoadingWaitTime(kFishExitDelay + 1);
    if (variant_.showsToolPlane && Sys().Tool) Sys().Tool->SetActive(true);
    if (variant_.stopsAutoPlay) UserInterfaceInfo().Auto = false;
    if (descriptor_.onExit) descriptor_.onExit();
}

void RoomFrame::OnQuitReply(const GameData& reply, int place) {
    const bool toLobby = place == Place::Lobby;
    if (variant_.logsLeaving && toLobby) LogDebug("Quit");
    // A refusal leaves the stage at Leaving and the quit handlers in place, so a later reply still
    // counts.
    if (reply.errorCode != ErrorCode::Ok) return;
    if (variant_.logsLeaving) WriteLog(LogLevel::Debug, toLobby ? "QuitA" : "Quit@");
    stage_ = Stage::Left;
    StopListening();
    // These games clear their table now, without waiting for OnDestroy, which comes only when the
    // scene goes.
    if (kMultiSeatGames.Contains(kind_)) {
        Room().state = GameStateCode::None;
        Room().MagnificationForm.clear();
    }
    MainUser().QuitRoom();
    // Must be set before LoadNextScene starts, as that picks the scene by it.
    MainUser().InGameServer = place;
    if (place == Place::Lobby && variant_.endsBoughtGameForLobby) Round().IndepGameMode = 0;
    if (place == Place::Hall) Players().ReseatCustomData();
    StartRoutine(LoadNextScene());
}

// A fish table looks at the player's place only once its wait is over: a link lost meanwhile has put the player in
// the hall.
Routine RoomFrame::LoadNextScene() {
    if (variant_.reload == Reload::AfterThreeSeconds) {
        co_await Seconds(kFishExitDelay);
        const int place = MainUser().InGameServer;
        // Any other place means that the player is no longer on the way out, so no scene is
        // loaded.
        if (place != Place::Hall && place != Place::Lobby) co_return;
        SocketController::SendAskUserCreditServerRequest(MainUser().UniquelID);
        Scenes::Load(place == Place::Hall ? kHallScene : variant_.lobbyScene);
        co_return;
    }
    const bool toHall = MainUser().InGameServer == Place::Hall;
    // Only the way to the hall waits; the lobby is loaded at once.
    if (variant_.reload == Reload::HallAfterHalfSecond && toHall) co_await Seconds(kHallDelay);
    Scenes::Load(toHall ? kHallScene : variant_.lobbyScene);
}

// The links are watched until the scene goes, through the wait for the next scene too.
void RoomFrame::WatchLinks() {
    if (IsDevelopMode) return;
    const bool gameLinkDown = !SocketController::GameConnected();
    // The quit reply comes over the game link, so once that is down there is no point in waiting,
    // whether or not the loss is news.
    const bool replyCannotCome = stage_ == Stage::Leaving && gameLinkDown;
    if (replyCannotCome || ((gameLinkDown || !SocketController::LoginConnected()) && IsLinkLossNews())) OnLinkLost();
}

void RoomFrame::OnLinkLost() {
    // Leaving the Leaving stage also keeps WatchLinks from calling this again on the next frame
    // for the same missing reply.
    stage_ = Stage::CutOff;
    StopListening();
    Players().ReseatCustomData();
    if (variant_.closesHelp) Instruction::InfomationClose();
    if (variant_.stopsAutoPlay) UserInterfaceInfo().Auto = false;
    if (variant_.showsToolPlane && Sys().Tool) Sys().Tool->SetActive(true);

    // The clean-up above is done even when there is nothing to report.
    if (!ReportLinkLoss()) return;
    if (variant_.writesTestLog) TestLog::ShowText("遊戲退出！");
    // Holds only when the login link alone is down; with both links down this sign-out is skipped.
    if (variant_.signsOutOnLoginLoss && !SocketController::LoginConnected() && SocketController::GameConnected()) {
        Sys().LoginServerExit_ConnectError();
    }
}

}  // namespace gh
