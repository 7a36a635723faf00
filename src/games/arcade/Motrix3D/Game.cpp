/*
 * Describes Motrix to the shared lamp24 game as one row of settings, with no game logic of its
 * own. The row sets the speed and length of the runs, the moments at which songs and boards come
 * in, the blinking, the records pages, the cues, the fish and the lamp pictures. It is built once,
 * on first use, and then passed on with the game's song and sound enums. The dealer's table draws
 * on the same Prizes() call, while the number of songs is written on both sides and has to be kept
 * equal by hand.
 */
#include "games/arcade/Motrix3D/Rules.h"
#include "games/arcade/Motrix3D/Sounds.h"
#include "games/arcade/lamp24/Describe.h"

namespace gh {
namespace motrix {
namespace {

// No door and no chase: the runs start at once, a super bonus has its board, and the trail is shorter from the tenth
// round, or from the fourth of all prizes.
const lamp24::Lamp24Row& Row() {
    using enum Motrix3D_Sound;
    using enum Motrix3D_Song;
    // Both enums are opened in this scope, so they can't share an enumerator name. The fields must
    // keep Lamp24Row's order of declaration, and those left out take their defaults. Each trail
    // threshold lies inside its run: 10 of 12 rounds, and 4 of 6 for all prizes. Shortening a run
    // below its threshold would leave the trail at full length. In the blink, 8 times 0.25 and 4
    // times 0.5 both come to 2, so changing a count without its time makes the two unequal. The
    // vocals go by make, then red, green, yellow: the yellow Audi is at 2 * 3 + 2 = 8, counting
    // from 0.
    static const lamp24::Lamp24Row row{
        .kind = GameKind::Motrix3D,
        .kinds = Prizes(),
        .show = lamp24::Show::Boards,
        .normalRun = {.round = 12, .speedUp = true, .maxSpeed = 50},
        .bonusRun = {.round = 12, .speedUp = true, .maxSpeed = 40},
        .allPrizesRun = {.round = 6, .speedUp = false, .maxSpeed = 150},
        .trail = {.shortenFromRound = 10, .shootShrinks = false},
        .allPrizesTrail = {.shortenFromRound = 4, .shootShrinks = false},
        .blink = {.quick = 8,
                  .quickTime = 0.25,
                  .quickLast = 0.5,
                  .slow = 4,
                  .slowTime = 0.5,
                  .slowLast = 0.2,
                  .wholeBoard = true},
        .times =
            {.mainRun = 1, .allPrizesRun = 4, .maxOddsSong = 4.5f, .boardOpens = 8.8f, .allPrizesBoardOpens = 2.8f},
        .gameEndDelay = 1,
        .gameEndAFrameAfterTheCount = true,
        .jackpotCommand = true,
        .planeShowsRoundOdds = true,
        .stripSlots = 9,
        .recordDetailMarksPrize = true,
        .upperPlane = FloatingPlaces{{590, -305, 0}, {610, -325, 0}},
        .ringUnderBetPanel = true,
        .lowBetPanel = true,
        .betPanelSlidesForTheShow = true,
        .repeatChecksLastRound = true,
        .shotBlinksFrames = true,
        .seatsOnlyShown = true,
        .seatPicturesOnly = true,
        .seatsInScoreBoardPictures = true,
        .seatsWithoutWholeTable = true,
        .oneChipButton = true,
        .seatsWhileWaiting = true,
        .plainBets = true,
        .bareBettingOdds = true,
        .bareBoardFigures = true,
        .scoreBoardPictureIsTheAward = true,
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
        .recordsTopMarkOverRows = 4,
        .recordStarsStacked = true,
        .recordDetailKept = true,
        .oneWaitingTip = true,
        .logsSitOut = true,
        .jackpotsByShare = true,
        .clockZeroWhileWaiting = true,
        .payTableWhileWaiting = true,
        .stripWhileWaiting = true,
        .loadingCover = true,
        .loadingCar = "LoadingCar",
        .allPrizesFramesAwaitBlink = true,
        .soundsEndWithTheirStep = true,
        .framesOutBeforeJackpot = true,
        .planeStakesAtZero = true,
        .planeStakesPlain = true,
        .silentHelp = true,
        .cues = {.lampRun = Motrix3D_LampRun,
                 .shootLightStart = Motrix3D_ShootLightStart,
                 .shootLightRun = Motrix3D_ShootLightRun,
                 .allPrizesStart = Motrix3D_AllPrizesChange,
                 .allPrizesRun = Motrix3D_AllPrizesRun,
                 .superBonusRun = Motrix3D_SuperBonusRun,
                 .maxOddsStart = Motrix3D_MaxOddsStart,
                 .bet = Motrix3D_BetClick,
                 .rebet = Motrix3D_ReBetClick,
                 .button = Motrix3D_ButtonClick,
                 .cancel = Motrix3D_CancelBetClick,
                 .betSong = Motrix3D_BetBGM,
                 .timeIn5 = Motrix3D_TimeIn5,
                 .timeOver = Motrix3D_TimeOver,
                 .vocals = {Motrix3D_RedBenz, Motrix3D_GreenBenz, Motrix3D_YellowBnez, Motrix3D_RedMotrix,
                            Motrix3D_GreenMotrix, Motrix3D_YellowMotrix, Motrix3D_RedAudi, Motrix3D_GreenAudi,
                            Motrix3D_YellowAudi, Motrix3D_RedVolkswagen, Motrix3D_GreenVolkswagen,
                            Motrix3D_YellowVolkswagen},
                 .maxOddsSongs = {Motrix3D_MaxOddsBGM01, Motrix3D_MaxOddsBGM02, Motrix3D_MaxOddsBGM03,
                                  Motrix3D_MaxOddsBGM04, Motrix3D_MaxOddsBGM05, Motrix3D_MaxOddsBGM06,
                                  Motrix3D_MaxOddsBGM07, Motrix3D_MaxOddsBGM08},
                 .specialSongs = {Motrix3D_SpecialAwardBGM01, Motrix3D_SpecialAwardBGM02, Motrix3D_SpecialAwardBGM03,
                                  Motrix3D_SpecialAwardBGM04, Motrix3D_SpecialAwardBGM05, Motrix3D_SpecialAwardBGM06,
                                  Motrix3D_SpecialAwardBGM07, Motrix3D_SpecialAwardBGM08, Motrix3D_SpecialAwardBGM09}},
        .fish = {.looks = {{{{44, 34}, Vec2(1.25f, 1.25f)},
                            {{91, 53}, {}},
                            {{78, 77}, Vec2(1.5f, 1.5f)},
                            {{63, 57}, {}},
                            {{74, 54}, Vec2(1.5f, 1.5f)},
                            {{96, 69}, {}},
                            {{80, 51}, {}},
                            {{117, 111}, {}},
                            {{195, 102}, {}},
                            {{190, 212}, {}},
                            {{395, 329}, {}},
                            {{447, 382}, {}}}},
                 .unknownScale = {},
                 .restartsClip = false,
                 .replaysWhenShown = false,
                 .logsUnknown = false,
                 .launchTypes = 10,
                 .relaunchTypes = 7,
                 .show = lamp24::FishRow::Show::Paths},
        .backLampBase = {"BackLamp0", "BackLamp1", "BackLamp2", "BackLamp3", "BackLamp4", "BackLamp5", "BackLamp6",
                         "BackLamp7", "BackLamp8"},
        .splitCorners = true};
    // Callers get a reference to the one static row, not a copy, and it lasts until the program
    // ends. As it is const, a setting can be changed only in the initialiser above, and the change
    // holds for every use of the row.
    return row;
}

}  // namespace
}  // namespace motrix

// The game's entry point, outside the motrix namespace, while Row() stays private to this file.
// That is why another game's file can have a Row() of its own without a clash when the program is
// linked.
GameDescriptor DescribeMotrix3D() {
    // The first call builds the row, Prizes() included, before DescribeLamp24 is entered; later
    // calls reuse it. SoundsOf is told the song enum first and the sound enum second, and swapping
    // them would hand the clips over under the wrong kind.
    return lamp24::DescribeLamp24(motrix::Row(), SoundsOf<Motrix3D_Song, Motrix3D_Sound>(), "motrix");
}

}  // namespace gh
