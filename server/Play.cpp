/*
 * Passes the requests of a seated player on to the Dealer they sit with, and serves the player's
 * game history in pages. OnSeated wraps the seat handlers and finds the dealer and the player anew
 * for each request, so nothing here remembers a seat. History works without one: NewestFirst picks
 * the rows for the asked days and SendHistory cuts one page out of them.
 */
#include <algorithm>

#include "base/Strings.h"
#include "net/protocol/ServerPackers.h"
#include "server/Features.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

constexpr int kDefaultRowsPerPage = 10;

using SeatHandler = void (*)(Dealer&, Player&, const GameData&);

// A request that arrives after the player has left the seat is dropped.
void OnSeated(PracticeServer& server, OperationCode operation, SeatHandler handler) {
    server.OnGame(operation, [handler](Session& session, const GameData& request) {
        const Account& account = *session.account();
        if (account.dealer) handler(*account.dealer, *account.dealer->PlayerOf(account), request);
    });
}

void Arrive(Dealer& dealer, Player& player, const GameData&) {
    // Set first, so that OnReady already sees the player as ready.
    player.ready = true;
    dealer.OnReady(player);
}

// UpdateCredit is ignored: only the server changes a balance.
void Act(Dealer& dealer, Player& player, const GameData& request) {
    if (request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo) {
        dealer.OnBet(player, *request.betInfo);
    } else if (request.actorUpdataCode == ActorUpdataCode::UpdateGameState) {
        dealer.OnGameEnd(player, request.roomActionInfo->IsGameEnd);
    }
}

void SendPayTable(Dealer& dealer, Player& player, const GameData&) {
    player.Send(Message::Pack(OperationCode::GetMagnificationForm, ErrorCode::Ok, dealer.PayTable()));
}

void PayJackpot(Dealer& dealer, Player& player, const GameData&) {
    player.Send(dealer.CollectJackpot(player));
}

void EndJackpotShow(Dealer& dealer, Player& player, const GameData&) {
    dealer.OnJackpotShown(player);
}

// The date pickers write a day in several ways, all with year, month and day in that order.
std::optional<DateTime> ReadDay(std::string text) {
    // Everything but digits turns into a gap, so "Y/M/D 10:20" and "Y-M-D" both start with the
    // same three numbers; the rest is ignored.
    std::ranges::replace_if(text, [](char letter) { return letter < '0' || letter > '9'; }, ' ');
    const std::vector<std::string> numbers = SplitNonEmpty(text, " ");
    if (numbers.size() < 3) return std::nullopt;
    const auto number = [&](int index) { return ParseInt(numbers[index]).value_or(0); };
    return DateTime{number(0), number(1), number(2)};
}

std::vector<const UserGameAccountData*> NewestFirst(const std::vector<UserGameAccountData>& rows,
                                                    const UserAccountData& query) {
    // A bound that can't be read leaves its side open. A row whose own day can't be read is left
    // out once there is a start, because an empty optional compares as less than any value.
    const auto first = ReadDay(query.StartTime);
    const auto last = ReadDay(query.EndTime);
    // The pointers lead into the rows passed in and hold only until those change.
    std::vector<const UserGameAccountData*> found;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const auto day = ReadDay(row->LogTime);
        if ((!first || day >= first) && (!last || day <= last)) found.push_back(&*row);
    }
    return found;
}

void SendHistory(Session& session, const GameData& request) {
    Account& account = *session.account();
    UserAccountData query = *request.useraccountdata;
    const auto rows = NewestFirst(account.history[account.game], query);
    const int count = static_cast<int>(rows.size());
    const int perPage = query.DataUnitNum > 0 ? query.DataUnitNum : kDefaultRowsPerPage;
    query.GameType = GameServerCodeOf(account.game);
    // 25 rows at 10 a page give 24 / 10 + 1 = 3 pages, and 20 rows give 2. No rows still make one
    // page, as the clamp below needs an upper bound of at least 1.
    query.TotalPage = count == 0 ? 1 : (count - 1) / perPage + 1;
    query.CurrentPage = std::clamp(query.CurrentPage, 1, query.TotalPage);

    SearchUserGameAccountInfo page{.mUserAccountData = query};
    // With those 25 rows, page 3 starts at row 20 and stops after 24, where the rows run out.
    const int first = (query.CurrentPage - 1) * perPage;
    for (int i = first; i < count && i - first < perPage; ++i) page.mUserGameAccountDataList.push_back(*rows[i]);
    session.Send(Message::Pack(OperationCode::GetUserAccountData, ErrorCode::Ok, account.uid, page));
}

}  // namespace

void InstallPlay(PracticeServer& server) {
    OnSeated(server, OperationCode::RoomActorBorning, Arrive);
    OnSeated(server, OperationCode::RoomActorActionUpdate, Act);
    OnSeated(server, OperationCode::GetMagnificationForm, SendPayTable);
    OnSeated(server, OperationCode::GetJP, PayJackpot);
    OnSeated(server, OperationCode::GetUserPLayJPEnd, EndJackpotShow);
    server.OnGame(OperationCode::GetUserAccountData, SendHistory);
    // This message isn't a GameData, so it can't go through OnSeated and repeats its test for a
    // seat.
    server.OnMessage<GunActionInfo>([](Session& session, const GunActionInfo& action) {
        const Account& account = *session.account();
        if (account.dealer) account.dealer->OnGunAction(*account.dealer->PlayerOf(account), action);
    });
}

}  // namespace gh::server
