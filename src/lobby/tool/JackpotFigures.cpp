/*
 * Derives the jackpot figures from the shared rank record and the player's total bet. Each figure
 * is a factor times the pool plus some levels of its increment, and the seated, table and lobby
 * functions differ in the level and factor they choose. JackpotWatch keeps the last level and
 * share between calls, so its answers depend on how often it is asked.
 */
#include "lobby/tool/JackpotFigures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Stores.h"

namespace gh {
namespace {

JackpotValues Jackpots(double level, double factor) {
    const SpecialRank& rank = SpRank();
    return {factor * (rank.Super() + level * rank.SuperBase), factor * (rank.Mega() + level * rank.MegaBase),
            factor * (rank.Major() + level * rank.MajorBase), factor * (rank.Minor() + level * rank.MinorBase)};
}

}  // namespace

double JackpotLevel() {
    const double step = SpRank().AllJPGetMinBet;
    const double top = SpRank().JPGetLevelCount;
    // The quotient is rounded before the floor, since in doubles 0.3 / 0.1 comes out just under 3
    // and would lose a level. A step of 0 or less gives the top level and avoids the division.
    const double reached = step > 0 ? CorrectionPrecision(MainUser().TotalBet / step) : top;
    // With a step of 0.5 and a top of 10, a bet of 2.3 reaches 4.6 and gives level 4, a bet of 0.2
    // is raised to 1, and a bet of 50 is cut to 10.
    return std::max(1.0, std::floor(std::min(reached, top)));
}

namespace {

double SeatedFactor() {
    const double share = MainUser().TotalBet >= SpRank().AllJPGetMinBet ? 1 : 0.5;
    return share / UserInterfaceInfo().ExchangeRatio;
}

}  // namespace

JackpotValues SeatedJackpots() {
    return Jackpots(JackpotLevel(), SeatedFactor());
}

double SeatedJackpotSum() {
    const SpecialRank& rank = SpRank();
    const double values = rank.Super() + rank.Mega() + rank.Major() + rank.Minor();
    const double increments = rank.SuperBase + rank.MegaBase + rank.MajorBase + rank.MinorBase;
    return SeatedFactor() * (values + JackpotLevel() * increments);
}

JackpotValues TableJackpots(bool throughTexts) {
    const auto read = [throughTexts](double value) { return throughTexts ? CorrectionPrecision(value) : value; };
    const double bet = read(MainUser().TotalBet);
    // With thresholds of 1 for all and 0.5 for half, a bet of 0.7 gives 0.5 and a bet of 0.3 gives
    // 0.
    const double share = bet >= read(SpRank().AllJPGetMinBet) ? 1 : bet >= read(SpRank().HalfJPGetMinBet) ? 0.5 : 0;
    return Jackpots(0, share);
}

JackpotValues LobbyJackpots(LobbyFigures figures) {
    if (figures == LobbyFigures::TopLevel) return Jackpots(SpRank().JPGetLevelCount, 1);
    JackpotValues values = Jackpots(0, 1);
    if (figures == LobbyFigures::AsTheyStandInSinglePrecision) {
        for (double& value : values) value = static_cast<float>(value);
    }
    return values;
}

bool JackpotWatch::LevelChanged() {
    const double level = JackpotLevel();
    // Stores the new level and compares the old one, so asking twice without a change of bet
    // answers false the second time.
    return std::exchange(level_, level) != level;
}

bool JackpotWatch::ShareChanged() {
    const bool half = MainUser().TotalBet >= SpRank().HalfJPGetMinBet;
    const bool all = MainUser().TotalBet >= SpRank().AllJPGetMinBet;
    const Share before = share_;
    // From None, a bet that qualifies for the whole moves to Half on this call and to All on the
    // next, and both calls answer true. From All, a bet too small for anything also passes through
    // Half first.
    if (before == Share::Half) {
        share_ = all ? Share::All : half ? Share::Half : Share::None;
    } else if (before == Share::None ? half : !all) {
        share_ = Share::Half;
    }
    return share_ != before && share_ != Share::None;
}

}  // namespace gh
