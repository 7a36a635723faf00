/*
 * Copies server notices and replies into the shared stores, and tells waiting pages by setting
 * flags that they poll. SubscribeAppWideReplies ties each handler to a SocketController event; the
 * handler gets the decoded message, writes to stores such as MainUser(), SpRank() or Players(),
 * and sets the flag in MyPlayerData_Enum or ClientConnect after the data it announces. That order
 * matters, because a page may read the data as soon as the flag changes. Handlers report
 * unreadable input by throwing, and the wrapper made at subscription turns the exception into a
 * warning.
 */
#include "core/link/AppWideReplies.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/link/ClientConnect.h"
#include "core/link/MyPlayerData_Enum.h"
#include "core/notices/Marquees.h"
#include "net/SocketController.h"
#include "net/protocol/Message.h"

namespace gh {
namespace {

// Both phone handlers compare the status as text. A status other than these two matches no branch
// and changes nothing.
constexpr std::string_view kPhoneSuccess = "0";
constexpr std::string_view kPhoneFailure = "9000";

MyPlayerData_Enum& Panel() {
    return MyPlayerData_Enum::Get();
}

// An empty optional becomes an exception, which ends the handler at the first unreadable value.
// Nothing is rolled back, so handlers convert their values before they write to a store.
template <class T>
T Readable(const std::optional<T>& value) {
    if (!value) throw std::runtime_error("the reply holds a value that can't be read");
    return *value;
}

// The win is added to the art credit, while the balance replaces the current credit. OnBalance
// later sets both outright.
void OnCreditChanged(const GameData& notice) {
    MainUser().AddArtCredit(notice.userData->WinCredit);
    MainUser().SetCurCredit(notice.userData->Balnce);
}

void OnBalance(const GameData& reply) {
    const UserData& user = *reply.userData;
    // The reply names its player, so a balance for another id is dropped before any store is
    // touched.
    if (user.memberUniquelID != MainUser().UniquelID) return;
    MainUser().SetArtCredit(user.Balnce);
    MainUser().SetCurCredit(user.Balnce);
    MainUser().Star = user.Star;
    MainUser().Energy = user.Energy;
}

// Updates the running amounts only. Bases and minimum bets come through OnJackpotSettings into
// other fields of the same store, so the two notices may arrive in either order.
void OnJackpotValues(const GameData& notice) {
    const JPInfo& jackpots = *notice.jpInfo;
    SpRank().SetCurSuper(jackpots.Super);
    SpRank().SetCurMega(jackpots.Mege);
    SpRank().SetCurMajor(jackpots.Major);
    SpRank().SetCurMinor(jackpots.Minor);
    SpRank().TreasuryStatus = jackpots.TreasuryStatus;
}

void OnJackpotSettings(const GameData& notice) {
    const JPInfo& jackpots = *notice.jpInfo;
    SpecialRank& rank = SpRank();
    rank.HalfJPGetMinBet = jackpots.HalfJPGetMinBet;
    rank.AllJPGetMinBet = jackpots.AllJPGetMinBet;
    rank.JPGetLevelCount = jackpots.JPGetLevelCount;
    rank.SuperBase = jackpots.SuperBase;
    rank.MegaBase = jackpots.MegeBase;
    rank.MajorBase = jackpots.MajorBase;
    rank.MinorBase = jackpots.MinorBase;
}

// The texts come in pairs: the local language, then English.
void OnMarqueeTexts(const GameData& notice) {
    // Position alone tells the language: entries 0, 2 and 4 are local, entries 1, 3 and 5 English.
    // The list has to keep its pairs whole for this to hold.
    bool isEnglish = false;
    for (const auto& [text, color] : notice.userData->SysTemText) {
        if (isEnglish) {
            MarqueeManager::MarqueeADD(text, color, false, "");
        } else {
            MarqueeManager::MarqueeADD(text, color, false);
        }
        isEnglish = !isEnglish;
    }
}

void OnSystemCommand(const GameData& notice) {
    const SystemCommandData& command = *notice.systemCommandData;
    // Both Message[0] and Message[1] are read below, so a service notice with fewer than two texts
    // shows nothing.
    if (command.Command == SystemCommand::ServiceNotification && command.Message.size() > 1) {
        SystemMarqueeManager::MarqueeADD(command.Message[0], false);
        SystemMarqueeManager::MarqueeADD(command.Message[1], false, "");
    } else if (command.Command == SystemCommand::ChangeNotification) {
        // Element 0 of both lists is read next. If either list is empty, the stored announcement
        // stays as it was.
        if (command.Message.empty() || command.DataList.empty()) return;
        AnnouncementInfo& announcement = Players().AnnoInfo;
        // Has to come before the check and the call below, which read the table and the serial
        // number back from this same object.
        announcement.SetAnnouncementInfo(command.Message[0], command.DataList[0]);
        // A text that gives no table leaves the carousel with the table it has.
        if (!announcement.announcePostTable) {
            LogWarning("The announcement {} holds no table", announcement.SerialNumber);
            return;
        }
        // The carousel ignores a serial number equal to the one it holds, so a repeated notice
        // leaves the rotation undisturbed, and a changed table needs a new number to take effect.
        CarouselMarqueeManager::MarqueeADD(announcement.announcePostTable, announcement.SerialNumber);
    }
}

// CommandType picks the branch and DataContext carries the payload; either may be absent. A known
// command without its payload is dropped silently, while a missing or unknown command is logged.
void OnPromotionNotice(const CommonMessageData& notice) {
    PromoInfo& promotion = Players().PromoInfo;
    if (!notice.CommandType) {
        LogWarning("BroadcastCommonMessage: CommandType Error");
    } else if (notice.CommandType == "Rebate") {
        if (!notice.DataContext) return;
        promotion.SetRebateInfo(notice.DataContext);
        promotion.UpdateBoardCastInfo = true;
    } else if (notice.CommandType == "RebateResult") {
        if (!notice.DataContext) return;
        // A result is announced through the cashback flag below, so the broadcast flag that
        // "Rebate" raises is lowered here.
        promotion.UpdateBoardCastInfo = false;
        promotion.SetRebateInfo(notice.DataContext, notice.CommandContext);
        Panel().cashback = MyPlayerDataEnum::GetData;
    } else if (notice.CommandType == "RankEventInfo") {
        if (notice.DataContext) Players().RankInfo.SetRankInfo(notice.DataContext);
    } else {
        // CommandType can be dereferenced here because the first branch has already taken the
        // empty case.
        LogWarning("BroadcastCommonMessage: Unknow CommandType => {}", *notice.CommandType);
    }
}

// userData is read only when the error code is Ok. On an error the stored star count stays and the
// panel gets NoResponse.
void OnStars(const GameData& notice) {
    const bool succeeded = notice.errorCode == ErrorCode::Ok;
    if (succeeded) MainUser().Star = notice.userData->Star;
    Panel().Star = succeeded ? MyPlayerData_Enum::DayCheck::UpData : MyPlayerData_Enum::DayCheck::NoResponse;
}

// All three entries are replaced together, so none is left from an earlier deposit. Only the
// status goes to the log, not the call-back address.
void OnDeposit(const VnpayInfo& reply) {
    const VnpayDepositRequest deposit = Message::GetVnpayDepositRequest(reply.Msg);
    ClientConnect::Instance()->keys = {deposit.Status, deposit.Ret_Msg, deposit.Call_Back_Url};
    LogInfo("Deposit reply: {}", *deposit.Status);
}

void OnPayout(const VnpayInfo& reply) {
    LogInfo("Withdrawal reply: {}", *Message::GetVnpayPayoutRequest(reply.Msg).Status);
}

// If the message can't be read, Readable throws before the assignment, and both the former list
// and the flag stay as they were.
void OnBankList(const VnpayInfo& reply) {
    ClientConnect::Instance()->bankList = Readable(Message::GetVnpayBankList(reply.Msg));
    ClientConnect::Instance()->GetBankList = true;
}

// Changes no store: the count and the first status go to the log. The emptiness check is needed
// because front() requires an element.
void OnTransactionList(const VnpayInfo& reply) {
    const auto transactions = Readable(Message::GetVnpayTransactionList(reply.Msg)).mTransactionList;
    LogInfo("Transactions: {}", transactions.size());
    if (!transactions.empty()) LogInfo("First transaction: {}", *transactions.front().Status);
}

// The status is stored whatever it says; nothing here tells success from failure.
void OnRegistered(const UserRegisteredData& reply) {
    LogInfo("Registration reply: {}", *reply.Status);
    ClientConnect::Instance()->RegisterErrorCode = reply.Status;
}

// The server lists the players for whom a bonus waits.
void OnBonusOffer(const GameData& notice) {
    const std::vector<std::string> players = Split(notice.webInfo->CalculateInfo.at(0), ',');
    LogInfo("HaveBonus");
    // Whole ids are compared as text: in "12,345" player 345 is found, but player 34 is not.
    const bool offered = std::ranges::count(players, std::to_string(MainUser().UniquelID)) > 0;
    // A list without this player sets both values back to None, which withdraws an earlier offer.
    Panel().bonusRewardClass.rewardType = offered ? BonusRewardType::GetReward : BonusRewardType::None;
    Panel().Bonus = offered ? MyPlayerDataEnum::GetData : MyPlayerDataEnum::None;
}

// The text is "player,amount": "345,20.5" gives UserUID "345" and bonusReward 20.5.
void OnBonusReceived(const GameData& reply) {
    const std::vector<std::string> pieces = Split(reply.webInfo->CalculateInfo.at(0), ',');
    // at(1) throws if there is no second piece, so pieces[0] below needs no check of its own.
    // Converting first also keeps a bad amount from changing the panel.
    const double amount = Readable(ParseDouble(pieces.at(1)));
    LogInfo("GetBonus");
    Panel().bonusRewardClass = {BonusRewardType::GetRewardEnd, pieces[0], amount};
    Panel().Bonus = MyPlayerDataEnum::GetDataEnd;
}

// Updates the stored number alone. Unlike OnPhoneRead it sets no panel flag, so a page polling
// that flag learns nothing from an edit.
void OnPhoneEdited(const PhoneNumberData& reply) {
    if (reply.Status == kPhoneSuccess) {
        MainUser().PhoneNumber = reply.PhoneNumber;
        LogInfo("Edit PhoneNumber Success");
    } else if (reply.Status == kPhoneFailure) {
        LogInfo("Edit PhoneNumber Failed");
    }
}

// The number is stored before the flag says GetData. On failure the old number stays and the flag
// becomes NoResponse.
void OnPhoneRead(const PhoneNumberData& reply) {
    if (reply.Status == kPhoneSuccess) {
        MainUser().PhoneNumber = reply.PhoneNumber;
        Panel().PhoneNumber = MyPlayerDataEnum::GetData;
        LogInfo("Get PhoneNumber Success");
    } else if (reply.Status == kPhoneFailure) {
        Panel().PhoneNumber = MyPlayerDataEnum::NoResponse;
        LogInfo("Get PhoneNumber Failed");
    }
}

// "IntroducerPayOutFg,player,switch,bet limit,largest,smallest". The page is told only once all of it has been read.
void OnPayoutSettings(const GameData& reply) {
    // "IntroducerPayOutFg,345,1,100,5000,50" gives switch 1, bet limit 100, largest 5000 and
    // smallest 50; the first two pieces are not used.
    const std::vector<std::string> pieces = Split(reply.webInfo->WebCommand, ',');
    // Works on a copy, so a piece that is missing or unreadable throws with the stored settings
    // untouched. Fields not set below keep their present values.
    PaymentInfomation payment = Players().PaymentInfo;
    payment.PayOutFg = Readable(ParseInt(pieces.at(2)));
    payment.PayOutLimit_Bet = Readable(ParseDouble(pieces.at(3)));
    payment.PayOutLimit_MaxValue = Readable(ParseDouble(pieces.at(4)));
    payment.PayOutLimit_MinValue = Readable(ParseDouble(pieces.at(5)));
    Players().PaymentInfo = payment;
    Panel().PayOutInfo = MyPlayerDataEnum::GetData;

    LogInfo("PayOutFg {} PayOutLimit_Bet {} PayOutLimit_MaxValue {} PayOutLimit_MinValue {}", pieces[2], pieces[3],
            pieces[4], pieces[5]);
    // A zero limit with the switch at 1 only adds a warning; by now the values are stored and the
    // page has been told.
    const bool lacksLimit =
        payment.PayOutLimit_Bet == 0 || payment.PayOutLimit_MaxValue == 0 || payment.PayOutLimit_MinValue == 0;
    if (payment.PayOutFg == 1 && lacksLimit) LogWarning("PlayerUID Not Find");
}

// The address holds the player's token, so it stays out of the log.
void OnProviderLobby(const GameData&) {
    LogInfo("A provider's lobby address has arrived");
}

// The link is entry 1, not entry 0. If it is missing, at() throws and the former link stays.
void OnServiceLink(const GameData& reply) {
    Players().CustomServiceInfo.SignInPlaneCustomerLink = reply.webInfo->CalculateInfo.at(1);
}

}  // namespace

void SubscribeAppWideReplies(const Object& owner) {
    // A malformed message is the server's fault, not this program's.
    const auto on = [&owner]<class Reply>(Event<const Reply&>& event, void (*handler)(const Reply&)) {
        // The stored callback copies only the handler pointer. The reference to owner is used just
        // while subscribing, so nothing in the callback depends on this function's frame.
        event.Subscribe(owner, [handler](const Reply& reply) {
            try {
                // An exception skips the rest of this handler, but whatever it wrote before stays
                // written. Catching std::exception covers both Readable and a failed at().
                handler(reply);
            } catch (const std::exception& malformed) {
                LogWarning("Exception : {}", malformed.what());
            }
        });
    };

    SocketController& net = SocketController::Get();
    // Reply is deduced from the event and the handler alike, so pairing an event with a handler
    // for another message type does not compile.
    on(net.ManagerChangeCridetCompleted, OnCreditChanged);
    on(net.UpdateUserBalanceCompleted, OnBalance);
    on(net.BroadCastJPCompleted, OnJackpotValues);
    on(net.BroadcastMessageCompleted, OnMarqueeTexts);
    on(net.BroadcastSystemCommandCompleted, OnSystemCommand);
    on(net.BroadcastCommonMessageCompleted, OnPromotionNotice);
    on(net.RefreshJpSettingCompleted, OnJackpotSettings);
    on(net.SyncUserDataCompleted, OnStars);
    on(net.VnpayDepositRequestCompleted, OnDeposit);
    on(net.VnpayPayoutRequestCompleted, OnPayout);
    on(net.VnpayGetBankListRequestCompleted, OnBankList);
    on(net.VnpayGetTransactionListRequestCompleted, OnTransactionList);
    on(net.UserRegisteredDataCompleted, OnRegistered);
    on(net.LobbyBonusCompleted, OnBonusOffer);
    on(net.ReceiveLobbyBonusCompleted, OnBonusReceived);
    on(net.EditPhoneDataCompleted, OnPhoneEdited);
    on(net.GetPhoneDataCompleted, OnPhoneRead);
    on(net.IntroducerPayOutFgCompleted, OnPayoutSettings);
    on(net.StartPGSlotLobbyCompleted, OnProviderLobby);
    on(net.GetAnnouncementCustomerCompleted, OnServiceLink);
    on(net.StartJILILobbyCompleted, OnProviderLobby);
}

}  // namespace gh
