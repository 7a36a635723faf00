// The records that the servers and the web administration exchange. The client uses only WebInfo, for its text
// commands to the login server.
#pragma once

#include "net/protocol/Codes.h"
#include "net/protocol/GameKind.h"
#include "net/protocol/Record.h"

namespace gh {

// A database row: column name to text.
using DataRow = OrderedMap<std::string, std::string>;

// Database rows and updates.
struct DBCacheData {
    GH_RECORD(DBCacheData);
    GH_MEMBER(WireText, dayDate);
    GH_MEMBER(WireList<DataRow>, userGameData);
    GH_MEMBER(TextMap<std::string>, UpdateEastwardTrekBigWaterPool);
    GH_MEMBER(TextMap<std::string>, CheckEastwardTrekBigWaterProFitDays);
    GH_MEMBER(TextMap<std::string>, UpdataProbabilityData);
    GH_MEMBER(TextMap<std::string>, UpdataHistoryData);
    GH_MEMBER(TextMap<std::string>, UpdateEastwardTrekAccountDetailData);
    GH_MEMBER(TextMap<std::string>, GlobalJPSettingData);
    GH_MEMBER(WireText, LobbyMode);
    GH_MEMBER(WireList<DataRow>, MachineData);
    GH_MEMBER(WireList<DataRow>, SettingData);
    GH_MEMBER(WireList<DataRow>, GameGlobalSettingData);
    GH_MEMBER(WireList<DataRow>, HistoryData);
    GH_MEMBER(WireList<DataRow>, ProbabilityData);
    GH_MEMBER(WireList<DataRow>, EastwardTrekAccountDetailData);
    GH_MEMBER(TextMap<std::string>, JPBonusAccountData);
    GH_MEMBER(TextMap<std::string>, GameAwardAccountData);
    GH_MEMBER(WireList<DataRow>, BotRuleData);
    GH_MEMBER(WireList<DataRow>, BotRestData);
    GH_MEMBER(TextMap<std::string>, BotModeData);
    GH_MEMBER(TextMap<std::string>, MachineRankData);
    GH_MEMBER(WireList<DataRow>, FakeBotRankGameData);
    GH_MEMBER(WireText, LogData);
};

// A bot player seated by a server.
struct BotData {
    GH_RECORD(BotData);
    GH_MEMBER(int, memberUniquelID);
    GH_MEMBER(int, MachineUID);
    GH_MEMBER(std::int16_t, SeatIndex);
    GH_MEMBER(WireText, Nickname);
    GH_MEMBER(bool, IsBotBill);
    GH_MEMBER(double, Balnce);
    GH_MEMBER(int, Sex);
};

// Exchange about a machine's big-water pool.
struct HypeBigWater {
    enum class TypeCode { None, SetHypeFg, AskBigWater, GetBigWater };

    GH_RECORD(HypeBigWater);
    GH_MEMBER(TypeCode, Type);
    GH_MEMBER(GameServerCode, GameServer);
    GH_MEMBER(int, MachineUID);
    GH_MEMBER(int, EntityID);
    GH_MEMBER(double, BigWater);
    GH_MEMBER(IntMap<double>, UserWin);
    GH_MEMBER(WireText, Info);
};

// One balance change ordered by the administration.
struct BalanceDeal {
    GH_RECORD(BalanceDeal);
    GH_MEMBER(WireText, UserUID);
    GH_MEMBER(WireText, OperatorId);
    GH_MEMBER(int, OperatorEntityId);
    GH_MEMBER(int, EntityId);
    GH_MEMBER(double, Amount);
    GH_MEMBER(WireText, IP_Address);
};

// A player account to create.
struct CreatePlayerInfo {
    GH_RECORD(CreatePlayerInfo);
    GH_MEMBER(int, EntityUID);
    GH_MEMBER(WireText, ManagerId);
    GH_MEMBER(int, ManagerEntityId);
    GH_MEMBER(WireText, OperatorId);
    GH_MEMBER(WireText, PlayerID);
    GH_MEMBER(WireText, PlayerPwd);
    GH_MEMBER(int, Sex);
    GH_MEMBER(WireText, NickName);
    GH_MEMBER(WireText, Email);
    GH_MEMBER(double, Balance);
    GH_MEMBER(WireText, IP_Address);
};

// Changes to a player.
struct EditPlayerInfo {
    GH_RECORD(EditPlayerInfo);
    GH_MEMBER(int, PlayerUID);
    GH_MEMBER(WireText, Nickname);
    GH_MEMBER(int, Sex);
    GH_MEMBER(WireText, Email);
    GH_MEMBER(WireText, PlayerPwd);
};

// A manager to change.
struct EditManagerInfo {
    GH_RECORD(EditManagerInfo);
    GH_MEMBER(WireText, ManagerUID);
};

// Blocking of managers and players.
struct EditBlockFlag {
    GH_RECORD(EditBlockFlag);
    GH_MEMBER(TextMap<int>, ManagerBlockFlag);
    GH_MEMBER(IntMap<int>, PlayerBlockFlag);
};

// Bots to create.
struct CreateBotInfo {
    GH_RECORD(CreateBotInfo);
    GH_MEMBER(int, EntityUID);
    GH_MEMBER(WireText, ManagerId);
    GH_MEMBER(WireText, OperatorId);
    GH_MEMBER(int, AddBotNum);
    GH_MEMBER(WireText, IP_Address);
};

// A pump-in or drain-out of a pool.
struct PumpInDrainOutValue {
    GH_RECORD(PumpInDrainOutValue);
    GH_MEMBER(WireText, ManagerUID);
    GH_MEMBER(int, Times);
    GH_MEMBER(double, Value);
    GH_MEMBER(WireText, IP_Address);
};

// A command of the web administration.
struct WebInfo {
    GH_RECORD(WebInfo);
    GH_MEMBER(WebCode, Type, WebCode::RefreshSettingOne);
    GH_MEMBER(GameServerCode, GameName);
    GH_MEMBER(int, MachineUID);
    GH_MEMBER(int, UserUID);
    GH_MEMBER(int, LogID);
    GH_MEMBER(int, AwardType);
    GH_MEMBER(WireText, AwardResult);
    GH_MEMBER(WireText, CheckResult);
    GH_MEMBER(bool, SurplusRegulate, true);
    GH_MEMBER(bool, IsAccount);
    GH_MEMBER(double, Bouns);
    GH_MEMBER(WireList<BalanceDeal>, Deals, kPresent);
    GH_MEMBER(Maybe<CreatePlayerInfo>, CreateInfo, kPresent);
    GH_MEMBER(Maybe<EditPlayerInfo>, editPlayerInfo, kPresent);
    GH_MEMBER(Maybe<EditManagerInfo>, editManagerInfo, kPresent);
    GH_MEMBER(Maybe<EditBlockFlag>, editBlockFlag, kPresent);
    GH_MEMBER(Maybe<CreateBotInfo>, createBotInfo, kPresent);
    // Text arguments or results.
    GH_MEMBER(WireList<std::string>, CalculateInfo, kPresent);
    GH_MEMBER(WireList<GameServerCode>, BotGameServer, kPresent);
    GH_MEMBER(Maybe<PumpInDrainOutValue>, pumpindrainoutValue, kPresent);
    GH_MEMBER(TextMap<std::string>, VerData);
    GH_MEMBER(WireText, WebCommand, "");  // name of a text command, or its result text
};

}  // namespace gh
