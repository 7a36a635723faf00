// A cashback on every bet, and a ranking event among sample players. Both run for the current month.
#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/Features.h"
#include "server/PracticeServer.h"
#include "server/Rewards.h"

namespace gh::server {
namespace {

using Record = OrderedMap<std::string, std::string>;

// Half a percent: the 5000 in bets that an account starts with earn 25.
constexpr double kRebateShare = 0.005;
// The amount has to exceed this, so a claim of exactly 1 is refused.
constexpr double kLeastRebate = 1;
constexpr int kRivals = 30;
constexpr const char* kRivalNames[] = {"lucky_lin", "goldfish88", "mika", "tigerlily", "bao1990", "nong_ploy", "kaito"};
constexpr const char* kSampleGame = "練習機台|练习机台|Practice reels|Practice reels|Practice reels";

// An account starts with some bets to its name, so that a claim can be tried at once.
struct Turnover {
    double bets = 5000;
    double wins = 0;
    double claimed = 0;

    // Whole cents only, rounded down: 1001 in bets give 5.005, which counts as 5.00. Rounding
    // before the floor keeps a binary error just below a whole cent from costing that cent.
    double Earned() const { return std::floor(RoundMoney(bets * kRebateShare * 100)) / 100; }
    // Claims are kept apart from the bets, so the total earned never falls: 25 earned and 25
    // claimed leave 0 until more is bet.
    double Claimable() const { return RoundMoney(Earned() - claimed); }
};

// For any moment in March the event runs from March 1, 00:00:00 to March 31, 23:59:59, and claims
// stay open until April 7, 23:59:59. Stepping back a second from the next month's start suits
// months of any length.
void AddPeriod(Record& record, const std::string& prefix, const DateTime& now) {
    constexpr int kDaysToClaim = 7;
    const DateTime start{now.year, now.month};
    const DateTime end = start.AddMonths(1).AddSeconds(-1);
    record[prefix + "Stat"] = "1";
    record[prefix + "EventDateSt"] = start.Format();
    record[prefix + "EventDateEnd"] = end.Format();
    record[prefix + "ClaimDateEnd"] = end.AddDays(kDaysToClaim).Format();
}

Record RebateRecord(PracticeServer& server, Account& account) {
    const Turnover& turnover = account.State<Turnover>();
    Record record;
    AddPeriod(record, "Rebate", server.clock().Date());
    record["RebateMinOut"] = FormatNumber(kLeastRebate);
    record["CreditRebateFg"] = "0";
    record["ValidBets"] = FormatNumber(turnover.bets);
    record["CountRebate"] = FormatNumber(turnover.Earned());
    record["Rebate"] = FormatNumber(turnover.Claimable());
    return record;
}

// Pays everything claimable at once. The account needs a login link, because the result is sent
// there whether or not anything was paid.
void ClaimRebate(PracticeServer& server, Account& account, const GameData&) {
    Turnover& turnover = account.State<Turnover>();
    const double amount = turnover.Claimable();
    const bool enough = amount > kLeastRebate;
    if (enough) {
        // Raised before the reply is built, so that the record in it shows what is left after the
        // claim.
        turnover.claimed += amount;
        server.SetBalance(account, RoundMoney(account.balance + amount));
    }
    account.loginLink->Send(CommonMessageData{.CommandType = "RebateResult",
                                              .CommandContext = enough ? "" : "E01",
                                              .DataContext = RebateRecord(server, account)});
}

// `valuesOf` gives an entry's values from the figure that it is ranked by.
std::string Board(double best, const std::function<std::string(double)>& valuesOf) {
    std::vector<std::string> entries;
    for (int rank = 1; rank <= kRivals; ++rank) {
        // The top figure shifts the starting name, so boards differ: with 25002, rank 1 is 25003 %
        // 7 = 6, "kaito". Thirty entries share seven names, so names repeat.
        const char* name = kRivalNames[(rank + static_cast<int>(best)) % std::size(kRivalNames)];
        // Figures fall as best / rank: 96000 is followed by 48000, then 32000, down to 3200 at
        // rank 30.
        entries.push_back(fmt::format("{},{},{}", rank, name, valuesOf(RoundHalfEven(best / rank, 2))));
    }
    return Join(entries, ";");
}

Record RankRecord(PracticeServer& server, Account& account) {
    Record record;
    AddPeriod(record, "Rank", server.clock().Date());
    record["RankEventName"] = "练习杯|Practice Cup|Practice Cup|Practice Cup";
    std::vector<int> games;
    for (const auto& [code, status] : server.hall.gameStatus) games.push_back(code);
    record["RankEventGameData"] = Join(games, ",");

    const auto addTotals = [&](const std::string& board, double best, double own) {
        // Inverts the board's best / rank rule: 40000 against 96000 gives 2.4, so place 3, between
        // the 48000 and the 32000. The starting bets of 5000 against 184001 give place 37, below
        // the listed entries. Someone with nothing gets 0, which also avoids a division by zero.
        const double place = own > 0 ? std::ceil(best / own) : 0;
        record[board] = Board(best, [](double total) { return FormatNumber(total); });
        // A tiny total can make the quotient larger than an int holds, hence the saturation.
        record[board + "_M"] = fmt::format("{},{},{}", SaturateToInt(place), account.name, FormatNumber(own));
    };
    addTotals("Dragon", 96'000, account.State<Turnover>().wins);
    addTotals("Tiger", 184'001, account.State<Turnover>().bets);
    const auto byWin = [](double win) { return fmt::format("{},5,{},", FormatNumber(win), kSampleGame); };
    const auto byOdds = [](double odds) {
        return fmt::format("{},{},2,{}", odds, FormatNumber(odds * 2), kSampleGame);
    };
    record["TopWin"] = Board(25'002, byWin);
    record["TopOdds"] = Board(4'803, byOdds);
    record["DailyTopWin"] = Board(6'104, byWin);
    record["DailyTopOdds"] = Board(905, byOdds);
    return record;
}

}  // namespace

void InstallPromotions(PracticeServer& server) {
    for (const char* key : {"PromotionAreaFg", "RebateStat", "RankStat"}) server.hall.features[key] = "1";
    // Claims arrive as GetReward requests, whose handler in Rewards.cpp looks the type up in this
    // same table at that moment. The two features can therefore be installed in either order.
    server.State<RewardClaims>().handlers[RewardType::Rebate] = std::bind_front(ClaimRebate, std::ref(server));
    server.OnMessage<CommonInfoData>([&server](Session& session, const CommonInfoData& request) {
        const bool rebate = request.Command == "GetRebateWallet";
        // Other commands of this class are left alone, as each hook sees every such message.
        if (!rebate && request.Command != "GetRankResult") return;
        // The reply starts as a copy of the request, so the client gets its own fields back with
        // only Data replaced.
        CommonInfoData reply = request;
        // The account is set, since OnMessage passes on only signed-in sessions by default.
        reply.Data = (rebate ? RebateRecord : RankRecord)(server, *session.account());
        session.Send(reply);
    });
    // One turnover feeds both the rebate and the player's own ranking lines.
    server.RoundRecorded.Add([](Account& account, Dealer&, const RoundRecord& round) {
        account.State<Turnover>().bets += round.bet;
        account.State<Turnover>().wins += round.win;
    });
}

}  // namespace gh::server
