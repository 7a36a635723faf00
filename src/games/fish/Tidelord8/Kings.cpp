#include "games/fish/Tidelord8/Kings.h"

#include "games/fish/Tidelord8/History.h"
#include "games/fish/awakening/AwakenKingAnimManager.h"
#include "games/fish/history/FishRecord.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/special/BuddhaPalm.h"
#include "games/fish/special/SpecialFish.h"

namespace gh::tidelord8 {
namespace {

using enum fish::EFishType;

constexpr std::array kSpecialFish{KillerWhale,       GoldenWhale,       GaintClownFish,  GaintWingdancerFish,
                                  GaintPufferFish,   GeneralLobster,    CritKingSquid,   Buddha,
                                  Activy_DragonBoat, Activy_MoonRabbit, Activy_DanceLion};
// The kings that have a scene here. All but the ice dragon awaken.
constexpr std::array kKings{King_GoldenSpiderCrab, King_ThunderDragon, King_Mermaid,  King_IceDragon,
                            King_Poseidon,         King_IcePhoenix,    King_RedDragon};
constexpr Vec2 kPalmAt{-610, -150};

}  // namespace

void InstallKings(fish::FishGame& game) {
    for (const Ref<fish::PlayerController>& seat : game.Players) fish::AwardTitleManager::AddTo(*seat);
    for (const fish::EFishType type : kSpecialFish) game.fishManager->AddKind(fish::SpecialKind(type));
    for (const fish::EFishType type : kKings) game.fishManager->AddKind(fish::KingKind(type));
    fish::BuddhaPalmControl::AddTo(*game.overlay, kPalmAt);
    fish::AwakenKingAnimManager::AddTo(*game.sea, {kKings.begin(), kKings.end()});
    fish::AddFishHistory(*game.GetNode().Parent(), game.edition.numbering, HistoryStyle());
}

}  // namespace gh::tidelord8
