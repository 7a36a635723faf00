/*
 * Carries a slot round from idle through roll to score as routines, waits and hooks that the state
 * classes drive. A bet goes out through WaitServer, which settles whether it is a purchase.
 * StartRound then fixes the stake and the board, and StartRoll prices that board into `outcome`
 * before the reels move, because landings, lights, sounds and count-up read it. The score awaits
 * its steps one after another. Taps reach those steps through shared flags, and timing rests on
 * two clocks that TickStates advances: AnimRunTime, which steps reset, and stateClock_, which runs
 * on.
 */
#include "slot/kit/SlotGame.h"

#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "platform/Device.h"
#include "slot/Offline.h"
#include "slot/kit/SlotGameStates.h"

namespace gh {

// --- Set-up ---

void SlotGame::OnStart() {
    Slot_QvGM_Base::OnStart();
    WireParts();
    Guarded("ShowFirstBoard", [this] { ShowFirstBoard(); });
    // Made after the first board is shown, so `_S` is null until here and IsIdle has to test it.
    // Resume comes before ToResetState so that the first idle already finds a resumed free game in
    // the tracker.
    _S = std::make_unique<StateManagerOf<SlotGame_State_Reset, SlotGame>>(*this);
    Resume();
    if (!songAtIdle) {
        CheckBGM();
    }
    _S->ToResetState();
}

void SlotGame::WireParts() {
    reels->paint = [this](CellView& view, int cell) { PaintCell(view, cell); };
    reels->onLanded.Subscribe(*this, &SlotGame::OnReelLanded);
    reels->onHold.Subscribe(*this, [this] {
        if (anticipationInTestMode || !TsetStaticVar) {
            GameAudio().PlaySound(cues.anticipation);
        }
    });
}

void SlotGame::ShowFirstBoard() {
    // The store may still hold the cells of another game.
    const Board stored = SymbolsOf(Round().SlotInfo);
    const auto hasPicture = [](int symbol) {
        return static_cast<bool>(TryFindSprite(fmt::format("Symbol{}", symbol)));
    };
    // The size is compared first because all_of holds for an empty board: 0 stored cells against a
    // grid of 15 must fall through to random symbols. One symbol without a sprite rejects the
    // whole board.
    if (std::ssize(stored) == reels->grid().CellCount() && std::ranges::all_of(stored, hasPicture)) {
        reels->Show(stored);
    } else {
        reels->ShowRandom();
    }
}

void SlotGame::Resume() {
    if (freeGame.Resume()) {
        MainPlaneManager::Instance()->LockExit(true);
        LocalUpdate();
    }
}

void SlotGame::TickStates(float dt) {
    AnimRunTime += dt;
    stateClock_ += dt;
    // The step is taken out of its slot while it runs and put back if it returns false. A finished
    // step leaves the slot empty, which is what ends the wait from EachTick. Both clocks have
    // moved by then, so the step sees this tick's time.
    if (const auto step = std::exchange(tickStep_, nullptr); step && !step()) {
        tickStep_ = step;
    }
    Slot_QvGM_Base::TickStates(dt);
}

void SlotGame::點擊命令() {
    if (_S->Is<Slot_State_Reset>()) {
        // A tap as a show ends comes before the free game has looked at its spins, and would ask for the next one
        // before it is known whether the free game goes on: its answer could close the free game under that spin. It
        // is held until that first step has run.
        auto* reset = _S->As<SlotGame_State_Reset>();
        if (reset != nullptr && !reset->HasLookedAtTheFreeGame()) {
            reset->HoldTap();
        } else {
            Slot_QvGM_Base::點擊命令();
        }
        return;
    }
    // In the score state the reels may be turning again through RollTo. A tap then stops them, and
    // it takes another tap, with the reels at rest, to skip the show.
    const bool scoring = _S->Is<Slot_State_ScoreAnimation>();
    if (_S->Is<Slot_State_RollRun>() || (scoring && !ReelsAtRest())) {
        QuickResult();
    } else if (scoring) {
        SkipShow();
    } else {
        return;
    }
    // The press is recorded for whichever step polls it next, such as HoldCelebration or
    // StateSecondsOrSkip. The ready flag stays down until a step raises it again.
    Flags().跳過滾動紀錄 = true;
    Flags().準備完成 = false;
}

// --- Idle ---

void SlotGame::OnIdle() {
    WaiveBetCheck();
    if (songAtIdle) {
        CheckBGM();
    }
}

void SlotGame::WaiveBetCheck() const {
    if (freeSpinsNeedNoCredit) {
        // Written on each call, so the waiver also ends here: with 10 spins in total, round 9
        // waives the check and round 10 restores it.
        Round().IgnoreBetCheck = Round().FreeGameAction && Round().FreeGameRound < Round().FreeGameRoundTotal;
    }
}

// Returns true only if it started a song. A song that is already playing is left alone, so
// repeated idles don't restart it. In a free game without a song of its own, the normal song goes
// on.
bool SlotGame::CheckBGM() {
    if (bigWin_) {
        return false;
    }
    const AudioTag& song = freeGame.bonusTime && !cues.freeSong.name.empty() ? cues.freeSong : cues.normalSong;
    if (song.name.empty() || GameAudio().IsSpecialSongPlaying(song)) {
        return false;
    }
    GameAudio().PlaySong(song);
    return true;
}

Routine SlotGame::BeforeSpin() {
    if (FreeGameEnd()) {
        freeGame.bonusTime = false;
        FreeRunEnd();
        if (freeGameAuto == FreeGameAuto::BackAtIdle) {
            suspendedAuto_.GiveBack(BetControllerKind);
        }
        _S->NextStep();
    } else if (WonFreeSpins()) {
        // `bonusTime` is still false only when the free game is opening. A retrigger mustn't
        // suspend again what the opening has already put away.
        if (!freeGame.bonusTime && freeGameAuto != FreeGameAuto::Kept) {
            suspendedAuto_.Suspend(BetControllerKind);
        }
        FreeRunStart();
        if (!freeGame.bonusTime && cues.freeGameStartAlways) {
            GameAudio().PlaySound(cues.freeGameStart);
        }
        // Chosen before either routine changes the tracker; the cue above also relies on
        // `bonusTime` not being set yet.
        Routine announcement = freeGame.bonusTime ? ShowRetrigger() : OpenFreeGame();
        // As a routine of its own, so that its failure doesn't leave the state held.
        co_await StartRoutine(std::move(announcement));
        _S->NextStep();
    }
    LocalUpdate();
}

Routine SlotGame::OpenFreeGame() {
    // The tracker begins first because CheckBGM picks the song by `bonusTime` and the panel draws
    // from the tracker.
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    CheckBGM();
    LocalUpdate();
    if (!cues.freeGameStartAlways) {
        GameAudio().PlaySound(cues.freeGameStart);
    }
    if (times.opening > 0) {
        Routine show = banner->Show(FreeSpinsWonText(freeGame.spins, freeGame.mutiplier), times.opening);
        co_await show;
    }
}

Routine SlotGame::ShowRetrigger() {
    GameAudio().PlaySound(cues.retrigger);
    // The number of new spins is read before Recount takes them into the tracker. Left uncounted,
    // they could make WonFreeSpins hold again at the next idle and be announced twice.
    banner->Open(MoreFreeSpinsText(freeGame.NewSpins()));
    // Zero is a real value here and means no hold; only a negative one falls back to
    // `times.message`.
    co_await Seconds(times.retrigger >= 0 ? times.retrigger : times.message);
    freeGame.Recount();
    LocalUpdate();
    banner->Close();
    co_await Seconds(times.afterRetrigger >= 0 ? times.afterRetrigger : times.afterMessage);
}

void SlotGame::LocalUpdate() {
    freeGamePanel->LocalUpdate(freeGame);
}

void SlotGame::ArmPurchase(double price) {
    armedPrice_ = price;
    armedAtBet_ = MainUser().TotalBet;
}

bool SlotGame::PurchaseStands() const {
    // The bet must equal the one at arming exactly, while credit and price are compared after the
    // same rounding, so that floating-point residue doesn't refuse a purchase the player can just
    // afford.
    return IsBuySpin() && !NextSpinIsFree() && armedAtBet_ == MainUser().TotalBet &&
           (purchaseIgnoresCredit || CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(armedPrice_));
}

Routine SlotGame::WaitServer() {
    // Asked before the price is taken, since PurchaseStands needs `armedPrice_` above 0. The
    // arming is used up either way: a purchase that no longer stands becomes an ordinary bet with
    // `purchase` at 0. This is a plain function, so `purchase` is settled before the base's
    // routine is even created.
    const bool stands = PurchaseStands();
    const double price = std::exchange(armedPrice_, 0);
    purchase = stands ? price : 0;
    return Slot_QvGM_Base::WaitServer();
}

void SlotGame::SendBet() {
    const int gameMode = purchase > 0 ? 1 : 0;
    if (levelBet) {
        const int level = static_cast<int>(CalculateLineValue(MainUser().LineCount));
        SocketController::SendActorBetUpdate(level, Room().GetBetUnitValue(), PlayMode(), gameMode, purchase);
    } else {
        SocketController::SendActorBetUpdate(LineBets(), gameMode, purchase);
    }
}

double SlotGame::CreditDeducten() {
    // A purchase replaces the bet rather than adding to it: a price of 100 at a bet of 2 takes
    // 100, not 102.
    MainUser().AddArtCredit(purchase > 0 ? -purchase : -MainUser().TotalBet);
    return MainUser().ArtCredit();
}

bool SlotGame::HasResult() const {
    return std::ssize(Round().SlotInfo) >= reels->grid().CellCount();
}

void SlotGame::StartRound() {
    Flags().準備完成 = false;
    GameAudio().PlaySound(cues.reelStart);
    // Evaluate prices against this copy, so it must be taken before StartRoll. A free-game
    // multiplier below 1 counts as 1, and a paid spin always has 1.
    stake = {.totalBet = MainUser().TotalBet,
             .lines = MainUser().LineCount,
             .betUnit = Room().GetBetUnitValue(),
             .multiplier = IsFreeSpin() ? std::max(Round().FreeGameMultiplier, 1) : 1.0};
    RollStart();
    reels->mResult = ResultBoard();
    if (freeGame.bonusTime) {
        // Spins left after this one: a total of 10 in round 3 shows 7. It stops at 0 if the round
        // number passes the tracker's total.
        freeGame.spins = std::max(freeGame.total - Round().FreeGameRound, 0);
        LocalUpdate();
    }
}

Board SlotGame::ResultBoard() const {
    return SymbolsOf(Round().SlotInfo);
}

// --- Roll ---

void SlotGame::StartRoll() {
    // Emptied first, so that if Evaluate doesn't finish, the last spin's wins aren't paid or lit
    // again.
    outcome = {};
    Guarded("Evaluate", [this] { outcome = Evaluate(reels->mResult); });
    LocalTotalWin += outcome.Total();
    if (TsetStaticVar) {
        offline::Pay(outcome.Total());
        // In the test mode the client's own total also stands as the server's, so that the two
        // agree when they are compared.
        SeverTotalWin = LocalTotalWin;
    }
    ReelRoll();
}

void SlotGame::ReelRoll() {
    reels->ReelRoll(ReelStop());
}

Routine SlotGame::ReelStop() {
    return reels->StopInTurn(rhythm, [this](int reel) { return Anticipates(reel); });
}

void SlotGame::QuickResult() {
    reels->QuickResult();
}

void SlotGame::PaintCell(CellView& view, int cell) {
    view.Show(reels->mResult.at(cell));
}

void SlotGame::OnReelLanded(int reel) {
    PlayOnce(cues.reelStop);
    for (int cell : reels->CellsOf(reel)) {
        // Relies on `outcome` having been priced before the roll; the landing itself doesn't look
        // at the symbols.
        if (std::ranges::count(outcome.scatters.cells, cell) > 0) {
            if (scattersJumpAsTheyLand) reels->Cell(cell).Land();
            if (cues.scatterLandOnce) {
                PlayOnce(cues.scatterLand);
            } else {
                GameAudio().PlaySound(cues.scatterLand);
            }
        }
    }
}

// Doesn't evaluate the new board: landings and anticipation go by `outcome` as it stands, so a
// game that wants the respin's own scatters and wins sets it itself. An empty `onlyReels` turns
// every reel. The ready flag is raised so that a tap can stop the reels.
Routine SlotGame::RollTo(Board board, std::vector<int> onlyReels) {
    winShow->Clear();
    reels->mResult = std::move(board);
    Flags().準備完成 = true;
    if (onlyReels.empty()) {
        ReelRoll();
    } else {
        reels->ReelRoll(onlyReels, ReelStop());
    }
    co_await Until([this] { return ReelsAtRest(); });
}

// --- Score ---

Routine SlotGame::ShowScore() {
    ShowWins();
    // A tap that stopped the reels has left its press recorded. Without this reset it would count
    // as a skip of the steps that follow.
    Flags().跳過滾動紀錄 = false;
    co_await ShowFeatures();
    co_await CountUp();
    co_await Celebrate();
    co_await HoldEnd();
}

void SlotGame::ShowWins() {
    winShow->ShowAll(outcome);
    // Added before ShowFeatures, so that a settlement after the last free spin includes that
    // spin's win.
    freeGame.BonusWinAdd(freeGameAddsServerWin ? GetWinCredit_OnlySlot() : outcome.Total());
    GameAudio().PlaySound(WinSound());
    if (cues.winBesideScatterWin && outcome.scatters.isWin && !outcome.wins.empty()) {
        GameAudio().PlaySound(cues.win);
    }
    winShow->HighlightFor(times.highlight);
}

// A scatter win goes before a wild win, and that before the plain cue. A special cue left empty
// falls through to the next, so a scatter win without one still plays `win`.
AudioTag SlotGame::WinSound() const {
    if (freeGame.bonusTime && !cues.winInFreeSpins) {
        return {};
    }
    if (outcome.scatters.isWin && !cues.scatterWin.name.empty()) {
        return cues.scatterWin;
    }
    if (outcome.HasWildWin() && !cues.wildWin.name.empty()) {
        return cues.wildWin;
    }
    return outcome.Total() > 0 ? cues.win : AudioTag();
}

Routine SlotGame::ShowFeatures() {
    return IsLastFreeSpin() ? ShowSettlement() : Routine();
}

Routine SlotGame::ShowSettlement() {
    FreeGameClosing();
    LocalUpdate();
    SettleWin();
    GameAudio().PlaySound(cues.settlement);
    BannerText text = SettlementText(freeGame.GameWin(), freeGame.FeatureWin);
    if (!settlementBreakdown) {
        text.rows.clear();
    }
    if (closingTakesServerTotal) {
        text.headline = ScoreText(Round().FreeGameTotalWin);
    }
    banner->Open(text);
    co_await Seconds(times.message);
    banner->Close();
    co_await Seconds(times.afterMessage);
    freeGame.bonusTime = false;
    LocalUpdate();
}

void SlotGame::FreeGameClosing() {
    if (freeGameAuto == FreeGameAuto::BackAtClosing) {
        suspendedAuto_.GiveBack(BetControllerKind);
    }
    if (times.closingSong < 0) {
        return;
    }
    // Timers left from an earlier closing are stopped before new ones start. They are kept as
    // members because they may outlast the settlement that started them. With `closingSongStop` 1
    // and `closingSong` 3, the free song stops after 1 second and the normal one starts after 3.
    closingSongStop_.Stop();
    const auto stopSong = [this] {
        GameAudio().StopSong(cues.freeSong, times.closingSongFades);
        GameAudio().PlaySound(cues.freeGameEnd);
    };
    if (times.closingSongStopsAtOnce && times.closingSongStop <= 0) {
        stopSong();
    } else {
        closingSongStop_ = After(times.closingSongStop, stopSong);
    }
    closingSong_.Stop();
    closingSong_ = After(times.closingSong, [this] {
        // A celebration's song may have begun in the meantime. It isn't interrupted, as
        // EndCelebrationSong brings the game's song back itself.
        if (!cues.normalSong.name.empty() && !GameAudio().IsSpecialSongPlaying(cues.normalSong) &&
            !GameAudio().IsSpecialSongPlaying(cues.celebrationSong)) {
            GameAudio().PlaySong(cues.normalSong);
        }
    });
}

Routine SlotGame::CelebrateVibration(float seconds) {
    constexpr double kLongestVibration = 10;  // seconds: the device is asked again for each piece
    const double end = Time::Now() + seconds;
    while (Time::Now() < end && !Flags().按鈕點擊紀錄) {
        Vibrate();
        // 25 seconds are asked for at 0, 10 and 20, the last piece waiting 5. A press ends the
        // current wait and the loop with it.
        const double next = std::min(Time::Now() + kLongestVibration, end);
        co_await Until([next] { return Time::Now() >= next || Flags().按鈕點擊紀錄; });
    }
}

Routine SlotGame::CountUp() {
    co_await EachTick([this] { return !winShow->bingoAnimPlay || CheckArtWinCredit(false, times.countUpSlow); });
    // However the count-up ended, by its timer, a tap or reaching the amount, the final win and
    // credit are shown here.
    SettleWin();
}

void SlotGame::SettleWin() {
    CheckWinCredit();
    CheckArtWinCredit(true);
}

Routine SlotGame::Celebrate() {
    // ShowSettlement has already cleared `bonusTime` by the time this runs, so CheckFreeGame is
    // asked as well before the spin is celebrated as a base one.
    if (!freeGame.bonusTime && !CheckFreeGame()) {
        return CelebrateWin(GetWinCredit_OnlySlot());
    }
    const double total = closingTakesServerTotal ? Round().FreeGameTotalWin : freeGame.bonusWin;
    return CelebrateWin(IsLastFreeSpin() ? total : 0);
}

Routine SlotGame::CelebrateWin(double win, std::optional<double> shown) {
    const int type = GetAwardShowType(win);
    const float seconds =
        GetAwardShowTime(type) - (UserInterfaceInfo().CheckAuto() ? 0 : times.noAutoCut) + CelebrationLonger();
    CelebratAnim_Start(type, seconds, shown.value_or(win));
    co_await HoldCelebration(seconds);
}

// The skip guard counts from the celebration's start unless `times.guardOnStateClock`; `seconds` stays on the state's
// clock, which `times.celebrationRestartsClock` starts again at 0 here.
Routine SlotGame::HoldCelebration(float seconds) {
    if (times.celebrationRestartsClock && seconds > 0) {
        AnimRunTime = 0;
        Flags().準備完成 = false;
        Flags().按鈕點擊紀錄 = false;
    }
    // If a count-up took 2 seconds and the guard is 1, skips count from 3 on. `seconds` isn't
    // shifted: a hold of 5 still ends at 5 on the state's clock, not at 7.
    const float start = times.guardOnStateClock ? 0 : AnimRunTime;
    co_await EachTick([this, seconds, start] {
        if (seconds <= 0) {
            return true;
        }
        const bool guarded = AnimRunTime - start <= times.skipGuard;
        if (guarded) {
            if (times.guardDropsSkip) {
                Flags().跳過滾動紀錄 = false;
            }
        } else {
            Flags().準備完成 = true;
            // Tested before the skip, so that giving way stops the award and its loop without
            // closing the win show.
            if (CelebrationGivesWay()) {
                mBigWinArtController->StopShow();
                GameAudio().StopSound(cues.celebration);
                return true;
            }
        }
        if (!guarded && Flags().跳過滾動紀錄) {
            if (SkipClosesShow()) {
                關閉中獎動畫();
            }
            return true;
        }
        return AnimRunTime > seconds && (HoldsOnStateClockAlone() || !winShow->AwardEnd || Flags().按鈕點擊紀錄);
    });
    EndCelebrationSong();
    // Saved because EndStep sets the clock to 0; a game whose later steps go by the same clock
    // gets it back.
    const float clock = AnimRunTime;
    EndStep();
    if (times.clockRunsOnAfterHold) {
        AnimRunTime = clock;
    }
}

void SlotGame::CelebratAnim_Start(int type, float seconds, double win) {
    if (type >= kFirstCelebratedType) {
        mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), win);
        if (celebrationLoopsInTestMode || !TsetStaticVar) {
            GameAudio().PlaySound_Loop(cues.celebration);
        }
        if (!cues.celebrationSong.name.empty()) {
            GameAudio().PlaySong(cues.celebrationSong);
        }
        if (celebrationSilencesSongs) {
            // Keeps CheckBGM from starting a song until 關閉中獎動畫 clears it.
            bigWin_ = true;
            GameAudio().StopSong(cues.normalSong, celebrationFadesSongs);
            GameAudio().StopSong(cues.freeSong, celebrationFadesSongs);
        }
    }
    winShow->CelebrateFor(seconds);
}

