// The server's side of a connection, and of the player on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/protocol/Frame.h"
#include "net/protocol/GameKind.h"
#include "net/protocol/Transport.h"

namespace gh {

struct UserInfoModel {
    UserInfoModel() : Betinfo(1) {}
    // A length that no game uses gives 15.
    explicit UserInfoModel(int betCount);

    std::vector<double> Betinfo;  // per betting area

    // The twelve main areas; throws if there are fewer.
    double CountMainGameTotalBet() const;
    double CountTotalBet() const;
    double TotalBetInfo() const { return CountTotalBet(); }
    void Resetinfo();
};

struct AsyncUserToken {
    std::shared_ptr<Channel> Socket;  // it queues the sends
    FrameCutter Buffer;
    UserInfoModel UserInfo;
    int NoCheckTime = 0;  // probes sent since the last answer

    void BeginSend(std::span<const std::uint8_t> payload) const {
        if (Socket) Socket->Send(MakeFrame(payload));
    }
};

}  // namespace gh
