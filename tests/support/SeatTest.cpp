/*
 * Walks the client from sign-in to a seat by sending the login, game selection and verification
 * requests itself, with a blank scene in the hall's place. The constructor fills the game and
 * dealer descriptors with defaults, and OpenLobby stamps the kind on both, registers them and
 * loads the lobby scene. TakeSeat works on the scene that OpenLobby leaves, and Push on the game
 * link that it brought up.
 */
#include "tests/support/SeatTest.h"

#include "account/LoginReply.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/traits/ToolPlane.h"
#include "engine/Build.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "resources/LoadingPanel.h"

namespace gh {
namespace {

class BlankDealer : public server::Dealer {
public:
    using Dealer::Dealer;
    std::vector<int> PayTable() override { return {13, 5, 14, 20}; }
};

}  // namespace

SeatTest::SeatTest() {
    game.buildScene = [](Node& scene) {
        AddBackdrop(scene, "Backdrop", Screen::IsPortrait() ? "HallBackdrop_V" : "HallBackdrop");
    };
    dealer.room = server::DefaultRoom(20);
    dealer.make = server::MakeDealer<BlankDealer>;
}

void SeatTest::OpenLobby(GameKind kind, std::string_view scene) {
    game.kinds = dealer.kinds = {kind};
    Server().ReplaceDealers({dealer});
    Frame();
    RegisterGame(game);
    Scenes::List(bundle_, GameScense(kind));

    // The hall would want to download the game, so a blank scene stands in for it.
    Scenes::Register(std::string(kHallScene), [](Node&) {});
    WaitForScene(kHallScene);
    // Subscribed before the request goes out, so that the reply cannot come unheard.
    SocketController::Get().LoginCompleted.Once(bundle_, StoreLoginReply);
    SocketController::SendLoginRequest(Server().account().name, Server().account().password, 0, 0);
    WaitUntil("the sign-in", [] { return MainUser().LoginStatus; });
    SocketController::SendSelectGameRequest(GameServerCodeOf(kind));
    SocketController::Connect(ServerTypeOf(kind), Server().options().address, Server().options().gamePort);
    WaitUntil("the game link", SocketController::GameConnected);
    SocketController::SendCodeToGameServer(MainUser().UniquelID);
    // Waits for the server's end of the link, because Push goes through this pointer without
    // looking.
    WaitUntil("the verification", [this] { return Server().account().gameLink != nullptr; });
    MainUser().InGameServer = Place::Lobby;
    MainUser().PlayGameKind = kind;
    Sys().Setting(kind);

    // A scene named by the test wins over the kind's usual lobby.
    if (scene.empty()) scene = kMultiSeatGames.Contains(kind) ? kArcadeLobbyScene : kSlotLobbyScene;
    Scenes::Load(scene);
    WaitFor("LobbyExitButton");
}

void SeatTest::TakeSeat(int machine, int seat) {
    Tap(fmt::format("Seat_{}_{}", machine, seat));
    Tap("EnterButton");
    // LoadGame alone is not enough: the loading panel must have closed as well.
    WaitUntil("the game", [] { return MainPlaneManager::Instance()->LoadGame && !LoadingPanel::Instance()->IsOpen(); });
}

void SeatTest::SitAt(GameKind kind) {
    OpenLobby(kind);
    TakeSeat();
}

void SeatTest::WaitForScene(std::string_view scene) {
    // The lambda holds only a view of the name, which suffices since the wait ends before this
    // call returns.
    WaitUntil(std::string(scene), [scene] { return Scenes::CurrentName() == scene; });
}

void SeatTest::Push(const GameData& message) {
    Server().account().gameLink->Send(message);
    Wait(0.1);
}

}  // namespace gh
