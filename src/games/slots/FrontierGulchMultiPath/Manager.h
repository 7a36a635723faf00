// FrontierGulchMultiPath: six reels whose heights change with every spin, ways that multiply the heights, badges that
// count 2, 3 and 5, and free games whose badges slide from one spin's places to the next. The round is the kit's;
// here is where this game differs.
#pragma once

#include "games/slots/FrontierGulchMultiPath/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SlotGame.h"

namespace gh::frontier_gulch_multi_path {

class FrontierGulchMultiPath_QvGM : public SlotGame {
public:
    FrontierGulchMultiPath_QvGM();

    // --- Wired by BuildScene ---
    Ref<Text> multiPaths;  // the ways, multiplied up as the reels land
    Ref<BuyPanel> indepGameManager;
    Ref<Node> indepTransitional;  // flashes over the buy button as a purchase is confirmed
    Ref<Node> badgeLayer;         // the badges that slide in a free game
    Ref<Text> debugText;          // the developer's display, for testers

    bool CanBuyGame = true;

    // In the developer's test mode (TsetStaticVar) the game sits in the test room.
    void OnCreate() override;
    void OnStart() override;
    void QuickResult() override;
    // A tap that asks for a spin turns the spin button to its stop face until the reels have stopped.
    void 點擊命令() override;
    void 發出開始訊號() override;
    void 關閉中獎動畫() override;
    // The flags of the round, a line each.
    std::string DisPalyDebug() const;
    // Way wins take the free game's multiplier whenever the round holds a free game, the spin that wins it included.
    // In the developer's test mode (TsetStaticVar) a paying scatter sets up a free game of 3 spins at 1.
    Outcome Evaluate(const Board& board) override;

protected:
    void ShowFirstBoard() override;
    void Resume() override;
    void StartRound() override;
    void ReelRoll() override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void OnReelLanded(int reel) override;
    void SendBet() override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    void ShowWins() override;
    AudioTag WinSound() const override;
    void SkipShow() override;
    Routine BeforeSpin() override;
    Routine ShowFeatures() override { return {}; }
    Routine ShowSettlement() override;
    Routine ShowScore() override;
    Routine Celebrate() override;
    void LocalUpdate() override;
    bool CheckArtWinCredit(bool End, double SlowTime) override;
    void PaintCell(CellView& view, int cell) override;

private:
    // A purchase has been confirmed, or the spin it bought is out or being shown.
    bool BoughtSeriesStands() const;
    // The spins go out bought: from a confirmed purchase until the settlement of the series it buys, or of a bought
    // series taken up again.
    bool BuysTheSpins() const { return boughtSeries_ || IsBuySpin(); }
    // The box stands once the free game's opening is over, and from a confirmed purchase to the end of its series.
    bool BoxUp(const FreeGameTracker& game) const;
    void ShowBoard(const Board& board);
    void FitReel(int reel);
    void ShowWays(int ways);
    // The badges of the last spin, where they stood.
    void LockPastBadges();
    void SlideBadges();
    void HideBadges();
    Vec2 CellSizeOf(int reel, int height) const;
    // A row's middle on its reel, and on the reels.
    Vec2 RowSpot(int reel, int row, int height) const;
    Vec2 SpotOf(int reel, int row, int height) const;
    Vec2 BadgeSize(int reel, int height) const;
    Routine RunDebugDisplay();
    Routine SoundPayout();
    // The scatter marks of the spin's scatters, or at rest on every cell.
    void PlayMarks(bool on);
    bool ScattersShown() const;
    bool ScattersFollowWays() const;
    float PayoutSeconds() const;
    // The longest of the clips that the ways' cells play.
    float WaysClipSeconds() const;
    float AwardShowSeconds() const;
    void CelebrateFreeGame();
    void EndPayout();

    void DressPasser(int reel, int passer);

    int ways_ = 0;
    // The symbol and picture that each running picture took, by reel, to dress it again at another height.
    std::vector<std::vector<std::pair<int, Sprite>>> passing_;
    Board past_;  // the board of the spin before, for the sliding badges
    std::vector<Ref<Image>> badges_;
    RoutineHandle payout_;
    RoutineHandle showCut_;      // the end of a base spin's celebration cuts its win show's sounds short
    bool spinWinShown_ = false;  // in the free games' box
    bool openingOver_ = false;   // the free game's banner has given way to its box
    bool freeGameUp_ = false;    // the free game runs on screen: from the end of its opening until it is over
    bool boughtSeries_ = false;  // from a confirmed purchase until the settlement of the series it buys
    bool countHidden_ = false;   // the box's count of spins, from a confirmed purchase until its free game opens
};

void BuildScene(Node& scene);

}  // namespace gh::frontier_gulch_multi_path
