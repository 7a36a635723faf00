// Sirocco: five reels of four rows and twenty lines. A lamp wild grows into a lamp sprite over its reel, which walks
// one reel left at each roll and brings a respin while it stands right of the first reel. Three ring scatters open a
// free game that runs on while a respin is due or a collected lamp is left: each lamp becomes a new lamp wild and
// raises the line multiplier by 1, and lamps on the board are collected. The free game can also be bought.
#pragma once

#include "games/slots/Sirocco/Lamps.h"
#include "games/slots/Sirocco/Rules.h"
#include "games/slots/Sirocco/Scenery.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SlotGame.h"

namespace gh::sirocco {

enum class AmountPlace;
// Draws an amount at the scale its length asks for in its place, within the room it had.
void NarrowAmount(Text& amount, AmountPlace place);

class Sirocco_QvGM : public SlotGame {
public:
    Sirocco_QvGM();

    Ref<BuyPanel> UIBuyFreeSpin;
    Ref<LampSpritePool> LampSpritePool;
    Ref<sirocco::CollectLampPool> CollectLampPool;
    Ref<Node> openingArt;  // over the reels while a free game opens
    // The reels' frame and the logo, which a free game dresses in its own: a won one and a bought one each in theirs.
    Ref<Image> freeGameInterface;
    Ref<Image> logo;
    Ref<LogoAnimation> logoAnimation;  // the logo's frames, still while a free game's title stands in its place

    // The records of the last board evaluated.
    Sirocco_ScatterInfo scatterInfo;
    Sirocco_ReSpinInfo SiroccoGM_ReSpinInfo;
    Sirocco_FreeGameInfo SiroccoGM_FreeGameInfo;

    bool AutoDelay = false;    // blocks the next spin
    bool NextGame = false;     // the next spin starts without a tap: the show was skipped
    bool BuyFreeGame = false;  // the next spin buys the free game
    bool Lock = false;         // from the start signal until the idle state opens again

    // The testers' switch: the free game's summary leads on at once, without its celebration, and the round store keeps
    // the free game's flag.
    static inline bool TesterIgnoreFGAuto = false;
    Ref<Button> Tester1;  // only for testers: in test mode, or with the machine-number display
    void TesterCallIgnoreFGAuto();

    void OnCreate() override;
    // Without the server: bet units 1 to 20 from 0, lines 1 to 15, the player seated with 20000.
    void UseTestRoom();
    void OnStart() override;
    void 點擊命令() override;
    void 發出開始訊號() override;
    Routine WaitServer() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    // The celebration and its song end, while the wins stay lit.
    void 關閉大獎動畫();
    bool CheckBGM() override;
    // A purchase armed by the end of a free game goes out at the bet as it stands when its spin starts.
    void 押注變更() override;
    std::optional<Tap> NextFeatureTap() const override;
    // A confirmed purchase holds the exit until its spin has been asked for.
    bool IsAtRest() const override { return !IsBuySpin() && SlotGame::IsAtRest(); }

    // Collected lamps pop in or out.
    void SetLampActive(int count);
    void SetLampDeActive(int count);
    int LampCount() const { return CollectLampPool->GetActivePoolCount(); }
    // The lamps pop in and out at double rate.
    void SetLampFaster() { CollectLampPool->ActFaster(); }
    // A free game runs on screen, from its opening to its summary.
    bool InFreeGame() const { return freeRunning_; }

    // --- Also for a test scene that plays the reels alone ---

    // Judges the board at the stake: the records above, the outcome, and its total added to LocalTotalWin.
    void JudgeBoard(const Board& board);
    // The sprites walk, then the reels roll and stop in their rhythm.
    void ReelRoll() override;
    // A random board for the reels to stop on: a lamp wild turns the rest of its reel wild, and a standing sprite's
    // reel holds lamp wilds where the sprite will stand after its walk.
    void SetRandomResult();
    // Every win of the judged board at once, the new sprites first; bingoAnimPlay holds while it runs.
    Routine ShowAllWins();
    // Every win put out.
    void AllOff();

private:
    // --- Manager.cpp ---
    void Resume() override;
    void ShowStoredBoard();
    void OnIdle() override;
    Routine BeforeSpin() override;
    bool SpinsByItself() const override { return freeRunning_ || startsByItself_; }
    bool NextSpinIsFree() const override;
    bool HasResult() const override;
    void SendBet() override;
    void StartRound() override;
    void RollStart() override;
    void 局數計數() override;
    Board ResultBoard() const override;
    void LocalUpdate() override;
    void HoldForRespin();
    void AddTesterSwitch();
    void PaintTesterSwitch();
    Routine DealTestRound();
    void WireBuyPanel();
    bool BuyOffered() const;

    // --- Reels.cpp ---
    Outcome Evaluate(const Board& board) override;
    Routine RollFirst(bool inFreeGame);
    // Until every trail has landed; from the moment `hurried` holds they fly the rest of their way three times as fast.
    static Wait TrailsLanded(std::vector<Tween>& trails, std::function<bool()> hurried);
    // The reels' size over the one the trails' curves are drawn for.
    float TrailScale() const;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void OnReelLanded(int reel) override;
    bool ReelsAtRest() const override;

    // --- Shows.cpp ---
    Routine ShowScore() override;
    Routine ShowBaseWins();
    Routine ShowFreeWins();
    Routine ZipLamp(CellView& cell);
    void LightWins();
    void LoopStandingSprites();
    void PlayLineSound();
    Routine CountAndEnd(bool inFreeGame);
    Routine FreeGameEnter();
    Routine FreeGameExit();
    void LeaveFreeGame(const Sirocco_FreeGameInfo& record);
    Routine PlayGeneralFree();
    void NormalChangeFG(bool bought);
    void ChangaBGWhenEndFreeGame();
    void FreeGameLook(bool on, bool bought);
    void AddTotalFGWin(double win);
    Routine SetAutoDelayTime(float seconds);

    Ref<Node> backdrop_;  // the free game's, over the normal one
    bool freeRunning_ = false;
    bool boughtLook_ = false;  // a bought free game holds the screen: the buy button is a dimmed stand-in
    bool startsByItself_ = false;
    bool countedAutoRun_ = false;  // the count of an auto run ran out as the spin that brought the due respins started
    bool buysByItself_ = false;    // the end of a free game confirms the next purchase
    bool quickPending_ = false;
    bool stopping_ = false;   // the stop sequence has begun
    bool couldBeEnd_ = true;  // a free spin's lamps have been collected
    double totalFreeGameWin_ = 0;
    int risesToCome_ = 0;  // the multiplier's rises judged for this free spin whose lamps are still to fly
};

}  // namespace gh::sirocco
