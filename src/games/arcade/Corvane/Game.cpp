/*
 * Sets up Corvane as data for the shared lamp24 game: one row holds its timings, switches,
 * pictures and cues, and no behaviour is written here. DescribeCorvane hands that row to
 * DescribeLamp24 together with the sound enums. The prize kinds come from Prizes(), which the
 * dealer's table uses too, so a kind's number means the same on both sides. The row is filled
 * once, on the first call, and stays unchanged afterwards.
 */
#include "games/arcade/Corvane/Rules.h"
#include "games/arcade/Corvane/Sounds.h"
#include "games/arcade/lamp24/Describe.h"

namespace gh {
namespace corvane {
namespace {

// The bonus boards stand four seconds before their run, without a door, and the other runs start at once; the light
// is slower than MightyNugget's.
const lamp24::Lamp24Row& Row() {
    using enum Corvane_Sound;
    // Designated initializers have to follow the order in which Lamp24Row declares its members,
    // and a member left out keeps its default. Lists without names go by place: the vocals run
    // red, green, yellow for each figure in bet-field order, so field 5 takes the fifth entry,
    // Corvane_GreenCorvane. The three maxOddsSongs match the 3 in the dealer's table, so the two
    // change together. The runs all have 8 rounds, but only the normal one speeds up, and all
    // prizes have a top speed of 45 instead of 25.
    static const lamp24::Lamp24Row row{
        .kind = GameKind::Corvane,
        .kinds = Prizes(),
        .show = lamp24::Show::BoardFirst,
        .normalRun = {.round = 8, .speedUp = true, .maxSpeed = 25},
        .bonusRun = {.round = 8, .speedUp = false, .maxSpeed = 25},
        .allPrizesRun = {.round = 8, .speedUp = false, .maxSpeed = 45},
        // The trail is two lamps shorter once seven whole rounds are done.
        .trail = {.shortenFromRound = 7, .wholeRounds = true, .shootShrinks = true},
        .allPrizesTrail = {.shortenFromRound = 7, .wholeRounds = true, .shootShrinks = true},
        .blink = {.first = 0.2,
                  .quick = 4,
                  .quickTime = 0.2,
                  .quickLast = 0.2,
                  .slow = 8,
                  .slowTime = 0.4,
                  .slowLast = 0.6,
                  .turnsBoard = true,
                  .turnsAfterQuickBlinks = true,
                  .halo = true},
        .times = {.boardOpens = 8.8f, .allPrizesBoardOpens = 1.8f},
        .gameEndDelay = 1,
        .jackpotCommand = true,
        .recordMarksPrize = true,
        .upperPlane = FloatingPlaces{{590, -305, 0}, {610, -325, 0}},
        .ringUnderBetPanel = true,
        .slidesBetPanel = true,
        .repeatChecksLastRound = true,
        .repeatReadyFromBetTime = true,
        .shotChaseOnesFirst = true,
        .trailEndsOnTheStop = true,
        .seatsOnlyShown = true,
        .seatPicturesOnly = true,
        .seatsUnshaded = true,
        .seatsInScoreBoardPictures = true,
        .oneChipButton = true,
        .seatsWhileWaiting = true,
        .plainBets = true,
        .bareBettingOdds = true,
        .plainUnstakedFields = true,
        .bareBoardFigures = true,
        .scoreBoardBackings = {"BoardRed", "BoardGreen", "BoardYellow", "BoardShootLight", "BoardAllPrizes"},
        .scoreBoardLogos = {"BigLogo1", "BigLogo2", "BigLogo3", "BigLogo4"},
        .scoreBoardSeatPlates = true,
        .listShowsPrizeAlone = true,
        .recordsHoldEveryPage = true,
        .recordsClockRunsOut = true,
        .recordsCloseStartsAgain = true,
        .recordsMarkTheEnds = true,
        .recordsFormerListIsTheLastReply = true,
        .recordsPageSizeAtTheReply = true,
        .recordsFiltersReset = true,
        .recordRowHeight = 70,
        .recordRoomUnderRows = 20,
        .recordsTurnAsDrawn = true,
        .recordStarsStacked = true,
        .recordNamesFields = true,
        .recordDetailKept = true,
        .oneWaitingTip = true,
        .jackpotsByShare = true,
        .clockZeroWhileWaiting = true,
        .clockWritesTheCountAlone = true,
        .stripWhileWaiting = true,
        .loadingCover = true,
        .testBetUnits = "0.01_0.1_0.5_5",
        .scriptlessRoundShowsTheLast = true,
        .allPrizesFramesAwaitBlink = true,
        .soundsEndWithTheirStep = true,
        .framesOutBeforeJackpot = true,
        .planeStakesAtZero = true,
        .planeStakesPlain = true,
        // The win show stands over the game without a shade, its coins raining in every tier. The golden win has the
        // money loop; the big win is silent and sets off no fireworks; the mega and super wins have the money and
        // jackpot-light loops and up to 10 and 20 fireworks, each living 3.5 s.
        .winShow = CelebrationLook{.shade = false,
                                   .fireWorkLife = 3.5f,
                                   .tiers = {{{CelebrationCoins::Rain, 0, true, false},
                                              {CelebrationCoins::Rain, 0, false, false},
                                              {CelebrationCoins::Rain, 10, true, true},
                                              {CelebrationCoins::Rain, 20, true, true}}}},
        .cues = {.lampRun = Corvane_LampRun,
                 .shootLightStart = Corvane_ShootLightStart,
                 .shootLightRun = Corvane_ShootLightRun,
                 .allPrizesStart = Corvane_AllPrizes,
                 .lightningBonus = Corvane_LightningBonus,
                 .flameDoubled = Corvane_FlameDoubled,
                 .bet = Corvane_BetClick,
                 .rebet = Corvane_ReBetClick,
                 .button = Corvane_ButtonClick,
                 .cancel = Corvane_CancelBetClick,
                 .betBGM = Corvane_BetBGM,
                 .getWin = Corvane_GetWin,
                 .getWinEnd = Corvane_GetWinEnd,
                 .vocals = {Corvane_RedRapidora, Corvane_GreenRapidora, Corvane_YellowRapidora, Corvane_RedCorvane,
                            Corvane_GreenCorvane, Corvane_YellowCorvane, Corvane_RedPorsche, Corvane_GreenPorsche,
                            Corvane_YellowPorsche, Corvane_RedRomeo, Corvane_GreenRomeo, Corvane_YellowRomeo},
                 .maxOddsSongs = {Corvane_Song::Corvane_MaxOddsBGM01, Corvane_Song::Corvane_MaxOddsBGM02,
                                  Corvane_Song::Corvane_MaxOddsBGM03}},
        .fish = {.looks = {{{{55, 37}, Vec2(1, 1)},
                            {{78, 64}, Vec2(1.25f, 1.25f)},
                            {{72, 56}, Vec2(1.5f, 1.5f)},
                            {{77, 59}, Vec2(1, 1)},
                            {{107, 122}, Vec2(0.9f, 0.9f)},
                            {{105, 79}, Vec2(1, 1)},
                            {{92, 151}, Vec2(1, 1)},
                            {{174, 126}, Vec2(1, 1)},
                            {{154, 149}, Vec2(1, 1)},
                            {{178, 187}, Vec2(1, 1)},
                            {{321, 170}, Vec2(1, 1)},
                            {{318, 168}, Vec2(1, 1)}}},
                 .randomFishType = {1, 2, 3, 4, 5, 6, 8, 9, 10},
                 .bursts = {2, 3, 4, 5}},
        // The lightning and all prizes turn the halos' frames and the ring's corners to the bonus set; all prizes
        // fill the halos with their own colour.
        .backLampBase = {"BackLamp0", "BackLamp1", "BackLamp2", "BackLamp3", "BackLamp4", "BackLamp5", "BackLamp3",
                         "BackLamp4", "BackLamp5"},
        .bonusBackLamps = lamp24::GameType::LightningBonus,
        .allPrizesKeepTheLamps = true,
        .lampColours = {"LampColourRed", "LampColourGreen", "LampColourYellow", "LampColourAllPrizes"},
        .barePictures = {"LampBare1", "LampBare2", "LampBare3", "LampBare4"},
        .lampOverlay = "LampVeil",
        .splitCorners = true};
    // The row is static, so the reference stays valid after the return and each call gives the
    // same object. C++ also builds it a single time when two threads make the first call at once.
    return row;
}

}  // namespace
}  // namespace corvane

// The row is built inside this call and not while globals are set up, so describing the game
// doesn't depend on the order in which source files initialise theirs.
GameDescriptor DescribeCorvane() {
    // The song enum goes first and the sound enum second. The row's cues are values of these same
    // two enums, so a new cue has to be an enumerator there before the row can name it.
    return lamp24::DescribeLamp24(corvane::Row(), SoundsOf<Corvane_Song, Corvane_Sound>(), "corvane");
}

}  // namespace gh
