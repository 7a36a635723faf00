// A four-digit lottery with an issue a day, drawn at midnight. An account starts with blank tickets for today, and with
// some winners from yesterday.
#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/Features.h"
#include "server/PracticeServer.h"
#include "server/Rewards.h"

namespace gh::server {
namespace {

using Op = OperationCode;

// A ticket goes from kNoNumber to kNumbered when it gets its number, then to kMissed or kWon when
// its issue is judged, and from kWon to kClaimed when it is paid. One left blank is not judged and
// stays at kNoNumber.
enum Status { kNoNumber, kNumbered, kMissed, kWon, kClaimed };

struct Prize {
    const char* type;
    double money;
};
// An entry's index is the place given to DrawnNumber, and SendIssue lists the four numbers in the
// same order, so the two must be changed together.
constexpr Prize kPrizes[] = {{"FirstPrize", 2000}, {"SecondPrize", 500}, {"ThirdPrize", 100}, {"SpecialPrize", 20}};
constexpr int kNumbers = 10'000;
constexpr int kDigits = 4;
constexpr int kOpeningTickets = 3;
constexpr int kSampleTickets = 8;
constexpr int kMostOfOneNumber = 2;

struct Tickets {
    // The keys are yyyyMMdd, so the map's text order is also the order of days; the neighbours in
    // SendIssue and the comparisons with today rest on that.
    std::map<std::string, std::vector<LottoTicketData>> byIssue;
    int lastUid = 1000;
};

std::string IssueOf(const DateTime& day) {
    return day.Format("yyyyMMdd");
}

// The issue's numbers in the order of the prizes, and then others that win nothing.
std::string DrawnNumber(const std::string& issue, int place) {
    // The stride shares no factor with 10,000, so the places of an issue get different numbers
    // until all are used up. From a start of 9000, place 1 gives 11371 % 10000, or "1371". The
    // issue seeds the generator, so Judge and SendIssue work out the same numbers with nothing
    // stored.
    constexpr int kStride = 2371;
    Chance chance(ParseInt(issue).value());
    return fmt::format("{:04}", (chance.Range(0, kNumbers) + place * kStride) % kNumbers);
}

// The reference points into the issue's vector and holds only until the next ticket is added to
// that issue.
LottoTicketData& AddTicket(Account& account, const DateTime& time) {
    Tickets& tickets = account.State<Tickets>();
    return tickets.byIssue[IssueOf(time)].emplace_back(LottoTicketData{
        .TicketUID = ++tickets.lastUid, .ISSNID = IssueOf(time), .UserUID = account.uid, .TimeStamp = time.Format()});
}

void Judge(LottoTicketData& ticket) {
    ticket.Status = kMissed;
    for (int place = 0; place < std::ssize(kPrizes); ++place) {
        if (ticket.TicketNumber != DrawnNumber(ticket.ISSNID, place)) continue;
        ticket.Status = kWon;
        ticket.PrizeType = kPrizes[place].type;
    }
}

// Hands out what is owed, and judges the issues that have been drawn since the last look.
Tickets& TicketsOf(PracticeServer& server, Account& account) {
    const DateTime now = server.clock().Date();
    Tickets& tickets = account.State<Tickets>();
    int& owed = account.State<TicketsOwed>().count;
    // True only on an account's first look, because today's issue is added below and stays, even
    // with no tickets in it.
    if (tickets.byIssue.empty()) {
        owed += kOpeningTickets;
        // Places 0 to 3 carry prizes and 4 to 7 don't, so the samples come to four winners and
        // four misses once the loop at the end judges them.
        for (int place = 0; place < kSampleTickets; ++place) {
            LottoTicketData& ticket = AddTicket(account, now.AddDays(-1));
            ticket.TicketNumber = DrawnNumber(ticket.ISSNID, place);
            ticket.Status = kNumbered;
        }
    }
    tickets.byIssue.try_emplace(IssueOf(now));
    for (; owed > 0; --owed) AddTicket(account, now);
    for (auto& [issue, list] : tickets.byIssue) {
        for (LottoTicketData& ticket : list) {
            if (issue < IssueOf(now) && ticket.Status == kNumbered) Judge(ticket);
        }
    }
    return tickets;
}

LottoTicketData* FindTicket(Tickets& tickets, int uid) {
    for (auto& [issue, list] : tickets.byIssue) {
        const auto found = std::ranges::find(list, uid, &LottoTicketData::TicketUID);
        if (found != list.end()) return &*found;
    }
    return nullptr;
}

void SendIssue(PracticeServer& server, Session& session, const GameData& request) {
    const auto& issues = TicketsOf(server, *session.account()).byIssue;
    const std::string today = IssueOf(server.clock().Date());
    const auto found = issues.find(request.SignInData.empty() ? today : *request.SignInData);
    if (found == issues.end()) return session.SendError(Op::GetSelfLottoTicketData, ErrorCode::CustomError);
    const std::string& issue = found->first;

    GameData reply(Op::GetSelfLottoTicketData);
    UserLottoTicketData& data = reply.userLottoTicketData.Make();
    // The neighbours are the nearest issues this account has, which needn't be consecutive days;
    // at either end the text is empty.
    data.Prev_ISSNID = found == issues.begin() ? "" : std::prev(found)->first;
    data.Next_ISSNID = std::next(found) == issues.end() ? "" : std::next(found)->first;
    PhaseLottoTicketData& phase = data.userLottoTicketData[issue];
    phase.ClosureTime = fmt::format("{}-{}-{} 23:59:59", issue.substr(0, 4), issue.substr(4, 2), issue.substr(6));
    phase.CurrentTime = server.clock().Date().Format();
    phase.lottoTicketData = found->second;
    // Today's numbers stay blank, so that nobody can read them before the draw.
    for (int place = 0;
         WireText * number : {&phase.FirstPrize, &phase.SecondPrize, &phase.ThirdPrize, &phase.SpecialPrize}) {
        *number = issue < today ? DrawnNumber(issue, place++) : "";
    }
    session.Send(reply);
}

const char* SetNumber(PracticeServer& server, Account& account, int uid, const std::string& number) {
    Tickets& tickets = TicketsOf(server, account);
    LottoTicketData* ticket = FindTicket(tickets, uid);
    if (ticket == nullptr) return "TicketUID Error";
    if (ticket->Status != kNoNumber) return "Ticket Status Error";
    // A ticket left blank from an earlier day passes the status check and is stopped here.
    if (ticket->ISSNID != IssueOf(server.clock().Date())) return "Over ClosureTime";
    if (number.size() != kDigits) return "Length Error";
    if (number.find_first_not_of("0123456789") != std::string::npos) return "Not Number";
    const auto same = [&number](const LottoTicketData& other) { return other.TicketNumber == number; };
    // The ticket itself has no number yet and isn't counted, so two others with this number are
    // enough to refuse a third.
    if (std::ranges::count_if(tickets.byIssue.at(ticket->ISSNID), same) >= kMostOfOneNumber) return "Over LimitPiece";
    ticket->TicketNumber = number;
    ticket->Status = kNumbered;
    return "Set Ticket Ok";
}

void ClaimTicket(PracticeServer& server, Account& account, const GameData& request) {
    LottoTicketData* ticket = FindTicket(TicketsOf(server, account), request.RewardUID);
    if (ticket == nullptr || ticket->Status != kWon) return SendRewardResult(account, request, "0");
    // Set before the money moves, so a repeated claim finds a status other than kWon and gets "0".
    ticket->Status = kClaimed;
    // Judge took the type from this table, so the search finds it: "SecondPrize" adds 500 to the
    // balance.
    const double money = std::ranges::find(kPrizes, *ticket->PrizeType, &Prize::type)->money;
    server.SetBalance(account, RoundMoney(account.balance + money));
    SendRewardResult(account, request, "1,1," + FormatNumber(money, "F2"));
}

}  // namespace

void InstallLottery(PracticeServer& server) {
    server.State<RewardClaims>().handlers[RewardType::LottoTicket] = std::bind_front(ClaimTicket, std::ref(server));
    server.OnLogin(Op::GetSelfLottoTicketData, std::bind_front(SendIssue, std::ref(server)));
    server.OnLogin(Op::SetSelfLottoTicketNumber, [&server](Session& session, const GameData& request) {
        GameData reply(Op::SetSelfLottoTicketNumber);
        SetLottoTicketNumber& ticket = reply.setLottoTicketNumber.Make() = *request.setLottoTicketNumber;
        ticket.Result = SetNumber(server, *session.account(), ticket.TicketUID, ticket.TicketNumber);
        session.Send(reply);
    });
}

}  // namespace gh::server
