#include "games/fish/Field.h"
#include "games/fish/FishTable.h"
#include "games/fish/Tidelord7/History.h"
#include "games/fish/Tidelord7/Rules.h"
#include "games/fish/awakening/AwakenKingAnimManager.h"
#include "games/fish/history/FishRecord.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/sea/NormalFish.h"
#include "games/fish/sea/WeaponFish.h"
#include "games/fish/special/SpecialFish.h"
#include "games/fish/titles/AwardTitleManager.h"

namespace gh {
namespace tidelord7 {
namespace {

using enum fish::EFishType;

constexpr std::array kSpecialFish{KillerWhale,     GoldenWhale,    GaintClownFish, GaintWingdancerFish,
                                  GaintPufferFish, GeneralLobster, CritKingSquid};
// The kinds whose star award shows a star of their own; any other kind's star is the killer whale's.
constexpr std::array kOwnStars{KillerWhale,     GoldenWhale,     GaintClownFish,  GaintWingdancerFish,
                               GaintPufferFish, GeneralLobster,  King_RockSkull,  King_GhostShip,
                               King_Vampire,    King_IcePhoenix, King_FireDragon, King_RedDragon};
// The kings whose scenes have an awakening to show. The others' awakenings end as they are handed over.
constexpr std::array kAwakenings{King_FireDragon, King_RedDragon, King_RockSkull,
                                 King_Vampire,    King_GhostShip, King_IcePhoenix};

constexpr std::array kBlackShadowed{King_Crocodile, King_DragonTurtle, King_AnglerFish, King_Octopus};
// The kings whose whole crossing is one scene: a catch stops it, and all of them stands still.
constexpr std::array kSceneLongKings{King_Phoenix,   King_Mermaid,    King_ThunderDragon,
                                     King_RedDragon, King_FireDragon, King_IcePhoenix};
constexpr Color kBlackShadow{0, 0, 0, 1};

// The whales and the general lobster cast a black shadow.
fish::FishKind SpecialKindOf(fish::EFishType type) {
    fish::FishKind kind = fish::SpecialKind(type);
    if (type != KillerWhale && type != GoldenWhale && type != GeneralLobster) return kind;
    kind.build = [build = std::move(kind.build)](Node& node) {
        build(node);
        node.Get<fish::Fish>().body->shadow = kBlackShadow;
    };
    return kind;
}

void Install(fish::FishGame& game) {
    fish::AddNormalFish(*game.fishManager);
    fish::AddWeaponFish(*game.fishManager);
    for (const Ref<fish::PlayerController>& seat : game.Players) fish::AwardTitleManager::AddTo(*seat);
    for (const fish::EFishType type : kSpecialFish) game.fishManager->AddKind(SpecialKindOf(type));
    for (const fish::EFishType type : kKings) {
        fish::KingSheet sheet = fish::KingSheetOf(type);
        sheet.awakensWithoutText = false;  // a catch that brings no awakening has none
        sheet.awardsFromNode = true;
        sheet.spinSoundRunsOut = true;
        sheet.swimsThroughItsFire = true;
        sheet.breaksOnlyOnceBroken = true;
        // Only the kings that can carry a star award hold the shown credit back from their catch; the others from
        // their awakening's start.
        sheet.holdsCreditFromTheCatch = sheet.kinds.find('3') != std::string_view::npos;
        if (type == King_SpiderCrab || type == King_Mermaid || type == King_Phoenix) {
            // Drawn as pictures, these shake by 25 of the screen's units when caught.
            sheet.catchShake = 25 / fish::kUnit;
        }
        // The spider crab turns with its path.
        if (type == King_SpiderCrab) sheet.staysUpright = false;
        // The crocodile, the dragon turtle, the angler fish and the octopus cast a black shadow; the mermaid and the
        // ghost ship cast none.
        if (std::ranges::count(kBlackShadowed, type) > 0) sheet.shadow = kBlackShadow;
        sheet.castsNoShadow = type == King_Mermaid || type == King_GhostShip;
        // Those, and the octopus, stand still as a whole when caught: its arms stop waving with its body.
        sheet.freezesItsLoops = std::ranges::count(kSceneLongKings, type) > 0 || type == King_Octopus;
        // The rock skull's model stands still too, its head and guitars, while its ground break and fire play on.
        sheet.freezesItsModel = type == King_RockSkull;
        // The ice phoenix comes in out of its smoke.
        sheet.smokesAsItComes = type == King_IcePhoenix;
        game.fishManager->AddKind(fish::KingKind(type, sheet));
    }
    fish::AwakenKingAnimManager::AddTo(*game.sea, {kAwakenings.begin(), kAwakenings.end()});
    fish::AddFishHistory(*game.GetNode().Parent(), game.edition.numbering, HistoryStyle(), HistoryWindow());
}

}  // namespace

// Plain shots are counted bare under the lightning or lock gun's mark, or the normal gun's for any other weapon. The
// crabs' odds of 0 stand as they are, only the kings whose awakening pays a bonus of its own show their picture on its
// row, a jackpot shows its kind's picture, and the total's bet is that of the shots. The bonus and the special award
// are shown by their pictures alone, odds are written as amounts are, and the drill's blast shows the jellyfish's
// picture, which stands next to it. A record of a kind it has not, such as a chain, shows its weapon alone, and a
// king's multiple shows beside its wins even when that is one. The pictures of the rock skull's, the vampire's, the
// ghost ship's and the ice phoenix's weapons carry a small mark. A total against no bet writes its 0, and a kill that
// lacks a field takes an empty row, the kills after it still listed.
fish::FishHistoryStyle HistoryStyle() {
    using W = fish::WeaponType;
    return {.countsBulletsBare = true,
            .showsZeroOdds = true,
            .totalsTheShots = true,
            .picturesJackpots = true,
            .bonusPictures = {W::RedDragon, W::Phoenix, W::RockSkull, W::Vampire, W::GhostShip, W::IcePhoenix},
            .wordlessAwardRows = true,
            .showsMultipleOfOne = true,
            .oddsAsAmounts = true,
            .knowsNoChainOrVortex = true,
            .picturedAs = {{W::DrillBomb, W::JellyFish}},
            .markedWeapons = {W::RockSkull, W::Vampire, W::GhostShip, W::IcePhoenix},
            .plainShotsShowTheBasicGuns = true,
            .totalWritesAZeroBet = true,
            .blanksIncompleteKills = true};
}

// The list marks the end it is scrolled to, once a former list held records. The window holds no record back, and
// closing it starts its list again; a query's five seconds stop while it is closed, and a busy reply only frees the
// search. A record's detail writes no serial number or time of its own. The page arrows turn even while a query is out,
// and a reply is drawn at the page size chosen as it comes. A reply without records leaves the page at 0 of the count
// it gives, so the next-page arrow asks for the first page again; the arrows go on at the size of the page drawn last,
// and otherwise start the search again. The list keeps 20 of room under its last row, and every amount of a row is
// written alike, the win too.
HistoryDescriptor HistoryWindow() {
    constexpr float kRoomUnderRows = 20;
    return {.marksTheEndReached = true,
            .goldWins = false,
            .showsRoundInPlay = true,
            .busyWaitsOutTheClock = true,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .detailNamesNoRecord = true,
            .pagesTurnWhileAsking = true,
            .roomUnderRows = kRoomUnderRows,
            .pageSizeAtTheReply = true,
            .marksAfterAFormerList = true,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true};
}

}  // namespace tidelord7

GameDescriptor DescribeTidelord7() {
    using namespace tidelord7;
    using fish::FishIcon;
    GameDescriptor game = fish::DescribeFishGame(
        {GameKind::Tidelord7}, {.numbering = Numbering(),
                                .lockMultipleAlwaysShown = true,
                                .writesLockMultiple = false,
                                .tipSounds = false,
                                .tipPunchesItsFrameAlone = true,
                                .tipShowsOverlap = true,
                                // The banner slides in to 600 with its frame and icon set back from that place, so
                                // that it stands whole on the screen.
                                .tipInX = 600,
                                .tipBodyX = -45,
                                .showersFallToTheSeat = true,
                                .titleNamesTheNextScene = true,
                                .crocodileSeaOpensForEveryKing = false,
                                .octopusTurnsOnEverySea = true,
                                .keepsSongForPlainScenes = true,
                                .spawnsRoomFish = false,
                                .reportsTheGunOnceSeated = true,
                                .seatsWithoutAGunStayBare = true,
                                .ownSeatEmptiesOnQuit = true,
                                .burstCountsAtItsSize = true,
                                .coinsHoverBelowTheTop = true,
                                .arrivedCoinsWaitAtTheSeat = true,
                                .offScreenBurstsKeepTheirAmount = true,
                                .burstAmountsStayAtTheCatch = true,
                                .vampireFrameTitle = true,
                                .vampireTitleOutlivesItsShow = true,
                                .vampireTitleKeepsItsSize = true,
                                .vampireStageStaysToTheEnd = true,
                                .lockShotFlashes = true,
                                .lockShotDischarges = true,
                                .lockTapTakesTheTopFish = true,
                                .showsNeighboursLockIcon = true,
                                .lightningIdlesOnCue = true,
                                .crabWeaponsShake = false,
                                .turtleStandsAtOnce = true,
                                .redDragonBarAtTheMove = true,
                                .redDragonBallAtTheMiddle = true,
                                .redDragonBallStaysToTheEnd = true,
                                .redDragonPlateInThePowerDisplay = true,
                                .redDragonSuperFireFromTheHit = true,
                                .redDragonSparkRise = 7,
                                .redDragonShapedFlashes = true,
                                .redDragonScoreCountsOn = true,
                                // Each of its six heads strikes both halves of the sea with its last breath.
                                .redDragonHeads = 6,
                                .redDragonBreathesAsItsCounterNears = true,
                                .awakeningsTurnWithTheView = true,
                                .rockSkullStageStays = true,
                                .rockSkullLightPoint = true,
                                .rockSkullLightsFadeEvenly = true,
                                .icePhoenixPanelCues = true,
                                .icePhoenixBlastsFallFreely = true,
                                .icePhoenixBeamsAndBlastsStay = true,
                                .ghostShipPanelCues = true,
                                .ghostShipLastShipLit = true,
                                .ghostShipCountBeats = false,
                                .ghostShipCoinsTakeOneDraw = true,
                                .fastHitCountsRunOn = true,
                                .rockSkullCoinsOnTheTable = true,
                                .rockSkullTotalOnTheKingTitle = true,
                                .rockSkullAmountsStayWithTheirCoins = true,
                                .whalesFountCoins = false,
                                .caughtWhalesSquareUp = true,
                                .caughtJellyfishKeepsItsBeat = true,
                                // Ten units of the seat canvases, in which the bolts are laid out.
                                .jellyfishBoltsOverreach = 10 * fish::kCanvasUnit,
                                .jellyfishStrikesWithHeldWeapon = true,
                                .squidCastsNoShadow = true,
                                .critExplosionEndsEarly = true,
                                .critRingUnderTheFish = true,
                                .critFishCarriesMotes = true,
                                .hitFlash = {1, 0, 0, 1},
                                .tintsNeighboursBullets = false,
                                .normalGunStandsUp = true,
                                .gunsIdleOnLetGo = true,
                                .basicGunsOpenBriefly = true,
                                .lockGunFiresBeforeItTurns = true,
                                .lockGunHoldsItsShots = true,
                                .lockShotsRecoilTwiceAsFast = true,
                                .lockIconOutlivesItsGun = true,
                                // A stage change hides a rainbow gun, drill or wheel at work; its steps go on.
                                .stageChangeHidesSpecialWeapons = true,
                                .stageChangeResetsWeapons = true,
                                .weaponEndLetsItsTitleShrink = true,
                                .fishLeaveAtTheirPathsEnd = true,
                                .crabsStopSpinningToFade = true,
                                .crabShadow = Color{0, 0, 0, 1},
                                .accumulateFrameWritesZero = true,
                                .risingWinColor = kWhite,
                                .seatCreditFollowsTheLimit = true,
                                .seatNamesKeepToTheirEdge = true,
                                .bombCrabLingersAfterItsSeat = true,
                                .sameWeaponGrantLapses = true,
                                .crabsGoTheirWayFromTheCatch = true,
                                .hammerCrabRestsFromNearTheMiddle = true,
                                .hammerLightningDiesAway = true,
                                .lightningKeepsTheGunStill = true,
                                .neighboursBeamHoldsDyingFish = true,
                                .neighboursDrillFiresWhereItIs = true,
                                .autoDrillLetsItsWaitPlayOut = true,
                                .countDownShowsSecondsAlone = true,
                                .cannonsLeaveNearlyGrown = true,
                                .rainbowReadiesNearTheGun = true,
                                .drillReadiesNearTheGun = true,
                                .drillReadiesOnlyAtItsPlace = true,
                                .neighboursRainbowFiresWhereItIs = true,
                                .drillPaysFromTheGun = true,
                                .cannonsPayFromTheGun = true,
                                .crabStrikesPayFromTheGun = true,
                                .bombTellsTheSeatItsWin = true,
                                .bombWarningSoundsOn = true,
                                .bombBurstsStay = true,
                                .crocodileCaves = fish::CaveMotion{-200, 215, -800, 840, 5},
                                .dimmingAwakenings = std::vector{King_RockSkull, King_GhostShip, King_IcePhoenix},
                                .wheelWinInShownUnit = true,
                                .wheelRestsInTheSeatCanvas = true,
                                .hidesTheInfoRow = true,
                                .octopusSeaFadesWhileItTurns = true,
                                .wheelCatchWritesItsBet = true,
                                .jackpotMarkOfAnyWord = true,
                                .findsFishInSpawnOrder = true,
                                .energyButtonEveryFrame = true,
                                .autoTargets = fish::FishTypes(King_IcePhoenix, PufferFish),
                                .awardLightsHoldStill = true,
                                .awardRingsEaseEachLeg = true,
                                .jackpotFlashesEaseEachLeg = true,
                                .jackpotAmountWaitsForItsCount = true,
                                .seatJackpotTitlesArePlain = true,
                                .jackpotAmountPlace = Vec2(-10, -95),
                                .jackpotSignFlickers = true,
                                .seatJackpotOpensOnABareZero = true,
                                .jackpotBoomGoesWithTheTitle = true,
                                .jackpotRisesFromTheFish = true,
                                .jackpotBlinksFromItsOpening = true,
                                .heldShotStepsEndWithAClick = true,
                                .autoFishingClosesAtSetUp = true,
                                .lobsterSwimsOverItsCircle = true,
                                .touchesWaitForThePlayerPanel = true,
                                .squidTitleLightRises = true,
                                .starsOfTheirOwn = {kOwnStars.begin(), kOwnStars.end()},
                                .awardBallBurstWaitsForTheBall = true,
                                .install = Install});
    game.help.push_back(fish::FeaturesPage(Tr("fish.help.specials"), {{FishIcon(GeneralLobster), "fish.help.crit"},
                                                                      {FishIcon(King_RedDragon), "fish.help.kings"}}));
    return game;
}

}  // namespace gh
