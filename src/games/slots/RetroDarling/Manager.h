// RetroDarling: a boulevard at night, twenty-five lines over four rows, lips as wilds, twelve stamps on the middle
// reels and free games opened by sports cars, in which lips on the stamps stay until the stamp counter starts over.
#pragma once

#include "games/slots/RetroDarling/Rules.h"
#include "games/slots/RetroDarling/Stamps.h"
#include "games/slots/line_four/LineFourGame.h"

namespace gh::retro_darling {

class RetroDarling_QvGM : public LineFourGame {
public:
    RetroDarling_QvGM();

    void BuildScene(Node& scene);
    void OnStart() override;

    // The free game's steps, as the round and the resumed game see them.
    enum class FreeGame_Enum { None, Start, Playing, Settlement, End };
    FreeGame_Enum Step() const { return freeGame_Enum_; }
    // The settlement's game win and feature win, side by side, are drawn smaller when the longer of them has more
    // than 8 characters, and smaller again past 10.
    static float SettlementFigureScale(std::size_t longest);
    // The settlement: the total over the game win, on the left, and the feature win, on the right.
    static BannerText SettlementBanner(double gameWin, double featureWin);

private:
    // The free-game record, as the round store holds it for this round.
    struct RetroDarling_FreeGameInfo {
        bool isFreeGame = false;
        int TotalRound = 0;
        int Round = 0;
        double TotalWin = 0;
        double FeatureWin = 0;

        double GameWin() const { return TotalWin - FeatureWin; }
    };

    AudioTag BackgroundSong() const override;
    bool SpinsByItself() const override { return freeGame_Enum_ == FreeGame_Enum::Playing; }
    bool WonFreeSpins() const override { return false; }
    void Resume() override;
    Routine BeforeSpin() override;
    void StartRound() override;
    void RollStart() override;
    Board ResultBoard() const override;

    Outcome Evaluate(const Board& board) override;
    void OnReelLanded(int reel) override;
    void PaintCell(CellView& view, int cell) override;

    Routine ShowScore() override;
    void ShowWins() override;
    // Only a line win's symbols hold the round's end; the cars lit by themselves don't.
    bool SymbolsAnimEnd() const override { return outcome.wins.empty() || LineFourGame::SymbolsAnimEnd(); }
    void PlayWinSound() const;
    void StampAward(bool inFreeGame);
    void StickyWilds();
    Routine OpenFreeGame() override;
    Routine CloseFreeGame();
    // The transition out, from the settlement's end; at its end the free game is over on screen.
    Routine ClosingTransition();
    void FreeGameEnd();
    void LocalUpdate() override;
    void ShowCounter();
    int FreeSpinsCount() const;
    bool StampsCount() const;

    Ref<StampBoard> stamps_;
    Ref<Node> transitions_;  // sweeps across the screen as the free game closes
    FreeGame_Enum freeGame_Enum_ = FreeGame_Enum::None;
    RetroDarling_FreeGameInfo record_;
    bool resumed_ = false;  // the scene opened into a free game, which spins on by itself
    Board landing_;         // what the reels stop on
    Board final_;           // what pays: in a free spin the board with its sticky wilds
};

void BuildScene(Node& scene);

}  // namespace gh::retro_darling
