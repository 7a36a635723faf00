/*
 * Builds message structs from plain arguments and returns them by value; nothing is sent or
 * remembered between calls, so the functions need no order among themselves. Most GameData packers
 * start from Envelope, which sets operation and error and asks for the optional members named by
 * its kinds, then fill those members or assign others whole. The web administration packers start
 * from the overload that sets webInfo, and the reward, sign-in and credit packers from one that
 * takes a RewardType or an ActorUpdataCode. The database packers switch on the operation to choose
 * where a row goes. The payment packers flatten most of their arguments into one text of key:value
 * pairs.
 */
#include "net/protocol/ServerPackers.h"

#include "base/Numbers.h"

namespace gh::Message {
namespace {

using Kind = GameData::ClassType;

// A packer that writes through the arrow or star of an optional member must name its kind here
// first: userData goes with Kind::userData, dbcacheData with Kind::DBinfo. Members that are
// assigned whole need no kind, because the assignment itself fills them.
GameData Envelope(OperationCode operation, ErrorCode error, std::initializer_list<Kind> kinds = {}) {
    GameData data(operation, kinds);
    data.errorCode = error;
    return data;
}

}  // namespace

GameData Pack(OperationCode operation, ErrorCode error) {
    return Envelope(operation, error);
}

// No operation is given, so OperationCode::Null takes its place and the receiver has only the
// error and the text to go by.
GameData Pack(ErrorCode error, const std::string& debugMessage) {
    GameData data = Envelope(OperationCode::Null, error);
    data.DebugMessage = debugMessage;
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, const std::string& debugMessage,
              const std::string& remoteEndPoint) {
    // RemoteEndPoint lives inside userData, so the kind has to be listed before the arrow is used.
    // The other fields of userData keep their initial values.
    GameData data = Envelope(operation, error, {Kind::userData});
    data.DebugMessage = debugMessage;
    data.userData->RemoteEndPoint = remoteEndPoint;
    return data;
}

// versionData is assigned whole and needs no kind; userData is asked for only to carry the remote
// end point.
GameData Pack(OperationCode operation, ErrorCode error, VersionCode type, const OrderedMap<int, std::string>& versions,
              const std::string& remoteEndPoint) {
    GameData data = Envelope(operation, error, {Kind::userData});
    data.versionData = VersionInfo{.type = type, .SameTypeGameVersion = versions};
    data.userData->RemoteEndPoint = remoteEndPoint;
    return data;
}

// Both user and jackpots replace their members entirely, so every field the caller left unset in
// them goes out as it stands.
GameData Pack(OperationCode operation, ErrorCode error, const UserData& user, const JPInfo& jackpots,
              const std::string& debugMessage) {
    GameData data = Envelope(operation, error);
    data.userData = user;
    data.jpInfo = jackpots;
    data.DebugMessage = debugMessage;
    return data;
}

// Only address and port are set in serverData; its free seat count, which other packers fill,
// keeps its default.
GameData Pack(OperationCode operation, GameServerCode game, ErrorCode error, const std::string& address, int port) {
    GameData data = Envelope(operation, error);
    data.gameServerCode = game;
    data.serverData = ServerData{.IP = address, .Port = port};
    return data;
}

// The cache is handed over still wrapped in its Maybe: an empty one leaves dbcacheData empty, and
// a filled one makes it present.
GameData Pack(OperationCode operation, ErrorCode error, const UserData& user, const Maybe<DBCacheData>& cache) {
    GameData data = Envelope(operation, error);
    data.userData = user;
    data.dbcacheData = cache;
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, const std::vector<int>& payTable) {
    GameData data = Envelope(operation, error, {Kind::gameInfo});
    data.gameInfo->MagnificationForm = payTable;
    return data;
}

// The error is fixed to Ok, so this form can't report a failure. The argument mega goes into the
// field spelled Mege.
GameData Pack(OperationCode operation, double super, double mega, double major, double minor, int treasuryStatus) {
    GameData data = Envelope(operation, ErrorCode::Ok);
    data.jpInfo =
        JPInfo{.Super = super, .Mege = mega, .Major = major, .Minor = minor, .TreasuryStatus = treasuryStatus};
    return data;
}

// The winners go into a list beside userData, not inside it; userData carries just the id of the
// player the reply is for.
GameData Pack(OperationCode operation, ErrorCode error, const std::vector<JPAccountData>& winners, int userUid) {
    GameData data = Envelope(operation, error, {Kind::userData});
    data.userData->memberUniquelID = userUid;
    data.jpgameaccountdata = winners;
    return data;
}

// The two counts end up together in machineGameData although the ranks stand between them in the
// argument list: roundCount becomes AllRunCount and prizeCount becomes PrizeCount.
GameData Pack(OperationCode operation, ErrorCode error, int userUid, int roundCount,
              const std::vector<MachineRankStru>& ranks, int prizeCount) {
    GameData data = Envelope(operation, error, {Kind::userData});
    data.userData->memberUniquelID = userUid;
    data.machineGameData = MachineGameData{.AllRunCount = roundCount, .PrizeCount = prizeCount};
    data.machineRankStru = ranks;
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, int userUid, const std::string& nickname, int sex,
              const std::vector<UserRankStru>& ranks) {
    // userData is not among the kinds because the next statement assigns it whole. DBinfo is asked
    // for without any field of it being set here.
    GameData data = Envelope(operation, error, {Kind::DBinfo, Kind::RankStru});
    data.userData = UserData{.memberUniquelID = userUid, .Nickname = nickname, .Sex = sex};
    data.userRankStru = ranks;
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, int userUid, const std::vector<UserGameAccountData>& rows) {
    GameData data = Envelope(operation, error, {Kind::userData});
    data.userData->memberUniquelID = userUid;
    data.usergameaccountdata = rows;
    return data;
}

// Combines two results for one player: the account data and the list of game accounts, both taken
// from the same page object.
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const SearchUserGameAccountInfo& page) {
    GameData data = Envelope(operation, error, {Kind::userData});
    data.userData->memberUniquelID = userUid;
    // Both as the server handed them: an absent list stays absent.
    data.useraccountdata = page.mUserAccountData;
    data.usergameaccountdata = page.mUserGameAccountDataList;
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, int userUid, const std::vector<UserTransaction>& transactions) {
    GameData data = Envelope(operation, error, {Kind::userData});
    data.userData->memberUniquelID = userUid;
    data.usertransaction = transactions;
    return data;
}

