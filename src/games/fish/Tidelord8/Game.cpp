#include <array>

#include "games/fish/FishTable.h"
#include "games/fish/Tidelord8/Kings.h"
#include "games/fish/Tidelord8/Names.h"
#include "games/fish/sea/Fish.h"
#include "games/fish/sea/NormalFish.h"
#include "games/fish/sea/WeaponFish.h"

namespace gh {
namespace tidelord8 {
namespace {

using enum Tidelord8_EFishType;

// The kinds whose star award shows a star of their own; the first one's stands for every other kind.
constexpr std::array kOwnStars{GaintClownFish,  GaintWingdancerFish, GaintPufferFish,       GeneralLobster,
                               King_IcePhoenix, King_IceDragon,      King_GoldenSpiderCrab, King_RedDragon};

void Install(Tidelord8_QvGM& game) {
    fish::AddNormalFish(*game.fishManager);
    fish::AddWeaponFish(*game.fishManager);
    InstallKings(game);
}

}  // namespace
}  // namespace tidelord8

GameDescriptor DescribeTidelord8() {
    using namespace tidelord8;
    using fish::FishIcon;
    // The lock multiple's button writes only the bet a lock shot makes, the crab's tip has no sound of its own, and a
    // big win's coins fall towards their seat. A "Title" read while the table awaits its first "Start" names that scene
    // and sea at once. The crabs' weapons strike without shaking the sea, a caught whale pays with its coin burst
    // alone, and only the ghost ship's and the ice phoenix's awakenings dim the sea. The octopus counts its multiplier
    // up itself, and the developers' auto-test panel is not offered. A hit turns a fish pure red, a caught whale lies
    // straight before it turns to its seat, the lightning gun sways idly only on cue and stands straight out from its
    // seat while its beam holds a fish, and the crab wheel writes its win as the credit is shown. The rainbow gun's and
    // the drill's coins fly from the gun, and every seat's bullets look alike. The hammer's and the bomb's coins fly
    // from the gun too, and the bomb tells the seat its credit with its win as it ends. A tap with the lock or
    // lightning gun takes only the fish at its point. The bomb's warning sounds on through every hop and fuse, and each
    // of its bursts glows on until the crab reaches its next place, the last one until the bomb ends. A drill that its
    // count-down fires lets its waiting sound ring out, the count-down coming to "h0" as it fires, the dragon turtle
    // stands whole at each spin, the mermaid's counter comes in bare and its plate shows once it is in the middle, and
    // the red dragon's bar stands as its counter sets off, while the plate under the count grows in, its light spot
    // riding a little above the bar's middle; the full bar's flash closes on it and stretches out again, and a ring of
    // fire opens the super attack. The rock skull's lights breathe four times and stand lit, a light point shines on
    // the skull through each attack's strikes, each attack's hits count on beside the next one's, and the skull stays
    // to the end of its show. The ice phoenix's counter grows in without a blast, and its hit panel and the ghost
    // ship's write their number only as the waves begin; the ghost ship's count rises without a beat, its coins landing
    // each where its one draw puts it and its last ship alone lit, and the ice phoenix's panel beats as its great
    // phoenix sets off and leaves snow and smoke. The phoenix that flies with every twentieth hit is one bird, which
    // each flight sets off afresh, and each feather lies where it lands for 0.6 s. The coins that the red dragon and
    // the rock skull rain for show fall on the table's own places, the skull's amounts each over its own coins. The
    // bursts of the kings that strike at every attack stay lit for as long as their step shows them, and the fire
    // dragon's strikes light nothing but its dragons. The crocodile's caves part from -200 and 215 to -800 and 840,
    // shaking in place, and only in the crocodile's own scene.
    // The octopus's sea fades in over its first second as it turns, and the orb of the kings that build a
    // multiplier comes up in 0.2 s; the two spider crabs make their last strike with a two-handed attack, each striking
    // in its attack look and swimming again once its attack has played through, and they are drawn whole where they
    // stand. The last attack of the octopus and of the spider crabs bursts without lightning. The accumulate frame is
    // written "0" as it shows or hides, and a reset of its total leaves its text. The rainbow gun and the drill set off
    // for the seat as they nearly stand at their fullest. The row of the credit, the bet and the win is put away as the
    // player sits down. A fish sought by its kind is the first of them in the order in which they swam in. A star award
    // shows its own kind only for the giant fish, the general lobster, the ice phoenix, the ice dragon, the golden
    // spider crab and the red dragon; any other's star is the giant clown fish's. The player's jackpot shows its amount
    // low on its title only as its count sets off, under flashes that only change their colours, easing into each; its
    // explosion is put out as the title opens, which opens lit and blinks from then on. Another seat's grows in plain
    // from nothing on a bare "0", and the jackpot bar's sign flickers. The vampire's awakening opens his frame title at
    // the seat, which stays there after his show, and the player's seat shows the nine dots as soon as the credit
    // reaches the display limit, also a limit just lowered. The normal gun is taken up standing straight out, swaying a
    // fifth of a second in, and the lock gun's opening gives way to its sway a fifth of a second in; both sway again as
    // the player lets go or switches auto fire, the lock gun holding each shot's pose until then after a recoil twice
    // as quick and discharging at its muzzle, and its shot at the next fish of its kind leaves before the gun turns.
    // The lock icon stays as it stood with the normal gun. A special weapon's title shrinks away whole as the gun comes
    // back. The rainbow gun stands ready as it nears the gun, the drill as it nears its place before the gun, and a
    // neighbour's rainbow gun or drill fired on its way fires from where it is. No touch reaches the gun while the
    // player-data panel is open, not even one held from before; beside the floating button's open menu a tap fires. The
    // crabs cast black shadows and stand still as they fade, a caught jellyfish keeps its beat and its bolts run on 10
    // past their fish, its hits going as those of the weapon its catcher holds, a bomb crab whose catcher leaves stands
    // still for half a second before it goes, and a hammer crab's rest starts as it nears the middle. Auto fishing's
    // panel closes with its cancel sound as the table is set up, and a held plus or minus steps once more as it is let
    // go. The general lobster swims over its magic circle. The crab tip's pulse shakes its frame alone, and a tip told
    // again runs over the one that shows. A counting amount keeps its size, hovering coins stop one step into their
    // fall, and an amount that starts off the screen stays there. A seat's "+win" rises in white and its name keeps to
    // the outer end of its plate. The special award's rings hold still, both setting off from red as the banner starts
    // and easing into each colour, and the banner sets off where a caught king stands, as do a king's star award's
    // coins. The burst under a king's award ball stays lit behind it until the ball sets off. In the octopus's scene
    // every turn that a "Start" brings turns its holes, on any sea. The crab's tip slides in to 600, its frame standing
    // a little left of that place so that it shows whole. The squid's and the dragon boat's power-up titles hold their
    // ribbon still as their win shows, and the squid's opens under a light that rises and goes out as the title grows.
    // The lightning chain's and the vortex's titles count their win unseen in the second after they open. The rock
    // skull's lights fade evenly from lit to dark in each breath and each blink. A quit that names the player's own
    // seat empties it. A crit fish swims in a drift of motes, and its catch's ring stands under the dying fish; the
    // motes and the explosion go out 0.4 s into the catch. A crab caught while another weapon of its catcher's runs
    // spins, glides and fades from its catch all the same, and waits unseen for its weapon.
    GameDescriptor game = fish::DescribeFishGame({GameKind::Tidelord8},
                                                 {.writesLockMultiple = false,
                                                  .tipSounds = false,
                                                  .tipPunchesItsFrameAlone = true,
                                                  .tipShowsOverlap = true,
                                                  .tipInX = 600,
                                                  .tipBodyX = -45,
                                                  .showersFallToTheSeat = true,
                                                  .titleNamesTheNextScene = true,
                                                  .crocodileSeaOpensForEveryKing = false,
                                                  .octopusTurnsOnEverySea = true,
                                                  .ownSeatEmptiesOnQuit = true,
                                                  .burstCountsAtItsSize = true,
                                                  .coinsHoverBelowTheTop = true,
                                                  .arrivedCoinsWaitAtTheSeat = true,
                                                  .offScreenBurstsKeepTheirAmount = true,
                                                  .burstAmountsStayAtTheCatch = true,
                                                  .vampireFrameTitle = true,
                                                  .vampireTitleOutlivesItsShow = true,
                                                  .vampireTitleKeepsItsSize = true,
                                                  .lockShotFlashes = true,
                                                  .lockShotDischarges = true,
                                                  .lockTapTakesTheTopFish = true,
                                                  .showsNeighboursLockIcon = true,
                                                  .lightningIdlesOnCue = true,
                                                  .crabWeaponsShake = false,
                                                  .turtleStandsAtOnce = true,
                                                  .strikeBurstsLastTheirStep = true,
                                                  .fireDragonStrikesUnlit = true,
                                                  .mermaidPlateOnArrival = true,
                                                  .redDragonBarAtTheMove = true,
                                                  .redDragonSparkRise = 7,
                                                  .redDragonShapedFlashes = true,
                                                  .awakeningCountersArriveAsTheyNear = true,
                                                  .awakeningsTurnWithTheView = true,
                                                  .rockSkullStageStays = true,
                                                  .rockSkullLightPoint = true,
                                                  .rockSkullLightsFadeEvenly = true,
                                                  .icePhoenixPanelCues = true,
                                                  .icePhoenixBlastsTakeOneDraw = true,
                                                  .icePhoenixBeamsAndBlastsStay = true,
                                                  .ghostShipPanelCues = true,
                                                  .phoenixPanelCues = true,
                                                  .phoenixFliesAlone = true,
                                                  .phoenixFeathersRest = true,
                                                  .ghostShipLastShipLit = true,
                                                  .ghostShipCountBeats = false,
                                                  .ghostShipCoinsTakeOneDraw = true,
                                                  .fastHitCountsRunOn = true,
                                                  .showCoinsOnTheTable = true,
                                                  .rockSkullTitleShowsTheTotal = true,
                                                  .rockSkullAmountsStayWithTheirCoins = true,
                                                  .whalesFountCoins = false,
                                                  .caughtWhalesSquareUp = true,
                                                  .caughtJellyfishKeepsItsBeat = true,
                                                  .jellyfishBoltsOverreach = 10,
                                                  .jellyfishStrikesWithHeldWeapon = true,
                                                  .critExplosionEndsEarly = true,
                                                  .critRingUnderTheFish = true,
                                                  .critFishCarriesMotes = true,
                                                  .hitFlash = {1, 0, 0, 1},
                                                  .tintsNeighboursBullets = false,
                                                  .normalGunStandsUp = true,
                                                  .gunsIdleOnLetGo = true,
                                                  .basicGunsOpenBriefly = true,
                                                  .normalGunSwaysAFifthIn = true,
                                                  .lockGunFiresBeforeItTurns = true,
                                                  .lockGunHoldsItsShots = true,
                                                  .lockShotsRecoilTwiceAsFast = true,
                                                  .lockIconOutlivesItsGun = true,
                                                  // A stage change puts every seat's weapon back as a new stage
                                                  // asks, and hides a rainbow gun, drill or wheel at work.
                                                  .stageChangeHidesSpecialWeapons = true,
                                                  .stageChangeResetsWeapons = true,
                                                  .weaponEndLetsItsTitleShrink = true,
                                                  .crabsStopSpinningToFade = true,
                                                  .crabShadow = Color{0, 0, 0, 1},
                                                  .accumulateFrameWritesZero = true,
                                                  .risingWinColor = kWhite,
                                                  .seatCreditFollowsTheLimit = true,
                                                  .seatNamesKeepToTheirEdge = true,
                                                  .bombCrabLingersAfterItsSeat = true,
                                                  .crabsGoTheirWayFromTheCatch = true,
                                                  .hammerCrabRestsFromNearTheMiddle = true,
                                                  .lightningKeepsTheGunStill = true,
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
                                                  .dimmingAwakenings = std::vector{King_GhostShip, King_IcePhoenix},
                                                  .thunderBallFadesIn = true,
                                                  .spiderCrabsStrikeTwoHanded = true,
                                                  .spiderCrabsSwapLooks = true,
                                                  .spiderCrabsDrawnWhereTheyStand = true,
                                                  .lastStrikeBurstsAlone = true,
                                                  .strikeLightsHold = true,
                                                  .octopusWritesTheServersMultipliers = false,
                                                  .wheelWinInShownUnit = true,
                                                  .hidesTheInfoRow = true,
                                                  .octopusSeaFadesWhileItTurns = true,
                                                  .findsFishInSpawnOrder = true,
                                                  .hasAutoTestPanel = false,
                                                  .autoTargets = fish::FishTypes(Activy_DanceLion, PufferFish),
                                                  .awardLightsHoldStill = true,
                                                  .awardRingsEaseEachLeg = true,
                                                  .jackpotFlashesHoldStill = true,
                                                  .jackpotFlashesEaseEachLeg = true,
                                                  .jackpotAmountWaitsForItsCount = true,
                                                  .seatJackpotTitlesArePlain = true,
                                                  .jackpotAmountPlace = Vec2(-10, -95),
                                                  .jackpotSignFlickers = true,
                                                  .seatJackpotOpensOnABareZero = true,
                                                  .jackpotBoomGoesWithTheTitle = true,
                                                  .jackpotBlinksFromItsOpening = true,
                                                  .heldShotStepsEndWithAClick = true,
                                                  .autoFishingClosesAtSetUp = true,
                                                  .lobsterSwimsOverItsCircle = true,
                                                  .touchesWaitForThePlayerPanel = true,
                                                  .squidAndPowerUpRibbonsStayPut = true,
                                                  .squidTitleLightRises = true,
                                                  .chainAndVortexWinsCountUnseen = true,
                                                  .specialTitlesWaitForTheirFish = true,
                                                  .starsOfTheirOwn = {kOwnStars.begin(), kOwnStars.end()},
                                                  .awardBallBurstWaitsForTheBall = true,
                                                  .install = Install});
    game.help.push_back(
        fish::FeaturesPage(Tr("fish.help.specials"), {{FishIcon(Special_Vortex), "fish.help.vortex"},
                                                      {FishIcon(Special_LigntningChain), "fish.help.chain"},
                                                      {"Sea_Gun_Free", "fish.help.free_gun"},
                                                      {FishIcon(Buddha), "fish.help.buddha"},
                                                      {FishIcon(GeneralLobster), "fish.help.crit"},
                                                      {FishIcon(King_RedDragon), "fish.help.kings"}}));
    return game;
}

}  // namespace gh
