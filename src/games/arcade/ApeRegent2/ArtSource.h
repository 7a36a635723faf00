// The names of the game's pictures.
#pragma once

#include <string>

#include "games/arcade/ApeRegent2/Rules.h"

namespace gh::ape_regent2::ArtSource {

// Of a bet field or a result: its lamp, its character alone, the plate of its colour.
std::string Lamp(int result);
// The lamp of a result as it shows while it is won, its rest picture put away.
std::string WonLamp(int result);
std::string Char(int result);
std::string Plate(int result);
// Of a special prize: its emblem, and its title; a midas title is that of its multiplier, 2 to 4. Empty for any other
// kind, or multiplier.
std::string SpAward(GameType kind);
// The clip of the main lamp's board for the character of a result 1 to 24; empty for any other value.
std::string CharacterBoard(int result);
std::string Word(GameType kind, int multiplier = 0);
// The word that turns in over the table as a special prize is shown: one for each kind, the midas whatever its
// multiplier. Empty for any other kind.
std::string AwardWord(GameType kind);

}  // namespace gh::ape_regent2::ArtSource
