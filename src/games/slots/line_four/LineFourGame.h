// The round of RetroDarling, SkyFalcon, Strongroom and Wendimere, four games of one line. Their states run on the
// frame and on the fixed step alike, the reels settle for half a second, the win counts up to the server's while the
// lines are lit, and only a win of eight times the bet or more is celebrated for a while; a big one plays the game's
// own song until the next spin. Each edition sets its pace and its songs, and adds its features.
#pragma once

#include "slot/kit/SlotGame.h"

namespace gh {

class LineFourGame : public SlotGame {
public:
    LineFourGame();

    void OnStart() override;
    // Once the result is in, the spin button offers its quick stop until the reels have settled.
    Routine WaitServer() override;
    bool CheckBGM() override;

protected:
    // --- Set in the game's constructor ---

    // The reels: each waits `first` or `each` times `seconds` before it is released, in turbo all of them half of
    // `seconds`; one that WaitsLonger waits twice `seconds`.
    struct StopPace {
        float seconds = 0.5f;
        float first = 0.5f;
        float each = 0.5f;
    };
    StopPace pace;
    AudioTag winSong;  // for a celebrated win, from its start to the next spin
    // The round's win stands on a badge over the reels from the end of its count until the next round starts, or
    // until the edition's features put it away.
    bool winBadge = false;

    // The song the round calls for; by default the normal one, or the free one while a free game shows.
    virtual AudioTag BackgroundSong() const;
    virtual bool WaitsLonger(int reel) const { return TriggersHoldBack(reel); }
    // Before the round ends, the symbols lit for the win play their win animation through once, unless the spin
    // button is tapped: a win without a celebration leaves the button live for that. A round that lit none ends at
    // once. An edition whose round goes to its end without that test, the button put away, turns it off.
    bool endWaitsForSymbols = true;
    // The symbols' win animations that the round's end waits for have ended: by default, none is lit or one pass of
    // the win animation has gone by since the first was lit.
    virtual bool SymbolsAnimEnd() const;

    // The game's trigger symbols of the round, one cell each. With three or more, every reel after the second's
    // waits twice as long; once the second has landed, a glow runs from reel to reel to the right (RunGlow), unless
    // a tap or turbo came first.
    void ArmGlow(Cells triggers);
    bool TriggersHoldBack(int reel) const;
    // Call as each reel lands: counts its trigger and passes the glow on to the next reel with `sound`. True when the
    // glow has reached this reel.
    bool RunGlow(int reel, AudioTag sound);
    const Cells& Triggers() const { return triggers_; }

    // No song is chosen at idle: a win's song plays on until the next spin.
    void OnIdle() override {}
    void StartRound() override;
    Routine ReelStop() override;
    void OnRollEnded() override;
    Routine HoldEnd() override;

    // Counts the shown win up to `target` while the lines are lit, then shows it and the credit as they end.
    Routine CountUpTo(double target);
    // The line's rule: a level below 2 has no time, level 3 and up the big-win show and the win song.
    Routine CelebrateLevel(int level, double win);
    // Holds the round for `seconds` of the state's clock, or until a tap after the guard. A hold with time starts
    // afresh: the clock at 0 and the button cleared, so that a tap in the guard's second is not even taken. Without
    // time it holds nothing, and leaves the button as it is where endWaitsForSymbols.
    Routine HoldAward(float seconds);
    // A win of 0 leaves the badge as it is.
    void ShowWinBadge(double win);
    void HideWinBadge();
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void 關閉中獎動畫() override;

private:
    static Routine RaiseQuickStop(Routine wait);

    Cells triggers_;
    int triggersLanded_ = 0;
};

}  // namespace gh
