// One connection to one server. The transport's thread cuts and decodes its frames and answers heartbeats; everything
// else reaches the main thread through the Inbox. A closed SocketManager is never reopened.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "net/protocol/Frame.h"
#include "net/protocol/Message.h"
#include "net/protocol/Transport.h"

namespace gh {

class SocketManager;

struct Arrival {
    enum class Kind { Message, Connected, ConnectFailed, Broken };

    Kind kind;
    std::weak_ptr<SocketManager> link;
    std::unique_ptr<AnyMessage> message{};
    std::string reason{};  // why a link broke, for the test log
};

// All that the two threads share.
class Inbox {
public:
    void Push(Arrival arrival);
    std::optional<Arrival> Pop();
    std::size_t Size() const;

    // The links on which probes are answered.
    void SetCurrentLinks(std::weak_ptr<SocketManager> login, std::weak_ptr<SocketManager> game);
    bool AnswerHeartBeat(int port) const;

private:
    mutable std::mutex mutex_;
    std::deque<Arrival> arrivals_;
    std::weak_ptr<SocketManager> login_;
    std::weak_ptr<SocketManager> game_;
};

class SocketManager : public ChannelListener, public std::enable_shared_from_this<SocketManager> {
public:
    // As the main thread knows it: it changes in step with the messages, not ahead of them.
    enum class State { Connecting, Connected, Closed };

    SocketManager(std::shared_ptr<Inbox> inbox, const Cipher& cipher) : inbox_(std::move(inbox)), cipher_(cipher) {}
    ~SocketManager() override { CloseChannel(); }

    void Connect(Transport& transport, const std::string& address, int port);
    // What it has received and not yet delivered is dropped.
    void Disconnect();
    // From any thread. False if the message has no wire form.
    bool Send(const AnyMessage& message);
    bool AnswerHeartBeat();

    State state = State::Connecting;

    // The watchdog's notes, which a new connection starts afresh.
    bool IsAlive = false;                       // a heartbeat came since the last check
    std::atomic<bool> IsPendingstatus = false;  // it waits to be replaced by a reconnect
    int NoCheckTime = 0;                        // checks without a sign of life

private:
    void OnConnectFinished(bool connected) override;
    void OnBytes(std::span<const std::uint8_t> bytes) override;
    void OnBroken(std::string_view reason) override;
    void CloseChannel();

    std::shared_ptr<Inbox> inbox_;
    const Cipher cipher_;
    FrameCutter cutter_;
    std::atomic<bool> open_ = false;
    std::mutex channelMutex_;
    std::shared_ptr<Channel> channel_;
};

}  // namespace gh
