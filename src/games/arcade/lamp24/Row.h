// What sets one game of the ring of 24 apart from the others: its kind, its prizes, its runs and trail, the way it
// shows them, and its sounds. A flag is on by default where every game of the ring has it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/audio/SysAudioHelper.h"
#include "games/arcade/UpperPlane.h"
#include "games/arcade/lamp24/Ring.h"
#include "games/arcade/lamp24/fish/Fish.h"
#include "games/arcade/lamp24/rules/Round.h"
#include "net/protocol/GameKind.h"
#include "slot/celebration/Slot_ArtWinController.h"

namespace gh::lamp24 {

// The tool plane going with the bet panel moves the big-win and carousel strips out of its way; the system messages'
// strip keeps its place.
inline constexpr MarqueesAside kMarqueesAside = MarqueesAside::WinAndCarousel;

struct Cues {
    AudioTag lampRun, shootLightStart, shootLightRun, allPrizesStart, allPrizesRun;
    AudioTag lightningBonus{}, flameDoubled{}, superBonusRun{}, maxOddsStart{};
    AudioTag bet, rebet, button, cancel;
    AudioTag betBGM{};   // a sound, or
    AudioTag betSong{};  // a song
    AudioTag timeIn5{}, timeOver{};
    AudioTag getWin{}, getWinEnd{};  // the win's count-up: each step, and its end
    // The main lamp's call, by bet field 1 to 12.
    std::array<AudioTag, kResultKeys> vocals{};
    // The max-odds songs, and the songs of all prizes and the shots; the round's music number picks one.
    std::vector<AudioTag> maxOddsSongs{};
    std::vector<AudioTag> specialSongs{};
};

// A door in the middle of the ring opens on the lightning, the flame and all prizes, and a chase of five lamps goes
// before the other runs; or their board stands alone for four seconds before the run, and the other runs start at
// once; or every run starts at once, and the super bonus has a board that blinks beside it.
enum class Show { Door, BoardFirst, Boards };

struct Timeline {
    float mainRun = 4.1f;       // from the award state's start, for the kinds without the door
    float allPrizesRun = 3.6f;  // after the door closes, or from the award state's start
    float maxOddsSong = 10;     // into the max-odds show
    float boardOpens = 9;       // the score board, after the stop
    float allPrizesBoardOpens = 1.8f;
};

struct Lamp24Row {
    GameKind kind;
    PrizeKinds kinds;
    Show show = Show::Door;
    // The main run of a normal, shoot-light or max-odds prize; of the lightning, the flame or the super bonus; of all
    // prizes.
    RunRecipe normalRun, bonusRun, allPrizesRun;
    TrailRule trail, allPrizesTrail;
    StopBlink blink;
    Timeline times;
    // The seconds between the end of the win's count and the game end.
    float gameEndDelay = 0;
    // The game end goes no sooner than the frame after the count is seen to have ended
    // (`TableGame::gameEndAFrameAfterTheCount`).
    bool gameEndAFrameAfterTheCount = false;
    // The win's count plays `cues.getWin` with every step (`TableGame::countStepSoundEveryStep`).
    bool getWinEveryStep = false;
    // The jackpot's command is taken from the round too.
    bool jackpotCommand = false;
    // The result plane shows the round's odds: every field the all-prizes multiplier, or each field's odds with the
    // round's extra. Otherwise it shows the pay table.
    bool planeShowsRoundOdds = false;
    // The history strip takes the round as soon as its result plane shows; otherwise at the next bet time.
    bool historyAtResult = true;
    // Each round of the history strip shows its main lamp, and a special prize's emblem beside it with its figure:
    // the shots, the lightning's extra, the all-prizes multiplier or the flame's doubling. Otherwise a special prize
    // shows its emblem alone, in twice the room.
    bool stripMarksPrize = true;
    // The history strip's pictures by figure (fields 1 to 3, 4 to 6, ...), as shares of its square; square without.
    std::vector<Vec2> stripFigureShapes{};
    // The history strip's entries end at its ninth slot of ten (`HistoryManager::endAligned`), or of `stripSlots`.
    bool stripEndAligned = true;
    std::size_t stripSlots = 10;
    // A record's prize picture carries the same figure.
    bool recordMarksPrize = false;
    // A record's prize picture carries it in the detail, and in the list only for the lightning, the super bonus and
    // the flame.
    bool recordDetailMarksPrize = false;
    // The bet panel comes back with the result plane and stays up until the next bet time; it goes and comes with the
    // button's click.
    bool betPanelBetweenRounds = true;
    // With it, the whole tool plane goes with the bet panel for the show, the marquees moving up out of its way and
    // the floating button to its second place, and comes back with the panel.
    std::optional<FloatingPlaces> upperPlane;
    // The ring stands under the bet panel from each reset on, resting on its lamp, with the school swimming in its
    // middle, so that the panel slid or put away as the bets close shows them; otherwise the ring comes with the show,
    // and the school swims in a pond of its own beside the title.
    bool ringUnderBetPanel = false;
    // The bet panel is the lower part of the screen, and the school swims in the top of the ring's middle above it,
    // in sight while bets are taken. Otherwise the panel covers the whole ring.
    bool lowBetPanel = false;
    // The bet panel slides down out of sight as the show opens and back up with the result, and the player's own
    // buttons slide it at any time, with the click of `button`; with `upperPlane` the whole tool plane goes and comes
    // with it.
    bool slidesBetPanel = false;
    // The bet panel slides down out of sight as the show opens and back up with the result, with the click of
    // `button`, and with `upperPlane` the whole tool plane goes and comes with it; no button of the player's slides it.
    // Otherwise, without `slidesBetPanel`, it is put away and shown again in place.
    bool betPanelSlidesForTheShow = false;
    // Repeat and auto need the credit for the whole of last round's stakes
    // (`BetPlaneController::repeatChecksLastRound`).
    bool repeatChecksLastRound = false;
    // The repeat button is ready from each bet time on when last round had stakes, and keeps its look until the next
    // (`BetPlaneController::repeatReadyFromBetTime`).
    bool repeatReadyFromBetTime = false;
    // The shot's chase lights its pattern's 1-lamps first (`Ring24::shotChaseOnesFirst`).
    bool shotChaseOnesFirst = false;
    // A shot's blink takes the frames over its lamps away and back, not their halos (`Ring24::shotBlinksFrames`).
    bool shotBlinksFrames = false;
    // A lamp's frame shows only while its halo is lit (`Ring24::framesInHalos`).
    bool framesInHalos = false;
    // Once a run has ended only its stop lamp is left lit, not the lamp past it (`Ring24::trailEndsOnTheStop`).
    bool trailEndsOnTheStop = false;
    // A tap on a seat chooses nothing (`PlayerInfoController::seatsChoosable` off).
    bool seatsOnlyShown = false;
    // The seats show their pictures alone (`PlayerInfoController::picturesOnly`).
    bool seatPicturesOnly = false;
    // No seat's page is shaded, the whole table's in view or not (`PlayerInfoController::shadesUnviewedPages` off).
    bool seatsUnshaded = false;
    // The seats show the occupants in the score board's pictures, "Seat0" and "Seat1" by sex, and a locked seat as
    // a taken one (`PlayerInfoController::occupantPictures`).
    bool seatsInScoreBoardPictures = false;
    // The seat row holds the seats alone, without the whole table's page before them.
    bool seatsWithoutWholeTable = false;
    // One chip button takes the room's units in turn, in place of a row of chips.
    bool oneChipButton = false;
    // The repeat button sounds `rebet` and auto `button`; outside the bet time the tools do nothing and stay silent,
    // and a repeat that can't be placed is silent too, its button ready whenever last round had stakes. Otherwise
    // all three sound `cancel` at every press, and repeat is ready only when the credit covers it.
    bool ownToolSounds = true;
    // The seats follow the table while the next bet time is awaited too, not only while bets are taken.
    bool seatsWhileWaiting = false;
    // A bet only kicks its field: no coins fly to it, and the unit chosen as the scene opens is silent.
    bool plainBets = false;
    // The bet panel writes each field's odds as a bare number, without the times sign.
    bool bareBettingOdds = false;
    // The bet panel neither dims a stake of 0 nor covers a field without a stake.
    bool plainUnstakedFields = false;
    // The prize board and the lamps' all-prizes values write bare numbers, without the times sign.
    bool bareBoardFigures = false;
    // A shot's entry on the prize board shows with its call, once the ring's chase has found its lamp; otherwise as
    // the shot begins.
    bool shotEntryAfterChase = true;
    // The score board's main award wears the round's picture (`ScoreBoard24::pictureIsTheAward`).
    bool scoreBoardPictureIsTheAward = false;
    // The score board's main award stands on a backing of the round's colour, or of the shoot light or all prizes
    // (`ScoreBoard24::backings`); empty, on its plate.
    std::vector<std::string> scoreBoardBackings{};
    // The score board draws the stopped lamp's figure by its logo alone, a picture for each figure
    // (`ScoreBoard24::logos`); empty, by the field's own picture.
    std::vector<std::string> scoreBoardLogos{};
    // The score board's seats lie on the seat panel's plates, which the player's own seat goes without
    // (`ScoreBoard24::seatPlates`).
    bool scoreBoardSeatPlates = false;
    // The records list shows a plain round's main lamp, and a special prize's emblem alone, with the lightning's
    // extra or the flame's doubling as written; otherwise the detail's picture.
    bool listShowsPrizeAlone = false;
    // The records window holds back the newest record of every page while a round is shown, not of the first alone
    // (`HistoryDescriptor::holdsFirstOfEveryPage`). And a query's five seconds run out whatever comes: a busy reply
    // and the window's closing free the search, but once they are out the window says that the server is busy
    // (`busyWaitsOutTheClock`, `clockThroughClosing`).
    bool recordsHoldEveryPage = false;
    bool recordsClockRunsOut = false;
    // The records window's close button starts its list again (`HistoryDescriptor::closeResetsPage`); its marks show
    // at the end the list is scrolled to, stay until it is between its ends, and wait for a former list that held
    // records (`marksTheEndReached`, `marksStayTillTheMiddle`, `marksAfterAFormerList`); and a reply is cut at the
    // page size chosen when it comes (`pageSizeAtTheReply`).
    bool recordsCloseStartsAgain = false;
    bool recordsMarkTheEnds = false;
    // With recordsMarkTheEnds: the former list is the last reply that came, drawn or not, as one that came while the
    // window was closed (`HistoryDescriptor::formerListIsTheLastReply`); otherwise the last reply drawn.
    bool recordsFormerListIsTheLastReply = false;
    bool recordsPageSizeAtTheReply = false;
    // Each opening and closing of the records window puts the dates back to today and the period and the page size to
    // their first choices (`HistoryDescriptor::filtersResetOnOpen`); otherwise they stay as the player chose them.
    bool recordsFiltersReset = false;
    // A button beside the records window's search puts its period and page size back to their first choices; the
    // dates follow only a period that goes back to today (`HistoryDescriptor::resetButton`,
    // `resetDatesWithPeriodOnly`).
    bool recordsResetButton = false;
    // The records list's rows are this high, and its content this much taller than its rows; 0: the screen's own
    // height, and no room beyond the rows (`HistoryDescriptor::rowHeight`, `roomUnderRows`).
    float recordRowHeight = 0;
    float recordRoomUnderRows = 0;
    // A records page turn goes on at the page size of the page last drawn, or else starts the search again; and after a
    // reply without records the next arrow asks for page 1 while the server counts pages
    // (`HistoryDescriptor::turnsAtTheDrawnSize`, `turnsOnFromAnEmptyPage`).
    bool recordsTurnAsDrawn = false;
    // The records list's mark over its top shows only over more rows than this, and the marks go by the ends of the
    // scroll alone (`HistoryDescriptor::topMarkOverRows`); unset, either shows with half a row out of view beyond the
    // other end.
    std::optional<int> recordsTopMarkOverRows{};
    // A record's detail stands a row's stars in one column, at most a main star and two others: three at a smaller
    // size, the main one in the middle (`HistoryLine::badgesStacked`).
    bool recordStarsStacked = false;
    // A record names its main lamp and its shots by their bet fields, 1 to 12, and a value beyond them marks no line of
    // the detail; otherwise by their results, 1 to 24, the two halves of the ring alike.
    bool recordNamesFields = false;
    // The detail of the record shown last, opened again, is only shown again, as it was left
    // (`HistoryDescriptor::detailKeepsItsRecord`).
    bool recordDetailKept = false;
    // One tip stands while the round waits: for the next bet time, for all bets once betting has closed, and for the
    // result; none stands over the result plane.
    bool oneWaitingTip = false;
    // A player whose bet the server has refused is told of in the log, with the bet and the smallest start; otherwise
    // silently.
    bool logsSitOut = false;
    // The tool plane's four jackpots are written as what the total bet wins of them: nothing below the bet that wins
    // half of one, half from there, and the whole from the bet that wins it all (`TableReadouts::jackpotsByShare`,
    // without its sparkles).
    bool jackpotsByShare = false;
    // Each wait for the next bet time writes 0 on the bet clock, a wait that the scene opens in too.
    bool clockZeroWhileWaiting = false;
    // The bet clock writes the seconds alone, white to the end, without its ring and the tick of the last seconds
    // (`BetClock::writesTheCountAlone`).
    bool clockWritesTheCountAlone = false;
    // Each wait for the next bet time empties the pay table and asks the server for it again.
    bool payTableWhileWaiting = false;
    // The history strip follows the room's list in every frame of the wait for the next bet time, so that a seat taken
    // in the middle of a round sees the machine's last rounds at once.
    bool stripWhileWaiting = false;
    // The game screen opens under a cover whose bar fills faster and faster, and which goes once it is full.
    bool loadingCover = false;
    // The picture of a car that drives along the cover's bar as it fills; none when empty.
    std::string loadingCar{};
    // With the setting TsetStaticVar on, a developer sees a room of its own until the server's settings come: these
    // bet units, 20,000 credits of which 500 are shown, at a display rate of 100, the ring resting on lamp 10, the
    // player on seat 5 and four others on seats 2 to 5, odds of 1 to 99; bet time is counted down here from 15 s, the
    // seats show the player's own stakes, and key H fills the strip with nine made-up rounds. Empty: the setting
    // changes nothing.
    std::string testBetUnits{};
    // With the setting IsRealResult off and no scripted round to play, the round shows the last one again, as the
    // error log says; otherwise it goes straight to the result plane.
    bool scriptlessRoundShowsTheLast = false;
    // The result plane frames every winner and blinks the frames in two runs, the second as the win is counted
    // (`BoardLook::timedWinFrames`).
    bool timedWinFrames = true;
    // With them, an all-prizes round's frames stay dark until their first blink, half a second in, where the other
    // kinds' winners stand framed from the start.
    bool allPrizesFramesAwaitBlink = false;
    // The bet sound starts only when it isn't playing, and stops when the bets close; the special songs stop before
    // a jackpot's show. Otherwise the bet sound plays out, and the songs go on until the next round.
    bool soundsEndWithTheirStep = false;
    // The end of the result's count puts the result plane's frames out before a jackpot's show; otherwise they blink
    // on through it, until the next reset.
    bool framesOutBeforeJackpot = false;
    // The result plane writes 0 as every field's stake, the player's own stakes left unshown; otherwise it shows them.
    bool planeStakesAtZero = false;
    // The result plane writes a stake of 0 as brightly as any other; otherwise faded.
    bool planeStakesPlain = false;
    // The help button at the left end of the readouts opens the help without a sound, as the tool plane's does;
    // otherwise with the game's button click.
    bool silentHelp = false;
    // A win show of titles, coins and fireworks (`Slot_ArtWinController`) stands ready in the scene, for whatever
    // starts it; the round never does. None without.
    std::optional<CelebrationLook> winShow{};
    Cues cues;
    FishRow fish;
    // The back lamps' pictures, three a set (halo, corner, plate) for the normal prizes, the super bonus and all
    // prizes; none without back lamps. With them, all prizes turn the lamps into the prize's icon and show each
    // lamp's value.
    std::vector<std::string> backLampBase;
    // The prize that turns the back lamps to their second set; and whether all prizes, with back lamps, only turn
    // them to the third and light the ring as they do without.
    GameType bonusBackLamps = GameType::SuperBonus;
    bool allPrizesKeepTheLamps = false;
    // Inside each lit halo, the lamp's colour: red, green and yellow, then all prizes' for every lamp
    // (`Ring24::AddLampColours`); none without.
    std::vector<std::string> lampColours{};
    // The lamps' pictures without their colour backs, by figure (`Ring24::AddBarePictures`); none without.
    std::vector<std::string> barePictures{};
    // A picture over each lamp's face (`Ring24::AddOverlays`), which every reset shows as it gives the faces their own
    // colours again, and which the shoot light's blink takes away; none without.
    std::string lampOverlay{};
    // The back lamps have no plates: the ring's four outer corners take a set's corner picture, and the four corners
    // of its middle the third picture of the set.
    bool splitCorners = false;

    // All prizes turn the lamps into the prize's icon, each with its value.
    bool AllPrizesTurnTheLamps() const { return !backLampBase.empty() && !allPrizesKeepTheLamps; }
};

}  // namespace gh::lamp24
