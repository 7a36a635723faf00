// The dealer's side of the level ways games: a seat that is taken up again gets its level counted from 0, and the
// prizes of the local jackpot come with the seat and with the room that goes out with the pay table.
#pragma once

#include <array>

#include "server/slots/RoomWithPays.h"

namespace gh::server {

class LevelWaysDealer : public RoomWithPaysDealer {
public:
    // `prizes`, from the smallest, in credits.
    LevelWaysDealer(const DealerContext& context, Grid grid, std::vector<SymbolOdds> odds, const gh::PayTable& pays,
                    std::array<double, 4> prizes)
        : RoomWithPaysDealer(context, std::move(grid), std::move(odds), pays), prizes_(prizes) {}

    void FillRoomReply(GameData& reply) override {
        reply.extraData = ExtraData{.Data5 = std::vector(prizes_.begin(), prizes_.end())};
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        if (reply.betInfo->LevelInfo > 0) {
            --reply.betInfo->LevelInfo;
        }
        GameInfo& info = *reply.gameInfo;
        info.JpMini = prizes_[0];
        info.JpMinor = prizes_[1];
        info.JpMajor = prizes_[2];
        info.JpGrand = prizes_[3];
    }

protected:
    // Of prize 1 to 4; 0 outside them.
    double Prize(int tier) const { return tier >= 1 && tier <= 4 ? prizes_[tier - 1] : 0; }

private:
    std::array<double, 4> prizes_;
};

}  // namespace gh::server
