// The round of TimberFiesta and HarborSkipper. Beside the reels stand a left and a right bonus value, which flicker
// at random while the reels are idle and until the first of them lands, and then show the server's. A spin's bonus
// symbols collect their side's value, and each side that wins has its own settlement while the win counts up. Free
// games open, go on and settle between rounds; free rounds wait for the spin button, and a scatter in one brings the
// rounds that the server adds.
#pragma once

#include "games/history/GameHistory.h"
#include "games/slots/side_bonus/Rules.h"
#include "games/slots/side_bonus/SideSettlement.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/SlotScene.h"

namespace gh::side_bonus {

struct SideBonusLook {
    ServerTableSizes serverTable;
    // Nets behind the reels, the pictures "Net" and "FreeNet": free ones from the opening of a free game until its
    // settlement. A free game the scene opens into keeps the normal nets.
    bool nets = false;
    // After a free game's message closes, its box and song come in this much later.
    float freeGameIn = 3;
    // A free game's settlement stays this long; after it has closed, its decoration fades out this much later, and
    // one more second later comes the celebration of what the free spins won.
    float settlementShown = 4;
    float afterSettlement = 2;
    // A held reel keeps its hint frame this long after it has been released, before the next reel's turn.
    float holdTail = 0;
    // A scatter that brings more spins plays the free game's opening sound again.
    bool retriggerSound = false;
    // Blurred faces: the wild and the sides pass only on the second and fourth reels.
    bool plainSpinOnOuterReels = false;
    // Played without the server (TsetStaticVar), the game draws its own boards; otherwise it takes the test cells.
    bool drawsOffline = false;
    // A tap that asks for a spin turns the spin button to its stop face until the reels have stopped.
    bool stopFaceAfterTap = false;
    // Once the round is over, the marks of all lines in play show again, not only those of the lines that won.
    bool allMarksAtIdle = false;
    // The blinking counts from the show's start, and the marks and the symbols take turns: the marks come on as the
    // symbols go off. Otherwise both blink together, on the game's clock.
    bool blinkInTurnFromShow = false;
    // The blinking stops, lit, as soon as a show that ends itself ends, or a tap ends it: a free spin's after its
    // second, a side's settlement after it has closed. A base spin's show without a settlement runs until its
    // celebration is over. Otherwise the blinking goes on for as long as the score does.
    bool blinkEndsWithShow = false;
    // The reels' window, and so the distance between the reels; zero for the usual one.
    Vec2 reelWindow = {};
    // In the history, a line that a wild doubled shows the wild's picture and "X2" rather than the doubling ball.
    bool wildMarksDoubledLines = false;
    // In the history, a line entry with an empty field has no row, and one cut short, or whose figures are no numbers
    // or whose line the game doesn't have, ends the page there, without a total; so does a scatter or side entry whose
    // figures are no numbers. Otherwise the first takes a blank row and the others are read as they come.
    bool historyStopsAtUnreadableEntry = false;
    // In the history, the detail's list allows so much for each line entry of the record, and so much more once; 0 for
    // as far as its rows go.
    float historyLinePitch = 0;
    float historyRoomBeyondLines = 0;
    // In the history, a side's count is written as the record gives it; otherwise it is held within 0 to five.
    bool historySideCountAsRecorded = false;
    // In the history list, a free game's board stands this much higher in its row, beside its counts.
    float historyFreeBoardRise = 0;
    // In the history, a doubled line's picture rises and the wild's picture stands under it, "X2" beside (with
    // wildMarksDoubledLines); otherwise the wild stands after "X2". Rows tall enough for it are given below.
    bool historyWildUnderLine = false;
    // The height of the detail's rows; 0 for the usual.
    float historyLineHeight = 0;
    // Each reel's middle in the reels' window, flat and upright (in the flat window's units: the stage takes the
    // upright scale as a whole), with its lane and hint frame; empty: an even spread of the window.
    std::array<float, 5> reelsX = {};
    std::array<float, 5> uprightReelsX = {};
    // With a scale, upright the reels' window is drawn that much larger and `uprightReelsY` higher, on a bed lowered
    // to keep the frame's top where it was, and the reels take the places of the way the game is turned as the panel
    // is refreshed (lying until the first refresh); without, they switch as the screen turns, at the stage's scale.
    float uprightReelScale = 0;
    float uprightReelsY = 0;
    // Upright, the free game's box hides only the title's lettering and stands on its back; otherwise the whole title.
    bool boxOnTitleBack = false;
    // The history is the records window of the line slots that wait out a query's five seconds (LineSlotRecords).
    bool historyWaitsOutClosing = false;
    // The free game's box, its spins left and its win, stays through the settlement until the decoration has faded
    // out; otherwise the title is back as the settlement opens.
    bool boxThroughSettlement = false;
    // A tap that closes the free game's celebration lets the round go on at once, so that the next tap's spin rolls as
    // soon as it comes; otherwise the celebration's time runs out first.
    bool closedCelebrationGoesOn = false;
    // The songs stop at once, not fading out: the base song as a free game opens or a scatter adds to its spins, and
    // both as a big win's show starts.
    bool songsStopAtOnce = false;
};

// A board drawn for a developer who plays without the server: at most one scatter a reel, the wild only on the second
// and fourth reels, and no side symbols in a free game.
Board TestBoard(bool freeGame);

class SideBonusGame : public SlotGame {
public:
    explicit SideBonusGame(SideBonusLook look);

