// The server's side of a shared betting table. It runs the round for everybody seated, with neighbours who come, bet
// and go:
//
//     0  the room's settings and recent results         3  the result, with each player's balance and win
//     1  betting, counted down to 0 each second         4  held until every player has reported the game end
//     2  the stakes are in; refusals go out first
//
// A stake below the smallest start is refused with error 4, and one above the balance with error 5. The table sleeps
// while nobody real is seated, and every second table is found in the middle of a round.
//
// A game writes Draw and PayTable, and describes itself with DescribeTable.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "server/Dealer.h"
#include "server/ServerClock.h"

namespace gh::server {

inline constexpr int kTableFields = 15;
// One amount per bet field; field 1 comes first.
using Stakes = std::array<double, kTableFields>;

double Total(const Stakes& stakes);
// "1,2.5,0"
std::string AmountsText(const Stakes& amounts);

struct TableResult {
    GameInfo info;         // the broadcast's result; the jackpot is filled in for each player
    HistoryInfo history;   // its entry among the table's recent results
    Stakes odds{};         // as the record shows them
    Stakes pays{};         // what a stake on each field is multiplied by; 0 where it lost
    double bonusRate = 0;  // a further win, as a multiple of the player's total stake
    // Further wins of the seats that had a stake, by seat.
    std::map<int, double> seatPrizes{};
    std::string record;  // the Result text of the history row

    double BonusWin(const Stakes& stakes) const;
    // The bonus and the seat's prize included.
    double Win(const Stakes& stakes, int seat = 0) const;
};

class TableDealer : public Dealer {
public:
    // Stakes on fields beyond `fieldCount` are dropped.
    explicit TableDealer(const DealerContext& context, int fieldCount = kTableFields);

    GameStateCode state() const { return state_; }

    void OnReady(Player& player) override;
    void OnBet(Player& player, const BetInfo& bet) override;
    void OnGameEnd(Player& player, bool isGameEnd) override;
    void FillSeatReply(Player& player, GameData& reply) override;

protected:
    // Before betting opens: draw the odds that PayTable gives for this round.
    virtual void OpenRound() {}
    // A result for the scenario, or a random one for a name that the game doesn't know. It is called again and again
    // until "lose" loses and any other scenario wins for whoever asked, so it must change nothing that lasts.
    virtual TableResult Draw(const std::string& scenario) = 0;
    // The result stands: keep what lasts of it, or add to it what depends on everybody's stakes (WinsBySeat).
    virtual void Settle(TableResult&) {}
    // By default "odds;stakes;jackpot".
    virtual std::string PlayInfo(const TableResult& result, const Stakes& stakes, double jackpotWin) const;
    // For a record that differs from seat to seat; by default PlayInfo.
    virtual std::string SeatPlayInfo(int /*seat*/, const TableResult& result, const Stakes& stakes,
                                     double jackpotWin) const {
        return PlayInfo(result, stakes, jackpotWin);
    }

    // Seat 1 first.
    std::vector<double> WinsBySeat(const TableResult& result) const;

private:
    struct Seated;

    void Wake();
    void After(double seconds, void (TableDealer::*step)());
    void Prepare();
    void CountDown();
    void CollectStakes();
    // A refusal other than Ok is sent whatever the stakes.
    void Verify(Player& player, ErrorCode refusal);
    void DealResult();
    TableResult Search();
    void Remember(const TableResult& result);
    void PayOut(Player& player, const TableResult& result);
    void AwaitGameEnds();

    GameData StateMessage(GameStateCode state) const;
    void Enter(GameStateCode state);
    void BroadcastStakes() const;
    bool HasRealPlayer() const;

    void AddNeighbour();
    void MoveNeighbours();
    void LetNeighboursBet();

    int fieldCount_;
    bool alwaysFast_;
    GameStateCode state_ = GameStateCode::None;
    int secondsLeft_ = 0;
    double dealtAt_ = 0;
    TimerId timer_ = 0;  // 0 while the table sleeps
    std::string scenario_;
    int askedBy_ = 0;                  // the seat whose scenario it is
    std::deque<HistoryInfo> history_;  // newest first
    int historyUid_ = 0;
    std::vector<Account*> regulars_;
};

// Chips of 0.1 to 50, 20 seconds to bet, at most 500 on a field.
RoomInfo DefaultTable();

// Six tables of sixteen seats, picked in the machine lobby; the last is a fast one. Besides `scenarios` it deals
// "lose", "win", "jackpot", "jackpot-bonus", "fast" (one round without the show), "refused" (error 4),
// "over-balance" (error 5, as if the stake were beyond the balance, which costs the seat) and "low-credit" (the
// round leaves the player a stake and a half).
DealerDescriptor DescribeTable(GameKind kind, const std::vector<std::string>& scenarios,
                               std::function<std::unique_ptr<Dealer>(const DealerContext&)> make,
                               RoomInfo room = DefaultTable());

}  // namespace gh::server
