#include "net/protocol/Packers.h"

#include <algorithm>

namespace gh::Message {
namespace {

using Kind = GameData::ClassType;

constexpr int kFirstPlaceInGame = 2;

constexpr OperationCode kRewardOperationsWithPlayer[] = {
    OperationCode::SendCodeToGameServer,   OperationCode::JoinRoom,         OperationCode::QuitServer,
    OperationCode::GetOtherGameData,       OperationCode::GetSelfeGameData, OperationCode::GetSelfeDayMissionData,
    OperationCode::GetSelfLottoTicketData, OperationCode::GetReward,
};

GameData ForPlayer(OperationCode operation, int userUid, std::initializer_list<Kind> furtherKinds = {}) {
    GameData data(operation, furtherKinds);
    data.userData.Make().memberUniquelID = userUid;
    return data;
}

}  // namespace

GameData Pack(OperationCode operation, int uidOrPort) {
    if (operation != OperationCode::HeartBeat) return ForPlayer(operation, uidOrPort, {Kind::serverData});
    GameData data(operation, {Kind::userData, Kind::serverData});
    data.serverData->Port = uidOrPort;
    return data;
}

GameData Pack(OperationCode operation, GameServerCode game, int code) {
    GameData data = ForPlayer(operation, code);
    data.gameServerCode = game;
    return data;
}

GameData Pack(OperationCode operation, const RoomData& room) {
    GameData data(operation);
    data.roomData = room;
    return data;
}

GameData Pack(OperationCode operation, VersionCode type, int count, const std::string& remoteEndPoint) {
    GameData data(operation);
    data.versionData = VersionInfo{.type = type, .SameTypeGameCount = count};
    data.userData.Make().RemoteEndPoint = remoteEndPoint;
    return data;
}

GameData Pack(OperationCode operation, const std::string& account, const std::string& password,
              const std::string& remoteEndPoint) {
    GameData data(operation);
    data.userData = UserData{.RemoteEndPoint = remoteEndPoint, .memberID = account, .memberPW = password};
    return data;
}

int ReconnectGameNumber(int game) {
    constexpr int kAzure = ToInt(GameKind::VastAzure);
    constexpr int kPoult = ToInt(GameKind::SunnyPoult);
    if (game == kAzure) return kPoult;
    return game == kPoult ? kAzure : game;
}

GameData Pack(OperationCode operation, const std::string& account, const std::string& password, int place, int game,
              const std::string& remoteEndPoint) {
    GameData data = Pack(operation, account, password, remoteEndPoint);
    data.userData->Usersituation = static_cast<std::int16_t>(place);
    if (place >= kFirstPlaceInGame) data.userData->ratio = ReconnectGameNumber(game);
    return data;
}

GameData Pack(OperationCode operation, const std::string& account, const std::string& password, int place, int game,
              int room, std::optional<int> seat, const std::string& remoteEndPoint) {
    GameData data = Pack(operation, account, password, place, game, remoteEndPoint);
    RoomInfo& entry = data.mRoomInfo.emplace_back();
    entry.RoomIndex = room;
    if (seat) entry.SeatArray.push_back(std::to_string(*seat));
    return data;
}

std::optional<GameData> Pack(OperationCode operation, int userUid, const std::string& first,
                             const std::string& second) {
    switch (operation) {
        case OperationCode::GetUserAccountData:
        case OperationCode::GetUserTransaction:
            return Pack(operation, userUid, UserAccountData{.StartTime = first, .EndTime = second});
        case OperationCode::ModifyPassWord:
        case OperationCode::WhatsAppModifyPassWord: {
            GameData data = ForPlayer(operation, userUid);
            data.userData->memberPW = first;
            data.userData->NewPW = second;
            return data;
        }
        default: return std::nullopt;
    }
}

GameData Pack(OperationCode operation, int userUid, const UserAccountData& query) {
    GameData data = ForPlayer(operation, userUid);
    data.useraccountdata = query;
    return data;
}

GameData Pack(OperationCode operation, const PushJPData& command) {
    GameData data(operation, {Kind::pushJP});
    data.pushJPData = command;
    return data;
}

GameData Pack(OperationCode operation, JpAward type, int userUid) {
    GameData data = ForPlayer(operation, userUid, {Kind::pushJP});
    data.jpgameaccount->JPType = type;
    return data;
}

GameData GetGameRedEnvelopePointPack(int userUid) {
    return ForPlayer(OperationCode::GetGameRedEnvelope, userUid);
}

GameData Pack(OperationCode operation, ActorUpdataCode update, const std::vector<double>& bets) {
    GameData data(operation);
    data.actorUpdataCode = update;
    data.betInfo.Make().Info = bets;
    return data;
}

GameData PackBetInfo(int level, double bet, int playMode) {
    GameData data(OperationCode::RoomActorActionUpdate);
    data.actorUpdataCode = ActorUpdataCode::UpdateBetInfo;
    data.betInfo = BetInfo{.LevelInfo = level, .PlayInfo = bet, .PlayMode = playMode};
    return data;
}

GameData Pack(OperationCode operation, ActorUpdataCode update, bool isGameEnd) {
    GameData data(operation);
    data.actorUpdataCode = update;
    data.roomActionInfo.Make().IsGameEnd = isGameEnd;
    return data;
}

GameData Pack(OperationCode operation, ActorUpdataCode update, int userUid, double amount, double balance,
              double profit, double pool) {
    GameData data(operation);
    data.actorUpdataCode = update;
    data.userData =
        UserData{.memberUniquelID = userUid, .Balnce = balance, .WinCredit = amount, .Profit = profit, .Pool = pool};
    return data;
}

GameData Pack(OperationCode operation, ErrorCode error, int userUid, const SetLottoTicketNumber& ticket) {
    GameData data = ForPlayer(operation, userUid, {Kind::DBinfo, Kind::LottoTicket});
    data.errorCode = error;
    data.setLottoTicketNumber = ticket;
    return data;
}

GameData Pack(OperationCode operation, RewardType type, int userUid, int rewardUid) {
    const bool sendsNumber =
        operation == OperationCode::HeartBeat || std::ranges::count(kRewardOperationsWithPlayer, operation) > 0;
    GameData data = Pack(operation, sendsNumber ? userUid : 0);
    data.rewardType = type;
    data.RewardUID = rewardUid;
    return data;
}

GameData Pack(OperationCode operation, int userUid, const std::string& lotteryIssue) {
    GameData data = ForPlayer(operation, userUid, {Kind::serverData});
    data.SignInData = lotteryIssue;
    return data;
}

HeartBeatData PackHeartBeatData(OperationCode operation, int port) {
    return {.operationCode = operation, .Port = port};
}

GunActionInfo& PackGunActionInfo(OperationCode operation, GunActionInfo& action) {
    action.operationCode = operation;
    return action;
}

UserRegisteredData PackUserRegisteredData(OperationCode operation, const std::string& account,
                                          const std::string& password, const std::string& repeatedPassword,
                                          const std::string& managerAccount, const std::string& status,
                                          const std::string& remoteEndPoint, const std::string& phoneNumber,
                                          const std::string& introducer) {
    return {.operationCode = operation,
            .Status = status,
            .UserAccount = account,
            .Password = password,
            .CPassword = repeatedPassword,
            .ManagerAccount = managerAccount,
            .RemoteEndPoint = remoteEndPoint,
            .PhoneNumber = phoneNumber,
            .IntroducerAccount = introducer};
}

PhoneNumberData PackPhoneNumberData(const std::string& type, int userUid, const std::string& status,
                                    const std::string& phoneNumber) {
    return {.Type = type, .Status = status, .UserUID = userUid, .PhoneNumber = phoneNumber};
}

CommonCommandData PackCommonCommandData(const std::string& type, const std::string& context) {
    return {.CommandType = type, .CommandContext = context};
}

VerificationData PackVerificationData(OperationCode operation, GameServerCode game, int code) {
    return {.operationCode = operation, .gameServerCode = game, .memberUniquelID = code};
}

VnpayInfo PackVnpayInfo(OperationCode operation, int userUid, const std::string& msg) {
    return {.operationCode = operation, .UserUID = userUid, .Msg = msg};
}

VnpayInfo PackVnpayTransactionLog(OperationCode operation, int userUid, const std::string& startDate,
                                  const std::string& endDate) {
    return PackVnpayInfo(operation, userUid,
                         fmt::format("UserUID:{},StartDate:{},EndDate:{}", userUid, startDate, endDate));
}

}  // namespace gh::Message

