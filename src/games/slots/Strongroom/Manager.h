// Strongroom: a bank vault, played upright, fifty lines over four rows with doubling and multiplier wilds. Two Wild_S
// on the second and fourth reels light the reels between them; a round can open the vault's wheel, which gives up to
// three bonus spins, each with its award; and the bonus game can be bought as a series.
#pragma once

#include "games/slots/Strongroom/Rules.h"
#include "games/slots/Strongroom/Sounds.h"
#include "games/slots/line_four/BoughtLineGame.h"
#include "slot/kit/PrizeWheel.h"

namespace gh::strongroom {

// A bought series has three bonus games.
inline constexpr int kSeriesRounds = 3;

class Strongroom_QvGM : public BoughtLineGame {
public:
    Strongroom_QvGM();

    void BuildScene(Node& scene);
    void OnCreate() override;
    void OnStart() override;
    // A press while the round is shown ends the win show; a bonus spin's reels turn on until the wheel has shown its
    // award, whatever the player presses.
    void 點擊命令() override;

    // One bonus spin as the round store gives it: its board, its award and its win.
    struct Strongroom_BonusInformation {
        Board BG_Result;
        BonusGameAwardKinds BonusGameAward = BonusGameAwardKinds::None;
        double BonusGameWin = 0;
    };

private:
    AudioTag BackgroundSong() const override;
    double SentPrice() const override;
    void Resume() override;
    Routine OpenSeries() override;
    void ChangeBg(bool bought) override;
    void LocalUpdate() override;

    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;

    Routine ShowScore() override;
    // From a bought series' second round on, the shown win ends at the series' win so far: what the rounds before
    // won, and what this one has shown of its own.
    bool CheckArtWinCredit(bool End, double SlowTime = 1) override;
    void ShowLines(const Outcome& lines);
    void PlayWinSound() const;
    Routine BonusGame();
    Routine TurnWheel(int spin);
    // The wilds of the board shown so far, in front of the turning reels, take on the award that the wheel gave the
    // spin to come; those of a bonus spin's board, once its lines are put out, play its own award.
    void ChangeWild_Rolling(int rollTimes);
    void ChangeWild_Stop(int rollTimes);
    void PlayWildAnim(const Board& board, BonusGameAwardKinds award);
    void ShowWonSegment(bool shown);
    Routine Settlement();
    Routine SettlementPanel(const BannerText& text);
    void Dim(bool on);

    Ref<PrizeWheel> wheel_;
    Ref<Node> vault_;
    Board baseBoard_;                                 // the round's own board, which the first award changes
    std::vector<Strongroom_BonusInformation> bonus_;  // the filled records, in order
    double bonusTotal_ = 0;
    // The round's win sound: that of the last board judged as the round starts, its last bonus spin's where it has a
    // bonus game, heard at every win show of the round.
    Strongroom_Sound winSound_ = Strongroom_Sound::OtherBingo;
    bool inBonus_ = false;
    bool wheelClosed_ = false;       // the wheel has shown its award, and the reels may stop
    bool isFall_ = false;            // a Wild_S landed on the second reel
    bool isWildHit_ = false;         // the two-reel effect plays
    RoutineHandle wildLight_;        // puts the Wild_S light away
    bool backdrop_ = false;          // the series' backdrop is up
    bool openingUp_ = false;         // the series' opening stands on the banner
    bool laterSeriesRound_ = false;  // a bought series' round after its first
};

void BuildScene(Node& scene);

// The win sound of a board's lines: by its best line of a Strongroom, a seven or a bar, at its whole win.
Strongroom_Sound WinSoundOf(const std::vector<Win>& lines);

// The settlement's figures are drawn narrower as they grow longer.
void NarrowSettlementFigures(const Banner& banner);

}  // namespace gh::strongroom
