// SunnyShore: forty lines on five reels of four, a wild beauty that pays as herself when that is better, and ten,
// fifteen or twenty free games for three, four or five starfish, which can also be bought.
#pragma once

#include "games/slots/SunnyShore/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SlotGame.h"

namespace gh::sunny_shore {

class SunnyShore_QvGM : public SlotGame {
public:
    SunnyShore_QvGM();

    void OnCreate() override;
    void OnStart() override;
    void 點擊命令() override;
    void 關閉中獎動畫() override;

    Ref<BuyPanel> IndepGameManager;
    // Stands in the buy button's place while a bought series runs.
    Ref<Node> buyGameInFreeGameUI;
    // Shines round the reels from a purchase's confirmation until its series is settled.
    Ref<Node> indepTransitional;
    // Over the free games' box: child 0 tells what wins them and shows in the base game alone; child 1 is their name.
    Ref<Node> horizontalTitle;
    // The wave that sweeps over the screen as a series opens and as it closes; its clip is "Wave".
    Ref<Animator> Wave;
    // From the confirmation of a purchase, or a seat taken inside a bought series, until that series is settled.
    bool IsBoughtSeries = false;
    // The shine round the reels and the bought shore: from the confirmation of a purchase until its series is
    // settled. A seat taken inside a bought series shows its mark alone.
    bool BoughtLook = false;

    // The numbers beside the reels of the lines that a win lights, while they are lit; none otherwise.
    bool ShowsLineMark(int line) const;
    // From the end of a spin's show until the next spin is asked for, in auto play too; not while a series is
    // settled, until its celebration starts.
    bool CanBuyGame() const;

private:
    void WireBuyPanel();
    Outcome Evaluate(const Board& board) override;
    void OnIdle() override;
    Routine BeforeSpin() override;
    void FreeRunStart() override;
    bool WonFreeSpins() const override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    bool HasResult() const override;
    Routine WaitServer() override;
    void SendBet() override;
    void StartRound() override;
    Board ResultBoard() const override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;
    void ShowWins() override;
    Routine ShowFeatures() override;
    Routine CountUp() override;
    Routine ShowSettlement() override;
    Routine Celebrate() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void Resume() override;
    void LocalUpdate() override;

    // What a banner announces: the games that the spin's starfish give, else (a bought series) the server's count.
    int Announced(int serverCount) const;
    // The reel-roll sound of a teaser.
    void Roll();
    void PlayWave(float speed);
    void FadeScenery(bool in = true);
    void Highlight(CellView& view, int cell, bool on) const;

    int rollEnd_ = 0;           // reels landed in this spin
    bool keepsLights_ = false;  // the win show closes, but what it lit stays lit
    bool winMarks_ = false;     // the line numbers show the lit lines
    bool settling_ = false;     // a finished series is being settled
};

// A board for the stand-alone test mode: at most one starfish on a reel, and on a reel before its starfish at most
// three wilds, the draws after them turning into sevens.
Board SetResult();

void BuildScene(Node& scene);

}  // namespace gh::sunny_shore
