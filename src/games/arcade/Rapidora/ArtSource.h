// The names of the game's pictures.
#pragma once

#include <string>

#include "games/arcade/Rapidora/Rules.h"

namespace gh::rapidora::ArtSource {

// A result key's logo in its colour, on the ring and on the boards; empty for a key that is not 1 to 12.
std::string Lamp(int key);
// The plate of a key's colour, and the colour base of the score board's main lamp.
std::string Plate(int key);
std::string MainLampBase(int key);
// A prize's emblem with its name, in the current language; empty for an ordinary prize and an unknown kind.
std::string Prize(GameType kind);
// The prize's picture where the three bonus prizes share one: that of the bonus, whose amount goes with it.
std::string AwardPicture(GameType kind);
// A lucky seat's number; empty for one that is not 1 to 16.
std::string Seat(int seat);

}  // namespace gh::rapidora::ArtSource
