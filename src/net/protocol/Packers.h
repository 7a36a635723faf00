// Builds the client's requests from plain values. Packers check nothing; every slot they don't name stays null.
#pragma once

#include "net/protocol/Message.h"

namespace gh::Message {

// The number goes into serverData.Port for HeartBeat, and into userData.memberUniquelID for anything else.
GameData Pack(OperationCode operation, int uidOrPort);
GameData Pack(OperationCode operation, GameServerCode game, int code);
GameData Pack(OperationCode operation, const RoomData& room);
GameData Pack(OperationCode operation, VersionCode type, int count, const std::string& remoteEndPoint);

// Sign-in.
GameData Pack(OperationCode operation, const std::string& account, const std::string& password,
              const std::string& remoteEndPoint);
// Reconnects: to the login server, and with a room and perhaps a seat to a game server.
GameData Pack(OperationCode operation, const std::string& account, const std::string& password, int place, int game,
              const std::string& remoteEndPoint);
GameData Pack(OperationCode operation, const std::string& account, const std::string& password, int place, int game,
              int room, std::optional<int> seat, const std::string& remoteEndPoint);
// Swaps 4 and 5, as reconnects do; so it is its own inverse.
int ReconnectGameNumber(int game);

// The two texts are a period for GetUserAccountData and GetUserTransaction, and the old and the new password for
// ModifyPassWord and WhatsAppModifyPassWord. Any other operation gives nothing.
std::optional<GameData> Pack(OperationCode operation, int userUid, const std::string& first, const std::string& second);
GameData Pack(OperationCode operation, int userUid, const UserAccountData& query);

GameData Pack(OperationCode operation, const PushJPData& command);
GameData Pack(OperationCode operation, JpAward type, int userUid);
GameData GetGameRedEnvelopePointPack(int userUid);

GameData Pack(OperationCode operation, ActorUpdataCode update, const std::vector<double>& bets);
GameData PackBetInfo(int level, double bet, int playMode);
GameData Pack(OperationCode operation, ActorUpdataCode update, bool isGameEnd);
GameData Pack(OperationCode operation, ActorUpdataCode update, int userUid, double amount, double balance,
              double profit, double pool);

GameData Pack(OperationCode operation, ErrorCode error, int userUid, const SetLottoTicketNumber& ticket);
// The player's number is sent only with the operations that use it.
GameData Pack(OperationCode operation, RewardType type, int userUid, int rewardUid);
GameData Pack(OperationCode operation, int userUid, const std::string& lotteryIssue);

HeartBeatData PackHeartBeatData(OperationCode operation, int port = 0);
GunActionInfo& PackGunActionInfo(OperationCode operation, GunActionInfo& action);
UserRegisteredData PackUserRegisteredData(OperationCode operation, const std::string& account,
                                          const std::string& password, const std::string& repeatedPassword,
                                          const std::string& managerAccount, const std::string& status,
                                          const std::string& remoteEndPoint, const std::string& phoneNumber,
                                          const std::string& introducer);
PhoneNumberData PackPhoneNumberData(const std::string& type, int userUid, const std::string& status,
                                    const std::string& phoneNumber);
CommonCommandData PackCommonCommandData(const std::string& type, const std::string& context);
VerificationData PackVerificationData(OperationCode operation, GameServerCode game, int code);
VnpayInfo PackVnpayInfo(OperationCode operation, int userUid, const std::string& msg);
VnpayInfo PackVnpayTransactionLog(OperationCode operation, int userUid, const std::string& startDate,
                                  const std::string& endDate);

}  // namespace gh::Message

namespace gh::VerMessage {

// The request, the reply, and a bare reply.
VerGameData Pack(VerOperationCode operation, VerVersionCode type, int count, const std::string& remoteEndPoint);
VerGameData Pack(VerOperationCode operation, VerErrorCode error, VerVersionCode type,
                 const OrderedMap<int, std::string>& versions, const std::string& remoteEndPoint);
VerGameData Pack(VerOperationCode operation, VerErrorCode error);

// The version family has the format and the cipher of every other message, but reads only its own class.
using Message::SerializrToStream;
std::optional<VerGameData> DeserializeFromStream(std::span<const std::uint8_t> payload, const Cipher& cipher);

}  // namespace gh::VerMessage
