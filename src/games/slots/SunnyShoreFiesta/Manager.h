// SunnyShoreFiesta: a 7 x 7 grid that falls, clusters of five and more, wilds that appear on erased cells, and free
// games that the client counts itself. Each cascade step is a request of its own, asked for while the step before is
// still being shown. Manager.cpp has the spin and the cascade, FreeGame.cpp the free games, the purchase and the
// recovery of a round the server still holds.
#pragma once

#include "games/debug/DebugOverlay.h"
#include "games/slots/SunnyShoreFiesta/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/FallingGrid.h"
#include "slot/kit/SlotGame.h"

namespace gh::sunny_shore_fiesta {

// The step's win over the grid, and the cluster wins that float up from their clusters.
class SunnyShoreFiesta_UIManager : public Component {
public:
    Ref<Node> CountWin;
    Ref<Text> CountWinText;
    std::vector<Ref<Text>> floating;  // idle when hidden
    Ref<Node> Wave;
    Ref<Node> Bubble;
    Ref<Animator> Dancer;
    Ref<FallingGrid> grid;
    std::array<Ref<Node>, 3> ReelBackGround;  // the main game, won free games, bought free games
    Ref<Node> BuyFreeButtonMaskObj;
    Ref<Node> BG_Night;

    int AnimatingCompNum = 0;
    // Halfway through the wave, as the scene turns: the free games' box comes or goes with it.
    std::function<void(bool toFreeGame)> onTurn;

    void ChangeReelBG(int index);
    void ChangeBG(bool night);
    // 1 in free games, 2 in the main game; the pose 2 while a win shows.
    void SetShowGirlState(int sg, int p);
    void CallTotalCountWin(double credit);
    void CallGroupWin(double credit, Vec2 at);
    Routine PlayWave(bool toFreeGame, bool bought);
    Routine PlayBubble();
};

class SunnyShoreFiesta_QvGM : public SlotGame {
public:
    SunnyShoreFiesta_QvGM();

    // --- Wired by BuildScene ---
    Ref<FallingGrid> ReelsController;
    Ref<SunnyShoreFiesta_UIManager> UIManager;
    Ref<BuyPanel> buyPanel;
    Ref<SunnyShoreFiesta_DeBug> DebugCtrl;
    bool DebugMode = false;

    // --- The round ---
    SunnyShoreFiesta_Calculate Calculator;
    double CountWin = 0;  // of the step on screen
    double SetWin = 0;    // of the whole round
    double FGTotalWin = 0;
    double FGFirstSetWin = 0;
    int FreeGameRestNum = 0;
    bool BuyFreeSocketFlag = false;    // requests go out as a bought game
    bool BuyFreeGameModeFlag = false;  // a bought game is being played

    void OnStart() override;
    void OnFrame() override;
    Routine WaitServer() override;
    void QuickResult() override;
    void 點擊命令() override;
    void 關閉中獎動畫() override;
    bool NextSpinIsFree() const override;
    // A free game waits for the spin button, unless auto play is on.
    bool SpinsByItself() const override { return false; }
    bool CheckBGM() override;

    int GetFreeGameRestNum() const { return FreeGameRestNum; }
    void PlusFreeGameRestNum(int n);

protected:
    // --- The spin (Manager.cpp) ---
    void ShowFirstBoard() override;
    void OnIdle() override;
    void SendBet() override;
    bool HasResult() const override;
    Board ResultBoard() const override;
    void StartRound() override;
    void 局數計數() override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    bool ReelsAtRest() const override;
    void PaintTile(CellView& tile, int symbol) const;
    void OnTileLanded(int symbol) const;

    // --- The score and the cascade (Manager.cpp) ---
    Routine ShowScore() override;
    std::optional<bool> GameEndAfterScore() const override;
    void SkipShow() override {}

    // --- Free games, the purchase and the recovery (FreeGame.cpp) ---
    void Resume() override;
    Routine BeforeSpin() override;
    void LocalUpdate() override;
    Routine EnterFreeGames();
    Routine ExitFreeGames();
    void BuyConfirmed();
    void EndBoughtMode();
    bool CheckBuyFreeAvailable() const;

private:
    // The server's figures of the step on screen, taken before the next step is asked for.
    struct StepFigures {
        double win = 0;
        double credit = 0;
    };

    void CalculateFirstCount();
    void SetRespin();
    bool CalculateScatter();
    void GeneralScoreAnimation();
    void GeneralScatterAnimation();
    Routine CountStep(StepFigures figures);
    bool CheckArtWinCredit(bool End, double SlowTime) override;
    Routine Cascade();
    Routine BigWin();
    Routine PlayBigWin(int level, float seconds, double win);
    StepFigures TakeFigures() const;

    StepFigures figures_;
    double featurePrice_ = 0;     // what every request of a bought game carries
    bool recovered_ = false;      // the first idle after a recovery holds for a second
    bool recovering_ = false;     // ...and is holding
    bool respinning_ = false;     // a cascade step's grid is awaited, or its columns move
    bool endsFreeGames_ = false;  // the round on screen is the last free game
    bool startsFreeGames_ = false;
    const char* subState_ = "None";  // for the developer's overlay
};

void BuildScene(Node& scene);

// The scale of the free games' end panel's two wins, by the length of the longer, in characters.
float SettlementScale(std::size_t longest);
// Where the end panel writes the free games' win and the feature's, side by side, from the middle of their band: a
// little lower the longer the longer of them is, and from eleven characters drawn in towards the right.
std::array<Vec2, 2> SettlementPlaces(std::size_t longest);

}  // namespace gh::sunny_shore_fiesta
