/*
 * Turns the flat value lists of heart and cat rounds into menu offers, and works out how the
 * menu's figures count up and how wide a wheel prize is drawn. Lists that are too short are never
 * read in part.
 */
#include "games/slots/Wendimere/RulesOffer.h"

#include <cmath>

namespace gh::wendimere {
namespace {

constexpr std::size_t kHeartValues = 21;
constexpr std::size_t kMenuValues = 5;
constexpr int kStageValues = 7;

double Whole(double value) {
    return std::trunc(value);
}

}  // namespace

std::array<HeartGameInfo, 3> HeartStages(const std::vector<double>& values) {
    std::array<HeartGameInfo, 3> stages;
    if (values.size() < kHeartValues) {
        return stages;
    }
    for (int stage = 0; stage < 3; ++stage) {
        // Stage 1 starts at value 7: its heart count is value 7 and its offer values 8 to 13.
        const double* v = values.data() + stage * kStageValues;
        const auto kept = [final = stage == 2](double value) { return final ? Whole(value) : value; };
        stages[stage] = {.HeartCount = v[0],
                         .offer = {.WheelGameTimes = kept(v[1]),
                                   .WheelGameMinTB = v[2],
                                   .WheelGameMaxTB = v[3],
                                   .QuickGameMin = kept(v[4]),
                                   .QuickGameMax = kept(v[5]),
                                   .FreeGameTimes = kept(v[6])}};
    }
    return stages;
}

BonusOffer MenuOffer(const std::vector<double>& values, const BonusOffer& last) {
    BonusOffer offer = last;
    if (values.size() >= kMenuValues) {
        offer.QuickGameMin = Whole(values[2]);
        offer.QuickGameMax = Whole(values[3]);
        offer.FreeGameTimes = Whole(values[4]);
    }
    return offer;
}

double ArtWinAnim(double& display, double target, double previous, int tick) {
    // From 0 to 1000 each tick adds 40, giving 960 at tick 24. Tick 25 returns the target itself,
    // so rounding in the sums never shows, and `display` is left as it was.
    if (tick < kOfferTicks && display <= target) {
        display += (target - previous) / kOfferTicks;
        return display;
    }
    return target;
}

std::optional<float> WheelPrizeWidth(std::size_t length) {
    if (length < 4) {
        // No value differs from 1.0, which sets the full width again.
        return std::nullopt;
    }
    return length >= 7 ? 0.4f : length == 6 ? 0.5f : length == 5 ? 0.7f : 1.0f;
}

}  // namespace gh::wendimere
