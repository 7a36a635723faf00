// The numbered codes of the wire protocol. They travel as 32-bit numbers; a number that has no name is kept as it is.
#pragma once

#include "base/Enum.h"

namespace gh {

// What the login server calls its port in heartbeats and reconnect replies, whichever port it really listens on.
inline constexpr int kLoginServerPort = 10256;

// What a message asks for or answers. Many serve only between servers.
GH_ENUM(OperationCode, Null = 0, CheckVersion = 1, Registered = 2, Login = 3, UpdataUsersituation = 4, Logout = 5,
        SelectGame = 6, SendCodeToGameServer = 7, Verification = 8, GetRoomInfo = 9, GetAllRoomInfo = 10, JoinRoom = 11,
        QuitRoom = 12, QuitServer = 13, RoomActorBorning = 14, RoomActorActionUpdate = 15,
        RoomBroadcastActorAction = 16, RoomBroadcastActorQuit = 17, GameProcessBroadcast = 18, SendBetInfo = 19,
        GetMagnificationForm = 20, WriteHistory = 21, Web = 22, ManagerChangeClientCridet = 23, BroadcastJP = 24,
        VerificationUserBalance = 25, GetGameSetting = 26, GetHistory = 27, UpdateHistory = 28,
        GetGameInnerAccount = 29, UpdateProbabilitytabl = 30, GetGameOuterAccount = 31, UpdateGameOuterAccount = 32,
        insertUserGamedata = 33, GetEastwardTrekAccountDetailData = 34, ReplaceEastwardTrekAccountDetailData = 35,
        UpdateEastwardTrekAccountDetailData = 36, GetEastwardTrekBigWaterPool = 37, UpdateEastwardTrekBigWaterPool = 38,
        InsertEastwardTrekBigWaterRec = 39, CheckEastwardTrekBigWaterProFitDays = 40, CheckGameServerType = 41,
        UpdateRealJPData = 42, EnforceJPUpdateWebLog = 43, PullJPBonus = 44, EnforceJPInsertAccountData = 45,
        DBPushJPBonus = 46, AskDBPushJPBonus = 47, EnforceAwardUpdateWebLog = 48, HeartBeat = 49, GetJP = 50,
        SendGameInfo = 51, GetJPAcoountData = 52, GetUserAccountData = 53, GetBotModeRuleTable = 54,
        GetGamerServerBot = 55, ModifyPassWord = 56, BroadcastMessage = 57, GetUserTransaction = 58,
        SendBotConfiguration = 59, insertMachineRankData = 60, GetOtherGameData = 61, GetSelfeGameData = 62,
        GetMachineGameData = 63, GetUserPLayJPEnd = 64, InsertCalcLogData = 65, GetSelfeDayMissionData = 66,
        GetSelfLottoTicketData = 67, GetReward = 68, GetSelfSignInData = 69, GetGameRedEnvelope = 70, SyncUserData = 71,
        SetSelfLottoTicketNumber = 72, SendGameRedEnvelope = 73, UpdateReportGameData = 74, VerificationNoLobby = 75,
        QuitRoomNoLobby = 76, VerificationAndUpdateHistory = 77, UpdateFakeBotRank = 78, BroadcastSystemCommand = 79,
        ServerMaintenance = 80, ReConnect = 81, LoginCheckPlayerStatus = 82, GameCheckPlayerStatus = 83,
        UpdateBatchUserStaatus = 84, SendGunAction = 85, RoomBroadcastActorGunAction = 86,
        RoomBroadcastActorFishScript = 87, RoomBroadcastFishCommand = 88, VerificationDB = 89, LockGameStatus = 90,
        VnpayDeposit = 91, VnpayDepositRequest = 92, VnpayPayout = 93, VnpayPayoutRequest = 94, VnpayResultCheck = 95,
        VnpayBankList = 96, VnpayTransactionList = 97, UpdateUserBalance = 98, HypeBigWater = 99,
        WhatsAppModifyPassWord = 100, ApiVerifySession = 101, ReturnToLocalLobby = 102, InsertGameReserveInfo = 117,
        DeleteGameReserveInfo = 118, GetGameReserveInfo = 119, VerificationUserBalancePre = 120,
        UpdataFinalPrizeResult = 121);

// The result of a reply; everything but Ok is a failure.
GH_ENUM(ErrorCode, Ok = 0, InvalidOperation = 1, InvalidParameter = 2, CustomError = 3, InvalidMinStartRateLimit = 4,
        IllegalUser = 5, GameServerNotWork = 6);

// The phase of a round at a shared table: betting, bets collected, result, all players done, over.
GH_ENUM(GameStateCode, None = 0, SetBetTime = 1, GetAllBetInfo = 2, SetGameInfo = 3, GetAllRoomPlayerDone = 4,
        GameEnd = 5);

// What a RoomActorActionUpdate changes.
GH_ENUM(ActorUpdataCode, UpdateCredit = 0, UpdateBetInfo = 1, UpdateGameState = 2, UpdateStar = 3, UpdateGameData = 4);

// Which reward a GetReward claims.
GH_ENUM(RewardType, Mission = 0, LottoTicket = 1, SignIn = 2, StarVoucher = 3, Week = 4, Rebate = 5);

// The levels of the jackpot that all games share.
GH_ENUM(JpAward, None = 0, MINOR = 1, MAJOR = 2, MEGA = 3, SUPER = 4, BONUS = 5);

// A broadcast notice: a pair of marquee texts, or a new announcement.
GH_ENUM(SystemCommand, ServiceNotification = 0, ChangeNotification = 1, RebateInfo = 2);

// What a version check asks for. The Chinese names are the slots (老虎機), the fish games (捕魚機), the lamp-ring games
// (押分機) and the card games (撲克機).
GH_ENUM(VersionCode, APK = 0, Lobby = 1, 老虎機 = 2, 捕魚機 = 3, 押分機 = 4, 撲克機 = 5, AllGames = 10, AD = 99);

// The colour of a marquee text.
GH_ENUM(SystemTextColor, None = 0, Bluegreen = 1, Yellow = 2, Orange = 3, Gold = 4, Green = 5, Skyblue = 6, Red = 7,
        DeepBlue = 8);

// The mode of a spin: plain, with the independent (bought) game, or with the extra bet.
GH_ENUM(PlayGameMode, Normal = 0, Indep = 1, ExBet = 2);

// The weight of a console message.
GH_ENUM(MessageType, General = 0, Warning = 1, Error = 2);

// Whether the console shows general messages (Debug) or only warnings and errors.
GH_ENUM(ConsoleMode, Debug = 0, Release = 1);

// The command of a Web message. The client sends only WebCommand.
GH_ENUM(WebCode, None = 0, RefreshSettingOne = 1, RefreshSettingAll = 2, RefreshJpSetting = 3, ManagerBalanceDeal = 4,
        PlayerBalanceDeal = 5, JpCommandPlayer = 6, JpCommandMachine = 7, AwardCommand = 8, ClearInternalAccount = 9,
        ClearExternalAccount = 10, ClearAllAccount = 11, CreatePlayer = 12, EditPlayerData = 13, LogoutPlayer = 14,
        BlockPlayer = 15, EditPlayerPwd = 16, AddBotUser = 17, GetCalculateInfo = 18, ClearCalculateAccount = 19,
        RefreshBotSetting = 20, RefreshBotEmptySeat = 21, RefreshBotRule = 22, PumpIn = 23, DrainOut = 24,
        JpPumpIn = 25, JpDrainOut = 26, GetGamePlayers = 27, RefreshVerCode = 28, RefreshDayMissionStatus = 29,
        RefreshDayMissionBase = 30, RefreshTask = 31, RefreshTaskAward = 32, RefreshWeekAward = 33, RefreshDrawDay = 34,
        RefreshLottoInfo = 35, RedEnvelopeCommandPlayer = 36, RedEnvelopeCommandMachine = 37,
        RefreshRedEnvelopeRate = 38, RefreshEnergyRate = 39, GetDBQueryCount = 40, ApiCreatePlayer = 41,
        CheckTreasury = 42, JpCommandTreasuryPlayer = 43, JpCommandTreasuryMachine = 44, GetServerStatus = 45,
        SetServerWork = 46, SetServerMaintenance = 47, WebCommand = 48, IndepPumpIn = 49, IndepDrainOut = 50,
        ClearIndepInternalAccount = 51, ClearIndepExternalAccount = 52, ClearIndepAllAccount = 53,
        ClearIndepCalculateAccount = 54, RefreshCountry = 55);

// The rest are numbers of the servers that can appear in messages.
GH_ENUM(GameTypeCode, Other = 0, Slot = 1, Arcade = 2, Fish = 3, Poker = 4);
GH_ENUM(JpLotteryType, FAKE = 0, REAL = 1, Enforce = 2);
GH_ENUM(JpLotteryCast, Normal = 0, WEB = 1, Treasury = 2, Server = 3);
GH_ENUM(CommonInfoCode, Rebate = 1);
GH_ENUM(PlayerPlayType, Normal = 0, Demo = 2);
GH_ENUM(MissionRewardStatus, Error = 0, GetRewardSuccess = 1, MissionNotYet = 2, AlreadyGet = 3);
GH_ENUM(LottoRewardStatus, Error = 0, GetRewardSuccess = 1, NoNumber = 2, Missed = 3, AlreadyGet = 4);
GH_ENUM(ServerWorkEnum, Init = 0, Work = 1, Maintenance = 2);
GH_ENUM(Walletlocation, none = 0, LOCAL = 1, PGS = 2, JILI = 3, FC = 4, AceWin = 5, JDB = 6, DCT = 7, HABA = 8,
        Evolution = 9, KingMidas = 10, SexyBaccarat = 11, FastSpin = 12, Spade = 13, PlayTech = 14, QV = 15);

}  // namespace gh
