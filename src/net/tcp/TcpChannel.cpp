/*
 * Runs one socket as chains of asynchronous operations on the context's thread. Send, Close and
 * Connect post their work there, so the socket, the queue and the plain flags need no lock;
 * closed_ is atomic because callers test it on their own threads. Connect or Adopt leads to Start,
 * after which one receive and at most one write are pending at a time. Each handler holds a shared
 * pointer to the channel, which keeps it alive until the last one has run.
 */
#include "net/tcp/TcpChannel.h"

#include <fmt/format.h>
#include <asio/post.hpp>
#include <asio/write.hpp>

namespace gh {
namespace {

// How long a closing link may take to send what it still holds.
constexpr std::chrono::seconds kLingerTime{1};

// The socket error as the test log names it.
std::string_view ErrorName(const asio::error_code& error) {
    namespace e = asio::error;
    // The end of the stream counts as success, so an orderly close by the other side yields
    // exactly kClosedByPeer.
    if (!error || error == e::eof) return "Success";
    if (error == e::connection_reset) return "ConnectionReset";
    if (error == e::connection_aborted) return "ConnectionAborted";
    if (error == e::broken_pipe || error == e::shut_down) return "Shutdown";
    if (error == e::timed_out) return "TimedOut";
    if (error == e::network_down) return "NetworkDown";
    if (error == e::network_reset) return "NetworkReset";
    if (error == e::network_unreachable) return "NetworkUnreachable";
    if (error == e::host_unreachable) return "HostUnreachable";
    if (error == e::not_connected) return "NotConnected";
    if (error == e::operation_aborted) return "OperationAborted";
    return "SocketError";
}

}  // namespace

TcpChannel::TcpChannel(std::shared_ptr<asio::io_context> context)
    : context_(std::move(context)), socket_(*context_), deadline_(*context_) {}

void TcpChannel::Connect(std::string address, int port, std::weak_ptr<ChannelListener> listener) {
    listener_ = std::move(listener);
    asio::post(*context_,
               [self = shared_from_this(), address = std::move(address), port] { self->StartConnect(address, port); });
}

void TcpChannel::StartConnect(const std::string& address, int port) {
    asio::error_code unreadable;
    const auto host = asio::ip::make_address(address, unreadable);
    // The cast below would wrap a port that is out of range: 70000 would become 4464.
    if (unreadable || !std::in_range<std::uint16_t>(port)) return FinishConnect(false);
    // A connect has no deadline of its own: the system's decides, and the callers' time-outs come first.
    socket_.async_connect({host, static_cast<std::uint16_t>(port)},
                          [self = shared_from_this()](asio::error_code error) { self->FinishConnect(!error); });
}

void TcpChannel::FinishConnect(bool connected) {
    deadline_.cancel();
    // The listener is told before closed_ is set, since Listener() gives null from then on. It may
    // call Close in here, hence the look at closed_ afterwards.
    if (const auto listener = Listener()) listener->OnConnectFinished(connected);
    if (connected && !closed_) return Start();
    closed_ = true;
    Shut();
}

void TcpChannel::Adopt(asio::ip::tcp::socket socket, std::weak_ptr<ChannelListener> listener) {
    socket_ = std::move(socket);
    listener_ = std::move(listener);
    Start();
}

void TcpChannel::Start() {
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    started_ = true;
    Receive();
    // Sends made while the connection was still being set up have waited in the queue.
    if (!sends_.empty()) SendNext();
}

void TcpChannel::Receive() {
    socket_.async_read_some(
        asio::buffer(slice_), [self = shared_from_this()](asio::error_code error, std::size_t size) {
            // A close in order ends the stream: nothing was received.
            if (error) {
                return self->Break(fmt::format("BytesTransferred:{} SocketError:{}", size, ErrorName(error)));
            }
            // The next receive overwrites slice_, so the span holds only during this call.
            if (const auto listener = self->Listener()) listener->OnBytes({self->slice_.data(), size});
            self->Receive();
        });
}

void TcpChannel::Send(std::vector<std::uint8_t> bytes) {
    if (closed_) return;
    asio::post(*context_, [self = shared_from_this(), bytes = std::move(bytes)]() mutable {
        self->sends_.push_back(std::move(bytes));
        // Only a send that finds the queue empty starts a write. A second one makes the size 2 and
        // waits for SendNext's handler, as two writes at once could mix their bytes.
        if (self->started_ && self->sends_.size() == 1) self->SendNext();
    });
}

void TcpChannel::SendNext() {
    asio::async_write(socket_, asio::buffer(sends_.front()), [self = shared_from_this()](asio::error_code error, auto) {
        if (error) return self->Break(fmt::format("SendCallback SocketError:{}", ErrorName(error)));
        // The write read from this buffer in place, so it is freed only now. Pushing to the back
        // of a deque leaves its front where it is.
        self->sends_.pop_front();
        if (!self->sends_.empty()) return self->SendNext();
        if (self->lingering_) self->Shut();
    });
}

void TcpChannel::Close() {
    if (closed_.exchange(true)) return;
    asio::post(*context_, [self = shared_from_this()] {
        self->lingering_ = self->started_ && !self->sends_.empty();
        if (!self->lingering_) return self->Shut();
        // The link shuts when the last send is out or when this time is up, whichever comes first.
        self->ShutAfter(kLingerTime);
    });
}

void TcpChannel::Break(const std::string& reason) {
    // Taken before closed_ is set, or it would be null. When a receive and a write both fail, the
    // second finds the channel closed, so OnBroken comes once at most.
    const auto listener = Listener();
    closed_ = true;
    Shut();
    if (listener) listener->OnBroken(reason);
}

void TcpChannel::ShutAfter(std::chrono::seconds delay) {
    deadline_.expires_after(delay);
    deadline_.async_wait([self = shared_from_this()](asio::error_code cancelled) {
        if (!cancelled) self->Shut();
    });
}

// May run more than once, as errors are ignored. Closing the socket aborts what is pending; those
// handlers end in Break, which stays silent once closed_ is set.
void TcpChannel::Shut() {
    asio::error_code ignored;
    deadline_.cancel();
    socket_.shutdown(asio::socket_base::shutdown_both, ignored);
    socket_.close(ignored);
}

std::shared_ptr<ChannelListener> TcpChannel::Listener() const {
    return closed_ ? nullptr : listener_.lock();
}

}  // namespace gh
