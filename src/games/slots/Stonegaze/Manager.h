// Stonegaze: five reels of 3, 3 and 3 to 7 cells whose ways pay the total bet, cash on the winning symbol's cells,
// jackpot boxes on the last reel, free games of 7, 10 or 15 rounds, a bought game on full reels and five bet levels.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "games/slots/Stonegaze/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/IdleSong.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/SingleBetGame.h"
#include "slot/kit/SuspendedAuto.h"

namespace gh::stonegaze {

class Stonegaze_QvGM : public SingleBetGame {
public:
    Stonegaze_QvGM();

    Ref<BuyPanel> indepMgr;
    Ref<Text> wayNum;     // the ways of the round, counted up as reels grow
    Ref<Animator> ways3;  // on the ways counter: "Reset" then "On" as each spin starts, "Hit" as the ways count up
    Ref<Animator> levelPanel;
    Ref<Node> levelFrame;  // compact at rest; taller, and a little to the right, while the bet setting panel is open
    Ref<Text> levelText, levelPayout;  // the bet level, and its highest extra payout
    Ref<LampRow> levelLamps;
    std::array<Ref<Animator>, kLevels> levelMarks;  // on each level's lamp: "Select" while open, "On" at rest
    Ref<Text> levelNumber;                          // on the level's lamp: 1, 4, 7, 10 or 13
    Ref<Particles> payCoin;                         // the coin shower of a big ways win
    Ref<Particles> endCoin;                         // the coins on the free games' end banner
    Ref<Node> omen;                                 // announces that reels grow, in the base game
    std::array<Ref<Node>, kReels> extensions;       // the light over each growing reel
    std::array<Ref<Animator>, 4> jpBoarder;         // over the jackpot bar's places, Mini first
    Heights reelCount{3, 3, 3, 3, 3};
    int waysCount = 243;
    bool isReelChange = false;
    mutable bool toggleState = false;  // test switch: the next board is the fixed scatter board

    // With the developers' test switch the game plays in a room of its own, on boards of its own.
    void OnCreate() override;
    void OnStart() override;
    // The shared jackpots never sparkle over this game.
    void OnLateFrame() override;
    void QuickResult() override;
    void 押注變更() override;
    void 發出開始訊號() override;
    // A tap at rest, on the rolling reels or on the round's show also settles the level display.
    void 點擊命令() override;

    // The level of the current bet unit, 0 to 4.
    static int SetStonegazeLevel();
    // Mini to Grand at the current bet unit.
    double JackpotPrize(Stonegaze_Jackpot kind);

private:
    void ShowFirstBoard() override;
    Board ResultBoard() const override;
    bool HasResult() const override;
    // The test switch's board: the first four symbols at random, the growing reels ending at random below their
    // third row; with `toggleState`, once, three scatters on three rows to a reel.
    Board SetResult() const;
    void OnIdle() override;
    void SendBet() override;
    double CreditDeducten() override;
    void StartRound() override;
    // A free round keeps the free games' win showing as it starts.
    void RollStart() override;
    // In free games the win shown is theirs so far, the round that won them included.
    bool CheckArtWinCredit(bool End, double SlowTime) override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    // The growing of the reels: in the base game it holds them until it has played whole; in free games it lets them
    // stop as the ways count.
    void StartExpansion();
    Routine NormalReelExtand();
    Routine FreeReelExtand();
    void ShowExtensions();
    void HideExtensions();
    // The light over the reels while the bought round turns.
    void AddBoughtSpinLight();
    // The background and the reel frame, which settle in smaller as a bought game opens.
    void AddIndepScale();
    // A reel runs at the round's height from the moment its resting cells have left the window.
    void SetStripRows(int reel, int rows);
    int SpinSymbol(int reel) const;
    // The Stonegaze symbol's picture at the current level.
    static int LevelPicture();
    // The round's win over the reels while the client has found one; it goes with the next spin, or after a while
    // at rest.
    void ShowRoundWinText();
    void PaintCell(CellView& view, int cell) override;
    // On the growing reels each picture running past wears the box of its place on the strip as that box was last
    // dressed: a cash value or a jackpot, on a Stonegaze symbol or in a free round. The spare picture above the window
    // has none, nor has a place below the reel's height, nor anything that comes in once the reel is told to stop.
    void DressPasser(int reel, int passer);
    // What a cell carries this round: its jackpot on reel 4, or else cash on a symbol of the growing reels that is
    // neither wild nor scatter.
    Stonegaze_Jackpot MarkOf(int cell) const;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;
    // After the ways' award only their cells light up: winning scatters stay dark and still until their own award.
    void ShowWins() override;
    // The free games' closing is over: turbo and auto play come back as they were when the scatters won.
    Routine BeforeSpin() override;
    // The win is written whole once the award has been shown; it does not count up.
    Routine CountUp() override;
    Routine AwardShow();
    Routine FrameInTurn(Cells cells);
    // A winning cell's border: its way in, then its glow; its way out, after which the award puts it away.
    void BorderIn(int cell);
    void BorderOut(int cell);
    static Animator& BorderMotion(Node& border);
    // A round without ways leaves its scatters, and the Stonegaze symbols of reels three rows tall, breathing at rest
    // until the next spin.
    void RestingLook(bool on);
    void Rest(int cell);
    void PlayOnPicture(int cell, const char* clip);
    void JackpotAppear(int cell);
    // The motions of a cell's value or jackpot box: it appears as its reel lands, and pumps when won.
    static Animator& BoxMotion(CellView& view);
    // The jackpot box alone pumps, over a picture that stays.
    static void PumpBox(CellView& view);
    // The jackpot bar's places go out with the award: as the next round starts, or as free games open.
    void RestJackpotPlaces();
    Routine JackpotVibration(Stonegaze_Jackpot kind);
    Routine ScatterAward();
    // After the count: the payout sound, with the coin shower for a big win, then their ends.
    Routine Payout();
    // The round wins free games, or more of them, with its scatters or by being bought.
    bool WinsFreeGames() const;
    void CoinShow();
    void CoinOut();
    void CelebratAnim_Start(int type, float seconds, double win) override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine AnnounceFreeGames();
    Routine FreeGameStart();
    Routine ShowSettlement() override;
    Routine Celebrate() override;
    // The framework's big-win show closes.
    void CloseBigWin();
    // The round ends a tenth of a second after its win, or at once when a skip has been asked for.
    Routine HoldEnd() override;
    // The bought game's film: the level's Stonegaze comes up and splits down the middle over the reels.
    Routine BoughtFilm();
    void CountWaysTo(int ways);
    void CountWaysFromLeast(int ways);
    void RollDivideAway();

