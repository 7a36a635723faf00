// Builds what the servers send, to the client and to one another. Like the client's packers, these check nothing.
#pragma once

#include "base/DateTime.h"
#include "net/protocol/Packers.h"

namespace gh::Message {

// --- Replies to the client ---

GameData Pack(OperationCode operation, ErrorCode error);
// The error comes first here. Use this form when the failure can't be tied to an operation.
GameData Pack(ErrorCode error, const std::string& debugMessage);
GameData Pack(OperationCode operation, ErrorCode error, const std::string& debugMessage,
              const std::string& remoteEndPoint);
// The map is copied into the reply as it is, so an empty one still produces version data, with the
// type set and no versions.
GameData Pack(OperationCode operation, ErrorCode error, VersionCode type, const OrderedMap<int, std::string>& versions,
              const std::string& remoteEndPoint);
// The sign-in reply.
GameData Pack(OperationCode operation, ErrorCode error, const UserData& user, const JPInfo& jackpots,
              const std::string& debugMessage);
// The select-game reply.
GameData Pack(OperationCode operation, GameServerCode game, ErrorCode error, const std::string& address, int port);
// A verification.
GameData Pack(OperationCode operation, ErrorCode error, const UserData& user, const Maybe<DBCacheData>& cache);
// A bare {} as the last argument fits this overload as well as the one for database rows, and the
// compiler can't choose between them. Pass a typed vector, even when it is empty.
GameData Pack(OperationCode operation, ErrorCode error, const std::vector<int>& payTable);
// The four amounts are all doubles in a row, so a swapped pair compiles without complaint; keep
// the order super, mega, major, minor.
GameData Pack(OperationCode operation, double super, double mega, double major, double minor, int treasuryStatus);
// The user id comes after the list here, while the other list replies take it before.
GameData Pack(OperationCode operation, ErrorCode error, const std::vector<JPAccountData>& winners, int userUid);
GameData Pack(OperationCode operation, ErrorCode error, int userUid, int roundCount,
              const std::vector<MachineRankStru>& ranks, int prizeCount);
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const std::string& nickname, int sex,
              const std::vector<UserRankStru>& ranks);
// Only the element type of the list separates this from the transactions overload below, so an
// empty list must still have its type.
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const std::vector<UserGameAccountData>& rows);
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const SearchUserGameAccountInfo& page);
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const std::vector<UserTransaction>& transactions);
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const DayMissionInfo& missions);
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const UserLottoTicketData& tickets);
// Both ids are plain ints: the user comes first, then the reward.
GameData Pack(OperationCode operation, ErrorCode error, RewardType type, int userUid, int rewardUid,
              const std::string& result);
// The text is passed on unparsed, whatever the operation.
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const std::string& signInData);
// Operation and update code are fixed inside. The numbers mix ints and doubles that convert into
// each other, so a call with balance and energy swapped still compiles.
GameData RoomActorUpdateCreditPack(int userUid, double balance, int energy, int star, double profit, double pool,
                                   const std::string& extInfo);
// For a change of star alone; it goes out under a different operation than the credit update.
GameData RoomActorUpdateSatrPack(int userUid, int star);
LockGameData PackLockGameData(OperationCode operation, const OrderedMap<int, int>& games);

// --- Between the servers ---

GameData Pack(OperationCode operation, int situation, int userUid);
GameData Pack(OperationCode operation, const std::vector<UserStatus>& statuses);
// Who asks, and the other player or the seat that is meant.
GameData Pack(OperationCode operation, int userUid, const RoomData& room);
// Bet information is attached even when both maps are empty.
GameData Pack(OperationCode operation, const RoomData& room, const OrderedMap<int, std::vector<double>>& betsBySeat,
              const OrderedMap<int, bool>& askRedEnvelope);
// Reports Ok and carries no count of free seats; use the next form when either matters.
GameData Pack(OperationCode operation, const std::vector<BotData>& bots);
GameData Pack(OperationCode operation, ErrorCode error, const std::vector<BotData>& bots, int freeSeats);
GameData PackGameReserveInfo(OperationCode operation, GameServerCode game, int userUid);
// The receiver can tell the two forms apart by their lists: the short one sends one number and no
// texts, this one two numbers and two texts.
GameData PackGameReserveInfo(OperationCode operation, GameServerCode game, int userUid, int machine,
                             const std::string& reserveInfo, const std::string& note);

