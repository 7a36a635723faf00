#include "games/slots/MaltPavilion/Manager.h"

#include "core/notices/Marquees.h"
#include "engine/widgets/Button.h"
#include "games/slots/MaltPavilion/Stars.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh::malt_pavilion {
namespace {

constexpr float kStopGap = 0.5f;
constexpr float kAfterSecondScatter = 1.4f;  // each reel after the second scatter, when three or more came
constexpr float kTurboWait = 0.5f;
constexpr float kBoardStopGap = 0.625f;
constexpr float kBeerShow = 0.8f;        // the beer cups' own show, whether or not a cell could play it
constexpr float kMugShow = 0.7f;         // the mugs that move after it
constexpr float kGoldenLanding = 0.45f;  // a cell's landing clip
// From the settlement's end to the bet panel's return and the free game's close.
constexpr float kSettlementHold = 3;
constexpr float kResumedSettlement = 1.5f;  // before the totals of a free game taken up again
constexpr int kBlurredSymbols = 9;
// The win and announcement marquees stand higher through the free game.
constexpr float kMarqueeY = 210;
constexpr float kFreeMarqueeY = 263;

// The room and the player that a test scene plays with, without the server's settings.
constexpr const char* kTestBetUnits =
    "0.01_0.02_0.03_0.04_0.05_0.06_0.07_0.08_0.09_0.10_0.15_0.20_0.25_0.30_0.35_0.40_0.45_0.50_0.60_0.70_0.80_0.90_1."
    "00_"
    "1.50_2.00_2.50_3.00_3.50_4.00_4.50_5.00_5.00_6.00_7.00_8.00_9.00_10.00_12.50_15.00_20.00";
constexpr int kTestLines = 8;
constexpr double kTestRate = 100;
constexpr double kTestCredit = 20'000;

std::vector<bool> PouredReels(const Board& board) {
    std::vector<bool> poured(kReels, false);
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (IsBeer(board[cell])) poured[kGrid.ReelOf(cell)] = true;
    }
    return poured;
}

Cells BeerCells(const Board& board) {
    Cells cells;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (IsBeer(board[cell])) cells.push_back(cell);
    }
    return cells;
}

void PlaceMarquees(float y) {
    if (const auto strip = MarqueeManager::Instance()) strip->MarqueeSetting(0, y, 0, GameKind::MaltPavilion);
    if (const auto strip = CarouselMarqueeManager::Instance()) strip->MarqueeSetting(0, y, 0, GameKind::MaltPavilion);
}

}  // namespace

bool ScatterWatch::Landed(int reel, const Cells& scatters, bool counts) {
    constexpr int kWatchedFrom = 2;
    if (std::ssize(scatters) >= kWatchedFrom && counts && !reached && kGrid.ReelOf(scatters.at(counted)) == reel) {
        reached = ++counted >= kWatchedFrom;
    }
    return counted >= kWatchedFrom;
}

MaltPavilion_QvGM::MaltPavilion_QvGM() {
    using enum MaltPavilion_Sound;
    cues = {.normalSong = MaltPavilion_Song::NormalGame,
            .freeSong = MaltPavilion_Song::FreeGame,
            .reelStart = RollStart,
            .reelStop = RollStop,
            .anticipation = Axis,
            .scatterLand = ScatterHit,
            .win = OtherBingo};
    tick = Tick::Both;
    times.settle = 0.5f;
    times.endHold = 0.5f;
    // A celebration's time counts from its own start; the spin button is dead through its first second.
    times.celebrationRestartsClock = true;
    times.opening = 0;
    // The music is checked as a round starts and as the free game comes in: a win's song plays on until the next
    // spin, and the free game's closing is quiet until then.
    songAtIdle = false;
}

void MaltPavilion_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (!TsetStaticVar) return;
    Room().TestProJectSetting(kTestBetUnits, 0, 1, kTestLines);
    UserInterfaceInfo().Rate = kTestRate;
    MainUser().SetCurCredit(kTestCredit);
    Room().ConversionRaito = kTestRate;
}

