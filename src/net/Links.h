// The connections behind SocketController: opening, closing, the watchdog and the reconnects. Main thread only.
#pragma once

#include "net/SocketController.h"
#include "net/SocketManager.h"

namespace gh {

class Links {
public:
    // The connections to one server.
    struct Side {
        std::string_view name;
        ServerType type;
        std::string address{};  // where a reconnect goes
        int port = 0;
        std::shared_ptr<SocketManager> current{};
        std::shared_ptr<SocketManager> candidate{};  // a reconnect that is still connecting
        std::shared_ptr<SocketManager> standby{};    // the replaced link, kept until the ReConnect reply
        bool opened = false;                         // since the last resetConnect, closed or not

        bool Is(SocketManager::State state) const { return current && current->state == state; }
        bool Connected() const { return Is(SocketManager::State::Connected); }
        bool AwaitsReconnectReply() const { return standby != nullptr; }
        bool Send(const AnyMessage& message) const { return Connected() && current->Send(message); }
        // For the requests that go without asking whether the link is up: a link that is down, or still connecting,
        // drops the bytes, as a socket that is not connected would.
        void SendAsItStands(const AnyMessage& message) const { Send(message); }
        void Close();
    };

    explicit Links(SocketController& controller) : controller_(controller) {}
    ~Links();

    Side login{"LoginServer", ServerType::Login};
    Side game{"GameServer", ServerType::EastwardTrek};
    Side smallGame{"SmallGameServer", ServerType::SmallGame};

    // Empty until first needed, when it becomes TCP.
    std::shared_ptr<Transport> transport;
    Cipher cipher = Cipher::Reference();

    void Open(Side& side, const std::string& address, int port);
    void Deliver();
    bool AnswerHeartBeat(int port) const { return inbox_->AnswerHeartBeat(port); }

    // In Watchdog.cpp.
    void Check(Side& side);
    void NoteHeartBeat(int port);
    void CompleteReconnect(int port);

private:
    std::shared_ptr<SocketManager> StartLink(const std::string& address, int port);
    void FinishConnect(const std::shared_ptr<SocketManager>& link, bool connected);
    void PublishCurrentLinks() { inbox_->SetCurrentLinks(login.current, game.current); }
    Side& SideOfPort(int port) { return port == kLoginServerPort ? login : game; }

    void LinkBroken(const std::shared_ptr<SocketManager>& link, const std::string& reason);
    void GiveUp(Side& side);
    void SwitchToCandidate(Side& side);
    void SendReconnect(const Side& side) const;

    SocketController& controller_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

}  // namespace gh
