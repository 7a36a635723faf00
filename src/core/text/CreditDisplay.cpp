/*
 * Rounds the credit before testing the limit, so one that rounds up to the limit shows dots.
 */
#include "core/text/CreditDisplay.h"

#include "base/Numbers.h"
#include "core/Stores.h"

namespace gh {

std::string LimitedCreditText(double credit) {
    const double rounded = RoundHalfEven(credit, UserInterfaceInfo().CreditRound);
    return rounded < UserInterfaceInfo().GetCreditDisplay_MaxLimit() ? CreditText(rounded) : ".........";
}

}  // namespace gh
