// The manager of a fish game: it holds the parts of the table, seats the players, follows the server's scenes and
// runs each frame of play. Reach it as Game().
#pragma once

#include <array>
#include <functional>

#include "base/Event.h"
#include "base/Shared.h"
#include "core/PlayProbe.h"
#include "games/fish/Field.h"
#include "games/fish/GameInfoManager.h"
#include "games/fish/rules/CatchTexts.h"
#include "games/fish/seats/PlayerController.h"
#include "slot/QvGM_Base.h"

namespace gh {
class Camera;
class StateManager;
}  // namespace gh

namespace gh::fish {

class AIFishingManager;
class AutoTestSettingControl;
class AwardCoinObjPool;
class BackgroundManager;
class BetPlaneController;
class BulletManager;
class FishGame;
class FishManager;
class FishUIManager;
class JPAward;
class OctopusRootTransCtrl;
class SpecialAwardBanner;
class TransitionalControl;
class TipControl;
struct Awakening;

// Where the crocodile's two caves stand shut and where they open to, in the sea's units, and how far they shake.
struct CaveMotion {
    float shutLeft, shutRight, openLeft, openRight;
    float shake;
};

// What makes one fish game differ from the others.
struct Edition {
    Numbering numbering{};
    FishGroups groups{};
    bool hasLockMultiple = true;
    // The lock multiple's button stands on the screen whichever gun is chosen; otherwise only with the lock gun.
    bool lockMultipleAlwaysShown = false;
    // The lock multiple's button writes the multiple before the bet it makes; otherwise only that bet.
    bool writesLockMultiple = true;
    // A banner tells of each crab and jellyfish that swims in.
    bool tipsWeaponFish = true;
    // The banner that tells of a crab or the jellyfish coming sounds as it slides in.
    bool tipSounds = true;
    // That banner's pulse shakes its frame alone, the icon standing still in it; otherwise the whole banner.
    bool tipPunchesItsFrameAlone = false;
    // The banner told again while it shows runs a second show over the first, which still hides it as the first
    // ends; otherwise the second show starts afresh and runs to its end.
    bool tipShowsOverlap = false;
    // Where that banner stands once it has slid in, along the screen.
    float tipInX = 560;
    // How far the frame and the icon of a banner whose frame pulses alone sit from the banner's own place, so that a
    // banner that stands near the edge shows whole there and is out of sight where it slides out.
    float tipBodyX = 0;
    // The coins of a seat's big-win shower fall towards the seat's own edge of the screen; otherwise down it.
    bool showersFallToTheSeat = false;
    // What a lock bullet's hit reports as its gun.
    WeaponType lockHitGun = WeaponType::Lock;
    // The player picks the bet from a drop-down list rather than stepping it.
    bool hasBetList = false;
    // The default bet that the player sits down with keeps to the room's limits as a pressed bet does; otherwise a
    // default outside them stands until the next shot.
    bool defaultBetKeepsToTheLimits = false;
    // A release anywhere but on the list's opener and its bet buttons closes the open bet list, also one on the list's
    // own frame between them; otherwise the whole list keeps it open.
    bool betListStaysOpenOnItsButtonsAlone = false;
    // The player's panel carries a button that switches between the lightning and the lock gun.
    bool hasChangeWeaponButton = true;
    // A stage change runs behind a transition screen, which clears the sea; otherwise the fish swim on.
    bool hasTransition = false;
    // A "Title" read while the game awaits the next "Start" names that scene and sea at once, without a stage change,
    // so that a "Start" naming the same ones changes only the sea: no scene title and no scene cue. Otherwise a
    // "Title" changes nothing.
    bool titleNamesTheNextScene = false;
    // The crocodile's sea opens (its caves part and its dark lifts) as any king's scene begins on it; otherwise only
    // the crocodile's own scene opens it, and under another king it stays shut and dark.
    bool crocodileSeaOpensForEveryKing = true;
    // In the octopus's scene a turn that a "Start" brings turns the octopus's holes whatever sea is shown, from the
    // scene's first frame on; otherwise only the octopus's own sea turns, and its holes with it.
    bool octopusTurnsOnEverySea = false;
    // A change to a scene without a cue of its own (a king other than the dragons, the skull, the vampire, the ghost
    // ship and the ice phoenix) leaves the song that plays; otherwise such a change brings another scene song.
    bool keepsSongForPlainScenes = false;
    // The fish of the room's list swim as the player sits down; otherwise only the scripts that follow bring fish.
    bool spawnsRoomFish = true;
    // Once seated, the player's seat reports its gun again, after the report that taking the gun sent.
    bool reportsTheGunOnceSeated = false;
    // A player seated with no gun of the table (none, or a number that is no weapon) shows no gun until a basic gun is
    // taken; otherwise such a seat takes up the normal gun. A crab's or a jellyfish's weapon, which needs its fish,
    // gives the normal gun either way.
    bool seatsWithoutAGunStayBare = false;
    // A quit that names the player's own seat empties it as it empties any other; otherwise only neighbours leave.
    bool ownSeatEmptiesOnQuit = false;
    // A giant fish's catch plays a sound of its own; otherwise it is caught without one.
    bool hasGiantCatchSound = true;
    // A coin burst sounds its coins' jump as they start; otherwise only the catch does.
    bool burstSoundsCoinJump = false;
    // A counting burst's amount keeps the size of the other amounts; otherwise it counts larger.
    bool burstCountsAtItsSize = false;
    // Hovering coins take one step of their fall before they stop, just below the top of their jump; otherwise they
    // stop at the top.
    bool coinsHoverBelowTheTop = false;
    // A coin that has reached the seat stays there, shrinking on, until the burst's last coin has arrived; otherwise
    // each is gone as it arrives.
    bool arrivedCoinsWaitAtTheSeat = false;
    // A burst that starts outside the screen keeps its amount there, out of sight; otherwise the amount is pulled in
    // to show at the screen's edge, as that of a burst at the edge is.
    bool offScreenBurstsKeepTheirAmount = false;
    // A burst's amount shows where its fish died and stays there, whatever is drawn over it; otherwise it is pulled
    // inside the screen and moves clear of the titles over the sea.
    bool burstAmountsStayAtTheCatch = false;
    // The vampire's awakening opens his frame title at the seat as well, at full size at once and without a bet or a
    // win; otherwise his awakening brings the only title.
    bool vampireFrameTitle = false;
    // The vampire's title stays at the seat once his show has played out, until the next title or scene; otherwise
    // it closes with the show.
    bool vampireTitleOutlivesItsShow = false;
    // The vampire's own win title flies to the seat at its size; otherwise it shrinks on the way.
    bool vampireTitleKeepsItsSize = false;
    // The vampire's stage, his slot and the veil over the sea stay as his title flies to the seat, until his show
    // ends; otherwise they fade away as the title sets off.
    bool vampireStageStaysToTheEnd = false;
    // The auto button clicks as it is pressed.
    bool clicksAuto = true;
    // Turning the lock or lightning gun off also stops the auto fire.
    bool gunOffStopsAuto = true;
    // Each lock shot flashes under the target marker for a second.
    bool lockShotFlashes = false;
    // Each of the player's lock shots sets the gun's discharge off at its muzzle, afresh at every shot.
    bool lockShotDischarges = false;
    // A tap with the lock or lightning gun goes to the fish drawn on top at the tapped point, and takes it if those
    // guns take its kind; otherwise to the topmost fish within a finger's breadth that they take and may still shoot.
    bool lockTapTakesTheTopFish = false;
    // Another seat's lightning shot shows that seat's lock icon with the kind of the fish it strikes.
    bool showsNeighboursLockIcon = false;
    // The lightning gun's barrel holds still after its shots and settles into its idle sway only on cue: a fifth of a
    // second after the gun is taken up, when its fish is lost or auto fire is switched, and at another seat half a
    // second after that seat's last shot. Otherwise it sways again after every shot.
    bool lightningIdlesOnCue = false;
    // The crabs' bomb, hammer, drill and rainbow gun shake the sea as they strike.
    bool crabWeaponsShake = true;
    // The dragon turtle stands at its full size at once at each spin; otherwise it grows in over the spin.
    bool turtleStandsAtOnce = false;
    // The bursts of the kings that strike at every step stay lit for as long as their step shows them: the burst under
    // the counter for its whole second of zooming in, the crocodile's until it has left, the dragon turtle's blast
    // until its next spin and the mermaid's heart explosion until her kiss has played; otherwise each flashes and
    // fades on its own.
    bool strikeBurstsLastTheirStep = false;
    // The fire dragon's strikes swell the counter as the other kings' strikes do, and ring no coins; otherwise they
    // swell it further, and coins ring after each.
    bool fireDragonStrikesPlainly = false;
    // The fire dragon's strikes set off no blast of light in the middle of the sea: the dragons crossing are all that
    // the strike shows besides the shake and the counter's swell.
    bool fireDragonStrikesUnlit = false;
    // The mermaid's counter comes in without its plate, which appears under it once it has arrived in the middle;
    // otherwise the plate comes in with it.
    bool mermaidPlateOnArrival = false;
    // The red dragon's power bar stands at once as its counter sets off for the middle, and the plate under the count
    // grows in on the way; otherwise the bar grows in before the counter sets off, and the count has no plate.
    bool redDragonBarAtTheMove = false;
    // The red dragon's fire ball stands in the middle of the sea, apart from its counter: it grows in there over a
    // second as the counter grows in where the king was caught, with a burst around it, and swells at each strike;
    // otherwise the ball is the counter's own, and it grows in and swells where the counter is.
    bool redDragonBallAtTheMiddle = false;
    // With redDragonBallAtTheMiddle: the fire ball stays in the middle, unfaded, until the show is over, through the
    // win on the title and the reward title; otherwise it fades out with the stage as the power bar goes.
    bool redDragonBallStaysToTheEnd = false;
    // With redDragonBarAtTheMove: the plate under the count belongs to the power display in the middle of the sea:
    // it grows in there as the counter flies to it, and fades out with the bar; otherwise it flies in with the counter
    // and goes with it.
    bool redDragonPlateInThePowerDisplay = false;
    // The red dragon's super attack breaks out in fire as its first hit lands, with the ring, and burns until the
    // stage has faded; otherwise the fire comes once the ring has grown, for the six seconds of the rains.
    bool redDragonSuperFireFromTheHit = false;
    // How far above the middle of the red dragon's power bar the light spot on its fill's edge rides.
    float redDragonSparkRise = 0;
    // The red dragon's full bar flashes with a white light that closes on it from ten by six times its size in a fifth
    // of a second, stretches out again in 0.8 s and fades in 0.2 s, and its super attack opens with a ring of fire that
    // grows eightfold in 0.3 s, after which waves of fire come 0.15 s apart and sparks 0.1 s apart; otherwise each is a
    // burst of light, and a frame of fire fades in.
    bool redDragonShapedFlashes = false;
    // The red dragon's last breath, with all its heads, strikes once: both halves of the sea, one after the other, and
    // one swell of the fire ball with its sound; otherwise every head strikes both halves and swells the ball itself.
    bool redDragonLastBreathStrikesOnce = false;
    // The red dragon's breaths ring coins 1.6 s after each strike.
    bool redDragonBreathsRingCoins = true;
    // A higher win that comes while the red dragon's score is still counting counts on from the figure shown;
    // otherwise the score first jumps to the figure it was counting to.
    bool redDragonScoreCountsOn = false;
    // How many heads the red dragon breathes with; its catch text may name any of them, from 1.
    int redDragonHeads = kRedDragonHeads;
    // The red dragon's first breath comes as its counter nears the middle, within a tenth of a table unit; otherwise
    // once the counter's move there is over.
    bool redDragonBreathesAsItsCounterNears = false;
    // Every awakened king's counter, flying to the middle of the sea, has arrived there once it is within a tenth of a
    // table unit of it, and the show goes on while the move eases out its last stretch; otherwise once the move is
    // over.
    bool awakeningCountersArriveAsTheyNear = false;
    // Seen from the far side of the table, every awakened king's show is turned with the sea: its figures, the areas
    // it strikes, its counter, bars and titles, and its coins land where its figures are seen, while the rock skull
    // itself is turned back to stand upright; otherwise the shows stand upright on the screen for every seat.
    bool awakeningsTurnWithTheView = false;
    // The rock skull's lights breathe four times as they come on and then stand lit, and the skull and its lights stay
    // until its show is over while only its count fades; otherwise the lights pulse all along and fade with the skull.
    bool rockSkullStageStays = false;
    // A light point shines on the rock skull from the first strike of each of its attacks, lit afresh at every strike,
    // and goes out as the attack ends.
    bool rockSkullLightPoint = false;
    // The rock skull's lights fade evenly from lit to dark in each breath and each blink and are lit afresh for the
    // next, so that a blinking group stays dark after its fourth blink; otherwise a breath fades quickly at first and a
    // blink dips and comes back lit.
    bool rockSkullLightsFadeEvenly = false;
    // The ice phoenix's counter grows in without a blast of its own, its hit panel writes its number only as the
    // waves begin, and the panel beats once as the last wave's great phoenix sets off; otherwise the counter bursts in,
    // the panel writes its 0 as it fades in, and the last wave starts without a beat.
    bool icePhoenixPanelCues = false;
    // Each of the ice phoenix's blasts falls where its own draw puts it, over or beside another, and its flights start
    // anywhere from their inner bounds to their outer ones; otherwise a blast keeps clear of the labels still showing.
    bool icePhoenixBlastsFallFreely = false;
    // Each of the ice phoenix's blasts falls where its one draw of the display coins' places puts it, over or beside
    // another; otherwise (and unless they fall freely) a blast keeps clear of the labels still showing.
    bool icePhoenixBlastsTakeOneDraw = false;
    // Each of the ice phoenix's beams stays a second where its run ends, and each of its blasts shows for a second;
    // otherwise a beam goes as its run ends and a blast shows for the usual blast's time.
    bool icePhoenixBeamsAndBlastsStay = false;
    // The ghost ship's hit panel fades in without its number, which it writes as the first ships set off; otherwise
    // it writes its 0 as it fades in.
    bool ghostShipPanelCues = false;
    // The phoenix's hit panel fades in and bursts without its number, which it writes as the first hit lands;
    // otherwise it writes its 0 as it fades in.
    bool phoenixPanelCues = false;
    // The phoenix that flies at every twentieth hit is one bird, which each flight sets off afresh; otherwise each
    // flight sends a bird of its own across.
    bool phoenixFliesAlone = false;
    // The phoenix's feathers lie where they land for 0.6 s, pay there and go; otherwise they go as they pay.
    bool phoenixFeathersRest = false;
    // The ghost ship's last, great ship carries its light across; otherwise it sails as the others do.
    bool ghostShipLastShipLit = false;
    // The ghost ship's count swells with every hit it counts; otherwise it only rises.
    bool ghostShipCountBeats = true;
    // Each of the ghost ship's display coin bursts lands where its one draw puts it, over or beside another;
    // otherwise a burst keeps clear of the labels still showing.
    bool ghostShipCoinsTakeOneDraw = false;
    // A count of hits run fast (the ice phoenix's wave past its hits one by one, each of the rock skull's attacks) runs
    // on to its end beside the counts that follow it; otherwise the next count first finishes it at once.
    bool fastHitCountsRunOn = false;
    // The coins that the red dragon's super attack and the rock skull's strikes rain for show land on whole units of
    // the table, each drawn on its own, which a seat across the table sees turned; otherwise the rock skull's keep
    // their labels apart and both land on the screen's units as they are drawn.
    bool showCoinsOnTheTable = false;
    // The rock skull's coins land on whole units of the table, each drawn on its own, which a seat across the table
    // sees turned, whatever the red dragon's do.
    bool rockSkullCoinsOnTheTable = false;
    // As the rock skull's count lands, its title shows the text's total win, and then runs to the sum of its attacks'
    // wins in two seconds; otherwise it stands at that sum.
    bool rockSkullTitleShowsTheTotal = false;
    // As the rock skull's count lands, the text's total win is written on the plain awakened-king title, and the
    // frame title runs once more to the sum of the attacks' wins, where it stands.
    bool rockSkullTotalOnTheKingTitle = false;
    // The amounts of the rock skull's coins show over their own coins, whatever they fall on; otherwise each moves
    // clear of the seats' plates, the titles, the count and the amounts before it.
    bool rockSkullAmountsStayWithTheirCoins = false;
    // A caught whale fountains coins at its winner's seat besides its coin burst.
    bool whalesFountCoins = true;
    // A whale is caught by any catch, whatever its text; otherwise only by one without a text, and "3" is a star award.
    bool whalesTakeEveryCatch = false;
    // A caught whale first lies along the table, its head to the right, and turns to its seat from there as it flies
    // to it; otherwise it turns from where it was heading.
    bool caughtWhalesSquareUp = false;
    // A caught jellyfish keeps its swimming beat while it strikes and fades; otherwise it thrashes.
    bool caughtJellyfishKeepsItsBeat = false;
    // How far each of a caught jellyfish's bolts runs on past the fish that it strikes.
    float jellyfishBoltsOverreach = 0;
    // A caught jellyfish's hits go out as hits of the weapon its catcher holds as it strikes, which is still another
    // weapon's while that one runs; otherwise they are always the jellyfish weapon's.
    bool jellyfishStrikesWithHeldWeapon = false;
    // The crit king squid is drawn without a shadow.
    bool squidCastsNoShadow = false;
    // A crit fish's catch puts its explosion out as its coins have showered for a fifth of a second, 0.4 s in;
    // otherwise the explosion plays out.
    bool critExplosionEndsEarly = false;
    // A crit fish's award ring, with its number and coins, is drawn two orders below the fish as it lived, so under
    // the dying fish; otherwise over the sea's effects.
    bool critRingUnderTheFish = false;
    // A crit fish swims in a drift of motes over it, which go out 0.4 s into its catch's show.
    bool critFishCarriesMotes = false;
    // What a fish turns as a shot hits it, fading back to its own colours in a tenth of a second.
    Color hitFlash{1, 0.1f, 0.1f, 1};
    // The player's own actions carry an energy: 1, or the lock multiple's. Otherwise the field stays 0.
    bool sendsEnergy = true;
    // A plain bullet's speed, in the table's units a second. A lock bullet flies at 25 in every edition.
    float bulletSpeed = 25;
    // Another seat's bullets and nets are drawn paler and bluer than the player's own; otherwise all look alike.
    bool tintsNeighboursBullets = true;
    // Taking up the lock gun sounds its roar besides the gun switch.
    bool lockGunRoars = true;
    // Taking up the normal gun stands it straight out from its seat; otherwise it keeps the aim of the gun before.
    bool normalGunStandsUp = false;
    // The normal and lock guns settle into their idle sway as the player lets go, as auto fire is switched, and (the
    // lock gun) as its fish is lost; otherwise only once a shot's recoil has run out.
    bool gunsIdleOnLetGo = false;
    // The normal gun alone settles into its idle sway as the player lets go, cutting the last shot's recoil short;
    // otherwise as gunsIdleOnLetGo says.
    bool normalGunIdlesOnRelease = false;
    // The lock and the lightning gun each stand on a base of its own, shown under its seat's gun while it is in hand;
    // otherwise every gun stands on the seat's base alone.
    bool gunsStandOnPlatforms = false;
    // Taking up the normal gun sets its barrel swaying at once, without an opening, and the lock gun's opening gives
    // way to its sway a fifth of a second in; otherwise each basic gun opens in full before it sways.
    bool basicGunsOpenBriefly = false;
    // With basicGunsOpenBriefly, the normal gun leaves its barrel as the gun before left it for a fifth of a second
    // before it sets it swaying.
    bool normalGunSwaysAFifthIn = false;
    // Taking up a basic gun plays no opening: its barrel goes on with the motion it had, in the new gun's picture.
    bool basicGunsTakenUpBare = false;
    // Every basic gun's barrel holds the pose that its shot left it in, at every seat, for as long as it is in hand;
    // only what the edition names (the normal gun let go) sets it swaying again, and another seat's lightning beam
    // holds it still in its rest pose while it is drawn. Otherwise as the guns' own options say.
    bool basicGunsHoldTheirShots = false;
    // The lock gun's shot at the next fish of its kind, once its own has gone, leaves with the gun's aim as it stood,
    // the gun turning to that fish from the next frame; otherwise the gun turns to it first.
    bool lockGunFiresBeforeItTurns = false;
    // The lock gun's barrel holds the pose that its shot left it in and settles into its idle sway only on cue: as
    // the player lets go or switches auto fire, as its fish is lost, and at another seat a fifth of a second after
    // that seat's shot. Otherwise it sways again after every shot.
    bool lockGunHoldsItsShots = false;
    // The lock gun's shot runs its recoil at twice the pace of the other guns' shots.
    bool lockShotsRecoilTwiceAsFast = false;
    // So does the normal gun's.
    bool normalShotsRecoilTwiceAsFast = false;
    // The player's lock icon stays as it stood once the weapon buttons have gone back to the normal gun, neither hidden
    // nor following its fish, until the lock or lightning gun is chosen again; otherwise it goes with them.
    bool lockIconOutlivesItsGun = false;
    // A stage change hides a running rainbow gun, drill or wheel, whose steps go on; otherwise they stay in sight.
    bool stageChangeHidesSpecialWeapons = false;
    // Without the transition's scene commands, the stage change itself puts every seat's weapon back as a new stage
    // asks (the beam and the aim marks put out, and the special weapons hidden as above); otherwise it leaves them.
    bool stageChangeResetsWeapons = false;
    // A special weapon that ends leaves its title to shrink away as the gun comes back: only the seat's own change of
    // weapon puts the title out at once. Otherwise every change of weapon does.
    bool weaponEndLetsItsTitleShrink = false;
    // A fish that comes to the end of its path is gone at once; otherwise it lingers for a moment and a half first.
    bool fishLeaveAtTheirPathsEnd = false;
    // A caught crab stops spinning as it fades; otherwise it spins on until it is gone.
    bool crabsStopSpinningToFade = false;
    // The colour of the crabs' shadows; none given, the sea's own soft blue.
    std::optional<Color> crabShadow{};
    // Showing or hiding a seat's accumulate frame writes 0 in it, and a reset of its score leaves the text as it
    // stands; otherwise the reset writes 0 and the frame keeps its text.
    bool accumulateFrameWritesZero = false;
    // The locked fish's odds are written as the odds table gives them; otherwise after "× ".
    bool lockOddsBare = false;
    // The colour in which a seat's "+win" rises from its credit as coins land; none given, the gold of the amounts.
    std::optional<Color> risingWinColor{};
    // The player's seat writes its credit afresh every frame, so that a change of the display limit shows at once;
    // otherwise only as the credit changes.
    bool seatCreditFollowsTheLimit = false;
    // A seat's name keeps to the outer end of its plate: to the left on the left of the screen, to the right on the
    // right. Otherwise it stands in the middle.
    bool seatNamesKeepToTheirEdge = false;
    // A bomb crab whose catcher leaves stops spinning and is gone half a second later; otherwise at once.
    bool bombCrabLingersAfterItsSeat = false;
    // A crab or jellyfish caught while its catcher holds, or waits for, a special weapon of the same kind gives none:
    // it goes its own way at once (a bomb crab ends there), and the seat keeps its weapon and title. Otherwise its
    // weapon waits for that one to end and then plays too.
    bool sameWeaponGrantLapses = false;
    // A caught crab spins, glides and fades from its catch, also while its weapon waits for another to end; faded, it
    // stays unseen until its weapon has been handed over. Otherwise its show starts as its weapon comes.
    bool crabsGoTheirWayFromTheCatch = false;
    // A caught hammer crab's second of rest before it fades starts as it comes within a tenth of a table unit of the
    // middle, near the end of its eased trip there; otherwise once the one-second trip is over.
    bool hammerCrabRestsFromNearTheMiddle = false;
    // The hammer's lightning dies away over the half second between its charging and its swing; otherwise it goes out
    // at once as the charging ends.
    bool hammerLightningDiesAway = false;
    // The lightning gun stands straight out from its seat and reports that angle, its beam leaving the muzzle for the
    // fish; otherwise the gun turns to its fish.
    bool lightningKeepsTheGunStill = false;
    // The player's lightning gun shows its fish by its beam alone, and turns to it only while it fires; otherwise a
    // target marker stands on the fish it holds, and the gun follows that fish whether it fires or not.
    bool lightningFollowsOnlyWhileFiring = false;
    // Another seat's lightning gun turns to its fish each frame that its beam holds it; otherwise it keeps the angle
    // of that seat's last shot.
    bool neighboursLightningTurnsToItsFish = false;
    // The lightning gun recoils while its beam holds a fish; otherwise it keeps its idle pose.
    bool lightningGunRecoils = true;
    // Another seat's lightning stays on its fish while the fish dies, until it is gone; otherwise it goes at the catch.
    bool neighboursBeamHoldsDyingFish = false;
    // Another seat's drill fired before it has reached that seat's gun flies from where it is; otherwise it goes on
    // to the gun first.
    bool neighboursDrillFiresWhereItIs = false;
    // A drill that fires by itself when its time runs out lets its waiting sound play out; otherwise it stops it.
    bool autoDrillLetsItsWaitPlayOut = false;
    // The cannons' count-down shows its seconds alone; otherwise after the "h" that its text begins with.
    bool countDownShowsSecondsAlone = false;
    // The cannons' count-down comes to 0 in the frame of the shot that it fires by itself, and goes the frame after;
    // otherwise it goes from 1 as the shot leaves.
    bool countDownEndsOnZero = false;
    // The rainbow gun and the drill set off for the seat as soon as they stand within a fifteenth of their waiting
    // size of their fullest, about 0.8 s into their growth; otherwise once their growth is over.
    bool cannonsLeaveNearlyGrown = false;
    // The rainbow gun shows its range, and half a second later stands ready, as soon as it is within a tenth of a
    // table unit of the gun on its flight there; otherwise once its flight is over.
    bool rainbowReadiesNearTheGun = false;
    // The drill stands ready before the gun, its waiting sound and its count-down set going, as soon as it is within a
    // tenth of a table unit of its place there on its flight; otherwise once its flight is over.
    bool drillReadiesNearTheGun = false;
    // That nearness is a tenth of a unit of the seat canvas, in which the drill's place is given, rather than of the
    // table's: the drill stands ready only as its flight is all but over.
    bool drillReadiesOnlyAtItsPlace = false;
    // Another seat's rainbow gun fired before it stands ready shoots its beam from where it is, its growth and flight
    // running on; otherwise it goes on to the gun and shows its range first.
    bool neighboursRainbowFiresWhereItIs = false;
    // The drill's coins fly from the seat's gun itself; otherwise from its muzzle, as the other crabs' weapons do.
    bool drillPaysFromTheGun = false;
    // The rainbow gun's and the drill's coins both fly from the seat's gun itself.
    bool cannonsPayFromTheGun = false;
    // The hammer's and the bomb's coins fly from the seat's gun itself; otherwise from its muzzle.
    bool crabStrikesPayFromTheGun = false;
    // At the bomb's end the player's seat is told its credit with the bomb's win, as a shot or a catch tells it, and
    // the shown credit follows; otherwise the win is added to the shown credit.
    bool bombTellsTheSeatItsWin = false;
    // The bomb's warning sounds on through every hop and fuse, started again whenever it ends; otherwise it sounds as
    // each hop starts and as the crab arrives.
    bool bombWarningSoundsOn = false;
    // Each of the bomb's bursts glows on where it struck until the crab reaches its next place, and the last one until
    // the bomb ends; otherwise a burst is its explosion alone.
    bool bombBurstsStay = false;
    // The crocodile's caves stand shut at these x and open to those, shaking in place as they go; otherwise they
    // stand at the family's places and rock as they open.
    std::optional<CaveMotion> crocodileCaves{};
    // The kings whose awakening dims the sea behind its show; none given, all of them.
    std::optional<std::vector<EFishType>> dimmingAwakenings{};
    // The orb of the kings that build a multiplier (the thunder dragon, the octopus and the spider crab) comes up from
    // transparent in 0.2 s as their awakening opens; otherwise it shows at once.
    bool thunderBallFadesIn = false;
    // The spider crabs' last strike, made together, is a two-handed attack of its own; otherwise each crab makes the
    // strike it makes alone.
    bool spiderCrabsStrikeTwoHanded = false;
    // Each spider crab strikes in an attack look of its own, which takes the place of its swimming look from the
    // strike until the attack has played through; otherwise the swimming crab strikes.
    bool spiderCrabsSwapLooks = false;
    // The spider crabs are drawn at the place they stand in, and so show whole at 350 from the middle; otherwise each
    // is drawn a little further out.
    bool spiderCrabsDrawnWhereTheyStand = false;
    // The last attack of the octopus and of the spider crabs bursts in the middle without a lightning strike;
    // otherwise the lightning strikes there with the burst.
    bool lastStrikeBurstsAlone = false;
    // The octopus's lightning and burst light up 0.1 s after its strike and stay until 1 s after it; the spider crabs'
    // lightning stays lit from one strike to the next and on to the end, and their burst until they have left;
    // otherwise each flashes and fades on its own.
    bool strikeLightsHold = false;
    // An awakening keeps the win so far that the server answers its attacks with, writes it on the seat's title, and
    // closes on it; otherwise it closes on the seat's power-up score.
    bool awakeningsFollowTheServersWin = false;
    // An awakening starts on the seat's power-up score as it stands, a king-weapon kill settled after the last one had
    // ended included, and pays the whole of it, the phoenix's too; otherwise it starts from 0, and the phoenix pays
    // its award.
    bool awakeningKeepsPowerUpScore = false;
    // The octopus's awakening writes the server's multipliers, to its music and the sounds of its strikes; otherwise
    // it counts them up from X2 itself, with neither, and leaves its win on the title for two seconds.
    bool octopusWritesTheServersMultipliers = true;
    // The crab wheel writes its win in the unit that the credit is shown in; otherwise always as a score.
    bool wheelWinInShownUnit = false;
    // The crab wheel comes to rest as far aside of the gun, in units of the seat canvas, as the gun stands from the
    // middle of the table in its units, and opens once within a tenth of a canvas unit of there; otherwise it comes to
    // the gun itself and opens within a tenth of a table unit of it.
    bool wheelRestsInTheSeatCanvas = false;
    // The seas whose art the edition carries; empty for all of them. Another leaves the sea without a floor.
    std::vector<BackgroundType> backgrounds{};
    // A stage change puts the new sea in the old one's place at once, and a type that no sea has leaves none;
    // otherwise the two cross-fade, and such a type changes nothing.
    bool seasChangeAtOnce = false;
    // The row of the credit, the bet and the win at the top of the screen is put away as the player sits down; their
    // credit and bet stand on their seat's panel.
    bool hidesTheInfoRow = false;
    // The octopus's sea fades in over its first second even as it turns; otherwise a turn brings it in at once.
    bool octopusSeaFadesWhileItTurns = false;
    // The octopus's holes stand there at once as its scene opens; otherwise they fade in over a second.
    bool octopusHolesAtOnce = false;
    // A plain catch writes the catching shot's bet on its seat's panel besides the credit.
    bool catchWritesItsBet = false;
    // A wheel crab's catch by a plain gun writes the catching shot's bet on its seat's panel besides the credit.
    bool wheelCatchWritesItsBet = false;
    // A hit's jackpot mark is read from the field after its first colon, whatever stands before it; otherwise only a
    // mark that begins "JP" names a jackpot.
    bool jackpotMarkOfAnyWord = false;
    // A fish looked for by its kind is the first of them in the order in which they swam in, a newcomer taking the
    // place of the last to have left; otherwise the one with the lowest number.
    bool findsFishInSpawnOrder = false;
    // The floating energy button is brought up to date every frame once any catch has come to the table, so that
    // stars, energy or a red envelope from any reply show at once; otherwise only on the frames that bring a catch.
    bool energyButtonEveryFrame = false;
    // The developers' auto-test panel comes with the table, to be shown when the settings ask for it.
    bool hasAutoTestPanel = true;
    // The kinds that auto fishing offers, in the order in which it prefers them; none for a game without it.
    std::vector<EFishType> autoTargets{};
    // The special award's rings and the jackpot's flashes hold still, only their colours changing, both rings set off
    // from red with every banner, even one that comes while another is showing, and the second ring keeps the cycle
    // it set off on with the banner; otherwise they spin, and that ring's cycle starts anew as it appears.
    bool awardLightsHoldStill = false;
    // Each colour of the special award's rings runs into the next at the tweens' own ease; otherwise at an even pace.
    bool awardRingsEaseEachLeg = false;
    // The jackpot's flashes alone hold still, only their colours changing, whatever the special award's rings do.
    bool jackpotFlashesHoldStill = false;
    // Each colour of the jackpot's flashes runs into the next at the tweens' own ease; otherwise at an even pace.
    bool jackpotFlashesEaseEachLeg = false;
    // The player's jackpot shows its amount only as the count sets off; otherwise a "0" stands under the title as it
    // grows in.
    bool jackpotAmountWaitsForItsCount = false;
    // A seat's jackpot title grows in from nothing at its full strength, without the big show's flashes and blinking,
    // and sinks down the table: down the screen, up it in the flipped view. Otherwise it grows in from a fifth with
    // the flashes, blinks, and sinks towards its seat's edge.
    bool seatJackpotTitlesArePlain = false;
    // Where the player's jackpot writes its amount on its title, the title's middle being (0, 0); otherwise just below
    // the middle, under the jackpot's name.
    std::optional<Vec2> jackpotAmountPlace{};
    // The jackpot bar's sign flickers as the big jackpot's title does: every 0.6 s its caption and its trophy each go
    // dark or light again, at even odds.
    bool jackpotSignFlickers = false;
    // A seat's jackpot title opens on a bare "0" until its count sets off; otherwise on a nought in the count's form.
    bool seatJackpotOpensOnABareZero = false;
    // The player's jackpot's explosion is put out as its title shows, 0.6 s after it went off; otherwise it plays out.
    bool jackpotBoomGoesWithTheTitle = false;
    // The player's jackpot's ball of light rises from the hit fish's own place; otherwise from its first aim point in
    // sight.
    bool jackpotRisesFromTheFish = false;
    // The player's jackpot's title opens with its frame and picture lit, and blinks every 0.6 s from its opening;
    // otherwise it blinks on a clock of its own and opens as the last blink left it.
    bool jackpotBlinksFromItsOpening = false;
    // Releasing auto fishing's plus or minus after it has repeated steps the count once more, as a click; otherwise
    // a release after repeats adds nothing.
    bool heldShotStepsEndWithAClick = false;
    // Auto fishing's panel closes with its cancel sound as the table is set up; otherwise it starts shut, silent.
    bool autoFishingClosesAtSetUp = false;
    // The general lobster swims over its magic circle, which grows from there and rises over it as its show opens;
    // otherwise the circle comes with the show.
    bool lobsterSwimsOverItsCircle = false;
    // While the player-data panel is open, no touch reaches the guns, not even one that began before it opened;
    // otherwise only the touches on the panel itself are kept from them.
    bool touchesWaitForThePlayerPanel = false;
    // The crit king squid's title and the dragon boat's power-up title keep their ribbon where it opens as their win
    // shows; otherwise it rises as the win appears.
    bool squidAndPowerUpRibbonsStayPut = false;
    // The crit king squid's title opens under a light that rises to half as large again and to full strength in half a
    // second, and goes out in a quarter of one as the title grows; otherwise a blast opens it.
    bool squidTitleLightRises = false;
    // The lightning chain's and the vortex's titles count their win up, unseen, over the second after they open, so a
    // win shown before the count is through goes on counting; otherwise it is written whole as it shows.
    bool chainAndVortexWinsCountUnseen = false;
    // The lightning chain's title and the dragon boat's power-up wait for their fish's orders however long they take,
    // and go on to their end only once the fish is gone without them; otherwise they give up 30 s after they open.
    bool specialTitlesWaitForTheirFish = false;
    // The kinds whose star award shows a star of their own; the star of any other kind is the first one's. Empty:
    // every kind shows its own.
    std::vector<EFishType> starsOfTheirOwn{};
    // The awakened red dragon's title opens smaller, its picture already where a win lifts the other kings'; otherwise
    // it opens as every king's does, and its picture rises as its win opens.
    bool redDragonTitleStandsRaised = true;
    // The burst at a king whose award ball rises there stays lit until the ball sets off for the seat; otherwise it
    // fades as a blast does.
    bool awardBallBurstWaitsForTheBall = false;
    // Adds the game's fish, titles and shows. By then the seats have their places and everything in FishGame is there.
    std::function<void(FishGame&)> install{};
};

// The player's touch in this frame, unless it belongs to a button or a page.
struct InputManager {
    bool onClickDown = false;
    bool onClick = false;
    bool IsLock = false;

