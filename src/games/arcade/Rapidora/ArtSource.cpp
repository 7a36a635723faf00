/*
 * Turns result keys, prize kinds and seats into picture names by formatting their enum numbers or
 * colour into a fixed pattern; input outside the accepted range gives an empty string, which
 * callers can test for.
 */
#include "games/arcade/Rapidora/ArtSource.h"

#include <fmt/format.h>

namespace gh::rapidora::ArtSource {
namespace {

// Indexed by ToInt of the colour, so the order has to follow that enum.
constexpr const char* kColourNames[] = {"Red", "Green", "Yellow"};

}  // namespace

std::string Lamp(int key) {
    return IsResultKey(key) ? fmt::format("Lamp{}{}", ToInt(LogoOf(key)), ToInt(ColorOf(key))) : "";
}

std::string Plate(int key) {
    return IsResultKey(key) ? fmt::format("Table_{}", kColourNames[ToInt(ColorOf(key))]) : "";
}

std::string MainLampBase(int key) {
    return IsResultKey(key) ? fmt::format("Base{}", ToInt(ColorOf(key))) : "";
}

std::string Prize(GameType kind) {
    return kind > GameType::Normal && kind <= GameType::Lottery ? fmt::format("Prize{}", ToInt(kind)) : "";
}

std::string AwardPicture(GameType kind) {
    return Prize(IsBonusPrize(kind) ? GameType::Bonus : kind);
}

std::string Seat(int seat) {
    return IsSeat(seat) ? fmt::format("Seat{}", seat) : "";
}

}  // namespace gh::rapidora::ArtSource
