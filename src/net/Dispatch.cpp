/*
 * Each message type has its own overload in Dispatcher, and std::visit picks the one that fits.
 * The overload either raises an event directly or looks the message's code or command up in a
 * table of routes, where the first matching key names the event. GameData takes the longest way: a
 * switch handles the codes that need a second check or another argument, web replies are split by
 * type and then by command, and the rest go to kOperations. A message that matches nothing is
 * dropped, and one that throws is logged, so neither stops those behind it. Apart from the
 * constant tables there is no state here.
 */
#include "net/Dispatch.h"

#include <algorithm>

#include "base/Log.h"
#include "net/Links.h"

namespace gh {
namespace {

// The event is a pointer to a member of ReplyEvents, so the tables can be constants and work with
// whichever controller is passed in. Reply is part of the event's type, so a route to an event
// with another payload does not compile.
template <class Key, class Reply>
struct Route {
    Key key;
    Event<const Reply&> ReplyEvents::* event;
};

// Only codes without a case of their own in the switch below get this far. A route added here for
// SelectGame, for instance, would never be used.
constexpr Route<OperationCode, GameData> kOperations[] = {
    {OperationCode::CheckVersion, &ReplyEvents::CheckVersionCompleted},
    {OperationCode::Login, &ReplyEvents::LoginCompleted},
    {OperationCode::Verification, &ReplyEvents::VerificationCompleted},
    {OperationCode::GetRoomInfo, &ReplyEvents::GetRoomInfoCompleted},
    {OperationCode::GetAllRoomInfo, &ReplyEvents::GetAllRoomCompleted},
    {OperationCode::JoinRoom, &ReplyEvents::JoinRoomCompleted},
    {OperationCode::QuitRoom, &ReplyEvents::QuitRoomCompleted},
    {OperationCode::RoomBroadcastActorAction, &ReplyEvents::NeighborActionCompleted},
    {OperationCode::RoomBroadcastActorQuit, &ReplyEvents::NeighborActorQuitCompleted},
    {OperationCode::GameProcessBroadcast, &ReplyEvents::GameProcessBroadcastCompleted},
    {OperationCode::GetMagnificationForm, &ReplyEvents::GetMagnificationFormCompleted},
    {OperationCode::BroadcastJP, &ReplyEvents::BroadCastJPCompleted},
    {OperationCode::VerificationUserBalance, &ReplyEvents::VerificationUserBalanceCompleted},
    {OperationCode::GetJP, &ReplyEvents::GetJPCompleted},
    {OperationCode::GetJPAcoountData, &ReplyEvents::GetJPAcoountDataCompleted},
    {OperationCode::GetUserAccountData, &ReplyEvents::GetUserAccountDataCompleted},
    {OperationCode::ModifyPassWord, &ReplyEvents::ModifyPassWordCompleted},
    {OperationCode::BroadcastMessage, &ReplyEvents::BroadcastMessageCompleted},
    {OperationCode::GetUserTransaction, &ReplyEvents::GetUserTransactionCompleted},
    {OperationCode::GetOtherGameData, &ReplyEvents::GetOtherUserGamedataCompleted},
    {OperationCode::GetSelfeGameData, &ReplyEvents::GetSelfGamedataCompleted},
    {OperationCode::GetMachineGameData, &ReplyEvents::GetMachineGameDataCompleted},
    {OperationCode::GetSelfeDayMissionData, &ReplyEvents::GetSelfDayMissiondataCompleted},
    {OperationCode::GetSelfLottoTicketData, &ReplyEvents::GetSelfLottoTicketdataCompleted},
    {OperationCode::GetReward, &ReplyEvents::GetRewardCompleted},
    {OperationCode::GetSelfSignInData, &ReplyEvents::GetSelfSignInDataCompleted},
    {OperationCode::GetGameRedEnvelope, &ReplyEvents::GetGameRedEnvelopeCompleted},
    {OperationCode::SyncUserData, &ReplyEvents::SyncUserDataCompleted},
    {OperationCode::SetSelfLottoTicketNumber, &ReplyEvents::SetSelfLottoTicketdataCompleted},
    {OperationCode::VerificationNoLobby, &ReplyEvents::VerificationNoLobbyCompleted},
    {OperationCode::QuitRoomNoLobby, &ReplyEvents::QuitRoomNoLobbyCompleted},
    {OperationCode::BroadcastSystemCommand, &ReplyEvents::BroadcastSystemCommandCompleted},
    {OperationCode::ServerMaintenance, &ReplyEvents::ServerMaintenanceCompleted},
    {OperationCode::RoomBroadcastActorFishScript, &ReplyEvents::FishScriptBroadcastCompleted},
    {OperationCode::RoomBroadcastFishCommand, &ReplyEvents::FishCommandBroadcastCompleted},
    {OperationCode::UpdateUserBalance, &ReplyEvents::UpdateUserBalanceCompleted},
};

// These are the web types other than WebCommand, told apart by the type alone.
constexpr Route<WebCode, GameData> kWebTypes[] = {
    {WebCode::RefreshSettingOne, &ReplyEvents::RefreshSettingOneCompleted},
    {WebCode::RefreshSettingAll, &ReplyEvents::RefreshSettingAllCompleted},
    {WebCode::RefreshJpSetting, &ReplyEvents::RefreshJpSettingCompleted},
};

// The key is the command's name without the items that may follow it. Many lobby commands lead to
// the same event, so a handler that must tell them apart has to read the command in the reply.
constexpr Route<std::string_view, GameData> kWebCommands[] = {
    {"ReceiveLobbyBonus", &ReplyEvents::ReceiveLobbyBonusCompleted},
    {"WebLobbyBonus", &ReplyEvents::LobbyBonusCompleted},
    {"StartPGSlotGame", &ReplyEvents::StartPGSlotGameCompleted},
    {"GetPGSlotLobby", &ReplyEvents::StartPGSlotLobbyCompleted},
    {"GetJILILobby", &ReplyEvents::StartJILILobbyCompleted},
    {"GetFCLobby", &ReplyEvents::StartJILILobbyCompleted},
    {"GetJDBLobby", &ReplyEvents::StartJILILobbyCompleted},
    {"GetQVLobby", &ReplyEvents::StartJILILobbyCompleted},
    {"GetPlayTechLobby", &ReplyEvents::StartJILILobbyCompleted},
    {"GetFastSpinLobby", &ReplyEvents::StartJILILobbyCompleted},
    {"GetSpadeLobby", &ReplyEvents::StartJILILobbyCompleted},
    {"GetDCTLobby", &ReplyEvents::StartJILILobbyCompleted},
    {"GetAceWinLobby", &ReplyEvents::StartJILILobbyCompleted},
    {"StartHABAGame", &ReplyEvents::StartLinkedGameCompleted},
    {"GetAnnouncementCustomer", &ReplyEvents::GetAnnouncementCustomerCompleted},
    {"SearchUserPaymentData", &ReplyEvents::SearchUserPaymentDataCompleted},
    {"IntroducerPayOutFg", &ReplyEvents::IntroducerPayOutFgCompleted},
    {"ReviewTransaction", &ReplyEvents::ReviewTransactionCompleted},
    {"GetWhatsAppGroupR", &ReplyEvents::GetWhatsAppGroupCompleted},
    {"GetWhatsAppGroupU", &ReplyEvents::GetWhatsAppGroupCompleted},
};

// Deposits and payouts are sent as VnpayDeposit and VnpayPayout but answered under the codes
// ending in Request. The two lists use one code both ways.
constexpr Route<OperationCode, VnpayInfo> kPayments[] = {
    {OperationCode::VnpayDepositRequest, &ReplyEvents::VnpayDepositRequestCompleted},
    {OperationCode::VnpayPayoutRequest, &ReplyEvents::VnpayPayoutRequestCompleted},
    {OperationCode::VnpayBankList, &ReplyEvents::VnpayGetBankListRequestCompleted},
    {OperationCode::VnpayTransactionList, &ReplyEvents::VnpayGetTransactionListRequestCompleted},
};

// The keys are the same texts that SendEditPhoneData and SendGetPhoneData put in their requests,
// so they must be changed together.
constexpr Route<std::string_view, PhoneNumberData> kPhoneTypes[] = {
    {"EditPhoneNumber", &ReplyEvents::EditPhoneDataCompleted},
    {"GetPhoneNumber", &ReplyEvents::GetPhoneDataCompleted},
};

// After one of these Links::Deliver returns, and what is left in the inbox waits for its next
// call. Each code added here therefore slows a backlog to one such message per call.
constexpr OperationCode kSeenAlone[] = {
    OperationCode::JoinRoom,
    OperationCode::Verification,
    OperationCode::VerificationNoLobby,
    OperationCode::GameProcessBroadcast,
    OperationCode::RoomBroadcastActorFishScript,
    OperationCode::RoomBroadcastFishCommand,
};

// std::visit needs a call operator for every type that AnyMessage can hold, so a new message type
// needs an overload here even if it raises nothing.
struct Dispatcher {
    SocketController& net;

