// Deposits and withdrawals. The client never talks to a gateway: it sends its orders to the login server as VnpayInfo
// messages, whose Msg is a list of "label:value" items joined by commas, or a JSON text.
#pragma once

#include "net/protocol/Codes.h"
#include "net/protocol/Record.h"

namespace gh {

// An order names its player inside Msg and leaves UserUID 0.
struct VnpayInfo {
    GH_RECORD(VnpayInfo);
    GH_MEMBER(WireText, MsgType, "VnpayInfo");
    GH_MEMBER(OperationCode, operationCode);
    GH_MEMBER(int, UserUID);
    GH_MEMBER(WireText, Msg, "");
};

// The answer to a deposit. Ret_Msg names the gateway that took it, or else the error.
struct VnpayDepositRequest {
    GH_RECORD(VnpayDepositRequest);
    GH_MEMBER(WireText, Status, "");
    GH_MEMBER(WireText, Ret_Msg, "");
    GH_MEMBER(WireText, Call_Back_Url, "");
};

// The answer to a withdrawal.
struct VnpayPayoutRequest {
    GH_RECORD(VnpayPayoutRequest);
    GH_MEMBER(WireText, Status, "");
    GH_MEMBER(WireText, Ret_Msg, "");
    GH_MEMBER(WireText, Transaction_ID, "");
};

// A server's reading of a request for the transaction list.
struct VnpayTransactionPre {
    GH_RECORD(VnpayTransactionPre);
    GH_MEMBER(int, userUID);
    GH_MEMBER(WireText, startDate, "");
    GH_MEMBER(WireText, endDate, "");
};

// One bank.
struct VnpayBankInfo {
    GH_RECORD(VnpayBankInfo);
    GH_MEMBER(WireText, STT, "");
    GH_MEMBER(WireText, English_name, "");
    GH_MEMBER(WireText, Vietnamese_name, "");
    GH_MEMBER(WireText, Bank_code, "");
    GH_MEMBER(WireText, BIC_code, "");
};

// The bank-list reply. The comma-separated items of info: 0 and 1 the deposit limits, 2 and 3 the withdrawal limits, 4
// to 9 the preset amounts, 10 the gateway, 11 "deposit" or "withdraw".
struct VnpayBankList {
    GH_RECORD(VnpayBankList);
    GH_MEMBER(WireList<VnpayBankInfo>, mBankList);
    GH_MEMBER(WireText, info, "");
    // The payment channels enabled for the player.
    GH_MEMBER(WireList<std::string>, mChannelList, kPresent);
};

struct VnpayTransactionInfo {
    GH_RECORD(VnpayTransactionInfo);
    GH_MEMBER(WireText, TransactionID, "");
    GH_MEMBER(WireText, Type, "");
    GH_MEMBER(WireText, Amount, "");
    GH_MEMBER(WireText, Status, "");
};

// The transaction-list reply.
struct VnpayTransactionList {
    GH_RECORD(VnpayTransactionList);
    GH_MEMBER(WireList<VnpayTransactionInfo>, mTransactionList);
};

using ClientVnpayBankInfo = VnpayBankInfo;
using ClientVnpayBankList = VnpayBankList;
using ClientVnpayTransactionInfo = VnpayTransactionInfo;
using ClientVnpayTransactionList = VnpayTransactionList;

// A bank list with its operation and player, as the servers pack it.
struct VnpayPayoutBankList {
    GH_RECORD(VnpayPayoutBankList);
    GH_MEMBER(OperationCode, operationCode, OperationCode::HeartBeat);
    GH_MEMBER(int, UserUID);
    GH_MEMBER(WireList<VnpayBankInfo>, mBankList, kPresent);
};

// The servers' record of one deposit.
struct VnpayDepositLog {
    GH_RECORD(VnpayDepositLog);
    GH_MEMBER(int, ID);
    GH_MEMBER(int, UserUID);
    GH_MEMBER(WireText, UserID, "");
    GH_MEMBER(WireText, TransactionID, "");        // the gateway's
    GH_MEMBER(WireText, ClientTransactionID, "");  // the hall's own
    GH_MEMBER(double, Amount);                     // paid
    GH_MEMBER(double, Credit);                     // booked
    GH_MEMBER(WireText, Status, "");
    GH_MEMBER(int, StatusValue);
    GH_MEMBER(WireText, IP_Address, "");
    GH_MEMBER(std::int64_t, SearchIndex);
    GH_MEMBER(int, TimeIndex);
    GH_MEMBER(WireText, Buildtime, "");
};

// The servers' record of one withdrawal: a deposit's, with the bank it goes to.
struct VnpayPayoutLog {
    GH_RECORD(VnpayPayoutLog);
    GH_MEMBER(int, ID);
    GH_MEMBER(int, UserUID);
    GH_MEMBER(WireText, UserID, "");
    GH_MEMBER(WireText, TransactionID, "");
    GH_MEMBER(WireText, ClientTransactionID, "");
    GH_MEMBER(WireText, Bank_Code, "");
    GH_MEMBER(WireText, Bank_Account_Name, "");
    GH_MEMBER(WireText, Bank_Account_Number, "");
    GH_MEMBER(double, Amount);
    GH_MEMBER(double, Credit);
    GH_MEMBER(WireText, Status, "");
    GH_MEMBER(int, StatusValue);
    GH_MEMBER(WireText, IP_Address, "");
    GH_MEMBER(std::int64_t, SearchIndex);
    GH_MEMBER(int, TimeIndex);
    GH_MEMBER(WireText, Buildtime, "");
};

}  // namespace gh
