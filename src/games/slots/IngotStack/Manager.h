// IngotStack: three reels of three cells, five lines, and scatter marks that lie beside the cells. The server can
// give a round one of three features, which the score plays after the lines: a roulette of sixteen sectors that stops
// on its award, a respin of the nine cells whose ingot lines are awarded, and the gold board, five columns of five
// that roll three times and award their lines of ingots in five framed groups. The feature's credit is held back from
// the shown credit until the feature pays it.
#pragma once

#include "games/slots/IngotStack/Rules.h"
#include "slot/kit/PrizeWheel.h"
#include "slot/kit/SlotGame.h"

namespace gh::ingot_stack {

// Where a jackpot label stands, by the size of the top jackpot: bigger values are drawn smaller and further right.
struct JackpotLabelPlace {
    float shift;  // to the right of where it stands for the smallest values
    float scale;  // of its size for the smallest values
};
JackpotLabelPlace PlaceOfJackpotLabel(int label, double top);

// The roulette's turn, frame by frame: at speed for its first seconds, then easing in on the sector, covering each
// frame as much of the way that is left as the frame lasts, until it is within a degree of it. Angles are the disc's,
// in degrees; sector s stands under the pointer at RouletteAngle(s).
struct RouletteTurn {
    static constexpr float kAtSpeed = 4;     // seconds
    static constexpr float kMaxSpeed = 400;  // the wheel turns 1.5 x this many degrees a second
    static constexpr float kArrived = 1;     // degrees

    float endAngle = 0;
    float allTime = 0;
    float tempAngle = 0;

    // Moves `angle` on by a frame of `dt` seconds, and tells whether the turn has arrived.
    bool Step(float& angle, float dt);
    // The disc's angle as the easing starts from it: 360 less the angle, within one turn.
    static float TempAngle(float angle);
};
constexpr float RouletteAngle(int sector) {
    return -22.5f * static_cast<float>(sector);
}
// The wheel's segments run clockwise from the top and its sectors the other way, so that turning clockwise brings
// them up in order.
constexpr int WheelSegment(int sector) {
    return (kSectors - sector) % kSectors;
}

// What the score is playing, for the music.
enum class Feature { None, Bonus, Respin, GoldBoard };

class IngotStack_QvGM : public SlotGame {
public:
    IngotStack_QvGM();

    void BuildScene(Node& scene);
    bool CheckBGM() override;
    void 關閉中獎動畫() override;

    Feature feature = Feature::None;
    // The line win of the respin's board, as the client reads it: held back with the feature's credit.
    double localTotalWin_2nd = 0;

    // A test scene plays in a room of its own, and draws its boards itself.
    void OnCreate() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowFirstBoard() override;
    // The song is checked as each round starts, and at the features' openings; the songs of the roulette, the gold
    // board and the big win play on until the next round starts.
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    Board ResultBoard() const override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    void CelebratAnim_Start(int type, float seconds, double win) override;
    // A tap past the celebration's first second stops the big-win show alone: the lines, ingot lines, jackpot lights
    // and scoreboard stay lit until the next round starts.
    bool CelebrationGivesWay() const override { return Flags().跳過滾動紀錄; }

    // --- Features.cpp ---
    Routine ShowScore() override;
    Routine Roulette();
    Routine TurnRoulette(float endAngle);
    std::optional<Board> BeginFeature(Feature which, int cells);
    Routine Respin();
    Routine GoldBoard();
    Routine RollGold(int roll, const Cells& landing);
    Routine StopGoldColumns(Cells turning);
    void OnGoldLanded(int cell);
    Routine AwardGroup(int group, const std::vector<int>& wins);
    // The gold board's ingots go dark as each group's light comes on; its lines then light up bright.
    void DarkenGoldIngots();
    // What a feature held back joins the win: the shown win and credit count up to it while the feature's show goes
    // on, and Settle, as the feature ends, shows them whole.
    void Pay();
    void CountOn();
    void Settle();
    // Each celebration starts afresh: the button cleared and the clock at 0, so its first second takes no tap.
    Routine CelebrateRound();
    void SwitchBoards(bool gold);

    double JackpotValue(int index) const;
    void PlaceJackpotLabels();
    // The centre ingot's light; the board's centre decoration stands down while it plays.
    void LightCentreIngot();
    void DimCentreIngot();
    // The jackpot that an award pays lights up on the bar: a line's by its number (1 to 5), or the full frame's (0).
    // They stay lit until the win show is closed.
    void LightJackpot(int line);
    void PutOutJackpots();
    // The award's scoreboard beside the reels: up while a respin's ingot lines are awarded, and afresh with each of the
    // gold board's groups, until the win show closes.
    void ShowScoreboard(bool on);

    Cells marks_;        // the cells with a scatter mark
    Cells goldTurning_;  // the gold board's cells still turning in this roll
    Cells goldLanding_;  // and those that land an ingot in it
    Board respinFirst_;  // the board that a respin turns from: its ingots stand and don't land again
    bool marksShown_ = true;
    int sector_ = 0;       // where the roulette stopped last
    double held_ = 0;      // the feature's credit, until it pays it
    bool opened_ = false;  // the scene has started: a test scene opens without music

    Ref<Node> rouletteLayer_;
    Ref<PrizeWheel> roulette_;
    Ref<Text> rouletteScore_;
    std::vector<Ref<Text>> jackpotLabels_;
    std::vector<Vec3> jackpotLabelHomes_;
    std::vector<Ref<Node>> jackpotLights_;  // by spot: the full frame's, then lines 5 down to 1
    Ref<Node> centreDecoration_;
    Ref<Node> scoreboard_;
    Ref<Node> mainWindow_;
    Ref<Node> goldWindow_;
    Ref<ReelSet> gold_;
    Ref<WinShow> goldShow_;
};

}  // namespace gh::ingot_stack
