#include "games/slots/streak_line/StreakGame.h"

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "slot/kit/LineScores.h"
#include "slot/kit/SlotScene.h"

namespace gh::streak_line {
namespace {

// The stop gaps around the fourth reel's suspense.
constexpr float kStopGap = 0.5f;
constexpr float kFeatureStopGap = 0.1f;  // of the wild reels, on a feature spin
constexpr float kTurboWait = 0.5f;
constexpr float kOpeningDelay = 0.5f;
constexpr float kClosingDelay = 5;
constexpr float kClosingSeconds = 2;
constexpr float kPressToSpin = 3;  // from the closing press to the spin that follows it
// The round of the feature after which QuiverCub's spin button closes it.
constexpr int kClosingRound = 5;
// A closing celebration from this type on; below it the feature's total passes quietly.
constexpr int kFirstClosingCelebration = 2;

// The closing celebration's type goes by the feature's total itself, not by its ratio to the bet: the highest type
// whose threshold the total reaches.
int ClosingCelebrationType(double total) {
    int type = static_cast<int>(PLGameData::CelebrateBet.size()) - 1;
    while (type > 0 && total < PLGameData::CelebrateBet[type]) --type;
    return type;
}

}  // namespace

StreakGame::StreakGame(Twin twin) : twin_(std::move(twin)) {
    const TwinSounds& sounds = twin_.sounds;
    cues = {.normalSong = sounds.song,
            .freeSong = sounds.freeSong,
            .reelStart = sounds.reelStart,
            .reelStop = sounds.reelStop,
            .anticipation = sounds.suspense,
            .win = sounds.lineWin,
            .scatterWin = sounds.chestWin,
            .celebration = sounds.celebration,
            .freeGameStart = sounds.featureOpen,
            .settlement = sounds.settlement};
    times.countUpSlow = 0.5;
    times.noAutoCut = 0.4f;
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
    // The spin button goes dead as a celebration starts, and a press before it is forgotten; the button wakes after
    // the celebration's first second.
    times.celebrationRestartsClock = true;
    times.opening = 0;
}

void StreakGame::OnStart() {
    reels->spinSymbol = [this](int reel) { return SpinSymbol(reel); };
    winShow->highlight = [this](CellView& view, int cell, bool on) { Highlight(view, cell, on); };
    // The fourth reel's suspense frame goes as the reel reports its stop, not as it is told to stop.
    reels->hintsUntilLanded = true;
    if (twin_.panelAtOpeningEnd) {
        const auto up = [this](const FreeGameTracker& game) { return game.bonusTime && !opening_; };
        freeGamePanel->boxUp = up;
        freeGamePanel->sceneryUp = up;
    }
    if (!twin_.multiplierText.empty()) {
        freeGamePanel->multiplierText = [text = std::string(twin_.multiplierText)](int) { return text; };
    }
    SlotGame::OnStart();
}

bool StreakGame::CheckBGM() {
    if (closing_ || (twin_.noIdleSongInFreeGame && CheckFreeGame())) return false;
    return SlotGame::CheckBGM();
}

// Wilds blur past only on the streak reels; chests on all of them.
int StreakGame::SpinSymbol(int reel) const {
    if (std::ranges::count(kStreakReels, reel) > 0) return Random::Range(kFirstSymbol, twin_.streakBlurTop + 1);
    const int symbol = Random::Range(kFirstSymbol, kLastPlainSymbol + 2);
    return symbol == kLastPlainSymbol + 1 ? Chest : symbol;
}

void StreakGame::ShowFirstBoard() {
    if (twin_.storedBoardOutsideFreeGameOnly && Round().FreeGameAction) {
        reels->ShowRandom();
        return;
    }
    SlotGame::ShowFirstBoard();
}

// --- The feature ---

void StreakGame::Resume() {
    SlotGame::Resume();
    // A feature whose spins were all played before the scene opened is still taken up, with the totals the server
    // keeps, so that its closing writes them; it plays no opening.
    if (!freeGame.bonusTime && CheckFreeGame() && FreeGameEnd()) {
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        MainPlaneManager::Instance()->LockExit(true);
        LocalUpdate();
    }
    if (freeGame.bonusTime) {
        Round().IgnoreBetCheck = true;
        StandStreakReels(true);
        reopens_ = freeGame.spins > 0;
    }
}

Routine StreakGame::BeforeSpin() {
    const bool reopens = std::exchange(reopens_, false);
    if (twin_.freeRoundsCloseWins && CheckFreeGame()) 關閉中獎動畫();
    if (FreeGameEnd()) {
        FreeRunEnd();
        co_await StartRoutine(CloseFeature());
        _S->NextStep();
    } else if (WonFreeSpins()) {
        FreeRunStart();
        co_await StartRoutine(OpenFeature());
        _S->NextStep();
    } else if (reopens && twin_.spinsThroughResumedOpening) {
        StartRoutine(OpenFeature());
    } else if (reopens) {
        FreeRunStart();
        MainPlaneManager::Instance()->LockExit(true);
        co_await StartRoutine(OpenFeature());
        _S->NextStep();
    }
    LocalUpdate();
}

Routine StreakGame::OpenFeature() {
    // A feature taken up again as the scene opens has its panel up already.
    opening_ = twin_.panelAtOpeningEnd && !freeGame.bonusTime;
    // The trigger's win, as everything the feature's totals hold, is the server's.
    if (!freeGame.bonusTime) freeGame.Begin(SeverTotalWin, SeverTotalWin);
    // The feature spins are the player's whatever the credit: their bet is not checked again.
    Round().IgnoreBetCheck = true;
    closeToShow_ = true;
    LocalUpdate();
    co_await Seconds(kOpeningDelay);
    if (SoundsChange()) {
        if (twin_.openingStopsSong) GameAudio().StopSong(cues.normalSong);
        GameAudio().PlaySound(twin_.sounds.featureChange);
    }
    GameAudio().PlaySound(twin_.sounds.featureOpen);
    transition_->SetActive(true);
    transitionClips_->speed = 1;
    transitionClips_->Play("Open");
    co_await Seconds(twin_.openingSeconds);
    StandStreakReels(true);
    ShowFeatureScreen(true);
    opening_ = false;
    LocalUpdate();
    if (twin_.strikeSeconds > 0) {
        transitionClips_->Play("Strike");
        GameAudio().PlaySound(twin_.sounds.featureHit);
        // The first feature spin may go while the strike plays out; the struck target stays in sight until the
        // closing takes its arrow out.
    } else {
        transition_->SetActive(false);
    }
    if (twin_.noIdleSongInFreeGame) {
        PlayFeatureSong();
    } else {
        CheckBGM();
    }
}

void StreakGame::PlayFeatureSong() {
    if (!GameAudio().IsSpecialSongPlaying(cues.freeSong)) GameAudio().PlaySong(cues.freeSong);
}

bool StreakGame::SoundsChange() const {
    return !twin_.changeInFreeGameOnly || CheckFreeGame();
}

Routine StreakGame::HideTransitionAfter(float seconds) {
    co_await Seconds(seconds);
    if (!closing_) transition_->SetActive(false);
}

Routine StreakGame::CloseFeature() {
    // Every feature spin has been played: the next spin, which the closing press may ask for, is paid. The spin
    // button stays dead until the closing's celebration, or until the closing is over.
    Round().IgnoreBetCheck = false;
    closing_ = true;
    TakeHeldWin();
    LocalUpdate();
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    // The result panel pops up over the bet bar, which its upright place reaches; its shade dims only the game.
    if (Node* card = banner->GetNode().FindChild("BannerRoot/BannerCard")) SetSorting(*card, SortingLayer::Interact);
    GameAudio().PlaySound(twin_.sounds.settlement);
    co_await Seconds(kClosingDelay);
    if (!twin_.panelThroughClosing) banner->Close();
    // The change sounds as the transition starts, as it did at the opening, where the twin sounds it on both; the
    // feature's song plays on until the closing show brings the base game's.
    if (!twin_.closingShow) GameAudio().PlaySound(twin_.sounds.featureClose);
    if (SoundsChange()) GameAudio().PlaySound(twin_.sounds.featureChange);
    transition_->SetActive(true);
    if (twin_.strikeSeconds > 0) {
        transitionClips_->Play("Close");
    } else {
        // Without a strike the closing is the opening played back from its end.
        transitionClips_->speed = -1;
        transitionClips_->Play("Open", 1);
    }
    co_await Seconds(kClosingSeconds);
    if (!twin_.celebratesFeatureSpins) co_await CelebrateFeatureTotal();
    // Shown here unless a press showed it already; it stays due, so that the next press closes the feature again.
    if (twin_.closingShow && closeToShow_) {
        ShowFeatureScreen(false);
        PlayStrikeOut();
        GameAudio().PlaySound(twin_.sounds.featureClose);
        BringBaseSong();
    }
    if (twin_.closingShow) co_await Seconds(kClosingSeconds);
    freeGame.bonusTime = false;
    StandStreakReels(false);
    if (const Board dealt = SlotGame::ResultBoard();
        !twin_.closingLeavesWild && std::ssize(dealt) == kGrid.CellCount()) {
        reels->Show(dealt);
    }
    ShowFeatureScreen(false);
    transition_->SetActive(false);
    banner->Close();
    closing_ = false;
    LocalUpdate();
    CheckBGM();
}

// The celebration of the feature's total holds the closing for its whole time. QuiverCub's spin button is live through
// it: a press ends the show at once, but not the wait.
Routine StreakGame::CelebrateFeatureTotal() {
    const double total = freeGame.bonusWin;
    const int type = ClosingCelebrationType(total);
    if (type < kFirstClosingCelebration) co_return;
    const float seconds = GetAwardShowTime(type);
    if (twin_.closesOnPress) Flags().準備完成 = true;
    CelebratAnim_Start(type, seconds, total);
    co_await Seconds(seconds);
    關閉中獎動畫();
}

// The closing press: the closing is shown at once, and the next spin is asked for 3 s later by itself. A closing
// that still runs goes on to its end, and the reels roll only then.
void StreakGame::PressToClose() {
    closeToShow_ = false;
    spinAfterClose_ = true;
    Flags().準備完成 = false;
    關閉中獎動畫();
    GameAudio().StopSound(cues.celebration);
    ShowFeatureScreen(false);
    PlayStrikeOut();
    GameAudio().PlaySound(twin_.sounds.featureClose);
    BringBaseSong();
    StartRoutine(SpinAfterClose());
}

void StreakGame::PlayStrikeOut() {
    if (twin_.strikeSeconds <= 0) {
        transition_->SetActive(false);
        return;
    }
    transition_->SetActive(true);
    transitionClips_->Play("StrikeOut");
    StartRoutine(HideTransitionAfter(kStrikeOutSeconds));
}

// The base game's song takes the feature's place at once.
void StreakGame::BringBaseSong() {
    GameAudio().StopSong(cues.freeSong, false);
    GameAudio().PlaySong(cues.normalSong);
}

Routine StreakGame::SpinAfterClose() {
    co_await Seconds(kPressToSpin);
    spinAfterClose_ = false;
    發出開始訊號();
}

void StreakGame::點擊命令() {
    const bool idle = _S && _S->Is<Slot_State_Reset>();
    if (twin_.closesOnPress && idle && Round().FreeGameRound == kClosingRound) {
        if (closeToShow_ && !Flags().IsOpenGame && CheckBetCredit()) PressToClose();
        return;
    }
    if (idle) closeToShow_ = true;
    SlotGame::點擊命令();
}

bool StreakGame::IsIdle() const {
    return !spinAfterClose_ && !closing_ && SlotGame::IsIdle();
}

// The streak reels stand wild in front of the turning reels while feature spins run.
void StreakGame::StandStreakReels(bool wild) {
    for (const int cell : kStreakCells) {
        if (wild) {
            reels->Pin(cell, Wild).Land();
        } else {
            reels->Unpin(cell);
        }
    }
}

void StreakGame::ShowFeatureScreen(bool shown) {
    featureScreen_->SetActive(shown);
    if (freeGamePanel->scenery) freeGamePanel->scenery->SetActive(shown);
}

void StreakGame::LocalUpdate() {
    SlotGame::LocalUpdate();
    if (logo_) logo_->SetSprite(freeGame.bonusTime && !opening_ ? "FreeLogo" : "Logo");
}

// --- The round ---

void StreakGame::StartRound() {
    TakeHeldWin();
    SlotGame::StartRound();
}

void StreakGame::TakeHeldWin() {
    freeGame.BonusWinAdd(std::exchange(heldWin_, 0));
}

Board StreakGame::ResultBoard() const {
    Board board = SlotGame::ResultBoard();
    return FeatureSpins() && std::ssize(board) == kGrid.CellCount() ? WithStreakReelsWild(std::move(board)) : board;
}

Outcome StreakGame::Evaluate(const Board& board) {
    judgement_ = Judge(board, stake, FeatureSpins(), PaysOf(Room().MagnificationForm));
    if (judgement_.streak) LogInfo("{}", twin_.streakLog);
    const Board judged = FeatureSpins() ? WithStreakReelsWild(board) : board;
    if (std::ranges::count(judged, static_cast<int>(Chest)) > 0) {
        LogInfo("寶箱數量: {}， {}:{}", judgement_.chestReels, twin_.bonusLog, FeatureSpins() ? kFeatureBonus : 0);
    }
    return judgement_.outcome;
}

Routine StreakGame::ReelStop() {
    if (!twin_.sounds.reelSpin.name.empty()) GameAudio().PlaySound_Loop(twin_.sounds.reelSpin);
    if (CheckQuick()) {
        co_await Seconds(kTurboWait);
        reels->StopAll();
        co_return;
    }
    const bool feature = FeatureSpins();
    for (int reel = 0; reel < kReels; ++reel) {
        const bool streakReel = std::ranges::count(kStreakReels, reel) > 0;
        if (reel == kStreakReels[1] && judgement_.warning) {
            reels->ShowHint(reel, true);
            if (suspensePiece_) {
                suspensePiece_->SetActive(true);
                suspensePiece_->Get<Animator>().Play("Play");
            }
            co_await Seconds(kSuspenseSeconds);
        }
        co_await Seconds(feature && streakReel ? kFeatureStopGap : kStopGap);
        reels->Stop(reel);
    }
}

// A wild that the server dealt lands with its sound, on a feature spin too, where it lands behind the wild that
// stands in front of its reel; the wilds that a feature spin stands there are not dealt, and are silent.
void StreakGame::OnReelLanded(int reel) {
    PlayOnce(cues.reelStop);
    const Board dealt = SlotGame::ResultBoard();
    for (const int cell : reels->CellsOf(reel)) {
        if (cell < std::ssize(dealt) && dealt[cell] == Wild) {
            reels->Cell(cell).Land();
            PlayOnce(twin_.sounds.wildLand);
        }
    }
    if (reels->AtRest() && !twin_.sounds.reelSpin.name.empty()) GameAudio().StopSound(twin_.sounds.reelSpin);
}

// Each line shows its own amount, and so does the chest.
void StreakGame::ShowWins() {
    if (twin_.scoreEndsPlaying) UserInterfaceInfo().IsPlaying = false;
    // The chest lights as many of its cells, from the first, as it has reels.
    Outcome shown = outcome;
    Cells& chestCells = shown.scatters.cells;
    chestCells.resize(std::min<std::size_t>(chestCells.size(), judgement_.chestReels));
    winShow->ShowAll(shown);
    if (FeatureSpins()) FrameWildReels(true);
    std::vector<Win> scored = shown.wins;
    if (shown.scatters.isWin) scored.push_back({.amount = shown.scatters.amount, .cells = chestCells});
    ShowEachLineScore(*winShow, scored);
    if (!outcome.wins.empty()) GameAudio().PlaySound(cues.win);
    if (outcome.scatters.isWin) GameAudio().PlaySound(cues.scatterWin);
    winShow->HighlightFor(times.highlight);
    LocalUpdate();
}

AudioTag StreakGame::WinSound() const {
    return outcome.scatters.isWin ? cues.scatterWin : outcome.wins.empty() ? AudioTag() : cues.win;
}

// PorpoiseLagoon celebrates every spin; QuiverCub keeps a feature's celebration for its close. The feature's total
// takes a spin's win, as the server sent it, only once the spin's count-up and celebration are over.
Routine StreakGame::Celebrate() {
    if (twin_.celebratesFeatureSpins || !CheckFreeGame()) co_await CelebrateWin(GetWinCredit_OnlySlot());
    if (twin_.totalAtNextSpin) {
        if (freeGame.bonusTime) heldWin_ += SeverTotalWin;
        co_return;
    }
    freeGame.BonusWinAdd(SeverTotalWin);
    LocalUpdate();
}

void StreakGame::Highlight(CellView& view, int cell, bool on) const {
    const int symbol = reels->mResult.at(cell);
    const TwinFrames& frames = twin_.frames;
    Color frame = symbol == Chest ? frames.chest : symbol == Wild ? frames.wild : frames.plain;
    if (FeatureSpins()) frame = twin_.featureFrame;
    view.Frame(on, frame);
    view.Pulse(on && (twin_.plainCellsMove || symbol > kLastPlainSymbol));
}

// The frames go whether or not the feature runs on, so that none outlives its spin.
void StreakGame::FrameWildReels(bool on) {
    // The fewest cells of a line that reach the second reel, and the fourth.
    constexpr int kCellsToReach[] = {2, 4};
    for (std::size_t index = 0; index < std::size(wildReelFrames_); ++index) {
        const bool reached =
            std::ranges::any_of(outcome.wins, [&](const Win& win) { return win.count >= kCellsToReach[index]; });
        wildReelFrames_[index]->SetActive(on && reached);
    }
}

void StreakGame::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    FrameWildReels(false);
    if (twin_.closeStopsWildLand) GameAudio().StopSound(twin_.sounds.wildLand);
}

}  // namespace gh::streak_line
