// The dealer of the heist slots. A spin that shows the red thief starts a respin, and every board of the respin is
// dealt with it, with the values of every strongroom: the client plays them back without asking again.
#pragma once

#include "games/slots/heist/RulesAward.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {

struct HeistHouse {
    heist::Cast cast;
    int freeSpins = 8;
    int mostRespinSpins = 3;
    // A board's award, priced as the game's calculator does; what the thieves take comes on top of its total unless
    // the calculator counts it.
    std::function<heist::HeistAward(const Board&, const std::vector<double>&, const Stake&, heist::RespinPlace,
                                    bool inFreeGame)>
        judge;
    std::function<double(const heist::HeistAward&)> uncovered;
    // Writes the respin into the broadcast: the spins that follow the first, and the whole respin's award.
    std::function<void(GameInfo&, int steps, double award)> announceRespin;
    // A seat taken up again before every board of a respin has had its game end is given the respin's broadcast again.
    bool resumesRespin = false;
    // The default record's key of a thief's award is its symbol times ten, less this many tens.
    int thiefKeyBelow = 0;
    // The history record of a spin with its boards, their values and their awards, where the game writes its own; by
    // default "boards;values;lines;thieves;mode" (games/slots/heist/History.h).
    std::function<std::string(const Spin&, const std::vector<Board>& boards,
                              const std::vector<std::vector<double>>& values,
                              const std::vector<heist::HeistAward>& awards)>
        recordText;
};

class HeistDealer : public SlotDealer {
public:
    HeistDealer(const DealerContext& context, std::vector<SymbolOdds> odds, HeistHouse house);

protected:
    void Judge(Player& player, Spin& spin) override;
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override;
    void OnGameEnd(Player& player, bool isGameEnd) override;
    void FillSeatReply(Player& player, GameData& reply) override;
    bool Owes(Player& player) override;
    std::string RecordText(const Spin& spin) const override;

    // The value that a strongroom carries: a multiple of the total bet, with one decimal.
    double DrawValue(const Stake& stake);
    // A respin spin's board, with the red thief at its cell.
    Board DrawRespinBoard(int redCell);

    HeistHouse house_;
};

// The respin's scenarios: "respin" of one spin and "respin-3", "steal" and "big-steal".
Scenarios HeistScenarios(const heist::Cast& cast);

}  // namespace gh::server
