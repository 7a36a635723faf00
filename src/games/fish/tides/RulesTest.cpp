/*
 * Pins down the wire numbers, the kings' catch texts, the reach of the fish groups and the
 * contents of each edition. The expected values are written out by hand instead of being read from
 * the tables in Rules.cpp, so a shifted entry there shows up as a failure here. The group cases go
 * through Numbering to find their fish, so a wrong number can make them fail too.
 */
#include <gtest/gtest.h>

#include "games/fish/tides/Rules.h"

namespace gh::tidelord {
namespace {

using fish::BackgroundType;
using fish::EFishType;
using fish::WeaponType;

TEST(TidelordWire, NumbersGiantsBeforeGoldenFishAndTheKingsFromTwentyNine) {
    const fish::Numbering wire = Numbering();
    // Mostly the edges of the runs, where a missing or extra entry shows first: 13 and 14 part the
    // manta ray from the giants, 16 and 17 the giants from the golden fish, 28 and 29 the
    // jellyfish from the kings.
    const std::pair<int, EFishType> kFish[] = {
        {13, EFishType::MantaRay},           {14, EFishType::GaintClownFish},   {16, EFishType::GaintPufferFish},
        {17, EFishType::GoldenClownFish},    {19, EFishType::GoldenPufferFish}, {20, EFishType::Shark},
        {21, EFishType::KillerWhale},        {22, EFishType::GoldenWhale},      {23, EFishType::BoomCrab},
        {27, EFishType::WheelCrab},          {28, EFishType::JellyFish},        {29, EFishType::King_Crocodile},
        {33, EFishType::King_ThunderDragon}, {36, EFishType::King_RedDragon},   {38, EFishType::King_Octopus}};
    // Both directions are checked, since reading a message and writing one must agree on the
    // number. The number is printed to tell which row failed.
    for (const auto& [number, type] : kFish) {
        EXPECT_EQ(wire.Fish(number), type) << number;
        EXPECT_EQ(wire.Number(type), number) << number;
    }
    // One past the last king: a number beyond the list reads as None. The other way round, a fish
    // that the list lacks is written as 0, the place of None.
    EXPECT_EQ(wire.Fish(39), EFishType::None);
    EXPECT_EQ(wire.Number(EFishType::GeneralLobster), 0) << "no lobster swims here";

    // Numbers up to 10 come from the fixed list and those from 11 on from the loop over the kings,
    // so a king's weapon is its fish number less 18: the red dragon is fish 36 and weapon 18.
    const std::pair<int, WeaponType> kWeapons[] = {{3, WeaponType::Lock},       {4, WeaponType::Bomb},
                                                   {10, WeaponType::DrillBomb}, {11, WeaponType::Crocodile},
                                                   {18, WeaponType::RedDragon}, {20, WeaponType::Octopus}};
    for (const auto& [number, weapon] : kWeapons) {
        EXPECT_EQ(wire.Weapon(number), weapon) << number;
        EXPECT_EQ(wire.Number(weapon), number) << number;
    }
    EXPECT_EQ(wire.Weapon(21), WeaponType::None);
    // A king's scene is its fish number less 28 (38, the octopus, has scene 10).
    EXPECT_EQ(ToInt(fish::FishTypeTransSceneType(wire.Fish(38))), 10);
    EXPECT_EQ(ToInt(fish::FishTypeTransSceneType(wire.Fish(29))), 1);
}

TEST(TidelordWire, EveryKingsCatchComesWithoutItsKind) {
    const fish::Numbering wire = Numbering();
    // KindedCatch puts the missing kind in front: 2 when the text opens with a win such as "4,2",
    // 1 when nothing stands before the first semicolon.
    EXPECT_EQ(wire.KindedCatch(EFishType::King_Octopus, "4,2;"), "2;4,2;");
    EXPECT_EQ(wire.KindedCatch(EFishType::King_RedDragon, ";"), "1;;") << "an award";
    EXPECT_EQ(wire.KindedCatch(EFishType::King_ThunderDragon, "3,4;2;"), "2;3,4;2;");
    // A bare "0" is not kept behind the kind; the whole text becomes "1;".
    EXPECT_EQ(wire.KindedCatch(EFishType::King_Phoenix, "0"), "1;") << "a weapon's kill";
    // The way back to the wire drops the leading kind and leaves the rest as it was.
    EXPECT_EQ(wire.WireCatch(EFishType::King_Crocodile, "2;5;"), "5;");
}

TEST(TidelordGroups, AreasReachTheGiantsLocksBeginAtTheAnglerFishAndTheLockShowsOdds) {
    const fish::FishGroups groups = Groups();
    const fish::Numbering wire = Numbering();
    struct Case {
        int number;
        bool area, lock, flies;
    };
    // Neighbouring numbers show where each rule turns: the lock begins between 9 and 10, the areas
    // end between 19 and 20, and the swim to the seat begins at 14 and ends after 20.
    const Case kCases[] = {{1, true, false, false},  {9, true, false, false},  {10, true, true, false},
                           {13, true, true, false},  {14, true, true, true},   {19, true, true, true},
                           {20, false, true, true},  {21, false, true, false}, {23, false, true, false},
                           {28, false, true, false}, {38, false, true, false}};
    for (const Case& at : kCases) {
        const EFishType type = wire.Fish(at.number);
        EXPECT_EQ(groups.area(type), at.area) << at.number;
        EXPECT_EQ(groups.lock(type), at.lock) << at.number;
        EXPECT_EQ(groups.flyToSeat(type), at.flies) << at.number;
    }
}

TEST(TidelordEditions, EachCarriesItsThreeSeasAndKings) {
    using enum EFishType;
    using B = BackgroundType;
    struct Case {
        GameKind kind;
        std::vector<B> seas;
        std::vector<EFishType> kings;
    };
    const Case kCases[] = {
        {GameKind::Tidelord2, {B::RedDragon, B::Phoenix, B::AnglerFish}, {King_RedDragon, King_Phoenix, King_Mermaid}},
        {GameKind::Tidelord3,
         {B::Octopus, B::SpiderCrab, B::AnglerFish},
         {King_Octopus, King_ThunderDragon, King_AnglerFish}},
        {GameKind::Tidelord4,
         {B::RedDragon, B::AnglerFish, B::Octopus},
         {King_DragonTurtle, King_Mermaid, King_Octopus}},
        {GameKind::Tidelord5,
         {B::SpiderCrab, B::Phoenix, B::AnglerFish},
         {King_SpiderCrab, King_Phoenix, King_AnglerFish}},
        {GameKind::Tidelord6,
         {B::RedDragon, B::SpiderCrab, B::Crocodile},
         {King_RedDragon, King_ThunderDragon, King_Crocodile}},
    };
    // The vectors are compared in order, so a stage moved to another place fails as well as a
    // wrong one.
    for (const Case& edition : kCases) {
        EXPECT_EQ(BackgroundsOf(edition.kind), edition.seas) << EnumName(edition.kind);
        EXPECT_EQ(KingsOf(edition.kind), edition.kings) << EnumName(edition.kind);
    }
    // Ten kings but six seas: BackgroundsOf drops the four repeats, and KingsOf keeps a king for
    // each stage.
    EXPECT_EQ(BackgroundsOf(GameKind::Tidelord).size(), 6u);
    EXPECT_EQ(KingsOf(GameKind::Tidelord).size(), 10u);
}

}  // namespace
}  // namespace gh::tidelord
