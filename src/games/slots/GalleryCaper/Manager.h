// GalleryCaper: a museum's gallery, five reels of four rows on twenty-five lines. Rubies carry odds and pay together,
// six or more in the main game; three, four or five windows (the scatters) open the free game, whose rubies all pay,
// times 3, 5 or 10 by the reels whose windows stand open, and whose spins the client counts: five, and three more for
// every spin that shows a window. Manager.cpp has the main game's round, FreeGame.cpp the free game and the round
// that a seat takes up again, Scene.cpp the gallery.
#pragma once

#include "games/debug/DebugOverlay.h"
#include "games/slots/GalleryCaper/Rules.h"
#include "slot/kit/FlipBook.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/SlotGame.h"

namespace gh::gallery_caper {

// A pooled flourish of the free game's multiple, played over the rubies it multiplies.
class GalleryCaper_VFXpool : public Component {
public:
    std::vector<Ref<Node>> AllObj;
    std::function<Vec2(int cell)> placeAt;

    // Over cell `_EndIndex` - 1; nothing when all are in use.
    void AwakeVFX(int _EndIndex);
    void RecycleAllVFX();
    int GetActiveVFXCount() const { return static_cast<int>(active_.size()); }

private:
    std::vector<Ref<Node>> active_;
};

// The shine that runs over the logo, frame by frame.
using GalleryCaper_SimpleAnimation = FlipBook;

// The gallery around the reels: the figures, lights and panels that the states animate.
class GalleryCaper_UIManager : public Component {
public:
    Ref<Node> ReelBG_FG;  // the reels' back in the free game
    Ref<Node> BG_Black;   // darkens the whole screen while a random omen runs
    Ref<Animator> BG_SideLight;
    Ref<Animator> BG_Dog;
    Ref<Animator> BG_CCTV_Left;
    Ref<LampRow> BG_Window_Light;                // 1 to 4 lit windows
    Ref<Animator> BG_Thief;                      // reacts to every window that lands
    std::array<Ref<Animator>, 3> WindowTexts;    // bonus, mega, ultra: "on", "hit", "loop"
    std::array<Ref<Animator>, 2> ThiefReel;      // the opening points at closed reels
    std::array<Ref<Animator>, 2> ThiefOmen;      // a free spin's omen over a reel
    std::array<Ref<Animator>, 2> ReelThiefOmen;  // the stop schedule's omen over a closed reel
    std::array<Ref<Animator>, 2> ReelEffLight;   // mark closed reels in the free game
    Ref<Animator> BG_random_omen;
    Ref<Animator> VFX_PayOut;
    std::array<Ref<GalleryCaper_VFXpool>, 3> multiplePools;  // x3, x5, x10
    std::array<Ref<Node>, kReels> RollerBlackPanel;
    Ref<Node> CountWinObj;  // the plate of the win counter
    Ref<Text> CountWin;

    void BGChange(bool _FG);
    // The window text of 3, 4 or 5 open reels.
    Animator* WindowText(int count) const;
    // Puts an animator over a reel's middle and plays a clip on it.
    void PlayOverReel(Animator& figure, int reel, std::string_view clip) const;
    void CallAllRollerBlackPanel(bool on);
    // All but the listed reels darken.
    void CallRollerBlackPanel(const std::vector<int>& lit);
    void HideAll(const std::array<Ref<Animator>, 2>& pair) const;
    Routine UIBlackPanel(float seconds);

    std::function<float(int reel)> reelX;
};

class GalleryCaper_QvGM : public SlotGame {
public:
    GalleryCaper_QvGM();

    // --- Wired by BuildScene ---
    Ref<GalleryCaper_UIManager> mUIManager;
    Ref<GalleryCaper_Debug> DebugCtrl;
    bool DebugMode = false;  // a scene setting

    // --- The free game, carried from state to state ---
    int ScatterCount = 0;  // windows landed in this round, counting on through the free game
    bool OnFreeGame = false;
    double FreeGameRubyMultiple = 1;
    double FreeGameFeatureWin = 0;  // of the spin that opened it
    double FreeGameWin = 0;         // of its spins
    int FreeGameLeft = 0;
    Windows AFGScatterArray{};  // as the free spin on screen began
    Windows FGScatterArray{};   // open now

