// Pieces that the history records of many slots are written with.
#pragma once

#include "base/Numbers.h"
#include "server/slots/Spin.h"

namespace gh::server {

// One entry of a list of wins, from its fields: "7_53_15_1.5,".
template <class... Fields>
std::string WinText(Fields... fields) {
    std::string text = ((FormatNumber(static_cast<double>(fields)) + '_') + ...);
    text.back() = ',';
    return text;
}

// "total_played", or nothing outside a free game.
inline std::string FreeSpinText(const Spin& spin) {
    return spin.freeGame.total > 0 ? fmt::format("{}_{}", spin.freeGame.total, spin.freeGame.played) : "";
}

}  // namespace gh::server