    void InputControl();
    void ResetInput() { onClickDown = onClick = false; }

private:
    bool beganOnSea_ = false;
};

class FishGame : public QvGM_Base, public PlayProbe, public Singleton<FishGame> {
public:
    explicit FishGame(Edition game);
    ~FishGame() override;

    const Edition edition;

    // ---- Where to build. `sea` shakes with the camera: give what is added there an order (Field.h). `overlay` lies
    // above the sea and the seats' panels.
    Ref<Node> sea;
    Ref<Node> overlay;
    Ref<Camera> mainCamera;

    InputManager input;
    std::array<Ref<PlayerController>, kMaxPlayer> Players;
    Ref<PlayerController> MainPlayer;
    Ref<FishManager> fishManager;
    Ref<BulletManager> bulletManager;
    Ref<AwardCoinObjPool> CoinEFX;
    Ref<BetPlaneController> mBetPlaneController;
    Ref<BackgroundManager> backgroundManager;
    Ref<OctopusRootTransCtrl> octopusRootTransCtrl;
    Ref<AIFishingManager> aIFishingManager;
    Ref<JPAward> jpAward;
    Ref<SpecialAwardBanner> SpecialAward;
    Ref<TipControl> tipControl;
    Ref<FishUIManager> mUIManager;
    Ref<TransitionalControl> transitionalControl;  // with an edition that has one
    Ref<AutoTestSettingControl> autoTestSetting;   // the developers' panel, in an edition that has it

