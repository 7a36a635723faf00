// GhostRover: 243 ways, three kinds of free game, and a hold-and-spin game for six tires. Manager.cpp has the spin and
// its score, FreeGame.cpp the free game's opening and closing.
#pragma once

#include "games/slots/GhostRover/DashBoard.h"
#include "games/slots/GhostRover/RespinGame.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SingleBetGame.h"

namespace gh::ghost_rover {

class GhostRover_QvGM : public SingleBetGame {
public:
    GhostRover_QvGM();

    void OnCreate() override;

    GhostRover_DashBoard drifter_DashBoard;
    Ref<GhostRover_RespinGameManager> RespinGameManager;
    Ref<BuyPanel> IndepGameManager;
    Ref<Node> FreeGameActive;  // marks a bought round

    void OnStart() override;
    void ReelRoll() override;
    void QuickResult() override;
    // The round's win text. A win of 0 empties it, so that it holds no amount.
    void WinTextShow(double win);
    bool WinTextState() const { return winTextHolds_; }
    // Test mode: the round's boards drawn in the server's place, a hold-and-spin game's boards after its base board.
    void SetResult();

private:
    // --- The spin ---
    void ShowFirstBoard() override;
    void OnIdle() override;
    void StartRound() override;
    void 局數計數() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void PlayRespinPreAnim(int reel);
    void ResetRespinPreAnim();
    void PlayStopSoundAfter(float seconds);
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    void PlayAppearAnim(int cell);
    bool ReelsAtRest() const override;
    bool IsFixed(int cell) const { return &reels->Front(cell) != &reels->Cell(cell); }

    // --- The score ---
    Routine ShowScore() override;
    // A round that opened the hold-and-spin game has reported its end before the game did.
    std::optional<bool> GameEndAfterScore() const override;
    void ShowWins() override;
    void PlayAddSpinAnim(int cell);
    Routine ShowRespinGame();
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void OpenCelebrateAnimation(double win);
    void SkipShow() override {}

    // --- The free game ---
    Routine BeforeSpin() override;
    bool WonFreeSpins() const override { return CheckFreeGame() && !freeGame.bonusTime; }
    Routine OpenFreeGame() override;
    Routine EndAnim();
    void ReConnect() override;
    void LocalUpdate() override;

    FreeGameType freeGameType_ = FreeGameType::None;
    bool freeGameOpening_ = false;    // till the opening board has closed
    bool winTextHolds_ = false;       // the round's win text holds an amount, shown or not
    bool buyBackInFreeGame_ = false;  // a hold-and-spin game's closing has brought the buy button back
    std::optional<GhostRover_RespinGameInfo> respinGameInfo_;
    music::OncePerFrame landing_;
    std::vector<RoutineHandle> stopSounds_;  // the reels' stop sounds still to come
};

void BuildScene(Node& scene);

}  // namespace gh::ghost_rover
