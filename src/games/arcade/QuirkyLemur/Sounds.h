// The race's sounds, named as content.json makes them, and the moments that play them.
#pragma once

#include "base/Enum.h"

namespace gh {

GH_ENUM(QuirkyLemur_Sound, None, QL_Bet, QL_BetFunction, QL_BetUnit, QL_BetTime_0, QL_BetTime_In10, QL_BetTime_Out10,
        QL_GameStart, QL_EndAward, QL_eagle01, QL_eagle02, QL_monkeyWow, QL_monkeyLaugh, QL_monkeySprise, QL_monkeyFear,
        QL_aperegentEnd, QL_aperegentStart, QL_aperegentFire, QL_YouWinBGM, QL_ReadyGo, QL_StartGunshot);

GH_ENUM(QuirkyLemur_Song, QL_BetBGM, QL_RunBGM, QL_EndAward);

namespace quirky_lemur {

// Each plays through the game's audio.
struct QuirkyLemur_MusicMessage {
    // The bet song at every reset, the race song when the race show starts; neither starts again while it plays.
    static void BetBGM();
    static void RunBGM();
    static void Bet();
    static void BetUnit();
    static void BetFunction();
    // Above 5 the tick, at 0 the gong, and the last seconds' count otherwise.
    static void BetTime(int seconds);
    // The race song fades, and the win's or the result's fanfare follows, once; the next reset stops the result's.
    static void YouWin();
    static void EndCalPlane();
    static void GameStart();
    // The climb has reached the finish.
    static void GameEnd();
    static void ReadyGo();
    // 0 an eagle event begins, 1 the eagles strike.
    static void Eagle(int which);
    // 0 surprise, 1 wow, 2 laugh, 3 fear.
    static void Monkey(int which);
    // 0 the ApeRegent comes in, 1 fires, 2 leaves.
    static void ApeRegent(int which);
};

}  // namespace quirky_lemur
}  // namespace gh
