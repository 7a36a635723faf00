#include "games/slots/duel_line/DuelLineGame.h"

#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/slots/duel_line/DuelLine.h"
#include "lobby/MachineNumberShow.h"
#include "lobby/MainPlaneManager.h"
#include "resources/LoadingPanel.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"

namespace gh::duel_line {
namespace {

using enum DuelEdition;

// The reels' stops, in seconds (all three editions).
constexpr float kStopGap = 0.3f;
constexpr float kHeldGap = 0.5f;
constexpr float kFreeSpinGap = 0.2f;
constexpr float kTurboWait = 0.2f;
constexpr float kShadowBladeScatterDelay = 0.25f;
constexpr float kFreeSpinAfter = 0.5f;
constexpr float kStripFade = 1;

// Test mode: FrontierGulch3's room, and the duels' multipliers of either fighter.
constexpr int kTestRoomLines = 10;
constexpr int kCowBoyX = 23;
constexpr int kBadGuyX = 12;

// How long the score state gives the duels before it shows the lines.
float DuelHold(DuelEdition edition, int duelReels) {
    switch (edition) {
        case ShadowBlade: return 2.5f * duelReels;
        case FrontierGulch3H: return 3.f * duelReels;
        case FrontierGulch3: return 6;
    }
    return 0;
}

int WinnerOf(int reel) {
    const std::vector<int>& duels = Round().LeftWild_X;
    return reel < std::ssize(duels) ? duels[reel] : 0;
}

int ValueOf(const std::vector<int>& values, int reel) {
    return reel < std::ssize(values) ? values[reel] : 0;
}

bool Tapped() {
    return Flags().按鈕點擊紀錄;
}

bool Skipped() {
    return Flags().跳過滾動紀錄;
}

}  // namespace

DuelLineGame::DuelLineGame(DuelEdition edition) : edition_(edition) {
    // FrontierGulch3 steps its states every frame as well as every fixed step.
    tick = edition == FrontierGulch3 ? Tick::Both : Tick::FixedStep;
    times.settle = edition == FrontierGulch3 ? PLGameData::StepTimeUnite[2] : PLGameData::StepTimeUnite[0];
}

// FrontierGulch3 plays its test mode in a room of its own.
void DuelLineGame::OnCreate() {
    SlotGame::OnCreate();
    actDebug_ = MachineNumberShow::Instance() != nullptr;
    if (TsetStaticVar && Is(FrontierGulch3)) {
        offline::UseTestRoom(kTestRoomLines);
    }
}

void DuelLineGame::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(static_cast<int>(J), Wild + 1); };
    if (opening) {
        StartRoutine(RunOpening());
    }
    if (debugText) {
        StartRoutine(RunDebugOverlay());
    }
    SlotGame::OnStart();
    if (!sounds.welcome.name.empty()) {
        StartRoutine(Welcome());
    }
}

// The welcome is heard once the loading screen has gone.
Routine DuelLineGame::Welcome() {
    co_await Until([] {
        const Ref<LoadingPanel> loading = LoadingPanel::Instance();
        return !loading || !loading->IsOpen();
    });
    GameAudio().PlaySound(sounds.welcome);
}

void DuelLineGame::OnFrame() {
    SlotGame::OnFrame();
    if (opening && opening->ActiveSelf()) {
        Flags().準備完成 = false;  // no spin while the opening shows
    }
    // FrontierGulch3H writes the free game's total at every frame while it shows, so that a switch between money and
    // scores shows there at once.
    if (Is(FrontierGulch3H)) {
        freeGamePanel->RewriteWin(freeGame);
    }
}

// The spin button asks for a spin with no check of the credit, which the bet panel has made; FrontierGulch3 takes no
// tap while a series runs, which spins by itself.
void DuelLineGame::點擊命令() {
    if (!_S || !_S->Is<Slot_State_Reset>()) {
        SlotGame::點擊命令();
        return;
    }
    if (Flags().IsOpenGame || (Is(FrontierGulch3) && CheckFreeGame())) {
        return;
    }
    Flags().準備完成 = false;
    發出開始訊號();
}

// The dialog has closed itself, on either answer.
void DuelLineGame::BuySpinGame(bool active) {
    if (!active) {
        return;
    }
    buyTransition->GetNode().SetActive(true);
    buyTransition->Play("Show");
    buyGameInterface->SetActive(true);
}

// --- Idle ---

// A series whose spins have all been played is over; one with spins left takes up its free-game look.
void DuelLineGame::Resume() {
    if (CheckFreeGame() && FreeGameEnd()) {
        Round().FreeGameAction = false;
        if (Is(ShadowBlade)) {
            Flags().準備完成 = true;
        }
    }
    if (CheckFreeGame()) {
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        FreeLook(true);
        MainPlaneManager::Instance()->LockExit(true);
        if (!Is(ShadowBlade)) {
            GameAudio().PlaySong(cues.freeSong);
        }
    } else if (!Is(ShadowBlade)) {
        GameAudio().PlaySong(cues.normalSong);
    }
    if (Is(FrontierGulch3)) {
        LogInfo("CheckFreeGame");
        LogInfo("GameInfoGlobal.FreeGameAction{}", Round().FreeGameAction);
    }
}

