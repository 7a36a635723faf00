// What the practice server keeps of a player's check-ins, quests and lobby bonus. An account starts as a new player's
// does: no quest done, the week's chest empty, no star and no energy.
#pragma once

#include <set>

#include "server/Account.h"

namespace gh::server {

class PracticeServer;

struct Quest {
    enum class Task { PlayGame, BetTotal, PlayAny };

    Task task = Task::PlayAny;
    double done = 0;
    double target = 0;
    std::string award;   // as listed
    std::string result;  // as paid, after the status
    double money = 0;
    int tickets = 0;
    int stars = 0;
    bool claimed = false;
};

struct Rewards {
    static constexpr int kWeekSteps = 7;

    std::set<DateTime> checkIns;
    bool mustPlayToCheckIn = false;
    DateTime questDay;          // for which the quests were set
    std::vector<Quest> quests;  // the daily one first
    int weekSteps = 0;
    // What the weekly chest pays, and the text that says so.
    Quest chest{.result = "1/4,2;158.00_88.00,2;1_3/0,10/1,1,20.00", .money = 158 + 88 + 20, .tickets = 4, .stars = 10};
    double lobbyBonus = 88;
    int paidRounds = 0;
};

// An account's rewards, with the day's quests set afresh on the first look of a day.
Rewards& RewardsOf(PracticeServer& server, Account& account);

// Answers a GetReward request.
void SendRewardResult(Account& account, const GameData& request, const std::string& result);

// By reward type: the features that pay a kind of reward put their handlers here.
struct RewardClaims {
    std::map<RewardType, std::function<void(Account&, const GameData& request)>> handlers;
};

// Lottery tickets that rewards have granted and the lottery has yet to hand out.
struct TicketsOwed {
    int count = 0;
};

}  // namespace gh::server