    SceneType mSceneType = SceneType::None;
    BackgroundType mBackgroundType = BackgroundType::None;
    // An awakening runs, and holds back the player's shown credit.
    bool IsBossAnim = false;

    // ---- For what an edition installs
    Event<SceneType> onBossChange;
    Event<const Awakening&> onAwakenKing;
    Event<double> onPalmEnergy;                  // the player's own, from 0 to 1
    Event<> onPalmGranted;                       // to the player
    Event<PlayerController&> onPalmFired;        // by another seat
    Event<PlayerController&, double> onPalmWin;  // one catch of that seat's palm
    Event<PlayerController&> onSeatLeft;
    // For the probe: shows that are not over when their fish is, and the buttons that they wait for (null for none).
    std::vector<std::function<bool()>> isShowing;
    std::vector<std::function<Node*()>> awaitedButtons;
    // For the coin bursts: each adds the areas of the titles it has up over the sea, which the bursts' labels keep
    // clear of.
    std::vector<std::function<void(std::vector<Rect>&)>> titleAreas;

    PlayerController& Seat(int seat) const { return *Players.at(seat - 1); }
    // The banner that flies from a king to the winner's award point.
    void SpecialAwardCtrl(Vec2 awardPlayerPos, Vec2 fishPos);
    void UpdateEnergyAndGameRedEnvelope(const SeatAction& action);

