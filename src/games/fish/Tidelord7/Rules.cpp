/*
 * Builds this edition's numbering from ordered lists: a weapon's place in its list is its number
 * on the wire, so an entry added or dropped renumbers those after it.
 */
#include "games/fish/Tidelord7/Rules.h"

namespace gh::tidelord7 {

fish::Numbering Numbering() {
    using enum fish::EFishType;
    using W = fish::WeaponType;
    std::vector<fish::EFishType> fish = EnumValues<fish::EFishType>();
    // Cuts off the kinds after the ice phoenix. The + 1 keeps the ice phoenix itself, number 44,
    // so the list holds 45 entries and 45 is the first number without a fish.
    fish.resize(ToInt(King_IcePhoenix) + 1);
    return {.fish = std::move(fish),
            .weapons = {W::None,          W::Normal,    W::Lightning,  W::Lock,         W::Bomb,
                        W::RainbowGun,    W::Drill,     W::Hammer,     W::Wheel,        W::JellyFish,
                        W::DrillBomb,     W::Crocodile, W::SpiderCrab, W::DragonTurtle, W::FireDragon,
                        W::ThunderDragon, W::Mermaid,   W::AnglerFish, W::RedDragon,    W::Phoenix,
                        W::Octopus,       W::RockSkull, W::Vampire,    W::GhostShip,    W::IcePhoenix},
            // The kings that die with their award; the thunder dragon sends an attack between its two fields.
            .kindlessCatches = {King_Crocodile, King_SpiderCrab, King_DragonTurtle, King_ThunderDragon, King_Mermaid,
                                King_AnglerFish, King_Phoenix, King_Octopus}};
}

}  // namespace gh::tidelord7
