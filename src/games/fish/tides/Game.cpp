#include "games/fish/FishTable.h"
#include "games/fish/awakening/AwakenKingAnimManager.h"
#include "games/fish/history/FishRecord.h"
#include "games/fish/kings/FishKing.h"
#include "games/fish/sea/FishBody.h"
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

// The whales' shadows are black, and so are those of the kings that cast one.
constexpr Color kBlackShadow{0, 0, 0, 1};

// Here the dragons may also be caught without an awakening: the fire dragon for an award under its ball, as the kings
// on a path are, and the red dragon for its special award alone; the red dragon keeps time at half speed, as the
// thunder dragon does. The kings drawn as pictures shake by 25 of the screen's units when caught, and the spider crab
// turns with its path. A special award's banner sets off where the king's node stands. The dragon turtle swims on as
// it spits fire, and the spin sound under way plays out when it is caught.
// The kings that move by their own animation cross the sea for as long as the server's time for them runs. The
// crocodile, the dragon turtle, the angler fish and the octopus cast a black shadow; the mermaid, drawn as a picture,
// casts none.
fish::FishKind KingKindOf(fish::EFishType type) {
    fish::KingSheet sheet = fish::KingSheetOf(type);
    if (type == King_FireDragon) sheet = {.freezes = true};
    if (type == King_RedDragon) sheet = {.hasAwardBall = false, .freezes = true, .animationSpeed = 0.5f};
    if (type == King_SpiderCrab || type == King_Mermaid || type == King_Phoenix) sheet.catchShake = 25 / fish::kUnit;
    if (type == King_SpiderCrab) sheet.staysUpright = false;
    sheet.awardsFromNode = true;
    sheet.spinSoundRunsOut = true;
    sheet.swimsThroughItsFire = true;
    if (type == King_Crocodile || type == King_DragonTurtle || type == King_AnglerFish || type == King_Octopus) {
        sheet.shadow = kBlackShadow;
    }
    sheet.castsNoShadow = type == King_Mermaid;
    sheet.crossesForItsWholeTime = type == King_FireDragon || type == King_ThunderDragon || type == King_Mermaid ||
                                   type == King_RedDragon || type == King_Phoenix;
    // A catch stops these kings' scene, or the octopus's clip, and all of the king stands still.
    sheet.freezesItsLoops = sheet.crossesForItsWholeTime || type == King_Octopus;
    return fish::KingKind(type, sheet);
}

fish::FishKind WhaleKindOf(fish::EFishType type) {
    fish::FishKind kind = fish::SpecialKind(type);
    kind.build = [build = std::move(kind.build)](Node& node) {
        build(node);
        node.Get<fish::Fish>().body->shadow = kBlackShadow;
    };
    return kind;
}

void Install(fish::FishGame& game, GameKind kind) {
    fish::AddNormalFish(*game.fishManager);
    fish::AddGiantFish(*game.fishManager);
    fish::AddWeaponFish(*game.fishManager);
    for (const Ref<fish::PlayerController>& seat : game.Players) fish::AwardTitleManager::AddTo(*seat);
    for (const fish::EFishType type : {KillerWhale, GoldenWhale}) game.fishManager->AddKind(WhaleKindOf(type));
    const std::vector<fish::EFishType> kings = KingsOf(kind);
    for (const fish::EFishType type : kings) game.fishManager->AddKind(KingKindOf(type));
    fish::AwakenKingAnimManager::AddTo(*game.sea, kings);
    fish::AddFishHistory(*game.GetNode().Parent(), game.edition.numbering, HistoryStyle(), HistoryWindow());
}

}  // namespace

// The lock gun's shots read as the normal gun's, the crabs' odds of 0 stand as they are, only the two kings whose
// awakening pays a bonus of its own show their picture on its row, a jackpot shows its kind's picture, and the total's
// bet is that of the shots, written even when it is 0. Odds are written as amounts, the bonus and special-award rows
// carry their picture alone, the kings that multiply their kills show a multiple of 1 too, a record of any other kind
// shows its weapon and no rows, plain shots show the lightning gun only for its own shots and the normal gun for any
// other, the drill's blast shows the jellyfish's picture, which stands next to it, and a kill that lacks a field keeps
// its row, blank.
fish::FishHistoryStyle HistoryStyle() {
    return {.marksLockAsNormalGun = true,
            .showsZeroOdds = true,
            .totalsTheShots = true,
            .picturesJackpots = true,
            .bonusPictures = {fish::WeaponType::RedDragon, fish::WeaponType::Phoenix},
            .wordlessAwardRows = true,
            .showsMultipleOfOne = true,
            .oddsAsAmounts = true,
            .knowsNoChainOrVortex = true,
            .picturedAs = {{fish::WeaponType::DrillBomb, fish::WeaponType::JellyFish}},
            .plainShotsShowTheBasicGuns = true,
            .totalWritesAZeroBet = true,
            .blanksIncompleteKills = true};
}

