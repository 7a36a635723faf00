// For records that name a prize by its place in the pay table: counted from 1, by symbol and then by count, over the
// paying entries of the symbols from 1 to the last that the records number.
#pragma once

#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"

namespace gh {

class PrizeNumbers {
public:
    PrizeNumbers(const PayTable& pays, int lastSymbol);

    int NumberOf(int symbol, int count) const;
    // Its symbol, count and pay; all 0 for an unknown number.
    Win PrizeOf(int number) const;

private:
    std::vector<Win> prizes_;
};

}  // namespace gh
