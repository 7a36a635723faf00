#include "games/fish/FishTable.h"
#include "games/fish/awakening/AwakenKingAnimManager.h"
#include "games/fish/history/FishRecord.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/sea/NormalFish.h"
#include "games/fish/sea/WeaponFish.h"
#include "games/fish/special/SpecialFish.h"
#include "games/fish/tides/Rules.h"
#include "games/fish/tides/Tidelord.h"
#include "games/fish/titles/AwardTitleManager.h"

namespace gh::tidelord {
namespace {

using enum fish::EFishType;

void Install(fish::FishGame& game, GameKind kind) {
    fish::AddNormalFish(*game.fishManager);
    fish::AddGiantFish(*game.fishManager);
    fish::AddWeaponFish(*game.fishManager);
    for (const Ref<fish::PlayerController>& seat : game.Players) fish::AwardTitleManager::AddTo(*seat);
    for (const fish::EFishType type : {KillerWhale, GoldenWhale}) game.fishManager->AddKind(fish::SpecialKind(type));
    const std::vector<fish::EFishType> kings = KingsOf(kind);
    for (const fish::EFishType type : kings) game.fishManager->AddKind(fish::KingKind(type));
    fish::AwakenKingAnimManager::AddTo(*game.sea, kings);
    fish::AddFishHistory(*game.GetNode().Parent(), game.edition.numbering, HistoryStyle());
}

}  // namespace

// The lock gun's shots read as the normal gun's, the crabs' odds of 0 stand as they are, and only the two kings whose
// awakening pays a bonus of its own show their picture on its row.
fish::FishHistoryStyle HistoryStyle() {
    return {.marksLockAsNormalGun = true,
            .showsZeroOdds = true,
            .bonusPictures = {fish::WeaponType::RedDragon, fish::WeaponType::Phoenix}};
}

GameDescriptor DescribeEdition(GameKind kind) {
    using fish::FishIcon;
    GameDescriptor game =
        fish::DescribeFishGame({kind}, {.numbering = Numbering(),
                                        .groups = Groups(),
                                        .hasLockMultiple = false,
                                        .lockHitGun = fish::WeaponType::Normal,
                                        .hasBetList = true,
                                        .hasTransition = true,
                                        .hasGiantCatchSound = false,
                                        .burstSoundsCoinJump = true,
                                        .clicksAuto = false,
                                        .gunOffStopsAuto = false,
                                        .backgrounds = BackgroundsOf(kind),
                                        .install = [kind](fish::FishGame& on) { Install(on, kind); }});
    game.help.push_back(fish::FeaturesPage(
        Tr("fish.help.specials"),
        {{FishIcon(GaintPufferFish), "tidelord.help.giants"}, {FishIcon(KingsOf(kind).front()), "fish.help.kings"}}));
    return game;
}

}  // namespace gh::tidelord
