// The message family of the version check at start-up. It is kept apart so that an app of any age can still learn that
// it must update.
#pragma once

#include "base/Enum.h"
#include "net/protocol/Record.h"

namespace gh {

GH_ENUM(VerOperationCode, Null = 0, CheckVersion = 1, ConnectCompleted = 2);
GH_ENUM(VerErrorCode, Ok = 0, InvalidOperation = 1, InvalidParameter = 2, CustomError = 3, InvalidMinStartRateLimit = 4,
        IllegalUser = 5);
GH_ENUM(VerVersionCode, APK = 0);
GH_ENUM(VerSystemTextColor, None = 0, Bluegreen = 1, Yellow = 2, Orange = 3, Gold = 4, Green = 5, Skyblue = 6, Red = 7,
        DeepBlue = 8);

// In the version reply, memberID carries the base address of the downloads.
struct VerUserData {
    GH_RECORD(VerUserData);
    GH_MEMBER(int, memberUniquelID);
    GH_MEMBER(double, SessionID);
    GH_MEMBER(WireText, RemoteEndPoint);
    GH_MEMBER(WireText, IP);
    GH_MEMBER(WireText, memberID);
    GH_MEMBER(WireText, memberPW);
    GH_MEMBER(WireText, NewPW);
    GH_MEMBER(WireText, Nickname);
    GH_MEMBER(int, Sex);
    GH_MEMBER(WireText, Email);
    GH_MEMBER(double, Balnce);
    GH_MEMBER(int, ratio);
    GH_MEMBER(double, WinCredit);
    GH_MEMBER(std::int16_t, Usersituation);
    GH_MEMBER(int, Energy);
    GH_MEMBER(int, Star);
    GH_MEMBER(double, GameRedEnvelope);
    GH_MEMBER(TextMap<VerSystemTextColor>, SysTemText);
};

// Entry 0 of SameTypeGameVersion holds the app version before its first ";".
struct VerVersionInfo {
    GH_RECORD(VerVersionInfo);
    GH_MEMBER(VerVersionCode, type);
    GH_MEMBER(IntMap<std::string>, SameTypeGameVersion);
    GH_MEMBER(int, SameTypeGameCount);
};

// In the version reply, DebugMessage is the announcement.
struct VerGameData {
    GH_RECORD(VerGameData);
    GH_MEMBER(WireText, MsgType, "VerGameData");
    GH_MEMBER(VerOperationCode, operationCode);
    GH_MEMBER(VerErrorCode, errorCode);
    GH_MEMBER(WireText, DebugMessage);
    GH_MEMBER(Maybe<VerUserData>, userData);
    GH_MEMBER(Maybe<VerVersionInfo>, versionData);
};

}  // namespace gh
