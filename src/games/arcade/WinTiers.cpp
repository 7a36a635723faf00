#include "games/arcade/WinTiers.h"

#include <cmath>
#include <iterator>

namespace gh {
namespace {

// From the lowest: the multiple of the stake that a tier begins at, and its seconds.
constexpr struct {
    double from;
    float seconds;
} kTiers[] = {{5, 5}, {20, 8}, {50, 10}, {100, 12}};

}  // namespace

WinTier TierOf(double win, double totalBet) {
    if (totalBet <= 0) return {};
    const double rate = std::nearbyint(win / totalBet * 100) / 100;
    WinTier tier;
    for (int index = 0; index < std::ssize(kTiers); ++index) {
        if (rate >= kTiers[index].from) tier = {index, kTiers[index].seconds};
    }
    return tier;
}

}  // namespace gh
