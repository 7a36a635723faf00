// The manager of the five-by-five slots with a super wild: twenty-five lines on ring reels, a super wild whose arrows
// turn the first board into the final one, and free games in which a super wild stands on every spin, scatters light
// lamps and every third lamp spins a wheel that raises the level. The rounds run on the second state machine
// (States.h); the manager's own machine idles beside it and hosts the jackpot show.
#pragma once

#include "games/slots/super_wild/Music.h"
#include "games/slots/super_wild/Rules.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/SlotGame.h"

namespace gh::super_wild {

class SuperWild_StateMachine;
class SuperWild_BingoArtControl;
class SuperWild_Figure;

// Where the games of the family differ.
struct Variant {
    std::string prefix;     // of the state and clip names
    float fireWait = 0.8f;  // the arrow show: from the hero's shot to the arrows
    // The win show: before the scatter show, without and with line wins; and the scatter intro's delay.
    std::array<float, 2> scatterWait{0.5f, 1.0f};
    float introDelay = 0;
    // The celebration takes a tap after a second in the state, rather than when it lasts over a second.
    bool gateOnEntry = false;
    // The free game's celebration is chosen by its total, rather than by the last spin.
    bool settlementByTotal = false;
    // A tap in the celebration stops its show at once.
    bool tapEndsShow = true;
    // Plates behind symbols 6 to 10 and the scatter while they win.
    bool backPlates = false;
    // The history's boards of free games stand on the free game's plate.
    bool historyPlates = false;
    // In the side columns, from the reels' centre: the level's arrows, the lamps, the buy button. The columns keep
    // clear of where the game's floating player button rests.
    Vec2 compassAt{594, -165};
    Vec2 lampsAt{-594, -10};
    Vec2 buyAt{-594, -150};
};

// The current round as the states and shows read it.
struct Mailroom {
    int coordinate = -1;  // the super wild's cell; negative for none
    std::vector<int> fireWays;
    int level = 0;
    int mini = 0;   // lamps lit
    int plus = 0;   // the wheel's value
    Board fResult;  // before the arrows
    Board mResult;  // the final board
    int FreeGameRoundTotal = 0;
    int FreeGameRound = 0;
    double FeatureWin = 0;
    double FreeGameTotalWin = 0;
};

// The panel's parts: the free game's counter, its lamps and arrows, the messages and the wheel.
struct SuperWildPanel {
    Ref<Node> Black;       // dims the reels under a message
    Ref<Node> Transition;  // a flash between base and free game
    Ref<Node> Win;
    Ref<Text> win_Text;
    Ref<LampRow> mini;    // the three lamps
    Ref<LampRow> Arrows;  // the level's eight arrows
    Ref<Node> Roaming;    // the level-up wheel
    Ref<Node> wheelFace;
    Ref<Text> rLevel_Text;
    Ref<Text> plus_Text;
    Ref<Node> hero;  // the character that fires
};

class SuperWildGame : public SlotGame {
public:
    explicit SuperWildGame(Variant variant);

    Variant variant;
    Mailroom mailroom;
    SuperWildPanel crl_Panel;
    Ref<SuperWild_StateMachine> stateMachine;
    Ref<SuperWild_BingoArtControl> bingoArtController;
    Ref<Node> superWild;  // over the reels; it moves to its cell
    Ref<SuperWild_Figure> figure;

    bool bonusTime = false;
    bool skip = false;  // a tap during the line show
    double TotalBet = 0;
    int LineCount = 0;

    // The state or clip of this game that has this name after the prefix.
    std::string Named(std::string_view suffix) const { return variant.prefix + "_" + std::string(suffix); }
    AudioTag Sound(std::string_view suffix) const { return Named(suffix); }
    const MusicMessage music{*this};

    void OnStart() override;
    void 點擊命令() override;
    void ReelRoll() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    bool CheckBGM() override;
    Routine WaitServer() override;
    std::optional<Tap> NextFeatureTap() const override;

    // For developers who play without the server (the setting TsetStaticVar): the next spin opens a free game.
    bool chk_ScatterAward = false;
    // The board of a spin without the server: wilds in the middle of reels 0 to 2, scatters on top of reels 3 and 4,
    // and sometimes one super wild, alone on its first board.
    void SetResult();

    // --- For the states ---
    void StartRollRound();
    void StartReels();
    bool ReelsStopped() const { return reels->rollEnd >= kGrid.Reels(); }
    int ScatterCount() const { return outcome.scatters.Count(); }
    // The spins left, on the free game's box; the free game's backdrop taken down as the settlement closes, the box
    // still up; and the box closed.
    void ShowSpinsLeft(int left);
    void LowerFreeBackdrop();
    void CloseFreeBox();
    int SpinsLeftShown() const { return spinsLeft_; }
    // The super wild's place over its cell.
    Vec3 CalculatePosition() const;
    // A winning cell's look: its animation, a frame on the plain symbols, and the game's plate behind the others.
    void LightCell(CellView& view, bool on);
    // The mend at a free game's end: its last spin's scatters open nothing more.
    void ForgetScatters() { outcome.scatters = {}; }

protected:
    void OnCreate() override;
    bool HasResult() const override;
    Outcome Evaluate(const Board& board) override;
    void PaintCell(CellView& view, int cell) override;
    Routine ReelStop() override;
    bool SpinsByItself() const override { return bonusTime; }
    bool IsIdle() const override;

    // The store's last result, or 25 random symbols; and a free game that is still running.
    void ShowFirstBoard() override;
    void Resume() override;
    void OnReelLanded(int reel) override;

private:
    void SetRealResult();
    // For developers: the round's values, over the left column.
    void AddDebugOverlay();
    Routine RunDebugOverlay(Ref<Text> text);
    std::string DisPalyDebug() const;

    int spinsLeft_ = 0;
    bool backdropLowered_ = false;
    Tween glide_;
};

}  // namespace gh::super_wild