void DuelLineGame::OnIdle() {
    CurrentStep = "StartWait";
    if (Is(ShadowBlade) && opening && opening->ActiveSelf()) {
        return;
    }
    // A big win's song plays on through the idle, until the next spin checks the song: FrontierGulch3 checks it at no
    // celebration's close, and FrontierGulch3H's celebration may outlast its round.
    if (!Is(ShadowBlade) && (winShow->AwardEnd || GameAudio().IsSpecialSongPlaying(sounds.megawinSong))) {
        WaiveBetCheck();
        return;
    }
    SlotGame::OnIdle();
}

// In a series the reset looks at auto play at once, ahead of the free spin that goes out half a second later: auto
// play, put aside for the series, is found gone, and the auto button shows so. The free spin is asked for once, after
// the wait, whatever that look finds.
Routine DuelLineGame::BeforeSpin() {
    AutoNextRound();
    if (SpinsByItself()) {
        Flags().準備完成 = false;
        if (!CheckAutoContinue()) {
            mBetController->SettingAutoStatus();
        }
        co_await Seconds(kFreeSpinAfter);
    }
    LocalUpdate();
}

// Turbo and auto play are put aside for a series and given back after it, whatever its length.
void DuelLineGame::AutoNextRound() {
    if (CheckFreeGame()) {
        if (Round().FreeGameRound == 0) {
            ChangeQuickImg();
        } else if (!Is(FrontierGulch3) && !FreeGameEnd()) {
            ChangeQuickImg();
        }
        return;
    }
    if (IsLastFreeSpin()) {
        GiveBackTurboAndAuto();
    }
}

void DuelLineGame::ChangeQuickImg() {
    InterfaceInfomation& display = UserInterfaceInfo();
    if (Round().FreeGameRound == 0) {
        ifquick_ = display.IsQuick;
        ifauto_ = display.CheckAuto();
        autotimes_ = display.CheckAutoType() == kAutoEndless ? display.AutoTimeUnlimited : display.AutoTime;
    }
    // Auto play stops, but the spin button keeps its mode and its face until the next spin starts and finds none.
    if (display.IsQuick || display.CheckAuto()) {
        display.IsQuick = false;
        display.AutoReset();
        mBetController->SwitchTurbo();
    }
}

void DuelLineGame::GiveBackTurboAndAuto() {
    UserInterfaceInfo().IsQuick |= std::exchange(ifquick_, false);
    if (std::exchange(ifauto_, false)) {
        UserInterfaceInfo().IsAuto = true;
        mBetController->FreeGameEndAutoRun(autotimes_);
    }
    mBetController->SwitchTurbo();
}

Board DuelLineGame::SetResult() const {
    Board board(kGrid.CellCount());
    std::array<bool, kReels> scatterOn{};
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        const int reel = kGrid.ReelOf(cell);
        int symbol = Random::Range(static_cast<int>(J), Scatter + 1);
        if ((symbol == Scatter && (scatterOn[reel] || Round().FreeGameAction)) || symbol == Duel) {
            symbol = Random::Range(static_cast<int>(J), Wild + 1);
        }
        scatterOn[reel] = scatterOn[reel] || symbol == Scatter;
        board[cell] = symbol;
    }
    return board;
}

void DuelLineGame::SuperWildResult(Board& board) const {
    std::vector<int> duels(kReels, 0);
    for (int reel = 0; reel < kReels; ++reel) {
        const Cells cells = kGrid.CellsOf(reel);
        if (std::ranges::none_of(cells, [&board](int cell) { return board.at(cell) == Wild; })) continue;
        for (const int cell : cells) board.at(cell) = Duel;
        duels[reel] = Random::Range(0, 2) == 0 ? kCowBoyX : kBadGuyX;
        LogInfo("SW倍率為: {}", duels[reel]);
    }
    Round().LeftWild_X = std::move(duels);
}

// The remaining spins are shown when the reels start, so a retrigger shows there.
void DuelLineGame::StartRound() {
    if (!Is(ShadowBlade)) {
        CheckBGM();
    }
    if (freeGame.bonusTime) {
        freeGame.Recount();
    }
    testBoard_ = TsetStaticVar ? SetResult() : Board{};
    if (!testBoard_.empty()) {
        if (Is(FrontierGulch3)) {
            Round().LeftWild_X.assign(kReels, 0);
        } else {
            SuperWildResult(testBoard_);
        }
    }
    SlotGame::StartRound();
    if (CheckFreeGame()) {
        chk_ScatterAward = false;
        LogInfo("免費遊戲已玩局數：{}", Round().FreeGameRound);
        MainPlaneManager::Instance()->LockExit(true);
    }
}

// Test mode has the framework's filler for a result, which is shorter than the board.
bool DuelLineGame::HasResult() const {
    return TsetStaticVar ? !Round().SlotInfo.empty() : SlotGame::HasResult();
}

Board DuelLineGame::ResultBoard() const {
    return testBoard_.empty() ? SlotGame::ResultBoard() : testBoard_;
}

// --- Roll ---

