// Listens in on a client's links, and can speak on them as the server.
#pragma once

#include <set>

#include "net/protocol/Transport.h"

namespace gh {

class Wiretap : public Transport {
public:
    explicit Wiretap(std::shared_ptr<Transport> inner) : inner_(std::move(inner)) {}

    std::shared_ptr<Channel> Open(const std::string& address, int port,
                                  std::weak_ptr<ChannelListener> listener) override;

    // On the oldest link, which is the login server's, or on the newest.
    void SendBytes(std::string_view bytes, bool newestLink);
    void SendJson(std::string_view json, bool newestLink);

    // The plain text of every message that the server has sent.
    std::set<std::string> Heard() const;

private:
    class Line;

    std::shared_ptr<Transport> inner_;
    std::vector<std::shared_ptr<Line>> lines_;
};

}  // namespace gh
