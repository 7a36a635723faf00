/*
 * Plays the server's part by writing straight into the stores. One of the two room functions
 * prepares bets and credit, Deal then brings each board, and Pay credits what the game makes of
 * it. GrantFreeSpins has to come before Pay on the winning spin: it clears the free game's total,
 * and Pay adds to that total only once the free game is open.
 */
#include "slot/Offline.h"

#include "core/Stores.h"
#include "slot/RoundChecks.h"

namespace gh::offline {
namespace {

constexpr const char* kBetUnits = "1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19_20";
constexpr int kRate = 100;
constexpr double kCredit = 20'000;

}  // namespace

void UseTestRoom(int lines) {
    Room().TestProJectSetting(kBetUnits, 0, 1, lines);
    Room().ConversionRaito = UserInterfaceInfo().Rate = kRate;
    MainUser().SetCurCredit(kCredit);
}

void UseSeatedTestRoom(int lines) {
    Room().TestProJectSetting(kBetUnits, 0, lines, lines);
    Room().ConversionRaito = UserInterfaceInfo().Rate = kRate;
    MainUser().InGameServer = Place::Seated;
    MainUser().SetCurCredit(kCredit);
}

void Deal() {
    GameInfoGlobal& round = Round();
    round.TestInsertData();
    // With 10 free spins the count goes from 0 up to 10. At 10 neither branch applies, so the
    // counters stand until the free game is closed, and the next deal clears them.
    if (CheckFreeGame() && !FreeGameEnd()) {
        ++round.FreeGameRound;
    } else if (!CheckFreeGame()) {
        round.FreeGameRound = round.FreeGameRoundTotal = 0;
    }
}

void Pay(double win) {
    MainUser().SetWinCredit(win);
    MainUser().SetCurCredit(MainUser().CurCredit() + win);
    if (IsTriggerSpin()) Round().FeatureWin = win;
    if (CheckFreeGame()) Round().FreeGameTotalWin += win;
}

void GrantFreeSpins(int spins) {
    GameInfoGlobal& round = Round();
    round.FreeGameAction = true;
    round.FreeGameRoundAdd = 0;
    round.FreeGameRoundTotal = spins;
    round.FreeGameRound = 0;
    round.FreeGameMultiplier = 1;
    round.FreeGameTotalWin = 0;
}

}  // namespace gh::offline
