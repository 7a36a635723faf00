/*
 * Builds picture names from result numbers and prize kinds, so the pictures must be named by the
 * numbers of the teams, colours and GameType.
 */
#include "games/arcade/Goalfest2022/ArtSource.h"

#include <fmt/format.h>

namespace gh::goalfest2022::ArtSource {
namespace {

constexpr const char* kColourNames[] = {"Red", "Green", "Yellow"};

bool IsSpecial(GameType kind) {
    return kind == GameType::ShootLight || kind == GameType::AllPrize;
}

}  // namespace

std::string Lamp(int result) {
    // The two numbers stand without a separator: team 2 with colour 1 gives Lamp21.
    return IsResult(result) ? fmt::format("Lamp{}{}", ToInt(TeamOf(result)), ColourOfResult(result)) : "";
}

std::string MainLight(int result) {
    return result == kSpecial ? "LampSpecialUp" : Lamp(result);
}

// The colour indexes three names, so the result must be one whose colour is 0 to 2.
std::string Plate(int result) {
    return fmt::format("Table_{}", kColourNames[ColourOfResult(result)]);
}

std::string Prize(GameType kind) {
    return IsSpecial(kind) ? fmt::format("Prize{}", ToInt(kind)) : "";
}

std::string Word(GameType kind) {
    return IsSpecial(kind) ? fmt::format("Word{}", ToInt(kind)) : "";
}

}  // namespace gh::goalfest2022::ArtSource