namespace gh::VerMessage {

VerGameData Pack(VerOperationCode operation, VerErrorCode error) {
    return {.operationCode = operation, .errorCode = error, .userData = kPresent, .versionData = kPresent};
}

VerGameData Pack(VerOperationCode operation, VerVersionCode type, int count, const std::string& remoteEndPoint) {
    VerGameData data = Pack(operation, VerErrorCode::Ok);
    data.versionData = VerVersionInfo{.type = type, .SameTypeGameCount = count};
    data.userData->RemoteEndPoint = remoteEndPoint;
    return data;
}

VerGameData Pack(VerOperationCode operation, VerErrorCode error, VerVersionCode type,
                 const OrderedMap<int, std::string>& versions, const std::string& remoteEndPoint) {
    VerGameData data = Pack(operation, type, 0, remoteEndPoint);
    data.errorCode = error;
    data.versionData->SameTypeGameVersion = versions;
    return data;
}

std::optional<VerGameData> DeserializeFromStream(std::span<const std::uint8_t> payload, const Cipher& cipher) {
    const auto message = Message::DeserializeFromStream(payload, cipher);
    if (!message || !std::holds_alternative<VerGameData>(*message)) return std::nullopt;
    return std::get<VerGameData>(*message);
}

}  // namespace gh::VerMessage
