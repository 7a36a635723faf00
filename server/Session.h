// One accepted connection of the practice server, to its login port or its game port.
#pragma once

#include <memory>

#include "net/protocol/AsyncUserToken.h"
#include "net/protocol/Message.h"
#include "server/Account.h"

namespace gh::server {

class PracticeServer;

enum class LinkKind { Login, Game };

class Session : public ChannelListener {
public:
    Session(PracticeServer& server, LinkKind kind, std::shared_ptr<Channel> channel);

    LinkKind kind() const { return kind_; }
    bool IsOpen() const { return open_; }

    // Empty until the sign-in or verification.
    Account* account() const { return account_; }
    // Makes this the account's link of its kind, in place of any other.
    void Bind(Account& account);
    void Unbind();

    void Send(const AnyMessage& message);
    void SendError(OperationCode operation, ErrorCode error, const std::string& text = "");
    // After what was sent has gone out.
    void Close();

    // A silent link stays open, but neither hears nor says anything more.
    void FallSilent() { silent_ = true; }

    // Sends a heartbeat probe; closes a link that has left too many unanswered.
    void Probe();
    // The port that tells the client which of its links is meant.
    int ReportedPort() const;

    void OnConnectFinished(bool) override {}
    void OnBytes(std::span<const std::uint8_t> bytes) override;
    void OnBroken(std::string_view) override { Close(); }

private:
    PracticeServer& server_;
    LinkKind kind_;
    AsyncUserToken token_;
    Account* account_ = nullptr;
    bool open_ = true;
    bool silent_ = false;
};

}  // namespace gh::server