void MaltPavilion_QvGM::OnStart() {
    reels->spinSymbol = [this](int) { return SpinSymbol(); };
    // The free spins are counted on the spin button alone, and the free game's wins are told only by its settlement.
    freeGamePanel->boxUp = [](const FreeGameTracker&) { return false; };
    // A reel's anticipation stays until the reel has landed.
    reels->hintsUntilLanded = true;
    for (int board = 0; board < boards->Count(); ++board) {
        boards->Reels(board).spinSymbol = [](int) { return Random::Range(Ham, Wild + 1); };
        boards->Reels(board).onLanded.Subscribe(*this, [this](int) { PlayOnce(cues.reelStop); });
    }
    Malt().base = {MugsFrom(Round().LeftWild_X), {}};
    SlotGame::OnStart();
    started_ = true;
    if (!freeGame.bonusTime) baseMugs->Redraw(Malt().base);
    // The base mugs that the seat's list holds rock now and then, and all those of the boards. A free game taken up
    // on entering gives its list to the boards alone: the base mugs that it hands back at its end stand still.
    baseMugs->StartIdle(freeGame.bonusTime ? 0 : static_cast<int>(Malt().base.now.size()));
    for (const Ref<MugRow>& row : boardMugs) row->StartIdle(kReels);
}

Routine MaltPavilion_QvGM::WaitServer() {
    co_await SlotGame::WaitServer();
    Flags().CanQuickClick = true;
}

int MaltPavilion_QvGM::SpinSymbol() const {
    return Random::Range(Ham, kBlurredSymbols + 1);
}

// A test scene opens without music; its rounds ask for it as any do.
bool MaltPavilion_QvGM::CheckBGM() {
    if (started_ || !TsetStaticVar) SlotGame::CheckBGM();
    return false;
}

bool MaltPavilion_QvGM::HasResult() const {
    // The room publishes the whole map at once: 15 cells, or 15 for each board in play.
    constexpr std::size_t kArrived = 8;
    return Round().SlotInfo.size() > kArrived;
}

// --- The free game ---

void MaltPavilion_QvGM::Resume() {
    SlotGame::Resume();
    if (!freeGame.bonusTime) return;
    // The seat's free game holds what its free spins have won so far; the triggering spin's win comes on top.
    freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin + Round().FeatureWin);
    Round().IgnoreBetCheck = true;
    Malt().free = {MugsFrom(Round().LeftWild_X), {}};
    Malt().freeGameInfo = {.GroupUnlock = Round().LeftRollActor,
                           .TotalRound = Round().FreeGameRoundTotal,
                           .Round = Round().FreeGameRound,
                           .BarrelGoldCnt = Round().RightRollActor};
    golden_ = Round().RightRollActor;
    resumed_ = true;
    PlaceMarquees(kFreeMarqueeY);
    EnterBoards(true);
    TakeAutoPlay(freeGame.spins);
    StartRoutine(ShowResumedOpening());
}

// Taken up again, the free game's opening shows its spins in all once more, while the spins go on.
Routine MaltPavilion_QvGM::ShowResumedOpening() {
    banner->Open(FreeSpinsWonText(Round().FreeGameRoundTotal));
    resumedOpening_ = true;
    co_await Seconds(times.message);
    if (std::exchange(resumedOpening_, false)) banner->Close();
}

// The server's round that wins the free game has its spins and none of them played; the last free spin still has
// its count when the free game is over.
bool MaltPavilion_QvGM::WonFreeSpins() const {
    return !freeGame.bonusTime && !Round().FreeGameAction && Round().FreeGameRoundTotal > 0 &&
           Round().FreeGameRound == 0;
}

Routine MaltPavilion_QvGM::BeforeSpin() {
    if (WonFreeSpins()) {
        FreeRunStart();
        co_await StartRoutine(OpenFeature());
        _S->NextStep();
    }
    LocalUpdate();
}

Routine MaltPavilion_QvGM::OpenFeature() {
    // The free game is the game's own: the round store hears of it from here.
    Round().FreeGameAction = true;
    Round().IgnoreBetCheck = true;
    PlaceMarquees(kFreeMarqueeY);
    freeGame.Begin(SeverTotalWin, SeverTotalWin);
    golden_ = 0;
    // The spin button counts the free spins from the opening on.
    TakeAutoPlay(freeGame.spins);
    co_await banner->Show(FreeSpinsWonText(freeGame.spins), times.message);
    // The base mugs go over to the first board; the others begin empty.
    std::vector<Mug> carried(kBoards * kReels);
    for (int reel = 0; reel < kReels; ++reel) carried[reel] = Malt().base.At(reel);
    Malt().free = {std::move(carried), {}};
    EnterBoards(true);
    // Every locked cover stands through the opening; the first free spin sets them by the boards unlocked.
    ShowCovers(1);
    LocalUpdate();
    CheckBGM();
}