Outcome DuelLineGame::Evaluate(const Board& board) {
    const DuelRules rules{.scatterOncePerReel = Is(FrontierGulch3), .scattersPay = !Is(FrontierGulch3)};
    const double scatterMultiplier = CheckFreeGame() ? Round().FreeGameMultiplier : 1;
    award_ =
        AwardCal(board, Round().LeftWild_X, stake, rules, ScatterPays(Room().MagnificationForm), scatterMultiplier);
    DuelGameThisRound = award_.duel;
    SpecialSound = award_.specialSound;
    if (award_.scatterTrigger && (Is(FrontierGulch3) || !CheckFreeGame())) {
        chk_ScatterAward = !CheckFreeGame();
        SpecialSound = Is(ShadowBlade) ? SpecialSound : 5;
    }
    return award_.outcome;
}

void DuelLineGame::ReelRoll() {
    CurrentStep = "rollEnd";
    totalUp_ = false;  // a series' total gives way to the normal win
    duel_.Stop();
    duelPlaying_ = false;
    winShow->HideAmount();
    for (int reel = 0; reel < kReels; ++reel) {
        StopDuelAnim(reel);
        scatterLineMusic_[reel] = false;
        for (const int cell : kGrid.CellsOf(reel)) {
            scatterLineMusic_[reel] = scatterLineMusic_[reel] || reels->mResult.at(cell) == Scatter;
        }
    }
    nowScatterCount_ = 0;
    LocalUpdate();
    SlotGame::ReelRoll();
}

// FrontierGulch3's board fades out as its strip fades back in; the others' go at once.
void DuelLineGame::StopDuelAnim(int reel) {
    constexpr float kBackFade = 0.2f;
    SuperWildControllers.at(reel)->BackToDefault(Is(FrontierGulch3) ? kBackFade : 0);
    Node& strip = reels->ReelAt(reel).GetNode();
    Tweens::Kill(strip);
    if (Is(FrontierGulch3)) {
        Tweens::Fade(strip, 1, kBackFade);
    } else {
        strip.alpha = 1;
    }
}

void DuelLineGame::ScatterAppear(int count) {
    if (count >= 1 && count <= std::ssize(sounds.scatterAppear)) {
        GameAudio().PlaySound(sounds.scatterAppear[count - 1]);
    }
}

// ShadowBlade sounds a scatter a moment after its reel's stop, while the next reel goes on to its own stop.
void DuelLineGame::StopWithCount(int reel) {
    reels->Stop(reel);
    GameAudio().PlaySound(cues.reelStop);
    if (scatterLineMusic_[reel]) {
        const int count = ++nowScatterCount_;
        if (Is(ShadowBlade)) {
            lateScatter_ = StartRoutine(Later(kShadowBladeScatterDelay, [this, count] { ScatterAppear(count); }));
        } else {
            ScatterAppear(count);
        }
    }
}

// One after another, held back once two scatters show; then the duels.
Routine DuelLineGame::ReelStop() {
    if (CheckQuick()) {
        co_await Seconds(kTurboWait);
        reels->StopAll();
        nowScatterCount_ = static_cast<int>(std::ranges::count(scatterLineMusic_, true));
        GameAudio().PlaySound(cues.reelStop);
        if (Is(ShadowBlade)) {
            co_await Seconds(kShadowBladeScatterDelay);
        }
        ScatterAppear(nowScatterCount_);
        StartDuels();
        co_return;
    }
    const Scatters& scatters = outcome.scatters;
    for (int reel = 0; reel < kReels; ++reel) {
        const int shown = scatters.UpTo(reel);
        if (shown < 2) {
            co_await Seconds(kStopGap);
        } else if (shown <= 5 && reel > 0 && shown == 2 && scatters.UpTo(reel - 1) == 1) {
            co_await Seconds(kStopGap);
            if (!Is(FrontierGulch3)) {
                co_await NextFrame();
            }
        } else if (shown <= 5) {
            co_await Seconds(kHeldGap);
            reels->ShowHint(reel, true);
            if (Is(FrontierGulch3H)) {
                co_await Seconds(0.3);
                GameAudio().PlaySound(sounds.lateCharge);
            }
            co_await Seconds(Is(ShadowBlade) ? 2.5 : 1.3);
        } else {
            co_await NextFrame();
        }
        if (!Is(FrontierGulch3) && IsFreeSpin()) {
            co_await Seconds(kFreeSpinGap);
        }
        StopWithCount(reel);
    }
    StartDuels();
}

void DuelLineGame::QuickResult() {
    lateScatter_.Stop();
    reels->QuickResult();
    nowScatterCount_ = static_cast<int>(std::ranges::count(scatterLineMusic_, true));
    if (Is(FrontierGulch3)) {
        GameAudio().PlaySound(cues.reelStop);
        ScatterAppear(nowScatterCount_);
    } else {
        LogInfo("快速結果");
        ScatterAppear(nowScatterCount_);
        GameAudio().PlaySound(cues.reelStop);
    }
    Flags().跳過滾動紀錄 = true;
    Flags().準備完成 = false;
    StartDuels();
}

void DuelLineGame::OnReelLanded(int reel) {
    for (const int cell : reels->CellsOf(reel)) {
        if (reels->mResult.at(cell) == Scatter) {
            reels->Cell(cell).Land();
        }
    }
}

// A tap restarts the duels from the first reel; what already runs on a board goes on.
void DuelLineGame::StartDuels() {
    duel_.Stop();
    duel_ = StartRoutine(DuelGame());
}

