#include "server/Session.h"

#include "net/protocol/Packers.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

// Longer than a client goes on trying to reconnect.
constexpr int kMostUnansweredProbes = 30;

Session*& LinkOf(Account& account, LinkKind kind) {
    return kind == LinkKind::Login ? account.loginLink : account.gameLink;
}

}  // namespace

Session::Session(PracticeServer& server, LinkKind kind, std::shared_ptr<Channel> channel)
    : server_(server), kind_(kind), token_{.Socket = std::move(channel)} {}

void Session::Bind(Account& account) {
    Unbind();
    if (Session* replaced = LinkOf(account, kind_)) replaced->Close();
    account_ = &account;
    LinkOf(account, kind_) = this;
}

void Session::Unbind() {
    if (account_) LinkOf(*account_, kind_) = nullptr;
    account_ = nullptr;
}

void Session::Send(const AnyMessage& message) {
    if (!open_ || silent_) return;
    if (const auto payload = Message::SerializrToStream(message, server_.options().cipher)) token_.BeginSend(*payload);
}

void Session::SendError(OperationCode operation, ErrorCode error, const std::string& text) {
    GameData reply(operation);
    reply.errorCode = error;
    reply.DebugMessage = text;
    Send(std::move(reply));
}

void Session::Close() {
    open_ = false;
    Unbind();
    token_.Socket->Close();
}

void Session::Probe() {
    if (silent_) return;
    if (++token_.NoCheckTime > kMostUnansweredProbes) return Close();
    Send(Message::PackHeartBeatData(OperationCode::HeartBeat, ReportedPort()));
}

int Session::ReportedPort() const {
    return kind_ == LinkKind::Login ? kLoginServerPort : server_.options().gamePort;
}

void Session::OnBytes(std::span<const std::uint8_t> bytes) {
    token_.Buffer.Append(bytes);
    while (const auto payload = token_.Buffer.Next()) {
        if (!open_ || silent_) continue;
        const auto message = Message::DeserializeFromStream(*payload, server_.options().cipher);
        if (!message) continue;
        token_.NoCheckTime = 0;
        if (!std::holds_alternative<HeartBeatData>(*message)) server_.Receive(*this, *message);
    }
    if (token_.Buffer.IsCorrupt()) Close();
}

}  // namespace gh::server
