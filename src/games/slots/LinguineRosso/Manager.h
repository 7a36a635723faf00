// LinguineRosso: twenty-five lines where the first cell decides, and tomatoes that carry values. A green one among
// six tomatoes starts the respin game, three yellow ones the four-board game; the server sends every respin of a
// feature with the round that starts it, and the game plays them back one by one, each with its game end.
#pragma once

#include <array>

#include "games/slots/LinguineRosso/RespinCounter.h"
#include "games/slots/LinguineRosso/Rules.h"
#include "games/slots/LinguineRosso/Tomatoes.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/PlayedBack.h"

namespace gh::linguine_rosso {

// Where a running feature stands.
struct LinguineRosso_BonusInformation {
    int spins = 0;       // respins left, as shown
    int Totalspins = 0;  // respins played so far in the feature
    int mutiplier = 0;   // the feature's win in total bets, while it runs
    bool bonusTime = false;
    bool smallbonusTime = false;
    bool yellowTomatoAnim = false;
};

class LinguineRosso_QvGM : public PlayedBackGame {
public:
    LinguineRosso_QvGM();

    // --- Wired by the scene ---
    std::array<Ref<HoldBoard>, kBoards> boards;  // the feature's boards; 0 takes the main board's place
    std::array<Ref<Node>, kBoards> closedCovers;
    std::array<Ref<Node>, kBoards> respinFrames;
    Ref<Node> features;
    Ref<RespinCounter> respinCounter;

    LinguineRosso_BonusInformation bonus;

    void OnCreate() override;
    void OnStart() override;
    bool CheckBGM() override;
    // At the idle between a feature's respins, the press plays the next one from the stored lists, whatever the
    // credit: no bet goes out.
    void 點擊命令() override;

    // What kind of board each step of the round shows.
    enum class Kind { Base, Respin, FourBoard };

protected:
    std::vector<Board> ResultBoards() const override;
    void StartRound() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    bool Anticipates(int reel) const override;
    void ReelRoll() override;
    void QuickResult() override;
    bool ReelsAtRest() const override;
    void LocalUpdate() override;
    void 關閉中獎動畫() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

    // Each respin counts against counted auto play, as a spin does: the store holds no free round of this game. Its
    // stake is not taken.
    void RollStart() override;
    void Resume() override;
    Routine BeforeSpin() override;
    bool WonFreeSpins() const override { return false; }
    // A feature's respins follow one another by themselves, with no press and no request.
    bool SpinsByItself() const override { return HasNextStep(); }
    bool NextSpinIsFree() const override { return HasNextStep(); }
    Routine ShowScore() override;
    Routine HoldEnd() override;
    // A jackpot is shown after the round that brings it, a feature's first round included; its respins and the
    // feature's own show bring no broadcast, and end without it.
    bool ShowsJackpot() const override { return PlayedBackGame::ShowsJackpot() && Step() == 0; }

private:
    struct StepList {
        std::vector<Board> boards;
        std::vector<Kind> kinds;
        std::vector<std::vector<int>> values;
    };
    // The round's board, then the respins that its lists hold for the feature it starts, if any.
    StepList ReadSteps() const;
    Kind KindAt(int step) const { return kinds_.at(step); }
    const TomatoRecord& Tomatoes(int board = 0) const { return tomatoes_.at(board); }
    Board BoardOf(int step, int board) const;
    std::vector<int> ValuesOf(int step, int board) const;
    bool InPlay(int board) const { return inPlay_.at(board); }
    // The boards whose reels a respin turns: on the four boards all of them, the closed ones too.
    bool Turns(int board) const { return InPlay(board) || KindAt(Step()) == Kind::FourBoard; }

    void PaintFeatureCell(int board, CellView& view, int cell);
    // The tomatoes that a call plays on, by colour.
    enum class Pick { Red = kRed, Green = kGreen, Yellow = kYellow, RedAndYellow, All };
    void PlayTomato(ReelSet& shown, int cell, TomatoColor color, int value, TomatoPhase phase, std::string_view name,
                    bool loop);
    // Every tomato of the picked colours on the boards on show (in a feature, those in play). `landedOnly`: those that
    // were not there before this spin. `skipKept`: announced yellow tomatoes that were there keep their announcement.
    void PlayTomatoes(Pick pick, TomatoPhase phase, std::string_view name, bool loop, bool landedOnly = false,
                      bool skipKept = true);
    // The respins' tomatoes, red and yellow, as they wait; yellow ones keep their announcement once it is made.
    void PlayWaitingTomatoes(bool skipKept = true);
    void PlayTomatoSettlement();
    void AnnounceYellowTomatoes(int reel);
    Routine StopShow();
    Routine FrameSpin(int board);
    void ShowLineWins();
    Routine ShowBaseRound();
    Routine ShowRespin();
    Routine ShowFourBoardRespin();
    Routine OpenRespinGame();
    Routine OpenFourBoardGame();
    // The four boards' ending takes their count of respins away as its board comes in.
    Routine SettleFeature(bool fourBoards);
    Routine EndRespinGame();
    Routine EndFourBoardGame();
    Routine CelebrateFeature(int multiple);
    Routine Recap(int multiple);
    Routine SleepTomatoes();
    void PlaceBoards(bool fourBoards);
    void ShowFeatureBoards(bool on);
    void RestOnMainBoard();
    void FadeMainBoard();
    void Settle();
    void EndFeature();
    // The feature boards' and the scene's animators: "HardSpinGameOut" and "HardSpinGameIn", and their "_slot" forms.
    void MoveFourBoards(const char* boards, const char* scene);
    void ShowRespinCount(bool on);
    // The settlement's board loses its shade, rays and panel, and keeps its words.
    void FadeBannerBackdrop();
    void ShadeBanner(float alpha);
    void StrikeWinTitle();
    BannerText FeatureWinText(int multiple, double total) const;

    std::vector<Kind> kinds_;
    std::vector<std::vector<int>> values_;  // per step, 15 or 60
    std::vector<TomatoRecord> tomatoes_;    // of the step being shown, one per board
    std::vector<TomatoRecord> oldTomatoes_;
    std::array<bool, kBoards> inPlay_{};
    std::array<std::vector<int>, kBoards> boardValues_;  // of the cells each feature board shows
    double roundLocal_ = 0;
    double lineWin_ = 0;
    double panelWin_ = 0;  // the feature panel's: the lines until the feature settles, then the whole win
    // The feature's panel is up from the show of the round that opens it until the next round without one starts.
    bool winBoxUp_ = false;
    bool fadedRest_ = false;     // the main board rests faded, as a feature has left it
    bool linesCounted_ = false;  // the lines last counted on the main board won something
    int recapMultiple_ = 0;
    double featureStartWin_ = 0;  // the server's win of the round that started the feature, as its opening began
    RoutineHandle sleep_;
    std::vector<RoutineHandle> announcements_;  // of the yellow tomatoes, in this round
    bool messageUp_ = false;  // the four boards' opening or closing message, which stands until the next round starts
};

void BuildScene(Node& scene);

}  // namespace gh::linguine_rosso
