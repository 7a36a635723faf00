// The round of CorsairHoard and of the games that grew out of it. The win is not counted up but shown at once, a big
// one is celebrated to a song of its own, and a winning round lasts at least until the reels' end delay is over.
#pragma once

#include <algorithm>

#include "slot/kit/SlotGame.h"

namespace gh {

class CorsairLineGame : public SlotGame {
public:
    void OnStart() override;
    void ReelRoll() override;
    void QuickResult() override;

protected:
    // --- Set in the game's constructor ---
    AudioTag megaWinSong;  // plays on until the next spin
    float endDelay = 1;    // from the order to stop the last reel
    // Each line writes its own amount on a cell of its own; by default lines that end on one cell share an amount.
    bool eachLineOwnScore = false;
    // The shown win counts up (at times.countUpSlow) while the lines show, until it is whole or a tap ends the show,
    // but for a free game's last spin; by default it is shown at once.
    bool countsUp = false;
    // The game's song starts again from its beginning as the settlement closes; by default it plays on.
    bool songAgainAsSettlementCloses = false;
    // The free game's box stays up so long from the settlement's opening, through the celebration of its total,
    // unless the round is over first; 0: it goes as the settlement closes.
    float boxHeldAfterSettlement = 0;
    // The free game's own backdrop, its frame, stands through the free game and fades so long after the settlement
    // opens, whenever the round and the box are over; 0: it goes with the box.
    float frameAfterSettlement = 0;
    // Until the frame fades (frameAfterSettlement) the free game's closing still runs, and no spin is celebrated but
    // the last free spin, by the free game's total: a spin after the free game shows its wins without a celebration,
    // a big one too. By default the spins after the free game are celebrated as any other.
    bool quietUntilFrameFades = false;
    // The box counts the free spins that a retrigger adds only when the wait after its banner is over; by default as
    // the banner closes.
    bool recountsAfterRetrigger = false;
    // The round's win stays written on the reels until the next spin, though the show is closed before it, as a tap
    // ends a celebration or a free game begins or ends.
    bool winStaysUntilSpin = false;

    void OnIdle() override;
    void StartRound() override;

    // The symbol that runs past on a spinning reel of three rows, by the reel's first cell: the second and fourth
    // reels (cells 3 to 5 and 9 to 11) may blur any of symbols 1 to 12, every other reel any of them but 11.
    static int 隨機_針對海豚(int firstCell);

    // A game that overrides it calls ReelEndSetAnim after its last stop.
    Routine ReelStop() override;
    // The round doesn't end sooner than this from now, if it wins and is not skipped.
    virtual void ReelEndSetAnim(float seconds);
    // Nor, unless skipped, before this time, whether it wins or not.
    void KeepRoundUntil(double time) { reelsEndAt_ = std::max(reelsEndAt_, time); }

    // ShowWins, ShowFeatures, Celebrate, HoldEnd.
    Routine ShowScore() override;
    // Every line with its amount, the scatters with theirs, and the round's win; then PlayWinSounds.
    void ShowWins() override;
    virtual void PlayWinSounds();
    // A round's own win, when its kind lingers or in auto play, the round that opens the free game included; the free
    // rounds only together, after the last.
    Routine Celebrate() override;
    // The round's own win, when its kind lingers or in auto play.
    Routine CelebrateOwnWin();
    void CelebratAnim_Start(int type, float seconds, double win) override;
    // Each free spin is celebrated as a spin outside the free game is; the last one then by the free game's total.
    virtual bool CelebratesEachFreeSpin() const { return false; }
    // The celebration makes its wilder entrance.
    virtual bool CelebratesWildly() const { return false; }
    Routine HoldEnd() override;
    // The free game's box comes up when its opening is over, and stays up from then on.
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine ShowSettlement() override;
    void LocalUpdate() override;
    // The free game's box is held up past the free game.
    virtual bool HoldsBox() const { return boxHeld_; }

private:
    void ReleaseHeldBox();

    double reelsEndAt_ = 0;
    bool opening_ = false;
    bool boxHeld_ = false;
    RoutineHandle boxRelease_;
    bool frameHeld_ = false;
    RoutineHandle frameRelease_;
};

}  // namespace gh
