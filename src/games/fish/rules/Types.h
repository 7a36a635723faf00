// The vocabulary of the fish games. The values are the newest edition's; an older one numbers fish and weapons its own
// way on the wire, which its Numbering translates.
#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"

namespace gh::fish {

inline constexpr int kMaxPlayer = 4;

GH_ENUM(EFishType, None, Gurnard, ClownFish, WingdancerFish, PufferFish, LionFish, FlatFish, Lobster, SailFish, Octopus,
        AnglerFish, SeaTurtle, SawtoothShark, MantaRay, GoldenClownFish, GoldenWingdancerFish, GoldenPufferFish, Shark,
        KillerWhale, GoldenWhale, GaintClownFish, GaintWingdancerFish, GaintPufferFish, GeneralLobster, CritKingSquid,
        BoomCrab, RainbowGunCrab, DrillCrab, HammerCrab, WheelCrab, JellyFish, King_Crocodile, King_SpiderCrab,
        King_DragonTurtle, King_FireDragon, King_ThunderDragon, King_Mermaid, King_AnglerFish, King_RedDragon,
        King_Phoenix, King_Octopus, King_RockSkull, King_Vampire, King_GhostShip, King_IcePhoenix,
        King_GoldenSpiderCrab, King_IceDragon, King_Poseidon, King_Buffalo, King_RagingDragon, Buddha, Special_Vortex,
        Special_LigntningChain, Activy_DragonBoat, Activy_MoonRabbit, Activy_DanceLion);

GH_ENUM(WeaponType, None, Normal, Lightning, Lock, FoxGun, Bomb, RainbowGun, Drill, Hammer, Wheel, JellyFish, DrillBomb,
        Vortex, LigntningChain, FreeGun, BuddhaPalm, Crocodile, SpiderCrab, DragonTurtle, FireDragon, ThunderDragon,
        Mermaid, AnglerFish, RedDragon, Phoenix, Octopus, RockSkull, Vampire, GhostShip, IcePhoenix, GoldenSpiderCrab,
        IceDragon, Poseidon, Buffalo, RagingDragon, DragonBoat, MoonRabbit);

GH_ENUM(SceneType, None, Crocodile, SpiderCrab, DragonTurtle, FireDragon, ThunderDragon, Mermaid, AnglerFish, RedDragon,
        Phoenix, Octopus, RockSkull, Vampire, GhostShip, IcePhoenix, GoldenSpiderCrab, IceDragon, Poseidon);

GH_ENUM(BackgroundType, None, Crocodile, SpiderCrab, RedDragon, AnglerFish, Phoenix, Octopus, GhostShip, Vampire,
        RockSkull);

GH_ENUM(PlayerType, None, MainPlayer, OtherPlayer);

// A seat action. It travels by its name.
GH_ENUM(CommandType, None, New, Move, Fire, Hit, Idle, Wait, GetWin, GetHit, HitJP, SFOk, SFRES, SFire);

// ---- Groups of fish

using FishRange = bool (*)(EFishType);

bool SkillAttackTargetRange(EFishType type);  // what area weapons may hit
bool LockFishRange(EFishType type);           // what the lock and lightning guns may aim at
bool SpecialRange(EFishType type);
bool CrabRange(EFishType type);
bool BossRange(EFishType type);
bool ActivyFishRange(EFishType type);
bool BuddhaPalmRange(EFishType type);
bool FliesToSeat(EFishType type);  // the golden fish and the shark

// The groups that differ from one edition to another. The defaults are the newest edition's.
struct FishGroups {
    FishRange area = SkillAttackTargetRange;  // what area weapons and awakened kings may hit
    FishRange lock = LockFishRange;           // what the lock and lightning guns may aim at
    FishRange flyToSeat = FliesToSeat;        // a plain catch that swims to its winner before it pays
    FishRange lockOdds = nullptr;             // whose odds are written beside the lock icon; none without it
};

// The odds as players are told them; empty for a fish without any.
std::string LockMagnification(EFishType type);

// Anything but a king is logged, and gives the crocodile's.
SceneType FishTypeTransSceneType(EFishType king);
EFishType KingOf(SceneType scene);
// What the awakened king attacks with.
WeaponType WeaponOfKing(EFishType king);

// The normal, lightning and lock guns.
bool IsBasicGun(WeaponType weapon);
// Its catches add up in the seat's accumulate score.
bool Accumulates(WeaponType weapon);

// How one edition numbers fish and weapons on the wire: each list is indexed by the number.
struct Numbering {
    std::vector<EFishType> fish = EnumValues<EFishType>();
    std::vector<WeaponType> weapons = EnumValues<WeaponType>();

    // The kings whose catch text has no kind in front: "awakening;special", or the thunder dragon's
    // "awakening;attack;special". The others' texts begin with "1;" for an award, "2;" for an awakening, "3;" for a
    // star.
    std::vector<EFishType> kindlessCatches{};

    // What the edition lacks reads as None, and is written as 0.
    EFishType Fish(int number) const;
    WeaponType Weapon(int number) const;
    int Number(EFishType type) const;
    int Number(WeaponType weapon) const;

    // A king's catch text as it arrives, in the form with a kind. A text without an awakening is an award, and so is a
    // weapon's kill ("0" or "1").
    std::string KindedCatch(EFishType king, const std::string& info) const;
    // And back to the form in which the edition sends it.
    std::string WireCatch(EFishType king, const std::string& kinded) const;
};

}  // namespace gh::fish
