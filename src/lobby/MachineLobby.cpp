/*
 * Builds the lobby scene for the open game and runs it from the first room list until the player
 * is seated or leaves. Taps on the list open the machine's or the player's details, a chosen seat
 * becomes a join request, and the reply sets MainUser().InGameServer, which OnFrame watches to
 * load the table. The server's replies arrive through subscriptions owned by listening_ and
 * memberListening_, so resetting those objects is what stops them. LobbyRules decides where
 * lobbies differ; above all, a plain lobby goes back to the hall only when its link is down.
 */
#include "lobby/MachineLobby.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "lobby/LinkWatch.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/help/Instruction.h"
#include "lobby/tool/JackpotBar.h"
#include "net/SocketController.h"
#include "resources/LoadingPanel.h"

namespace gh {
namespace {

void AddGameTitle(Node& scene, GameKind kind) {
    // A kind without a title sprite under its enum name simply gets no title.
    const auto title = TryFindSprite("Title_" + EnumName(kind));
    if (title) AddImage(scene, "GameTitle", title, {0, -332}, {500, 84}).preserveAspect = true;
}

// A line in the corner, while the game's link is up: signed in, and as whom.
class SignInState : public Component {
public:
    explicit SignInState(Text& text) : text_(text) {}

    void OnFrame() override {
        // The component sits on the scene and hides only the text's node, so it goes on getting
        // frames and can show the line again.
        text_->GetNode().SetActive(SocketController::GameConnected());
        text_->SetText(MainUser().LoginStatus ? "Login Seccess" + MainUser().Nickname : std::string());
    }

private:
    Ref<Text> text_;
};

// Its box, from the screen's top left corner, y down. It is drawn over the tool plane, as the marquees are, and under
// the lobby's records window, whose title it would otherwise cross.
constexpr Vec2 kSignInStateCorner{30, 50};
constexpr Vec2 kSignInStateSize{400, 20};

void AddSignInState(Node& scene) {
    Node& canvas = AddCanvas(scene, "SignInStateCanvas", SortingLayer::Sys, SysOrder::kMarquees);
    // Positions count from the middle of the screen with y up, and a box is placed by its centre.
    // On a 1366 by 768 screen the corner is (-653, 334) and the centre (-453, 324).
    const Vec2 topLeft{-Screen::Size().x / 2 + kSignInStateCorner.x, Screen::Size().y / 2 - kSignInStateCorner.y};
    const Vec2 centre = topLeft + Vec2{kSignInStateSize.x, -kSignInStateSize.y} / 2;
    Text& text = AddText(canvas, "SignInState", "", centre, kSignInStateSize, look::kNote.Aligned(Align::Left));
    // The line carries a nickname, whose characters must not be read as markup.
    text.style.tags = false;
    scene.Add<SignInState>(text);
}

// The exit of a lobby whose tool plane shows no bar: in the top left corner, below the sign-in line.
void AddOwnExit(Node& scene) {
    constexpr float kSize = 62, kInset = 42, kBelowTheLine = 80;
    Node& canvas = AddCanvas(scene, "LobbyExit", SortingLayer::UI, 0);
    const Vec2 at{-Screen::Size().x / 2 + kInset, Screen::Size().y / 2 - kInset - kBelowTheLine};
    Button& exit = look::AddIconButton(canvas, "LobbyExitButton", "Icon_Back", at, kSize);
    // It leaves as the tool plane's exit does, demo play included.
    exit.onClick.Subscribe(canvas, [hasLeft = false]() mutable {
        // Only the first tap gets through. The flag lives in the handler, so a newly built scene
        // starts again with it false.
        if (std::exchange(hasLeft, true)) return;
        if (const Ref<MainPlaneManager> plane = MainPlaneManager::Instance()) plane->ExitClick();
    });
}

}  // namespace

void MachineLobby::BuildScene(Node& scene, LobbyRules rules) {
    const GameKind kind = Sys().mGameKind;
    Sys().SetGameOrientation(Orientation::Horizontal);
    AddBackdrop(scene, "Backdrop", "Lobby_Backdrop");
    AddBox(scene, "TopBar", {0.02f, 0.01f, 0.06f, 0.6f}, {0, 344}, {Screen::Size().x, 84});
    AddGameTitle(scene, kind);
    look::AddLabel(scene, "Hint", Tr("lobby.choose"), {470, -336}, {360, 40},
                   look::kLabel.Sized(24).Aligned(Align::Right));
    if (rules.showsSignInState) AddSignInState(scene);

    // The rules are moved into the component here; from this line on they must be read from
    // lobby.rules_. OnCreate uses list_ and machineInfo_ without a check, so these references have
    // to be filled before it runs.
    auto& lobby = AddNode(scene, "MachineLobby").Add<MachineLobby>(std::move(rules));
    lobby.list_ = RoomManager::AddTo(scene, kind, {0, -6}, Screen::Size().x);
    lobby.machineInfo_ = MachineInfo::AddTo(scene, kind);
    lobby.memberInfo_ = MemberPopup::AddTo(scene);
    MainPlaneManager& plane = MainPlaneManager::AddTo(scene, kind, false);
    plane.mutesHallOnly = lobby.rules_.mutesHallOnly;
    plane.showsBar = lobby.rules_.hasToolPlane;
    plane.exitClosesPages = !lobby.rules_.exitLeavesPagesBe;
    if (!lobby.rules_.hasToolPlane) AddOwnExit(scene);
    // Some planes may have no jackpot bar under JpAward; then the lobby's figures have nowhere to
    // go and are dropped.
    if (auto* bar = plane.JpAward->Find<JackpotBar>()) bar->lobbyFigures = lobby.rules_.jackpots;
}

MachineLobby::MachineLobby(LobbyRules rules) : rules_(std::move(rules)), kind_(Sys().mGameKind) {}

void MachineLobby::OnCreate() {
    Sys().mRoomInGUI = *this;
    list_->SeatTapped.Subscribe(*this, [this](SeatKey key) { machineInfo_->SetMachineNo(key, false); });
    list_->PlayerTapped.Subscribe(*this, [this](SeatKey key) { machineInfo_->SetMachineNo(key, true); });
    machineInfo_->SeatChosen.Subscribe(*this, &MachineLobby::SeatGamechair);
    machineInfo_->PlayerChosen.Subscribe(*this, &MachineLobby::SeePlayerInfo);

    // One object owns these subscriptions, so a single reset ends them together.
    const Object& owner = listening_.emplace();
    SocketController& server = SocketController::Get();
    server.GetAllRoomCompleted.Subscribe(owner, [this](const GameData& reply) { OnRoomList(reply); });
    server.JoinRoomCompleted.Subscribe(owner, [this](const GameData& reply) { OnJoinReply(reply); });
    server.GetMachineGameDataCompleted.Subscribe(owner,
                                                 [this](const GameData& reply) { machineInfo_->ShowReply(reply); });
    // With its own owner, this subscription survives ExitGameServer, which resets only listening_.
    server.GetOtherUserGamedataCompleted.Subscribe(
        rules_.keepsMemberRepliesThroughExit ? memberListening_.emplace() : owner,
        [this](const GameData& reply) { memberInfo_->ShowReply(reply); });
    server.GetUserAccountDataCompleted.Subscribe(owner, [this](const GameData& reply) {
        if (rules_.history) ReadHistoryPage(reply, *rules_.history);
    });
    if (rules_.readsJackpotShows) server.GetRoomInfoCompleted.Subscribe(owner, ReadJackpotShows);

    // The request goes out after the subscriptions are in place, so its reply can't arrive
    // unheard.
    SocketController::GetAllRoomInfo();
    if (!rules_.plain) Sys().SwitchLoadTip(true);
}

void MachineLobby::OnFrame() {
    if (rooms_) list_->ShowSeats(*rooms_);
    // A game's own lobby goes to its table only once it has had its list of machines.
    if (MainUser().InGameServer == Place::Seated && (rooms_ || !rules_.plain)) {
        if (!rules_.plain) LoadingPanel::Instance()->LoadingSence();
        Scenes::Load(GameScense(kind_));
        // Stops further frames, which would otherwise ask for the same scene again until it has
        // loaded.
        SetEnabled(false);
    } else {
        WatchLink();
    }
}

void MachineLobby::OnRoomList(const GameData& reply) {
    // A failed reply leaves the last good list on show.
    if (reply.errorCode != ErrorCode::Ok) return;
    // The room objects are made once, for the number of machines in the first list; later lists
    // only replace the data that OnFrame shows.
    if (!rooms_) {
        list_->InstRoomObject(static_cast<int>(reply.mRoomInfo.size()));
        Sys().SwitchLoadTip(false);
    }
    rooms_ = *reply.mRoomInfo;
}

// Only asks for the seat. The numbers are noted at once, before the server has agreed, and a
// refusal leaves them as they are.
void MachineLobby::SeatGamechair(SeatKey key) {
    LogInfo("YouWantPlayGame:MachineNumber->{}", key.room);
    HallAudio().PlaySound(Sound::Lobby_Enter);
    SocketController::SendJoinRoomRequest(0, key.room, key.seat);
    Sys().roomNumber = key.room;
    Sys().seatNumber = key.seat;
}

void MachineLobby::SeePlayerInfo(SeatKey key) {
    // The list may have changed since the seat was tapped.
    if (key.room > std::ssize(*rooms_)) return;
    // Rooms and seats count from 1: room 3, seat 2 is at(2) and index 1. A seat beyond the list, a
    // text that can't be parsed or a seat that has become free opens nothing.
    const std::vector<std::string>& seats = rooms_->at(key.room - 1).SeatArray;
    const auto seat = key.seat <= std::ssize(seats) ? ParseSeatText(seats[key.seat - 1]) : std::nullopt;
    if (seat && !seat->IsFree()) memberInfo_->SetMemberInfo(seat->player);
}

void MachineLobby::OnJoinReply(const GameData& reply) {
    // A refusal keeps the subscriptions, so the player can try another seat.
    if (reply.errorCode != ErrorCode::Ok) {
        JoinRoomResult = reply.DebugMessage;
        return;
    }
    // The join is read before the place becomes Seated, because OnFrame takes Seated as the sign
    // to load the table, which needs the room's settings.
    rules_.readJoin(kind_, reply);
    listening_.reset();
    memberListening_.reset();
    MainUser().InGameServer = Place::Seated;
}

void MachineLobby::ExitGameServer() {
    listening_.reset();
    SocketController::SendQuitServerRequest(MainUser().UniquelID);
    MainUser().InGameServer = Place::Hall;
    // A plain lobby stays here until the link is down; WatchLink then takes it to the hall.
    if (!rules_.plain) ReturnToHall();
}

// Ends both sets of subscriptions, also the one that ExitGameServer may have kept, and disables
// the component so that WatchLink can't run this again while the hall loads.
void MachineLobby::ReturnToHall() {
    listening_.reset();
    memberListening_.reset();
    if (!rules_.plain) Sys().ToolB(false);
    Sys().SwitchLoadTip(false);
    Players().ReseatCustomData();
    Scenes::Load(kHallScene);
    SetEnabled(false);
}

void MachineLobby::WatchLink() {
    const bool linkDown = !SocketController::GameConnected();
    // For a plain lobby a link that is down always means the hall, whether the player left or the
    // connection was lost.
    if (rules_.plain) {
        if (!linkDown) return;
        MainUser().InGameServer = Place::Hall;
        if (rules_.hidesToolsOnLinkLoss) Sys().ToolB(false);
        LogWarning("disconnected");
        Instruction::InfomationClose();
        return ReturnToHall();
    }
    if (linkDown && !IsDevelopMode && IsLinkLossNews()) {
        // The player leaves the game server as on the exit, once for the loss: a link being made again must not
        // carry a request for every frame it was down.
        if (listening_) SocketController::SendQuitServerRequest(MainUser().UniquelID);
        // While the link stays down this block runs every frame; the empty listening_ marks the
        // loss as already dealt with and holds back a second quit request.
        listening_.reset();
        Sys().SwitchLoadTip(false);
        Players().ReseatCustomData();
        ReportLinkLoss();
    }
    ShowReconnectingTip();
}

}  // namespace gh
