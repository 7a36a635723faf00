// How Tidelord7 numbers its fish, weapons and kings on the wire. Its fish keep the family's numbers up to the ice
// phoenix; its weapons have no fox gun, and its kings' weapons follow the jellyfish's drill blast.
#pragma once

#include "games/fish/rules/Types.h"

namespace gh::tidelord7 {

fish::Numbering Numbering();

}  // namespace gh::tidelord7
