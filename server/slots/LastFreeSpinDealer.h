// A slot dealer that keeps a free game's last spin with the seat until the player has shown it: a seat taken before
// then gets it again, with the free game's counts at their end, and the game settles the free game.
#pragma once

#include <optional>

#include "server/slots/SlotDealer.h"

namespace gh::server {

class LastFreeSpinDealer : public SlotDealer {
public:
    using SlotDealer::SlotDealer;

    void OnGameEnd(Player& player, bool) override { player.State<Unshown>().broadcast.reset(); }

    bool Owes(Player& player) override {
        return SlotDealer::Owes(player) || player.State<Unshown>().broadcast.has_value();
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        if (const Unshown& last = player.State<Unshown>(); last.broadcast) {
            reply.gameInfo = *last.broadcast;
            reply.betInfo->LevelInfo = last.stake.lines;
            reply.betInfo->PlayInfo = last.stake.betUnit;
        }
    }

protected:
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        Unshown& last = player.State<Unshown>();
        last.broadcast.reset();
        if (spin.free && !spin.freeGame.HasSpinsLeft()) {
            last = {.broadcast = broadcast, .stake = spin.stake};
        }
    }

private:
    struct Unshown {
        std::optional<GameInfo> broadcast;
        Stake stake;
    };
};

}  // namespace gh::server