void SlotGame::EndCelebrationSong() {
    // Both the closing of the show and the end of the hold call this. The test lets the end cue
    // ring once, from whichever comes first.
    if (cues.celebrationSong.name.empty() || !GameAudio().IsSpecialSongPlaying(cues.celebrationSong)) {
        return;
    }
    GameAudio().StopSong(cues.celebrationSong, false);
    GameAudio().PlaySound(cues.celebrationEnd);
    GameAudio().PlaySong(freeGame.bonusTime && !cues.freeSong.name.empty() ? cues.freeSong : cues.normalSong);
}

Routine SlotGame::HoldEnd() {
    co_await (times.endHoldTakesPress ? StateSecondsOrSkip(times.endHold) : StateSeconds(times.endHold));
}

void SlotGame::關閉中獎動畫() {
    Slot_QvGM_Base::關閉中獎動畫();
    GameAudio().StopSound(cues.celebration);
    EndCelebrationSong();
    bigWin_ = false;
    if (!closingKeepsWins) {
        winShow->Clear();
    }
    winShow->EndAnimState();
}

// --- Pieces ---

void SlotGame::RequestStep() {
    // A request already out, or a result not yet taken, blocks another one.
    if (Flags().WaitServerLock || Flags().IsOpenGame) {
        return;
    }
    LogInfo("等待伺服器");
    mBetController->發出開始訊號();
    StartRoutine(WaitServer());
}

