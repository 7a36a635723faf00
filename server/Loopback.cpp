/*
 * Connects a client to the practice server within one process, with no socket. Open makes one End
 * for each side and joins them as peers; connecting, sending and closing are queued as steps,
 * which Pump runs in order. A listener is thus never called from inside Open, Send or Close.
 */
#include "server/Loopback.h"

#include "server/PracticeServer.h"

namespace gh::server {

class Loopback::End : public Channel {
public:
    End(std::shared_ptr<Loopback> loopback, std::weak_ptr<ChannelListener> listener)
        : listener(std::move(listener)), loopback_(std::move(loopback)) {}

    void Send(std::vector<std::uint8_t> bytes) override {
        ToPeer([bytes = std::move(bytes)](ChannelListener& other) { other.OnBytes(bytes); });
    }

    void Close() override {
        // Must come before closed is set, since ToPeer does nothing on a closed end.
        ToPeer([](ChannelListener& other) { other.OnBroken(kClosedByPeer); });
        closed = true;
    }

    std::shared_ptr<ChannelListener> Listener() const { return closed ? nullptr : listener.lock(); }

    std::weak_ptr<ChannelListener> listener;
    // Weak, because two ends that owned each other would never be freed.
    std::weak_ptr<End> peer;
    bool closed = false;

private:
    void ToPeer(std::function<void(ChannelListener&)> tell) {
        if (closed) return;
        // The peer is copied now but looked up when the step runs, so a message to an end that has
        // since closed or gone is dropped. Before the connection is made there is no peer, and
        // what is sent is lost.
        loopback_->Post([peer = peer, tell = std::move(tell)] {
            const auto end = peer.lock();
            if (const auto other = end ? end->Listener() : nullptr) tell(*other);
        });
    }

    std::shared_ptr<Loopback> loopback_;
};

std::shared_ptr<Channel> Loopback::Open(const std::string&, int port, std::weak_ptr<ChannelListener> listener) {
    const auto client = std::make_shared<End>(shared_from_this(), std::move(listener));
    Post([this, client, port] {
        const auto caller = client->Listener();
        if (!caller) return;
        if (server_->refusesConnections) return caller->OnConnectFinished(false);

        const auto accepted = std::make_shared<End>(shared_from_this(), std::weak_ptr<ChannelListener>());
        accepted->peer = client;
        client->peer = accepted;
        // The ends are already joined, so the caller may send from inside this call. Those bytes
        // wait as a later step, by which time Accept has supplied the listener.
        caller->OnConnectFinished(true);
        const LinkKind kind = port == server_->options().gamePort ? LinkKind::Game : LinkKind::Login;
        accepted->listener = server_->Accept(kind, accepted);
    });
    return client;
}

void Loopback::Post(std::function<void()> step) {
    if (server_) steps_.push_back(std::move(step));
}

void Loopback::Pump() {
    while (!steps_.empty()) {
        // Taken off the queue before it runs, because a step may post more steps or call Detach,
        // which clears the queue.
        const auto step = std::move(steps_.front());
        steps_.pop_front();
        step();
    }
}

void Loopback::Detach() {
    server_ = nullptr;
    steps_.clear();
}

}  // namespace gh::server
