// The records of the player and the hall: session, jackpots, histories, missions, lottery and rankings.
#pragma once

#include "net/protocol/Codes.h"
#include "net/protocol/GameKind.h"
#include "net/protocol/Record.h"

namespace gh {

// The player.
struct UserData {
    GH_RECORD(UserData);
    GH_MEMBER(int, memberUniquelID);
    GH_MEMBER(int, entityUID);
    GH_MEMBER(double, SessionID);
    GH_MEMBER(WireText, RemoteEndPoint);
    GH_MEMBER(WireText, IP);
    GH_MEMBER(WireText, memberID);  // account name used to sign in
    GH_MEMBER(WireText, memberPW);
    // The new password in a password change request; the login reply reuses it for four small-jackpot amounts
    // separated by ";".
    GH_MEMBER(WireText, NewPW);
    GH_MEMBER(WireText, Nickname);
    GH_MEMBER(int, Sex);
    GH_MEMBER(WireText, Email);
    GH_MEMBER(double, Balnce);  // the player's credit after the operation
    // A ratio figure of the player; some sign-in requests carry a game-server number here instead.
    GH_MEMBER(int, ratio);
    // Win of the last round or the credit moved by the operation.
    GH_MEMBER(double, WinCredit);
    // The player's place or status as the login server keeps it.
    GH_MEMBER(std::int16_t, Usersituation);
    GH_MEMBER(int, Energy);
    GH_MEMBER(int, Star);
    GH_MEMBER(int, LogUid);
    // Red-envelope amount waiting for the player (greater than 0 means one is waiting).
    GH_MEMBER(double, GameRedEnvelope);
    GH_MEMBER(double, Profit);
    GH_MEMBER(double, Pool);
    // Free text; the login reply packs display and service settings in it, fields separated by "#" and ";".
    GH_MEMBER(WireText, ExtInfo);
    GH_MEMBER(TextMap<SystemTextColor>, SysTemText);  // system texts to show, each with its colour
};

// One entry of the list of player statuses a server sends in bulk.
struct UserStatus {
    GH_RECORD(UserStatus);
    GH_MEMBER(int, memberUniquelID);
    GH_MEMBER(std::int16_t, Usersituation);
};

// A game server's address.
struct ServerData {
    GH_RECORD(ServerData);
    GH_MEMBER(WireText, IP);
    GH_MEMBER(int, Port);
    GH_MEMBER(int, EmptSeatNum);
};

// Version check over the general envelope.
struct VersionInfo {
    GH_RECORD(VersionInfo);
    GH_MEMBER(VersionCode, type);
    // The answer: a version text per asked item, keyed by the game's GameServerCode when a class of games was asked
    // for and by 0 for the lobby or the adverts; the version is the part of the text before the first ";".
    GH_MEMBER(IntMap<std::string>, SameTypeGameVersion);
    GH_MEMBER(int, SameTypeGameCount);
};

// The lobby jackpot: current values and settings.
struct JPInfo {
    GH_RECORD(JPInfo);
    GH_MEMBER(double, Super);
    GH_MEMBER(double, Mege);
    GH_MEMBER(double, Major);
    GH_MEMBER(double, Minor);
    GH_MEMBER(double, SuperBase);
    GH_MEMBER(double, MegeBase);
    GH_MEMBER(double, MajorBase);
    GH_MEMBER(double, MinorBase);
    GH_MEMBER(double, HalfJPGetMinBet);  // smallest bet that can win half a jackpot
    GH_MEMBER(double, AllJPGetMinBet);   // smallest bet that can win a whole jackpot
    // Number of jackpot levels: a total bet of at least d x AllJPGetMinBet reaches level d, up to this count; the
    // hall's jackpot total counts the base values this many times.
    GH_MEMBER(int, JPGetLevelCount);
    GH_MEMBER(int, TreasuryStatus);
};

// One lobby jackpot win, for the jackpot board.
struct JPAccountData {
    GH_RECORD(JPAccountData);
    GH_MEMBER(JpAward, JPType);
    GH_MEMBER(WireText, GameNmae);
    GH_MEMBER(double, TotalWin);
    GH_MEMBER(WireText, User);
    GH_MEMBER(WireText, DateTime);
};

// A command to hand a lobby jackpot to a machine or a player.
struct PushJPData {
    GH_RECORD(PushJPData);
    GH_MEMBER(JpAward, JPType);
    GH_MEMBER(bool, SurplusRegulate);
    GH_MEMBER(bool, IsAccount);
    GH_MEMBER(int, CommandType);
    GH_MEMBER(int, MachineUid);
    GH_MEMBER(int, PlayerUid);
};

// A history query and its paging.
struct UserAccountData {
    GH_RECORD(UserAccountData);
    GH_MEMBER(GameServerCode, GameType);
    GH_MEMBER(WireText, StartTime);
    GH_MEMBER(WireText, EndTime);
    GH_MEMBER(int, CurrentPage);  // page asked for (first page 1) / page returned
    GH_MEMBER(int, TotalPage);
    GH_MEMBER(int, DataUnitNum);  // rows per page
};

// One row of a game history.
struct UserGameAccountData {
    GH_RECORD(UserGameAccountData);
    GH_MEMBER(WireText, SerialNo);
    GH_MEMBER(WireText, LogTime);
    GH_MEMBER(double, startBalance);
    GH_MEMBER(double, TotalBet);
    GH_MEMBER(double, TotalWin);
    GH_MEMBER(double, EndBalance);
    GH_MEMBER(WireText, Result);
    // The round's play details, items separated by ";"; each game reads its own layout.
    GH_MEMBER(WireText, PlayInfo);
    GH_MEMBER(WireText, JPType);
    GH_MEMBER(WireText, JPWin);
};

// A history query together with its rows, as a server hands them to its packer.
struct SearchUserGameAccountInfo {
    GH_RECORD(SearchUserGameAccountInfo);
    GH_MEMBER(Maybe<UserAccountData>, mUserAccountData);
    GH_MEMBER(WireList<UserGameAccountData>, mUserGameAccountDataList);
};

// One deposit or withdrawal record.
struct UserTransaction {
    GH_RECORD(UserTransaction);
    GH_MEMBER(WireText, TransactionNo);
    GH_MEMBER(WireText, TransactionTime);
    GH_MEMBER(WireText, TransactionType);
    GH_MEMBER(WireText, PaymentType);
    GH_MEMBER(double, TransactionAmount);
    GH_MEMBER(WireText, Status);
};

// One daily mission.
struct PlayerDayMissionInfo {
    GH_RECORD(PlayerDayMissionInfo);
    GH_MEMBER(int, UID);
    GH_MEMBER(int, MissionID);
    GH_MEMBER(int, Status);
    GH_MEMBER(WireText, TaskDetail);
    GH_MEMBER(WireText, AwardDetail);
    GH_MEMBER(WireText, BuildTime);
};

// The player's daily and weekly missions.
struct DayMissionInfo {
    GH_RECORD(DayMissionInfo);
    GH_MEMBER(int, WeekMissionStatus);
    GH_MEMBER(int, WeekMissionCount);
    GH_MEMBER(WireText, WeekMissionAward);
    GH_MEMBER(WireList<PlayerDayMissionInfo>, playerDayMissionInfo);
};

// One ticket.
struct LottoTicketData {
    GH_RECORD(LottoTicketData);
    GH_MEMBER(int, TicketUID);
    GH_MEMBER(WireText, ISSNID);
    GH_MEMBER(int, UserUID);
    GH_MEMBER(int, Status);
    GH_MEMBER(WireText, TicketNumber);
    GH_MEMBER(WireText, PrizeType);
    GH_MEMBER(WireText, TimeStamp);
};

// One issue of the 4-digit lottery.
struct PhaseLottoTicketData {
    GH_RECORD(PhaseLottoTicketData);
    GH_MEMBER(WireText, FirstPrize);
    GH_MEMBER(WireText, SecondPrize);
    GH_MEMBER(WireText, ThirdPrize);
    GH_MEMBER(WireText, SpecialPrize);
    GH_MEMBER(WireText, ClosureTime);
    GH_MEMBER(WireText, CurrentTime);
    GH_MEMBER(WireList<LottoTicketData>, lottoTicketData);
};

// The player's lottery tickets, by issue.
struct UserLottoTicketData {
    GH_RECORD(UserLottoTicketData);
    GH_MEMBER(WireText, Prev_ISSNID);
    GH_MEMBER(WireText, Next_ISSNID);
    // Per issue number, that issue's draw and the player's tickets; readers skip an entry whose key is empty.
    GH_MEMBER(TextMap<PhaseLottoTicketData>, userLottoTicketData);
};

// Choosing the number of a ticket.
struct SetLottoTicketNumber {
    GH_RECORD(SetLottoTicketNumber);
    GH_MEMBER(int, TicketUID);
    GH_MEMBER(WireText, TicketNumber);
    GH_MEMBER(WireText, Result);
};

// One win record of a player, shown in another player's member panel.
struct UserRankStru {
    GH_RECORD(UserRankStru);
    GH_MEMBER(WireText, GameName);
    GH_MEMBER(int, RankType);
    GH_MEMBER(WireText, RankData);
    GH_MEMBER(WireText, BuildTime);
};

// One ranking of a machine.
struct MachineRankStru {
    GH_RECORD(MachineRankStru);
    GH_MEMBER(int, RankType);
    GH_MEMBER(int, RankCount);
    GH_MEMBER(WireText, RankData);
    GH_MEMBER(WireText, RankList);
};

// A machine's counters.
struct MachineGameData {
    GH_RECORD(MachineGameData);
    GH_MEMBER(int, AllRunCount);
    GH_MEMBER(int, PrizeCount);
};

// A command the server broadcasts to all clients.
struct SystemCommandData {
    GH_RECORD(SystemCommandData);
    GH_MEMBER(SystemCommand, Command);
    GH_MEMBER(TextMap<std::string>, Instruction);
    GH_MEMBER(WireList<int>, DataList);
    GH_MEMBER(WireList<std::string>, Message);
};

// An operation code alone.
struct OperationCodeData {
    GH_RECORD(OperationCodeData);
    GH_MEMBER(OperationCode, operationCode);
};

}  // namespace gh
