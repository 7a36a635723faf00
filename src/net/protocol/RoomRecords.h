// The records of rooms, rounds, bets and fish tables. The general-purpose members (Prize, LeftWild_X, ExtData2 and the
// like) mean something different in each game.
#pragma once

#include "net/protocol/Codes.h"
#include "net/protocol/GameKind.h"
#include "net/protocol/Record.h"

namespace gh {

// Room and seat of a request.
struct RoomData {
    GH_RECORD(RoomData);
    GH_MEMBER(int, UniquelID);
    GH_MEMBER(int, MachineUID);
    GH_MEMBER(std::int16_t, roomIndex);
    GH_MEMBER(std::int16_t, SeatIndex);
};

// One room, i.e. one machine, of a game.
struct RoomInfo {
    GH_RECORD(RoomInfo);
    GH_MEMBER(int, RoomIndex);
    GH_MEMBER(WireText, RoomName);
    GH_MEMBER(int, Limit);
    GH_MEMBER(int, BetTime);
    GH_MEMBER(int, Keeptime);
    GH_MEMBER(double, ConversionRaito);
    GH_MEMBER(double, MinRateLimit);  // smallest bet allowed
    GH_MEMBER(double, MaxRateLimit);  // largest bet allowed
    GH_MEMBER(int, LineMinLimit);
    GH_MEMBER(int, LineMaxLimit);
    GH_MEMBER(double, MinStartRateLimit);  // smallest bet with which a round may start
    GH_MEMBER(WireText, BetUnit);          // the bet steps, decimal numbers separated by "_"
    GH_MEMBER(WireText, LevelUnit);        // the bet levels, integers separated by "_"
    GH_MEMBER(int, RoomUserCount);
    // One entry per seat; each entry is comma-separated: the first item is the seated player's unique number (-1 for a
    // free seat), the second that player's sex; readers use these two items.
    GH_MEMBER(WireList<std::string>, SeatArray);
    GH_MEMBER(int, BackGroundIndex);
    GH_MEMBER(bool, IsFastGame);
    GH_MEMBER(WireList<int>, ExtData1);
    GH_MEMBER(WireList<double>, ExtData2);
    GH_MEMBER(double, IndepMinRateLimit);  // smallest bet of the independent (side) game
    GH_MEMBER(double, IndepMaxRateLimit);
    GH_MEMBER(int, IndepGameBetMulti);
    GH_MEMBER(int, DefaultLevel);
    GH_MEMBER(double, DefaultBet);
    // A JSON object of text members; member "EXBET" holds the extra-bet steps and member "INDEP" the independent-game
    // multipliers, each as numbers separated by "_"; other members may be present.
    GH_MEMBER(WireText, ExtInfo);
};

// Timing of a multi-player round.
struct GameTimeInfo {
    GH_RECORD(GameTimeInfo);
    GH_MEMBER(int, Bettime);
    GH_MEMBER(bool, isWait);
};

// One player in a room.
struct RoomPlayerInfo {
    GH_RECORD(RoomPlayerInfo);
    GH_MEMBER(std::int16_t, Seatindex);  // seat; 0 means not seated
    GH_MEMBER(int, memberUniquelID);
    GH_MEMBER(int, UserAccount);
    GH_MEMBER(WireText, Nickname);
    GH_MEMBER(std::int16_t, Sex);
    GH_MEMBER(WireText, Message);
};

// A player's arrival, move or round end in a multi-player room.
struct RoomActionInfo {
    GH_RECORD(RoomActionInfo);
    GH_MEMBER(int, memberUniquelID);
    GH_MEMBER(WireText, Nickname);
    GH_MEMBER(std::int16_t, Sex);
    // The room; 0 means the message concerns no room and readers ignore it.
    GH_MEMBER(std::int16_t, Roomindx);
    GH_MEMBER(std::int16_t, Seatindex);
    GH_MEMBER(bool, IsGameEnd);  // in a request: the sender has finished showing the round
    GH_MEMBER(WireList<RoomPlayerInfo>, RoomPlayerInfos);
};

// A player left the room.
struct RoomActorQuit {
    GH_RECORD(RoomActorQuit);
    GH_MEMBER(int, memberUniquelID);
};

// The round result, the pay table and the game's jackpot values.
struct GameInfo {
    GH_RECORD(GameInfo);
    // The pay table, as pairs in a flat list (always an even number of items): key, multiplier, key, multiplier, ...;
    // the line games form the key as symbol x 10 + count of symbols.
    GH_MEMBER(WireList<int>, MagnificationForm);
    GH_MEMBER(int, Prize);
    GH_MEMBER(IntMap<int>, MainLamp);
    GH_MEMBER(IntMap<int>, SubLamp);
    // Banker, player or tie result of a lamp-ring round (0 none, 1 banker, 2 player, 3 tie); game-specific elsewhere.
    GH_MEMBER(int, BankerPlayer);
    GH_MEMBER(bool, OpenPrizeType);
    // Game-specific; many slots put the free games won in this round here.
    GH_MEMBER(int, LeftRollActor);
    GH_MEMBER(int, RightRollActor);
    GH_MEMBER(WireList<int>, EnemyFightMove);
    GH_MEMBER(WireList<int>, PlayerFightMove);
    GH_MEMBER(double, Bonus);
    // The symbol of every cell, in cell order (list position = cell key).
    GH_MEMBER(WireList<int>, SlotIcon);
    // Per-cell multipliers, parallel to SlotIcon, in games that have them.
    GH_MEMBER(WireList<int>, WildMultiplier);
    // Free-game state of the round: 0 none; 1 while the round belongs to or starts free games; a few games use further
    // values.
    GH_MEMBER(int, FreeGameAction);
    GH_MEMBER(int, FreeGameTotalRound);
    GH_MEMBER(int, FreeGameRound);  // free games played so far
    GH_MEMBER(int, FreeGameMultiplier);
    GH_MEMBER(double, FreeGameTotalWin);
    GH_MEMBER(double, FreeGameFeatureWin);
    GH_MEMBER(int, FreeGameType);
    GH_MEMBER(int, FreeGameMode);
    GH_MEMBER(WireList<int>, LeftWild_X);
    GH_MEMBER(WireList<int>, RightWild_X);
    GH_MEMBER(int, JpGameType);  // kind of the game's own jackpot hit in the round
    GH_MEMBER(double, JpGamePoint);
    GH_MEMBER(double, JpGrand);
    GH_MEMBER(double, JpMajor);
    GH_MEMBER(double, JpMinor);
    GH_MEMBER(double, JpMini);
    GH_MEMBER(double, JpMultiplier);
    GH_MEMBER(WireList<double>, ExtData2);
    GH_MEMBER(WireList<std::string>, ExtData3);
    GH_MEMBER(JpAward, JPType);  // lobby jackpot won in this round (None when none)
    GH_MEMBER(double, JPPoint);
    GH_MEMBER(bool, AllGetJP);  // the whole lobby jackpot was paid out, not half of it
    GH_MEMBER(int, JPCommandType);
    GH_MEMBER(int, GameMode);
    GH_MEMBER(int, IndepGameRestRound);
    GH_MEMBER(int, IndepGameThisRound);
};

// One past round of a multi-player lamp-ring game.
struct HistoryInfo {
    GH_RECORD(HistoryInfo);
    GH_MEMBER(int, HistoryUID);
    // Banker, player or tie result (0 none, 1 banker, 2 player, 3 tie).
    GH_MEMBER(int, BankPlayer);
    GH_MEMBER(WireList<int>, MainLamp);  // lamps of the main ring; the first is the main lamp hit
    GH_MEMBER(int, PrizType);
    GH_MEMBER(WireList<int>, SubLamp);
    GH_MEMBER(double, Bonus1);
    GH_MEMBER(double, Bonus2);
    GH_MEMBER(double, Bonus3);
    GH_MEMBER(int, JP1);
    GH_MEMBER(int, JP2);
    GH_MEMBER(int, JP3);
    GH_MEMBER(TextMap<std::string>, ExtInfo);
};

// A player's energy and star figures, inside BetInfo.
struct Equipment {
    GH_RECORD(Equipment);
    GH_MEMBER(int, Energy);
    GH_MEMBER(int, Star);
    GH_MEMBER(int, Instruction);
    GH_MEMBER(WireText, CommandType);
    GH_MEMBER(TextMap<std::string>, ExtInfo);
};

// A red envelope handed to a player, inside BetInfo.
struct RedEnvelope {
    GH_RECORD(RedEnvelope);
    GH_MEMBER(int, LogUid);
    GH_MEMBER(int, MachineUid);
    GH_MEMBER(int, UserUid);
    GH_MEMBER(double, EnvelopeValue);
};

// The bets of a round.
struct BetInfo {
    GH_RECORD(BetInfo);
    GH_MEMBER(WireList<double>, Info);  // the bet on every line or betting area, in order
    GH_MEMBER(int, LevelInfo);
    GH_MEMBER(double, PlayInfo);  // the bet amount of the round
    GH_MEMBER(IntMap<bool>, AskRedEnvelope);
    GH_MEMBER(WireList<int>, IllegalUser);          // players whose bet was refused
    GH_MEMBER(WireList<int>, illegalMinStartRate);  // players whose bet is below the smallest start bet
    GH_MEMBER(IntMap<Equipment>, UserEquipment);
    GH_MEMBER(IntMap<RedEnvelope>, UserRedEnvelope);
    // Bets of everybody at the table, keyed by seat; each value lists the bet per betting area in area order.
    GH_MEMBER(IntMap<std::vector<double>>, AllRoomActorBetinfo);
    GH_MEMBER(IntMap<double>, AllRoomActorCreditInfo);  // credit of everybody at the table, keyed by seat
    // In requests: the free-game kind or the extra-bet choice of the spin.
    GH_MEMBER(int, PlayMode);
    GH_MEMBER(int, GameMode);
    GH_MEMBER(double, IndepPlayInfo);  // bet of the independent game
    GH_MEMBER(WireText, ExtInfo);
};

// General-purpose containers whose contents the operation decides.
struct ExtraData {
    GH_RECORD(ExtraData);
    GH_MEMBER(WireList<int>, Data1);
    GH_MEMBER(WireList<std::string>, Data2);
    GH_MEMBER(IntMap<int>, Data3);
    GH_MEMBER(TextMap<std::string>, Data4);
    GH_MEMBER(WireList<double>, Data5);
};

// One gun platform.
struct GunPlatformInfo {
    GH_RECORD(GunPlatformInfo);
    GH_MEMBER(int, GunPlatformNo);
    GH_MEMBER(WireText, PlayerID);
    GH_MEMBER(double, Credit);
    GH_MEMBER(WireText, Action);
    GH_MEMBER(double, GunAngle);
    GH_MEMBER(int, GunType);
    GH_MEMBER(double, BetCoin);  // bet per shot
};

// One fish on its path.
struct FishPathInfo {
    GH_RECORD(FishPathInfo);
    GH_MEMBER(int, No);
    GH_MEMBER(int, FishType);
    GH_MEMBER(int, PathType);
    GH_MEMBER(double, SyncValue);  // how far along the path it is
    GH_MEMBER(double, TotalTime);  // time the whole path takes
    GH_MEMBER(WireText, Info);
};

// A fish room's state when the player enters.
struct FishingGameInit {
    GH_RECORD(FishingGameInit);
    GH_MEMBER(int, ScenesType);
    GH_MEMBER(WireList<GunPlatformInfo>, mGunPlatformInfoList, kPresent);
    GH_MEMBER(WireList<FishPathInfo>, mFishPathInfoList, kPresent);
};

// A fish-room command.
struct FishCommand {
    GH_RECORD(FishCommand);
    GH_MEMBER(WireText, Command);
};

}  // namespace gh
