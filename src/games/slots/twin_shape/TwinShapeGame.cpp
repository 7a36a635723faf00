#include "games/slots/twin_shape/TwinShapeGame.h"

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/kit/StopWaves.h"

namespace gh::twin_shape {
namespace {

// Stop waves: the first after half a second, the rest a quarter apart, slower in a free game.
constexpr WaveRhythm kWaves{.lead = 0.5f, .gap = 0.25f, .turboWait = 0.25f};
constexpr float kFreeWaveGap = 0.4f;
constexpr int kBottomRow = 2;
// A free game blurs the empty cell and the three best symbols past, the base game all eight symbols.
constexpr int kFreeBlurs = 4;

// From the last cell's stop to the score, on the state's clock; a jackpot game, whose reels stand still, has none.
constexpr float kSettle = 0.5f;

// The award holds, on the state's clock.
constexpr float kJackpotHold = 10;
constexpr float kAllOverHold = 30;
constexpr float kOtherScreenHold = 10;
constexpr float kWholeScreenCells = 2;  // the winning cells' show
constexpr float kSkipGuard = 1;

// The shows' own timing, in seconds.
constexpr double kJackpotKindAt = 0.6;
constexpr double kJackpotEndMusicAt = 2.4;
constexpr double kJackpotEndAt = 3.6;
constexpr double kWholeScreenIntro = 2.5;
constexpr double kMoneyAt = 1;
// A winning cell's clip, and the longest the score waits for the round's clips to be over.
constexpr double kCellWinClip = 1.2;
constexpr double kCellWinLimit = 3;

constexpr Vec2 kShowSize{620, 340};

// Seconds without a tap before a bonus game's step goes by itself: the timer ticks each second from the first.
constexpr int kAutoStepWait = 5;
constexpr int kStepWait = 10;

// The stand-alone test mode's room: forty bet units, up to eight lines, a score of a cent, and credit to play with.
constexpr std::string_view kTestBetUnits =
    "0.01_0.02_0.03_0.04_0.05_0.06_0.07_0.08_0.09_0.10_0.15_0.20_0.25_0.30_0.35_0.40_0.45_0.50_0.60_0.70_0.80_0.90_"
    "1.00_1.50_2.00_2.50_3.00_3.50_4.00_4.50_5.00_5.00_6.00_7.00_8.00_9.00_10.00_12.50_15.00_20.00";
constexpr int kTestLines = 8;
constexpr int kTestRate = 100;
constexpr double kTestCredit = 20'000;

// The lantern sways once, this long after the game opens.
constexpr double kLanternAt = 10;

// The whole-screen show has two faces: one for a screen of one symbol and an empty screen alike, one for the mixed
// screen of the top family.
bool IsMixedScreen(WholeScreen kind) {
    return kind == WholeScreen::AllAny;
}

// The celebration's level, by the name of its big-win kind, and how long it holds.
void LogCelebration(int type, float seconds) {
    LogInfo("{}  強制停秒: {}", EnumName(static_cast<WinKind>(std::max(type - 1, 0))), seconds);
}

Node& AddShowPanel(Node& layer, std::string_view name) {
    Node& show = Hidden(AddNode(layer, name));
    AddBox(show, "Shade", Rgb(0x000000, 0.3f), {}, {2400, 1400});
    Node& panel = look::AddPanel(show, "Panel", {0, 20}, kShowSize).GetNode();
    panel.Add<Animator>(Clip("Show", 0.45).Pop());
    return show;
}

}  // namespace

TwinShapeGame::TwinShapeGame(TwinShapeLook look) : look_(std::move(look)) {
    tick = Tick::Both;
    times.settle = kSettle;
    times.skipGuard = kSkipGuard;
    // The round ends once the state's clock has passed half a second, counted from the score's start or from the
    // last award hold's start, so that a round whose holds ran longer ends at once.
    times.endHold = 0.5f;
    times.clockRunsOnAfterHold = true;
    // The settlement's texts stand five seconds, and the total's celebration follows as they close.
    times.message = 5;
    times.afterMessage = 0;
}

void TwinShapeGame::BuildScene(Node& scene) {
    BuildSlotScene(
        scene, *this,
        {.reels = {.grid = kGrid, .style = ReelStyle::PerCell, .plainSymbols = kLastSymbol}, .lines = kShapeLines});
    AddLineMarks(*reels, kShapeLines);
    lineNumbers_ = reels->GetNode().FindChild("LineMarks");
    awardLayer = AddCanvas(scene, "TwinShapeAwards", SortingLayer::Default, kFeatureOrder);
    BuildAwardShows(*awardLayer);
    AddBonus(scene);
    AddLantern(scene);
    // The list's content keeps a whole row under the rows for a record held back.
    constexpr float kHeldBackRoom = 125;
    HistoryDescriptor records = GoldLineSlotRecords(
        [bare = look_.bareListNote](const HistoryRow& row) { return ReadRecord(row, bare); }, kHeldBackRoom);
    records.noScrollMarks = true;
    // A round's win is written as the other amounts; the window's first opening during a round lists that round's
    // record till the round is over; a button beside the search puts the period and the page size back to their first
    // choices, the dates to today only as the period moves.
    records.goldWins = false;
    records.firstOpeningListsRoundInPlay = true;
    records.resetButton = true;
    records.resetDatesWithPeriodOnly = true;
    GameHistory::AddTo(scene, std::move(records));
}

void TwinShapeGame::AddLantern(Node& scene) {
    Image& lantern = AddImage(scene, "Lantern", "Lantern", {-kSideColumnX, 96}, {96, 150});
    lantern.preserveAspect = true;
    Animator& sway = lantern.GetNode().Add<Animator>();
    sway.Add(Clip("Idle", 1)).Add(Clip("Play", 2.4).Sway(14).Bob({0, 6}));
    lantern.GetNode().Add<Component>().StartRoutine([](Ref<Animator> animator) -> Routine {
        co_await Seconds(kLanternAt);
        animator->Play("Play");
    }(sway));
}

void TwinShapeGame::BuildAwardShows(Node& layer) {
    jackpotShow_ = AddShowPanel(layer, "JackpotShow");
    Node& jackpotPanel = jackpotShow_->Child("Panel");
    look::AddLabel(jackpotPanel, "Title", Tr("tws.jackpot_game"), {0, 125}, {580, 64}, look::kGoldValue.Sized(46));
    Image& weapon = AddImage(jackpotPanel, "Picture", "JackpotShow0", {0, 15}, {200, 160});
    weapon.preserveAspect = true;
    weapon.GetNode().Add<Animator>(Clip("Strike", 0.8).Looping().Sway(8).Hop(10));
    TextStyle jackpotStyle = look::kGoldValue.Sized(64);
    if (look_.jackpotShadow) {
        jackpotStyle.shadow = 4;
    }
    jackpotScore_ = AddText(jackpotPanel, "Score", "", {0, -112}, {580, 80}, jackpotStyle);

    wholeScreenShow_ = AddShowPanel(layer, "WholeScreenShow");
    Node& screenPanel = wholeScreenShow_->Child("Panel");
    AddText(screenPanel, "Title", "", {0, 125}, {580, 64}, look::kGoldValue.Sized(46));
    Image& symbol = AddImage(screenPanel, "Picture", "WholeScreenFull", {0, 15}, {160, 160});
    symbol.preserveAspect = true;
    symbol.GetNode().Add<Animator>(Clip("Shine", 1.2).Looping().Pulse(0.08f));
    wholeScreenScore_ = AddText(screenPanel, "Score", "", {0, -112}, {580, 80}, look::kGoldValue.Sized(64));
}

void TwinShapeGame::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        Room().TestProJectSetting(kTestBetUnits, 0, 1, kTestLines);
        Room().ConversionRaito = UserInterfaceInfo().Rate = kTestRate;
        MainUser().SetCurCredit(kTestCredit);
    }
}