// Kind::DBinfo is requested along with userData, but the missions themselves go into
// dayMissionInfo and no field of dbcacheData is set.
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const DayMissionInfo& missions) {
    GameData data = Envelope(operation, error, {Kind::userData, Kind::DBinfo});
    data.userData->memberUniquelID = userUid;
    data.dayMissionInfo = missions;
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, int userUid, const UserLottoTicketData& tickets) {
    GameData data = Envelope(operation, error, {Kind::userData, Kind::DBinfo});
    data.userData->memberUniquelID = userUid;
    data.userLottoTicketData = tickets;
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, RewardType type, int userUid, int rewardUid,
              const std::string& result) {
    // This overload takes the reward type and both ids but no error, so the error is written
    // afterwards, together with the result text.
    GameData data = Pack(operation, type, userUid, rewardUid);
    data.errorCode = error;
    data.RewardResult = result;
    return data;
}

// Reuses the reward packer with a value-initialized RewardType and a reward id of 0, since a
// sign-in reply has neither.
GameData Pack(OperationCode operation, ErrorCode error, int userUid, const std::string& signInData) {
    GameData data = Pack(operation, RewardType{}, userUid, 0);
    // For this one operation the id is written into userData explicitly. The arrow relies on the
    // reward packer having made userData present for it; for other operations the id goes only
    // where that packer puts it.
    if (operation == OperationCode::GetSelfSignInData) data.userData->memberUniquelID = userUid;
    data.errorCode = error;
    data.SignInData = signInData;
    return data;
}

