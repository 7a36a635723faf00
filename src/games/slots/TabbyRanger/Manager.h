// TabbyRanger: a cat's ranch at sundown. Twenty-five lines pay from the left; three scatters open free games, and
// three more in a free game add ten. Six boots open the boots spin game: fifteen single cells, eight rounds in which
// new boots lock and locked boots rise to levels 2 and 3, and at the end every boots cell pays, the level-3 boots
// collecting coins from the rest. A free game can be bought, and bought again by itself when it ends.
#pragma once

#include "games/slots/TabbyRanger/Accumulate.h"
#include "games/slots/TabbyRanger/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/NumberLabel.h"
#include "slot/kit/SlotGame.h"

namespace gh::tabby_ranger {

// The frame of a boots cell: bronze, silver and gold for levels 1 to 3.
inline Color LevelColor(int level) {
    return level >= 3 ? Rgb(0xFFD04A) : level == 2 ? Rgb(0xDDE6F0) : Rgb(0xE08A3C);
}

// The counters of the running features, as the panels show them.
struct TabbyRanger_BonusInformation {
    bool spinTime = false;  // the boots spin game runs
    int bonusspins = 0;     // its rounds left
};

// A panel over the reels that counts a feature's win up and closes by itself.
struct SettlementPanel {
    Ref<Node> root;
    Ref<Text> title;
    Ref<NumberLabel> amount;
    Ref<Node> boughtMark;
};

class TabbyRanger_QvGM : public SlotGame {
public:
    TabbyRanger_QvGM();

    void BuildScene(Node& scene);
    void OnCreate() override;
    void OnStart() override;

    TabbyRanger_BonusInformation bonus;
    // Spin game: each cell's level, 0 for none, else the boots symbol it holds.
    std::vector<int> level_Boots = std::vector<int>(kCells, 0);
    int spinRound = 0;             // rounds started, 0 to 8
    double spinTotal = 0;          // what the spin game's board shows
    bool FreeSpinGameEnd = false;  // a spin game ended on the free game's last spin
    // The free game's box may show: from the start of its title, or its taking up, until its settlement opens. A spin
    // game inside it takes the box down with its settlement, until the next free spin starts.
    bool AnimEnd = false;

    // The coin flights over the reels, and the points they fly between: one over each cell, reel by reel.
    Ref<AccumulateController> accumulate;
    std::vector<Vec3> Accumulate_StartPosition;
    std::vector<Vec3> Accumulate_EndPosition;
    // A flight of 1 s from one point to another, a big coin for type 1, else a small one, a little higher or lower by
    // chance.
    void CoinBuild(int index, int index2, int type);

    // A purchase that the credit no longer covers is dropped before the spin's own credit check.
    void 點擊命令() override;
    // A bet change writes the buy price in its usual form again.
    void 押注變更() override;
    // The bar's figures grow with what they read, within the room they have: a million or more is drawn at 1.5, a
    // hundred million or more at 1.2; below a million one keeps the size it had.
    void LocalUpdate() override;
    // A bought round counts no auto round and takes a hundred total bets off the shown credit, whatever the button
    // asked for it.
    void 局數計數() override;

    bool IsBought() const { return Round().IndepGameMode == 1 || Round().Prize == 1; }
    // What the buy button asks and the purchase sends: a bet unit on every line the room allows, times the room's
    // multiple for a bought game.
    static double BuyPrice();
    // The button's price is drawn narrower as it grows: (0.8, 0.8) below 1,000,000, (0.75, 0.8) below 10,000,000, else
    // (0.6, 0.8).
    static Vec2 BuyPriceScale(double price);

private:
    // --- The round (Manager.cpp) ---
    void Resume() override;
    void OnIdle() override;
    Routine BeforeSpin() override;
    bool WonFreeSpins() const override { return scattersWon_; }
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine WaitServer() override;
    void SendBet() override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void QuickResult() override;
    bool ReelsAtRest() const override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;
    void ShowWins() override;
    Routine ShowSettlement() override;
    Routine Celebrate() override;
    Routine HoldEnd() override;
    // The pause before the next round, as it stands now.
    float EndPause();
    void TickStates(float dt) override;
    void 關閉中獎動畫() override;
    std::optional<Tap> NextFeatureTap() const override;

