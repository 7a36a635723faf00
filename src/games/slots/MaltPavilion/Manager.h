// MaltPavilion: thirty lines under five beer mugs. Beer cups fill the mugs, a full mug turns its reel into a Wild
// Prost reel for three rounds, and three scatters open a free game on up to four boards, unlocked by the server and
// played as counted auto play. The round is the kit's; here is where this game differs.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/MaltPavilion/MugRow.h"
#include "games/slots/MaltPavilion/Rules.h"
#include "lobby/HistoryPage.h"
#include "slot/kit/BoardSet.h"

namespace gh::malt_pavilion {

GH_ENUM(MaltPavilion_Song, NormalGame, NormalGame_YouWin, FreeGame);
GH_ENUM(MaltPavilion_Sound, RollStart, RollStop, OtherBingo, ScatterHit, Beer, ScatterBingo, WildProst, WildProstLight,
        FreeGame_Into, GoldenScatterHit, FreeGame_End, Axis);

// The scatters that the base reels count as they land, for the anticipation: in cell order and one a landing, while
// the reels run at their own pace and untapped. From the second on, every reel that lands watches the next, whatever
// comes, and a tap after that changes nothing.
struct ScatterWatch {
    int counted = 0;
    bool reached = false;

    // A reel has landed; true if it now watches the next.
    bool Landed(int reel, const Cells& scatters, bool counts);
};

class MaltPavilion_QvGM : public SlotGame {
public:
    MaltPavilion_QvGM();

    void OnCreate() override;
    void OnStart() override;
    // Once the result is in, the spin button offers to stop the reels, until they have stopped.
    Routine WaitServer() override;
    bool CheckBGM() override;
    void 關閉中獎動畫() override;

    // A tap on the base reels while they roll or their win shows: the spin button's tap, which no spin starts.
    void TouchReels();
    // The covers of the boards by the count that the server unlocks, 1 to 4; any other count leaves them as they are.
    void GroupUnlockUIController();

    // --- Wired by the scene ---
    Ref<Node> FingerTouchArea;  // over the base reels; hidden while the free game plays
    Ref<Node> baseStage;
    Ref<Node> freeStage;
    Ref<BoardSet> boards;
    Ref<MugRow> baseMugs;
    std::vector<Ref<MugRow>> boardMugs;
    std::vector<Ref<Node>> covers;  // over boards 2 to 4 while they are locked
    Ref<Node> goldenCounter;
    Ref<Text> goldenCount;

    // The boards in play, and what each of them wins.
    const std::vector<Board>& FreeBoards() const { return freeBoards_; }
    const std::vector<Outcome>& BoardOutcomes() const { return boardOutcomes_; }

protected:
    bool HasResult() const override;
    void Resume() override;
    bool WonFreeSpins() const override;
    // The free spins go by the counted auto play that the free game sets, and by nothing else.
    bool SpinsByItself() const override { return false; }
    Routine BeforeSpin() override;
    void 局數計數() override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    bool ReelsAtRest() const override;
    void QuickResult() override;
    void OnReelLanded(int reel) override;
    Board ResultBoard() const override;
    Routine ShowScore() override;
    void ShowWins() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

private:
    Routine OpenFeature();
    Routine ShowResumedOpening();
    Routine PourBeer();
    Routine Settle();
    // Every song stops at once.
    static void CloseSongs();
    void EnterBoards(bool on);
    void ShowCovers(int unlocked);
    Routine FlyStars();
    void TakeAutoPlay(int spins);
    void GiveAutoPlayBack();
    void SpinButtonsHearTaps(bool hear);
    int SpinSymbol() const;

    std::vector<Board> freeBoards_;
    std::vector<Outcome> boardOutcomes_;
    std::vector<Cells> goldenCells_;  // by board
    int golden_ = 0;                  // golden scatters counted in this free game
    int newGolden_ = 0;               // landed in the spin being shown
    bool wasEndless_ = false;         // auto play was endless when the free game began
    bool resumed_ = false;            // the free game was taken up again on entering, and has not yet settled
    bool started_ = false;            // the scene's start is over
    bool resumedOpening_ = false;     // the banner shows a resumed free game's opening
    ScatterWatch watch_;
};

void BuildScene(Node& scene);
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::malt_pavilion