    int GetFGScatterArrayOpenNum() const { return OpenCount(FGScatterArray); }
    // Opens the reels of the cells, and gives the reel of each cell in turn.
    std::vector<int> OverWriteFGScatterArray(const Cells& scatterCells);
    std::vector<int> GetFGScatterArrayOpenList() const;
    std::vector<int> ClosedReels(const Windows& windows) const;
    bool AFGScatterArrayBool() const { return OpenCount(AFGScatterArray) == kReels; }
    void AddScatterCount();
    void ResetScatterCount();

    void OnStart() override;
    void OnFrame() override;
    Routine WaitServer() override;
    void 點擊命令() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    bool NextSpinIsFree() const override;
    bool CheckBGM() override;

    // The celebration of a win of that level: nothing below 3.
    void PlayBigWin(int level, float waitsecond, double winScore);
    void StopBigWin();
    bool CheckBigWin() const { return !bigWinPlaying_; }
    // The pay a ruby's cell is showing, or none.
    Animator* RubyPayFigure(int cell) const;

protected:
    // --- The main game (Manager.cpp) ---
    void ShowFirstBoard() override;
    void OnIdle() override;
    bool SpinsByItself() const override { return OnFreeGame && FreeGameLeft > 0; }
    bool HasResult() const override { return !Round().SlotInfo.empty(); }
    Board ResultBoard() const override;
    void StartRound() override;
    void 局數計數() override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;
    std::optional<bool> GameEndAfterScore() const override;
    void SkipShow() override;
    void LocalUpdate() override;

    // --- The free game and the seat taken up again (FreeGame.cpp) ---
    void Resume() override;
    Routine BeforeSpin() override;

private:
    // Pieces of the score show, shared by both games.
    void StartLineShow();
    void ClearLineShow();
    // Every cell back at rest, the rubies' pay put away.
    void CalmCells();
    // One step of counting the shown win from `from` to `to`; true once it is there.
    bool CountTo(double from, double to, bool end, double slow);
    Routine PayRubies(double multiple);
    void ShowCountWin(double amount, bool shown);
    void ScatterShow(bool fromLines);
    void ShowWindowTexts(int open);
    Routine MainScore();
    Routine FreeScore();
    void RestAnimations();
    Routine LoopThiefAfter(std::string leap);
    void QueueDogIdle();
    void PlayQueuedDogIdle();

    // The free game (FreeGame.cpp).
    Routine FGEnter();
    Routine FGExit();
    void PrepareFreeSpin();
    void LightClosedReels(std::array<Ref<Animator>, 2>& pair, const char* prefix);
    void ShowDisconnection();
    Routine WaitBigWin(float seconds);
    // The backdrop, the reels' back and the free-game box of the free game, or of the main game.
    void ChangeLook(bool freeGame);

    gallery_caper::Rubies rubies_;
    std::vector<Win> lines_;
    double normalScore_ = 0;
    double rubyScore_ = 0;
    float playTime_ = 0;
    float reelTimeAdd_ = 0;  // the free spin's omen holds the first reel back
    int rubyMaxOdd_ = 0;
    float rtime_ = 6;       // when the dog next picks an idle
    std::string dogNext_;   // the idle he goes on to at the end of his current loop
    std::string dogAfter_;  // the motion it is queued after, and where that motion stood
    float dogLoop_ = 0;
    float dogSeen_ = 0;
    bool resuming_ = false;
    bool fgLook_ = false;
    bool endSent_ = false;   // a free spin tells the server of its end before its closing
    bool triggers_ = false;  // the spin on screen opens the free game
    bool closing_ = false;   // the free game's closing runs
    bool cutCelebration_ = false;
    bool bigWinPlaying_ = false;
    RoutineHandle bigWin_;
};

void BuildScene(Node& scene);

}  // namespace gh::gallery_caper