Routine DuelLineGame::DuelGame() {
    if (!Is(FrontierGulch3H)) {
        co_await Seconds(Is(ShadowBlade) ? 0.5 : 1);
    }
    if (!DuelGameThisRound) {
        co_return;
    }
    duelPlaying_ = true;
    for (int reel = 0; reel < kReels; ++reel) {
        if (WinnerOf(reel) == 0) {
            continue;
        }
        const RoutineHandle open = StartRoutine(OpenReel(reel));
        if (Is(FrontierGulch3)) {
            co_await Seconds(3.5);
        } else {
            // The board's winner settling into its idle releases the next reel. The board's duel is timed, so the
            // wait ends; a board that is put back to rest ends it too. ShadowBlade's board opens only after its
            // reel's flash, and the wait starts from there.
            const DuelBoard& board = *SuperWildControllers.at(reel);
            co_await Until([&board, open] { return board.IsShown() || !open.IsRunning(); });
            co_await board.WinIdle();
        }
    }
    duelPlaying_ = false;
}

Routine DuelLineGame::FadeStrip(int reel, float to, float seconds) {
    Node& strip = reels->ReelAt(reel).GetNode();
    const float from = strip.alpha;
    for (double start = Time::Now(); Time::Now() - start < seconds; co_await NextFrame()) {
        strip.alpha = from + (to - from) * static_cast<float>((Time::Now() - start) / seconds);
    }
    strip.alpha = to;
}

Routine DuelLineGame::OpenReel(int reel) {
    DuelBoard& board = *SuperWildControllers.at(reel);
    const int winner = WinnerOf(reel);
    const int enemy = ValueOf(Round().EnemyFightMove, reel);
    const int player = ValueOf(Round().PlayerFightMove, reel);
    const auto flash = [this, &board] {
        board.Flash();
        GameAudio().PlaySound(sounds.duelTrans);
    };
    switch (edition_) {
        case ShadowBlade:
            flash();
            co_await Seconds(0.4);
            board.StartDuel(winner, enemy, player);
            co_await FadeStrip(reel, 0, kStripFade);
            co_await Seconds(0.8666667);
            flash();
            co_await Seconds(0.5);
            break;
        case FrontierGulch3H:
            board.StartDuel(winner, enemy, player);
            flash();
            co_await FadeStrip(reel, 0, kStripFade);
            co_await board.WinIdle();
            flash();
            co_await Seconds(1);
            break;
        case FrontierGulch3:
            flash();
            board.GetNode().alpha = 0;
            board.StartDuel(winner, enemy, player);
            Tweens::Fade(board.GetNode(), 1, 0.5);
            co_await FadeStrip(reel, 0, 1.5f);
            co_await Seconds(1);
            flash();
            break;
    }
}

// --- Score ---

Routine DuelLineGame::Timer(float seconds) {
    AwardTime = seconds;
    co_await StateSeconds(seconds);
}

// FrontierGulch3 counts the win up until it is reached or the presentation is stopped, by a tap or a close.
Wait DuelLineGame::CountWinUp(double slowTime) {
    return EachTick([this, slowTime] { return presentationStopped_ || CheckArtWinCredit(false, slowTime); });
}

void DuelLineGame::SkipShow() {
    presentationStopped_ = true;
    SlotGame::SkipShow();
}