    // type_identity_t keeps key out of the deduction, so Key is settled by the table alone and the
    // argument may convert to it, as the text of a phone reply does to a string_view.
    template <class Key, class Reply, std::size_t count>
    void Follow(const Route<Key, Reply> (&routes)[count], std::type_identity_t<Key> key, const Reply& reply) const {
        const auto* route = std::ranges::find(routes, key, &Route<Key, Reply>::key);
        // A key that is not in the table raises nothing and leaves no line in the log.
        if (route != std::end(routes)) (net.*route->event).Raise(reply);
    }

    void operator()(const GameData& reply) const {
        switch (reply.operationCode) {
            case OperationCode::SelectGame:
                // This event also takes the server type worked out from the reply, so it does not
                // fit a Route.
                net.SelectGameCompleted.Raise(ServerTypeOf(reply.gameServerCode), reply);
                break;
            case OperationCode::RoomActorActionUpdate:
                // The operation code covers several kinds of update, and only the bet info is
                // passed on from here.
                if (reply.actorUpdataCode == ActorUpdataCode::UpdateBetInfo) net.UpdateBetInfoCompleted.Raise(reply);
                break;
            case OperationCode::ManagerChangeClientCridet:
                if (reply.actorUpdataCode == ActorUpdataCode::UpdateCredit) {
                    net.ManagerChangeCridetCompleted.Raise(reply);
                }
                break;
            case OperationCode::Web: DispatchWeb(reply); break;
            case OperationCode::ReConnect:
                // Only an accepted reconnect is completed. The port tells which side it belongs
                // to: kLoginServerPort means the login server, any other port the game server.
                if (reply.errorCode == ErrorCode::Ok) net.links().CompleteReconnect(reply.serverData->Port);
                break;
            default: Follow(kOperations, reply.operationCode, reply);
        }
    }