    void ShowBackdrop(int entry);
    void ShowReelBackground(int entry);
    // One of the game's three songs; it stops the other two at once, without fading them out.
    static void PlayGameSong(const AudioTag& song);
    void BigWinKitty();
    Routine CountSettlement(double amount);
    Routine HoldCelebrationFrom(float guard, float seconds);
    void CelebratAnim_Start(int type, float seconds, double win) override;
    Routine SettlementClose(bool restored);
    Routine BackToGame(bool restored);

    // --- The bought game ---
    // Its frame comes up around the reels, and both its flashes play.
    void ShowBoughtLook();
    void Flash(const Ref<Node>& node, std::string_view clip);
    void ArmBoughtGame();
    void EndBoughtMode();
    void StartWindUp();
    Routine WindUpBoughtGame();

    // --- The boots spin game (SpinGame.cpp) ---
    Routine PlaySpinGame();
    Routine OpenSpinGame();
    Routine SpinRound(int round);
    Routine RaiseRound(int round);
    Routine RingCellStops(Cells rising, Cells order, float gap);
    Routine PayOut();
    Routine CloseSpinGame(bool restored);
    Routine RestoreSpinSettlement();
    void ShowBootsCell(int cell, bool lit);
    void FlashPaidBoots(int cell);
    void SpinWinAdd(double amount);
    void ShowSpinsLeft();
    // Inside a free game the score board stands clear of the free game's box, which stays up through the spin game.
    void PlaceScoreBoard(bool besideFreeBox);
    SpinLists StoredLists() const;

    // --- Scene ---
    Ref<BuyPanel> buy_;
    Ref<Text> settlementWin_;
    Ref<Node> spinGame_;
    Ref<HoldBoard> board_;
    Ref<LampRow> spinsLamps_;
    Ref<Text> spinsCount_;
    Ref<NumberLabel> spinWin_;
    Ref<Node> spinBackdrop_;
    Ref<Node> freeBackdrop_;
    Ref<Node> boughtFrame_;
    Ref<Node> boughtFlash_;     // over the frame as the bought look comes
    Ref<Node> boughtChoose_;    // around the buy button, as the bought look comes
    Ref<Node> boughtReelBack_;  // behind the reels of a bought free game taken up again
    Ref<Node> kitty_;
    SettlementPanel settlement_;
    Ref<Node> scoreBoard_;

    // --- The round in play ---
    Scatters boots_;
    SpinLists lists_;
    bool scattersWon_ = false;
    bool playsSpinGame_ = false;
    bool restoresSpinGame_ = false;
    std::array<bool, 5> bootsHeard_{};
    bool cellsQuick_ = false;           // the spin game's cells were stopped at once
    bool buyAtSpinSettlement_ = false;  // a base-game spin game's settlement has opened, and no spin has gone since
    // The last free spin's win has counted up under its settlement, and no spin has gone since: the buy button wakes
    // from then until the next spin, through the settlement, the celebration and the pause after it.
    bool freeGameSettled_ = false;
    RoutineHandle windUp_;
    // The spin game's last round, as its cells took it: a boots where the round caught or raised one, else nothing.
    Board lastSpinCells_ = Board(kCells, none);
    // Spins asked for and purchases armed, counted, so that what runs beside the next round can tell it has begun.
    int nextRoundMoves_ = 0;
    // From the end of a bought free game until the bet changes or the buy dialog opens, the button writes its price
    // whole, with the display's unit and no thousands.
    bool plainPrice_ = false;
    // The buy button stays locked from a purchase until a second after its free game has gone back to the base game.
    bool buyHeld_ = false;
    // A bought game has gone back to the base game, and no spin has been asked for since.
    bool boughtWoundUp_ = false;
    // The last free spin's count-up has uncovered the buy button, whatever the price; a tap on it, a bet change or the
    // next spin covers it again where the price is not affordable.
    bool shortUncovered_ = false;
    // The button wears the bought game's face from a purchase until its free game goes back to the base game.
    bool boughtFace_ = false;
    // The state's clock, summed as the kit's own is, for the pause before the next round.
    double stateTime_ = 0;
};

}  // namespace gh::tabby_ranger
