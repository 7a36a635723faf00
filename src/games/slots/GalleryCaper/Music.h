// GalleryCaper's sound cues, one call each, so that the states say what they mean and the level arithmetic sits in
// one place. Songs fade out when stopped; sounds stop at once.
#pragma once

#include "engine/Routine.h"

namespace gh::gallery_caper {

struct GalleryCaper_MusicMessage {
    // --- Music ---
    static void PlayNormalBGM();
    static void StopNormalBGM();
    // 3 bonus, 4 mega, 5 ultra; any other level plays nothing.
    static void PlayFGBGM(int level);
    static void StopFGBGM();
    static void PlayBigWinBGM();
    static void StopBigWinBGM();

    // --- Reels ---
    static void RollStart();
    static void StopRollStart();
    static void StopRoll();
    static void OnRubyStop();
    // The scatter that lands as the count'th; in turbo or after a skip the earlier ones are cut first.
    static void OnScatterStop(int count);
    static void StopScatterSFX();

    // --- Omens ---
    static void FGRollOmen(bool hit);
    static void ReelThiefT(bool opens);
    static void FGHitOmen();
    static void FGScatterNotHitAxis();

    // --- Wins: levels 1 to 4 ---
    static void NoramlAward(int level, bool loop);
    static void NoramlAwardEnd(int level);
    static void OnRubyHit();
    static void OnRubyCount(int level);
    static void OnRubyMulti();
    static void RubyAward(int level);
    static void ScatterHit();

    // --- The free game, by its level ---
    static void FGOpening(int level);
    static void FGEnding(int level);
    static void FGRetriggered(int level);

    // Waits until the loading screen has gone, then welcomes the player.
    static Routine Welcome();
};

}  // namespace gh::gallery_caper
