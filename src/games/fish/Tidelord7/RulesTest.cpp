/*
 * Checks the numbering in both directions for weapons, at the end of its lists, and how a king's
 * catch text is brought to the form that opens with a kind.
 */
#include <gtest/gtest.h>

#include "games/fish/Tidelord7/Rules.h"

namespace gh::tidelord7 {
namespace {

using fish::EFishType;
using fish::WeaponType;

TEST(Tidelord7Wire, NumbersWeaponsWithoutAFoxGunAndTheKingsWeaponsFromEleven) {
    const fish::Numbering wire = Numbering();
    const std::pair<int, WeaponType> kWeapons[] = {
        {0, WeaponType::None},       {3, WeaponType::Lock},       {4, WeaponType::Bomb},
        {8, WeaponType::Wheel},      {9, WeaponType::JellyFish},  {10, WeaponType::DrillBomb},
        {11, WeaponType::Crocodile}, {18, WeaponType::RedDragon}, {24, WeaponType::IcePhoenix}};
    for (const auto& [number, weapon] : kWeapons) {
        EXPECT_EQ(wire.Weapon(number), weapon) << number;
        EXPECT_EQ(wire.Number(weapon), number) << number;
    }
    // The list ends at 24, so 25 reads as None, and a weapon that it lacks goes out as 0, None's
    // own number.
    EXPECT_EQ(wire.Weapon(25), WeaponType::None);
    EXPECT_EQ(wire.Number(WeaponType::FoxGun), 0);

    EXPECT_EQ(wire.Fish(25), EFishType::BoomCrab);
    EXPECT_EQ(wire.Fish(44), EFishType::King_IcePhoenix);
    EXPECT_EQ(wire.Fish(45), EFishType::None) << "the golden spider crab is not Tidelord7's";
}

TEST(Tidelord7Wire, KingsThatDieWithTheirAwardSendNoKind) {
    const fish::Numbering wire = Numbering();
    // A text sent without a kind gets "2;" put before it.
    EXPECT_EQ(wire.KindedCatch(EFishType::King_Crocodile, "4;"), "2;4;");
    EXPECT_EQ(wire.KindedCatch(EFishType::King_ThunderDragon, "3,4;2;"), "2;3,4;2;");
    // With no semicolon in it, the text gains only a closing one and no "2;".
    EXPECT_EQ(wire.KindedCatch(EFishType::King_Phoenix, "1"), "1;") << "a weapon's kill";
    // These six are not among the kindless catches, so their text comes back unchanged.
    for (const EFishType star : {EFishType::King_FireDragon, EFishType::King_RedDragon, EFishType::King_RockSkull,
                                 EFishType::King_Vampire, EFishType::King_GhostShip, EFishType::King_IcePhoenix}) {
        EXPECT_EQ(wire.KindedCatch(star, "3;"), "3;") << EnumName(star);
    }
}

}  // namespace
}  // namespace gh::tidelord7
