/*
 * Turns order texts into settled records and balance changes, and answers questions about
 * channels, past orders and payouts. One handler for VnpayInfo messages picks the work by
 * operation code; Deposit and Payout each decide whether an order is accepted and leave the
 * bookkeeping to Settle. The records it appends to the account's Payments are what SendRecords
 * later filters by day. The same Payments state carries the settings that steer the replies, such
 * as the open channels and the refusal status.
 */
#include "server/Payments.h"

#include <algorithm>

#include "base/Strings.h"
#include "net/protocol/Packers.h"
#include "net/protocol/ServerPackers.h"
#include "server/Features.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

using Op = OperationCode;

constexpr const char* kLimitsAndPresets = "10,10000,10,10000,50,100,200,500,1000,5000";
constexpr double kLargestOrder = 1'000'000;
// Credited for an accepted card order, whose own Amount isn't read.
constexpr double kTelcoCardValue = 100;
constexpr const char* kAccepted = "10002";
constexpr const char* kDeclined = "The bank declined this order";

// "label:value,label:value".
std::map<std::string, std::string> ItemsOf(const std::string& order) {
    std::map<std::string, std::string> items;
    for (const std::string& item : Split(order, ',')) {
        const std::size_t colon = item.find(':');
        // Only the first colon splits, so "a:b:c" gives a the value "b:c". An item without a colon
        // is skipped, and of a repeated label the first value stays.
        if (colon != std::string::npos) items.emplace(item.substr(0, colon), item.substr(colon + 1));
    }
    return items;
}

std::string Settle(PracticeServer& server, Account& account, bool deposit, const std::string& channel, double amount,
                   bool accepted) {
    auto& records = account.State<Payments>().records;
    // The number is the account's uid and a count from 1 in six digits: uid 7 starts with
    // T7000001. That it is unique within the account rests on records not being removed.
    records.push_back({.TransactionNo = fmt::format("T{}{:06}", account.uid, records.size() + 1),
                       .TransactionTime = server.clock().DateText(),
                       .TransactionType = deposit ? "Deposit" : "Withdrawal",
                       .PaymentType = channel,
                       .TransactionAmount = amount,
                       .Status = accepted ? "Completed" : "Rejected"});
    // A refused order is recorded as well, but leaves the balance alone.
    if (accepted) server.SetBalance(account, RoundMoney(account.balance + (deposit ? amount : -amount)));
    return records.back().TransactionNo;
}

// The account or card number of an order.
std::string NumberOf(std::map<std::string, std::string>& items) {
    // A missing label reads as an empty text, which matches neither of the special endings. The
    // lookup adds it to the map, hence the non-const reference.
    return items[items["PaymentType"] == "TelcoPayment" ? "Number" : "Bank_Account_Number"];
}

bool IsAnswered(const std::string& order) {
    auto items = ItemsOf(order);
    return !NumberOf(items).ends_with(kUnansweredNumber);
}

VnpayInfo Deposit(PracticeServer& server, Account& account, const std::string& order) {
    auto items = ItemsOf(order);
    const std::string channel = items["PaymentType"];
    const bool telco = channel == "TelcoPayment";
    const double amount = telco ? kTelcoCardValue : ParseDouble(items["Amount"]).value_or(0);
    // Exactly 1,000,000 still passes, and an amount that couldn't be read is 0 by now and fails.
    // An Amount of 250 with account number 12340000 is refused for its ending alone.
    const bool accepted = amount > 0 && amount <= kLargestOrder && !NumberOf(items).ends_with(kRefusedNumber);
    const std::string number = Settle(server, account, true, channel, amount, accepted);
    const std::string& page = account.State<Payments>().paymentPage;
    const std::string address = page.empty() ? "" : fmt::format("{}?order={}", page, number);
    const std::string& refused = account.State<Payments>().refusalStatus;
    // A card order gets no address even when a page is set.
    return Message::PackVnpayDepositRequest(Op::VnpayDepositRequest, account.uid, accepted ? kAccepted : refused,
                                            accepted ? channel : kDeclined, accepted && !telco ? address : "");
}

