/*
 * Carries messages between a transport channel and the main thread. Outgoing messages are encoded,
 * framed and sent under channelMutex_; incoming bytes are cut into frames, decoded and queued in
 * the Inbox as Arrivals, together with news of the link opening or breaking. The main thread pops
 * them in the order they were pushed.
 */
#include "net/SocketManager.h"

#include "base/Log.h"
#include "net/protocol/Packers.h"

namespace gh {

void Inbox::Push(Arrival arrival) {
    const std::lock_guard lock(mutex_);
    arrivals_.push_back(std::move(arrival));
}

std::optional<Arrival> Inbox::Pop() {
    const std::lock_guard lock(mutex_);
    if (arrivals_.empty()) return std::nullopt;
    Arrival first = std::move(arrivals_.front());
    arrivals_.pop_front();
    return first;
}

std::size_t Inbox::Size() const {
    const std::lock_guard lock(mutex_);
    return arrivals_.size();
}

void Inbox::SetCurrentLinks(std::weak_ptr<SocketManager> login, std::weak_ptr<SocketManager> game) {
    const std::lock_guard lock(mutex_);
    login_ = std::move(login);
    game_ = std::move(game);
}

bool Inbox::AnswerHeartBeat(int port) const {
    // Declared outside the block so that the link stays alive after the inbox lock is released;
    // the send then runs without holding that lock.
    std::shared_ptr<SocketManager> link;
    {
        const std::lock_guard lock(mutex_);
        link = (port == kLoginServerPort ? login_ : game_).lock();
    }
    return link && link->AnswerHeartBeat();
}

void SocketManager::Connect(Transport& transport, const std::string& address, int port) {
    const std::lock_guard lock(channelMutex_);
    // The manager must already be owned by a shared_ptr, or weak_from_this() gives the transport
    // an empty listener.
    channel_ = transport.Open(address, port, weak_from_this());
}

void SocketManager::Disconnect() {
    state = State::Closed;
    CloseChannel();
}

void SocketManager::CloseChannel() {
    const std::lock_guard lock(channelMutex_);
    open_ = false;
    if (channel_) channel_->Close();
    channel_.reset();
}

bool SocketManager::Send(const AnyMessage& message) {
    const auto payload = Message::SerializrToStream(message, cipher_);
    if (!payload) return false;
    const std::lock_guard lock(channelMutex_);
    // With the channel gone the message is dropped and the result is still true: it tells only
    // that the message could be encoded.
    if (channel_) channel_->Send(MakeFrame(*payload));
    return true;
}

bool SocketManager::AnswerHeartBeat() {
    return open_ && !IsPendingstatus && Send(Message::PackHeartBeatData(OperationCode::HeartBeat));
}

void SocketManager::OnConnectFinished(bool connected) {
    open_ = connected;
    inbox_->Push({connected ? Arrival::Kind::Connected : Arrival::Kind::ConnectFailed, weak_from_this()});
}

void SocketManager::OnBytes(std::span<const std::uint8_t> bytes) {
    // After a frame that can't be cut the link stays open but hears nothing more; the watchdog notices the silence and
    // replaces it.
    if (cutter_.IsCorrupt()) return;
    cutter_.Append(bytes);
    // One read may hold several frames or end inside one, hence the loop.
    while (const auto payload = cutter_.Next()) {
        auto message = Message::DeserializeFromStream(*payload, cipher_);
        if (!message) continue;
        // Must come before the push, which moves the message that probe points into. The port in
        // the probe, not this link, decides where the answer goes.
        if (const auto* probe = std::get_if<HeartBeatData>(&*message)) inbox_->AnswerHeartBeat(probe->Port);
        inbox_->Push({Arrival::Kind::Message, weak_from_this(), std::make_unique<AnyMessage>(std::move(*message))});
    }
    if (cutter_.IsCorrupt()) LogWarning("Socket : a frame announced an impossible length; nothing more is read");
}

void SocketManager::OnBroken(std::string_view reason) {
    // Leaves state alone, since that belongs to the main thread, which learns of the break from
    // the Arrival.
    CloseChannel();
    inbox_->Push({Arrival::Kind::Broken, weak_from_this(), nullptr, std::string(reason)});
}

}  // namespace gh
