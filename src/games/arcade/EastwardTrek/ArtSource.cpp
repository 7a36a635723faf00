/*
 * Builds the names of the game's pictures from a result key, an outcome or a prize kind. A key is
 * split into character and colour, and the regional setting held by TableVersion decides whether
 * the pig gives way to the panda, on its lamps as well as in the prize 八戒全中.
 */
#include "games/arcade/EastwardTrek/ArtSource.h"

#include "platform/AppResources.h"

namespace gh::eastward_trek {
namespace {

constexpr const char* kCharacters[] = {"Monkey", "Pig", "Monk", "Ox"};
constexpr const char* kColourNames[] = {"Red", "Green", "Yellow"};
constexpr int kPig = 1;

bool HasPanda() {
    return TableVersion::Get().mRegionalVersion != RegionalVersion::Nomal;
}

const char* CharacterName(int key) {
    return CharacterOf(key) == kPig && HasPanda() ? "Panda" : kCharacters[CharacterOf(key)];
}

std::string OfPrize(std::string_view prefix, GameType kind) {
    // The check leans on the order of GameType: 一般獎 and what lies below it have no picture, and
    // 連線彩金 is the last kind that has one.
    if (kind <= GameType::一般獎 || kind > GameType::連線彩金) return "";
    return kind == GameType::八戒全中 && HasPanda() ? fmt::format("{}Panda", prefix)
                                                    : fmt::format("{}{}", prefix, ToInt(kind));
}

}  // namespace

// The settings are read once, at construction. For both, 0 picks the first version and any other
// number the second.
TableVersion::TableVersion()
    : mRegionalVersion(IntSetting("EastwardTrek_RegionalVersion") == 0 ? RegionalVersion::Nomal
                                                                       : RegionalVersion::Islam),
      mBetPlaneVersion(IntSetting("EastwardTrek_BetPlaneVersion", 1) == 0 ? BetPlaneVersion::Horizontal
                                                                          : BetPlaneVersion::Vertical) {}

namespace ArtSource {

std::string Char(int key) {
    return fmt::format("Char{}", CharacterName(key));
}

std::string Lamp(int key) {
    // The lamps carry the colour's number and the plates its name: a pig's key of colour 1 gives
    // LampPig1, or LampPanda1 with the panda, but Table_Green.
    return fmt::format("Lamp{}{}", CharacterName(key), ColourOf(key));
}

std::string WonLamp(int key) {
    return fmt::format("Lamp{}Won{}", CharacterName(key), ColourOf(key));
}

std::string Plate(int key) {
    return fmt::format("Table_{}", kColourNames[ColourOf(key)]);
}

std::string ColourBoard(int key) {
    return fmt::format("Board{}", kColourNames[ColourOf(key)]);
}

std::string ZXH(EGameResultZXH outcome) {
    return IsOutcome(outcome) ? fmt::format("ZXH{}", ToInt(outcome)) : "";
}

std::string Mark(EGameResultZXH outcome) {
    return IsOutcome(outcome) ? fmt::format("Mark{}", ToInt(outcome)) : "";
}

std::string SpAward(GameType kind) {
    return OfPrize("Prize", kind);
}

std::string Word(GameType kind) {
    return OfPrize("Word", kind);
}

std::string Field(int field) {
    // Fields past the result keys stand for outcomes, counted from 1: field kResultKeys + 2 shows
    // outcome 2.
    return IsResultKey(field) ? Lamp(field) : ZXH(static_cast<EGameResultZXH>(field - kResultKeys));
}

}  // namespace ArtSource
}  // namespace gh::eastward_trek
