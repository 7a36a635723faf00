// What sets one game of the ring of 24 apart from the others: its kind, its runs and trail, its sounds.
#pragma once

#include <array>
#include <vector>

#include "core/audio/SysAudioHelper.h"
#include "games/arcade/lamp24/Ring.h"
#include "games/arcade/lamp24/rules/Round.h"
#include "net/protocol/GameKind.h"

namespace gh::lamp24 {

struct Cues {
    AudioTag lampRun, shootLightStart, shootLightRun, allPrizesStart, allPrizesRun, lightningBonus, flameDoubled;
    AudioTag betBGM, bet, rebet, button, cancel;
    // The main lamp's call, by bet field 1 to 12.
    std::array<AudioTag, kResultKeys> vocals{};
    // The max-odds songs; the round's music number picks one.
    std::vector<AudioTag> maxOddsSongs{};
};

struct Lamp24Row {
    GameKind kind;
    // The main run of a normal, shoot-light or max-odds prize; of the lightning and the flame; of all prizes.
    RunRecipe normalRun, bonusRun, allPrizesRun;
    TrailRule trail;
    // The seconds between the end of the win's count and the game end.
    float gameEndDelay = 0;
    Cues cues;
};

}  // namespace gh::lamp24
