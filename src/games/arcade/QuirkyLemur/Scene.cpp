#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/arcade/QuirkyLemur/BetPlane.h"
#include "games/arcade/QuirkyLemur/History.h"
#include "games/arcade/QuirkyLemur/Manager.h"
#include "games/arcade/QuirkyLemur/ResultEditor.h"
#include "games/arcade/QuirkyLemur/Sounds.h"
#include "games/arcade/QuirkyLemur/View.h"
#include "games/history/GameHistory.h"
#include "lobby/MainPlaneManager.h"
#include "slot/celebration/Slot_ArtWinController.h"

namespace gh::quirky_lemur {
namespace {

using Cue = QuirkyLemur_Sound;

constexpr Vec2 kDeckAt{0, -8};
constexpr Vec2 kDeckSize{1350, 606};
constexpr int kChipUnits = 4;
// The result: its ribbon just under the jackpots, the staircase a little larger than the panel's between the ribbon and
// the credit bar, and the result board in the staircase's empty corner.
constexpr Vec2 kRibbonAt{0, 270};
constexpr ResultBoardPlace kResultBoard{.y = 5, .scale = 1.1f};
constexpr Vec2 kScoreBoardAt{-330, -190};
// The board titles the win itself, over the whole table: every tier has the coin box and the shower, the two highest
// their fireworks, each alive 3.5 s, and the jackpot lights' loop, and all but the big win the money's loop. The
// amount stands just above the result board, clear of the keys.
constexpr CelebrationLook kCelebration{.shade = false,
                                       .tierTitle = false,
                                       .fireWorkLife = 3.5f,
                                       .moneyAt = {-330, -45},
                                       .moneyScale = 0.8f,
                                       .lowerUpright = false,
                                       .fountainAt = {0, -330},
                                       .fountainAtUpright = {0, -330},
                                       .rainAt = std::nullopt,
                                       .tiers = {{{CelebrationCoins::Both, 0, true, false},
                                                  {CelebrationCoins::Both, 0, false, false},
                                                  {CelebrationCoins::Both, 10, true, true},
                                                  {CelebrationCoins::Both, 20, true, true}}}};

using pair_race::kKeyCaps;
using pair_race::kPairKeys;

// The first monkey's row, the second's column.
BoardLook Pairs() {
    BoardLook board{.cellSize = {166, 84}, .bettingOddsSign = "x"};
    for (int pair = 0; pair < kPairs; ++pair) {
        board.fields.push_back({fmt::format("QL_Plate{}", kPairMonkeys[pair].first), fmt::format("QL_Pair{}", pair),
                                LemurBetPlane::PlaceOf(pair), kKeyCaps[pair]});
    }
    return board;
}

void AddBetPanel(Node& scene, QuirkyLemurGM& game) {
    auto& panel =
        AddDeck(scene, "ScorePanel", kDeckAt, kDeckSize)
            .Add<LemurBetPlane>(BetCues{.bet = Cue::QL_Bet, .chip = Cue::QL_BetUnit, .feature = Cue::QL_BetFunction},
                                kPairKeys);
    game.mBetPlaneController = panel;
    game.betPlane = panel;
    // The room's second unit is the first chosen, and the unit in hand is told by its colour alone.
    panel.firstUnit = 1;
    panel.chipMarkedByColourAlone = true;
    // The remover takes a pair back whether or not it holds a stake, and each coin of a bet flies on an arc of -3 to 2.
    panel.erasesEmptyFields = true;
    // Taking every stake back sends the empty form once.
    panel.clearReportsOnce = true;
    // The tools sound at every tap, also one that has nothing to do; while another seat is watched, they and the chips
    // take none.
    panel.refusedToolsSound = true;
    // Repeat looks ready from the opening of bet time whenever last round had stakes, before the odds come and
    // beyond the credit too, where its tap is refused.
    panel.repeatReadyFromBetTime = true;
    // Auto that can't stake last round's bets is turned off, and the tools look as the bet time opened them. Until
    // the odds come, auto's kept stakes stay on the board.
    panel.failedAutoKeepsLooks = true;
    panel.autoKeepsStakesUntilOdds = true;
    panel.watchLocksPanel = true;
    // Watching another seat, the unit keys only stop taking taps: the unit in hand keeps its colour.
    panel.lockedChipsKeepLooks = true;
    // Repeat sets every pair: those that last round's stakes don't go to are emptied. It, and auto, go by last round's
    // total, and never place more than the credit.
    panel.repeatReplacesStakes = true;
    panel.repeatsByLastRoundsTotal = true;
    panel.coinFlight.lowestLift = -3;
    panel.coinFlight.highestLift = 3;
    panel.AddBoard({}, Pairs());
    panel.AddSurround();
    game.mBetClock = BetClock::AddTo(panel, {575, 196}, 128);
    game.mBetClock->restsAtZero = true;
    panel.AddFeatureButtons({575, 88}, {0, -66}, {180, 56});
    panel.AddDoubleButton({575, -110}, {180, 56});
    panel.AddRoomAndSeat({575, -214}, RoomSeatStyle::Dashed);
    game.history = LemurHistory::AddTo(panel, {-575, 140});
    AddImage(panel, "Tray", "Table_Well", {-190, -220}, {560, 84});
    panel.AddChips({-190, -220}, kChipUnits, true);
    panel.AddLimits({-370, -130});
    AddImage(panel, "Logo", "QL_Logo", {-300, -40}, {300, 78}).preserveAspect = true;
    game.mPlayerInfo = PlayerInfoController::AddTo(panel, {-40, 268}, 1040, *panel.board);
    game.mPlayerInfo->namesShowStart = true;
    game.mPlayerInfo->startLamps = false;
    // Only the sixteen seats, any of them on view at a tap, and the one on view told by its red name alone.
    game.mPlayerInfo->DropWholeTablePage();
    game.mPlayerInfo->freeSeatsViewable = true;
    game.mPlayerInfo->dimmedShade = 0;
    // Every seat is the same chair whoever sits there: the seat's state is told by its name's colour alone.
    game.mPlayerInfo->UseOnePicture("Table_SeatFree");
    panel.seats = game.mPlayerInfo;
}

void AddFoot(Node& scene, QuirkyLemurGM& game) {
    game.mUIManager = TableReadouts::AddTo(scene);
    game.mUIManager->jackpotsByShare = true;
    game.mUIManager->shareSparkles = false;
    game.mUIManager->sharesThroughTexts = true;
    Button& help = look::AddIconButton(game.mUIManager, "HelpButton", "Icon_Help", {-630, -1}, 60, look::Tone::Green);
    help.silent = true;
    help.onClick.Subscribe(game, [] {
        MainPlaneManager::Instance()->InfoButtonClick();
        QuirkyLemur_MusicMessage::BetFunction();
    });
}

// The hand-made races: one of each event.
std::vector<QuirkyLemur_LampEditor> TestRaces() {
    using enum QuirkyLemur_GameType;
    return {
        {.gameType = Normal, .mainKey = QL_2_5, .mainValue = 20},
        {.gameType = Eagle, .mainKey = QL_1_3, .mainValue = 8},
        {.gameType = EagleFall, .mainKey = QL_4_6, .mainValue = 60},
        {.gameType = ApeRegentJP, .mainKey = QL_3_5, .mainValue = 30, .Jackpot = 2},
        {.gameType = ApeRegentMulti, .mainKey = QL_1_2, .mainValue = 3, .subKey = {QL_1_4}, .subValue = {10}},
        {.gameType = ApeRegentJPMulti,
         .mainKey = QL_2_3,
         .mainValue = 5,
         .subKey = {QL_2_6, QL_3_6},
         .subValue = {100, 80},
         .Jackpot = 3},
        {.gameType = ApeRegentJPFall, .mainKey = QL_5_6, .mainValue = 1000, .Jackpot = 4},
        {.gameType = ApeRegentMultiFall, .mainKey = QL_1_5, .mainValue = 125, .subKey = {QL_4_5}, .subValue = {175}},
        {.gameType = ApeRegentJPMultiFall,
         .mainKey = QL_3_4,
         .mainValue = 4,
         .subKey = {QL_2_4},
         .subValue = {200},
         .OpenPrizeType = true,
         .Jackpot = 2}};
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddNode(scene, "GameManager").Add<QuirkyLemurGM>();
    game.mResultEditor = AddNode(scene, "ResultEditor").Add<QuirkyLemur_ResultEditor>();
    game.mResultEditor->EditorList = TestRaces();
    game.view = ClimbView::AddTo(scene, game);
    game.race.pose = [&game](int monkey, MonkeyPose pose, bool climbTime) { game.view->Pose(monkey, pose, climbTime); };
    game.race.cue = [&game](ClimbCue cue) { game.view->Cue(cue); };
    game.race.stakedPairs = [] {
        std::vector<int> pairs;
        for (int pair = 0; pair < kPairs; ++pair) {
            if (MainUser().EastwardTrek_BetForm[BetKeyOf(pair)] > 0) pairs.push_back(pair);
        }
        return pairs;
    };
    AddBetPanel(scene, game);
    game.ResultPlane = ResultPlaneController::AddTo(scene, kDeckAt, kDeckSize, Pairs(), kResultBoard);
    Slot_ArtWinController& celebration = Slot_ArtWinController::AddTo(scene, kCelebration);
    game.scoreBoard = LemurScoreBoard::AddTo(scene, kScoreBoardAt, game, celebration);
    AddFoot(scene, game);
    game.Status = TipPlaneManager::AddTo(scene, {0, -40}, kRibbonAt);
    // The bet panel swells a little as a tip comes up, and settles as the tips close.
    game.Status->transition = &game.betPlane->GetNode()
                                   .Add<Animator>(Clip("Standing", 1))
                                   .Add(Clip("OpenGameAni", 0.3).Pulse(0.04f))
                                   .Add(Clip("CloseGameAni", 0.3).Zoom(1.04f, 1));
    // Its rows stand 70 apart over 20 more. A reply is drawn at the page size chosen as it comes. The list's marks show
    // the end it is scrolled to, and only after a former list that held records: the last reply that came, drawn or
    // not. A query's five seconds stop while the window is closed and run on once it is open again.
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .marksTheEndReached = true,
                               .goldWins = false,
                               .busyWaitsOutTheClock = true,
                               .holdsFirstOfEveryPage = true,
                               .heldPageWritesItsNumber = true,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .filtersResetOnOpen = true,
                               .detailKeepsItsRecord = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = 70,
                               .roomUnderRows = 20,
                               .pageSizeAtTheReply = true,
                               .marksAfterAFormerList = true,
                               .formerListIsTheLastReply = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = 0});
}

}  // namespace gh::quirky_lemur
