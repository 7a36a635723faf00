// A silent link is first marked as pending, then replaced by a new one on which the client asks to be taken back, and
// at last given up.
#include "base/Log.h"
#include "net/Links.h"
#include "net/protocol/Packers.h"

namespace gh {
namespace {

// In checks without a heartbeat.
constexpr int kPendingAfter = 2;
constexpr int kGiveUpAfter = 10;

}  // namespace

void Links::Check(Side& side) {
    if (!side.Connected()) return;
    SocketManager& link = *side.current;

    if (link.NoCheckTime >= kGiveUpAfter) {
        GiveUp(side);
    } else if (side.AwaitsReconnectReply()) {
        SendReconnect(side);
        ++link.NoCheckTime;
    } else if (link.IsAlive) {
        link.IsAlive = false;
    } else {
        const bool overdue = link.NoCheckTime++ >= kPendingAfter;
        LogWarning("{}未回應,警告{}次", side.name, link.NoCheckTime);
        if (!overdue) return;
        if (link.IsPendingstatus.exchange(true)) {
            side.candidate = StartLink(side.address, side.port);
        } else {
            controller_.LinkHealthChanged.Raise(LinkHealth::Reconnecting);
        }
    }
}

void Links::GiveUp(Side& side) {
    side.Close();
    game.Close();
    controller_.Disconnected.Raise();
    controller_.LinkHealthChanged.Raise(LinkHealth::GivenUp);
}

void Links::SwitchToCandidate(Side& side) {
    side.standby = std::exchange(side.current, side.candidate);
    side.current->IsAlive = true;
    PublishCurrentLinks();
    SendReconnect(side);
}

void Links::SendReconnect(const Side& side) const {
    const ReconnectTicket ticket = controller_.CurrentTicket ? controller_.CurrentTicket() : ReconnectTicket{};
    const int kind = ToInt(ticket.game);
    if (&side == &login) {
        side.Send(Message::Pack(OperationCode::ReConnect, ticket.account, ticket.password, ticket.place, kind, ""));
    } else {
        side.Send(Message::Pack(OperationCode::ReConnect, ticket.account, ticket.password, ticket.place, kind,
                                ticket.room, ticket.seat, ""));
    }
}

void Links::NoteHeartBeat(int port) {
    const Side& side = SideOfPort(port);
    // Only the ReConnect reply revives a link in trouble. Otherwise a server that refuses the player but keeps probing
    // would hold the client in "reconnecting" for ever.
    if (!side.current || side.current->IsPendingstatus || side.AwaitsReconnectReply()) return;
    side.current->IsAlive = true;
    side.current->NoCheckTime = 0;
}

void Links::CompleteReconnect(int port) {
    Side& side = SideOfPort(port);
    if (!side.current) return;
    side.current->IsPendingstatus = false;
    side.current->IsAlive = true;
    side.current->NoCheckTime = 0;
    if (const auto replaced = std::exchange(side.standby, nullptr)) replaced->Disconnect();
    if (!login.AwaitsReconnectReply() && !game.AwaitsReconnectReply()) {
        controller_.LinkHealthChanged.Raise(LinkHealth::Confirmed);
    }
}

}  // namespace gh
