// How money is shown, and the switches that bet panels and game states share. Reach it as UserInterfaceInfo().
// Amounts are always money; the texts show them as money or as scores, as the sign-in reply configured.
#pragma once

#include <map>
#include <string>

#include "base/Enum.h"
#include "net/protocol/GameKind.h"

namespace gh {

GH_ENUM(BetUIKind, None, Left, Right);
GH_ENUM(Orientation, None, Horizontal, Vertical);
GH_ENUM(MuteKind, None, Room, Hall);
GH_ENUM(RateKind, None, Money, Score);

// The ShowType of the conversions.
inline constexpr int kShowInCurrentUnit = 0;
inline constexpr int kShowAsScore = 1;
inline constexpr int kShowAsMoney = 2;
inline constexpr int kShowShort = 3;  // money without padding or groups, scores without decimals

struct InterfaceInfomation {
    bool IsRate = false;
    double Rate = 0;  // the hall's scores per coin
    int ExchangeRatio = 1;
    int DecimalPlaces = 2;
    int ScoreDecimalPlaces = 0;
    int RateType = 1;                // 0 always scores, 3 always money, otherwise scores while IsRate
    int CreditDisplay_MaxLimit = 1;  // in units of 10,000
    int CreditRound = 3;
    int PrecisionRound = 4;
    int History_ShowType = 0;  // 1: history shows scores
    double History_ScoreRate = 0;
    double History_MoneyRate = 0;
    std::map<GameServerCode, std::string> GameBetRangeDict;

    int AutoTime = 0;  // spins left; the games count it down
    int AutoTimeUnlimited = 1000;
    bool AutoLoop = false;
    bool Auto = false;
    bool FreeAuto = false;
    bool IsPlaying = false;
    bool IsBetSetting = false;
    bool IsAutoSetting = false;
    bool IsQuick = false;  // turbo
    int QuickSpeedLevel = 0;
    bool IsAuto = true;  // bonus stages proceed by themselves
    bool IsExtraBet = false;
    bool IsExtraBetLock = false;
    bool IsHighQuality = false;
    bool IsMute = false;
    std::string MuteSettingFile;
    bool IsBuyIndepGame = false;
    bool IsAutoTestSetting_Fish = false;
    BetUIKind BetUIOientation = BetUIKind::Right;
    Orientation GameOientation = Orientation::Horizontal;
    bool BackToWait = false;

    // The room's rate in a game that has one, else the hall's.
    double GetCurRate() const;
    // Shown units per coin.
    double 計算幣分單位() const { return CalConvertRatio(IsRate); }
    double CalConvertRatio(bool isRate) const;
    RateKind GetRateKind() const;
    double GetCreditDisplay_MaxLimit() const;

    // Both round down to `point` decimals, after a first rounding that absorbs floating-point noise.
    double MoneyConvertScore(double money, double rate, int point) const;
    double RoundDownPoint(double number, int point) const;

    // The _Symbol forms shorten with "k", and _Symbol_M with "m" too, from limits given in the shown unit; their
    // ShowType 1 drops the decimals. `isFormat` adds group separators and fixed decimals.
    std::string ScoreConvertRatioForText(double score, int ShowType = kShowInCurrentUnit) const;
    std::string ScoreConvertRatioForText_Symbol(double score, double minLimit, int ShowType = 0) const;
    std::string ScoreConvertRatioForText_Symbol_M(double score, double minLimit, double minLimit_m,
                                                  int ShowType = 0) const;
    std::string CreditConvertRatioForText(double credit, bool isRate, bool isFormat, bool isCurrencySymbol) const;
    std::string CreditConvertRatioForText_Symbol(double credit, bool isFormat, bool isCurrencySymbol,
                                                 double minLimit_k) const;
    std::string CreditConvertRatioForText_Symbol_M(double credit, bool isFormat, bool isCurrencySymbol,
                                                   double minLimit_k, double minLimit_m) const;
    std::string HistoryConvertRatioForText(double score) const;

    void AutoStart_LOOP();
    void AutoStart_Times(int Value);
    bool CheckAuto() const { return AutoLoop || Auto; }
    // 2 endless, 1 counted, 0 off.
    int CheckAutoType() const;
    void AutoReset();
    void FreeAutoStart(bool state) { FreeAuto = state; }
    bool CheckFreeAuto() const { return FreeAuto; }
    void FreeAutoReset() { FreeAuto = false; }

    // The hall and the rooms each remember their own mute switch; this picks the preference.
    void LoadingMuteSetting(MuteKind type);
    std::string GetMuteSettingName() const;
};

}  // namespace gh