    // ---- For the scene states
    // Sets the table up. False, doing nothing, until the room has told where the player sits.
    bool SeatPlayers();
    void FishGameStart();
    // A boss change also plays the scene's cue, swaps the king's pool and shows the scene's title.
    void ChangeStage(SceneType scene, BackgroundType background, bool bossChange);
    // One frame of play.
    void RunSeats(float dt);
    // Seats those who have sat down.
    void AddPlayers();

    // ---- What the probe is told
    void NoteSent(const GunAction& action);
    void NoteCatch(const SeatAction& action);
    // The player's bullets in flight are cleared with the sea. The server still answers their shots.
    void NoteBulletsCleared();

    bool IsAtRest() const override;
    int PaidRounds() const override { return shots_; }
    std::optional<Tap> NextStakeTap() const override;
    std::optional<Tap> NextFeatureTap() const override;
    double ShownCredit() const override;
    double ServerWin() const override { return lastWin_; }
    double LocalWin() const override { return lastWin_; }

    Vec3 紅包錨點位置(bool IsVertical) const override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void GameSetting();
    void AddSeat(int seat);
    void SetPlayer(const std::string& name, int seat, PlayerType type, WeaponType gun);
    void AddPlayer(PlayerController& seat, CommandType news);
    void UpdatePlayerInfo(PlayerController& seat);
    void TakeHit(PlayerController& seat, const SeatAction& hit);
    void QuitPlayer();
    bool IsSeatBusy(const PlayerController& seat) const;
    void GameProcessing(float dt);

    std::unique_ptr<StateManager> states_;
    int shots_ = 0;
    int unansweredHits_ = 0;
    double lastWin_ = 0;
    double lastSentAt_ = 0;
};

// The open game; it throws when there is none.
inline FishGame& Game() {
    return *FishGame::Instance();
}

}  // namespace gh::fish
