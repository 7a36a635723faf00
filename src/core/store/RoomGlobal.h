// The settings of the room the player has joined, and the checks of a bet against them. Reach it as Room().
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "base/Shared.h"
#include "net/protocol/Codes.h"
#include "net/protocol/RoomRecords.h"

namespace gh {

// The results of RoomGlobal::確認押注.
inline constexpr int kBetInRange = 0;
inline constexpr int kBetTooLow = 1;
inline constexpr int kBetTooHigh = 2;

struct RoomGlobal : Shared<RoomGlobal> {
    bool IsFastGame = false;
    bool isWait = false;
    int BetTime = 0;  // seconds of an arcade round's betting; a game counter in the bingo-line slots
    int Keeptime = 0;
    double ConversionRaito = 0;  // scores per coin; 0 or less leaves the hall's rate in force
    double MinRateLimit = 0;     // smallest total bet
    double MaxRateLimit = 0;     // largest total bet
    double MinStartRateLimit = 0;
    double DefaultBet = 0;
    int DefaultLevel = 0;
    int LineMaxLimit = 0;  // in the level games, the number of levels
    int BackGroundIndex = 0;
    double IndepMinRateLimit = 0;
    double IndepMaxRateLimit = 0;
    int IndepGameBetMulti = 100;
    std::vector<double> BetUnit;  // lowest first
    std::vector<double> ExtraBetUnit;
    std::vector<double> IndepGameBetMultiLevel;
    std::vector<int> LevelUnit;
    int ResetLockBetSetting = 0;  // 1 from a change of BetUnit until the bet panel has seen it
    GameStateCode state = GameStateCode::None;
    std::map<int, int> MagnificationForm;   // the pay table: symbol * 10 + count to odds
    std::vector<HistoryInfo> mHistroyInfo;  // an arcade room's recent results

    int LineMinLimit() const { return lineMinLimit_; }
    // Also sets the player's LineCount.
    void SetLineMinLimit(int lines);

    // Numbers joined by '_'. An item that is no number throws std::invalid_argument and leaves the ladder as it was.
    void SettingBetUnit(std::string_view text);
    void SettingLevelUnit(std::string_view text);
    // A JSON object whose "EXBET", or "INDEP", holds numbers joined by '_'. What cannot be read is skipped.
    void SettingExtraBetUnit(std::string_view json);
    void SettingIndepMultiplies(std::string_view json);

    // Without an index: at the player's. Bet units clamp the index; the other indexed forms throw outside the ladder.
    double GetBetUnitValue() const;
    double GetBetUnitValue(int index) const;
    double GetExtraBetUnitValue() const;
    double GetExtraBetUnitValue(int index) const;
    double GetIndepMultiLevelValue() const;
    double GetIndepMultiLevelValue(int index) const;

    // Sets a room up for a game that runs without a server.
    void TestProJectSetting(std::string_view betUnits, double minBet, int minLines, int maxLines);

    // Scores per coin.
    double 計算幣分單位() const;
    // The player's total bet against the room's limits: kBetInRange, kBetTooLow or kBetTooHigh.
    int 確認押注() const;
    // The credit covers the total bet.
    bool 確認金額() const;
    // The bet may be played.
    bool 確認押注金額() const;

private:
    int lineMinLimit_ = 0;
};

inline RoomGlobal& Room() {
    return RoomGlobal::Get();
}

}  // namespace gh
