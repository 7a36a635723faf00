// The manager of MightyJoker. The server sends a round's whole cascade at once: its screens as they are paid, and the
// same before the big jokers copied themselves. It is worked out before the reels move; the reels land on the first
// screen, and the show then plays the steps one after another. Manager.cpp has the bet, the idle state and the roll,
// Show.cpp the cascade, FreeGame.cpp the free game, Scene.cpp the screen.
#pragma once

#include "games/slots/MightyJoker/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/Cascade.h"
#include "slot/kit/DailyOpening.h"
#include "slot/kit/SuspendedAuto.h"

namespace gh::mighty_joker {

// The multipliers of the ladder, one of them lit: the base game's, or in a free round the free rounds'.
class MultiplierLadder : public Component {
public:
    static MultiplierLadder& AddTo(NodeArg parent, Vec2 at);

    void Show(int rung, bool freeRound);

private:
    std::array<Ref<Image>, kMultiply.size()> rungs_;
    std::array<Ref<Text>, kMultiply.size()> values_;
    Ref<Text> sign_;
};

// The shows of the free game, each with its bought twin: the start, the extra rounds and the settlement, the flash
// between a show and the game, and the boards that stand while it plays.
struct FreeGameShows {
    Ref<Node> blackMask;
    Ref<Skeleton> FGStartSke, indepStartSke;
    Ref<Skeleton> FreeGame_More, indepFreeGame_More;
    Ref<Skeleton> settlement, indepSettlement;
    Ref<Skeleton> bling;
    Ref<Animator> FGStartBoard;                                // the counter's board as it comes in ("ShowNum")
    Ref<Skeleton> BoardFX;                                     // and its light
    Ref<Node> indepBG;                                         // the bought game's backdrop
    Ref<Node> indepTopBoard;                                   // and its mark over the reels
    Ref<Animator> frameAnim;                                   // the reels' frame glows in a bought game
    Ref<Animator> mulAnim;                                     // and the ladder's frame
    Ref<Node> activeAnim;                                      // where the buy button stood, while one is bought
    std::array<Ref<Text>, 2> startCount, moreCount, totalWin;  // of the won and the bought show
};

class MightyJoker_QvGM : public SlotGame {
public:
    MightyJoker_QvGM();

    // --- Wired by the scene ---
    Ref<BuyPanel> indepGameManager;
    Ref<DailyOpening> opening;
    Ref<StepScore> roundWin;  // the step's win, over the reels
    Ref<Node> multiplyBot;    // the step's multiplier beside it
    Ref<Image> mulNum;        // the multiplier's digit
    Ref<Image> mulNum10;      // the "0" after it, for 10
    Ref<Animator> mulAnimator;
    Ref<Node> combo;
    Ref<Text> comboText;
    Ref<Animator> comboAnim;
    Ref<MultiplierLadder> ladder;
    std::array<Ref<Skeleton>, kReels> decks;  // a deck over each reel deals its cards
    Ref<Node> flyLayer;                       // where the big jokers' copies travel
    std::array<Ref<Node>, 2> fingers;         // point at the buy button while its dialog is closed
    FreeGameShows shows;

    // --- The round ---
    CascadeRound round;
    double SingleGameScore = 0;      // the step's win, with its multiplier
    double SingleGameBaseScore = 0;  // and before it
    int comboCount = 0;              // winning steps in this round
    bool chk_ScatterAward = false;

    void OnStart() override;
    void OnCreate() override;
    void OnFrame() override;
    Routine WaitServer() override;
    bool CheckBGM() override;
    void 關閉中獎動畫() override;

    // A free round, which climbs the higher ladder; not the spin that wins the free game.
    static bool IsFreeRound();
    // The shown multipliers: the ladder at this rung, and the step's badge.
    void MulImage(int curMul, bool voiceOn);
    // The ladder that stands: the free game's once its boards are up, at the rung last set for it, else the base
    // game's.
    void ShowLadder();
    void HideCombo();
    void ReturnScatter();
    // The seat was taken up again in a free game with rounds left, which the seat's reply tells as a game left
    // unfinished.
    static bool FreeGameToTakeUp();

private:
    // --- Manager.cpp ---
    void ShowFirstBoard() override;
    void Resume() override;
    void OnIdle() override;
    Routine BeforeSpin() override;
    bool SpinsByItself() const override;
    bool NextSpinIsFree() const override;
    // The testers' automatic buying is on, and no free game runs.
    static bool TestIndep();
    void RollStart() override;
    void 局數計數() override;
    double CreditDeducten() override;
    bool HasResult() const override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    bool Anticipates(int reel) const override;
    Routine ReelStop() override;
    void QuickResult() override;
    // A reel is told to stop: one with anticipation shows its frame, calls out and runs on first.
    Routine RollStop(int reel);
    void DealAll();
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    void LocalUpdate() override;
    void BookFreeGameOffline();

    // --- Show.cpp ---
    Routine ShowScore() override;
    Routine HoldEnd() override;
    void SkipShow() override {}
    // A tap that cuts a celebration short leaves the closing to the round's end, which closes the celebration alone.
    bool SkipClosesShow() const override { return false; }
    void CelebratAnim_Start(int type, float seconds, double win) override;
    // The celebration of a round's win, or of a free game's total, and its hold: ranked by `win`, writing `shown`.
    Routine HoldAward(double win, double shown);
    Routine AwardAnimation();
    Routine ShowJokers(int step);
    Routine WildTrans(int step);
    void ShowStepWins(const CascadeStep& step);
    void AnimationEnd(const CascadeStep& step);
    Routine Refill(int step);
    Routine MultiplyText(int curMul);
    Routine ShowCombo();
    Routine CelebrateVibration(float seconds);
    void SettleShownCredit();
    void AllClose();
    void LayerUp(int step);
    void Darken(int reel, bool on);
    void DarkenAll(bool on);
    void Light(int cell);
    void Tint(int cell);
    // Paints a cell with the figure of its code, playing the clip.
    void PaintFigure(int cell, int code, std::string_view clip, bool loop);

    // --- FreeGame.cpp ---
    Routine ScatterWin(bool bought);
    Routine FGStartAnim(bool bought);
    Routine ExtraRoundAnim(bool bought);
    Routine FGEndAnim(bool bought);
    Routine DelaySkeAnim();
    // The flash after a show; the free game's screen follows it, coming or going.
    Routine Flash();
    void ShowBoards();
    // The bought game's backdrop, mark and the buy panel's active mark; once it runs, its frames too.
    void ShowBought(bool on, bool running);

    SuspendedAuto suspended_;
    Cells lit_;                        // cells that stand out of the darkening: winners
    Cells raised_;                     // and scatters
    std::array<bool, kReels> dark_{};  // reels darkened
    int scatterNum_ = 0;               // landed this spin
    int baseRung_ = 0;                 // of the base game's ladder
    int freeRung_ = 0;                 // of the free game's, set also by the round that wins a free game
    bool prewin_ = false;              // the anticipation's call has been made this spin
};

void BuildScene(Node& scene);

}  // namespace gh::mighty_joker
