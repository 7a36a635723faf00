/*
 * Lists the paying entries in symbol and count order, the order from which both lookups derive a
 * prize's number.
 */
#include "slot/kit/rules/Prizes.h"

#include <algorithm>

namespace gh {

PrizeNumbers::PrizeNumbers(const PayTable& pays, int lastSymbol) {
    for (int symbol = 1; symbol <= lastSymbol; ++symbol) {
        for (const auto& [count, pay] : pays.PaysOf(symbol)) {
            prizes_.push_back({.symbol = symbol, .count = count, .pay = pay});
        }
    }
}

int PrizeNumbers::NumberOf(int symbol, int count) const {
    const auto isBefore = [&](const Win& prize) { return PayKey(prize.symbol, prize.count) < PayKey(symbol, count); };
    // One more than the entries with a smaller key: if symbol 1 pays for 3, 4 and 5, then 3 of
    // symbol 2 is number 4.
    return 1 + static_cast<int>(std::ranges::count_if(prizes_, isBefore));
}

Win PrizeNumbers::PrizeOf(int number) const {
    return number >= 1 && number <= std::ssize(prizes_) ? prizes_[number - 1] : Win();
}

}  // namespace gh