    // Set by the game with `cues`: a side that wins, and its settlement.
    AudioTag lightning, bonus;

    // The free game's settlement has been shown, and its celebration is closed by the spin button only if it is of
    // type 2 or more (`YouWinState`); until then a tap starts no spin.
    bool chk_FGSettlement = false;
    bool YouWinState = false;

    void BuildScene(Node& scene);
    void OnStart() override;
    void 點擊命令() override;

    // What the two counters show now.
    double ShownLeft() const { return shown_.left; }
    double ShownRight() const { return shown_.right; }
    const SideSettlement& Settlements() const { return settlements_; }
    // A side's settlement is on screen, and the count-up waits for it.
    bool BonusSettleShow() const { return bonusSettleShow_; }

protected:
    void OnFrame() override;
    // The game's own ways of the history window, set over the family's; by default none.
    virtual void DescribeHistory(HistoryDescriptor& /*history*/) const {}

private:
    void OnCreate() override;
    void Resume() override;
    void OnIdle() override;
    bool SpinsByItself() const override { return false; }
    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    Routine ShowSettlement() override;
    Routine MoreSpins();
    void StartRound() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    bool Anticipates(int reel) const override;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;
    void QuickResult() override;
    Routine ShowScore() override;
    void ShowWins() override;
    Routine SettleSides(float shown);
    Routine Celebrate() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void SkipShow() override;
    void 關閉中獎動畫() override;
    void LocalUpdate() override;
    void Highlight(CellView& view, int cell, bool on);
    bool LineMarkShown(int line) const;
    bool BlinkOn(bool symbol) const;
    void BlinkCells();
    void FishnetBG_Change(bool free);
    void FadeDecoration(bool in);
    void FlickerOrShow();
    double Flicker(int side) const;

    SideBonusLook look_;
    std::function<void(bool upright)> layReels_;           // with uprightReelScale, the reels and the title
    std::array<std::optional<Placement>, 2> titlePlaces_;  // lying and upright, once seen
    std::optional<bool> titleLaidUpright_;                 // by the last refresh
    SideBonus left_{.symbol = L_Bonus};
    SideBonus right_{.symbol = R_Bonus};
    SideSettlement settlements_;
    std::vector<Ref<Image>> fishnet_BG;
    Ref<Node> decoration_;  // the free game's backdrop
    SideBonusValues shown_;
    SideBonusValues real_;  // of the last spin outside a free game
    bool flicker_ = true;
    double nextFlicker_ = 0;
    bool bonusSettleShow_ = false;
    bool celebrationClosed_ = false;  // the free game's celebration, by a tap
    bool AnimEnd = false;             // the free game has opened: its box may show
    std::vector<int> markedLines_;    // the winning lines on show
    double blinkStart_ = 0;           // when the winning lines came on show
    bool showEndStopsBlink_ = false;  // with blinkEndsWithShow: the show on screen stops the blinking as it ends
    bool blinkStopped_ = false;
    Cells blinking_;
};

void DecodeRound(const GameData& round);
// The pays at `sizes`, the features and the lines; the texts "<prefix>.wild" and "<prefix>.scatter" are the game's.
std::vector<HelpPage> Help(ServerTableSizes sizes, std::string_view prefix);
struct RecordReading {
    bool wildMarksDoubledLines = false;
    bool stopsAtUnreadableEntry = false;
    float linePitch = 0;
    float roomBeyondLines = 0;
    bool sideCountAsRecorded = false;
    float freeBoardRise = 0;
    bool wildUnderLine = false;
    float lineHeight = 0;
};
HistoryRound ReadRecord(const HistoryRow& row, RecordReading reading = {});

template <class Game>
GameDescriptor Describe(GameKind kind, GameSounds sounds, std::vector<HelpPage> help) {
    return {.kinds = {kind},
            .buildScene = [](Node& scene) { AddGameManager<Game>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = std::move(sounds),
            .help = std::move(help)};
}

}  // namespace gh::side_bonus
