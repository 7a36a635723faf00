// The credit as the screens show it.
#pragma once

#include <string>

namespace gh {

// Rounded to the player's decimals, ties to even; a row of dots from the display limit up.
std::string LimitedCreditText(double credit);

}  // namespace gh
