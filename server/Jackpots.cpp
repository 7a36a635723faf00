/*
 * Keeps the four shared jackpots inside one JPInfo, so what replies carry is the live state. Feed
 * adds to all four levels at each bet and Take empties one; both walk kLevels, which ties an award
 * to its two fields and its share.
 */
#include "server/Jackpots.h"

#include <cmath>
#include <stdexcept>

namespace gh::server {
namespace {

struct Level {
    JpAward award;
    double JPInfo::* value;
    double JPInfo::* base;
    double share;  // of every bet
};

constexpr Level kLevels[] = {
    {JpAward::MINOR, &JPInfo::Minor, &JPInfo::MinorBase, 0.004},
    {JpAward::MAJOR, &JPInfo::Major, &JPInfo::MajorBase, 0.003},
    {JpAward::MEGA, &JPInfo::Mege, &JPInfo::MegeBase, 0.002},
    {JpAward::SUPER, &JPInfo::Super, &JPInfo::SuperBase, 0.001},
};

}  // namespace

Jackpots::Jackpots()
    : info{.Super = 8'214.37,
           .Mege = 2'630.85,
           .Major = 418.62,
           .Minor = 73.19,
           .SuperBase = 50'000,
           .MegeBase = 10'000,
           .MajorBase = 2'000,
           .MinorBase = 500,
           .HalfJPGetMinBet = 0.1,
           .AllJPGetMinBet = 1,
           .JPGetLevelCount = 1},
      smallPrizes{200, 100, 50, 20} {}

void Jackpots::Feed(double bet) {
    // A bet of 10 adds 0.04 to MINOR and 0.01 to SUPER; the four shares come to 1% of the bet.
    for (const Level& level : kLevels) info.*level.value += bet * level.share;
}

double Jackpots::Take(JpAward award, bool whole) {
    constexpr double kCents = 100;
    for (const Level& level : kLevels) {
        if (level.award != award) continue;
        // The fed part goes back to 0 even when half is paid; the base stays. With 73.19 fed,
        // MINOR is worth 573.19, and half of it, 286.595, is rounded down to 286.59.
        const double value = std::exchange(info.*level.value, 0) + info.*level.base;
        return std::floor((whole ? value : value / 2) * kCents) / kCents;
    }
    throw std::invalid_argument("that is not one of the four jackpot levels");
}

}  // namespace gh::server