void TwinShapeGame::OnStart() {
    reels->spinSymbol = [this](int) {
        return freeGame.bonusTime ? Random::Range(kNone, kFreeBlurs) : Random::Range(kFirstSymbol, kLastSymbol + 1);
    };
    SlotGame::OnStart();
    winShow->highlight = [this](CellView& view, int cell, bool on) { PlayCellWin(view, cell, on); };
    cellWinStarted_.assign(kGrid.CellCount(), false);
}

// --- Idle ---

Routine TwinShapeGame::WaitServer() {
    co_await SlotGame::WaitServer();
    Flags().CanQuickClick = true;
}

// A free game left open shows its intro again. The server's total win of it is of the free spins alone.
void TwinShapeGame::Resume() {
    if (CheckFreeGame() && !FreeGameEnd()) {
        MainPlaneManager::Instance()->LockExit(true);
        freeGame.Begin(Round().FeatureWin, Round().FeatureWin + Round().FreeGameTotalWin);
        freeGame.mutiplier = 0;
        resumed_ = true;
        freeSpinsWinShown_ = true;
        if (freeGamePanel) {
            freeGamePanel->winShown = [this](const FreeGameTracker& game) -> std::optional<double> {
                return freeSpinsWinShown_ ? game.GameWin() : game.bonusWin;
            };
        }
        LocalUpdate();
        return;
    }
    Round().FreeGameAction = false;
    Round().FreeGameRoundTotal = 0;
    Round().FreeGameRound = 0;
}

