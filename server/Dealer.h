// A game's side of the practice server. The game's Dealer.cpp describes it:
//
//     DealerDescriptor gh::server::DescribeMyGameDealer() {
//         return {.kinds = {GameKind::MyGame},
//                 .scenarios = {"lose", "win", "jackpot", "free-games"},
//                 .room = DefaultRoom(20),
//                 .make = MakeDealer<MyGameDealer>};
//     }
//
// The server makes one Dealer per room (machine or table). Everything runs on one thread. A hook that throws logs an
// error and ends that one request.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Chance.h"
#include "net/protocol/GameData.h"
#include "net/protocol/Messages.h"
#include "server/Account.h"
#include "server/ServerClock.h"

namespace gh::server {

class Dealer;
class PracticeServer;
struct Player;
struct DealerDescriptor;

struct DealerContext {
    PracticeServer& server;
    const DealerDescriptor& descriptor;
    GameKind kind;
    int roomIndex;
};

enum class Entry {
    MachineLobby,  // the player picks a machine, and leaves to the lobby (slots)
    Table,         // verification seats the player at once, and leaving goes to the hall (arcade and fish games)
};

// Bets of 0.01 to 10 on each of `lines` lines, levels 1 to 10, and no game-specific data. A slot reads
// MinRateLimit and MaxRateLimit as limits of the total bet, and DefaultLevel, unless 0, as its level or its line count.
RoomInfo DefaultRoom(int lines = 1);

struct DealerDescriptor {
    std::vector<GameKind> kinds{};
    // Every game has "lose", "win" and "jackpot", and one per feature.
    std::vector<std::string> scenarios{};
    Entry entry = Entry::MachineLobby;
    int roomCount = 12;
    int seatCount = 1;
    // The notice that somebody has left names the seat, not the member: the fish games read it so.
    bool quitNamesSeat = false;
    // The settings of every room; the server fills in its index, name and seats.
    RoomInfo room = DefaultRoom();
    std::function<std::unique_ptr<Dealer>(const DealerContext&)> make{};
};

template <class T>
std::unique_ptr<Dealer> MakeDealer(const DealerContext& context) {
    return std::make_unique<T>(context);
}

// The dealers of the games in this build; generated.
const std::vector<DealerDescriptor>& BuiltDealers();

// Whether the account stood up from a seat of that game while it was owed a round.
bool HasOwedSeat(Account& account, GameKind kind);
// Seats such an account again: at the machine it left if that seat is free, else at the first free seat of the game.
// Null if it is owed nothing there, or every seat is taken.
Player* SeatOwed(PracticeServer& server, Account& account);

// Somebody at a seat. State<T>() keeps a dealer's data for as long as they sit there.
struct Player : Attachments {
    Player(Account& account, int seat) : account(account), seat(seat) {}

    Account& account;
    const int seat;                       // from 1
    bool ready = false;                   // the game's scene is up and listening
    double lastTotalBet = 0;              // of the last paid round
    JpAward jackpotOwed = JpAward::None;  // won, and not yet asked for

    // Lost while the link is down, and for bots.
    void Send(const GameData& message) const;
    void Send(const GunActionInfo& message) const;
};

// A finished round, for the game's history window.
struct RoundRecord {
    double bet = 0;  // 0 for a free round
    double win = 0;
    std::string result{};    // the row's Result
    std::string playInfo{};  // the row's PlayInfo, in the game's own layout
    JpAward jackpot = JpAward::None;
    double jackpotWin = 0;  // only what is already in the balance
};

class Dealer {
public:
    explicit Dealer(const DealerContext& context);
    virtual ~Dealer();

    // --- What a game overrides ---

