// The general message of the protocol: an operation, a result, and whichever slots that operation needs.
#pragma once

#include "net/protocol/BackOfficeRecords.h"
#include "net/protocol/PlayerRecords.h"
#include "net/protocol/RoomRecords.h"

namespace gh {

struct GameData {
    // The slots that the constructor can create. GetReward, GetSignIn and GunActionInfo create nothing.
    enum class ClassType {
        userData,
        serverData,
        mRoomInfo,
        roomData,
        gameTimeInfo,
        roomActionInfo,
        roomActorQuitData,
        gameInfo,
        betInfo,
        versionData,
        historyData,
        webInfo,
        jpInfo,
        jpAccount,
        usergameAccount,
        usergameAccountList,
        pushJP,
        DBinfo,
        BotData,
        userTranssaction,
        machineGameData,
        RankStru,
        dayMission,
        LottoTicket,
        GetReward,
        GetSignIn,
        SystemCommand,
        ExtraData,
        GunActionInfo
    };

    GameData();
    explicit GameData(OperationCode operation, std::initializer_list<ClassType> kinds = {});

    // Defined once in the library, as every game would otherwise compile them again.
    GameData(const GameData&);
    GameData(GameData&&) noexcept;
    GameData& operator=(const GameData&);
    GameData& operator=(GameData&&) noexcept;
    ~GameData();

    GH_RECORD(GameData);
    GH_MEMBER(WireText, MsgType, "GameData");
    GH_MEMBER(OperationCode, operationCode);
    GH_MEMBER(ErrorCode, errorCode);
    GH_MEMBER(GameServerCode, gameServerCode);
    GH_MEMBER(GameStateCode, GameState);
    GH_MEMBER(ActorUpdataCode, actorUpdataCode);
    GH_MEMBER(RewardType, rewardType);
    GH_MEMBER(WireText, DebugMessage);  // a server text
    GH_MEMBER(Maybe<ServerData>, serverData);
    GH_MEMBER(Maybe<UserData>, userData);
    GH_MEMBER(Maybe<GameInfo>, gameInfo);  // a round result and the pay table
    GH_MEMBER(WireList<RoomInfo>, mRoomInfo);
    GH_MEMBER(Maybe<RoomData>, roomData);
    GH_MEMBER(Maybe<GameTimeInfo>, gameTimeInfo);
    GH_MEMBER(Maybe<RoomActionInfo>, roomActionInfo);
    GH_MEMBER(Maybe<RoomActorQuit>, roomActorQuitData);
    GH_MEMBER(WireList<HistoryInfo>, historyData);
    GH_MEMBER(Maybe<VersionInfo>, versionData);
    GH_MEMBER(Maybe<WebInfo>, webInfo);
    GH_MEMBER(Maybe<JPInfo>, jpInfo);
    GH_MEMBER(Maybe<DBCacheData>, dbcacheData);
    GH_MEMBER(Maybe<BetInfo>, betInfo);
    GH_MEMBER(WireList<JPAccountData>, jpgameaccountdata);  // jackpot winners
    GH_MEMBER(Maybe<JPAccountData>, jpgameaccount);
    GH_MEMBER(Maybe<UserAccountData>, useraccountdata);  // a paged, dated query
    // The rows of a player's game account.
    GH_MEMBER(WireList<UserGameAccountData>, usergameaccountdata);
    GH_MEMBER(Maybe<PushJPData>, pushJPData);
    GH_MEMBER(WireList<BotData>, botdatalist);
    GH_MEMBER(WireList<UserTransaction>, usertransaction);
    GH_MEMBER(Maybe<MachineGameData>, machineGameData);
    GH_MEMBER(WireList<UserRankStru>, userRankStru);
    GH_MEMBER(WireList<MachineRankStru>, machineRankStru);
    GH_MEMBER(Maybe<DayMissionInfo>, dayMissionInfo);
    GH_MEMBER(WireText, ISSNID);
    GH_MEMBER(Maybe<UserLottoTicketData>, userLottoTicketData);
    GH_MEMBER(Maybe<SetLottoTicketNumber>, setLottoTicketNumber);
    GH_MEMBER(int, RewardUID);
    GH_MEMBER(WireText, RewardResult);
    // Check-in data; also the lottery issue in GetSelfLottoTicketData requests.
    GH_MEMBER(WireText, SignInData);
    GH_MEMBER(Maybe<SystemCommandData>, systemCommandData);
    GH_MEMBER(Maybe<ExtraData>, extraData);
    GH_MEMBER(WireList<UserStatus>, userStatuses);
    GH_MEMBER(Maybe<FishingGameInit>, mFishingGameInit);
    GH_MEMBER(WireList<FishPathInfo>, mAllGameFishPathInfo);
    GH_MEMBER(Maybe<FishCommand>, mFishCommand);
    GH_MEMBER(IntMap<int>, LockGameList);
    GH_MEMBER(Maybe<HypeBigWater>, mHypeBigWater);
};

}  // namespace gh