// The song is chosen as the scene opens and as each round starts, so the song that a feature ended on plays on while
// the game waits. The scene opens on the base game's song even where a free game is taken up: the free game's song
// comes as its intro ends.
void TwinShapeGame::OnIdle() {
    if (std::exchange(songChosen_, true) || TsetStaticVar) {
        return;
    }
    if (!resumed_) {
        CheckBGM();
    } else if (!GameAudio().IsSpecialSongPlaying(cues.normalSong)) {
        GameAudio().PlaySong(cues.normalSong);
    }
}

Routine TwinShapeGame::BeforeSpin() {
    if (std::exchange(resumed_, false)) {
        if (times.opening > 0) {
            Routine intro = banner->Show(FreeSpinsWonText(freeGame.spins), times.opening);
            co_await intro;
        }
        CheckBGM();
    }
    // The last free spin went through a jackpot game, which left the settlement to now.
    if (FreeGameEnd() && freeGame.bonusTime) {
        關閉中獎動畫();
        Flags().準備完成 = false;
        co_await ShowSettlement();
        _S->NextStep();
    }
    co_await SlotGame::BeforeSpin();
}

// The free game is this game's own: it begins when the round that won it is over, and the round store learns of it
// only then.
bool TwinShapeGame::WonFreeSpins() const {
    return !freeGame.bonusTime && Round().FreeGameRoundTotal >= 1 && Round().FreeGameRound == 0;
}

// The songs fall silent under the intro's sound, and the free game's song begins as the intro ends. The free game's
// win starts from the server's win of the round that won it.
Routine TwinShapeGame::OpenFreeGame() {
    Round().FreeGameAction = true;
    OnIntro(true);
    freeGame.Begin(SeverTotalWin, SeverTotalWin);
    freeGame.mutiplier = 0;  // the game has none; the store's may be another game's
    LocalUpdate();
    CloseSongs();
    GameAudio().PlaySound(cues.freeGameStart);
    if (times.opening > 0) {
        Routine intro = banner->Show(FreeSpinsWonText(freeGame.spins), times.opening);
        co_await intro;
    }
    CheckBGM();
    OnIntro(false);
}

void TwinShapeGame::StartRound() {
    award_ = static_cast<Award>(Round().SubGameInfo);
    CheckBGM();
    LightLineNumbers(false);
    times.settle = award_ == Award::Jackpot ? 0 : kSettle;
    cellWinStarted_.assign(cellWinStarted_.size(), false);
    cellWinStarts_ = cellWinEnds_ = 0;
    cellWinsOver_ = false;
    SlotGame::StartRound();
}

Board TwinShapeGame::ResultBoard() const {
    if (!TsetStaticVar) {
        return SlotGame::ResultBoard();
    }
    Board board(kGrid.CellCount());
    for (int& symbol : board) {
        symbol = Random::Range(kFirstSymbol, Wild + 1);
    }
    return board;
}

// Every played shape's number shows while the reels spin; a line show then shows only those that won, and a round
// without a winning line none.
void TwinShapeGame::LightLineNumbers(bool onlyWins) {
    for (int index = 0; index < lineNumbers_->ChildCount(); ++index) {
        const bool won =
            std::ranges::any_of(outcome.wins, [&](const Win& win) { return ShapeOf(win.line) == index + 1; });
        lineNumbers_->Child(index).alpha = !onlyWins || won ? 1 : 0;
    }
}