    // The lines between the rows of a grown reel: in free games on every reel that has them, else from four rows up.
    void AddDividers();
    void AddExpansionEffects();
    void ShowDivider(int reel);
    void HideDividers();
    void SetReelCount(const Heights& heights);
    void ShowWays(int ways);
    void ShowLevel();
    // The bet bar's tips on turbo and auto play, held away or let go.
    void HoldBarTips(bool held);
    void MarkLevel(bool open);
    void FrameLevel(bool open);
    void OpenLevel();
    void CloseLevel();

    std::array<double, 4> jackpotsWritten_{};  // what the jackpot bar last wrote, Mini first
    size_t jackpotsToldShort_ = 0;             // one more than the size of the short board last told of
    std::vector<double> cash_;                 // StrongroomResult: each cell's cash this round
    std::vector<int> jackpots_;                // the jackpot of each cell of reel 4
    // What the box of each place on a reel's strip was last dressed with, by reel and place (place 0 is the spare
    // above the window, place r + 1 row r): empty for a box never dressed.
    std::array<std::array<std::string, kMostRows + 1>, kReels> stripBoxes_;
    int curRange_ = 0;  // the level the display was last opened at
    IdleSong idleSong_;
    SuspendedAuto autoAtScatters_;  // turbo and auto play as the round that won the free games found them
    RoutineHandle levelHint_;
    bool levelOpen_ = false;
    std::array<Ref<Node>, kReels> dividers_;
    Ref<Node> indepDivide_;             // what the bought game's film leaves at the sides of the reels
    bool bigAward_ = false;             // the ways won ten total bets or more: the coin shower plays
    bool isChange_ = false;             // an expansion holds the reels
    bool firstRoll_ = false;            // a round has been played since the scene started
    bool scattersAwait_ = false;        // the reels have started, and the round is not yet scored
    bool lastReelLands_ = false;        // the last reel has taken its stop: a tap stops nothing more
    bool freeStartAwaited_ = false;     // the round has started, and its award has not yet shown free games won
    Heights stripRows_{3, 3, 3, 3, 3};  // the height each reel runs at
    Ref<Node> boughtSpinLight_;
    std::vector<Ref<Animator>> indepScale_;
    std::vector<Ref<Animator>> resting_;  // on the pictures breathing at rest
    // How far the free games' closing has come: their count goes as the end banner comes up, their backdrop and the
    // buy button's absence as it leaves.
    enum class Closing { None, Banner, BannerGone };
    Closing closing_ = Closing::None;
    double waysShown_ = 243;  // where the ways counter stands: the least from each spin's start
    RoutineHandle expansion_;
};

void BuildScene(Node& scene);

}  // namespace gh::stonegaze
