// One TCP connection on an Asio context, for the client's transport and the server's listener. Its callbacks run on
// the one thread that runs the context. Only source files that deal with sockets include this.
#pragma once

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <deque>

#include "net/protocol/Transport.h"

namespace gh {

class TcpChannel : public Channel, public std::enable_shared_from_this<TcpChannel> {
public:
    explicit TcpChannel(std::shared_ptr<asio::io_context> context);

    // Either connects...
    void Connect(std::string address, int port, std::weak_ptr<ChannelListener> listener);
    // ...or, on the context's thread, takes over an accepted socket.
    void Adopt(asio::ip::tcp::socket socket, std::weak_ptr<ChannelListener> listener);

    void Send(std::vector<std::uint8_t> bytes) override;
    void Close() override;

private:
    void StartConnect(const std::string& address, int port);
    void FinishConnect(bool connected);
    void Start();
    void Receive();
    void SendNext();
    void Break(const std::string& reason);
    void ShutAfter(std::chrono::seconds delay);
    void Shut();
    std::shared_ptr<ChannelListener> Listener() const;

    std::shared_ptr<asio::io_context> context_;
    asio::ip::tcp::socket socket_;
    asio::steady_timer deadline_;
    std::weak_ptr<ChannelListener> listener_;
    std::array<std::uint8_t, 8192> slice_{};
    std::deque<std::vector<std::uint8_t>> sends_;  // once started, the first is in flight
    bool started_ = false;
    bool lingering_ = false;  // closed, with sends still to go out
    std::atomic<bool> closed_ = false;
};

}  // namespace gh
