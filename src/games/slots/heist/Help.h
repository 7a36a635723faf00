// The help both heist games give: their pays, the wild, the pair that steals, the respin symbol, the scatter and the
// lines, each game with its own symbols and words.
#pragma once

#include <string>
#include <vector>

#include "lobby/help/HelpPage.h"
#include "slot/kit/rules/Lines.h"

namespace gh::heist {

struct HelpSymbols {
    int wild;
    std::vector<int> steal;
    int respin;
    int scatter;
};

// The texts are the game's `<prefix>.help.pays`, `.help.wild`, `.help.steal`, `.help.respin`, `.help.scatter`, and
// `<prefix>.steal` for the name of the steal.
std::vector<HelpPage> HelpPages(PayTable pays, HelpSymbols symbols, const std::string& prefix);

}  // namespace gh::heist
