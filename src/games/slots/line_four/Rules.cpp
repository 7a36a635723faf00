/*
 * Exchanges two blocks of ten keys in a pay table on its way through the server's form.
 */
#include "games/slots/line_four/Rules.h"

namespace gh::line_four {
namespace {

constexpr int kWildRow = 120;
constexpr int kScatterRow = 130;
constexpr int kRowSize = 10;

}  // namespace

PayTable AsSent(const PayTable& pays) {
    ServerPays sent;
    for (const auto& [key, pay] : pays.ToServer()) {
        const bool wild = key >= kWildRow && key < kWildRow + kRowSize;
        const bool scatter = key >= kScatterRow && key < kScatterRow + kRowSize;
        // Key 125 goes out as 135 and 135 as 125; keys outside both rows stay.
        sent[wild ? key + kRowSize : scatter ? key - kRowSize : key] = pay;
    }
    return PayTable::FromServer(sent);
}

}  // namespace gh::line_four
