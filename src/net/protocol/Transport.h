// How bytes reach a server. The client uses TCP; tests and the driver put a server in the same process behind it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// The sending end of one connection. Both calls may come from any thread.
class Channel {
public:
    virtual ~Channel() = default;
    // Sends go out whole and in the order of the calls.
    virtual void Send(std::vector<std::uint8_t> bytes) = 0;
    // Ends the connection after what was sent; the listener hears no more.
    virtual void Close() = 0;
};

// The receiving end. It is called on the transport's thread, and never from inside Open, Send or Close.
class ChannelListener {
public:
    virtual ~ChannelListener() = default;
    virtual void OnConnectFinished(bool connected) = 0;
    virtual void OnBytes(std::span<const std::uint8_t> bytes) = 0;
    // The other side or the network ended the connection. The reason is the line for the developers' test log: what the
    // last receive got and the socket's error, or where a send failed.
    virtual void OnBroken(std::string_view reason) = 0;
};

// What the last receive reports when the other side closed the connection in order.
inline constexpr std::string_view kClosedByPeer = "BytesTransferred:0 SocketError:Success";

class Transport {
public:
    virtual ~Transport() = default;
    // Starts to connect and returns at once. The address is numeric; it is never looked up.
    virtual std::shared_ptr<Channel> Open(const std::string& address, int port,
                                          std::weak_ptr<ChannelListener> listener) = 0;
};

}  // namespace gh