    // Before the reply that seats the player is filled.
    virtual void OnSeated(Player&) {}
    // The player is still in players().
    virtual void OnLeft(Player&) {}
    // Completes the reply that seats a player: the join reply, or the verification that finds them seated. It comes
    // with userData, mRoomInfo[0], and empty gameInfo, betInfo and gameTimeInfo. To resume a round, put it here.
    virtual void FillSeatReply(Player&, GameData& /*reply*/) {}
    // Completes the reply to GetRoomInfo, which comes with mRoomInfo[0].
    virtual void FillRoomReply(GameData& /*reply*/) {}
    // The flat list of key, multiplier pairs that answers GetMagnificationForm.
    virtual std::vector<int> PayTable() { return {}; }
    // The player's scene is up (RoomActorBorning).
    virtual void OnReady(Player&) {}
    // A spin, or the stakes at a table.
    virtual void OnBet(Player&, const BetInfo&) {}
    // The player has finished showing the round.
    virtual void OnGameEnd(Player&, bool /*isGameEnd*/) {}
    virtual void OnGunAction(Player&, const GunActionInfo&) {}
    // The player has finished the jackpot show.
    virtual void OnJackpotShown(Player&) {}
    // Sees every envelope from a seated player first. True: it is answered, and nothing else sees it.
    virtual bool OnRequest(Player&, const GameData&) { return false; }
    // The player is owed what a seat reply takes up again: spins, respins, a bonus or a bought series. What a player
    // stands up owed is kept with their account, and given back with the seat when they come back to the game.
    virtual bool Owes(Player&) { return false; }

    // --- The room ---

    PracticeServer& server() const { return context_.server; }
    const DealerDescriptor& descriptor() const { return context_.descriptor; }
    GameKind kind() const { return context_.kind; }
    int roomIndex() const { return context_.roomIndex; }

    // This room's copy of the settings.
    RoomInfo settings;
    // The settings with the seats as they are now.
    RoomInfo Room() const;
    // What the machine's info shows.
    int roundCount = 0;
    int winCount = 0;

    // In seat order.
    std::vector<Player*> players() const;
    Player* PlayerAt(int seat) const;
    Player* PlayerOf(const Account& account) const;
    // 0 if the room is full.
    int FirstFreeSeat() const;

    // Empty if there is no such seat or it is taken. A player who sits elsewhere leaves that seat.
    Player* Seat(Account& account, int seat);
    // A neighbour without a link, for whom the dealer plays.
    Player* SeatBot(const std::string& name, int seat, double balance);
    // Pays any jackpot still owed, keeps what else the player is owed, and tells the others (RoomBroadcastActorQuit).
    void Unseat(Player& player);

    // The whole reply for JoinRoom or VerificationNoLobby.
    GameData SeatReply(Player& player, OperationCode operation);

    // --- For dealing ---

    Chance& chance() { return chance_; }
    ServerClock& clock() const;

    // The scenario asked for next, which this takes off the queue; empty means a random round. Without a player: that
    // of the first player at the table who has one.
    std::string NextScenario(Player& player);
    std::string NextScenario();

    // Takes a stake and feeds the jackpots. False, taking nothing, unless it is above 0 and the player can pay it.
    bool TakeBet(Player& player, double totalBet);
    void Pay(Player& player, double win);
    // Writes the history row and sets the account's lastWin. Call it once bet and win are in the balance.
    void Record(Player& player, const RoundRecord& round);

    // Lets the player win a shared jackpot, and writes it into `round`. MINOR to SUPER are paid when the client asks
    // for the amount (GetJP), and then added to the last history row; BONUS is paid now, and returned.
    double AwardJackpot(Player& player, JpAward level, GameInfo& round);
    // Pays what is owed, and gives the reply to GetJP.
    GameData CollectJackpot(Player& player);

    // An envelope with the player's userData as it is now.
    GameData Reply(const Player& player, OperationCode operation = OperationCode::GameProcessBroadcast) const;
    // To everybody whose scene is up.
    void Broadcast(const GameData& message) const;
    void Broadcast(const GunActionInfo& message) const;
    // Tells the table that a player has arrived, and who is there (RoomBroadcastActorAction).
    void AnnounceArrival(const Player& player) const;

private:
    bool WinsWholeJackpot(const Player& player) const;
    void KeepOwed(Player& player);
    void GiveBackOwed(Player& player);

    DealerContext context_;
    Chance chance_;
    std::vector<std::unique_ptr<Player>> seats_;
};

}  // namespace gh::server
