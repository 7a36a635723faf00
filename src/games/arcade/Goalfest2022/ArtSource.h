// The names of the game's pictures.
#pragma once

#include <string>

#include "games/arcade/Goalfest2022/Rules.h"

namespace gh::goalfest2022::ArtSource {

// Of a bet field or a result: its lamp, and the plate of its colour. Empty for one that is neither.
std::string Lamp(int result);
// The main light's picture on the score board: a result's lamp, or the special lamp for the special result.
std::string MainLight(int result);
std::string Plate(int result);
// Of the shoot light and all prizes: the emblem, and the title. Empty for any other kind.
std::string Prize(GameType kind);
std::string Word(GameType kind);

}  // namespace gh::goalfest2022::ArtSource