// --- To and from the database. The operation chooses the member of dbcacheData; any other stores nothing. ---

GameData Pack(OperationCode operation, const DataRow& update);
// What index identifies depends on the operation: a history entry for UpdateHistory, a machine for
// CheckEastwardTrekBigWaterProFitDays and UpdateProbabilitytabl.
GameData Pack(OperationCode operation, int index, const DataRow& update, const std::string& date);
// The exception in this group: the rows go into userGameData whatever the operation is.
GameData Pack(OperationCode operation, const std::vector<DataRow>& userGameData);
// A new operation needs its own case here and, if it also travels without an error code, another
// in the single-row overload above. Without one the message still goes out, but with no row in it.
GameData Pack(OperationCode operation, ErrorCode error, const DataRow& row);
// With GetBotModeRuleTable this form carries the rules only; the rests and the mode need the
// longer overload below.
GameData Pack(OperationCode operation, ErrorCode error, const std::vector<DataRow>& rows);
// GetBotModeRuleTable: rules, rests, mode. GetGameSetting: machines, settings, jackpot settings, global settings.
GameData Pack(OperationCode operation, ErrorCode error, const std::vector<DataRow>& first,
              const std::vector<DataRow>& second, const DataRow& third, const std::vector<DataRow>& fourth,
              const std::string& lobbyMode);

// --- The web administration ---

GameData Pack(OperationCode operation, WebCode type, ErrorCode error);
// Reports Ok, as do the next two forms; only the web overloads with an ErrorCode parameter can
// pass on a failure.
GameData Pack(OperationCode operation, WebCode type, const std::vector<DataRow>& settings,
              const std::vector<DataRow>& globalSettings, int machine);
GameData Pack(OperationCode operation, WebCode type, const std::vector<BotData>& bots);
GameData Pack(OperationCode operation, WebCode type, const DataRow& jackpotSettings);
GameData Pack(OperationCode operation, WebCode type, ErrorCode error, const JPInfo& jackpotSettings);
// The last argument is a count of seats, not an id.
GameData Pack(OperationCode operation, WebCode type, ErrorCode error, int freeSeats);
GameData Pack(OperationCode operation, WebCode type, ErrorCode error, const DataRow& versions);
GameData PackDBCount(OperationCode operation, WebCode type, ErrorCode error, const std::string& result);
// The results are passed on as given, so an empty list stays empty, unlike the single-text form,
// which sends one entry in each case.
GameData PackDBCount(OperationCode operation, WebCode type, GameServerCode game, const std::string& command,
                     ErrorCode error, const std::vector<std::string>& results);

// --- Payments ---

VnpayInfo PackVnpayDepositInfo(OperationCode operation, int userUid, double amount, const std::string& address,
                               const std::string& paymentType);
// The user id goes in as a separate argument and does not appear in the text.
VnpayInfo PackVnpayDepositRequest(OperationCode operation, int userUid, const std::string& status,
                                  const std::string& message, const std::string& paymentPage);
// Four of the five texts stand next to each other and all have the same type, so the compiler
// can't catch a swapped bank code, account name or account number.
VnpayInfo PackVnpayPayoutInfo(OperationCode operation, int userUid, double amount, const std::string& bankCode,
                              const std::string& accountName, const std::string& accountNumber,
                              const std::string& address, const std::string& paymentType);
VnpayInfo PackVnpayPayoutRequest(OperationCode operation, int userUid, const std::string& status,
                                 const std::string& message, const std::string& transaction);
// Sends the banks as a typed list rather than as text; an empty list is allowed and goes out
// empty.
VnpayPayoutBankList PackVnpayPayoutBankList(OperationCode operation, int userUid,
                                            const std::vector<VnpayBankInfo>& banks);
VnpayInfo PackVnpayCommonInfo(OperationCode operation, int userUid);
// For an operation that needs no user: the id argument is 0 and the text has no keys.
VnpayInfo PackVnpayCommonInfo(OperationCode operation);

// --- Dates ---

// The seconds since the year 2000 began.
double GetSessionID(const DateTime& now);
// The whole days since the year 2020 began, cut toward zero.
int GetSearchDays(const DateTime& date);

}  // namespace gh::Message