GameData RoomActorUpdateCreditPack(int userUid, double balance, int energy, int star, double profit, double pool,
                                   const std::string& extInfo) {
    // Balance, profit and pool go through the shared actor update packer, with 0 for the argument
    // after the user id. The lines below add what that packer takes no arguments for, and need the
    // userData it leaves behind.
    GameData data =
        Pack(OperationCode::RoomActorActionUpdate, ActorUpdataCode::UpdateCredit, userUid, 0, balance, profit, pool);
    data.userData->Energy = energy;
    data.userData->Star = star;
    data.userData->ExtInfo = extInfo;
    return data;
}

// Constructs the message directly instead of through Envelope, so errorCode keeps the value the
// constructor gives it. Id and star are the only fields set; the rest of userData is at its
// defaults and must not be read as the player's real state.
GameData RoomActorUpdateSatrPack(int userUid, int star) {
    GameData data(OperationCode::SyncUserData);
    data.userData = UserData{.memberUniquelID = userUid, .Star = star};
    return data;
}

LockGameData PackLockGameData(OperationCode operation, const OrderedMap<int, int>& games) {
    return {.operationCode = operation, .LockGameList = games};
}

GameData Pack(OperationCode operation, int situation, int userUid) {
    GameData data = Envelope(operation, ErrorCode::Ok);
    // The cast is required, since braces refuse an int where a 16-bit field is expected. It keeps
    // the low 16 bits, so situation must lie between -32768 and 32767; 70000 would arrive as 4464.
    data.userData = UserData{.memberUniquelID = userUid, .Usersituation = static_cast<std::int16_t>(situation)};
    return data;
}

GameData Pack(OperationCode operation, const std::vector<UserStatus>& statuses) {
    // Kind::userData is asked for although the statuses travel in their own list; no field of
    // userData is set here.
    GameData data = Envelope(operation, ErrorCode::Ok, {Kind::userData});
    data.userStatuses = statuses;
    return data;
}

GameData Pack(OperationCode operation, int userUid, const RoomData& room) {
    GameData data = Envelope(operation, ErrorCode::Ok, {Kind::userData});
    data.userData->memberUniquelID = userUid;
    data.roomData = room;
    return data;
}

GameData Pack(OperationCode operation, const RoomData& room, const OrderedMap<int, std::vector<double>>& betsBySeat,
              const OrderedMap<int, bool>& askRedEnvelope) {
    GameData data = Envelope(operation, ErrorCode::Ok);
    data.roomData = room;
    // AskRedEnvelope comes before AllRoomActorBetinfo because designated initializers must follow
    // the order in which the fields are declared, whatever the order of the parameters.
    data.betInfo = BetInfo{.AskRedEnvelope = askRedEnvelope, .AllRoomActorBetinfo = betsBySeat};
    return data;
}

GameData Pack(OperationCode operation, const std::vector<BotData>& bots) {
    GameData data = Envelope(operation, ErrorCode::Ok);
    data.botdatalist = bots;
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, const std::vector<BotData>& bots, int freeSeats) {
    // The kind is needed for EmptSeatNum alone; the address and port in the same member stay at
    // their defaults.
    GameData data = Envelope(operation, error, {Kind::serverData});
    data.botdatalist = bots;
    data.serverData->EmptSeatNum = freeSeats;
    return data;
}

GameData PackGameReserveInfo(OperationCode operation, GameServerCode game, int userUid) {
    GameData data = Envelope(operation, ErrorCode::Ok);
    data.gameServerCode = game;
    // Make creates extraData and returns it, so the list can be set in one step. Data1 is
    // positional: the user id is its first entry.
    data.extraData.Make().Data1 = {userUid};
    return data;
}

