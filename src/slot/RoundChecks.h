// What every slot asks about the round in the stores, and the choice of celebration.
#pragma once

#include <vector>

#include "core/Stores.h"

namespace gh {

// The values of InterfaceInfomation::CheckAutoType.
inline constexpr int kAutoCounted = 1;
inline constexpr int kAutoEndless = 2;
// Celebration types run from 0 to 6; from this one on the big-win show plays.
inline constexpr int kFirstCelebratedType = 3;

// A free game is open: from the spin that wins it until the reset after its last spin.
bool CheckFreeGame();
// That free game has no spins left.
bool FreeGameEnd();
// The round in the store won the free game; is one of its spins; is its last.
bool IsTriggerSpin();
bool IsFreeSpin();
bool IsLastFreeSpin();
bool CheckJackPocket();
bool CheckSmallGame();
// Turbo.
bool CheckQuick();
// Auto play is endless or has spins left, and the bet may be played.
bool AutoPlayGoesOn();

// The round's win without jackpot and sub-game bonus.
double GetWinCredit_OnlySlot();
// The win over the total bet, to two decimals; 0 without a bet.
double CalculateAwardRate(double win = GetWinCredit_OnlySlot());
int GetAwardShowType(double win = GetWinCredit_OnlySlot());
// Seconds; shorter in turbo.
float GetAwardShowTime(int type);

// What one tick of the count-up adds: a hundredth of the win, and `slowTime` bet units.
double CountUpStride(double slowTime = 1);
// Adds `stride` to the shown win and credit. With `end`, or once the win has reached `target`, it sets them to `target`
// and `finalCredit` instead, and returns true.
bool CountUpStep(bool end, double target, double stride, double finalCredit);
// The credit without the jackpot and the sub-game bonus, which their own shows add.
double CreditBeforeShows();

// The player is between rounds, and the shown credit is the real one.
void 單局初始化();
void SendTime_GameEnd();

// The symbols of a cell map in key order.
std::vector<int> SymbolsOf(const CellMap& cells);

}  // namespace gh
