// The round of the slots on ring reels that keep a front of per-cell views: each cell has a symbol and a
// multiplier, the free game is counted "played/total" on a panel of the game's own and runs by itself, and the
// spin button means something else in each state. A game gives its symbols, its front and its shows.
#pragma once

#include "slot/kit/SlotGame.h"

namespace gh {
class Text;
}  // namespace gh

namespace gh::ring {

constexpr int kFewestFreeGameScatters = 3;  // the scatters on a screen that open a free game

struct RingSymbols {
    int first = 1;
    int lastPlain = 9;    // a first screen without a stored result draws from first to this
    int last = 12;        // a stored result holds only symbols up to this
    int lastFiller = 11;  // what runs past
    int largestMultiplier = 100;
    int cells = 15;
    int missingMultiplier = 0;       // for a cell that the result gives none
    bool randomSecondValues = true;  // a first screen without a stored result draws them, or leaves them 0
};

// How a game shows a celebration: `start` with the rank, the seconds and the win; `ended` once it is held.
struct CelebrationArt {
    std::function<void(int rank, float seconds, double win)> start;
    std::function<bool()> ended;
};

// The celebration of a game's presentation, which has `CelebrateAnimation_Start` and `AwardEnd`.
template <class Art>
CelebrationArt CelebrationOf(Art& art) {
    return {.start = [&art](int rank, float seconds, double win) { art.CelebrateAnimation_Start(rank, seconds, win); },
            .ended = [&art] { return art.AwardEnd; }};
}

class RingGame : public SlotGame {
public:
    // The mail room: each cell's symbol and its second value (a multiplier, a mark), screen after screen where a
    // result has several.
    std::vector<int> mResult;
    std::vector<int> fResult;
    // The scatters of the screen on show, by reel and in all.
    std::array<int, 5> axis_Scatter{};
    int count_Scatter = 0;
    // The free-game counter of the game's panel.
    Ref<Text> freeCounter;
    // The free-game state closes the win shows as it starts and as it hands back to the base game, as the framework's
    // free run does; a game whose free-game state leaves them standing until the next spin turns this off. Set in the
    // game's constructor.
    bool freeGameStateCloses = true;
    // Past the skip guard a tap ends a celebration's hold even after its art has stopped holding it, as an award show
    // that ends beneath it stops it early; off, taps count only while the art holds. Set in the game's constructor.
    bool skipsAfterTheArtLetsGo = false;

    void OnStart() override;
    // A tap while the free-game state runs asks it to skip; while a free game waits between spins it does nothing.
    void 點擊命令() override;
    Routine WaitServer() override;

protected:
    RingSymbols symbols;
    bool inFreeGameState = false;  // the free game's opening, notice or end is on show
    int shownRound = 0;            // the free round on the counter
    // Each free spin adds one to the round on the counter and keeps the total it shows; the server's new total
    // appears only when the game writes the counter again (its notice of more free games).
    bool freeSpinKeepsTotal = false;
    // The greeting plays in the test mode (TsetStaticVar) too.
    bool greetsInTestMode = false;

    // The look of a symbol in a front view: of a result cell, and of a picture that runs past with a random
    // multiplier.
    virtual void PaintFront(CellView& front, int symbol, int multiplier) = 0;
    // Shows "played/total" on the free-game counter.
    virtual void ShowFreeCounter(int played);
    // The free game's look of the panel and the scenery, on a resumed game.
    virtual void FreeLook() {}

    // The store's last result, if it is one of this game; else random plain symbols with random multipliers.
    void ShowFirstBoard() override;
    // A free game left with rounds to play goes on by itself. The song stays the base game's.
    void Resume() override;
    // The round store's cells and multipliers.
    void ReadMailRoom();
    // Where the round store keeps the second value of each cell; by default the multipliers of LeftWild_X.
    virtual std::vector<int> SecondValues() const;
    Board FirstScreen() const;
    // The reels land on the first screen of the result.
    Board ResultBoard() const override;
    std::vector<int> FirstMultipliers() const;
    // A free spin stakes nothing and keeps adding to the shown win; a paid one is the usual RollStart.
    void StartSpin();
    void CountFreeSpin();
    // The greeting, once the loading cover is gone; none in test mode unless greetsInTestMode.
    void Welcome(const AudioTag& sound);
    // Runs `show` as the free-game state: the reset waits for it, and taps ask it to skip.
    Routine AsFreeGameState(Routine show);
    // The free game's end as the free-game state gives back the base game: FreeRunEnd, without its close of the win
    // shows unless freeGameStateCloses.
    void EndFreeRun();
    // The hold of a celebration: a tap in the first second is not taken; after it, one closes the celebration.
    Routine HoldCelebration(float seconds, std::function<bool()> held);
    // The celebration of the round's win by its rank, held until it ends. There is none in a free game or on a
    // screen that wins one; with `quietSmallWins`, none for a small win without auto play.
    Routine CelebrateRound(bool quietSmallWins, CelebrationArt art);
    // The celebration of the free games' `total` as they close, held until it ends; then half a second.
    Routine CelebrateFreeGames(double total, CelebrationArt art);

    void OnIdle() override {}
    void LocalUpdate() override {}
    void SkipShow() override {}
};

// The reels' front in the stage, with the pay lines moved into it so that they are drawn over a veil put on the
// reels first. Returns the front.
Node& AddRingFront(Node& stage, SlotGame& game);
// The picture of the reels' frame, to give it another look.
Image* ReelFrameOf(Node& stage);

// An effect, from its start; with `one`, not while it is playing already.
void EffectMusic(const AudioTag& sound, bool one = true);

}  // namespace gh::ring
