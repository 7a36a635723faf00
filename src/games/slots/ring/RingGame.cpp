/*
 * Runs the round of a ring-reel slot from its first board to its celebrations. ReadMailRoom copies
 * the round store into two vectors that share one cell index, and the boards are cut from them.
 * StartSpin and WaitServer prepare the stake and the exit lock. AsFreeGameState raises a flag
 * while a free-game show runs, and the tap handler reads it to turn a tap into a skip request. The
 * celebrations share one timed hold, which polls the same tap flags every tick.
 */
#include "games/slots/ring/RingGame.h"

#include "core/Stores.h"
#include "engine/widgets/Text.h"
#include "lobby/MainPlaneManager.h"
#include "resources/LoadingPanel.h"
#include "slot/SlotStates.h"

namespace gh::ring {

Node& AddRingFront(Node& stage, SlotGame& game) {
    Node& front = game.reels->AddFront(stage);
    if (Node* lines = game.reels->GetNode().FindChild("Lines")) {
        lines->SetParent(front);
    }
    return front;
}

// Null when the stage lacks the frame node or the node has no image, so callers must check the
// result.
Image* ReelFrameOf(Node& stage) {
    const Node* frame = stage.FindChild("ReelsWindow/Frame");
    return frame != nullptr ? frame->Find<Image>() : nullptr;
}

void EffectMusic(const AudioTag& sound, bool one) {
    if (!one || !GameAudio().IsSoundPlaying(sound)) {
        GameAudio().PlaySound(sound);
    }
}

// The ring stops a reel when the next picture comes in, paints the result from the bottom row up, and draws what
// the game puts in front of each cell over the window.
void RingGame::OnStart() {
    // The upper bound is exclusive, hence the + 1: with the default symbols this draws 1 to 11.
    reels->spinSymbol = [this](int) { return Random::Range(symbols.first, symbols.lastFiller + 1); };
    reels->dressPasser = [this](int reel, int passer, int symbol) {
        PaintFront(reels->ReelAt(reel).FrontPasserAt(passer), symbol, Random::Range(1, symbols.largestMultiplier + 1));
    };
    reels->paintFront = [this](CellView& front, int cell) {
        // The symbol comes from the reels' own result but the multiplier from this game's fResult,
        // so both must cover the cell; `at` throws otherwise.
        PaintFront(front, reels->mResult.at(cell), fResult.at(cell));
    };
    reels->paintsBottomFirst = true;
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        reels->ReelAt(reel).stopsAtPass = true;
    }
    // Comes last so that the base already finds the painters and stop rules set when it starts.
    SlotGame::OnStart();
}

void RingGame::ShowFirstBoard() {
    ReadMailRoom();
    // One symbol out of range rejects the whole stored result, even in a cell past the first
    // screen; so does a result shorter than one screen.
    const bool stored = std::ssize(mResult) >= symbols.cells && std::ranges::all_of(mResult, [this](int symbol) {
                            return symbol >= symbols.first && symbol <= symbols.last;
                        });
    if (!stored) {
        mResult.clear();
        fResult.clear();
        for (int cell = 0; cell < symbols.cells; ++cell) {
            mResult.push_back(Random::Range(symbols.first, symbols.lastPlain + 1));
            fResult.push_back(symbols.randomSecondValues ? Random::Range(1, symbols.largestMultiplier + 1) : 0);
        }
    }
    reels->Show(FirstScreen());
}

void RingGame::ReadMailRoom() {
    mResult.clear();
    for (const auto& [cell, symbol] : Round().SlotInfo) {
        mResult.push_back(symbol);
    }
    fResult = SecondValues();
    // Only ever lengthens fResult, so each index of mResult is valid in it too: 15 symbols with 10
    // values get 5 times missingMultiplier.
    fResult.resize(std::max(fResult.size(), mResult.size()), symbols.missingMultiplier);
}

std::vector<int> RingGame::SecondValues() const {
    return Round().LeftWild_X;
}

Board RingGame::FirstScreen() const {
    // Later screens are cut off, and a short result gives a short board instead of reading past
    // its end.
    return Board(mResult.begin(), mResult.begin() + std::min<std::ptrdiff_t>(symbols.cells, std::ssize(mResult)));
}

Board RingGame::ResultBoard() const {
    return FirstScreen();
}

std::vector<int> RingGame::FirstMultipliers() const {
    return std::vector<int>(fResult.begin(),
                            fResult.begin() + std::min<std::ptrdiff_t>(symbols.cells, std::ssize(fResult)));
}

void RingGame::Resume() {
    CheckBGM();
    if (!Round().FreeGameAction || FreeGameEnd()) {
        return;
    }
    LogDebug("free round {}", Round().FreeGameRound);
    freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
    MainPlaneManager::Instance()->LockExit(true);
    // The shown win starts from what the free game has won so far, since its remaining spins add
    // to it.
    MainUser().SetArtWinCredit(Round().FreeGameTotalWin);
    FreeLook();
    ShowFreeCounter(Round().FreeGameRound);
}

void RingGame::ShowFreeCounter(int played) {
    // Kept even without a counter, so that CountFreeSpin can go on from it.
    shownRound = played;
    if (freeCounter) {
        freeCounter->SetText(fmt::format("{}/{}", played, Round().FreeGameRoundTotal));
    }
}

void RingGame::CountFreeSpin() {
    if (!freeSpinKeepsTotal || !freeCounter) {
        ShowFreeCounter(shownRound + 1);
        return;
    }
    // The total is taken from the text on show, not from the round store: "3/10" becomes "4/10"
    // even if the store already says 15. A text without a slash becomes the bare round number.
    const std::string shown = freeCounter->GetText();
    const std::size_t slash = shown.find('/');
    ++shownRound;
    freeCounter->SetText(fmt::format("{}{}", shownRound, slash == std::string::npos ? "" : shown.substr(slash)));
}