    // The type is looked at first, and only a WebCommand goes on to have its text looked up.
    void DispatchWeb(const GameData& reply) const {
        const WebInfo& web = *reply.webInfo;
        if (web.Type != WebCode::WebCommand) return Follow(kWebTypes, web.Type, reply);
        // The text may be absent, and this must be checked before the view is made from it.
        if (!web.WebCommand) ThrowMissingRecord("WebCommand");
        const std::string_view command = web.WebCommand;
        // Items may follow the name after a comma: "IntroducerPayOutFg,7" is looked up as
        // "IntroducerPayOutFg". Without a comma find gives npos, and substr then keeps the whole
        // text.
        Follow(kWebCommands, command.substr(0, command.find(',')), reply);
    }

    void operator()(const VerGameData& reply) const {
        if (reply.operationCode == VerOperationCode::CheckVersion) {
            net.CheckVerVersionCompleted.Raise(reply);
        } else if (reply.operationCode == VerOperationCode::ConnectCompleted) {
            // The server's word that the connection is complete is answered at once with a version
            // check. The call is static, so it goes out on the login link of
            // SocketController::Get() and not through net.
            SocketController::SendCheckVersion(VerVersionCode::APK);
        }
    }

    void operator()(const HeartBeatData& probe) const {
        // The watchdog is told before the event is raised, so handlers run with the probe already
        // noted.
        net.links().NoteHeartBeat(probe.Port);
        net.HeartBeatCompleted.Raise(probe);
    }

    void operator()(const UserRegisteredData& reply) const {
        if (reply.operationCode == OperationCode::Registered) net.UserRegisteredDataCompleted.Raise(reply);
    }

    void operator()(const GunActionInfo& action) const {
        if (action.operationCode == OperationCode::RoomBroadcastActorGunAction) {
            net.GunActionBroadcastCompleted.Raise(action);
        }
    }

    void operator()(const VnpayInfo& reply) const { Follow(kPayments, reply.operationCode, reply); }
    void operator()(const PhoneNumberData& reply) const { Follow(kPhoneTypes, reply.Type, reply); }
    void operator()(const CommonInfoData& reply) const { net.CommonInfoDataCompleted.Raise(reply); }
    void operator()(const LockGameData& status) const { net.CheckGameStatusHandler.Raise(status); }
    void operator()(const CommonMessageData& notice) const { net.BroadcastCommonMessageCompleted.Raise(notice); }
    // These three types raise no event. The empty overloads are there because std::visit must be
    // able to take them.
    void operator()(const VerificationData&) const {}
    void operator()(const CommonCommandData&) const {}
    void operator()(const GameServerStatusData&) const {}
};

}  // namespace

// The catch surrounds a single message, so a malformed one costs only itself and Links::Deliver
// carries on with the next.
void OnReceivedServerData(SocketController& controller, const AnyMessage& message) {
    try {
        std::visit(Dispatcher{controller}, message);
    } catch (const std::exception& malformed) {
        LogWarning("Exception : {}", malformed.what());
    }
}

bool MustBeSeenAlone(const AnyMessage& message) {
    // The codes of kSeenAlone count only in a GameData. For any other type get_if gives null and
    // the answer is false, even if that type carries an operation code of its own.
    const auto* envelope = std::get_if<GameData>(&message);
    return envelope && std::ranges::count(kSeenAlone, envelope->operationCode) > 0;
}

}  // namespace gh