Routine SlotGame::StepArrived() {
    co_await Until([] { return Flags().IsOpenGame; });
    // Uses up the arrival; while the flag stays set, RequestStep would return without asking for
    // the next step.
    Flags().IsOpenGame = false;
}

Wait SlotGame::StateSeconds(float seconds) {
    // The deadline is on `stateClock_`, so resetting AnimRunTime during the wait doesn't lengthen
    // it. The comparison is strict, so even 0 seconds needs a tick to pass.
    return Until([this, until = stateClock_ + seconds] { return stateClock_ > until; });
}

Wait SlotGame::StateSecondsOrSkip(float seconds) {
    return Until([this, until = stateClock_ + seconds] { return stateClock_ > until || Flags().跳過滾動紀錄; });
}

Wait SlotGame::EachTick(std::function<bool()> step) {
    // There is a single slot: a second step started while one is pending replaces it, and both
    // waits then end with the second. A step that is done at its first call never enters the slot.
    tickStep_ = step() ? nullptr : std::move(step);
    return Until([this] { return !tickStep_; });
}

void SlotGame::EndStep() {
    Flags().準備完成 = false;
    Flags().按鈕點擊紀錄 = false;
    AnimRunTime = 0;
}

void SlotGame::PlayOnce(const AudioTag& sound) {
    if (!GameAudio().IsSoundPlaying(sound)) {
        GameAudio().PlaySound(sound);
    }
}

// --- For the driver ---

bool SlotGame::IsIdle() const {
    const auto* idle = _S ? _S->As<SlotGame_State_Reset>() : nullptr;
    return idle && idle->IsWaitingForTap() && Slot_QvGM_Base::IsIdle();
}

bool SlotGame::NextSpinIsFree() const {
    return SpinsByItself() || Slot_QvGM_Base::NextSpinIsFree();
}

std::optional<PlayProbe::Tap> SlotGame::NextFeatureTap() const {
    // A banner's button goes first, then the tap a feature expects, and the base's answer last. An
    // expected node that is no longer active is passed over, so a game needn't withdraw it.
    if (const Ref<Node> button = banner->WaitingButton()) {
        return Tap{.node = button};
    }
    if (expectedTap_ && expectedTap_->ActiveInHierarchy()) {
        return Tap{.node = expectedTap_};
    }
    return Slot_QvGM_Base::NextFeatureTap();
}

}  // namespace gh
