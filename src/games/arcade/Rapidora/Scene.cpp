#include "core/BetFormulas.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/arcade/Rapidora/ArtSource.h"
#include "games/arcade/Rapidora/History.h"
#include "games/arcade/Rapidora/Manager.h"
#include "games/arcade/Rapidora/Sounds.h"
#include "games/arcade/lampring/Ring26.h"
#include "games/history/GameHistory.h"
#include "slot/celebration/Slot_ArtWinController.h"

namespace gh::rapidora {
namespace {

using Cue = Rapidora_Sound;

// The bet panel, the ring and the result plane take turns in this place.
constexpr Vec2 kDeckAt{0, -41};
constexpr Vec2 kDeckSize{1350, 530};
constexpr Vec2 kArenaSize{1066, 322};
// The history strip's first slot, in the band at the top of the screen.
constexpr Vec2 kHistoryAt{622, 274};

// How much of a dark lamp its cover hides.
constexpr float kLampCover = 140 / 255.f;

// Three rounds added at 70 lamps a second, the top speed reached in a fifth of it, and a trail of six lamps that is
// lit as brightly as the head.
constexpr LampProperties kRing{
    .round = 3, .maxSpeed = 70, .trailLength = 6, .speedUpStretch = 0.2f, .solidTrail = true};

// The win's word over the result plane, clear of its title, with the amount at once and no shade. Coins fall in every
// tier; only a mega and a super win bring fireworks, ten and twenty alive at once for 3.5 s each, and all but the big
// win the money's loop.
constexpr CelebrationLook kCelebration{.shade = false,
                                       .emblem = false,
                                       .fireWorkLife = 3.5f,
                                       .moneyAt = {0, -156},
                                       .moneyAtUpright = {0, -248},
                                       .fountainAt = {0, -330},
                                       .fountainAtUpright = {0, -422},
                                       .rainAt = std::nullopt,
                                       .tiers = {{{CelebrationCoins::Rain, 0, true, false},
                                                  {CelebrationCoins::Rain, 0, false, false},
                                                  {CelebrationCoins::Rain, 10, true, false},
                                                  {CelebrationCoins::Rain, 20, true, false}}}};

// The double goes ahead only while the credit covers every stake twice over, before the room's limit cuts them.
class RapidoraBetPlane : public BetPlaneController {
public:
    using BetPlaneController::BetPlaneController;

protected:
    bool DoubleFits(double stakes, double) const override {
        return stakes > 0 && CorrectionPrecision(stakes * 2) <= CorrectionPrecision(MainUser().CurCredit());
    }
};

// A key shows its odds and its stake alone: the cabinet keys that bet on it go unmarked.
BoardLook Fields() {
    BoardLook board;
    board.cellSize = {232, 110};
    // The bet keys and the result plane write their odds as bare numbers.
    board.bareBettingOdds = true;
    board.bareResultOdds = true;
    for (int key = 1; key <= kResultKeys; ++key) {
        board.fields.push_back({ArtSource::Plate(key), ArtSource::Lamp(key),
                                board.GridPlace(ToInt(LogoOf(key)), ToInt(ColorOf(key)), kLogos)});
    }
    return board;
}

void AddScenery(Node& scene) {
    AddBackdrop(scene, "Backdrop", "Backdrop");
    AddImage(scene, "Band", "Band", {0, 274}, {1366, 88});
    AddImage(scene, "Logo", "Logo", {-500, 274});
    AddBox(scene, "TopBar", Rgb(0x0A0712, 0.96f), {0, 351}, {1366, 66});
    for (const float y : {318, 230}) AddBox(scene, "Rail", look::kGold, {0, y}, {1366, 2});
}

// The auto, cancel and repeat buttons are worded in Chinese under simplified Chinese alone, and in English under every
// other language, traditional Chinese too. The double reads the same in every language.
void WordTheTools(const BetPlaneController& panel) {
    constexpr std::pair<std::string_view, std::string_view> kTools[] = {
        {"AutoButton", "rapidora.auto"}, {"CancelButton", "rapidora.cancel"}, {"RepeatButton", "rapidora.repeat"}};
    const auto label = [&panel](std::string_view button) -> Text& {
        return panel.GetNode().Child(button).Child("Label").Get<Text>();
    };
    for (const auto& [button, words] : kTools) SetPhrase(label(button), Tr(words));
    SetPhrase(label("DoubleButton"), Phrase("DOUBLE"));
}

void AddBetPanel(Node& scene, QvGM& game) {
    auto& panel =
        AddDeck(scene, "BetPage", kDeckAt, kDeckSize)
            .Add<RapidoraBetPlane>(
                BetCues{.bet = Cue::Rapidora_Bet, .chip = Cue::Rapidora_BetUnit, .feature = Cue::Rapidora_BetFunction});
    game.mBetPlaneController = panel;
    // The history strip belongs to the panel: it stands in the band over it, and is seen only while the panel is.
    game.mHistoryManager = HistoryStrip::AddTo(panel, kHistoryAt - kDeckAt);
    // The repeat button stands ready whenever last round had stakes; beyond the credit its press only sounds.
    panel.repeatShownBeyondCredit = true;
    panel.repeatChecksLastRound = true;
    panel.toolsOnlyWhileBetting = true;
    // A cabinet key held on from the last round starts afresh with the bet time.
    panel.keysAnewEachBetTime = true;
    panel.erasesLikeABet = true;
    // A tool with nothing to do looks so and still sounds as it is pressed; taking the stakes back sends one form.
    panel.refusedToolsSound = true;
    panel.clearReportsOnce = true;
    panel.narrowsLongChipValues = true;
    // The chosen unit is told by its colour alone.
    panel.chipMarkedByColourAlone = true;
    // The coins' arcs rise from 3 below to 2 above.
    panel.coinFlight.lowestLift = -3;
    panel.coinFlight.highestLift = 3;
    game.mBetClock = BetClock::AddTo(panel, {560, 178}, 140);
    game.mBetClock->writesTheCountAlone = true;
    game.mBonusDisplay = BonusDisplay::AddTo(panel, {560, 44});
    panel.AddFeatureButtons({560, -46}, {0, -62}, {190, 56});
    panel.AddDoubleButton({560, -232}, {190, 56});
    WordTheTools(panel);

    constexpr float kMiddle = -100;
    panel.AddBoard({kMiddle, 10}, Fields());
    game.mPlayerInfo = PlayerInfoController::AddTo(panel, {kMiddle, 218}, 1000, *panel.board);
    game.mPlayerInfo->seatSound = Cue::Rapidora_BetFunction;
    // A seat shows whether it is free or taken, a locked one as taken, by its picture alone: no number, and the
    // player's own seat on the plate of every other.
    game.mPlayerInfo->anonymousSeats = true;
    game.mPlayerInfo->namelessSeats = true;
    game.mPlayerInfo->ownSeatLikeOthers = true;
    game.mPlayerInfo->occupantPictures = {"Table_SeatTaken", "Table_SeatTaken"};
    // A page that isn't on view is dimmed to half, the page on view is clear. Only a taken seat's page takes a tap;
    // the whole table's comes back as bets open, or as the seat chosen is given up.
    game.mPlayerInfo->dimmedShade = 0.5f;
    game.mPlayerInfo->wholeTableChoosable = false;
    AddImage(panel, "Tray", "Table_Well", {kMiddle + 80, -209}, {830, 80});
    panel.AddChips({kMiddle + 80, -209}, 0, true);
    panel.AddRoomAndSeat({-540, -209}, RoomSeatStyle::Padded);
}

void AddWinLampClips(LampBoard& board) {
    // Each plays on the lamp and its win frame; the ordinary prize's has no frame.
    board.AddLampClip(Clip("Lamp_Normal", 0.8).Looping().Pulse(0.1f));
    board.AddLampClip(Clip("Lamp_MainShootLight", 0.6).Looping().Pulse(0.14f).On("WinFrame").Blink(1, 0.3f));
    board.AddLampClip(Clip("Lamp_SubShootLight", 0.9).Looping().Pulse(0.08f).On("WinFrame").Blink(1, 0.4f));
    board.AddLampClip(Clip("Lamp_BigThree", 0.7).Looping().Pulse(0.1f).On("WinFrame").Blink(1, 0.35f));
    board.AddLampClip(Clip("Lamp_BigFour", 0.6).Looping().Squash(0.08f).On("WinFrame").Blink(1, 0.35f));
    board.AddLampClip(Clip("Lamp_Grand", 0.5).Looping().Pulse(0.12f).On("WinFrame").Blink(2, 0.2f));
    board.AddLampClip(Clip("Lamp_Bonus", 0.8).Looping().Pulse(0.1f).On("WinFrame").Blink(1, 0.3f));
}

void AddLampShow(Node& scene, QvGM& game) {
    Node& deck = Hidden(AddDeck(scene, "AwardObject", kDeckAt, kDeckSize));
    game.AwardObject = deck;
    Node& arena = AddMask(deck, "Arena", {}, kArenaSize - Vec2(0, 16), 20);
    AddImage(arena, "Track", "Track", {}, kArenaSize);
    AddImage(arena, "Emblem", "Emblem", {0, 0}, {620, 150}).preserveAspect = true;
    AddLitFrame(deck, kArenaSize);

    LampBoard& board = AddRing26(deck, [](int key, int) { return ArtSource::Lamp(key); }, kRing,
                                 {.tick = Cue::Rapidora_LightRun_Normal,
                                  .stop = Cue::Rapidora_LightRun_Normal,
                                  .subRun = Cue::Rapidora_LightRun_Normal,
                                  .subStop = Cue::Rapidora_LightRun_Normal,
                                  .tickAllTheWay = true,
                                  .stopUnlessSounding = true,
                                  .shootTick = Cue::Rapidora_LightRun_ShootLight,
                                  .shootArrive = Cue::Rapidora_LightUp_ShootLight});
    // A dark lamp lies under its cover of 140/255, and under the mask but where the lights run; every blink of a stop
    // is seen, and a shoot that goes nowhere arrives unheard. A shoot's arrival flashes where the main run's stop
    // flashed.
    board.darkness = kLampCover;
    board.AddDarkMask(LampBoard::kMaxMaskAlpha);
    board.blinksUnderTheLight = true;
    board.shootOfNoWayArrives = false;
    board.shootFlashStaysPut = true;
    AddWinLampClips(board);
    game.mLampControl.board = board;
    game.mLampEffectController = AddNode(deck, "LampEffects").Add<LampEffectController>();
    game.mLampEffectController->board = board;

    game.mSpinAwardBoardController = SpinAwardBoard::AddTo(deck, {0, 0});
    game.mScoreBoardController = ScoreBoard::AddTo(deck);
    game.mBonusBoardController = BonusBoard::AddTo(deck, {0, 0});
}

// What is played with the setting IsRealResult off: one of each prize.
std::vector<RtBaseGame> TestResults() {
    using enum GameType;
    const std::vector<int> seats{2, 5, 9, 13};
    return {{.gameType = Normal, .mainResult = {{5, 0}}},
            {.gameType = ShootLight, .mainResult = {{1, 0}}, .subResult = {{4, 1}, {9, 0}, {12, 1}}},
            {.gameType = BigThree, .mainResult = {{7, 0}}, .subResult = {{8, 1}, {9, 0}}},
            {.gameType = BigFour, .mainResult = {{2, 1}}, .subResult = {{5, 0}, {8, 0}, {11, 1}}, .Jackpot = 2},
            {.gameType = Grand, .mainResult = {{12, 0}}, .subResult = {{1, 0}, {6, 1}}},
            {.gameType = Bonus, .mainResult = {{3, 1}}, .bonus = {1500, seats}},
            {.gameType = Bingo, .mainResult = {{10, 0}}, .bonus = {800, seats}, .bingo = {750, {5, 9}}},
            {.gameType = Lottery,
             .mainResult = {{6, 0}},
             .Jackpot = 3,
             .bonus = {600, seats},
             .bingo = {500, {2, 9, 13}},
             .lottery = {8000, {9}}}};
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddNode(scene, "GameManager").Add<QvGM>();
    game.mResultEditor = AddNode(scene, "ResultEditor").Add<ResultEditor>();
    game.mResultEditor->GameList = TestResults();
    // Each round's reset moves on first, so the first round plays the first entry.
    game.mResultEditor->GameListIndex = -1;

    AddScenery(scene);
    AddBetPanel(scene, game);
    AddLampShow(scene, game);
    game.ResultPlane = ResultPlaneController::AddTo(scene, kDeckAt, kDeckSize, Fields());
    game.mArtWinController = Slot_ArtWinController::AddTo(scene, kCelebration);
    game.mUIManager = TableReadouts::AddWithHelp(scene, look::Tone::Red, Cue::Rapidora_BetFunction);
    game.mUIManager->jackpotsByShare = true;
    game.mUIManager->shareSparkles = false;
    game.Status = TipPlaneManager::AddTo(scene, {0, -40}, {0, 172});
    // Its rows stand 70 apart over 20 more. A reply is drawn at the page size chosen as it comes. The list's marks show
    // the end it is scrolled to, and only after a former list that held records (the last reply that came, drawn or
    // not); the one over it needs more than four rows. A query's five seconds stop while the window is closed and run
    // on once it is open again.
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
                               .topMarkOverRows = 4});
}

}  // namespace gh::rapidora
