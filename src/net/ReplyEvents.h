// One event per kind of server message, raised on the main thread in the order of arrival. A reply with an error code
// raises its event like any other. Reach them through SocketController::Get().
#pragma once

#include "base/Event.h"
#include "net/protocol/GameData.h"
#include "net/protocol/Messages.h"
#include "net/protocol/Payment.h"
#include "net/protocol/VerGameData.h"

namespace gh {

// Beside each event stands the request that it answers.
struct ReplyEvents {
    // SendCheckVersion has two overloads, and two events stand beside its name. They differ in
    // payload, GameData here and VerGameData on the next, so a handler written for one doesn't fit
    // the other.
    Event<const GameData&> CheckVersionCompleted;                     // SendCheckVersion
    Event<const VerGameData&> CheckVerVersionCompleted;               // SendCheckVersion
    // When SendLoginRequest returns false nothing was sent, so no reply will raise this; a caller
    // that shows a waiting state has to look at the return value first.
    Event<const GameData&> LoginCompleted;                            // SendLoginRequest
    // SendModifyPassWord returns true even with the link down, so its result doesn't promise that
    // this event will come.
    Event<const GameData&> ModifyPassWordCompleted;                   // SendModifyPassWord
    Event<const LockGameData&> CheckGameStatusHandler;                // pushed
    // Handlers take two arguments here. The request names the game with a GameServerCode but the
    // event leads with a ServerType, so the two can't be compared without a translation.
    Event<ServerType, const GameData&> SelectGameCompleted;           // SendSelectGameRequest
    // One request stands beside two events, this and the next; code that must hear of the answer
    // in either form subscribes to both.
    Event<const GameData&> VerificationCompleted;                     // SendCodeToGameServer
    Event<const GameData&> VerificationNoLobbyCompleted;              // SendCodeToGameServer
    Event<const GameData&> GetAllRoomCompleted;                       // GetAllRoomInfo
    Event<const GameData&> GetRoomInfoCompleted;                      // GetRoomInfo
    // Both forms of the request are answered here: SendJoinRoomRequest(0, 12, 3) names machine 12
    // and seat 3, while a nonzero first argument names the player instead.
    Event<const GameData&> JoinRoomCompleted;                         // SendJoinRoomRequest
    Event<const GameData&> NeighborActionCompleted;                   // pushed
    Event<const GunActionInfo&> GunActionBroadcastCompleted;          // pushed
    Event<const GameData&> FishScriptBroadcastCompleted;              // pushed
    Event<const GameData&> FishCommandBroadcastCompleted;             // pushed
    Event<const GameData&> NeighborActorQuitCompleted;                // pushed
    Event<const GameData&> GameProcessBroadcastCompleted;             // pushed
    // The six overloads of SendActorBetUpdate share this event, so its arrival alone doesn't tell
    // a handler whether the bets went out as a list or as a level with one bet.
    Event<const GameData&> UpdateBetInfoCompleted;                    // SendActorBetUpdate
    Event<const GameData&> GetMagnificationFormCompleted;             // GetMagnificationForm
    Event<const GameData&> BroadCastJPCompleted;                      // pushed
    Event<const GameData&> BroadcastMessageCompleted;                 // pushed
    Event<const GameData&> BroadcastSystemCommandCompleted;           // pushed
    Event<const CommonMessageData&> BroadcastCommonMessageCompleted;  // pushed
    Event<const GameData&> ManagerChangeCridetCompleted;              // pushed
    Event<const GameData&> UpdateUserBalanceCompleted;                // SendAskUserCreditServerRequest
    Event<const GameData&> VerificationUserBalanceCompleted;          // pushed
    // By the time this is raised, the transport's thread has already dealt with the probe in
    // SocketManager::OnBytes, so a handler that called SendHeartBeat could answer it twice.
    Event<const HeartBeatData&> HeartBeatCompleted;                   // pushed
    Event<const GameData&> GetJPCompleted;                            // GetJPPoint
    Event<const GameData&> GetJPAcoountDataCompleted;                 // GetJPGameAccount
    // GetUserAccount asks for one page, by currentPage and rowsPerPage, so a reply may cover only
    // part of the period. GetUserTransaction, below, has no paging arguments.
    Event<const GameData&> GetUserAccountDataCompleted;               // GetUserAccount
    Event<const GameData&> GetUserTransactionCompleted;               // GetUserTransaction
    Event<const GameData&> RefreshJpSettingCompleted;                 // pushed
    Event<const GameData&> GetOtherUserGamedataCompleted;             // SendGetOtherGameData
    Event<const GameData&> GetSelfGamedataCompleted;                  // SendGetSelfGameData
    Event<const GameData&> GetMachineGameDataCompleted;               // SendGetMachineGameData
    Event<const GameData&> RefreshSettingAllCompleted;                // pushed
    Event<const GameData&> RefreshSettingOneCompleted;                // pushed
    Event<const GameData&> GetSelfDayMissiondataCompleted;            // SendGetSelfDayMissionData
    Event<const GameData&> GetSelfLottoTicketdataCompleted;           // SendGetSelfLottoTicketData
    Event<const GameData&> SetSelfLottoTicketdataCompleted;           // SendSetSelfLottoTicketData
    Event<const GameData&> GetRewardCompleted;                        // SendGetReward
    Event<const GameData&> GetSelfSignInDataCompleted;                // SendGetSelfSignIn
    Event<const GameData&> GetGameRedEnvelopeCompleted;               // SendGetGameRedEnvelope
    Event<const GameData&> SyncUserDataCompleted;                     // pushed
    // As with SendCodeToGameServer, the answer to one request has two events; a handler on this
    // one alone doesn't hear the other.
    Event<const GameData&> QuitRoomCompleted;                         // SendQuitRoomRequst
    Event<const GameData&> QuitRoomNoLobbyCompleted;                  // SendQuitRoomRequst
    Event<const GameData&> ServerMaintenanceCompleted;                // pushed
    Event<const CommonInfoData&> CommonInfoDataCompleted;             // SendGetRebateWallet
    // The three overloads of SendVnpayDepositInfo share this event. A comma or control character
    // in a value makes the request return false, and then there is no reply to wait for.
    Event<const VnpayInfo&> VnpayDepositRequestCompleted;             // SendVnpayDepositInfo
    Event<const VnpayInfo&> VnpayPayoutRequestCompleted;              // SendVnpayPayoutInfo
    Event<const VnpayInfo&> VnpayGetBankListRequestCompleted;         // SendGetVnpayBankList
    Event<const VnpayInfo&> VnpayGetTransactionListRequestCompleted;  // SendGetVnpayTransactionList
    Event<const UserRegisteredData&> UserRegisteredDataCompleted;     // SendUserRegisteredData
    Event<const GameData&> LobbyBonusCompleted;                       // pushed
    Event<const GameData&> ReceiveLobbyBonusCompleted;                // SendReceiveLobbyBonusData
    Event<const PhoneNumberData&> EditPhoneDataCompleted;             // SendEditPhoneData
    Event<const PhoneNumberData&> GetPhoneDataCompleted;              // SendGetPhoneData
    Event<const GameData&> IntroducerPayOutFgCompleted;               // SendGetIntroducerPayOutFg
    Event<const GameData&> SearchUserPaymentDataCompleted;            // SendGetPaymentData
    Event<const GameData&> ReviewTransactionCompleted;                // pushed
    Event<const GameData&> GetWhatsAppGroupCompleted;                 // SendGetWhatsAppGroupR
    Event<const GameData&> StartPGSlotGameCompleted;                  // pushed
    Event<const GameData&> StartPGSlotLobbyCompleted;                 // SendPGSlotLobbyData
    // SendGet takes no user uid, so the request gives a handler nothing to tie the reply to a
    // player.
    Event<const GameData&> GetAnnouncementCustomerCompleted;          // SendGet
    Event<const GameData&> StartJILILobbyCompleted;                   // SendH5LobbyData
    Event<const GameData&> StartLinkedGameCompleted;                  // SendHABAGameData
};

}  // namespace gh
