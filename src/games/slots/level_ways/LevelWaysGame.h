// The ways slots whose bet goes out as a level. The level unlocks a local jackpot of four prizes one by one; a round
// that wins one opens a pick game at the next idle, before any free-game show: the player picks until one prize has
// turned up three times, and it is always the prize that the server sent.
#pragma once

#include <array>

#include "slot/kit/PickBoard.h"
#include "slot/kit/SlotGame.h"

namespace gh {

// What the local jackpot looks and sounds like. Prizes are numbered 0 to 3, from the smallest.
struct LocalJackpotStyle {
    std::array<Phrase, 4> names;
    std::array<look::Tone, 4> tones;
    std::array<std::function<double()>, 4> amounts;  // what the panel shows, read every frame
    Phrase title;
    std::string coin;    // the face-down pick
    std::string prize;   // "<prize><n>" is the face of prize n
    std::string vessel;  // what the coins come out of
    AudioTag levelUp, topLevel, jump, release, pick, threeAlike, won;
    int coins = 12;
    int mostPicks = 9;
    float idleSeconds = 10;        // before the coins open by themselves
    float autoOpenSeconds = 1.2f;  // one by one, then, in their order
};

// The four prizes in a row, those the level has not unlocked dimmed.
class LevelJackpotPanel : public Component {
public:
    static LevelJackpotPanel& AddTo(NodeArg parent, Vec2 at, Axis axis, const LocalJackpotStyle& style);
    void OnFrame() override;

    Ref<Node> bar;

private:
    void ShowLevel(int level);

    const LocalJackpotStyle* style_ = nullptr;
    std::array<Ref<Node>, 4> pills_;
    int level_ = 0;
};

class LevelWaysGame : public SlotGame {
public:
    explicit LevelWaysGame(LocalJackpotStyle style);

    const LocalJackpotStyle style;
    Ref<PickBoard> jackpotPick;
    Ref<LevelJackpotPanel> jackpotPanel;
    Ref<Node> vessel;

    std::optional<Tap> NextFeatureTap() const override;

protected:
    void OnStart() override;
    void OnIdle() override;
    void StartRound() override;
    // The local jackpot first, then the free game's shows.
    Routine BeforeSpin() override;
    // Until its prize is found, the shown credit and win leave it out, and the score celebrates nothing.
    bool CheckArtWinCredit(bool End, double SlowTime = 1) override;
    Routine Celebrate() override;
    // The pick game of the round's tier; by the end the prize is in the shown credit.
    virtual Routine PlayLocalJackpot(int tier, double prize);
    // After the pick game outside a free game; by default the celebration of the prize.
    virtual Routine AfterLocalJackpot(double prize);

    // The round won a local jackpot.
    static bool HasLocalJackpot();
    // The round's prize, when HasLocalJackpot.
    static double LocalJackpotPrize();

private:
    // The shown credit and win as they will be once the round is settled, less the prize.
    void ShowWithoutPrize();
    Routine Intro();
    // Sets found_ to the prize turned up three times, or -1 if the picks ran out first.
    Routine PickUntilThreeAlike(std::vector<int> deck);
    Routine ShowFound(int prize, double amount);

    bool prizeHeld_ = false;
    std::vector<int> picks_;  // the prizes turned up, in order
    std::vector<int> coins_;  // and where
    int found_ = -1;
};

// Adds the pick game, hidden, and wires it into the game.
void AddLocalJackpot(Node& scene, LevelWaysGame& game, Vec2 panelAt, Axis panelAxis);

}  // namespace gh
