/*
 * Judges each played shape forwards and reversed and lets at most one of the two results through,
 * so a shape is never paid twice.
 */
#include "slot/kit/rules/BestWay.h"

#include <algorithm>

namespace gh {

std::vector<Win> BestWayLines(const LineTable& shapes, int played, const LineJudge& judge) {
    const int count = static_cast<int>(std::ssize(shapes));
    std::vector<Win> wins;
    for (int shape = 1; shape <= std::min(played, count); ++shape) {
        const PayLine& forward = shapes[shape - 1];
        Win ahead = judge(forward);
        Win back = judge(PayLine(forward.rbegin(), forward.rend()));
        ahead.line = shape;
        back.line = shape + count;
        Win& best = ahead.amount > back.amount ? ahead : back;
        if (best.amount > 0) {
            wins.push_back(std::move(best));
        }
    }
    return wins;
}

}  // namespace gh
