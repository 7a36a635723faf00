/*
 * Puts a PracticeServer behind asio acceptors for login and game links, and an HTTP server for
 * files beside it. An accepted socket becomes a TcpChannel joined to what PracticeServer::Accept
 * returns. The links are served on the thread that calls Run or Poll, while the downloads have a
 * thread of their own. Parts opens the ports first, since the server's options must name the ones
 * really in use.
 */
#include "server/NetworkServer.h"

#include <httplib.h>

#include <asio/signal_set.hpp>
#include <thread>

#include "net/tcp/TcpChannel.h"

namespace gh::server {
namespace {

using asio::ip::tcp;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::chrono::milliseconds kTick{10};

std::runtime_error CannotListen(int port) {
    return std::runtime_error(fmt::format("can't listen on {}:{}", kLoopback, port));
}

tcp::acceptor Listen(asio::io_context& context, int port) {
    try {
        return tcp::acceptor(context, {asio::ip::make_address(kLoopback), static_cast<std::uint16_t>(port)});
    } catch (const std::system_error&) {
        throw CannotListen(port);
    }
}

class Downloads {
public:
    Downloads(const std::filesystem::path& content, int wantedPort) {
        if (!content.empty() && !http_.set_mount_point("/", content.string())) {
            throw std::runtime_error("there is no content folder " + content.string());
        }
        // The library's own options would let two servers share the port unnoticed.
        http_.set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        if (wantedPort == 0) {
            port = http_.bind_to_any_port(kLoopback);
        } else if (http_.bind_to_port(kLoopback, wantedPort)) {
            port = wantedPort;
        }
        // A failed bind shows up here as a port of 0 or less in both branches.
        if (port <= 0) throw CannotListen(wantedPort);

        // Started after the checks that throw, since an exception with the thread running would
        // destroy a joinable std::thread and end the process.
        thread_ = std::thread([this] {
            http_.listen_after_bind();
            // Lets the constructor's wait finish even if the loop gives up at once.
            ended_ = true;
        });
        // A stop that came before the loop has started would be lost.
        while (!http_.is_running() && !ended_) std::this_thread::yield();
    }

    ~Downloads() {
        http_.stop();
        thread_.join();
    }

    int port = 0;

private:
    httplib::Server http_;
    std::atomic<bool> ended_ = false;
    std::thread thread_;
};

}  // namespace

struct NetworkServer::Parts {
    Parts(ServerOptions options, int loginPort, int httpPort)
        : login(Listen(*context, loginPort)), game(Listen(*context, 0)), downloads(options.content, httpPort) {
        options.address = kLoopback;
        options.gamePort = game.local_endpoint().port();
        options.downloadAddress = fmt::format("http://{}:{}/", kLoopback, downloads.port);
        server = std::make_unique<PracticeServer>(std::move(options));
        // Accepting starts once the server exists, because the handler hands it the new channels.
        AcceptNext(login, LinkKind::Login);
        AcceptNext(game, LinkKind::Game);
    }

    // Pending operations hold their channels, and those the context, so they are run to their end.
    ~Parts() {
        // Closing completes the waiting accepts with an error; their handlers see a closed
        // acceptor and start no new one, so run() below can end.
        login.close();
        game.close();
        server.reset();
        // Without this, run() would return at once if the context had already stopped.
        context->restart();
        context->run();
    }

    void AcceptNext(tcp::acceptor& acceptor, LinkKind kind) {
        acceptor.async_accept([this, &acceptor, kind](asio::error_code error, tcp::socket socket) {
            if (!acceptor.is_open()) return;
            if (!error) {
                const auto channel = std::make_shared<TcpChannel>(context);
                channel->Adopt(std::move(socket), server->Accept(kind, channel));
            }
            AcceptNext(acceptor, kind);
        });
    }

    // Declared first, because the acceptors are built from it and must be destroyed before it.
    std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
    tcp::acceptor login;
    tcp::acceptor game;
    Downloads downloads;
    std::unique_ptr<PracticeServer> server;
};

NetworkServer::NetworkServer(ServerOptions options, int loginPort, int httpPort)
    : parts_(std::make_unique<Parts>(std::move(options), loginPort, httpPort)) {}

NetworkServer::~NetworkServer() = default;

int NetworkServer::loginPort() const {
    return parts_->login.local_endpoint().port();
}

int NetworkServer::httpPort() const {
    return parts_->downloads.port;
}

PracticeServer& NetworkServer::server() {
    return *parts_->server;
}

void NetworkServer::Run() {
    bool ending = false;
    asio::signal_set signals(*parts_->context, SIGINT, SIGTERM);
    signals.async_wait([&ending](asio::error_code cancelled, int) {
        // A wait cancelled by an early exit can have its handler run after Run is gone, when
        // `ending` no longer exists.
        if (!cancelled) ending = true;
    });

    auto last = std::chrono::steady_clock::now();
    while (!ending) {
        parts_->context->run_for(kTick);
        const auto now = std::chrono::steady_clock::now();
        // The exchange hands over the old time and stores the new one, so time spent in Advance is
        // counted in the next turn.
        server().Advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

void NetworkServer::Poll() {
    parts_->context->poll();
}

}  // namespace gh::server
