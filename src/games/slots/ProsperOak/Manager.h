// ProsperOak: 243 ways with wilds and feature wilds worth three, a bet level that gilds the animals and unlocks the
// egg jackpots, a money tree that the wilds feed, and a free game whose animal the player picks: it lands tall, and
// slides over its reel when it wins. The round is the family's; here is where this game differs.
#pragma once

#include <set>

#include "games/slots/ProsperOak/Blur.h"
#include "games/slots/ProsperOak/Rules.h"
#include "games/slots/level_ways/LevelWaysGame.h"

namespace gh::prosper_oak {

// What the score lights on a board. Each symbol with a run of three reels or more, the wild and the feature wild
// included, frames its own cells and the wilds that stand in for it on those reels; a feature wild is framed only by a
// run of feature wilds. Every feature wild on the board plays its effect until the next spin, and so do the scatters
// of a run. Every wild plays its effect once, for 1.7 s, a wild of a run too: its one-off puts out the effect that the
// run lit. Only when the first reel holds the golden phoenix does no wild play it once, and the wilds of a run play on.
// Ordinary symbols are only framed.
struct WinCells {
    std::set<int> framed, animated, once;
    Cells All() const;  // a cell in several sets more than once
};
WinCells WinCellsOf(const Board& board, bool freeGame);

class ProsperOak_QvGM : public LevelWaysGame {
public:
    ProsperOak_QvGM();

    void OnStart() override;
    // The gold animals follow the level as it changes.
    void OnFrame() override;
    std::optional<Tap> NextFeatureTap() const override;
    void 關閉中獎動畫() override;

    PO_FreeType FreeType = PO_FreeType::None;  // chosen for the free game; every spin carries it
    Ref<PickBoard> freeChoice;
    Ref<Image> tree;
    int treeMeals = 0;                   // times the tree has eaten: as the game opens, and the wilds' coins
    std::array<Ref<Node>, 4> goldIcons;  // the gold animals, lit from levels 2 to 5
    Ref<Node> goldObject;                // the gold animals' heading, only while the game waits for a spin
    // Beside the eggs' result: the won prize's picture before its amount, and the bonus's after its own once found.
    Ref<Image> resultPrize, resultBonus;
    Ref<Node> playPanel;  // the bet bar, put away while the free game's choice or the eggs cover the screen
    // Over each cell of the reels, fixed while they roll: a ringing scatter's opening ("OP").
    std::array<Ref<Node>, 15> scatterOpenings;
    // Behind each reel's running pictures: the free game's while an animal is chosen, else the base game's.
    std::array<Ref<Image>, 5> stripBacks;
    BlurStrip blur;

protected:
    void OnIdle() override;
    void Resume() override;
    int PlayMode() const override { return static_cast<int>(FreeType); }
    // A round with a local jackpot says so only when its pick game is over.
    std::optional<bool> GameEndAfterScore() const override;

    // The stored result of the last round, its big animals as their animal, and its blanks as blanks while a free game
    // runs; without one, symbols at random from the scatter to the monkey and the four gold animals.
    void ShowFirstBoard() override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    void PaintCell(CellView& view, int cell) override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void OnReelLanded(int reel) override;
    void QuickResult() override;
    void ShowWins() override;
    AudioTag WinSound() const override;
    Routine ShowScore() override;
    // The shown win and credit take their final values as the score begins: there is no count-up.
    Routine CountUp() override;
    // A round that the server paid anything of its own holds the score 0.6 s, or until a tap; a round that won only
    // its local jackpot does not. The score ends no sooner than 0.1 s after it began.
    Routine Celebrate() override;
    Routine HoldEnd() override;
    bool WonFreeSpins() const override;
    bool SpinsByItself() const override;
    Routine OpenFreeGame() override;
    Routine ShowSettlement() override;

    std::vector<int> DealDeck(int tier) const override;
    int DrawFrom(std::vector<int>& deck) const override;
    int KindOf(int tier) const override { return tier; }
    void AfterPick(std::vector<int>& deck, int tier, const std::vector<int>& picks) override;
    double LocalJackpotPrize() const override;
    Routine PlayLocalJackpot(int tier, double prize) override;
    Routine ShowFound(int prize, double amount) override;
    void ShowResultPictures(int prize, bool bonus);
    // Marks an egg that is not the prize's as the eggs close, by the kind it shows.
    void MarkEgg(int egg, int kind);

    int RoundCelebrationType() const override;

private:
    static Wait RoomAtRest();
    // The server's win of the round without its local jackpot and the jackpot's bonus.
    double ServerOwnWin() const;
    bool FreeLook() const { return freeGame.bonusTime && FreeType != PO_FreeType::None; }
    void DressPasser(int reel, int passer, int symbol);
    void OnToldToStop(int reel);
    void ShowGoldIcons();
    // Shown while the game is idle outside free games and auto play; hidden through rounds, eggs and free games.
    void ShowGoldObject();

    void LightCell(CellView& view, int cell, bool on);
    void LightWinCells();

    WinCells winCells_;            // of the round in play
    bool effectsStopped_ = false;  // by the eggs, until the next spin
    RoutineHandle wildsOnce_;      // puts out the wilds that play their effect once
    int shownLevel_ = 0;           // the level the gold animals show
    bool quickStop_ = false;       // the reels are all being told to stop by a tap
    double scoreBegan_ = 0;
    bool resultClosed_ = false;  // the free game's result has closed, and the panel shows its normal face
    RoutineHandle resultClosing_;

    std::array<std::array<int, BlurStrip::kPictures>, BlurStrip::kReels> passerSlices_{};
    Routine ChooseFreeType();
    Routine SlideBigAnimals();
    void FeedTree();
    void FlyCoin(int cell);
    void EatCoins();
    // The reels on which the free game's big animal stands partly, to slide over them.
    std::vector<int> NudgedReels() const;
    bool ShowsOneRowOnly(int reel) const;
};

// A big animal stands one or two rows off the window on this reel: its cells at one end, blanks at the other. Only
// such a reel slides when the animal wins.
bool StandsShifted(const Board& board, int reel);

// A wild's coin on its way to the tree: its curve lasts 1.2 s, run at full pace for the first 0.75 s and at a fifth of
// it after that, so that the coin lands 3 s after it set off. The share of the way done after so many seconds.
inline constexpr float kCoinLife = 1.2f, kCoinFullPace = 0.75f, kCoinSlowPace = 0.2f;
constexpr float CoinFlightSeconds() {
    return kCoinFullPace + (kCoinLife - kCoinFullPace) / kCoinSlowPace;
}
float CoinFlightShare(float seconds);
// Where the coin is, on an arc of `height` (-5 to 4: below 0 it dips under the straight way).
Vec3 CoinFlightAt(Vec3 from, Vec3 to, int height, float seconds);

// What the free game's cell shows: the big animal's slices, or a blank.
std::string CellSprite(const Board& board, int cell, PO_FreeType type);

void BuildScene(Node& scene);

}  // namespace gh::prosper_oak
