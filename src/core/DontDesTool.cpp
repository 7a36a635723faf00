/*
 * Collects templates, points the SocketController at the login server and builds a persistent node
 * from each template in the order they were added. The first Start also subscribes to scene loads,
 * through which Start is called again.
 */
#include "core/DontDesTool.h"

#include <stdexcept>

#include "base/Strings.h"
#include "core/SceneNames.h"
#include "engine/Scenes.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"

namespace gh {

ServerAddress ReadServerAddress(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ':');
    if (pieces.size() < 3) {
        throw std::runtime_error("the text resource \"IP\" must read label:address:port");
    }
    return {pieces[1], pieces[2]};
}

void DontDesTool::AddTemplate(Template persistentObject) {
    templates_.push_back(std::move(persistentObject));
}

void DontDesTool::Start(const std::optional<ServerAddress>& server) {
    server_ = server;
    // Resolved before the old clones are destroyed, so a malformed text throws while they still
    // stand.
    const ServerAddress address = server ? *server : ReadServerAddress(TextResource("IP").value_or(""));
    SocketController::Get().IP = address.ip;
    SocketController::Get().Port = address.port;

    for (const Ref<Node>& clone : std::exchange(clones_, {})) {
        if (clone) {
            clone->Destroy();
        }
    }
    for (const Template& persistentObject : templates_) {
        Node& clone = Scenes::AddPersistent(persistentObject.name);
        clones_.emplace_back(clone);
        BuildTogether([&] { persistentObject.build(clone); });
    }
    WatchForReturns();
}

void DontDesTool::WatchForReturns() {
    // Each Start comes through here, but a second subscription would restart everything twice per
    // load.
    if (std::exchange(watching_, true)) return;
    Scenes::Loaded().Subscribe(*this, [this](const std::string& scene) {
        if (scene != kLoadingScene) return;
        // The first load of the loading scene only sets the flag; the second and later ones
        // restart.
        if (std::exchange(firstSceneLoaded_, true)) Start(server_);
    });
}

}  // namespace gh