Routine DuelLineGame::Later(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine DuelLineGame::ShowScore() {
    Flags().準備完成 = true;
    AwardTime = 0;
    presentationStopped_ = false;
    // The last spin of a series settles it whatever the series' length: a retriggered series, ended on a plain spin,
    // would keep its free look and never show its total, and FrontierGulch3 would take no spin after it.
    if (IsTriggerSpin()) {
        co_await ShowTriggerSpin();
    } else if (IsLastFreeSpin()) {
        co_await ShowLastFreeSpin();
    } else {
        co_await ShowPlainSpin();
    }
    // The end: a moment for a tap, and FrontierGulch3 waits for its win show to finish.
    Flags().準備完成 = true;
    if (Is(FrontierGulch3)) {
        co_await Until([this] { return !winShow->bingoAnimPlay || Skipped() || Tapped(); });
    }
    CurrentStep = "End";
}

Routine DuelLineGame::ShowPlainSpin() {
    CurrentStep = "Start";
    float hold = Is(FrontierGulch3) ? (Skipped() ? 0.25f : 0.5f) : (Skipped() ? 0.05f : 0.1f);
    if (Is(FrontierGulch3H)) {
        hold = 0;
    }
    if (DuelGameThisRound) {
        hold = DuelHold(edition_, DuelReels());
    }
    co_await Timer(hold);
    CurrentStep = "NormalGameStartAnim";
    co_await Timer(Is(FrontierGulch3) ? 0.1f : 0);
    CurrentStep = "NormalGamePlayBingoAnim";
    if (Is(FrontierGulch3)) {
        co_await Until([this] { return !duelPlaying_; });
    }
    StartRoutine(Present());
    if (Is(FrontierGulch3H)) {
        // The score step waits this out, or a tap.
        AwardTime = DuelGameThisRound ? 1 : 0;
        AnimRunTime = 0;
    } else if (Is(FrontierGulch3)) {
        // Its count-up starts at once; the timer is only the overlay's.
        AwardTime = DuelGameThisRound ? 3.2f : 0.2f;
        AnimRunTime = 0;
    }
    co_await ScoreStep();
}

Routine DuelLineGame::ShowTriggerSpin() {
    CurrentStep = "FreeGameStartRoundShowAward";
    co_await Timer(0.1f);
    StartRoutine(Present());
    if (Is(FrontierGulch3H)) {
        GameAudio().PlaySound(sounds.freeGameStart02);
    }
    co_await Timer(2.5f);
    CurrentStep = "FreeGameStartRoundShowScore";
    if (Is(FrontierGulch3)) {
        co_await CountWinUp(0.1);
        SettleWin();
        StartRoutine(StartFreeGame());
    } else {
        StartRoutine(StartFreeGame());
        SettleWin();
    }
    co_await Timer(Is(ShadowBlade) ? 7 : Is(FrontierGulch3H) ? 1.5f : 6);
    CurrentStep = "FreeGameStartRoundShowStartAnim";
    // ShadowBlade keeps its clock into the award step, which then finds the free game's time already up.
    if (!Is(ShadowBlade)) {
        EndStep();
    }
    co_await AwardStep();
}

Routine DuelLineGame::ShowLastFreeSpin() {
    CurrentStep = "FreeGameEndRoundShowAward";
    const bool duel = DuelGameThisRound;
    switch (edition_) {
        case ShadowBlade: co_await Timer(duel ? 2.5f * DuelReels() : 0); break;
        case FrontierGulch3H: co_await Timer(1 + (duel ? 3.f * DuelReels() : 0)); break;
        case FrontierGulch3: co_await Timer(duel ? 6 : 2); break;
    }
    if (Is(FrontierGulch3)) {
        co_await Until([this] { return !duelPlaying_; });
    }
    StartRoutine(Present());
    CurrentStep = "FreeGameEndRoundShowScore";
    if (Is(FrontierGulch3)) {
        // The series' count-up starts with the presentation.
        AwardTime = 4;
        AnimRunTime = 0;
        co_await CountWinUp(0.5);
    } else {
        co_await Timer(2);
    }
    SettleWin();
    StartRoutine(EndFreeGame());
    co_await Timer(Is(FrontierGulch3) ? 13 : 4);
    CurrentStep = "FreeGameEndRoundShowMoney";
    LogInfo("FreeGameEndRoundShowMoney");
    if (Is(FrontierGulch3)) {
        const int rank = GetAwardShowType(Round().FreeGameTotalWin);
        AwardTime = GetAwardShowTime(rank);
        CelebrateRank(rank, AwardTime, Round().FreeGameTotalWin);
    } else if (Is(ShadowBlade)) {
        AwardTime = OpenCelebrateAnimation(0);
    } else {
        // FrontierGulch3H's award step keeps the settlement's four seconds, whatever the celebration's own time.
        OpenCelebrateAnimation(0);
    }
    EndStep();
    co_await AwardStep();
}

// Step 2: the win settles, and a celebration may start.
Routine DuelLineGame::ScoreStep() {
    CurrentStep = "Score";
    if (Is(FrontierGulch3)) {
        co_await CountWinUp(0.1);
    } else {
        co_await Until([this] { return AnimRunTime > AwardTime || Tapped(); });
    }
    SettleWin();
    LogInfo("算分結束 {}", SeverTotalWin);
    const bool lines = !outcome.wins.empty();
    const double win = GetWinCredit_OnlySlot();
    const float duelSecond = AwardTime;  // FrontierGulch3H's, from the presentation's step
    AwardTime = 0;
    AnimRunTime = 0;
    const bool celebrates = !CheckFreeGame();
    switch (edition_) {
        case ShadowBlade: {
            AwardTime = Skipped() || Tapped() || !lines ? 0 : 0.5f;
            if (const int rank = GetAwardShowType(win); celebrates && rank >= 2) {
                AwardTime += GetAwardShowTime(rank);
                CelebrateRank(rank, AwardTime, SeverTotalWin);
            }
            break;
        }
        case FrontierGulch3H: {
            if (const int rank = GetAwardShowType(win); celebrates && rank >= kFirstCelebratedType) {
                CelebrateRank(rank, duelSecond + GetAwardShowTime(rank), SeverTotalWin);
            }
            AwardTime = Skipped() || Tapped() || !lines ? 0 : 0.5f;
            break;
        }
        case FrontierGulch3: {
            if (celebrates) {
                const int rank = GetAwardShowType(win);
                AwardTime += GetAwardShowTime(rank);
                if (rank <= 2 && !UserInterfaceInfo().CheckAuto()) {
                    AwardTime = 0;
                }
                CelebrateRank(rank, AwardTime, SeverTotalWin);
            }
            break;
        }
    }
    // A celebration that FrontierGulch3H starts after a skip or a tap, or without lines, goes on over the next idle.
    const bool award = AwardTime > 0;
    EndStep();
    if (award) {
        co_await AwardStep();
    }
}

// Step 3: the celebration's time, which a tap ends.
Routine DuelLineGame::AwardStep() {
    CurrentStep = "Award";
    co_await EachTick([this] {
        switch (edition_) {
            case ShadowBlade:
            case FrontierGulch3H:
                Flags().準備完成 = true;
                if (Tapped() || (!winShow->AwardEnd && AnimRunTime > AwardTime)) {
                    CloseBigWin();
                    CheckBGM();
                    return true;
                }
                return false;
            case FrontierGulch3:
                if (AnimRunTime > 1) {
                    Flags().準備完成 = true;
                    if (Skipped()) {
                        關閉中獎動畫();
                        return true;
                    }
                }
                // The celebration stays up after its round until the next spin closes it.
                return (!winShow->AwardEnd || Tapped()) && AnimRunTime > AwardTime;
        }
        return true;
    });
    EndStep();
}

// Starts the big-win celebration of a rank from 3 on, with its timer; below that only the timer.
void DuelLineGame::CelebrateRank(int rank, float seconds, double win) {
    if (rank >= kFirstCelebratedType) {
        LogInfo("{}  強制停秒: {}", DescribeEnum(static_cast<WinKind>(rank - 1)).NameOf(rank - 1).value_or(""),
                seconds);
        if (!sounds.megawinSong.name.empty()) {
            GameAudio().PlaySong(sounds.megawinSong);
            bigWinSong_ = true;
        }
        CelebratAnim_Start(rank, seconds, win);
    } else if (!Is(ShadowBlade)) {
        winShow->CelebrateFor(seconds);
    }
}

// The free game's celebration: its size from the free spins' own win, the whole total shown.
float DuelLineGame::OpenCelebrateAnimation(float extra) {
    const double gameWin = Round().FreeGameTotalWin - Round().FeatureWin;
    const double rate = MainUser().TotalBet > 0 ? CalculateAwardRate(gameWin) : 0;
    LogInfo("中獎倍率: {}", rate);
    const int rank = MainUser().TotalBet > 0 ? GetAwardShowType(gameWin) : 0;
    const float seconds = GetAwardShowTime(rank) + extra;
    CelebrateRank(rank, seconds, Round().FreeGameTotalWin);
    return seconds;
}

// The celebration alone, with ShadowBlade's closing sound; the wins stay lit until the next spin.
void DuelLineGame::CloseBigWin() {
    const bool celebrating = mBigWinArtController->IsOpen;
    Slot_QvGM_Base::關閉中獎動畫();
    GameAudio().StopSound(cues.celebration);
    if (celebrating && !sounds.bigWinEnd.name.empty()) {
        GameAudio().PlaySound(sounds.bigWinEnd);
    }
}

void DuelLineGame::關閉中獎動畫() {
    if (Is(ShadowBlade)) {
        LogInfo("強制關閉動畫");
    }
    const bool celebrating = winShow->AwardEnd;
    presentationStopped_ = true;
    SlotGame::關閉中獎動畫();
    for (int reel = 0; reel < kReels; ++reel) {
        SuperWildControllers.at(reel)->frame->SetActive(false);
        // Those two put their duel reels back as well; FrontierGulch3's boards wait for the next spin.
        if (!Is(FrontierGulch3)) {
            StopDuelAnim(reel);
        }
    }
    if (celebrating && !sounds.bigWinEnd.name.empty()) {
        GameAudio().PlaySound(sounds.bigWinEnd);
    }
}

// A big-win song asked for counts as playing while the song before it still fades out, so that the check brings the
// normal song back as soon as the celebration closes.
bool DuelLineGame::CheckBGM() {
    const bool bigWinSong = std::exchange(bigWinSong_, false) || GameAudio().IsSpecialSongPlaying(sounds.megawinSong);
    if (CheckFreeGame() || freeGame.bonusTime) {
        // FrontierGulch3H's big-win song gives way to the base game's song, which plays on through the series.
        if (Is(FrontierGulch3H) && bigWinSong) {
            PlayNormalSong();
        }
        return false;
    }
    if (bigWinSong && !cues.normalSong.name.empty()) {
        PlayNormalSong();
        return true;
    }
    // The free game's end may have asked for it already, while the song before it fades out.
    if (GameAudio().IsSongPlayingOnOrWaiting(cues.normalSong)) {
        return false;
    }
    return SlotGame::CheckBGM();
}

// Asked for again while it plays or waits for the music channel, the song would fade out and start over.
void DuelLineGame::PlayNormalSong() {
    if (!GameAudio().IsSongPlayingOnOrWaiting(cues.normalSong)) {
        GameAudio().PlaySong(cues.normalSong);
    }
}

// The game's own sum decides whether the round's win shows; the figure is the server's, 0 included.
void DuelLineGame::ShowRoundWinText() {
    if (LocalTotalWin > 0) {
        winShow->ShowAmount(SeverTotalWin);
    } else {
        winShow->HideAmount();
    }
}

void DuelLineGame::PlaySymbolSound() {
    if (SpecialSound < 0 || SpecialSound >= std::ssize(sounds.symbol)) {
        return;
    }
    for (const AudioTag& sound : sounds.symbol.at(SpecialSound)) {
        GameAudio().PlaySound(sound);
    }
    constexpr int kFirstGunCode = 2;
    constexpr int kLastGunCode = 4;
    if (!sounds.symbolGun.name.empty() && SpecialSound >= kFirstGunCode && SpecialSound <= kLastGunCode) {
        StartRoutine(Later(0.5f, [this] { GameAudio().PlaySound(sounds.symbolGun); }));
    }
}

// All winning lines light at once and stay lit; then scatters and wilds, the duel winners, and the round's win.
Routine DuelLineGame::Present() {
    const std::vector<int>& enemy = Round().EnemyFightMove;
    const std::vector<int>& player = Round().PlayerFightMove;
    const bool lines = !outcome.wins.empty();
    const int scatters = outcome.scatters.Count();
    // A win of any kind, or three scatters (outside free spins but in FrontierGulch3): the round's symbol sounds with
    // it.
    const bool bingo = outcome.Total() > 0 || (award_.scatterTrigger && (Is(FrontierGulch3) || !CheckFreeGame()));
    // FrontierGulch3 dims for three scatters as well.
    winShow->dims = Is(FrontierGulch3) ? bingo : lines;
    winShow->drawsPaths = Is(ShadowBlade);  // the others mark no line, only its cells
    winShow->bingoAnimPlay = true;
    presentationStopped_ = false;
    if (Is(ShadowBlade)) {
        ShowRoundWinText();
    }
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
    // ShadowBlade sounds its lines' symbol as they light, and again with the round's win below: a winning round starts
    // it twice at once, a round of scatters alone once.
    if (Is(ShadowBlade) && lines) {
        PlaySymbolSound();
    }
    const bool showsDuels = Is(ShadowBlade) ? lines : DuelGameThisRound;
    if (showsDuels) {
        for (int reel = 0; reel < kReels; ++reel) {
            if (WinnerOf(reel) != 0) {
                SuperWildControllers.at(reel)->FinalDuelWinner(WinnerOf(reel), ValueOf(enemy, reel),
                                                               ValueOf(player, reel));
            }
        }
    }
    winShow->ShowCells(CellsWith(reels->mResult, Scatter));
    winShow->ShowCells(CellsWith(reels->mResult, Wild));
    if (scatters > 2) {
        winShow->ShowCells(outcome.scatters.cells);
        if (Is(ShadowBlade)) {
            GameAudio().PlaySound(sounds.scatterHit);
        }
    }
    if (bingo) {
        PlaySymbolSound();
    }
    if (!Is(ShadowBlade)) {
        ShowRoundWinText();
    }
    if (IsTriggerSpin()) {
        // The series' total comes up from 0 with the trigger's win.
        totalUp_ = true;
        totalCount_.Stop();
        nowshowtotalwin_.reset();
        freeGame.bonusWin = 0;
    }
    if (CheckFreeGame()) {
        UpdateFreeGameTotalWin();
    }
    // FrontierGulch3's end waits for its win show: longer with lines, longer still after a duel.
    const float hold = Is(FrontierGulch3) ? (lines ? (DuelGameThisRound ? 2.4f : 1.2f) : 0) : 1;
    co_await Seconds(bingo || Is(ShadowBlade) ? hold : 0);
    winShow->bingoAnimPlay = false;
    // FrontierGulch3H's presentation ends by clearing the celebration's flag as well: a celebration that started
    // before it ends gives way to the award step's own half second, which then closes it.
    if (Is(FrontierGulch3H)) {
        winShow->AwardEnd = false;
    }
}

// ShadowBlade writes the series' win at once; the other two count up to it in half a second.
void DuelLineGame::UpdateFreeGameTotalWin() {
    constexpr double kCountUp = 0.5;
    const double from = nowshowtotalwin_.value_or(freeGame.bonusWin);
    freeGame.bonusWin = Round().FreeGameTotalWin;
    totalCount_.Stop();
    nowshowtotalwin_.reset();
    if (!Is(ShadowBlade) && from != freeGame.bonusWin) {
        totalCount_ = StartRoutine(CountFreeGameTotalWin(from, kCountUp));
    }
    LocalUpdate();
}

Routine DuelLineGame::CountFreeGameTotalWin(double from, double seconds) {
    const double to = freeGame.bonusWin;
    for (const double start = Time::Now(); Time::Now() - start < seconds; co_await NextFrame()) {
        nowshowtotalwin_ = from + (to - from) * ((Time::Now() - start) / seconds);
        LocalUpdate();
    }
    nowshowtotalwin_.reset();
    LocalUpdate();
}

void DuelLineGame::FreeLook(bool on, bool spinsLeft) {
    if (freeReelFrame && std::exchange(freeReelFrameUp_, on) != on) {
        freeReelFrame->GetNode().SetActive(true);
        freeReelFrame->Play(on ? "Show" : "Hide");
    }
    freeGame.bonusTime = on;
    spinsLeftUp_ = on && spinsLeft;
    totalUp_ = false;
    LocalUpdate();
}

void DuelLineGame::ShowSpinsLeft() {
    spinsLeftUp_ = true;
    LocalUpdate();
}

Routine DuelLineGame::StartFreeGame() {
    const int spins = Round().FreeGameRoundTotal;
    winShow->HideAmount();
    banner->Open(FreeSpinsWonText(spins));
    freeGame.Begin(LocalTotalWin, Round().FreeGameTotalWin);
    freeGame.bonusTime = false;
    switch (edition_) {
        case ShadowBlade:
            GameAudio().PlaySound(sounds.freeGameTrans);
            GameAudio().StopSong(cues.normalSong);
            GameAudio().StopSong(cues.freeSong);
            co_await Seconds(1.3);
            GameAudio().PlaySong(cues.freeSong);
            co_await Seconds(0.2);
            GameAudio().PlaySound(sounds.freeGameSE);
            FreeLook(true, false);
            co_await Seconds(3);
            ShowSpinsLeft();
            break;
        case FrontierGulch3H:
            GameAudio().PlaySong(cues.freeSong);
            FreeLook(true, false);
            GameAudio().PlaySound(sounds.freeGameStart);
            co_await Seconds(1.5);
            ShowSpinsLeft();
            if (guns) {
                guns->GetNode().SetActive(true);
                guns->Play("FreeGame Guns");
            }
            GameAudio().PlaySound(sounds.freeGameStart03);
            break;
        case FrontierGulch3:
            GameAudio().PlaySong(cues.freeSong);
            co_await Seconds(1.5);
            banner->Close();
            // Then the start banner, until the free-game look comes in.
            co_await Seconds(0.2);
            banner->Open({.title = Tr("slot.free_spins"), .headline = Tr("slot.start")});
            co_await Seconds(0.65);
            GameAudio().PlaySound(sounds.freeGameStart03);
            co_await Seconds(1);
            GameAudio().PlaySound(sounds.freeGameStart);
            FreeLook(true);
            break;
    }
    banner->Close();
    MainPlaneManager::Instance()->LockExit(true);
    LocalUpdate();
}

Routine DuelLineGame::EndFreeGame() {
    const double total = Round().FreeGameTotalWin;
    const double feature = Round().FeatureWin;
    winShow->HideAmount();
    if (!Is(FrontierGulch3)) {
        Round().FreeGameAction = false;
    }
    GameAudio().PlaySound(sounds.settlementSound);
    if (Is(ShadowBlade)) {
        GameAudio().PlaySong(sounds.settlementSong);
    } else if (Is(FrontierGulch3H)) {
        PlayNormalSong();
    }
    BannerText settlement = SettlementText(total - feature, feature);
    FitSettlement(edition_, settlement);
    banner->Open(settlement);
    if (Is(FrontierGulch3H)) {
        co_await FollowSettlement(3);
    } else {
        co_await Seconds(Is(FrontierGulch3) ? 6 : 3);
    }
    banner->Close();
    FreeLook(false);
    // The free game's total stays in its box, and as the win figure, until the next spin.
    totalUp_ = true;
    MainUser().SetArtWinCredit(total);
    LocalUpdate();
    if (Is(ShadowBlade)) {
        co_await Seconds(1);
    }
    // FrontierGulch3H's normal song is already back from the settlement's start.
    if (!Is(FrontierGulch3H)) {
        PlayNormalSong();
    }
    Round().FreeGameAction = false;
    MainPlaneManager::Instance()->LockExit(false);
}

// FrontierGulch3H writes its settlement from the round store at every frame, so that a switch between money and scores
// shows on the panel at once; the amounts keep the sizes that they opened with.
Routine DuelLineGame::FollowSettlement(double seconds) {
    for (const double start = Time::Now(); Time::Now() - start < seconds; co_await NextFrame()) {
        banner->Rewrite(SettlementText(Round().FreeGameTotalWin - Round().FeatureWin, Round().FeatureWin));
    }
}

// --- ShadowBlade's opening ---

// 6.6 s once the loading screen has gone, unless a series is still running.
Routine DuelLineGame::RunOpening() {
    GameAudio().StopSong(cues.normalSong);
    GameAudio().StopSong(cues.freeSong);
    Flags().準備完成 = false;
    if (CheckFreeGame() && Round().FreeGameRound != Round().FreeGameRoundTotal) {
        GameAudio().PlaySong(cues.freeSong);
    } else {
        co_await Until([] {
            const Ref<LoadingPanel> loading = LoadingPanel::Instance();
            return !loading || !loading->IsOpen();
        });
        GameAudio().PlaySong(sounds.openingSong);
        co_await Seconds(3.5);
        GameAudio().PlaySound(sounds.openingVoice1);
        GameAudio().PlaySound(sounds.openingVoice2);
        co_await Seconds(0.1);
        GameAudio().PlaySong(cues.normalSong);
        GameAudio().PlaySound(sounds.openingSE);
        co_await Seconds(3);
    }
    opening->SetActive(false);
    Flags().準備完成 = true;
}

// --- FrontierGulch3's overlay ---

// Only where the testers' machine-number display was there as the game opened, and the scene has it on.
Routine DuelLineGame::RunDebugOverlay() {
    Node& box = *debugText->GetNode().Parent();
    for (;; co_await NextFrame()) {
        // The score state writes its clocks for the overlay as it runs; the others leave the last ones standing.
        if (_S && _S->Is<Slot_State_ScoreAnimation>()) {
            overlayAwardTime_ = AwardTime;
            overlayAnimRunTime_ = AnimRunTime;
        }
        box.SetActive(actDebug_ && disDebug);
        if (box.ActiveSelf()) {
            debugText->SetText(DebugText());
        }
    }
}

// The first line names the reset state, which is the only one to leave itself with the manager. The score state's
// step carries its clock.
std::string DuelLineGame::DebugText() const {
    const bool scoring = _S && _S->Is<Slot_State_ScoreAnimation>();
    const std::string step = scoring ? fmt::format("{} {:.2f}", CurrentStep, AnimRunTime) : CurrentStep;
    return fmt::format("{}\r\nCurrentStep：{}\r\nAwardTime：{}\r\nAnimRunTime：{}",
                       _S ? "FrontierGulch3_State_Reset" : "", step, overlayAwardTime_, overlayAnimRunTime_);
}

}  // namespace gh::duel_line
