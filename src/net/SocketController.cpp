/*
 * Turns the static connection calls into work on the Links object of the one shared controller,
 * which keeps a side each for the login, game and small-game links. Connect picks a side and has
 * Links open it; the outcome follows as an event. Replies take the opposite path: the engine's
 * frame start calls Deliver, which passes the work to Links. The transport and cipher have to be
 * set before the first connect.
 */
#include "net/SocketController.h"

#include <stdexcept>
#include <utility>

#include "base/Strings.h"
#include "engine/Engine.h"
#include "net/Links.h"

namespace gh {

SocketController::SocketController() : links_(std::make_unique<Links>(*this)) {
    // The engine has to exist before the controller does, because Engine::Current() is asked here.
    Engine::Current().frameStart.Subscribe(*this, &SocketController::Deliver);
}

// Defined here because the header only declares Links, and unique_ptr needs the complete type to
// delete it.
SocketController::~SocketController() = default;

void SocketController::UseTransport(std::shared_ptr<Transport> transport) {
    links_->transport = std::move(transport);
}

void SocketController::UseCipher(const Cipher& cipher) {
    links_->cipher = cipher;
}

void SocketController::Connect() {
    SocketController& self = Get();
    Links::Side& login = self.links().login;
    // A second call during an attempt ends here, so it doesn't start another.
    if (login.Connected() || login.Is(SocketManager::State::Connecting)) return;
    const auto port = ParseInt(self.Port);
    if (!port) throw std::invalid_argument("the login server's port is not a number");
    self.links().Open(login, std::string(Trim(self.IP)), *port);
}

void SocketController::Connect(ServerType type, const std::string& ip, int port) {
    if (GameConnected() && SmallGameConnected()) return Get().ConnectFinished.Raise(type, true);
    const bool isSmallGame = type == ServerType::SmallGame;
    // Checked before side.type is written, so a rejected type leaves the game side as it was.
    if (!isSmallGame && GameKindOf(type) == GameKind::None) {
        throw std::invalid_argument(fmt::format("there is no game server of type {}", type));
    }
    Links& links = Get().links();
    Links::Side& side = isSmallGame ? links.smallGame : links.game;
    side.type = type;
    links.Open(side, ip, port);
}

void SocketController::SetGameServerInfo(const std::string& ip, int port) {
    Links::Side& game = Get().links().game;
    game.address = ip;
    game.port = port;
}

void SocketController::Disconnect(ServerType type) {
    Links& links = Get().links();
    if (type == ServerType::Login) {
        links.login.Close();
    } else if (type == ServerType::SmallGame) {
        links.smallGame.Close();
    } else if (type != ServerType::AnchorOdyssey && GameKindOf(type) != GameKind::None) {
        // AnchorOdyssey has never closed the link here; its server does that when the player leaves.
        links.game.Close();
    }
    Get().Disconnected.Raise();
}

void SocketController::resetConnect() {
    Links& links = Get().links();
    // Reads and clears the flag in one step, so a second reset with no new game link in between
    // doesn't raise GameLinkReset again.
    const bool hadGameLink = std::exchange(links.game.opened, false);
    links.login.opened = false;
    links.login.Close();
    links.game.Close();
    if (hadGameLink) Get().GameLinkReset.Raise();
}

bool SocketController::LoginConnected() {
    return Get().links().login.Connected();
}

bool SocketController::GameConnected() {
    return Get().links().game.Connected();
}

bool SocketController::SmallGameConnected() {
    return Get().links().smallGame.Connected();
}

void SocketController::Deliver() {
    links_->Deliver();
}

void SocketController::CheckListen() {
    Links& links = Get().links();
    links.Check(links.login);
    links.Check(links.game);
}

}  // namespace gh