GameData PackGameReserveInfo(OperationCode operation, GameServerCode game, int userUid, int machine,
                             const std::string& reserveInfo, const std::string& note) {
    // Builds on the short form, which has already created extraData and put the user id in Data1,
    // so this step has to come before the two lines below.
    GameData data = PackGameReserveInfo(operation, game, userUid);
    // Appending, not assigning, keeps the user id in front: user 7 and machine 12 give Data1 = {7,
    // 12}. Data2 is positional too, with reserveInfo first and note second.
    data.extraData->Data1.push_back(machine);
    data.extraData->Data2 = {reserveInfo, note};
    return data;
}

GameData Pack(OperationCode operation, const DataRow& update) {
    GameData data = Envelope(operation, ErrorCode::Ok, {Kind::DBinfo});
    // Refers into data, so the switch below writes straight into the message. It holds only while
    // dbcacheData is not replaced.
    DBCacheData& cache = *data.dbcacheData;
    switch (operation) {
        case OperationCode::ReplaceEastwardTrekAccountDetailData:
            cache.UpdateEastwardTrekAccountDetailData = update;
            break;
        // The update and the insert share one member, so the receiver has to look at the operation
        // to know which is meant.
        case OperationCode::UpdateEastwardTrekBigWaterPool:
        case OperationCode::InsertEastwardTrekBigWaterRec: cache.UpdateEastwardTrekBigWaterPool = update; break;
        // Four jackpot operations share JPBonusAccountData. PullJPBonus also uses it in the
        // overload with an error code, so its row sits in the same member in both forms.
        case OperationCode::UpdateRealJPData:
        case OperationCode::EnforceJPUpdateWebLog:
        case OperationCode::PullJPBonus:
        case OperationCode::EnforceJPInsertAccountData: cache.JPBonusAccountData = update; break;
        case OperationCode::EnforceAwardUpdateWebLog: cache.GameAwardAccountData = update; break;
        case OperationCode::insertMachineRankData: cache.MachineRankData = update; break;
        default: break;
    }
    return data;
}

GameData Pack(OperationCode operation, int index, const DataRow& update, const std::string& date) {
    GameData data = Envelope(operation, ErrorCode::Ok, {Kind::DBinfo, Kind::roomData, Kind::historyData});
    // Prepared once for the two cases that concern a machine. MachineUID keeps the full index
    // while roomIndex keeps its low 16 bits, so the two agree only for an index from -32768 to
    // 32767.
    const RoomData machine{.MachineUID = index, .roomIndex = static_cast<std::int16_t>(index)};
    DBCacheData& cache = *data.dbcacheData;
    switch (operation) {
        // Here the index is the id of a history entry, not of a machine, and roomData is left as
        // Envelope created it.
        case OperationCode::UpdateHistory:
            data.historyData.push_back({.HistoryUID = index});
            cache.UpdataHistoryData = update;
            break;
        // The only case that uses the date; the other operations drop it silently.
        case OperationCode::CheckEastwardTrekBigWaterProFitDays:
            data.roomData = machine;
            cache.dayDate = date;
            cache.CheckEastwardTrekBigWaterProFitDays = update;
            break;
        case OperationCode::UpdateProbabilitytabl:
            data.roomData = machine;
            cache.UpdataProbabilityData = update;
            break;
        default: break;
    }
    return data;
}

GameData Pack(OperationCode operation, const std::vector<DataRow>& userGameData) {
    GameData data = Envelope(operation, ErrorCode::Ok, {Kind::DBinfo});
    data.dbcacheData->userGameData = userGameData;
    return data;
}