void TwinShapeGame::CloseSongs() {
    for (const AudioTag& song : {cues.normalSong, cues.freeSong, sounds.winSong}) {
        if (GameAudio().IsSpecialSongPlaying(song)) {
            GameAudio().StopSong(song, false);
        }
    }
}

// --- Roll ---

Outcome TwinShapeGame::Evaluate(const Board& board) {
    wholeScreen_ = {};
    if (award_ == Award::Jackpot) {
        // Its reels stand still, and it pays only the jackpot.
        return {.extra = stake.totalBet * Round().LeftRollActor};
    }
    wholeScreen_ = AllOverAward(board, look_.family);
    return {.wins = ShapeWins(board, stake, ServerPaysOr(kPays, Room().MagnificationForm, kServerTableFrom))};
}

// A jackpot game's reels don't spin: the round's cells take the old ones' place at once.
void TwinShapeGame::ReelRoll() {
    if (award_ == Award::Jackpot) {
        reels->Show(reels->mResult);
    } else {
        SlotGame::ReelRoll();
    }
}

Routine TwinShapeGame::ReelStop() {
    WaveRhythm rhythm = kWaves;
    if (freeGame.bonusTime) {
        rhythm.gap = kFreeWaveGap;
    }
    return StopInWaves(*reels, DiagonalWaves(kGrid), rhythm);
}

void TwinShapeGame::OnReelLanded(int cell) {
    if (kGrid.RowOf(cell) == kBottomRow) {
        PlayOnce(cues.reelStop);
    }
}

// --- Score ---

bool TwinShapeGame::WholeScreenShows() const {
    switch (wholeScreen_.kind) {
        case WholeScreen::AllOver:
        case WholeScreen::AllSpace: return true;
        case WholeScreen::AllAny: return freeGame.bonusTime;
        case WholeScreen::None: break;
    }
    return false;
}

Routine TwinShapeGame::ShowScore() {
    Flags().跳過滾動紀錄 = false;
    Flags().CanQuickClick = false;
    awardTime_ = 0;
    const int odds = Round().LeftRollActor;
    if (award_ == Award::Jackpot) {
        LightLineNumbers(true);
        co_await PlayJackpotGame();
    } else {
        if (award_ == Award::Bonus) {
            // The line wins are counted and celebrated alone, and the bonus joins them after its game.
            Round().SubGameBonus = stake.totalBet * odds;
        }
        co_await (WholeScreenShows() ? PlayWholeScreen() : ShowLines());
        if (IsLastFreeSpin() && freeGame.bonusTime) {
            // The free game settles before the bonus game that its last spin brings, and its total holds the bonus.
            freeSpinsWinShown_ = false;
            freeGame.BonusWinAdd(GetWinCredit_OnlySlot() + Round().SubGameBonus);
            co_await ShowSettlement();
            co_await CelebrateRound(freeGame.bonusWin, true);
        }
        if (award_ == Award::Bonus) {
            co_await PlayBonusGame(odds);
        }
    }
    freeGame.BonusWinAdd(GetWinCredit_OnlySlot());
    freeSpinsWinShown_ = false;
    LocalUpdate();
    co_await WaitForCellWins();
    co_await Until([this] { return AnimRunTime > times.endHold; });
}

// The win counts up to its end, unless a tap ends the show first. A free spin celebrates only the line wins that a
// bonus game follows, and the last free spin none: its settlement comes first.
Routine TwinShapeGame::ShowLines() {
    LightLineNumbers(true);
    for (const Win& win : outcome.wins) {
        winShow->ShowLine(ShapeOf(win.line));
        winShow->ShowCells(win.cells);
    }
    if (outcome.wins.empty()) {
        cellWinsOver_ = true;
    } else {
        PlayOnce(WinSound());
    }
    winShow->bingoAnimPlay = true;
    co_await CountUp();
    LogInfo("算分結束{}", SeverTotalWin);
    if (!freeGame.bonusTime || (award_ == Award::Bonus && !IsLastFreeSpin())) {
        co_await CelebrateRound(GetWinCredit_OnlySlot(), award_ == Award::Bonus && look_.everyLevelBeforeBonus);
    }
}

// The best line's symbol chooses the sound, where the game has one for it; an equal later line doesn't.
AudioTag TwinShapeGame::WinSound() const {
    const Win* best = nullptr;
    for (const Win& win : outcome.wins) {
        if (sounds.symbolWins.contains(win.symbol) && (!best || win.amount > best->amount)) {
            best = &win;
        }
    }
    return best ? sounds.symbolWins.at(best->symbol) : cues.win;
}