VnpayInfo Payout(PracticeServer& server, Account& account, const std::string& order) {
    auto items = ItemsOf(order);
    const double amount = ParseDouble(items["Amount"]).value_or(0);
    // The balance is tested before Settle takes the amount off, so the whole of it can be
    // withdrawn but no more.
    const bool accepted = amount > 0 && amount <= account.balance && !account.State<Payments>().payOutLimited &&
                          !NumberOf(items).ends_with(kRefusedNumber);
    const std::string number = Settle(server, account, false, items["PaymentType"], amount, accepted);
    const std::string& refused = account.State<Payments>().refusalStatus;
    return Message::PackVnpayPayoutRequest(Op::VnpayPayoutRequest, account.uid, accepted ? kAccepted : refused,
                                           accepted ? "Success" : kDeclined, number);
}

// The request reads "channel,side". For a channel that is not open, the first that is answers.
VnpayInfo ChannelInformation(Account& account, const std::string& request) {
    const Payments& payments = account.State<Payments>();
    const std::vector<std::string>& open = payments.channels;
    const auto items = Split(request, ',');
    std::string channel = ToLower(items.front());
    // With the default channels, "other,x" is answered for "paymentpro". When no channels are
    // open, the asked name is kept.
    if (!open.empty() && std::ranges::count(open, channel) == 0) channel = open.front();

    VnpayBankList list;
    list.info = payments.channelInfo.empty() ? fmt::format("{},{},{}", kLimitsAndPresets, channel, items.back())
                                             : payments.channelInfo;
    list.mChannelList = open;
    for (const auto& [name, code] : payments.banks) list.mBankList.push_back({.English_name = name, .Bank_code = code});
    return Message::PackVnpayInfo(Op::VnpayBankList, account.uid, Message::ToJson(list));
}

void SendRecords(Session& session, const GameData& request) {
    const auto first = DateTime::Parse(request.useraccountdata->StartTime);
    const auto last = DateTime::Parse(request.useraccountdata->EndTime);
    if (!first || !last) return session.SendError(Op::GetUserTransaction, ErrorCode::CustomError);
    GameData reply(Op::GetUserTransaction);
    for (const UserTransaction& record : session.account()->State<Payments>().records) {
        // Cutting the time of day off lets a record from late on the last day count as within it.
        const DateTime day = DateTime::Parse(record.TransactionTime).value().Date();
        if (day >= *first && day <= *last) reply.usertransaction.push_back(record);
    }
    std::ranges::reverse(reply.usertransaction);
    session.Send(reply);
}

void SendPayOutSwitch(Session& session, const GameData&) {
    Account& account = *session.account();
    // An int, so that the text reads 0 or 1; fmt would write a bool as true or false.
    const int limited = account.State<Payments>().payOutLimited;
    session.Send(PracticeServer::WebReply(fmt::format("IntroducerPayOutFg,{},{},1000,500,10", account.uid, limited)));
}

}  // namespace

void InstallPayments(PracticeServer& server) {
    server.hall.switches["PaymentFg"] = "1";
    server.OnMessage<VnpayInfo>([&server](Session& session, const VnpayInfo& request) {
        Account& account = *session.account();
        const bool order = request.operationCode == Op::VnpayDeposit || request.operationCode == Op::VnpayPayout;
        // Comes before any settling, so such an order leaves no record and no change of balance. A
        // bank list request isn't an order and skips the test.
        if (order && !IsAnswered(request.Msg)) return;
        switch (request.operationCode) {
            case Op::VnpayDeposit: session.Send(Deposit(server, account, request.Msg)); break;
            case Op::VnpayPayout: session.Send(Payout(server, account, request.Msg)); break;
            case Op::VnpayBankList: session.Send(ChannelInformation(account, request.Msg)); break;
            default: break;
        }
    });
    server.OnLogin(Op::GetUserTransaction, SendRecords);
    server.OnWebCommand("IntroducerPayOutFg", SendPayOutSwitch);
}

}  // namespace gh::server
