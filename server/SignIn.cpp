#include "base/Numbers.h"
#include "base/Strings.h"
#include "net/protocol/ServerPackers.h"
#include "server/Features.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

constexpr double kBroadcastPeriod = 5;
// What players elsewhere are taken to have bet in that time, so that the jackpots are seen to grow.
constexpr double kBetsElsewhere = 120;

struct Greeting {
    const char* chinese;
    const char* english;
    SystemTextColor color;
};

constexpr Greeting kGreetings[] = {
    {"欢迎来到游戏大厅，祝您好运！", "Welcome to the game hall. Good luck!", SystemTextColor::Gold},
    {"这里使用练习币，请尽情体验。", "This is play money: try everything.", SystemTextColor::Green},
    {"每一次押注都会累积彩金。", "Every bet feeds the jackpots.", SystemTextColor::Yellow},
    {"每日签到，奖励天天领。", "Check in every day for a reward.", SystemTextColor::Skyblue},
    {"完成任务即可获得星星。", "Finish quests to earn stars.", SystemTextColor::Orange},
    {"游戏说明里有完整的赔率表。", "Each game's help shows its whole pay table.", SystemTextColor::Bluegreen},
    {"断线也不怕，座位为您保留。", "Lost the link? Your seat is kept for you.", SystemTextColor::Green},
    {"深海巨鱼正等着您的炮火！", "The giants of the deep are waiting!", SystemTextColor::Skyblue},
    {"适度游戏，记得休息。", "Play for fun, and remember to take a break.", SystemTextColor::Gold},
};

std::vector<std::string> BetRanges(const PracticeServer& server) {
    std::vector<std::string> ranges;
    for (const DealerDescriptor& dealer : server.options().dealers) {
        const double smallest = dealer.room.MinRateLimit;
        const double largest = dealer.room.MaxRateLimit;
        for (const GameKind kind : dealer.kinds) {
            ranges.push_back(
                fmt::format("{},{},{}", ToInt(GameServerCodeOf(kind)), FormatNumber(smallest), FormatNumber(largest)));
        }
    }
    return ranges;
}

GameData SignInReply(PracticeServer& server, const Account& account) {
    const HallProfile& hall = server.hall;
    GameData reply(OperationCode::Login, {GameData::ClassType::webInfo});
    reply.userData = account.ToUserData();
    reply.userData->SessionID = Message::GetSessionID(server.clock().Date());
    reply.userData->ExtInfo = hall.displaySettings + "#" + hall.serviceLinks;
    reply.userData->NewPW = Join(server.jackpots.smallPrizes, ";");
    reply.userData->SysTemText = hall.greetings;
    reply.jpInfo = server.jackpots.info;
    reply.extraData = ExtraData{.Data2 = BetRanges(server), .Data4 = hall.features};
    reply.LockGameList = hall.gameStatus;

    std::vector<std::string> switches;
    for (const auto& [key, value] : hall.switches) switches.push_back(key + ":" + value);
    if (!switches.empty()) reply.webInfo->CalculateInfo.push_back(Join(switches, ";"));
    return reply;
}

// The texts are those that the client turns into its error tips.
const char* Refusal(const Session& session, const Account* account, const UserData& form) {
    if (form.memberID.empty() || form.memberPW.empty()) return "帳密未輸入";
    if (!account) return "帳號有誤";
    if (account->password != form.memberPW) return "密碼有誤";
    if (account->blocked) return "帳號凍結";
    if (account->loginLink && account->loginLink != &session) return "重複登入";
    return nullptr;
}

void SignIn(PracticeServer& server, Session& session, const UserData& form) {
    Account* account = server.FindAccount(form.memberID);
    const bool isDemo = form.Usersituation == ToInt(PlayerPlayType::Demo);
    if (!account && isDemo && !form.memberID.empty() && !form.memberPW.empty()) {
        account = &server.AddAccount(form.memberID, form.memberPW);
    }
    if (const char* refusal = Refusal(session, account, form)) {
        return session.SendError(OperationCode::Login, ErrorCode::CustomError, refusal);
    }

    if (account->gameLink) account->gameLink->Close();
    session.Bind(*account);
    GameData reply = SignInReply(server, *account);
    server.SigningIn(*account, reply);
    session.Send(std::move(reply));
    server.SignedIn(*account);
}

void SendBalance(Session& session, const GameData&) {
    GameData reply(OperationCode::UpdateUserBalance);
    reply.userData = session.account()->ToUserData();
    session.Send(std::move(reply));
}

void BroadcastStatus(PracticeServer& server) {
    server.jackpots.Feed(kBetsElsewhere);
    GameData jackpots(OperationCode::BroadcastJP);
    jackpots.jpInfo = server.jackpots.info;
    server.Broadcast(std::move(jackpots));
    server.Broadcast(Message::PackLockGameData(OperationCode::LockGameStatus, server.hall.gameStatus));
}

}  // namespace

void InstallSignIn(PracticeServer& server) {
    for (const Greeting& greeting : kGreetings) {
        server.hall.greetings[greeting.chinese] = greeting.color;
        server.hall.greetings[greeting.english] = greeting.color;
    }
    for (const DealerDescriptor& dealer : server.options().dealers) {
        for (const GameKind kind : dealer.kinds) server.hall.gameStatus[ToInt(GameServerCodeOf(kind))] = 0;
    }

    server.OnLogin(
        OperationCode::Login,
        [&server](Session& session, const GameData& request) { SignIn(server, session, *request.userData); },
        PracticeServer::Access::Anyone);
    server.OnLogin(
        OperationCode::Logout, [](Session& session, const GameData&) { session.Unbind(); },
        PracticeServer::Access::Anyone);
    server.OnLogin(OperationCode::UpdateUserBalance, SendBalance);
    server.clock().Every(kBroadcastPeriod, [&server] { BroadcastStatus(server); });
}

}  // namespace gh::server