Routine TwinShapeGame::CelebrateRound(double win, bool everyLevel) {
    const int type = GetAwardShowType(win);
    if (type >= 2 || everyLevel) {
        awardTime_ += GetAwardShowTime(type);
    }
    if (type >= kFirstCelebratedType) {
        mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), win);
        if (!TsetStaticVar) {
            GameAudio().PlaySong(sounds.winSong);
        }
    }
    LogCelebration(type, awardTime_);
    if (awardTime_ > 0) {
        winShow->CelebrateFor(awardTime_);
        AnimRunTime = 0;
        co_await HoldCelebration(awardTime_);
    }
}

Routine TwinShapeGame::HoldShow(float seconds) {
    awardTime_ += seconds;
    co_await Until([this] { return AnimRunTime > awardTime_; });
}

Routine TwinShapeGame::PlayJackpotGame() {
    const double amount = stake.totalBet * Round().LeftRollActor;
    jackpotKind_ = DrawJackpotKind();
    Flags().CanQuickClick = false;
    GameAudio().PlaySong(sounds.jackpotSong);
    jackpotShow_->Child("Panel").Child("Picture").Get<Image>().SetSprite(fmt::format("JackpotShow{}", jackpotKind_));
    jackpotScore_->SetText(ScoreText(look_.jackpotCountsUp ? 0 : amount));
    jackpotShow_->SetActive(true);

    co_await Seconds(kJackpotKindAt);
    if (jackpotKind_ < std::ssize(sounds.jackpotKinds)) {
        GameAudio().PlaySound(sounds.jackpotKinds[jackpotKind_]);
    }
    co_await Seconds(kJackpotEndMusicAt - kJackpotKindAt);
    cellWinsOver_ = true;
    CloseSongs();
    if (!sounds.jackpotWin.name.empty()) {
        GameAudio().PlaySound(sounds.jackpotWin);
    }
    if (look_.jackpotCountsUp) {
        // Each frame adds a hundredth of the amount and a tenth of the bet unit; the step that passes it shows it.
        double shown = 0;
        co_await Until([&] {
            if (amount > shown) {
                shown += amount / 100 + Room().GetBetUnitValue() / 10;
                // The step that passes the amount shows the sum it reached, and the next one the amount itself.
                jackpotScore_->SetText(ScoreText(shown));
                PlayOnce(sounds.payout);
                return false;
            }
            jackpotScore_->SetText(ScoreText(amount));
            GameAudio().StopSound(sounds.payout);
            PlayOnce(sounds.payoutEnd);
            return true;
        });
    } else {
        co_await Seconds(kJackpotEndAt - kJackpotEndMusicAt);
    }
    SettleWin();
    // The show stands until the next round closes it.
    AnimRunTime = 0;
    LogCelebration(0, awardTime_ + kJackpotHold);
    co_await HoldShow(kJackpotHold);
}

Routine TwinShapeGame::PlayWholeScreen() {
    for (const Win& win : outcome.wins) {
        winShow->ShowCells(win.cells);
    }
    winShow->HighlightFor(kWholeScreenCells);
    Node& panel = wholeScreenShow_->Child("Panel");
    const bool mixed = IsMixedScreen(wholeScreen_.kind);
    SetPhrase(panel.Child("Title").Get<Text>(), Tr(mixed ? "tws.all_any" : "tws.all_over"));
    panel.Child("Picture").Get<Image>().SetSprite(mixed ? "WholeScreenAny" : "WholeScreenFull");
    wholeScreenScore_->SetText(ScoreText(GetWinCredit_OnlySlot()));
    GameAudio().PlaySong(sounds.wholeScreenSong);
    wholeScreenShow_->SetActive(true);
    if (!sounds.wholeScreenMoney.name.empty()) {
        co_await Seconds(kMoneyAt);
        GameAudio().PlaySound(sounds.wholeScreenMoney);
        co_await Seconds(kWholeScreenIntro - kMoneyAt);
    } else {
        co_await Seconds(kWholeScreenIntro);
    }
    // The lines are all that the client prices; the server's win, which adds the screen's own pay, stands.
    LocalTotalWin = GetWinCredit_OnlySlot();
    SettleWin();
    // Held from the start of the score, and its cells shine on until the next round.
    co_await HoldShow(wholeScreen_.kind == WholeScreen::AllOver ? kAllOverHold : kOtherScreenHold);
    wholeScreenShow_->SetActive(false);
    cellWinsOver_ = true;
}

