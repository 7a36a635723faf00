/*
 * Describes Mighty Nugget to the shared lamp24 game as one row of settings, with no game logic of
 * its own. The row holds the pace of the runs, the trail, the layout of the panels, the switches
 * for the records and seats, the cues and the fish. It is built once, on first use, and handed on
 * together with the game's song and sound enums. The prizes come from the same call the dealer's
 * table uses, so both sides work from one list.
 */
#include "games/arcade/MightyNugget/Rules.h"
#include "games/arcade/MightyNugget/Sounds.h"
#include "games/arcade/lamp24/Describe.h"

namespace gh {
namespace mighty_nugget {
namespace {

// Builds the row on the first call and returns that same object on later ones. Building it here
// and not at program start means Prizes() runs only when the game is described, whatever the order
// in which other files' globals are set up.
const lamp24::Lamp24Row& Row() {
    using enum MightyNugget_Sound;
    // Designated initialisers must keep the order in which Lamp24Row declares its fields, and a
    // field left out takes its default. The trail's threshold of 7 has to stay within the 8 rounds
    // of the runs to be reached. The strip shapes are fractions of 193: 141.f / 193 is about 0.73,
    // while whole numbers would divide to 0. The vocals go by animal, then red, green, yellow, so
    // the green lion is at 2 * 3 + 1 = 7, counting from 0. The songs carry their enum's name
    // because only the sound enum is opened above.
    static const lamp24::Lamp24Row row{
        .kind = GameKind::MightyNugget,
        .kinds = Prizes(),
        .show = lamp24::Show::Door,
        .normalRun = {.round = 8, .speedUp = true, .maxSpeed = 35},
        .bonusRun = {.round = 8, .speedUp = false, .maxSpeed = 40},
        .allPrizesRun = {.round = 8, .speedUp = false, .maxSpeed = 45},
        .trail = {.shortenFromRound = 7, .shootShrinks = true},
        .allPrizesTrail = {.shortenFromRound = 7, .shootShrinks = true},
        .blink = {.turnsBoard = true, .allPrizesTurn = 8.7},
        .times = {},
        .gameEndDelay = 0,
        .gameEndAFrameAfterTheCount = true,
        // The crocodile, the elephant, the lion and the tiger each have their own outline in the strip.
        .stripFigureShapes = {{1, 141.f / 193},
                              {183.f / 193, 143.f / 193},
                              {156.f / 193, 167.f / 193},
                              {159.f / 193, 157.f / 193}},
        .recordDetailMarksPrize = true,
        .upperPlane = FloatingPlaces{{590, -305, 0}, {610, -325, 0}},
        .ringUnderBetPanel = true,
        .lowBetPanel = true,
        .betPanelSlidesForTheShow = true,
        .repeatChecksLastRound = true,
        .repeatReadyFromBetTime = true,
        .framesInHalos = true,
        .seatsOnlyShown = true,
        .seatPicturesOnly = true,
        .seatsUnshaded = true,
        .seatsInScoreBoardPictures = true,
        .seatsWithoutWholeTable = true,
        .oneChipButton = true,
        .seatsWhileWaiting = true,
        .plainBets = true,
        .bareBettingOdds = true,
        .plainUnstakedFields = true,
        .bareBoardFigures = true,
        .listShowsPrizeAlone = true,
        .recordsHoldEveryPage = true,
        .recordsClockRunsOut = true,
        .recordsCloseStartsAgain = true,
        .recordsMarkTheEnds = true,
        .recordsFormerListIsTheLastReply = true,
        .recordsPageSizeAtTheReply = true,
        .recordsFiltersReset = true,
        .recordsResetButton = true,
        .recordRowHeight = 70,
        .recordRoomUnderRows = 20,
        .recordsTurnAsDrawn = true,
        .recordStarsStacked = true,
        .recordDetailKept = true,
        .oneWaitingTip = true,
        .jackpotsByShare = true,
        .clockWritesTheCountAlone = true,
        .stripWhileWaiting = true,
        .loadingCover = true,
        .allPrizesFramesAwaitBlink = true,
        .soundsEndWithTheirStep = true,
        .framesOutBeforeJackpot = true,
        .planeStakesAtZero = true,
        .planeStakesPlain = true,
        .silentHelp = true,
        .cues = {.lampRun = MightyNugget_LampRun,
                 .shootLightStart = MightyNugget_ShootLightStart,
                 .shootLightRun = MightyNugget_ShootLightRun,
                 .allPrizesStart = MightyNugget_AllPrizesStart,
                 .allPrizesRun = MightyNugget_AllPrizesRun,
                 .lightningBonus = MightyNugget_LightningBonus,
                 .flameDoubled = MightyNugget_FlameDoubled,
                 .bet = MightyNugget_BetClick,
                 .rebet = MightyNugget_ReBetClick,
                 .button = MightyNugget_ButtonClick,
                 .cancel = MightyNugget_CancelBetClick,
                 .betBGM = MightyNugget_BetBGM,
                 .vocals = {MightyNugget_RedCrocodile, MightyNugget_GreenCrocodile, MightyNugget_YellowCrocodile,
                            MightyNugget_RedElephant, MightyNugget_GreenElephant, MightyNugget_YellowElephant,
                            MightyNugget_RedLion, MightyNugget_GreenLion, MightyNugget_YellowLion,
                            MightyNugget_RedTiger, MightyNugget_GreenTiger, MightyNugget_YellowTiger},
                 .maxOddsSongs = {MightyNugget_Song::MightyNugget_MaxOddsBGM01,
                                  MightyNugget_Song::MightyNugget_MaxOddsBGM02,
                                  MightyNugget_Song::MightyNugget_MaxOddsBGM03}},
        .fish = {.looks = {{{{44, 34}, Vec2(1, 1)},
                            {{91, 53}, Vec2(1.4f, 1.2f)},
                            {{78, 77}, Vec2(1, 1)},
                            {{63, 57}, Vec2(1, 1)},
                            {{74, 54}, Vec2(1.2f, 1.2f)},
                            {{96, 69}, Vec2(1, 1)},
                            {{80, 51}, Vec2(1, 1)},
                            {{117, 111}, Vec2(1, 1)},
                            {{195, 102}, Vec2(0.6f, 0.6f)},
                            {{190, 212}, Vec2(1, 1)},
                            {{395, 329}, Vec2(0.3f, 0.3f)},
                            {{447, 382}, Vec2(1, 1)}}},
                 .randomFishType = {1, 2, 3, 4, 5, 6, 8, 9, 10},
                 .bursts = {2, 5, 9, 11}}};
    // The reference stays good after the return because the row is static; a plain local would be
    // gone by then.
    return row;
}

}  // namespace
}  // namespace mighty_nugget

// Joins the row to the clips: SoundsOf takes the song enum first and the sound enum second.
GameDescriptor DescribeMightyNugget() {
    return lamp24::DescribeLamp24(mighty_nugget::Row(), SoundsOf<MightyNugget_Song, MightyNugget_Sound>(), "nugget");
}

}  // namespace gh
