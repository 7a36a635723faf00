// The client's one door to its servers: the connections, a request per operation, and (through ReplyEvents) an event
// per kind of reply.
//
//     SocketController::Get().JoinRoomCompleted.Subscribe(*this, [this](const GameData& reply) { ... });
//     SocketController::SendJoinRoomRequest(0, room, seat);
//
// A request returns false, and sends nothing, when its link is down or its values can't be sent. The password change
// and the return from an outside provider's game go without asking whether the link is up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Shared.h"
#include "net/ReplyEvents.h"

namespace gh {

class Cipher;
class Links;
class Transport;

// What a reconnect tells the server so that it can take the player back.
struct ReconnectTicket {
    std::string account;
    std::string password;
    int place = 0;  // 0 not signed in, 1 hall, 2 machine lobby, 3 seated
    GameKind game = GameKind::None;
    int room = 0;
    int seat = 0;
};

// What the watchdog and the reconnects find out; the numbers are those of SysManager's Maintenance.
enum class LinkHealth { Confirmed = 1, Reconnecting = 3, GivenUp = 4 };

class SocketController : public Object, public Shared<SocketController>, public ReplyEvents {
public:
    SocketController();
    ~SocketController();

    // --- Set-up, before the first connect ---

    // The login server: a numeric address, and a port as decimal text.
    std::string IP;
    std::string Port;

    // Without these: TCP, and the reference key and vector.
    void UseTransport(std::shared_ptr<Transport> transport);
    void UseCipher(const Cipher& cipher);

    // What the layers above know and requests need.
    std::function<ReconnectTicket()> CurrentTicket;
    std::function<std::string()> CurrentLanguageName;

    // --- Connections ---

    // Starts to open the login link unless it is up or opening. ConnectFinished follows with ServerType::Login.
    // Throws if Port is not a number.
    static void Connect();
    // Starts to open the game link, or the small-game link; ConnectFinished follows with the same type. Throws for a
    // type that has no such link.
    static void Connect(ServerType type, const std::string& ip, int port);
    // Where a game reconnect goes.
    static void SetGameServerInfo(const std::string& ip, int port);
    // Closes the login link, the small-game link or, for a game's type, the game link.
    static void Disconnect(ServerType type);
    // Closes and forgets the login and game links, and any reconnect under way.
    static void resetConnect();

    static bool LoginConnected();
    static bool GameConnected();
    static bool SmallGameConnected();

    Event<ServerType, bool> ConnectFinished;     // whether the link is now up
    Event<> Disconnected;                        // after every Disconnect
    Event<> GameLinkReset;                       // resetConnect forgot a game link, open or closed
    Event<> ServerStopEvent;                     // the server or the network broke a link
    Event<const std::string&> LinkBrokenReason;  // just before it: the test log's line on why
    Event<LinkHealth> LinkHealthChanged;

    // Raises what has arrived. It runs at the start of every frame, and stops after a message that must be seen before
    // the next.
    void Deliver();

    // The watchdog's look at the login and game links, due every kWatchdogPeriod seconds.
    static void CheckListen();
    static constexpr double kWatchdogPeriod = 10;

    // --- Login server: start-up and account ---

    static bool SendCheckVersion(VerVersionCode type);
    static bool SendCheckVersion(VersionCode type, int count = 0);
    static bool SendLoginRequest(const std::string& memberId, const std::string& password, int logId, int demoType);
    static bool SendLogoutRequest();
    // Sent without asking whether the link is up; always true.
    static bool SendModifyPassWord(int userUid, const std::string& password, const std::string& newPassword);
    static bool SendUserRegisteredData(const std::string& account, const std::string& password,
                                       const std::string& repeatedPassword, const std::string& managerAccount,
                                       const std::string& phoneNumber, const std::string& introducer);
    static bool SendSelectGameRequest(GameServerCode game);
    static bool SendAskUserCreditServerRequest(int userUid);
    static bool SendEditPhoneData(int userUid, const std::string& phoneNumber);
    static bool SendGetPhoneData(int userUid);
    static bool SendGetWhatsAppGroupR(const std::string& introducer);
    static bool SendGetWhatsAppGroupU(const std::string& playerId);
    // Asks for the customer-service link of the sign-in form.
    static bool SendGet();
    // Answers a probe: on the login link for kLoginServerPort, else on the game link. Probes are answered as they
    // arrive, so nothing has to call this.
    static bool SendHeartBeat(int port);

    // --- Login server: the player's panel, records and promotions ---