void MaltPavilion_QvGM::EnterBoards(bool on) {
    baseStage->SetActive(!on);
    freeStage->SetActive(on);
    goldenCounter->SetActive(on);
    goldenCount->SetText(std::to_string(golden_));
    if (!on) return;
    const Board stored = SymbolsOf(Round().SlotInfo);
    const Board first = std::ssize(stored) >= kCells ? Board(stored.begin(), stored.begin() + kCells) : kLockedBoard;
    const int unlocked = UnlockedBoards(Malt().freeGameInfo.GroupUnlock);
    for (int board = 0; board < boards->Count(); ++board) {
        // The first board opens on the cells of the last round, and so does every unlocked board of a free game taken
        // up again; a locked board shows its own symbols under its cover.
        const bool stored = board == 0 || (resumed_ && board < unlocked);
        boards->Show(board, stored ? first : kLockedBoard);
        boardMugs.at(board)->Redraw(Malt().free);
    }
    GroupUnlockUIController();
}

void MaltPavilion_QvGM::GroupUnlockUIController() {
    const int unlocked = Malt().freeGameInfo.GroupUnlock;
    if (unlocked >= 1 && unlocked <= kBoards) ShowCovers(unlocked);
}

void MaltPavilion_QvGM::ShowCovers(int unlocked) {
    for (int cover = 0; cover < std::ssize(covers); ++cover) covers[cover]->SetActive(cover + 1 >= unlocked);
}

// The free spins run as counted auto play; auto play that was endless before comes back after them.
void MaltPavilion_QvGM::TakeAutoPlay(int spins) {
    wasEndless_ = UserInterfaceInfo().CheckAutoType() == kAutoEndless;
    UserInterfaceInfo().AutoStart_Times(spins);
    UserInterfaceInfo().IsAutoSetting = false;
    if (mBetController->planeManager) mBetController->planeManager->SwitchAutoSettingPlane(false);
    mBetController->SetMode(BetButtonMode::AutoStop);
    mBetController->SettingAutoStatus();
    FingerTouchArea->SetActive(false);
    SpinButtonsHearTaps(false);
}

void MaltPavilion_QvGM::GiveAutoPlayBack() {
    LogInfo("isAutoLoop: {}", wasEndless_);
    if (wasEndless_) {
        // A tap on a spin button stops it again, as before the free game.
        UserInterfaceInfo().AutoStart_LOOP();
        mBetController->SetMode(BetButtonMode::AutoStop);
    } else {
        UserInterfaceInfo().AutoReset();
    }
    mBetController->SettingAutoStatus();
    FingerTouchArea->SetActive(true);
    SpinButtonsHearTaps(true);
}

void MaltPavilion_QvGM::TouchReels() {
    if (!Flags().準備完成 || _S->Is<Slot_State_Reset>()) return;
    點擊命令();
    Flags().按鈕點擊紀錄 = true;
}

// Through the free spins a tap on a spin button goes nowhere: it neither stops nor hurries them. The buttons keep
// their look meanwhile.
void MaltPavilion_QvGM::SpinButtonsHearTaps(bool hear) {
    for (const Ref<BetController>& spin : mBetController->BetControllers_三組) {
        if (Button* button = spin->GetNode().Find<Button>()) {
            button->interactable = hear;
            button->dimsWhenLocked = hear;
        }
    }
}

// Counted auto play counts the free spins too; only a paid spin is charged.
void MaltPavilion_QvGM::局數計數() {
    if (UserInterfaceInfo().CheckAutoType() == kAutoCounted) --UserInterfaceInfo().AutoTime;
    if (Round().FreeGameRound == 0 && Round().SpinsGameRound == 0) CreditDeducten();
}

// --- The round ---

// A test scene plays a board of its own, of the paying symbols and the wild.
Board MaltPavilion_QvGM::ResultBoard() const {
    if (TsetStaticVar) {
        Board drawn(kCells);
        for (int& symbol : drawn) symbol = Random::Range(Ham, Wild + 1);
        return drawn;
    }
    Board all = SlotGame::ResultBoard();
    if (std::ssize(all) > kCells) all.resize(kCells);
    return all;
}

void MaltPavilion_QvGM::StartRound() {
    CheckBGM();
    SlotGame::StartRound();
    freeBoards_.clear();
    if (!freeGame.bonusTime) {
        if (!TsetStaticVar) baseMugs->StartRound(Malt().base, Malt().ProstReset);
        return;
    }
    // Each board in play has fifteen cells of the map; a short map adds no board.
    const Board all = SymbolsOf(Round().SlotInfo);
    const int whole = std::min<int>(UnlockedBoards(Malt().freeGameInfo.GroupUnlock), std::ssize(all) / kCells);
    for (int board = 0; board < whole; ++board) freeBoards_.push_back(BoardAt(all, board, kCells));
    GroupUnlockUIController();
    for (int board = 0; board < whole; ++board) boardMugs.at(board)->StartRound(Malt().free, false);
}