// Differs from the overload without an error in the operations it knows: a row sent with, say,
// UpdateRealJPData is stored there but dropped here.
GameData Pack(OperationCode operation, ErrorCode error, const DataRow& row) {
    GameData data = Envelope(operation, error, {Kind::DBinfo});
    DBCacheData& cache = *data.dbcacheData;
    switch (operation) {
        case OperationCode::PullJPBonus: cache.JPBonusAccountData = row; break;
        case OperationCode::CheckEastwardTrekBigWaterProFitDays: cache.CheckEastwardTrekBigWaterProFitDays = row; break;
        // The row that was read goes into the member whose name starts with Update, the same one
        // the update and insert operations fill.
        case OperationCode::GetEastwardTrekBigWaterPool: cache.UpdateEastwardTrekBigWaterPool = row; break;
        default: break;
    }
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, const std::vector<DataRow>& rows) {
    GameData data = Envelope(operation, error, {Kind::DBinfo});
    DBCacheData& cache = *data.dbcacheData;
    switch (operation) {
        case OperationCode::GetHistory: cache.HistoryData = rows; break;
        case OperationCode::GetGameInnerAccount: cache.ProbabilityData = rows; break;
        case OperationCode::GetEastwardTrekAccountDetailData: cache.EastwardTrekAccountDetailData = rows; break;
        case OperationCode::GetBotModeRuleTable: cache.BotRuleData = rows; break;
        default: break;
    }
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, const std::vector<DataRow>& first,
              const std::vector<DataRow>& second, const DataRow& third, const std::vector<DataRow>& fourth,
              const std::string& lobbyMode) {
    GameData data = Envelope(operation, error, {Kind::DBinfo});
    DBCacheData& cache = *data.dbcacheData;
    // What first to fourth mean depends on the operation: first is the bot rules in one case and
    // the machines in the other. Swapped vectors still compile, so check the order against the
    // case.
    switch (operation) {
        // Uses three of the five arguments; fourth and lobbyMode are ignored for this operation.
        case OperationCode::GetBotModeRuleTable:
            cache.BotRuleData = first;
            cache.BotRestData = second;
            cache.BotModeData = third;
            break;
        case OperationCode::GetGameSetting:
            cache.LobbyMode = lobbyMode;
            cache.MachineData = first;
            cache.SettingData = second;
            cache.GlobalJPSettingData = third;
            cache.GameGlobalSettingData = fourth;
            break;
        default: break;
    }
    return data;
}

// The base of the other web packers: it creates webInfo and sets its type. Those that write more
// into webInfo depend on the kind listed here.
GameData Pack(OperationCode operation, WebCode type, ErrorCode error) {
    GameData data = Envelope(operation, error, {Kind::webInfo});
    data.webInfo->Type = type;
    return data;
}

GameData Pack(OperationCode operation, WebCode type, const std::vector<DataRow>& settings,
              const std::vector<DataRow>& globalSettings, int machine) {
    GameData data = Pack(operation, type, ErrorCode::Ok);
    // Replaces dbcacheData as a whole with just these two tables; its other tables stay empty.
    data.dbcacheData = DBCacheData{.SettingData = settings, .GameGlobalSettingData = globalSettings};
    data.roomData = RoomData{.MachineUID = machine};
    return data;
}

GameData Pack(OperationCode operation, WebCode type, const std::vector<BotData>& bots) {
    GameData data = Pack(operation, type, ErrorCode::Ok);
    data.botdatalist = bots;
    return data;
}

GameData Pack(OperationCode operation, WebCode type, const DataRow& jackpotSettings) {
    GameData data = Pack(operation, type, ErrorCode::Ok);
    // The web base asks for webInfo only, so dbcacheData must be created with Make before a field
    // of it can be set.
    data.dbcacheData.Make().GlobalJPSettingData = jackpotSettings;
    // Marks roomData as present without giving it any values.
    data.roomData = kPresent;
    return data;
}

GameData Pack(OperationCode operation, WebCode type, ErrorCode error, const JPInfo& jackpotSettings) {
    GameData data = Pack(operation, type, error);
    data.jpInfo = jackpotSettings;
    return data;
}

GameData Pack(OperationCode operation, WebCode type, ErrorCode error, int freeSeats) {
    GameData data = Pack(operation, type, error);
    data.serverData.Make().EmptSeatNum = freeSeats;
    return data;
}

GameData Pack(OperationCode operation, WebCode type, ErrorCode error, const DataRow& versions) {
    GameData data = Pack(operation, type, error);
    // serverData is only marked as present; the versions themselves travel in webInfo.
    data.serverData = kPresent;
    data.webInfo->VerData = versions;
    return data;
}

