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
// Each boss scene brings its own king. All but the ice dragon awaken.
constexpr std::array kKings{King_Crocodile, King_SpiderCrab, King_DragonTurtle, King_FireDragon, King_ThunderDragon,
                            King_Mermaid,   King_AnglerFish, King_RedDragon,    King_Phoenix,    King_Octopus,
                            King_RockSkull, King_Vampire,    King_GhostShip,    King_IcePhoenix, King_GoldenSpiderCrab,
                            King_IceDragon, King_Poseidon};
constexpr Vec2 kPalmAt{-610, -150};
// These swim without a shadow under them.
constexpr std::array kShadowless{CritKingSquid, Activy_DragonBoat, Activy_MoonRabbit, Activy_DanceLion};
// The kings drawn as a picture or a model, and the ghost ship, cast no shadow.
constexpr std::array kShadowlessKings{King_Mermaid, King_Poseidon, King_GhostShip};
// The kings with a skeletal shadow cast it black.
constexpr std::array kBlackShadowedKings{King_Crocodile, King_DragonTurtle, King_AnglerFish, King_Octopus,
                                         King_GoldenSpiderCrab};
constexpr Color kBlackShadow{0, 0, 0, 1};
// The whales, the general lobster and the Buddha cast their skeletal shadow black too.
constexpr std::array kBlackShadowedFish{KillerWhale, GoldenWhale, GeneralLobster, Buddha};
// The kings drawn as pictures, which shake by 25 of the screen's units when caught.
constexpr std::array kPictureKings{King_SpiderCrab, King_Mermaid, King_Phoenix};
constexpr float kPictureShake = 25;
constexpr std::array kTurnedKings{King_SpiderCrab, King_GoldenSpiderCrab, King_Mermaid,
                                  King_Phoenix,    King_IcePhoenix,       King_Poseidon};
// The kings that stand still in the whole pose that they were caught in, their arms and wings too.
constexpr std::array kKingsFrozenWhole{King_Octopus,   King_FireDragon, King_ThunderDragon,
                                       King_RedDragon, King_IcePhoenix, King_IceDragon};
// The kings whose awakening is handed the catch's win; the others hand over a win of 0.
constexpr std::array kKingsHandingOverTheirWin{King_FireDragon, King_RockSkull,  King_Vampire,
                                               King_GhostShip,  King_IcePhoenix, King_GoldenSpiderCrab};

fish::FishKind SpecialFishKind(fish::EFishType type) {
    fish::FishKind kind = fish::SpecialKind(type);
    if (std::ranges::count(kShadowless, type) > 0) {
        kind.build = [build = std::move(kind.build)](Node& node) {
            build(node);
            node.Child("Body").Get<fish::FishBody>().hasShadow = false;
        };
    } else if (std::ranges::count(kBlackShadowedFish, type) > 0) {
        kind.build = [build = std::move(kind.build)](Node& node) {
            build(node);
            node.Child("Body").Get<fish::FishBody>().shadow = kBlackShadow;
        };
    }
    return kind;
}

fish::FishKind KingKindOf(fish::EFishType type) {
    fish::KingSheet sheet = fish::KingSheetOf(type);
    // The rock skull's ground breaks again as it leaves only once its first break is over.
    sheet.breaksOnlyOnceBroken = true;
    // The dragon turtle swims on, on a track of its own, while it spits fire; a catch or its path's end lets the spin
    // sound under way play out.
    sheet.swimsThroughItsFire = true;
    sheet.spinSoundRunsOut = true;
    // The crocodile's shadow swims on under its bite, and the spinning turtle's shell casts a shadow.
    sheet.shadowSwimsThroughTheBite = true;
    sheet.shellCastsAShadow = true;
    sheet.freezesItsLoops = std::ranges::count(kKingsFrozenWhole, type) > 0;
    // The rock skull's model stands still, its head and guitars, while its ground break and fire play on.
    sheet.freezesItsModel = type == King_RockSkull;
    sheet.smokesAsItComes = type == King_IcePhoenix;
    sheet.handsOverItsWin = std::ranges::count(kKingsHandingOverTheirWin, type) > 0;
    // A catch whose awakening can't be read still shakes, bursts and fades the king before its award.
    sheet.endsAtAnUnreadAwakening = false;
    if (std::ranges::count(kPictureKings, type) > 0) sheet.catchShake = kPictureShake / fish::kUnit;
    // A caught ice dragon takes a second catch as it did the first.
    sheet.catchesAgain = type == King_IceDragon;
    // A special award's banner and a star award's coins set off where the king stands.
    sheet.awardsFromNode = true;
    // The two spider crabs follow their path as the fish do, turning with it, and the kings that cross the sea by their
    // own animation stay turned as their path's entry turns them.
    if (std::ranges::count(kTurnedKings, type) > 0) sheet.staysUpright = false;
    if (std::ranges::count(kBlackShadowedKings, type) > 0) sheet.shadow = kBlackShadow;
    // A hit reddens the king's body alone: the vampire's odds frame and the octopus's target marker keep their colours.
    sheet.marksFlash = false;
    fish::FishKind kind = fish::KingKind(type, sheet);
    if (std::ranges::count(kShadowlessKings, type) > 0) {
        kind.build = [build = std::move(kind.build)](Node& node) {
            build(node);
            for (fish::FishBody* body : node.FindAllInChildren<fish::FishBody>(true)) body->hasShadow = false;
        };
    }
    return kind;
}

}  // namespace

void InstallKings(fish::FishGame& game) {
    for (const Ref<fish::PlayerController>& seat : game.Players) fish::AwardTitleManager::AddTo(*seat);
    for (const fish::EFishType type : kSpecialFish) game.fishManager->AddKind(SpecialFishKind(type));
    for (const fish::EFishType type : kKings) game.fishManager->AddKind(KingKindOf(type));
    fish::BuddhaPalmControl::AddTo(*game.overlay, kPalmAt);
    fish::AwakenKingAnimManager::AddTo(*game.sea, {kKings.begin(), kKings.end()});
    fish::AddFishHistory(*game.GetNode().Parent(), game.edition.numbering, HistoryStyle(), HistoryWindow());
}

}  // namespace gh::tidelord8
