// A player of the practice server. Accounts live in memory as long as the server, and never move.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "net/protocol/GameData.h"

namespace gh::server {

class Dealer;
class Session;

// Lets a feature or a dealer keep its own data on a shared object: one T each, made on first use.
class Attachments {
public:
    template <class T>
    T& State() {
        std::any& slot = items_[typeid(T)];
        return slot.has_value() ? std::any_cast<T&>(slot) : slot.emplace<T>();
    }

private:
    std::map<std::type_index, std::any> items_;
};

// To whole millionths, so that sums of small bets don't drift.
double RoundMoney(double amount);

struct Account : Attachments {
    int uid = 0;
    std::string name;
    std::string password;
    std::string phoneNumber;
    int sex = 1;
    bool blocked = false;
    bool isBot = false;

    double balance = 0;  // money, not scores
    int energy = 0;
    int star = 0;
    double redEnvelope = 0;  // above 0 while one waits to be opened

    // Empty while that link is down.
    Session* loginLink = nullptr;
    Session* gameLink = nullptr;

    GameKind game = GameKind::None;  // the game selected last
    Dealer* dealer = nullptr;        // the room where the player sits; the seat outlasts a broken link

    std::map<GameKind, std::vector<UserGameAccountData>> history;  // oldest first
    std::map<GameKind, double> lastTotalBet;
    double lastWin = 0;                 // of the last round recorded
    int roundsPlayed = 0;               // rounds recorded, in every game
    std::deque<std::string> scenarios;  // to be dealt next

    void AddCredit(double amount) { balance = RoundMoney(balance + amount); }

    // The identity, credit, energy, stars and red envelope, as most replies carry them.
    UserData ToUserData() const;
    // The same with the last total bet in the selected game, as a verification carries it.
    UserData VerifiedUserData() const;
};

}  // namespace gh::server
