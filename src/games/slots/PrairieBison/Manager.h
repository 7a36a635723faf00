// PrairieBison: forty lines on five reels of four. Bonus symbols on three reels give ten free games in which one
// buffalo holds the middle reel; two or more adjacent reels full of buffalos are held for the buffalo respin game,
// which multiplies the lines by the reels it holds and goes on while it grows; a window of buffalos wins the
// grand jackpot.
#pragma once

#include "games/slots/PrairieBison/Rules.h"
#include "slot/kit/SlotGame.h"

namespace gh::prairie_bison {

// The respin game as the player sees it.
struct PrairieBison_MiniGame {
    bool respinTime = false;
    int respins = 0;                   // owed: 1 until the respin goes out
    std::vector<int> Num_WildReelPos;  // the held reels
    int count_WildReel = 0;
    int Num_WildPos = -1;
    int type_WildSlot = 0;  // Buffalo_A or Buffalo_B

    Feature FeatureOf(bool freeGame) const;
};

class PrairieBison_QvGM : public SlotGame {
public:
    PrairieBison_QvGM();

    void OnStart() override;
    void 關閉中獎動畫() override;

    Ref<Node> ropeFrame;    // around the held reels
    Ref<Node> x1Frame;      // around the free game's middle reel
    Ref<Node> backGround;   // the backdrop: "Idle", and its looks while the respin game or the free game runs
    Ref<Node> pool;         // the herd that runs across the backdrop while a feature is on
    Ref<Node> gameOPAni;    // the opening: a stampede over the scene when it opens
    Ref<Node> OPAniPool;    // the stampede's buffalos, behind one another: far, middle, near
    Ref<Node> stage;        // shaken by the free game's title
    Ref<Node> eagleFlight;  // the eagle's way across the sky, "0" to "3"; its child "Eagle" beats its wings
    // The free game's title: up from its buffalo's smash until the settlement closes, with the spins left.
    Ref<Node> freeTitle;
    Ref<Text> freeTitleSpins;
    std::array<Ref<Node>, kAllReels> breaks;  // over each reel: the cracks as a title's buffalo smashes into it

    bool OpeningPlays() const { return gameOPAni != nullptr; }

    // The grand jackpot as the bar shows it.
    double JpScore() const { return jpScore_; }
    const PrairieBison_MiniGame& MiniGame() const { return mini_; }
    // The round's full buffalo reels.
    const BigWild& Buffalos() const { return big_; }

private:
    void PlaceMarquees();
    void ShowFirstBoard() override;
    void Resume() override;
    bool CheckBGM() override;
    void OnIdle() override;
    void PlayFeatureSong();
    Routine BeforeSpin() override;
    // Bonus symbols on exactly three reels, outside a free game: four or five, or any in one, win none here.
    bool WonFreeSpins() const override;
    Routine OpenFreeGame() override;
    Routine ShowSettlement() override;
    bool NextSpinIsFree() const override;
    void StartRound() override;
    double CreditDeducten() override;
    void 局數計數() override;

    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void OnReelLanded(int reel) override;
    void PaintCell(CellView& view, int cell) override;

    void ShowWins() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;
    Routine ShowFeatures() override;
    Routine CountUp() override;
    Routine CountUpAfterJackpot();
    Routine Celebrate() override;
    Routine CelebrateUnderTitle();
    // Bonus symbols on three reels hold the celebration, and its show, 3 s longer, unless the round opens the respin
    // game.
    float CelebrationLonger() const override;
    bool SkipClosesShow() const override;
    Routine HoldEnd() override;
    AudioTag WinSound() const override;
    void PlayAwardSounds();

    // A seat taken up after the last free spin: that free game's settlement, from the server's totals.
    Routine SettleFinishedFreeGame();
    void HoldMiddleReel(bool on);
    // Writes the spins left into the free game's title.
    void WriteFreeTitle();
    // The counters of a free game taken up come up as its message closes.
    Routine ShowCountersAfterMessage();
    void BreakReels(const std::vector<int>& broken);
    void CallBuffalos(const std::vector<int>& reels);
    // A herd of fifteen more, led by Buffalo_A's figure for that kind and Buffalo_B's for any other.
    void Instantiate_AniObject(int kind);
    void ClearHerd();
    // The opening's run of buffalos, its songs, its fade and its end.
    Routine PlayOpening();
    void PlaceStampede();
    void ShakeFor(float seconds);
    // Now and then the eagle flies over the scene, crying once or twice.
    Routine EagleAnimeCtrl();
    static void Play_SE_eagle();
    void StartRespins();  // opens the respin game, or rebuilds it wider
    void EndRespins();
    void PlaceRopeFrame();
    // Plays the rope frame's look of that name, "loop", "RopeLight" or "Winloop", for the reels it holds.
    void PlayRopeFrame(std::string_view look);
    Routine ShowJackpot(float seconds);
    void UpdatJpScore();
    Routine JpScoreManager();
    double JpSetting(std::size_t index) const;

    PrairieBison_MiniGame mini_;
    BigWild big_;
    bool respinAgain_ = false;
    bool isGameStart_ = false;
    // The free game's title is not on: the free game's counters show from its end on.
    bool introOver_ = true;
    float FakeOdds = 1;
    double jpScore_ = 0;
    bool opens_ = false;
    // The respin game's title, which runs on past its event that starts the round's celebration.
    RoutineHandle respinTitle_;
    bool starting_ = true;  // no round has started since the scene did
    RoutineHandle shake_;
};

void BuildScene(Node& scene);

}  // namespace gh::prairie_bison
