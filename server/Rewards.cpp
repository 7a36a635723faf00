/*
 * Tracks what players earn by playing and pays it out when they claim it. Rounds come in through
 * the RoundRecorded hook to NoteRound, which moves quests, energy and the red envelope forward.
 * Claims come in as GetReward requests, are looked up by type in the shared RewardClaims table,
 * and are answered with a short result text. The claims paid in this code go through Grant, while
 * the red envelope and the lobby bonus have requests of their own. Quests must be reached through
 * RewardsOf, which renews them when the server's date changes.
 */
#include "server/Rewards.h"

#include "base/Numbers.h"
#include "server/Features.h"
#include "server/MachineLobby.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

using Op = OperationCode;
using Task = Quest::Task;

// Five per round against 100 per star makes one star for every 20 paid rounds.
constexpr int kEnergyPerRound = 5;
constexpr int kEnergyPerStar = 100;
constexpr int kRoundsPerEnvelope = 30;
constexpr double kEnvelope = 8.8;

// A task names its game by the GameServerCode, an award by two less.
constexpr int kAwardNumberGap = 2;

// An award is meant to hold either money or tickets: BuyStarAward reports only the tickets if
// there are any. Clients name an award by its position in the table, counted from 1, so the order
// of the rows matters.
struct StarAward {
    int stars;
    double money;
    int tickets;
};
constexpr StarAward kStarAwards[] = {{1, 5, 0}, {3, 0, 2}, {5, 40, 0}, {8, 0, 6}, {10, 120, 0}};

// A slot, which a quest's free games can be spent on: one seat to a machine.
GameKind QuestGame(const PracticeServer& server) {
    // The first dealer that fits decides, so the quest's game depends on the order of the dealers.
    for (const DealerDescriptor& dealer : server.options().dealers) {
        const bool slot = dealer.entry == Entry::MachineLobby && dealer.seatCount == 1;
        if (slot && !dealer.kinds.empty()) return dealer.kinds.front();
    }
    return GameKind::VastAzure;
}

// There is no store of free games here: they are paid at one credit each.
std::vector<Quest> NewQuests(const PracticeServer& server) {
    // For a game with code 12 this gives "3,10,10".
    const std::string freeGames = fmt::format("3,{},10", ToInt(GameServerCodeOf(QuestGame(server))) - kAwardNumberGap);
    // A quest's position gives its uid, and ClaimQuest counts the first one toward the week, so
    // that one must stay in front. Where a result text lists several sums, the money is their
    // total: 8 + 18 + 28 = 54.
    return {
        {Task::PlayAny, 0, 5, "0,2", "0,2", 0, 0, 2},
        {Task::PlayAny, 0, 1, "1,3", "1,3,8.00,18.00,28.00", 54},
        {Task::BetTotal, 0, 10, "4,3", "4,2;5.00_58.00,1;2", 63, 2},
        {Task::PlayAny, 0, 3, "0,5", "0,5", 0, 0, 5},
        {Task::BetTotal, 0, 20, "2,3", "2,3", 0, 3},
        {Task::PlayGame, 0, 2, freeGames, "3,10", 10},
        {Task::PlayGame, 0, 20, "1,1", "1,1,66.00", 66},
        {Task::BetTotal, 0, 200, "2,5", "2,5", 0, 5},
        {Task::PlayAny, 0, 100, "0,10", "0,10", 0, 0, 10},
    };
}

// Negative stars are a price, as in BuyStarAward. The account must have a login link. The closing
// sync is built after all changes, and it is sent even when no money moved.
void Grant(PracticeServer& server, Account& account, double money, int tickets, int stars) {
    if (money > 0) server.SetBalance(account, RoundMoney(account.balance + money));
    account.State<TicketsOwed>().count += tickets;
    account.star += stars;
    GameData sync(Op::SyncUserData);
    sync.userData = account.ToUserData();
    account.loginLink->Send(sync);
}

void NoteRound(PracticeServer& server, Account& account, GameKind game, double bet) {
    // Rounds without a bet bring no progress at all, not even for quests that only count rounds.
    if (account.isBot || bet <= 0) return;
    Rewards& rewards = RewardsOf(server, account);
    for (Quest& quest : rewards.quests) {
        if (quest.task == Task::PlayGame && game != QuestGame(server)) continue;
        // Bet quests add the stake, others count 1. Progress stops at the target: 7 of 10 plus a
        // bet of 5 gives 10.
        quest.done = std::min(quest.target, RoundMoney(quest.done + (quest.task == Task::BetTotal ? bet : 1)));
    }
    account.energy += kEnergyPerRound;
    if (account.energy >= kEnergyPerStar) {
        // Subtracting keeps any surplus. One check is enough, because a round adds far less than a
        // star costs.
        account.energy -= kEnergyPerStar;
        ++account.star;
    }
    // Due on paid rounds 30, 60 and so on. The amount is set, not added, so an unopened envelope
    // does not grow.
    if (++rewards.paidRounds % kRoundsPerEnvelope == 0) account.redEnvelope = kEnvelope;
}

