// The requests that go to the login server.
#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "net/Links.h"
#include "net/protocol/Packers.h"

namespace gh {
namespace {

using Op = OperationCode;

constexpr int kPaymentRowsPerPage = 10;

// False means that the request did not go out, as when the login link is missing or still
// connecting. Nothing is queued for a later try.
bool ToLogin(const AnyMessage& request) {
    return SocketController::Get().links().login.Send(request);
}

// Sent whatever state the login link is in, without a word on whether it went.
void ToLoginAsItStands(const AnyMessage& request) {
    SocketController::Get().links().login.SendAsItStands(request);
}

// Each value is written in its plain form and set apart by commas, so Items(7, "English", 2) gives
// "7,English,2". The values have no names in the text, so their order is part of the request.
template <class... Values>
std::string Items(const Values&... values) {
    return Join(std::vector<std::string>{fmt::format("{}", values)...}, ",");
}

GameData WebRequest(const std::string& command, std::vector<std::string> arguments = {}) {
    // The request is made with its webInfo record, which the next lines fill in. The reply comes
    // back as a web message and is routed by the command's name in DispatchWeb.
    GameData request(Op::Web, {GameData::ClassType::webInfo});
    request.webInfo->Type = WebCode::WebCommand;
    request.webInfo->WebCommand = command;
    request.webInfo->CalculateInfo = std::move(arguments);
    return request;
}

std::string Language() {
    // The name comes from a function that may not have been set, in which case "None" is sent. It
    // is asked anew for each request, so a change of language shows in the next one.
    const auto& current = SocketController::Get().CurrentLanguageName;
    return current ? current() : "None";
}

// A provider without a case of its own gets the JILI command. Every command named here is answered
// through the same event, StartJILILobbyCompleted.
const char* LobbyCommand(GameServerCode provider) {
    switch (provider) {
        case GameServerCode::FC: return "GetFCLobby";
        case GameServerCode::AceWin: return "GetAceWinLobby";
        case GameServerCode::JDB: return "GetJDBLobby";
        case GameServerCode::FastSpin: return "GetFastSpinLobby";
        case GameServerCode::Spade: return "GetSpadeLobby";
        default: return "GetJILILobby";
    }
}

// These are the commands for opening a game by its name. DCT and QV have their own, and any other
// provider gets the PlayTech one.
const char* NamedGameCommand(GameServerCode provider) {
    switch (provider) {
        case GameServerCode::DCT: return "GetDCTLobby";
        case GameServerCode::QV: return "GetQVLobby";
        default: return "GetPlayTechLobby";
    }
}

// A payment text has no escapes, so a comma in what the player typed would add items of the player's choosing.
bool IsOneItem(std::string_view text) {
    // The text is decoded first so that whole characters are tested and not bytes. The letter Đ is
    // stored as C4 90, and its second byte alone would look like a control character. "A,B" is
    // turned down, and an empty text passes.
    return std::ranges::none_of(DecodeUtf8(text), [](char32_t letter) {
        const bool isControl = letter < U' ' || (letter >= 0x7f && letter <= 0x9f);
        return isControl || letter == U',';
    });
}

// F2 writes two decimals and no thousands separators, so 50000 becomes "Amount:50000.00". A
// separator comma would make IsOneItem turn the order down.
std::string AmountItem(double amount) {
    return "Amount:" + FormatNumber(amount, "F2");
}

std::vector<std::string> BankItems(double amount, const std::string& code, const std::string& name,
                                   const std::string& number) {
    return {AmountItem(amount), "Bank_Code:" + code, "Bank_Account_Name:" + name, "Bank_Account_Number:" + number};
}

// An order is one text of named items, such as "PaymentType:Bank,UserUID:7,Amount:50000.00". If
// any item fails the check nothing is sent, so false can mean a refused item as well as a link
// that is down. The user id is in the text, and the number beside it goes as 0.
bool SendOrder(OperationCode operation, const std::string& paymentType, int userUid, std::vector<std::string> items) {
    // The two leading items are added before the check, so the payment type is tested along with
    // what the player typed.
    items.insert(items.begin(), {"PaymentType:" + paymentType, "UserUID:" + std::to_string(userUid)});
    return std::ranges::all_of(items, IsOneItem) && ToLogin(Message::PackVnpayInfo(operation, 0, Join(items, ",")));
}

}  // namespace

// This form uses the separate VerMessage family. The dispatcher also calls it by itself when the
// server reports ConnectCompleted.
bool SocketController::SendCheckVersion(VerVersionCode type) {
    return ToLogin(VerMessage::Pack(VerOperationCode::CheckVersion, type, 0, ""));
}

bool SocketController::SendCheckVersion(VersionCode type, int count) {
    return ToLogin(Message::Pack(Op::CheckVersion, type, count, ""));
}

bool SocketController::SendLoginRequest(const std::string& memberId, const std::string& password, int logId,
                                        int demoType) {
    // Pack fills in the name and password, and the log id and demo type are then written into the
    // same userData record. The demo type travels as 16 bits.
    GameData request = Message::Pack(Op::Login, memberId, password, "");
    request.userData->LogUid = logId;
    request.userData->Usersituation = static_cast<std::int16_t>(demoType);
    return ToLogin(std::move(request));
}

bool SocketController::SendLogoutRequest() {
    return ToLogin(GameData(Op::Logout));
}

// True even when the link is down: the reply's time-out tells the player that the change went unanswered.
bool SocketController::SendModifyPassWord(int userUid, const std::string& password, const std::string& newPassword) {
    ToLoginAsItStands(Message::Pack(Op::ModifyPassWord, userUid, password, newPassword).value());
    return true;
}

bool SocketController::SendUserRegisteredData(const std::string& account, const std::string& password,
                                              const std::string& repeatedPassword, const std::string& managerAccount,
                                              const std::string& phoneNumber, const std::string& introducer) {
    // The two empty texts hold the places between the manager account and the phone number.
    // Without them the later values would move to the wrong fields.
    return ToLogin(Message::PackUserRegisteredData(Op::Registered, account, password, repeatedPassword, managerAccount,
                                                   "", "", phoneNumber, introducer));
}

bool SocketController::SendSelectGameRequest(GameServerCode game) {
    // The answer comes back under the same code, and the dispatcher adds the server type when it
    // raises SelectGameCompleted.
    return ToLogin(Message::Pack(Op::SelectGame, game, 0));
}

bool SocketController::SendAskUserCreditServerRequest(int userUid) {
    return ToLogin(Message::Pack(Op::UpdateUserBalance, userUid));
}

bool SocketController::SendEditPhoneData(int userUid, const std::string& phoneNumber) {
    // The type text comes back in the reply and is what kPhoneTypes is searched for, so both
    // spellings must agree.
    return ToLogin(Message::PackPhoneNumberData("EditPhoneNumber", userUid, "", phoneNumber));
}

bool SocketController::SendGetPhoneData(int userUid) {
    return ToLogin(Message::PackPhoneNumberData("GetPhoneNumber", userUid, "", ""));
}

// This asks by introducer and the next method by player id. Both answers raise
// GetWhatsAppGroupCompleted.
bool SocketController::SendGetWhatsAppGroupR(const std::string& introducer) {
    return ToLogin(WebRequest("GetWhatsAppGroupR", {introducer}));
}

bool SocketController::SendGetWhatsAppGroupU(const std::string& playerId) {
    return ToLogin(WebRequest("GetWhatsAppGroupU", {playerId}));
}

bool SocketController::SendGet() {
    return ToLogin(WebRequest("GetAnnouncementCustomer"));
}

bool SocketController::SendHeartBeat(int port) {
    // The answer is handed to the inbox with the port and does not go through login.Send, because
    // the probe may have come from the login or the game server.
    return Get().links().AnswerHeartBeat(port);
}

bool SocketController::SendGetSelfGameData(int userUid) {
    return ToLogin(Message::Pack(Op::GetSelfeGameData, userUid));
}

bool SocketController::SendGetSelfDayMissionData(int userUid) {
    return ToLogin(Message::Pack(Op::GetSelfeDayMissionData, userUid));
}

bool SocketController::SendGetSelfLottoTicketData(int userUid, const std::string& issue) {
    return ToLogin(Message::Pack(Op::GetSelfLottoTicketData, userUid, issue));
}

bool SocketController::SendSetSelfLottoTicketData(int userUid, int ticketUid, const std::string& ticketNumber) {
    const SetLottoTicketNumber ticket{.TicketUID = ticketUid, .TicketNumber = ticketNumber};
    return ToLogin(Message::Pack(Op::SetSelfLottoTicketNumber, ErrorCode::Ok, userUid, ticket));
}

bool SocketController::SendGetReward(RewardType type, int userUid, int rewardUid) {
    return ToLogin(Message::Pack(Op::GetReward, type, userUid, rewardUid));
}

bool SocketController::SendGetSelfSignIn(int userUid) {
    return ToLogin(Message::Pack(Op::GetSelfSignInData, userUid));
}

bool SocketController::SendAskLobbyBonusData(int userUid) {
    return ToLogin(Message::PackCommonCommandData("AskLobbyBonus", std::to_string(userUid)));
}

// The request is a CommonCommandData with the user id as text, but the answer is expected as a web
// command of the same name, listed in kWebCommands.
bool SocketController::SendReceiveLobbyBonusData(int userUid) {
    return ToLogin(Message::PackCommonCommandData("ReceiveLobbyBonus", std::to_string(userUid)));
}

// Every CommonInfoData that arrives raises the same event, whatever its command. A handler must
// look at the record to tell this answer from that of SendGetRankResult.
bool SocketController::SendGetRebateWallet(int userUid) {
    return ToLogin(CommonInfoData{.Command = "GetRebateWallet", .UserUID = userUid});
}

bool SocketController::SendGetRankResult(int userUid) {
    return ToLogin(CommonInfoData{.Command = "GetRankResult", .UserUID = userUid});
}

bool SocketController::GetJPGameAccount(JpAward type, int userUid) {
    return ToLogin(Message::Pack(Op::GetJPAcoountData, type, userUid));
}

bool SocketController::GetUserTransaction(int userUid, const std::string& startTime, const std::string& endTime) {
    return ToLogin(Message::Pack(Op::GetUserTransaction, userUid, startTime, endTime).value());
}

bool SocketController::SendH5LobbyData(GameServerCode provider, int userUid, int buildApkType) {
    // The values go as one joined argument and not as three, for example "7,English,2" for user 7
    // and build type 2.
    return ToLogin(WebRequest(LobbyCommand(provider), {Items(userUid, Language(), buildApkType)}));
}

bool SocketController::SendH5LobbyData_GameName(GameServerCode provider, int userUid, const std::string& gameName,
                                                int buildApkType) {
    // The game's name comes first here, ahead of the user id, unlike in the plain lobby request.
    return ToLogin(WebRequest(NamedGameCommand(provider), {Items(gameName, userUid, Language(), buildApkType)}));
}

bool SocketController::SendPGSlotLobbyData(int userUid, int buildApkType) {
    // The user id is the second item in this command, after a fixed 1, and no language is sent.
    return ToLogin(WebRequest("GetPGSlotLobby", {Items(1, userUid, buildApkType)}));
}

bool SocketController::SendPlayTechGameData(int userUid, const std::string& lobbyName, const std::string& gameName,
                                            int buildApkType) {
    // SendH5LobbyData_GameName can send this same command with four items, starting with the
    // game's name. This form has five, with the lobby's name first and the game's name last.
    return ToLogin(WebRequest("GetPlayTechLobby", {Items(lobbyName, userUid, Language(), buildApkType, gameName)}));
}

bool SocketController::SendHABAGameData(int userUid, const std::string& gameName, int buildApkType) {
    return ToLogin(WebRequest("StartHABAGame", {Items(gameName, userUid, Language(), buildApkType)}));
}

// There is no result to give back, since ToLoginAsItStands does not tell whether the request went.
void SocketController::SendReturnToLocalLobby(int userUid) {
    ToLoginAsItStands(Message::PackVerificationData(Op::ReturnToLocalLobby, GameServerCode::Login, userUid));
}

// The three deposit forms share the operation code and differ only in the items after the user id:
// an amount alone, a gateway with a number, or an amount with the bank account.
bool SocketController::SendVnpayDepositInfo(const std::string& paymentType, int userUid, double amount) {
    return SendOrder(Op::VnpayDeposit, paymentType, userUid, {AmountItem(amount)});
}

bool SocketController::SendVnpayDepositInfo(const std::string& paymentType, int userUid, const std::string& gateway,
                                            const std::string& number) {
    return SendOrder(Op::VnpayDeposit, paymentType, userUid, {"Gateway:" + gateway, "Number:" + number});
}

bool SocketController::SendVnpayDepositInfo(const std::string& paymentType, int userUid, double amount,
                                            const std::string& bankCode, const std::string& accountName,
                                            const std::string& accountNumber) {
    return SendOrder(Op::VnpayDeposit, paymentType, userUid, BankItems(amount, bankCode, accountName, accountNumber));
}

bool SocketController::SendVnpayPayoutInfo(const std::string& paymentType, int userUid, double amount,
                                           const std::string& bankCode, const std::string& accountName,
                                           const std::string& accountNumber, const std::string& phoneNumber) {
    auto items = BankItems(amount, bankCode, accountName, accountNumber);
    // A payout has the items of a bank deposit with the phone number added last. SendOrder checks
    // that item like the others.
    items.push_back("PhoneNumber:" + phoneNumber);
    return SendOrder(Op::VnpayPayout, paymentType, userUid, std::move(items));
}

// The user id goes in its own field here and the text is empty, the reverse of SendOrder.
bool SocketController::SendCheckVnpayTransactionResult(int userUid) {
    return ToLogin(Message::PackVnpayInfo(Op::VnpayResultCheck, userUid, ""));
}

bool SocketController::SendGetVnpayBankList(int userUid, const std::string& payment, const std::string& channel) {
    // The check must come before the joining. Once "a,b" and "c" have become "a,b,c", nothing
    // shows which comma was typed and which was put in.
    if (!IsOneItem(payment) || !IsOneItem(channel)) return false;
    return ToLogin(Message::PackVnpayInfo(Op::VnpayBankList, userUid, Items(payment, channel)));
}

bool SocketController::SendGetVnpayTransactionList(int userUid, const std::string& fromDate,
                                                   const std::string& endDate) {
    // The dates are packed as separate values, yet they must pass the same check. False can
    // therefore mean a refused date or a link that is down.
    if (!IsOneItem(fromDate) || !IsOneItem(endDate)) return false;
    return ToLogin(Message::PackVnpayTransactionLog(Op::VnpayTransactionList, userUid, fromDate, endDate));
}

bool SocketController::SendGetIntroducerPayOutFg(int userUid) {
    // The user id is part of the command text itself, as in "IntroducerPayOutFg,7", and the
    // argument list stays empty. DispatchWeb cuts a command at its first comma, so a reply in this
    // form still finds its route.
    return ToLogin(WebRequest(Items("IntroducerPayOutFg", userUid)));
}

bool SocketController::SendGetPaymentData(int /*userUid*/) {
    GameData request = WebRequest("SearchUserPaymentData");
    // The paging goes in a second record beside webInfo. Only the first page is asked for, with at
    // most 10 rows, and the user id is not part of the request.
    request.useraccountdata = UserAccountData{.CurrentPage = 1, .DataUnitNum = kPaymentRowsPerPage};
    return ToLogin(std::move(request));
}

}  // namespace gh