Outcome MaltPavilion_QvGM::Evaluate(const Board& board) {
    const PayTable pays = PaysOf(Room().MagnificationForm);
    const double lineBet = stake.LineBet();
    // A test scene counts each board that it judges as a free round played.
    if (TsetStaticVar) Round().FreeGameRound += freeGame.bonusTime ? static_cast<int>(std::ssize(freeBoards_)) : 1;
    if (!freeGame.bonusTime) return Judge(board, lineBet, stake.lines, pays).outcome;
    boardOutcomes_.clear();
    goldenCells_.clear();
    newGolden_ = 0;
    for (const Board& each : freeBoards_) {
        BoardWins wins = Judge(each, lineBet, stake.lines, pays);
        newGolden_ += static_cast<int>(wins.goldenScatters.size());
        goldenCells_.push_back(std::move(wins.goldenScatters));
        boardOutcomes_.push_back(std::move(wins.outcome));
    }
    return BoardSet::Sum(boardOutcomes_);
}

void MaltPavilion_QvGM::ReelRoll() {
    watch_ = {};
    if (!freeGame.bonusTime) return SlotGame::ReelRoll();
    boards->Roll(freeBoards_, {.gap = kBoardStopGap, .turboWait = kBoardStopGap});
}

// A Wild Prost reel stops at once; once three scatters or more are coming, each reel after the second waits longer.
Routine MaltPavilion_QvGM::ReelStop() {
    if (CheckQuick()) {
        co_await Seconds(kTurboWait);
        reels->StopAll();
        co_return;
    }
    const Cells& scatters = outcome.scatters.cells;
    for (int reel = 0; reel < kReels; ++reel) {
        if (!baseMugs->Covers(reel)) {
            const bool late = scatters.size() >= kScattersToStart && reel > kGrid.ReelOf(scatters[1]);
            co_await Seconds(late ? kAfterSecondScatter : kStopGap);
        }
        reels->Stop(reel);
    }
}

bool MaltPavilion_QvGM::ReelsAtRest() const {
    return freeGame.bonusTime ? boards->AtRest() : reels->AtRest();
}

void MaltPavilion_QvGM::QuickResult() {
    SlotGame::QuickResult();
}

void MaltPavilion_QvGM::OnReelLanded(int reel) {
    if (baseMugs->Covers(reel)) return;
    GameAudio().StopSound(cues.anticipation);
    PlayOnce(cues.reelStop);
    for (const int cell : reels->CellsOf(reel)) {
        if (reels->mResult.at(cell) != Scatter) continue;
        reels->Cell(cell).Land();
        const bool plain = !CheckQuick() && !Flags().跳過滾動紀錄;
        plain ? GameAudio().PlaySound(cues.scatterLand) : PlayOnce(cues.scatterLand);
    }
    const bool watches = watch_.Landed(reel, outcome.scatters.cells, !Flags().按鈕點擊紀錄 && !CheckQuick());
    if (watches && reel + 1 < kReels && !baseMugs->Covers(reel + 1)) reels->ShowHint(reel + 1, true);
}

// --- The score ---

Routine MaltPavilion_QvGM::ShowScore() {
    Flags().CanQuickClick = false;
    co_await PourBeer();
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    co_await CountUp();
    if (freeGame.bonusTime && IsLastFreeSpin()) {
        co_await Settle();
        co_await CelebrateWin(freeGame.bonusWin);
    } else if (!freeGame.bonusTime) {
        co_await CelebrateWin(GetWinCredit_OnlySlot());
    }
    co_await HoldEnd();
}

// The beer cups show, then the mugs fill. Both have an end of their own, so beer that lands where no cell can show
// it, or that moves no mug, holds nothing up.
Routine MaltPavilion_QvGM::PourBeer() {
    bool any = false;
    if (freeGame.bonusTime) {
        for (int board = 0; board < std::ssize(freeBoards_); ++board) {
            const Cells cells = BeerCells(freeBoards_[board]);
            boards->Wins(board).ShowCells(cells);
            any = any || !cells.empty();
        }
    } else {
        const Cells cells = BeerCells(reels->mResult);
        winShow->ShowCells(cells);
        any = !cells.empty();
    }
    if (!any) co_return;
    PlayOnce(MaltPavilion_Sound::Beer);
    co_await Seconds(kBeerShow);
    winShow->Clear();
    boards->Clear();
    // A mug that fills up shows the count of every Wild Prost reel on its first round again: in the free game, those
    // of all four boards.
    bool moved = false;
    if (freeGame.bonusTime) {
        for (int board = 0; board < std::ssize(freeBoards_); ++board) {
            const MugRow::Poured poured = boardMugs.at(board)->AfterPour(Malt().free, PouredReels(freeBoards_[board]));
            moved = moved || poured.moved;
            if (!poured.full) continue;
            for (const Ref<MugRow>& row : boardMugs) row->CountAgain(Malt().free);
        }
    } else {
        const MugRow::Poured poured = baseMugs->AfterPour(Malt().base, PouredReels(reels->mResult));
        moved = poured.moved;
        if (poured.full) baseMugs->CountAgain(Malt().base);
    }
    if (moved) co_await Seconds(kMugShow);
}

