// What the server said about the current round of the open game. Room classes write it, games read it; most fields
// mirror the round broadcast, and what they mean in detail belongs to each game. Reach it as Round().
#pragma once

#include <map>
#include <vector>

#include "base/Shared.h"

namespace gh {

// Cell key to value. In a 5x3 game the key is reel * 3 + row; a cascade puts all its steps into one map.
using CellMap = std::map<int, int>;

struct GameInfoGlobal : Shared<GameInfoGlobal> {
    // The symbols of the round. A game empties it before it bets, and waits until it holds all its cells again.
    CellMap SlotInfo;
    // A second value per cell: wild multipliers, first-stage symbols or line values.
    CellMap SlotInfo_Frist;

    // Lamp-ring results, which the slots reuse for values of their own.
    int Prize = 0;
    std::map<int, int> MainLamp;
    std::map<int, int> SubLamp;
    int BankerPlayer = 0;
    bool OpenPrizeType = false;
    int LeftRollActor = 0;
    int RightRollActor = 0;
    std::vector<int> EnemyFightMove;
    std::vector<int> PlayerFightMove;
    double Bonus = 0;

    std::vector<int> WheelInfo;
    std::vector<int> LineMagnificationForm;
    std::vector<int> LeftWild_X;
    std::vector<int> RightWild_X;
    std::vector<double> SlotSymbolBonus;
    std::vector<double> WheelBonus;
    std::vector<double> JackpotBoard;
    std::vector<double> SpecialPrizes;
    std::vector<double> SpinFreeBonus;
    int SCWild_X = 0;
    // 1 from a purchase of a free game until it is over, in the games that mark a bought game so.
    int HSAWild_X = 0;

    // The in-game red envelope: one waits, its request has been answered, its amount.
    bool GameRedEnvelopeActor = false;
    bool GetGameRedEnvelopeDone = false;
    double GameRedEnvelope = 0;

    // Every bet passes the room's check, while free or independent rounds remain.
    bool IgnoreBetCheck = false;

    // A game's own jackpots.
    int JpGameType = 0;
    double JpGamePoint = 0;
    double JpBonusPoint = 0;
    double JPGameGrandShow = 0;
    double JPGameMajorShow = 0;
    double JPGameMinorShow = 0;
    double JPGameMiniShow = 0;
    std::vector<double> JPGameInfo;

    // Left and right bonus, with their lower and upper bounds and their wins.
    double LBonus = 0;
    double RBonus = 0;
    double LBonus_L = 0;
    double LBonus_U = 0;
    double RBonus_L = 0;
    double RBonus_U = 0;
    double LBonusWin = 0;
    double RBonusWin = 0;
    double TreeType = 0;

    bool SlotSmallGameAction = false;
    double SlotSmallGameCredit = 0;
    int SlotSmallGameLevel = 0;
    int SpinsGameRound = 0;

    int FreeType = 0;
    bool FreeGameAction = false;
    int FreeGameRoundAdd = 0;  // won in this round
    int FreeGameRoundTotal = 0;
    int FreeGameRound = 0;  // played so far
    int FreeGameMultiplier = 0;
    double FreeGameTotalWin = 0;
    double FeatureWin = 0;

    // The independent (bought) game.
    int IndepGameMode = 0;
    int IndepGameThisRound = 0;
    int IndepGameRestRound = 0;
    double IndepGameWinAcc = 0;
    double IndepGameFeatureWin = 0;

    int SubGameInfo = 0;
    double SubGameBonus = 0;

    // The line count and bet unit of a restored seat's unfinished game; 0 when there is none.
    int BetLine = 0;
    double BetValue = 0;
    double LastTotBet = 0;

    // The last visit ended with free games pending.
    bool PreGameUnFinished = false;
    double PreGameWin = 0;
    double PreGameTotalBet = 0;

    // A 5x3 result for play without a server.
    void TestInsertData();

    // Asks for the waiting red envelope; the reply sets GetGameRedEnvelopeDone.
    void GetGameRedEnvelope(int UniquelID);
    void GetGameRedEnvelopeEnd();
};

inline GameInfoGlobal& Round() {
    return GameInfoGlobal::Get();
}

}  // namespace gh
