// Sets a run up: reads the login server's address, then creates the objects that outlive scenes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace gh {

struct ServerAddress {
    std::string ip;
    std::string port;
};

// From "label:address:port". Throws std::runtime_error when there are fewer than three pieces.
ServerAddress ReadServerAddress(std::string_view text);

class DontDesTool : public Object, public Shared<DontDesTool> {
public:
    // Has Start create this object, after those added before it. The layers call it as they are installed.
    void AddTemplate(Template persistentObject);

    // Without `server`, the text resource "IP" names it; a missing or malformed one throws std::runtime_error before
    // anything is created. A second start replaces the objects of the first. Each later load of the loading scene, the
    // app's first, starts again with the same server, so that a return to it restarts the persistent objects.
    void Start(const std::optional<ServerAddress>& server = {});

private:
    void WatchForReturns();

    std::vector<Template> templates_;
    std::vector<Ref<Node>> clones_;
    std::optional<ServerAddress> server_;
    bool watching_ = false;
    bool firstSceneLoaded_ = false;
};

}  // namespace gh