// The window clears the flag of a round in play as it is made. That round holds back the first record of every page; a
// busy reply frees the search but the query's five seconds run on, and stop with the window while it is closed; the
// close button starts the list again, and each opening and closing puts the dates to today and the period and page size
// to their first choices. A reply is drawn at the page size chosen as it comes, and a page turn after another size was
// chosen searches again. The marks show the end the list is scrolled to, however little it scrolls, once a former list
// held records, and an end's mark stays till the list stands between the ends. Rows stand 70 apart and the list keeps
// 20 of room under its last row, and every amount of a row is written alike, the win too.
HistoryDescriptor HistoryWindow() {
    constexpr float kRowHeight = 70;
    constexpr float kRoomUnderRows = 20;
    return {.marksTheEndReached = true,
            .marksStayTillTheMiddle = true,
            .goldWins = false,
            .busyWaitsOutTheClock = true,
            .holdsFirstOfEveryPage = true,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .filtersResetOnOpen = true,
            .detailNamesNoRecord = true,
            .rowHeight = kRowHeight,
            .roomUnderRows = kRoomUnderRows,
            .pageSizeAtTheReply = true,
            .marksAfterAFormerList = true,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true,
            .marksAtAnyScroll = true,
            .clearsRoundInPlayWhenMade = true};
}

