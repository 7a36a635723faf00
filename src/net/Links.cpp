#include "net/Links.h"

#include "base/Log.h"
#include "net/Dispatch.h"
#include "net/tcp/TcpTransport.h"

namespace gh {

void Links::Side::Close() {
    for (auto* link : {&current, &candidate, &standby}) {
        if (*link) (*link)->Disconnect();
        link->reset();
    }
}

Links::~Links() {
    for (Side* side : {&login, &game, &smallGame}) side->Close();
}

std::shared_ptr<SocketManager> Links::StartLink(const std::string& address, int port) {
    if (!transport) transport = MakeTcpTransport();
    auto link = std::make_shared<SocketManager>(inbox_, cipher);
    link->Connect(*transport, address, port);
    return link;
}

void Links::Open(Side& side, const std::string& address, int port) {
    side.Close();
    side.address = address;
    side.port = port;
    side.opened = true;
    side.current = StartLink(address, port);
    // A link that has just been made has had no time to hear a probe: the watchdog's first look only clears this.
    side.current->IsAlive = true;
    PublishCurrentLinks();
}

void Links::FinishConnect(const std::shared_ptr<SocketManager>& link, bool connected) {
    link->state = connected ? SocketManager::State::Connected : SocketManager::State::Closed;
    for (Side* side : {&login, &game, &smallGame}) {
        if (link == side->current) return controller_.ConnectFinished.Raise(side->type, connected);
        if (link != side->candidate) continue;
        if (connected) SwitchToCandidate(*side);
        side->candidate.reset();
    }
}

void Links::LinkBroken(const std::shared_ptr<SocketManager>& link, const std::string& reason) {
    link->Disconnect();
    controller_.LinkBrokenReason.Raise(reason);
    LogInfo("伺服器斷線");
    // The watchdog no longer looks at a closed link, whatever state it was in: the connection tip reads the links
    // and offers the way back to sign-in.
    controller_.ServerStopEvent.Raise();
}

void Links::Deliver() {
    // Only what is there now, so that a flood of messages can't hold the frame up.
    for (std::size_t left = inbox_->Size(); left > 0; --left) {
        const auto arrival = inbox_->Pop();
        if (!arrival) return;
        const auto link = arrival->link.lock();
        if (!link || link->state == SocketManager::State::Closed) continue;

        switch (arrival->kind) {
            case Arrival::Kind::Connected: FinishConnect(link, true); break;
            case Arrival::Kind::ConnectFailed: FinishConnect(link, false); break;
            case Arrival::Kind::Broken: LinkBroken(link, arrival->reason); break;
            case Arrival::Kind::Message:
                OnReceivedServerData(controller_, *arrival->message);
                if (MustBeSeenAlone(*arrival->message)) return;
                break;
        }
    }
}

}  // namespace gh