void MaltPavilion_QvGM::ShowWins() {
    // A free spin adds its win as the server sent it, whatever the boards were judged here to win.
    freeGame.BonusWinAdd(SeverTotalWin);
    if (!outcome.wins.empty()) PlayOnce(cues.win);
    if (!freeGame.bonusTime) {
        winShow->ShowAll(outcome);
        // The lines show until the celebration is over or the player ends the show: the count-up runs to its end,
        // and the celebration keeps its own time.
        winShow->bingoAnimPlay = true;
        // Each scatter of the three or more that open the free game stops the music and starts the entry sound.
        if (outcome.scatters.isWin) {
            for (std::size_t scatter = 0; scatter < outcome.scatters.cells.size(); ++scatter) {
                CloseSongs();
                GameAudio().PlaySound(MaltPavilion_Sound::FreeGame_Into);
            }
        }
        return;
    }
    boards->ShowAll(boardOutcomes_);
    boards->HighlightFor(times.highlight);
    if (newGolden_ > 0) StartRoutine(FlyStars());
    LocalUpdate();
}

// Once the golden scatters have played their landing, each sends a star to the counter, which then shows the free
// game's total.
Routine MaltPavilion_QvGM::FlyStars() {
    const std::vector<Cells> golden = goldenCells_;
    PlayOnce(MaltPavilion_Sound::GoldenScatterHit);
    for (int board = 0; board < std::ssize(golden); ++board) {
        for (const int cell : golden[board]) boards->Reels(board).Cell(cell).Land();
    }
    golden_ += newGolden_;
    const int total = golden_;
    co_await Seconds(kGoldenLanding);
    const Vec2 counter = goldenCounter->WorldPosition().XY();
    for (int board = 0; board < std::ssize(golden); ++board) {
        for (const int cell : golden[board]) {
            LogDebug("i :{}   j :{}", board, cell);
            const Vec2 from = boards->Reels(board).Cell(cell).GetNode().WorldPosition().XY();
            StartRoutine(FlyStar(from, counter, [this, total] {
                goldenCount->SetText(std::to_string(total));
                goldenCounter->Get<Animator>().Play("Hit");
            }));
        }
    }
}

void MaltPavilion_QvGM::CloseSongs() {
    for (const MaltPavilion_Song song :
         {MaltPavilion_Song::NormalGame, MaltPavilion_Song::FreeGame, MaltPavilion_Song::NormalGame_YouWin}) {
        GameAudio().StopSong(song, false);
    }
}

// After the last free spin: the totals, and the base reels back with the first board's cells and mugs.
Routine MaltPavilion_QvGM::Settle() {
    CloseSongs();
    GameAudio().PlaySound(MaltPavilion_Sound::FreeGame_End);
    if (std::exchange(resumed_, false)) co_await Seconds(kResumedSettlement);
    // The base reels come back under the totals; the totals stay until the bet panel is given back.
    resumedOpening_ = false;
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    if (!freeBoards_.empty()) reels->Show(freeBoards_.front());
    std::vector<Mug> back;
    for (int reel = 0; reel < kReels; ++reel) back.push_back(Malt().free.At(reel));
    Malt().base.Set(std::move(back));
    baseMugs->Redraw(Malt().base);
    EnterBoards(false);
    co_await Seconds(times.message);
    PlaceMarquees(kMarqueeY);
    co_await Seconds(kSettlementHold);
    GiveAutoPlayBack();
    banner->Close();
    Round().FreeGameAction = false;
    Round().IgnoreBetCheck = false;
    MainPlaneManager::Instance()->LockExit(false);
    freeGame.bonusTime = false;
    LocalUpdate();
}

void MaltPavilion_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType && !TsetStaticVar) GameAudio().PlaySong(MaltPavilion_Song::NormalGame_YouWin);
}

void MaltPavilion_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    if (boards) boards->Clear();
}

}  // namespace gh::malt_pavilion
