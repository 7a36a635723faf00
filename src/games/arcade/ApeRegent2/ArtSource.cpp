/*
 * Builds sprite and clip names by formatting parts of a result number, or the number of a prize
 * kind, into fixed patterns. Nothing is loaded or kept. Renumbering a prize kind changes the
 * picture asked for. Where a value is ruled out the name is empty, which callers such as
 * ReadRecord and WriteSaveInfo test for.
 */
#include "games/arcade/ApeRegent2/ArtSource.h"

#include <fmt/format.h>

namespace gh::ape_regent2::ArtSource {
namespace {

constexpr const char* kCharacters[] = {"Sage", "Child", "Sand", "Bull"};
constexpr const char* kColourNames[] = {"Red", "Green", "Yellow"};
constexpr int kLowestMidas = 2, kHighestMidas = 4;

bool IsSpecial(GameType kind) {
    return kind > GameType::一般獎 && kind <= GameType::點石成金;
}

}  // namespace

std::string Lamp(int result) {
    return IsResult(result) ? fmt::format("Lamp{}{}", kCharacters[ToInt(AnimalOf(result))], ColourOfResult(result))
                            : "";
}

std::string WonLamp(int result) {
    return IsResult(result) ? fmt::format("Lamp{}Won{}", kCharacters[ToInt(AnimalOf(result))], ColourOfResult(result))
                            : "";
}

std::string Char(int result) {
    return IsResult(result) ? fmt::format("Char{}", kCharacters[ToInt(AnimalOf(result))]) : "";
}

std::string Plate(int result) {
    return fmt::format("Table_{}", kColourNames[ColourOfResult(result)]);
}

std::string SpAward(GameType kind) {
    return IsSpecial(kind) ? fmt::format("Prize{}", ToInt(kind)) : "";
}

std::string Word(GameType kind, int multiplier) {
    // Midas is taken first because IsSpecial holds for it too. A multiplier of 3 gives "Word20x3",
    // while 0 or 5 gives an empty name.
    if (kind == GameType::點石成金) {
        return multiplier >= kLowestMidas && multiplier <= kHighestMidas ? fmt::format("Word20x{}", multiplier) : "";
    }
    return IsSpecial(kind) ? fmt::format("Word{}", ToInt(kind)) : "";
}

std::string AwardWord(GameType kind) {
    return IsSpecial(kind) ? fmt::format("Word{}", ToInt(kind)) : "";
}

std::string CharacterBoard(int result) {
    // Must keep the order of kCharacters, as both are indexed by AnimalOf.
    constexpr const char* kBoards[] = {"StoneSageBoard", "ChildBoard", "WuJingBoard", "MoWangBoard"};
    return IsResult(result) ? kBoards[ToInt(AnimalOf(result))] : "";
}

}  // namespace gh::ape_regent2::ArtSource
