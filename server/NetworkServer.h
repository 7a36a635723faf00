// A practice server on real loopback sockets and the real clock: a login port, a game port of its own choice, and the
// download tree over HTTP.
#pragma once

#include <functional>
#include <memory>

#include "server/PracticeServer.h"

namespace gh::server {

class NetworkServer {
public:
    // A port of 0 lets the system choose. Throws std::runtime_error if a port is taken.
    NetworkServer(ServerOptions options, int loginPort, int httpPort);
    ~NetworkServer();

    int loginPort() const;
    int httpPort() const;

    // Only on the thread that calls Run or Poll.
    PracticeServer& server();

    // Serves until the process is interrupted or told to end.
    void Run();
    // Serves what is waiting, without moving the clock; for tests, which move it themselves.
    void Poll();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace gh::server