    static bool SendGetSelfGameData(int userUid);
    static bool SendGetSelfDayMissionData(int userUid);
    static bool SendGetSelfLottoTicketData(int userUid, const std::string& issue = "");
    static bool SendSetSelfLottoTicketData(int userUid, int ticketUid, const std::string& ticketNumber);
    static bool SendGetReward(RewardType type, int userUid, int rewardUid);
    static bool SendGetSelfSignIn(int userUid);
    static bool SendAskLobbyBonusData(int userUid);
    static bool SendReceiveLobbyBonusData(int userUid);
    static bool SendGetRebateWallet(int userUid);
    static bool SendGetRankResult(int userUid);
    static bool GetJPGameAccount(JpAward type, int userUid);
    static bool GetUserTransaction(int userUid, const std::string& startTime, const std::string& endTime);

    // --- Login server: outside providers ---

    static bool SendH5LobbyData(GameServerCode provider, int userUid, int buildApkType);
    static bool SendH5LobbyData_GameName(GameServerCode provider, int userUid, const std::string& gameName,
                                         int buildApkType);
    static bool SendPGSlotLobbyData(int userUid, int buildApkType);
    static bool SendPlayTechGameData(int userUid, const std::string& lobbyName, const std::string& gameName,
                                     int buildApkType);
    static bool SendHABAGameData(int userUid, const std::string& gameName, int buildApkType);
    static void SendReturnToLocalLobby(int userUid);

    // --- Login server: payments. A value that holds a comma or a control character is refused. ---

    static bool SendVnpayDepositInfo(const std::string& paymentType, int userUid, double amount);
    static bool SendVnpayDepositInfo(const std::string& paymentType, int userUid, const std::string& gateway,
                                     const std::string& number);
    static bool SendVnpayDepositInfo(const std::string& paymentType, int userUid, double amount,
                                     const std::string& bankCode, const std::string& accountName,
                                     const std::string& accountNumber);
    static bool SendVnpayPayoutInfo(const std::string& paymentType, int userUid, double amount,
                                    const std::string& bankCode, const std::string& accountName,
                                    const std::string& accountNumber, const std::string& phoneNumber);
    static bool SendCheckVnpayTransactionResult(int userUid);
    static bool SendGetVnpayBankList(int userUid, const std::string& payment, const std::string& channel);
    static bool SendGetVnpayTransactionList(int userUid, const std::string& fromDate, const std::string& endDate);
    static bool SendGetIntroducerPayOutFg(int userUid);
    static bool SendGetPaymentData(int userUid);

    // --- Game server: machine lobby ---

    static bool SendCodeToGameServer(int code);
    static bool GetAllRoomInfo();
    static bool GetRoomInfo(int roomNumber);
    // Names the player if userUid is not 0, else the machine and the seat.
    static bool SendJoinRoomRequest(int userUid, int machineNumber, int seatNumber);
    static bool SendGetOtherGameData(int otherUserUid);
    static bool SendGetMachineGameData(int machineUid);
    static bool SendQuitRoomRequst();
    static bool SendQuitServerRequest(int userUid);

    // --- Game server: at the seat ---

    static bool SendRoomUserBorning();
    static bool GetMagnificationForm();
    // A bet per line or betting area...
    static bool SendActorBetUpdate(const std::vector<double>& bets, int freeType);
    static bool SendActorBetUpdate(const std::vector<double>& bets, int gameMode, double indepPlayInfo);
    static bool SendActorBetUpdate(const std::vector<double>& bets, int extraBet, int gameMode, double indepPlayInfo);
    // ...or a level and one bet.
    static bool SendActorBetUpdate(int level, double bet, int freeType);
    static bool SendActorBetUpdate(int level, double bet, int gameMode, double indepPlayInfo);
    static bool SendActorBetUpdate(int level, double bet, int extraBet, int gameMode, double indepPlayInfo);
    static bool SendActorGameEnd(bool gameEnd);
    static bool SendactorUpdatteCredit(double balance, int userUid);
    static bool SendGunActionInfo(GunActionInfo action);
    static bool GetJPPoint(JpAward type);
    static bool SendPLayDoneJP();
    static bool GetUserAccount(int userUid, const std::string& startTime, const std::string& endTime, int currentPage,
                               int rowsPerPage);
    static bool SendGetGameRedEnvelope(int userUid);

    // For the files of this layer.
    Links& links() { return *links_; }

private:
    std::unique_ptr<Links> links_;
};

}  // namespace gh
