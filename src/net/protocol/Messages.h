// The messages that travel on their own beside the envelope GameData. MsgType tells the receiver which one it has.
#pragma once

#include "net/protocol/BackOfficeRecords.h"

namespace gh {

// The player's identity and state; the client sends it on returning from an outside provider's game.
// It repeats UserData's members flat, with defaults of its own, so it can't hold one: the login server reads it so.
struct VerificationData {
    GH_RECORD(VerificationData);
    GH_MEMBER(WireText, MsgType, "VerificationData");
    GH_MEMBER(OperationCode, operationCode);
    GH_MEMBER(ErrorCode, errorCode);
    GH_MEMBER(GameServerCode, gameServerCode);
    GH_MEMBER(int, memberUniquelID);
    GH_MEMBER(int, entityUID);
    GH_MEMBER(double, SessionID);
    GH_MEMBER(WireText, RemoteEndPoint, "");
    GH_MEMBER(WireText, IP, "");
    GH_MEMBER(WireText, memberID, "");
    GH_MEMBER(WireText, memberPW, "");
    GH_MEMBER(WireText, NewPW, "");
    GH_MEMBER(WireText, Nickname, "");
    GH_MEMBER(int, Sex, 1);
    GH_MEMBER(WireText, Email, "");
    GH_MEMBER(double, Balnce);
    GH_MEMBER(int, ratio);
    GH_MEMBER(double, WinCredit);
    GH_MEMBER(std::int16_t, Usersituation);
    GH_MEMBER(int, Energy);
    GH_MEMBER(int, Star);
    GH_MEMBER(int, LogUid);
    GH_MEMBER(double, GameRedEnvelope);
    GH_MEMBER(double, Profit);
    GH_MEMBER(double, Pool);
    GH_MEMBER(WireText, ExtInfo, "");
    GH_MEMBER(Maybe<DBCacheData>, DbcacheData);
};

// A server's keep-alive probe, with its port, and the client's answer.
struct HeartBeatData {
    GH_RECORD(HeartBeatData);
    GH_MEMBER(WireText, MsgType, "HeartBeatData");
    GH_MEMBER(OperationCode, operationCode);
    GH_MEMBER(int, Port);
};

// The lock status of the games, pushed by the login server.
struct LockGameData {
    GH_RECORD(LockGameData);
    GH_MEMBER(WireText, MsgType, "LockGameData");
    GH_MEMBER(OperationCode, operationCode);
    GH_MEMBER(IntMap<int>, LockGameList, kPresent);
};

// One shot or hit of a fish game; the server broadcasts it to every seat. GunNum is the seat.
struct GunActionInfo {
    GH_RECORD(GunActionInfo);
    GH_MEMBER(WireText, MsgType, "GunActionInfo");
    GH_MEMBER(OperationCode, operationCode);
    GH_MEMBER(int, GunNum);
    GH_MEMBER(WireText, Action, "");
    GH_MEMBER(double, GunAngle);
    GH_MEMBER(int, GunType);
    GH_MEMBER(double, BetCoin);
    GH_MEMBER(int, FishNo);
    GH_MEMBER(double, Credit);
    GH_MEMBER(double, Win);
    GH_MEMBER(WireText, Info, "");
    GH_MEMBER(double, GameRedEnvelope);
    GH_MEMBER(int, Star);
    GH_MEMBER(int, Energy);
    GH_MEMBER(int, ExtData1);
    GH_MEMBER(double, ExtData2);
    GH_MEMBER(WireText, ExtInfo, "");
};

// A registration, and its reply with the result in Status.
struct UserRegisteredData {
    GH_RECORD(UserRegisteredData);
    GH_MEMBER(WireText, MsgType, "UserRegisteredData");
    GH_MEMBER(OperationCode, operationCode);
    GH_MEMBER(WireText, Status);
    GH_MEMBER(WireText, UserAccount);
    GH_MEMBER(WireText, Password);
    GH_MEMBER(WireText, CPassword);
    GH_MEMBER(WireText, ManagerAccount);
    GH_MEMBER(WireText, RemoteEndPoint);
    GH_MEMBER(WireText, PhoneNumber);
    GH_MEMBER(WireText, IntroducerAccount);
};

// Reads or changes the phone number; Type is "GetPhoneNumber" or "EditPhoneNumber".
struct PhoneNumberData {
    GH_RECORD(PhoneNumberData);
    GH_MEMBER(WireText, MsgType, "PhoneNumberData");
    GH_MEMBER(WireText, Type);
    GH_MEMBER(WireText, Status);
    GH_MEMBER(int, UserUID);
    GH_MEMBER(WireText, PhoneNumber);
};

// A named command with one text argument.
struct CommonCommandData {
    GH_RECORD(CommonCommandData);
    GH_MEMBER(WireText, MsgType, "CommonCommandData");
    GH_MEMBER(WireText, CommandType);
    GH_MEMBER(WireText, CommandContext);
};

// A promotion or ranking notice that the server broadcasts.
struct CommonMessageData {
    GH_RECORD(CommonMessageData);
    GH_MEMBER(WireText, MsgType, "CommonMessageData");
    GH_MEMBER(WireText, CommandType);
    GH_MEMBER(WireText, CommandContext);
    GH_MEMBER(int, Instruction);
    GH_MEMBER(gh::GameServerCode, GameServerCode);
    GH_MEMBER(int, UserUID);
    GH_MEMBER(TextMap<std::string>, DataContext);
    GH_MEMBER(WireList<int>, UserList);
};

// A status command between servers.
struct GameServerStatusData {
    GH_RECORD(GameServerStatusData);
    GH_MEMBER(WireText, MsgType, "GameServerStatusData");
    GH_MEMBER(WireText, CommandType);
    GH_MEMBER(WireText, CommandContext);
    GH_MEMBER(int, Instruction);
    GH_MEMBER(gh::GameServerCode, GameServerCode);
};

// A query named by Command, and its reply with the results in Message and Data.
struct CommonInfoData {
    GH_RECORD(CommonInfoData);
    GH_MEMBER(WireText, MsgType, "CommonInfoData");
    GH_MEMBER(WireText, Command, "");
    GH_MEMBER(GameServerCode, GameServer);
    GH_MEMBER(int, MachineUID);
    GH_MEMBER(int, UserUID);
    GH_MEMBER(int, Type);
    GH_MEMBER(WireText, Message, "");
    GH_MEMBER(TextMap<std::string>, Data, kPresent);
};

}  // namespace gh
