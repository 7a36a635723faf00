// What the four games of this line share in their rules.
#pragma once

#include "slot/kit/rules/PayTable.h"

namespace gh::line_four {

// A room of this line reads the table that the server sends with the rows of symbols 12 and 13 changed over: the
// server keeps the wilds' row where the client keeps the scatters'. This is the table that a dealer sends
// for the client to read `pays`.
PayTable AsSent(const PayTable& pays);

}  // namespace gh::line_four
