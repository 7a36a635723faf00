// The manager of the three duel line slots: a 5x5 window with 25 lines, reels that a duel turns wholly wild with the
// winner's multiplier, and series of ten free spins. A game gives its edition, sounds and art; FrontierGulch3 adds a
// buy panel, an upright screen and a developer's overlay.
#pragma once

#include <array>

#include "games/slots/duel_line/DuelBoard.h"
#include "games/slots/duel_line/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SlotScene.h"

namespace gh::duel_line {

enum class DuelEdition { ShadowBlade, FrontierGulch3H, FrontierGulch3 };

// What the game plays beyond the kit's cues. One left empty is silent.
struct DuelSounds {
    std::array<AudioTag, 5> scatterAppear;  // by the scatter reels shown so far
    AudioTag duelTrans;                     // a reel turns into its duel, and back into wilds
    AudioTag lateCharge;                    // a held reel's sound, 0.3 s after its frame (FrontierGulch3H)
    DuelCues duel;
    // By the round's symbol-sound code, 0 to 5; all in the same frame.
    std::array<std::vector<AudioTag>, 6> symbol;
    AudioTag symbolGun;  // half a second after codes 2 to 4
    AudioTag scatterHit;
    AudioTag freeGameTrans, freeGameSE, freeGameStart, freeGameStart02, freeGameStart03;
    AudioTag settlementSong, settlementSound;
    AudioTag megawinSong;  // with a big-win celebration
    AudioTag bigWinEnd;    // after the celebration's loop
    AudioTag welcome;
    AudioTag openingSong, openingSE, openingVoice1, openingVoice2;
};

class DuelLineGame : public SlotGame {
public:
    explicit DuelLineGame(DuelEdition edition);

    DuelSounds sounds;
    std::vector<Ref<DuelBoard>> SuperWildControllers;
    Ref<Node> opening;       // ShadowBlade's, while it shows
    Ref<Animator> guns;      // FrontierGulch3H's cut-in as its free game starts: "FreeGame Guns"
    Ref<BuyPanel> buyPanel;  // FrontierGulch3's
    // What FrontierGulch3's confirm of a purchase brings in: a transition that goes by itself, and the bought game's
    // interface, which stays.
    Ref<Animator> buyTransition;
    Ref<Node> buyGameInterface;
    // FrontierGulch3's frame round the reels in the free game: "Show" as the free look comes in, "Hide" as it goes.
    Ref<Animator> freeReelFrame;
    Ref<Text> debugText;  // FrontierGulch3's overlay
    // The scene's switch of that overlay. It shows where this is set and the testers' machine-number display was there
    // as the game opened.
    bool disDebug = true;

    // This round's cues, from the calculator.
    bool DuelGameThisRound = false;
    int SpecialSound = 0;
    bool chk_ScatterAward = false;
    const DuelAward& Award() const { return award_; }
    int DuelReels() const { return award_.DuelReels(); }
    bool IsBuySpin() const { return SlotGame::IsBuySpin(); }
    // The buy dialog's answer: a yes shows the transition and the bought game's interface.
    void BuySpinGame(bool active);

    // For developers who play with the setting TsetStaticVar and without the server: a random board with at most one
    // scatter a reel, none in a series, and no duel symbol.
    Board SetResult() const;
    // ShadowBlade's and FrontierGulch3H's duels of a test board: a reel with a wild becomes wholly the duel symbol, and
    // the duel data gives it either fighter's multiplier.
    void SuperWildResult(Board& board) const;

    // The scene: the stock one, boards over the reels and what the edition adds.
    Node& BuildScene(Node& scene);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void 點擊命令() override;
    void ReelRoll() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    bool CheckBGM() override;

protected:
    DuelEdition edition() const { return edition_; }
    bool Is(DuelEdition edition) const { return edition_ == edition; }

private:
    // --- Idle ---
    void Resume() override;
    void OnIdle() override;
    Routine BeforeSpin() override;
    // A series asks for its spins by itself, from the spin that won it on.
    bool SpinsByItself() const override { return CheckFreeGame() && !FreeGameEnd(); }
    void StartRound() override;
    bool HasResult() const override;
    Board ResultBoard() const override;
    void AutoNextRound();
    void ChangeQuickImg();
    void GiveBackTurboAndAuto();

    // --- Roll ---
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;
    void StopWithCount(int reel);
    void ScatterAppear(int count);
    void StartDuels();
    Routine DuelGame();
    Routine OpenReel(int reel);
    Routine FadeStrip(int reel, float to, float seconds);
    void StopDuelAnim(int reel);

    // --- Score ---
    Routine ShowScore() override;
    Routine ShowPlainSpin();
    Routine ShowTriggerSpin();
    Routine ShowLastFreeSpin();
    Routine Present();
    Routine ScoreStep();
    Routine AwardStep();
    Routine Timer(float seconds);
    Wait CountWinUp(double slowTime);
    void SkipShow() override;
    Routine Later(float seconds, std::function<void()> action);
    void PlaySymbolSound();
    void ShowRoundWinText();
    void CelebrateRank(int rank, float seconds, double win);
    void CloseBigWin();
    void PlayNormalSong();
    float OpenCelebrateAnimation(float extra);
    void UpdateFreeGameTotalWin();
    Routine CountFreeGameTotalWin(double from, double seconds);
    Routine StartFreeGame();
    Routine EndFreeGame();
    Routine FollowSettlement(double seconds);
    // The free game's look; the spins left come with it unless the intro writes them later (ShowSpinsLeft).
    void FreeLook(bool on, bool spinsLeft = true);
    void ShowSpinsLeft();

    // --- FrontierGulch3 ---
    Routine RunDebugOverlay();
    std::string DebugText() const;

    // --- ShadowBlade ---
    Routine RunOpening();

    // --- FrontierGulch3 and FrontierGulch3H ---
    Routine Welcome();

    DuelEdition edition_;
    Board testBoard_;  // the spin's own board in test mode
    DuelAward award_;
    RoutineHandle duel_;
    RoutineHandle lateScatter_;         // ShadowBlade's scatter sound, due a moment after its reel's stop
    bool duelPlaying_ = false;          // FrontierGulch3's duels run
    bool presentationStopped_ = false;  // a tap or a close ended this round's presentation
    bool bigWinSong_ = false;           // a celebration asked for its song since the last check
    bool ifquick_ = false, ifauto_ = false;
    int autotimes_ = 0;
    int nowScatterCount_ = 0;
    std::array<bool, kReels> scatterLineMusic_{};
    float AwardTime = 0;
    bool actDebug_ = false;  // the testers' display was there as the game opened
    std::string CurrentStep;
    float overlayAwardTime_ = 0, overlayAnimRunTime_ = 0;  // the score state's clocks, as it left them
    // FrontierGulch3's and FrontierGulch3H's free-game total, while it counts up to the series' win.
    std::optional<double> nowshowtotalwin_;
    bool totalUp_ = false;      // the trigger's presentation has shown the series' total, ahead of the free game's look
    bool spinsLeftUp_ = false;  // the free game's count of spins left is written
    bool freeReelFrameUp_ = false;
    RoutineHandle totalCount_;
};

// The decoder of the three games' round broadcast.
void DecodeRound(const GameData& round);

}  // namespace gh::duel_line
