/*
 * Builds the whole screen of the game from one Lamp24Row, whose settings choose between variants
 * of the same pieces. BuildScene first makes the game object, then each helper adds nodes to the
 * scene and stores them in that object, so later steps can reach what earlier ones made. Order
 * matters twice over: a piece has to exist before another is given it, and nodes added later stand
 * in front of earlier siblings. The bet panel and the result plane both start from the board that
 * Fields describes, and PanelLayoutOf supplies the measures that differ between the full and the
 * low bet panel.
 */
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/arcade/lamp24/FishScene.h"
#include "games/arcade/lamp24/Game.h"
#include "games/arcade/lamp24/History.h"
#include "games/arcade/lampring/LampBoard.h"
#include "lobby/MainPlaneManager.h"
#include "rooms/ArcadeRoom.h"
#include "slot/celebration/Effects.h"

namespace gh::lamp24 {
namespace {

// The bet panel, the ring and the result plane take turns in this place.
constexpr Vec2 kDeckAt{0, -41};
// Centred on kDeckAt, the deck reaches from y = -306 up to y = 224. The low panel's place and the
// strip of the ring left in sight above it are both worked out from this height.
constexpr Vec2 kDeckSize{1350, 530};
constexpr float kLampSize = 80;
// Lamps along a long and a short side of the ring: 2 * (7 + 5) = 24, to agree with the kLamps24
// pictures that AddLampShow hands over with the places.
constexpr int kAcross = 7, kDown = 5;
constexpr Vec2 kLampPitch{150, 84};
constexpr Vec2 kRingReach{600, 226};
constexpr Vec2 kBoardSize{760, 300};
constexpr int kFigures = 4;
// The bet panel that is the lower part of the screen leaves the ring's upper lamps and the top of its middle in sight.
constexpr float kLowPanelHeight = 312;
// And the school swims there smaller.
constexpr float kLowPondFish = 0.7f;
// On the readouts, between the help and the credit.
constexpr Vec2 kSlideButton{-542, -1};

// Field 1 is the red of the first figure; the figures stand in columns, the colours in rows.
BoardLook Fields() {
    // Plates are indexed by ColourOf, so their order has to follow the colour numbers. The key
    // caps follow the field numbers instead: field 1 gets "4" and field 12 gets "J".
    constexpr const char* kPlates[] = {"Table_Red", "Table_Green", "Table_Yellow"};
    constexpr const char* kKeyCaps[] = {"4", "R", "F", "5", "T", "G", "6", "Y", "H", "7", "U", "J"};
    BoardLook board;
    // The table's stakes are written large, and in the small size from seven characters on.
    board.seatStakeSize = 21;
    board.smallSeatStakeFrom = 7;
    // Fields count from 1 but the vector from 0, so field n lands in fields[n - 1]. AddBetPanel
    // relies on this when it places the fields again.
    for (int field = 1; field <= kResultKeys; ++field) {
        board.fields.push_back({kPlates[ColourOf(field)], fmt::format("Icon{}", field),
                                board.GridPlace(FigureOf24(field), ColourOf(field), kFigures), kKeyCaps[field - 1]});
    }
    return board;
}

// The backdrop goes in first so that the rest stands in front of it. The bar covers y = 318 to
// 384, which puts the gold rail exactly on its lower edge.
void AddScenery(Node& scene) {
    AddBackdrop(scene, "Backdrop", "Backdrop");
    AddImage(scene, "Logo", "Logo", {-470, 272});
    AddBox(scene, "TopBar", Rgb(0x06140c, 0.96f), {0, 351}, {1366, 66});
    AddBox(scene, "Rail", look::kGold, {0, 318}, {1366, 2});
}

// Where the bet panel's pieces stand: over the whole ring, or as the lower part of the screen under the ring's middle.
struct PanelLayout {
    // The defaults describe the panel over the whole ring. Except for the waiting tip, the places
    // below are measured from the panel's own centre, so they move along with it.
    Vec2 at = kDeckAt;
    Vec2 size = kDeckSize;
    Vec2 clock{550, 156};
    float clockSize = 176;
    Vec2 features{550, 10};
    Vec2 featureStep{0, -84};
    Vec2 featureSize{196, 64};
    Vec2 board{-58, 10};
    // Taken from BoardLook itself, so that placing the fields again in AddBetPanel changes nothing
    // for the full panel.
    Vec2 cellSize = BoardLook{}.cellSize;
    float boardScale = 1;
    Vec2 seats{-58, 218};
    float seatsScale = 1;
    Vec2 strip{-606, 0};
    Vec2 stripSize{96, 498};
    Vec2 tray{24, -209};
    Vec2 traySize{810, 80};
    Vec2 roomAndSeat{-470, -209};
    // The waiting tip, on the screen.
    Vec2 waitingTip{0, -40};
};

// Called once for the panel and again in BuildScene for the waiting tip. Both calls need the same
// row, or the tip would be placed for the other layout.
PanelLayout PanelLayoutOf(const Lamp24Row& row) {
    if (!row.lowBetPanel) return {};
    PanelLayout low;
    low.size = {kDeckSize.x, kLowPanelHeight};
    // Lowering the centre by half the lost height keeps the bottom edge where it was: (530 - 312)
    // / 2 = 109, so the centre moves from -41 to -150 and the panel reaches from -306 to 6.
    low.at = {kDeckAt.x, kDeckAt.y - (kDeckSize.y - kLowPanelHeight) / 2};
    const float top = kLowPanelHeight / 2;
    low.strip = {-622, 0};
    low.stripSize = {84, kLowPanelHeight - 24};
    low.roomAndSeat = {-490, 50};
    low.tray = {-490, -74};
    low.traySize = {150, 110};
    low.board = {-70, -28};
    low.cellSize = {180, 100};
    low.boardScale = 0.78f;
    // Hung from the panel's top edge: 156 - 28 = 128 above its centre, so the seats follow if the
    // low height changes.
    low.seats = {-70, top - 28};
    low.seatsScale = 0.74f;
    low.clock = {330, -24};
    low.clockSize = 170;
    low.features = {556, 64};
    low.featureStep = {0, -88};
    low.featureSize = {188, 62};
    // Over the ring's middle, clear of the seats along the panel's top.
    low.waitingTip = {0, 66};
    return low;
}

// Fills the panel and hands its parts to the game. The board has to be added before the seats,
// which are given a reference to it.
void AddBetPanel(Node& scene, Lamp24Game& game) {
    const Lamp24Row& row = game.row;
    const PanelLayout place = PanelLayoutOf(row);
    BetCues cues{.bet = row.cues.bet, .chip = row.cues.button, .feature = row.cues.cancel};
    // Without its own tool sounds a row leaves these two cues at their defaults. The same setting
    // also switches the three tool and repeat rules set together below.
    if (row.ownToolSounds) {
        cues.autoTool = row.cues.button;
        cues.repeatTool = row.cues.rebet;
    }
    auto& panel = AddDeck(scene, "BetPage", place.at, place.size).Add<BetPlaneController>(cues);
    panel.toolsOnlyWhileBetting = panel.refusedRepeatSilent = panel.repeatShownBeyondCredit = row.ownToolSounds;
    panel.flyingCoins = panel.soundsFirstUnit = !row.plainBets;
    panel.repeatChecksLastRound = row.repeatChecksLastRound;
    panel.repeatReadyFromBetTime = row.repeatReadyFromBetTime;
    // Taking every stake back sends the empty form once.
    panel.clearReportsOnce = true;
    game.mBetPlaneController = panel;
    // The second of the room's units.
    panel.firstUnit = 1;
    game.mBetClock = BetClock::AddTo(panel, place.clock, place.clockSize);
    game.mBetClock->writesTheCountAlone = row.clockWritesTheCountAlone;
    panel.AddFeatureButtons(place.features, place.featureStep, place.featureSize);
    BoardLook board = Fields();
    board.bareBettingOdds = row.bareBettingOdds;
    board.plainUnstakedFields = row.plainUnstakedFields;
    board.cellSize = place.cellSize;
    // Fields worked out the places with the default cell size. The layout may have changed it just
    // above, for example to 180 by 100, so each place is taken anew before the board is built.
    for (int field = 1; field <= kResultKeys; ++field) {
        board.fields[field - 1].at = board.GridPlace(FigureOf24(field), ColourOf(field), kFigures);
    }
    panel.AddBoard(place.board, board);
    panel.board->GetNode().SetScale(place.boardScale);
    // Panel.board is set by AddBoard, so this cannot move above that call.
    game.mPlayerInfo = PlayerInfoController::AddTo(panel, place.seats, 976, *panel.board);
    game.mPlayerInfo->GetNode().SetScale(place.seatsScale);
    game.mPlayerInfo->seatsChoosable = !row.seatsOnlyShown;
    game.mPlayerInfo->picturesOnly = row.seatPicturesOnly;
    game.mPlayerInfo->shadesUnviewedPages = !row.seatsUnshaded;
    if (row.seatsInScoreBoardPictures) game.mPlayerInfo->occupantPictures = {"Seat0", "Seat1"};
    if (row.seatsWithoutWholeTable) game.mPlayerInfo->DropWholeTablePage();
    game.mHistoryManager = HistoryManager::AddTo(panel, place.strip, place.stripSize, BetPlaneVersion::Vertical);
    game.mHistoryManager->endAligned = game.row.stripEndAligned;
    game.mHistoryManager->slots = game.row.stripSlots;
    // The first round's marker only stands.
    game.mHistoryManager->newestBlinks = false;
    AddImage(panel, "Tray", "Table_Well", place.tray, place.traySize);
    if (row.oneChipButton) {
        panel.AddUnitCycler(place.tray);
    } else {
        panel.AddChips(place.tray);
    }
    panel.AddRoomAndSeat(place.roomAndSeat, RoomSeatStyle::Padded);
}

// Builds the ring, the prize board and the score board on a deck that starts hidden and occupies
// the same place as the full bet panel.
void AddLampShow(Node& scene, Lamp24Game& game) {
    Node& deck = Hidden(AddDeck(scene, "AwardObject", kDeckAt, kDeckSize));
    game.awardObject = deck;
    // The room left within the lamps: 1350 - 280 = 1070 across and 530 - 200 = 330 down. The sea,
    // the pond, the back lamps' inner corners and the max-odds show are all sized from it.
    const Vec2 inside = kDeckSize - Vec2(2 * kLampSize + 120, 2 * kLampSize + 40);
    Node& middle = AddMask(deck, "Middle", {}, inside, 24);
    AddImage(middle, "Sea", "Arena", {}, {inside.x, 0});
    // When the ring stands under the bet panel, the pond belongs to the ring's middle. BuildScene
    // adds a separate one behind the panel only in the other case.
    if (game.row.ringUnderBetPanel) {
        // Over a low bet panel, in the strip of the middle that stays in sight.
        const float seenFrom = kDeckSize.y / 2 - (kDeckSize.y - kLowPanelHeight);
        // The low panel's top lies 265 - 218 = 47 above the deck's centre and the middle ends at
        // 165, so the fish swim around y = 106, halfway between.
        AddRingPond(middle, inside, game.row.lowBetPanel ? (seenFrom + inside.y / 2) / 2 : 0,
                    game.row.lowBetPanel ? kLowPondFish : 1, game);
    }

    std::vector<std::string> pictures;
    for (int lamp = 0; lamp < kLamps24; ++lamp) {
        // Lamp 0 carries result 24, as there is no result 0. It therefore gets the picture of
        // field 12, while lamp 13 gets that of field 1.
        pictures.push_back(fmt::format("Lamp{}", FieldOf24(lamp == 0 ? kLamps24 : lamp)));
    }
    game.ring =
        Ring24::AddTo(deck, RingPlaces(kAcross, kDown, kLampPitch, kRingReach), pictures, kLampSize, game.row.trail);
    // An empty base name means the row has no back lamps, and bonusSet is then left alone too. The
    // later empty checks leave out their extras in the same way.
    if (!game.row.backLampBase.empty()) {
        const Vec2 corner = kRingReach + Vec2(0, 16);
        std::vector<Vec2> corners{
            {-corner.x, corner.y}, {corner.x, corner.y}, {corner.x, -corner.y}, {-corner.x, -corner.y}};
        // Split corners add four inner points at (535, 165) and its mirror images, after the four
        // outer ones and in the same order, starting at the top left and going clockwise.
        if (game.row.splitCorners) {
            const Vec2 inner = inside / 2;
            corners.insert(corners.end(),
                           {{-inner.x, inner.y}, {inner.x, inner.y}, {inner.x, -inner.y}, {-inner.x, -inner.y}});
        }
        game.ring->AddBackLamps(game.row.backLampBase, corners, game.row.splitCorners);
        game.ring->bonusSet = game.row.bonusBackLamps;
    }
    if (!game.row.lampColours.empty()) game.ring->AddLampColours(game.row.lampColours);
    if (!game.row.barePictures.empty()) game.ring->AddBarePictures(game.row.barePictures);
    if (!game.row.lampOverlay.empty()) game.ring->AddOverlays(game.row.lampOverlay);
    game.prizeBoard = PrizeBoard::AddTo(AddLampBoard(middle, game), kBoardSize, game.row.kinds);
    game.prizeBoard->turnsPicture = game.row.blink.turnsBoard;
    game.prizeBoard->blinksWhole = game.row.blink.wholeBoard;
    game.prizeBoard->bareFigures = game.row.bareBoardFigures;
    // One setting governs the figures on both the board and the lamps, so the two cannot differ in
    // style.
    game.ring->bareValues = game.row.bareBoardFigures;
    game.ring->shotChaseOnesFirst = game.row.shotChaseOnesFirst;
    game.ring->shotBlinksFrames = game.row.shotBlinksFrames;
    game.ring->framesInHalos = game.row.framesInHalos;
    game.ring->trailEndsOnTheStop = game.row.trailEndsOnTheStop;
    game.scoreBoard = ScoreBoard24::AddTo(deck, kDeckSize - Vec2(16, 16));
    game.scoreBoard->pictureIsTheAward = game.row.scoreBoardPictureIsTheAward;
    game.scoreBoard->backings = game.row.scoreBoardBackings;
    game.scoreBoard->seatPlates = game.row.scoreBoardSeatPlates;
    game.scoreBoard->logos = game.row.scoreBoardLogos;

    // The max-odds show plays over rays and its title while its song plays.
    Node& show = Hidden(AddNode(middle, "MaxOddsShow"));
    // Moves the show right after the sea picture, which was added first. The pond and the prize
    // board, though added earlier than the show, then stay in front of its rays.
    show.SetSiblingIndex(1);
    AddTurningRays(show, {}, inside.x).color = look::kGold.WithAlpha(0.5f);
    look::AddLabel(show, "Title", Tr("lamp24.max_odds"), {0, -inside.y * 0.36f}, {inside.x * 0.8f, 60},
                   look::kTitle.Sized(44));
    game.maxOddsShow = show;
    AddFishShow(middle, game);
    AddLitFrame(deck, kDeckSize);
}

// What is played with the setting IsRealResult off: a round of each of the game's prizes, and the max odds.
std::vector<LampEditor> TestRounds(const Lamp24Row& row) {
    std::vector<double> seats(kTableSeats);
    seats[2] = 12.5;
    seats[6] = 40;
    std::vector<LampEditor> rounds;
    // The position in the row's kinds is the number a round carries, and it can mean different
    // prizes: number 3 may be the lightning in one list and the super bonus in another. The switch
    // therefore goes by kind, while gameType keeps the number.
    for (int number = 0; number < std::ssize(row.kinds); ++number) {
        LampEditor round{.gameType = number, .PlayerScoreList = seats};
        switch (row.kinds[number]) {
            // Continues the loop rather than leaving the switch, so no round is pushed for this
            // number.
            case GameType::None: continue;
            case GameType::Normal: round.mainKey = 5; break;
            case GameType::ShootLight:
                round.mainKey = 14;
                // Result 24 is among the shots because it is the one whose lamp number, 0, differs
                // from the result.
                round.subKey = {3, 24};
                round.subValue = {0, 0};
                break;
            case GameType::LightningBonus:
            case GameType::SuperBonus:
                round.mainKey = 8;
                round.ExtraBonus = 20;
                break;
            case GameType::FlameDoubled:
                round.mainKey = 11;
                round.DoubleBonus = 2;
                break;
            case GameType::AllPrizes:
                round.mainKey = 7;
                round.mainValue = 5;
                for (int result = 1; result <= kLamps24; ++result) {
                    round.subKey.push_back(result);
                    // Rows whose all-prizes round turns the lamps get the multiplier 5 for each
                    // result. The others get lamp indexes, so result 3 gives 3 and result 24 gives
                    // 0.
                    round.subValue.push_back(row.AllPrizesTurnTheLamps() ? round.mainValue : ToLampIndex24(result));
                }
                break;
            case GameType::MaxOdds: continue;
        }
        rounds.push_back(round);
    }
    // Max odds is a normal round with a flag, not a number of its own, which is why the loop skips
    // that kind and this round is added by hand. It counts on number 1 being the normal prize.
    rounds.push_back({.gameType = 1, .mainKey = 2, .MaxOdds = true, .PlayerScoreList = seats});
    return rounds;
}

}  // namespace

// The row is kept by reference in the callbacks made here, for the slide and for reading records,
// so it has to outlive the scene.
void BuildScene(Node& scene, const Lamp24Row& row) {
    auto& game = AddNode(scene, "GameManager").Add<Lamp24Game>(row);
    game.mResultEditor = AddNode(scene, "ResultEditor").Add<Lamp24ResultEditor>();
    game.mResultEditor->EditorList = TestRounds(row);
    AddScenery(scene);
    if (!row.ringUnderBetPanel) AddBetPond(scene, game);
    AddBetPanel(scene, game);
    AddLampShow(scene, game);
    // A panel that slides may be brought up over the show, and the ring that stands under the panel stays under it.
    if (row.slidesBetPanel || row.betPanelSlidesForTheShow || row.ringUnderBetPanel) {
        // Taking the show's index puts the panel directly in front of it. Whatever is added from
        // here on, such as the result plane, still stands in front of both.
        game.mBetPlaneController->GetNode().SetSiblingIndex(game.awardObject->SiblingIndex());
    }
    BoardLook plane = Fields();
    plane.bareResultOdds = true;
    plane.timedWinFrames = row.timedWinFrames;
    plane.plainResultStakes = row.planeStakesPlain;
    game.ResultPlane = ResultPlaneController::AddTo(scene, kDeckAt, kDeckSize, plane);
    // Asked through a callback, so the odds are those of the round at the time of the call, not of
    // the moment the scene is built.
    if (row.planeShowsRoundOdds) game.ResultPlane->roundOdds = [&game] { return game.PlaneOdds(); };
    if (row.planeStakesAtZero) {
        // The callback returns a reference, so the empty form is static; a local one would be gone
        // by the time the caller reads it.
        game.ResultPlane->shownStakes = []() -> const BetForm& {
            static const BetForm kNoStakes;
            return kNoStakes;
        };
    }
    game.mUIManager = TableReadouts::AddWithHelp(scene, look::Tone::Red, row.silentHelp ? AudioTag() : row.cues.button);
    game.mUIManager->jackpotsByShare = row.jackpotsByShare;
    game.mUIManager->shareSparkles = false;
    game.mUIManager->sharesThroughTexts = true;
    const auto slid = [&row](bool open) {
        if (row.upperPlane) UpPlaneControl(open, row.kind, *row.upperPlane, true, kMarqueesAside);
    };
    // The button slide wins if a row sets both. It needs mUIManager, so the readouts have to be
    // added first. Either way, slid moves the upper plane along only if the row names one.
    if (row.slidesBetPanel) {
        game.mBetPlaneController->AddSlide(*game.mUIManager, kSlideButton, row.cues.button, slid);
    } else if (row.betPanelSlidesForTheShow) {
        game.mBetPlaneController->AddSlide(row.cues.button, slid);
    }
    // Without a win show the game's mArtWinController is not set here, so code using it has to
    // allow for that.
    if (row.winShow) game.mArtWinController = Slot_ArtWinController::AddTo(scene, *row.winShow);
    game.Status = TipPlaneManager::AddTo(scene, PanelLayoutOf(row).waitingTip, {0, 172});
    GameHistory::AddTo(scene, {.read = [&row](const HistoryRow& record) { return ReadRecord(row, record); },
                               .marksTheEndReached = row.recordsMarkTheEnds,
                               .marksStayTillTheMiddle = row.recordsMarkTheEnds,
                               .goldWins = false,
                               .busyWaitsOutTheClock = row.recordsClockRunsOut,
                               .holdsFirstOfEveryPage = row.recordsHoldEveryPage,
                               .clockThroughClosing = row.recordsClockRunsOut,
                               .closeResetsPage = row.recordsCloseStartsAgain,
                               .filtersResetOnOpen = row.recordsFiltersReset,
                               .resetButton = row.recordsResetButton,
                               .resetDatesWithPeriodOnly = row.recordsResetButton,
                               .detailKeepsItsRecord = row.recordDetailKept,
                               .detailNamesNoRecord = true,
                               .rowHeight = row.recordRowHeight,
                               .roomUnderRows = row.recordRoomUnderRows,
                               .pageSizeAtTheReply = row.recordsPageSizeAtTheReply,
                               .marksAfterAFormerList = row.recordsMarkTheEnds,
                               .formerListIsTheLastReply = row.recordsFormerListIsTheLastReply,
                               .turnsAtTheDrawnSize = row.recordsTurnAsDrawn,
                               .turnsOnFromAnEmptyPage = row.recordsTurnAsDrawn,
                               .topMarkOverRows = row.recordsTopMarkOverRows});
    // Added last so that it covers everything built before it.
    if (row.loadingCover) game.loadingCover = LoadingCover::AddTo(scene, row.loadingCar);
}

}  // namespace gh::lamp24
