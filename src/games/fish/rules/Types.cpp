/*
 * Sorts fish and weapons into groups, matches kings with their scenes and weapons, and translates
 * an edition's numbers and catch texts. The groups are inclusive runs of enum values and the
 * matches are fixed shifts between enums, so both depend on the order in which the enums are
 * declared. Inserting or moving a value can change a group or a match without any error here.
 * Numbering works from its own lists instead.
 */
#include "games/fish/rules/Types.h"

#include <algorithm>

#include "base/Log.h"

namespace gh::fish {
namespace {

using enum EFishType;

// One shift serves all kings because they stand in the same order in the three enums, from the
// crocodile to Poseidon.
constexpr int kKingAboveScene = ToInt(King_Crocodile) - ToInt(SceneType::Crocodile);
constexpr int kKingAboveWeapon = ToInt(King_Crocodile) - ToInt(WeaponType::Crocodile);
constexpr int kPlainOdds[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 18, 20};

struct OddsSpan {
    EFishType first, last;
    const char* text;
};
// The first span that holds the fish wins. The phoenix also lies between the crocodile and the
// octopus, so its own span must come before theirs.
constexpr OddsSpan kOddsSpans[] = {
    {GoldenClownFish, GoldenPufferFish, "30 - 80"}, {Shark, Shark, "30 - 100"},
    {KillerWhale, KillerWhale, "60 - 200"},         {GoldenWhale, GoldenWhale, "80 - 220"},
    {GaintClownFish, GaintPufferFish, "20 - 60"},   {King_Phoenix, King_Phoenix, "100 - 1000"},
    {King_Crocodile, King_Octopus, "100 - 500"},
};

bool Within(EFishType type, EFishType first, EFishType last) {
    return type >= first && type <= last;
}

template <class E>
E Entry(const std::vector<E>& list, int number) {
    // Covers numbers from outside the list, negative ones included, which would otherwise index
    // out of bounds.
    return number >= 0 && number < std::ssize(list) ? list[number] : E::None;
}

template <class E>
int IndexOf(const std::vector<E>& list, E value) {
    const auto found = std::ranges::find(list, value);
    // Absent and first both give 0, so a list has to begin with None for 0 to be unambiguous.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

}  // namespace

bool SkillAttackTargetRange(EFishType type) {
    return Within(type, Gurnard, GoldenPufferFish);
}

bool LockFishRange(EFishType type) {
    // The gap between the runs leaves out King_Buffalo and King_RagingDragon; the second run takes
    // in the two Special fish.
    return Within(type, PufferFish, King_Poseidon) || Within(type, Buddha, Activy_DanceLion);
}

bool SpecialRange(EFishType type) {
    return Within(type, Special_Vortex, Special_LigntningChain);
}

bool CrabRange(EFishType type) {
    return Within(type, BoomCrab, WheelCrab);
}

bool BossRange(EFishType type) {
    return Within(type, King_Crocodile, King_Poseidon);
}

bool ActivyFishRange(EFishType type) {
    return Within(type, Activy_DragonBoat, Activy_DanceLion);
}

bool BuddhaPalmRange(EFishType type) {
    return Within(type, PufferFish, GaintPufferFish);
}

bool FliesToSeat(EFishType type) {
    return Within(type, GoldenClownFish, Shark);
}

std::string LockMagnification(EFishType type) {
    // Relies on Gurnard being 1 and on one entry for each fish up to MantaRay, which gets the
    // last, 20.
    if (Within(type, Gurnard, MantaRay)) return std::to_string(kPlainOdds[ToInt(type) - 1]);
    for (const OddsSpan& span : kOddsSpans) {
        if (Within(type, span.first, span.last)) return span.text;
    }
    return "";
}

SceneType FishTypeTransSceneType(EFishType king) {
    if (BossRange(king)) return static_cast<SceneType>(ToInt(king) - kKingAboveScene);
    LogWarning("Tidelord_SceneType 無{}場景", king);
    return SceneType::Crocodile;
}

EFishType KingOf(SceneType scene) {
    // None needs its own case, as the shift would turn it into JellyFish, the value just before
    // the first king.
    return scene == SceneType::None ? None : static_cast<EFishType>(ToInt(scene) + kKingAboveScene);
}

WeaponType WeaponOfKing(EFishType king) {
    // King_Buffalo and King_RagingDragon are outside BossRange and give None, although weapons of
    // those names exist.
    return BossRange(king) ? static_cast<WeaponType>(ToInt(king) - kKingAboveWeapon) : WeaponType::None;
}

bool IsBasicGun(WeaponType weapon) {
    return weapon >= WeaponType::Normal && weapon <= WeaponType::Lock;
}

bool Accumulates(WeaponType weapon) {
    // DrillBomb is named apart because Wheel and JellyFish, which don't accumulate, stand between
    // it and Hammer.
    return (weapon >= WeaponType::Bomb && weapon <= WeaponType::Hammer) || weapon == WeaponType::DrillBomb;
}

EFishType Numbering::Fish(int number) const {
    return Entry(fish, number);
}

WeaponType Numbering::Weapon(int number) const {
    return Entry(weapons, number);
}

int Numbering::Number(EFishType type) const {
    return IndexOf(fish, type);
}

int Numbering::Number(WeaponType weapon) const {
    return IndexOf(weapons, weapon);
}

std::string Numbering::KindedCatch(EFishType king, const std::string& info) const {
    if (std::ranges::find(kindlessCatches, king) == kindlessCatches.end()) return info;
    const bool isWeaponKill = info == "0" || info == "1";
    if (isWeaponKill || info.empty()) return "1;";
    // An empty first field means no awakening: ";1" becomes "1;;1", while "3;1" becomes "2;3;1".
    return (info.starts_with(';') ? "1;" : "2;") + info;
}

std::string Numbering::WireCatch(EFishType king, const std::string& kinded) const {
    if (std::ranges::find(kindlessCatches, king) == kindlessCatches.end()) return kinded;
    const std::size_t kind = kinded.find(';');
    std::string fields = kind == std::string::npos ? "" : kinded.substr(kind + 1);
    // "1;" leaves nothing behind the kind and becomes ";", while "2;5;" leaves "5;", which stays
    // as it is.
    if (fields.find(';') == std::string::npos) fields += ';';
    return fields;
}

}  // namespace gh::fish