void RingGame::點擊命令() {
    if (inFreeGameState) {
        Flags().跳過滾動紀錄 = true;
        // AsFreeGameState clears the flag behind this branch before it moves the state on, so
        // later taps get their usual meaning.
        Flags().準備完成 = false;
        return;
    }
    if (freeGame.bonusTime && _S->Is<Slot_State_Reset>()) {
        return;
    }
    SlotGame::點擊命令();
}

Routine RingGame::WaitServer() {
    Round().SlotInfo_Frist.clear();
    co_await SlotGame::WaitServer();
    // Checked only after the wait, because the reply may have opened a free game.
    if (Round().FreeGameAction) {
        MainPlaneManager::Instance()->LockExit(true);
    }
}

void RingGame::StartSpin() {
    Flags().準備完成 = false;
    // Fixes the bet as the spin starts. In a free game a multiplier below 1 counts as 1.
    stake = {.totalBet = MainUser().TotalBet,
             .lines = MainUser().LineCount,
             .betUnit = Room().GetBetUnitValue(),
             .multiplier = Round().FreeGameAction ? std::max(Round().FreeGameMultiplier, 1) : 1.0};
    if (freeGame.bonusTime) {
        UserInterfaceInfo().IsPlaying = true;
        LocalTotalWin = 0;
        SeverTotalWin = GetWinCredit_OnlySlot();
        mBetController->ControlPanelButton(true);
        關閉中獎動畫();
        能量條.更新能量條內容();
        mBetController->SettingAutoStatus();
        CountFreeSpin();
    } else {
        RollStart();
    }
}

void RingGame::Welcome(const AudioTag& sound) {
    if (TsetStaticVar && !greetsInTestMode) {
        return;
    }
    // The greeting is a parameter, not a capture: the routine keeps its own copy of a parameter,
    // while captures would die with this temporary lambda and `sound` may not outlive the call.
    StartRoutine([](AudioTag greeting) -> Routine {
        co_await Until([] {
            const Ref<LoadingPanel> cover = LoadingPanel::Instance();
            // A cover that no longer exists counts as gone, so the wait can't hang on it.
            return !cover || !cover->IsOpen();
        });
        GameAudio().PlaySound(greeting);
    }(sound));
}

Routine RingGame::AsFreeGameState(Routine show) {
    if (freeGameStateCloses) {
        FreeRunStart();
    } else {
        HoldIdleState();
        MainPlaneManager::Instance()->LockExit(true);
    }
    // Raised just around the show; while it is up, taps only set the skip flag and never reach the
    // base handler.
    inFreeGameState = true;
    co_await StartRoutine(std::move(show));
    inFreeGameState = false;
    // Follows the clearing of the flag, so the next state doesn't begin with taps still taken as
    // skips.
    _S->NextStep();
}

void RingGame::EndFreeRun() {
    if (freeGameStateCloses) {
        FreeRunEnd();
        return;
    }
    // Cleared here because StartSpin would otherwise put the free game's multiplier into the next
    // stake.
    Round().FreeGameAction = false;
    HoldIdleState();
    MainPlaneManager::Instance()->LockExit(false);
}

// Polls until a tap closes the celebration or its time is up. With 3 seconds and an art that holds
// throughout, a tap at 0.6 is wiped, one at 1.4 closes the show, and without a tap the hold goes
// on past 3 until the button flag is set.
Routine RingGame::HoldCelebration(float seconds, std::function<bool()> held) {
    AnimRunTime = 0;
    co_await EachTick([&] {
        if (held() || skipsAfterTheArtLetsGo) {
            if (AnimRunTime > 1) {
                Flags().準備完成 = true;
                if (Flags().跳過滾動紀錄) {
                    Slot_QvGM_Base::關閉中獎動畫();
                    return true;
                }
            } else {
                // Wiped on each tick of the first second, so an early tap isn't remembered and
                // taken once the guard is over.
                Flags().跳過滾動紀錄 = false;
            }
        }
        // Time alone ends the hold only when the art has let go.
        return AnimRunTime > seconds && (!held() || Flags().按鈕點擊紀錄);
    });
}

Routine RingGame::CelebrateRound(bool quietSmallWins, CelebrationArt art) {
    EndStep();
    // Three scatters open a free game, whose wins are celebrated together by CelebrateFreeGames.
    if (freeGame.bonusTime || count_Scatter >= kFewestFreeGameScatters) {
        co_return;
    }
    const int rank = GetAwardShowType(GetWinCredit_OnlySlot());
    float awardTime = GetAwardShowTime(rank);
    if (quietSmallWins && rank <= 2 && !UserInterfaceInfo().Auto && !UserInterfaceInfo().AutoLoop) {
        awardTime = 0;
    }
    // Started even with a time of zero; only the hold is dropped then.
    art.start(rank, awardTime, GetWinCredit_OnlySlot());
    if (awardTime > 0) {
        co_await HoldCelebration(awardTime, art.ended);
    }
    EndStep();
}

Routine RingGame::CelebrateFreeGames(double total, CelebrationArt art) {
    const int rank = GetAwardShowType(total);
    const float awardTime = GetAwardShowTime(rank);
    art.start(rank, awardTime, total);
    if (awardTime > 0) {
        EndStep();
        co_await HoldCelebration(awardTime, art.ended);
    }
    // Waited out even when the total earned no celebration.
    co_await StateSeconds(0.5f);
}

}  // namespace gh::ring