void SendMonth(PracticeServer& server, Session& session, const GameData&) {
    const DateTime today = server.clock().Date();
    const Rewards& rewards = session.account()->State<Rewards>();
    GameData reply(Op::GetSelfSignInData);
    reply.SignInData = today.Format("yyyy,M,d");
    // One flag per day of the month follows the date. On March 2, with a check-in only on the 1st,
    // the text begins "yyyy,3,2,1,0", the year in digits.
    for (int day = 1; day <= DateTime::DaysInMonth(today.year, today.month); ++day) {
        reply.SignInData += rewards.checkIns.contains({today.year, today.month, day}) ? ",1" : ",0";
    }
    session.Send(reply);
}

std::string TaskDetail(const PracticeServer& server, const Quest& quest) {
    const std::string game =
        quest.task == Task::PlayGame ? fmt::format("{},", ToInt(GameServerCodeOf(QuestGame(server)))) : "";
    // PlayGame puts the game's code between the task and the progress; the other tasks leave that
    // field out.
    return fmt::format("{},{}{},{}", ToInt(quest.task), game, FormatNumber(quest.done), FormatNumber(quest.target));
}

void SendQuests(PracticeServer& server, Session& session, const GameData&) {
    const Rewards& rewards = RewardsOf(server, *session.account());
    GameData reply(Op::GetSelfeDayMissionData);
    DayMissionInfo& missions = reply.dayMissionInfo.Make();
    missions.WeekMissionCount = rewards.weekSteps;
    missions.WeekMissionStatus = rewards.weekSteps >= Rewards::kWeekSteps;
    missions.playerDayMissionInfo = kPresent;
    for (int uid = 1; const Quest& quest : rewards.quests) {
        // The uid counts from 1, and ClaimQuest takes one off again to find the quest. Status is 0
        // while unfinished, 1 when it can be claimed and 2 once claimed.
        missions.playerDayMissionInfo.push_back({.UID = uid,
                                                 .MissionID = uid,
                                                 .Status = quest.claimed ? 2 : quest.done >= quest.target,
                                                 .TaskDetail = TaskDetail(server, quest),
                                                 .AwardDetail = quest.award});
        ++uid;
    }
    session.Send(reply);
}

void SendMember(Session& session, const GameData&) {
    GameData reply(Op::GetSelfeGameData);
    reply.userData = session.account()->ToUserData();
    reply.userRankStru = AwardsOf(*session.account());
    session.Send(reply);
}

// Each of these pays a claim, and returns its result text.

std::string CheckIn(PracticeServer& server, Account& account, int) {
    Rewards& rewards = account.State<Rewards>();
    if (rewards.mustPlayToCheckIn && account.roundsPlayed == 0) return "3,0";
    // The insert both tests and marks the day: a second check-in on the same date finds it taken
    // and pays nothing.
    if (!rewards.checkIns.insert(server.clock().Date().Date()).second) return "2";
    Grant(server, account, 0, 0, 1);
    return "1,0,1";
}

std::string BuyStarAward(PracticeServer& server, Account& account, int rank) {
    // The range is tested before the table is indexed. Rank 3 needs 5 stars and returns
    // "1,1,40.00"; rank 2 needs 3 and returns "1,2,2".
    if (rank < 1 || rank > std::ssize(kStarAwards) || account.star < kStarAwards[rank - 1].stars) return "0";
    const StarAward& award = kStarAwards[rank - 1];
    Grant(server, account, award.money, award.tickets, -award.stars);
    return award.tickets > 0 ? fmt::format("1,2,{}", award.tickets) : "1,1," + FormatNumber(award.money, "F2");
}

std::string ClaimQuest(PracticeServer& server, Account& account, int uid) {
    // On a new day this replaces the quests first, so yesterday's finished but unclaimed quest is
    // back at 0 and gets "2".
    Rewards& rewards = RewardsOf(server, account);
    if (uid < 1 || uid > std::ssize(rewards.quests)) return "0";
    Quest& quest = rewards.quests[uid - 1];
    if (quest.done < quest.target) return "2";
    // Marks the quest as claimed in the same step that tests it, ahead of the payment.
    if (std::exchange(quest.claimed, true)) return "3";
    if (uid == 1) rewards.weekSteps = std::min(rewards.weekSteps + 1, Rewards::kWeekSteps);
    Grant(server, account, quest.money, quest.tickets, quest.stars);
    return "1," + quest.result;
}

