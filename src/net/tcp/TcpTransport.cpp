/*
 * Gives each connection its own TcpChannel and runs them all on one thread and one context, which
 * a work guard keeps running while there is nothing to do.
 */
#include "net/tcp/TcpTransport.h"

#include <asio/executor_work_guard.hpp>
#include <thread>

#include "base/Log.h"
#include "net/tcp/TcpChannel.h"

namespace gh {
namespace {

class TcpTransport : public Transport {
public:
    ~TcpTransport() override {
        for (const auto& known : channels_) {
            if (const auto channel = known.lock()) channel->Close();
        }
        // Without the guard, run() returns once the handlers still pending are done, closing links
        // included. Joining before this would wait forever.
        work_.reset();
        thread_.join();
    }

    std::shared_ptr<Channel> Open(const std::string& address, int port,
                                  std::weak_ptr<ChannelListener> listener) override {
        std::erase_if(channels_, [](const auto& known) { return known.expired(); });
        const auto channel = std::make_shared<TcpChannel>(context_);
        channels_.push_back(channel);
        channel->Connect(address, port, std::move(listener));
        return channel;
    }

private:
    // An exception that leaves run() does not stop the context, so the loop can enter it again;
    // running out of work does stop it.
    void Run() {
        while (!context_->stopped()) Guarded("Socket", [this] { context_->run(); });
    }

    std::shared_ptr<asio::io_context> context_ = std::make_shared<asio::io_context>();
    asio::executor_work_guard<asio::io_context::executor_type> work_{context_->get_executor()};
    std::vector<std::weak_ptr<TcpChannel>> channels_;
    // Declared last, because the thread uses the context as soon as it starts.
    std::thread thread_{[this] { Run(); }};
};

}  // namespace

std::shared_ptr<Transport> MakeTcpTransport() {
    return std::make_shared<TcpTransport>();
}

}  // namespace gh