Routine TwinShapeGame::PlayBonusGame(int odds) {
    關閉中獎動畫();
    Flags().準備完成 = false;
    MainPlaneManager::Instance()->LockExit(true);
    co_await PlayBonus(odds);
    Round().SubGameBonus = 0;
    LocalTotalWin += stake.totalBet * odds;
    SettleWin();
    cellWinsOver_ = true;
    co_await CelebrateRound(GetWinCredit_OnlySlot(), true);
    if (!CheckFreeGame()) {
        MainPlaneManager::Instance()->LockExit(false);
    }
}

// The free game ends with its settlement: the exit is free again, and the last spin's lines stay on screen until the
// next round.
Routine TwinShapeGame::ShowSettlement() {
    if (look_.settlementSilences) {
        CloseSongs();
    }
    co_await SlotGame::ShowSettlement();
    Round().FreeGameAction = false;
    MainPlaneManager::Instance()->LockExit(false);
}

void TwinShapeGame::押注變更() {
    if (lineNumbers_) {
        LightLineNumbers(false);
    }
}

void TwinShapeGame::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    if (jackpotShow_) {
        jackpotShow_->SetActive(false);
    }
}

void TwinShapeGame::PlayCellWin(CellView& view, int cell, bool on) {
    const int symbol = reels->mResult.at(cell);
    if (symbol < kFirstSymbol || symbol > Wild) {
        return;
    }
    Node& icon = view.icon->GetNode();
    Animator* clips = icon.Find<Animator>();
    if (!clips) {
        clips = &icon.Add<Animator>();
        clips->Add(Clip("Idle", 1));
        for (int each = kFirstSymbol; each <= Wild; ++each) {
            Clip win(std::to_string(each), kCellWinClip);
            win.Looping().Call(0, [this, cell] { CellWinStarted(cell); }).Call(kCellWinClip, [this] {
                CellWinEnded();
            });
            if (each == Wild) {
                win.During(0, 0.6).Flip(0, 360).During(0.6, kCellWinClip).Pulse(0.18f);
            } else if (each > kLastSymbol / 2) {
                win.Hop(14, 2).Pulse(0.1f, 2);
            } else {
                win.Pulse(0.14f).Sway(5, 2);
            }
            clips->Add(win);
        }
    }
    if (!on) {
        view.Show(symbol);
    }
    clips->Play(on ? std::to_string(symbol) : "Idle", 0);
}

void TwinShapeGame::CellWinStarted(int cell) {
    if (!cellWinStarted_.at(cell)) {
        cellWinStarted_[cell] = true;
        ++cellWinStarts_;
    }
}

void TwinShapeGame::CellWinEnded() {
    if (!cellWinsOver_ && ++cellWinEnds_ == cellWinStarts_) {
        cellWinsOver_ = true;
    }
}

Routine TwinShapeGame::WaitForCellWins() {
    const double limit = Time::Now() + kCellWinLimit;
    co_await Until([this, limit] { return cellWinsOver_ || Flags().按鈕點擊紀錄 || Time::Now() >= limit; });
    if (!cellWinsOver_ && !Flags().按鈕點擊紀錄) {
        LogWarning("The cells' win clips were not over in {} s", kCellWinLimit);
    }
}

Routine WaitForStep(const bool& tapped) {
    const double start = Time::Now();
    co_await Until([&tapped, start] {
        // The timer ticks each second; the step goes by itself once the count of ticks reaches the wait that auto
        // play, on or off at that moment, asks for.
        const double ticks = std::floor(Time::Now() - start);
        return tapped || ticks >= (UserInterfaceInfo().CheckAuto() ? kAutoStepWait : kStepWait);
    });
}

void TwinShapeGame::ShowBonusProgress(int odds) {
    const double bonus = MainUser().TotalBet * odds;
    MainUser().SetArtWinCredit(GetWinCredit_OnlySlot() + bonus);
    MainUser().SetArtCredit(MainUser().CurCredit() - MainUser().JPWinCredit - Round().SubGameBonus + bonus);
}

}  // namespace gh::twin_shape