GameDescriptor DescribeEdition(GameKind kind) {
    using fish::FishIcon;
    GameDescriptor game =
        fish::DescribeFishGame({kind}, {.numbering = Numbering(),
                                        .groups = Groups(),
                                        .hasLockMultiple = false,
                                        .tipsWeaponFish = false,
                                        .lockHitGun = fish::WeaponType::Normal,
                                        .hasBetList = true,
                                        .defaultBetKeepsToTheLimits = true,
                                        .betListStaysOpenOnItsButtonsAlone = true,
                                        .hasChangeWeaponButton = false,
                                        .hasTransition = true,
                                        // A seat whose room data or first Move names no gun of the table shows none.
                                        .seatsWithoutAGunStayBare = true,
                                        .ownSeatEmptiesOnQuit = true,
                                        .hasGiantCatchSound = false,
                                        .burstSoundsCoinJump = true,
                                        .burstCountsAtItsSize = true,
                                        .arrivedCoinsWaitAtTheSeat = true,
                                        .burstAmountsStayAtTheCatch = true,
                                        .clicksAuto = false,
                                        .gunOffStopsAuto = false,
                                        .lockTapTakesTheTopFish = true,
                                        .crabWeaponsShake = false,
                                        .turtleStandsAtOnce = true,
                                        .strikeBurstsLastTheirStep = true,
                                        .fireDragonStrikesPlainly = true,
                                        .fireDragonStrikesUnlit = true,
                                        .mermaidPlateOnArrival = true,
                                        .redDragonBarAtTheMove = true,
                                        .redDragonSparkRise = 7,
                                        .redDragonShapedFlashes = true,
                                        .redDragonLastBreathStrikesOnce = true,
                                        .redDragonBreathsRingCoins = false,
                                        .awakeningCountersArriveAsTheyNear = true,
                                        .awakeningsTurnWithTheView = true,
                                        .phoenixPanelCues = true,
                                        .phoenixFliesAlone = true,
                                        .phoenixFeathersRest = true,
                                        .showCoinsOnTheTable = true,
                                        .whalesFountCoins = false,
                                        .whalesTakeEveryCatch = true,
                                        .caughtWhalesSquareUp = true,
                                        .caughtJellyfishKeepsItsBeat = true,
                                        .jellyfishBoltsOverreach = 10,
                                        .hitFlash = {1, 0, 0, 1},
                                        .sendsEnergy = false,
                                        .bulletSpeed = 10,
                                        .tintsNeighboursBullets = false,
                                        .lockGunRoars = false,
                                        .normalGunIdlesOnRelease = true,
                                        .gunsStandOnPlatforms = true,
                                        .basicGunsTakenUpBare = true,
                                        .basicGunsHoldTheirShots = true,
                                        .lockGunFiresBeforeItTurns = true,
                                        .lockShotsRecoilTwiceAsFast = true,
                                        .normalShotsRecoilTwiceAsFast = true,
                                        .stageChangeHidesSpecialWeapons = true,
                                        .weaponEndLetsItsTitleShrink = true,
                                        .fishLeaveAtTheirPathsEnd = true,
                                        .crabsStopSpinningToFade = true,
                                        .crabShadow = Color{0, 0, 0, 1},
                                        .accumulateFrameWritesZero = true,
                                        .lockOddsBare = true,
                                        .risingWinColor = kWhite,
                                        .seatCreditFollowsTheLimit = true,
                                        .seatNamesKeepToTheirEdge = true,
                                        .bombCrabLingersAfterItsSeat = true,
                                        .sameWeaponGrantLapses = true,
                                        .hammerCrabRestsFromNearTheMiddle = true,
                                        .hammerLightningDiesAway = true,
                                        .lightningFollowsOnlyWhileFiring = true,
                                        .neighboursLightningTurnsToItsFish = true,
                                        .lightningGunRecoils = false,
                                        .neighboursBeamHoldsDyingFish = true,
                                        .neighboursDrillFiresWhereItIs = true,
                                        .autoDrillLetsItsWaitPlayOut = true,
                                        .countDownEndsOnZero = true,
                                        .cannonsLeaveNearlyGrown = true,
                                        .rainbowReadiesNearTheGun = true,
                                        .drillReadiesNearTheGun = true,
                                        .neighboursRainbowFiresWhereItIs = true,
                                        .cannonsPayFromTheGun = true,
                                        .crabStrikesPayFromTheGun = true,
                                        .bombTellsTheSeatItsWin = true,
                                        .bombWarningSoundsOn = true,
                                        .bombBurstsStay = true,
                                        .crocodileCaves = fish::CaveMotion{-200, 215, -800, 840, 5},
                                        .dimmingAwakenings = std::vector<fish::EFishType>{},
                                        .thunderBallFadesIn = true,
                                        .spiderCrabsStrikeTwoHanded = true,
                                        .spiderCrabsSwapLooks = true,
                                        .lastStrikeBurstsAlone = true,
                                        .strikeLightsHold = true,
                                        .awakeningsFollowTheServersWin = true,
                                        .awakeningKeepsPowerUpScore = true,
                                        .backgrounds = BackgroundsOf(kind),
                                        .seasChangeAtOnce = true,
                                        .hidesTheInfoRow = true,
                                        .octopusSeaFadesWhileItTurns = true,
                                        .octopusHolesAtOnce = true,
                                        .catchWritesItsBet = true,
                                        .jackpotMarkOfAnyWord = true,
                                        .findsFishInSpawnOrder = true,
                                        .awardLightsHoldStill = true,
                                        .jackpotFlashesHoldStill = true,
                                        .jackpotAmountWaitsForItsCount = true,
                                        .seatJackpotTitlesArePlain = true,
                                        .jackpotAmountPlace = Vec2(-10, -95),
                                        .jackpotSignFlickers = true,
                                        .seatJackpotOpensOnABareZero = true,
                                        .jackpotBoomGoesWithTheTitle = true,
                                        .jackpotRisesFromTheFish = true,
                                        .jackpotBlinksFromItsOpening = true,
                                        .touchesWaitForThePlayerPanel = true,
                                        .redDragonTitleStandsRaised = false,
                                        .awardBallBurstWaitsForTheBall = true,
                                        .install = [kind](fish::FishGame& on) { Install(on, kind); }});
    game.help.push_back(fish::FeaturesPage(
        Tr("fish.help.specials"),
        {{FishIcon(GaintPufferFish), "tidelord.help.giants"}, {FishIcon(KingsOf(kind).front()), "fish.help.kings"}}));
    return game;
}

}  // namespace gh::tidelord
