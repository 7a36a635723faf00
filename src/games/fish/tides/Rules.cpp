/*
 * Turns a game kind into its kings and seas, and supplies one wire numbering and one set of fish
 * groups for all kinds alike. The stage tables are the single source: StagesOf picks a table, and
 * KingsOf and BackgroundsOf both read from it, so the two lists agree. The group rules compare
 * enum values, while the numbering goes by place in its lists, so the order of either carries
 * meaning.
 */
#include "games/fish/tides/Rules.h"

#include <algorithm>

namespace gh::tidelord {
namespace {

using enum fish::EFishType;
using fish::BackgroundType;

// Both ends belong to the range. It follows the order of EFishType, not the wire numbers, so a
// fish added between two ends in the enum joins the range.
bool Within(fish::EFishType type, fish::EFishType first, fish::EFishType last) {
    return type >= first && type <= last;
}

bool AreaTargets(fish::EFishType type) {
    return fish::SkillAttackTargetRange(type) || Within(type, GaintClownFish, GaintPufferFish);
}

// One unbroken range, so what lies between its ends is a target without being named, the shark and
// the jellyfish for example.
bool LockTargets(fish::EFishType type) {
    return Within(type, AnglerFish, King_Octopus);
}

bool FliesToSeat(fish::EFishType type) {
    return fish::FliesToSeat(type) || Within(type, GaintClownFish, GaintPufferFish);
}

// The fish from the angler fish to the giants, and the kings but those whose awakening decides their win.
bool LockOdds(fish::EFishType type) {
    // The king range alone would let the thunder and red dragons in, so they are taken out by name
    // below.
    const bool isKing = Within(type, King_Crocodile, King_Octopus);
    return Within(type, AnglerFish, GaintPufferFish) ||
           (isKing && type != King_ThunderDragon && type != King_RedDragon);
}

// A king's sea depends on the table, not on the king alone: the thunder dragon has the phoenix's
// sea here and the spider crab's in kStages3 and kStages6. Ten kings share six seas here, and four
// of those seas come twice.
constexpr KingStage kAllStages[] = {
    {King_Crocodile, BackgroundType::Crocodile},   {King_SpiderCrab, BackgroundType::SpiderCrab},
    {King_DragonTurtle, BackgroundType::Octopus},  {King_FireDragon, BackgroundType::RedDragon},
    {King_ThunderDragon, BackgroundType::Phoenix}, {King_Mermaid, BackgroundType::AnglerFish},
    {King_AnglerFish, BackgroundType::AnglerFish}, {King_RedDragon, BackgroundType::RedDragon},
    {King_Phoenix, BackgroundType::Phoenix},       {King_Octopus, BackgroundType::Octopus},
};
constexpr KingStage kStages2[] = {{King_RedDragon, BackgroundType::RedDragon},
                                  {King_Phoenix, BackgroundType::Phoenix},
                                  {King_Mermaid, BackgroundType::AnglerFish}};
constexpr KingStage kStages3[] = {{King_Octopus, BackgroundType::Octopus},
                                  {King_ThunderDragon, BackgroundType::SpiderCrab},
                                  {King_AnglerFish, BackgroundType::AnglerFish}};
constexpr KingStage kStages4[] = {{King_DragonTurtle, BackgroundType::RedDragon},
                                  {King_Mermaid, BackgroundType::AnglerFish},
                                  {King_Octopus, BackgroundType::Octopus}};
constexpr KingStage kStages5[] = {{King_SpiderCrab, BackgroundType::SpiderCrab},
                                  {King_Phoenix, BackgroundType::Phoenix},
                                  {King_AnglerFish, BackgroundType::AnglerFish}};
constexpr KingStage kStages6[] = {{King_RedDragon, BackgroundType::RedDragon},
                                  {King_ThunderDragon, BackgroundType::SpiderCrab},
                                  {King_Crocodile, BackgroundType::Crocodile}};

}  // namespace

fish::Numbering Numbering() {
    using W = fish::WeaponType;
    // An entry's place is its wire number, with None at 0. An entry put in or taken out shifts the
    // number of each one after it, the kings' too.
    fish::Numbering numbering{
        .fish = {None,
                 Gurnard,
                 ClownFish,
                 WingdancerFish,
                 PufferFish,
                 LionFish,
                 FlatFish,
                 Lobster,
                 SailFish,
                 Octopus,
                 AnglerFish,
                 SeaTurtle,
                 SawtoothShark,
                 MantaRay,
                 GaintClownFish,
                 GaintWingdancerFish,
                 GaintPufferFish,
                 GoldenClownFish,
                 GoldenWingdancerFish,
                 GoldenPufferFish,
                 Shark,
                 KillerWhale,
                 GoldenWhale,
                 BoomCrab,
                 RainbowGunCrab,
                 DrillCrab,
                 HammerCrab,
                 WheelCrab,
                 JellyFish},
        .weapons = {W::None, W::Normal, W::Lightning, W::Lock, W::Bomb, W::RainbowGun, W::Drill, W::Hammer, W::Wheel,
                    W::JellyFish, W::DrillBomb},
    };
    // The lists end at fish 28 and weapon 10 here, so the crocodile becomes fish 29 and weapon 11,
    // and the octopus 38 and 20. The loop needs the kings' enum values to follow one another
    // without a gap.
    for (int king = ToInt(King_Crocodile); king <= ToInt(King_Octopus); ++king) {
        const auto type = static_cast<fish::EFishType>(king);
        numbering.fish.push_back(type);
        numbering.weapons.push_back(fish::WeaponOfKing(type));
        numbering.kindlessCatches.push_back(type);
    }
    return numbering;
}

fish::FishGroups Groups() {
    return {.area = AreaTargets, .lock = LockTargets, .flyToSeat = FliesToSeat, .lockOdds = LockOdds};
}

// The span looks into a constant table that lives as long as the program, so callers may keep it.
std::span<const KingStage> StagesOf(GameKind kind) {
    switch (kind) {
        case GameKind::Tidelord2: return kStages2;
        case GameKind::Tidelord3: return kStages3;
        case GameKind::Tidelord4: return kStages4;
        case GameKind::Tidelord5: return kStages5;
        case GameKind::Tidelord6: return kStages6;
        // A kind without a table of its own gets the full one.
        default: return kAllStages;
    }
}

std::vector<fish::BackgroundType> BackgroundsOf(GameKind kind) {
    std::vector<fish::BackgroundType> seas;
    for (const KingStage& stage : StagesOf(kind)) {
        // A sea keeps the place of its first king. In the full table the mermaid brings the angler
        // fish's sea, and the angler fish, next in line, adds nothing.
        if (std::ranges::find(seas, stage.background) == seas.end()) seas.push_back(stage.background);
    }
    return seas;
}

std::vector<fish::EFishType> KingsOf(GameKind kind) {
    std::vector<fish::EFishType> kings;
    // No check for repeats is needed, as each table names a king once.
    for (const KingStage& stage : StagesOf(kind)) kings.push_back(stage.king);
    return kings;
}

}  // namespace gh::tidelord