GameData PackDBCount(OperationCode operation, WebCode type, ErrorCode error, const std::string& result) {
    GameData data = Pack(operation, type, error);
    // The single result becomes a list of one, so an empty text still gives a list with one entry.
    data.webInfo->CalculateInfo = {result};
    return data;
}

GameData PackDBCount(OperationCode operation, WebCode type, GameServerCode game, const std::string& command,
                     ErrorCode error, const std::vector<std::string>& results) {
    GameData data = Pack(operation, type, error);
    data.gameServerCode = game;
    data.webInfo->WebCommand = command;
    data.webInfo->CalculateInfo = results;
    return data;
}

// The user id is written into the text, and 0 is passed as the separate id argument; the request
// packers do the opposite. The amount goes through FormatNumber with F2, because a plain {} would
// print 12.5 with one decimal.
VnpayInfo PackVnpayDepositInfo(OperationCode operation, int userUid, double amount, const std::string& address,
                               const std::string& paymentType) {
    return PackVnpayInfo(operation, 0,
                         fmt::format("UserUID:{},Amount:{},IP_Address:{},PaymentType:{}", userUid,
                                     FormatNumber(amount, "F2"), address, paymentType));
}

VnpayInfo PackVnpayDepositRequest(OperationCode operation, int userUid, const std::string& status,
                                  const std::string& message, const std::string& paymentPage) {
    return PackVnpayInfo(operation, userUid,
                         fmt::format("Status:{},Ret_Msg:{},Call_Back_Url:{}", status, message, paymentPage));
}

// The last two keys have a space after the colon that the deposit text does not have, so code that
// splits both texts must allow for it.
VnpayInfo PackVnpayPayoutInfo(OperationCode operation, int userUid, double amount, const std::string& bankCode,
                              const std::string& accountName, const std::string& accountNumber,
                              const std::string& address, const std::string& paymentType) {
    return PackVnpayInfo(
        operation, 0,
        fmt::format("UserUID:{},Amount:{},Bank_Code:{},Bank_Account_Name:{},Bank_Account_Number:{},IP_Address: "
                    "{},PaymentType: {}",
                    userUid, FormatNumber(amount, "F2"), bankCode, accountName, accountNumber, address, paymentType));
}

VnpayInfo PackVnpayPayoutRequest(OperationCode operation, int userUid, const std::string& status,
                                 const std::string& message, const std::string& transaction) {
    return PackVnpayInfo(operation, userUid,
                         fmt::format("Status:{},Ret_Msg:{},Transaction_ID:{}", status, message, transaction));
}

VnpayPayoutBankList PackVnpayPayoutBankList(OperationCode operation, int userUid,
                                            const std::vector<VnpayBankInfo>& banks) {
    return {.operationCode = operation, .UserUID = userUid, .mBankList = banks};
}

// The key is User_UID, with an underscore, unlike the UserUID of the deposit and payout texts.
// Keys are plain text, so the compiler won't notice a change in spelling.
VnpayInfo PackVnpayCommonInfo(OperationCode operation, int userUid) {
    return PackVnpayInfo(operation, 0, fmt::format("User_UID:{}", userUid));
}

VnpayInfo PackVnpayCommonInfo(OperationCode operation) {
    return PackVnpayInfo(operation, 0, "");
}

// A fraction of exactly one half goes to the even neighbour: 2.5 seconds give 2 and 3.5 give 4.
// The resolution is one second, so 9.8 and 10.2 both give 10.
double GetSessionID(const DateTime& now) {
    return RoundHalfEven(now.SecondsSince({2000, 1, 1}));
}

int GetSearchDays(const DateTime& date) {
    constexpr double kSecondsPerDay = 24 * 60 * 60;
    // Noon on 2 January 2020 is 129600 seconds, or 1.5 days, and gives 1. Noon on 31 December 2019
    // is -0.5 days and gives 0, the same as the first day of 2020.
    return SaturateToInt(date.SecondsSince({2020, 1, 1}) / kSecondsPerDay);
}

}  // namespace gh::Message
