// Links between a client and a practice server in one process. Bytes wait in one queue until the server pumps it, so a
// run is the same every time.
#pragma once

#include <deque>
#include <functional>

#include "net/protocol/Transport.h"

namespace gh::server {

class PracticeServer;

class Loopback : public Transport, public std::enable_shared_from_this<Loopback> {
public:
    explicit Loopback(PracticeServer& server) : server_(&server) {}

    std::shared_ptr<Channel> Open(const std::string& address, int port,
                                  std::weak_ptr<ChannelListener> listener) override;

    // Carries what is queued, and what that causes, until all is quiet.
    void Pump();
    // The server is going away.
    void Detach();

private:
    class End;

    void Post(std::function<void()> step);

    PracticeServer* server_;
    std::deque<std::function<void()>> steps_;
};

}  // namespace gh::server
