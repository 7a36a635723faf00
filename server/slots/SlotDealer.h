// The dealer of a slot. It takes the stake, draws boards until one fits the scenario, counts free spins and respins,
// pays, broadcasts, records and resumes. A game gives it a grid and odds, and says what a board wins.
#pragma once

#include "server/Dealer.h"
#include "server/slots/Spin.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::server {

struct SymbolOdds {
    int symbol = 0;
    int weight = 1;
    std::vector<int> reels = {};  // where it may land; empty for every reel
    bool oncePerReel = false;
};

class SlotDealer : public Dealer {
public:
    // `pays` answers the client's request for the pay table.
    SlotDealer(const DealerContext& context, Grid grid, std::vector<SymbolOdds> odds, const gh::PayTable& pays = {});

    void OnBet(Player& player, const BetInfo& bet) override;
    // Without ResumesFreeGames, a seat taken up again in a free game plays the rest of it out first.
    void FillSeatReply(Player& player, GameData& reply) override;
    // Free spins or a respin; a game whose features keep data of their own adds theirs.
    bool Owes(Player& player) override;
    std::vector<int> PayTable() override;

    // Of two with one name the later holds. A bought spin is dealt as "buy" if there is one, else as "free-games".
    Scenarios scenarios;

protected:
    // Prices spin.board and fills the rest of the spin. It runs for every board tried, so it changes nothing else;
    // it may draw further boards (cascades, a bonus grid) and read player.State<T>().
    virtual void Judge(Player& player, Spin& spin) = 0;
    // Writes the spin's history row, paid and announced. A game whose round is a chain of spins may keep it until
    // the chain ends and write the round as one row.
    virtual void RecordSpin(Player& player, const Spin& spin, const RoundRecord& record);
    // The Result of the history row. By default the cells alone.
    virtual std::string RecordText(const Spin& spin) const;
    // Its PlayInfo. By default "bet unit;lines;jackpot win".
    virtual std::string PlayInfo(const Spin& spin, double jackpotWin) const;

    // Reads a bet per line, or a level's value and one bet unit (net/protocol/LevelBets.h).
    virtual Stake StakeOf(const BetInfo& bet) const;
    // What a paid spin costs: the total bet, or that times IndepGameBetMulti when it is bought.
    virtual double Price(const Spin& spin) const;
    // Whether the scenario's `then` list deals respins too, or only free spins: a game whose respins follow from the
    // board before them (a cascade dealt step by step) keeps its list for the free spins.
    virtual bool RespinsTakeScenarios() const { return true; }
    // Whether a client that comes back to a seat in a free game takes the free game up again. A game whose client
    // does not has the dealer play the spins left out as the seat is taken up again, pay them and write their rows; the
    // seat reply then tells of an unfinished game: FreeGameAction 1, the free game's whole win and, as Bonus, the total
    // bet.
    virtual bool ResumesFreeGames() const { return true; }
    // Whether the spin is paid for; by default free spins and respins are not.
    virtual bool IsPaid(const Spin& spin) const { return !spin.free && !spin.respin; }
    // The spin stands and its broadcast is filled: keep what later spins need, and change what this game sends
    // otherwise. spin.freeGame now includes it.
    virtual void Settle(Player&, const Spin&, GameInfo& /*broadcast*/) {}
    // The win that the reply reports for the spin, after Settle; by default the spin's own.
    virtual double ReportedWin(Player&, const Spin& spin) const { return spin.Win(); }

    // By the odds. The second leaves out the symbols that land once per reel.
    Board DrawBoard();
    int DrawSymbol(int reel);
    const Grid& grid() const { return grid_; }

private:
    struct Session;

    Spin BeginSpin(Session& session, const BetInfo& bet) const;
    Scenario ScenarioFor(Player& player, Session& session, const Spin& spin);
    // A spin that fits the scenario; a dealer always deals, so a scenario that no board fits gets a plain one.
    Spin Search(Player& player, const Spin& blank, const Scenario& scenario);
    Spin PlainSpin(Player& player, const Spin& blank);
    void Crowd(Board& board);
    int Draw(int reel, const std::function<bool(const SymbolOdds&)>& allowed);
    // Pays, records and keeps the spin's broadcast; sends it unless the spin is played out with nobody watching.
    void Announce(Player& player, Spin& spin, double price, JpAward jackpot, bool sent = true);
    // The spins left of the free game, dealt, paid and recorded; what the last one broadcast, with the total bet as
    // Bonus.
    GameInfo PlayOutFreeGame(Player& player);

    Grid grid_;
    std::vector<SymbolOdds> odds_;
    ServerPays pays_;
};

// Each number followed by the mark, as records list them: "3,1,12,".
std::string ListText(const std::vector<int>& numbers, char mark = ',');

DealerDescriptor DescribeSlot(std::vector<GameKind> kinds, RoomInfo room, Scenarios scenarios,
                              std::function<std::unique_ptr<SlotDealer>(const DealerContext&)> make);

template <class T>
DealerDescriptor DescribeSlot(std::vector<GameKind> kinds, RoomInfo room, Scenarios scenarios) {
    return DescribeSlot(std::move(kinds), std::move(room), std::move(scenarios),
                        [](const DealerContext& context) { return std::make_unique<T>(context); });
}

}  // namespace gh::server
