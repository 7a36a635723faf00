// Shapes that pay from either end, once each, in the better direction.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh {

// Judges shapes 1 to `played` of `shapes`, each read from its first cell (line k) and from its last (line k + the
// number of shapes), and keeps the direction that pays more. A tie keeps the reading from the last cell. The wins
// come in shape order, numbered as the direction that paid.
std::vector<Win> BestWayLines(const LineTable& shapes, int played, const LineJudge& judge);

}  // namespace gh