std::string OpenChest(PracticeServer& server, Account& account, int) {
    Rewards& rewards = account.State<Rewards>();
    if (rewards.weekSteps < Rewards::kWeekSteps) return "2";
    // The steps are used up, so the next chest needs a full set again.
    rewards.weekSteps = 0;
    Grant(server, account, rewards.chest.money, rewards.chest.tickets, rewards.chest.stars);
    return rewards.chest.result;
}

void OpenEnvelope(Session& session, const GameData&) {
    Account& account = *session.account();
    if (account.redEnvelope <= 0) return session.SendError(Op::GetGameRedEnvelope, ErrorCode::CustomError);
    account.AddCredit(account.redEnvelope);
    GameData reply(Op::GetGameRedEnvelope);
    // Taken after the credit but before the envelope is cleared, so it is built while the account
    // still holds the amount.
    reply.userData = account.ToUserData();
    account.redEnvelope = 0;
    session.Send(reply);
}

void AnswerBonusCommand(Session& session, const CommonCommandData& request) {
    Account& account = *session.account();
    // A reference, so the exchange below clears the stored bonus itself. A second
    // ReceiveLobbyBonus then gets no answer.
    double& bonus = account.State<Rewards>().lobbyBonus;
    if (request.CommandType == "AskLobbyBonus") {
        // Without a bonus the reply still goes out, with an empty result.
        session.Send(PracticeServer::WebReply("WebLobbyBonus", {bonus > 0 ? std::to_string(account.uid) : ""}));
    } else if (request.CommandType == "ReceiveLobbyBonus" && bonus > 0) {
        account.AddCredit(bonus);
        const std::string amount = FormatNumber(std::exchange(bonus, 0));
        session.Send(PracticeServer::WebReply("ReceiveLobbyBonus", {fmt::format("{},{}", account.uid, amount)}));
    }
}

}  // namespace

Rewards& RewardsOf(PracticeServer& server, Account& account) {
    Rewards& rewards = account.State<Rewards>();
    const DateTime today = server.clock().Date().Date();
    // Stores today's date and compares the previous one with it. Only the quests start afresh;
    // check-ins, week steps and the count of paid rounds carry on.
    if (std::exchange(rewards.questDay, today) != today) rewards.quests = NewQuests(server);
    return rewards;
}

void SendRewardResult(Account& account, const GameData& request, const std::string& result) {
    GameData reply(Op::GetReward);
    reply.rewardType = request.rewardType;
    reply.RewardUID = request.RewardUID;
    reply.RewardResult = result;
    account.loginLink->Send(reply);
}

void InstallRewards(PracticeServer& server) {
    auto& handlers = server.State<RewardClaims>().handlers;
    const auto pay = [&](RewardType type, std::string (*claim)(PracticeServer&, Account&, int)) {
        // The claim function is captured by value, since it is a parameter of pay and the handler
        // outlives that call.
        handlers[type] = [&server, claim](Account& account, const GameData& request) {
            SendRewardResult(account, request, claim(server, account, request.RewardUID));
        };
    };
    pay(RewardType::SignIn, CheckIn);
    pay(RewardType::StarVoucher, BuyStarAward);
    pay(RewardType::Mission, ClaimQuest);
    pay(RewardType::Week, OpenChest);
    // The table is consulted for each request, so types added by other features, such as the
    // rebate, are served too. Unknown types get an error.
    server.OnLogin(Op::GetReward, [&handlers](Session& session, const GameData& request) {
        if (!handlers.contains(request.rewardType)) return session.SendError(Op::GetReward, ErrorCode::CustomError);
        handlers.at(request.rewardType)(*session.account(), request);
    });

    server.OnLogin(Op::GetSelfSignInData, std::bind_front(SendMonth, std::ref(server)));
    server.OnLogin(Op::GetSelfeDayMissionData, std::bind_front(SendQuests, std::ref(server)));
    server.OnLogin(Op::GetSelfeGameData, SendMember);
    // The envelope is opened over the game link, unlike the claims above.
    server.OnGame(Op::GetGameRedEnvelope, OpenEnvelope);
    server.OnMessage<CommonCommandData>(AnswerBonusCommand);
    server.RoundRecorded.Add([&server](Account& account, Dealer& dealer, const RoundRecord& round) {
        NoteRound(server, account, dealer.kind(), round.bet);
    });
}

}  // namespace gh::server
