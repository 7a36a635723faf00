// The four shared jackpots as the player sees them, and what a bet needs to qualify. Reach it as SpRank().
#pragma once

#include <array>

namespace gh {

// One jackpot's displayed value, which counts up to each new server value in steps of 0.01.
class JackpotCounter {
public:
    static constexpr double RenewTime = 5;  // seconds over which a rise is counted

    double Shown() const { return shown_; }
    double ServerValue() const { return serverValue_; }
    bool IsCounting() const { return stepsLeft_ > 0; }

    // A fall is shown at once. Returns false, changing nothing, for a repeated, negative or non-finite value.
    bool Set(double serverValue);
    void Advance(double seconds);

private:
    double shown_ = 0;
    double serverValue_ = 0;
    double stepsLeft_ = 0;  // whole, but a server's rise may not fit an integer
    double stepDuration_ = 0;
    double stepClock_ = 0;
};

class SpecialRank {
public:
    // The total bets from which half, and all, of a jackpot can be won.
    double HalfJPGetMinBet = 0;
    double AllJPGetMinBet = 0;
    // In a game a level shows its displayed value plus JPGetLevelCount times its base.
    double JPGetLevelCount = 0;
    double SuperBase = 0;
    double MegaBase = 0;
    double MajorBase = 0;
    double MinorBase = 0;
    std::array<double, 4> JpMoneyList{};  // the small jackpots
    int TreasuryStatus = 0;

    // The displayed values.
    double Super() const { return super_.Shown(); }
    double Mega() const { return mega_.Shown(); }
    double Major() const { return major_.Shown(); }
    double Minor() const { return minor_.Shown(); }

    // New values from the server.
    void SetCurSuper(double value);
    void SetCurMega(double value);
    void SetCurMajor(double value);
    void SetCurMinor(double value);

    // One frame of the counting.
    void RunTime(double seconds);

private:
    JackpotCounter super_;
    JackpotCounter mega_;
    JackpotCounter major_;
    JackpotCounter minor_;
};

}  // namespace gh
