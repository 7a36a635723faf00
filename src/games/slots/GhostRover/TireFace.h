// How a tire of the hold-and-spin game looks, on its board and in the history.
#pragma once

#include <string>

#include "games/slots/GhostRover/RulesRespin.h"

namespace gh::ghost_rover {

// Pictures beyond the game's symbols: a tire per BigAward, starting with the money tire; and a plate per wheel value.
constexpr int kFirstTirePicture = 16;
constexpr int kWheelPictures = 20;

inline int TirePicture(BigAward jackpot) {
    return kFirstTirePicture + static_cast<int>(jackpot);
}

// Its money; on a jackpot tire, its factor as a bare figure and the money that it has won besides.
template <class Format>
std::string TireText(const Pot& pot, Format money) {
    if (pot.jackpot == BigAward::None) {
        return pot.score > 0 ? money(pot.score) : "";
    }
    const std::string factor = pot.mult > 1 ? std::to_string(pot.mult) : "";
    return pot.score > 0 ? factor + (factor.empty() ? "+" : " +") + money(pot.score) : factor;
}

}  // namespace gh::ghost_rover
