// The manager of RichesSage2 and RichesSage5. The reels land on the first board; the score then stages the way to
// the final one (purple Fa split, reels with golden Fa fill with them, RichesSage5's lucky bags open, lions hidden
// under a golden reel come back), shows the better reading of each path, the lions and an all-over board, and
// celebrates. Three lions on the first board win free games, which the server counts; bats mark reels in them.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/riches_sage/SageRound.h"
#include "lobby/HistoryPage.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/SlotScene.h"

namespace gh::riches_sage {

// The door out of the free game, in seconds: its leaves meet, stand shut, and part.
inline constexpr float kDoorShut = 0.6f;
inline constexpr float kDoorStands = 0.3f;
inline constexpr float kDoorTime = 1.5f;

// What the two editions do differently.
struct Edition {
    bool luckyBags = false;
    float turboWait = 0.25f;  // before every reel stops at once
    // RichesSage5 holds the reels after the second lion's so that a third can be hoped for.
    bool lionSuspense = false;
    bool afternoon = false;  // a backdrop of its own from 15:00 to 18:00
    // Free spins celebrate their wins as the base game does; otherwise a free spin's win holds one second.
    bool celebratesFreeSpins = false;
    // Added to the award's time when lions or golden Fa landed (RichesSage2), or, with `lionAwardFromType`, when the
    // win is of type 1 or three lions landed (RichesSage5).
    float lionAward = 1;
    bool lionAwardFromType = false;
    // The best line's symbol speaks, or one voice serves every win.
    bool symbolVoices = true;
    // An all-over free spin adds its win to the free game's, as a spin of lines does.
    bool allOverJoinsFreeWin = false;
    // Each path has a win label on both sides of the reels, shown on the side away from the bet buttons; otherwise
    // one label beside the path's number.
    bool scoresBothSides = false;
    // Where the marquees move as the door opens into the free game, and back as it opens out of it; 0 leaves them.
    float freeGameMarqueeY = 0;
    float marqueeY = 0;
    bool logsClosing = true;  // the log tells when the golden reels close the lines' show
    // The base song comes back once the free game's settlement has faded out, taking over from the total's
    // celebration; otherwise at the next idle.
    bool normalSongAfterSettlement = false;
    // The free game is laid out for the orientation every frame: in landscape its own title stands in for the game's
    // and the lions' backing and frame surround the reels; upright the title goes and the box tells the multiplier.
    // The base game's layout is back as the settlement opens. Otherwise the scene stays as it was built, and the box
    // tells no multiplier.
    bool laysOutFreeGame = false;
    // The reels, the lines with their marks and path scores, and the lions' backing and frame are laid out for the
    // orientation every frame: upright the reels stand further apart, 1.25 times as large and higher, and the lines'
    // layers follow them a little lower, 1.2 times as wide. Otherwise the scene stays as it was built.
    bool laysOutReels = false;
    // The history list marks the rows scrolled out of view above and below it.
    bool historyScrollMarks = false;
    // Three lions' dance: the cells are stilled before the round waits for it to end, and a tap ends the wait;
    // otherwise the round waits for the dance with the cells dancing, and no tap ends it.
    bool lionWinSkips = false;
    // A tap in the score cuts the golden reels' filling short (RichesSage5); otherwise it runs its time.
    bool goldenFillSkips = false;
};

// What a reel waits for before its stop order, one after the other: a frame for a bat's reel, then the seconds. A
// held reel waits for a third lion.
struct StopWait {
    bool frame = false;
    bool held = false;
    float seconds = 0;
};
// Without turbo. `lionReels` has the reel of each lion on the first board, in cell order; `bats` one entry per reel
// in a free spin, 1 for a bat, and is empty otherwise.
std::array<StopWait, 5> StopSchedule(const Edition& edition, const std::vector<int>& lionReels, bool free,
                                     const std::vector<int>& bats);

// The game's own clips, those not in the stock cues, by the names that both editions give them.
struct SageCues {
    AudioTag goldenHit = "GoldenFA_hit";
    AudioTag lionHit = "Lion_hit";
    AudioTag lionsWin = "Lion_3hit";
    AudioTag goldenChange = "GoldenFA_Change";
    AudioTag purpleChange = "PurpleFA_Change";
    AudioTag luckyBag = {};
    AudioTag lionAxis = {};     // a reel held for a third lion; RichesSage2: the lions falling while three land
    AudioTag lionFallEnd = {};  // RichesSage2: the lions have fallen
    AudioTag allOverSong = "Back_All";
    AudioTag youWinSong = "Back_YouWin";
    // By award key.
    std::map<int, AudioTag> allOver = {{16, "All_Riches_Sage"}, {26, "All_Villiage_God"}, {36, "All_GoldenBoy"},
                                       {46, "All_JadeGirl"},    {56, "All_Drum"},         {66, "All_Jade"},
                                       {76, "All_FireWork"},    {86, "All_Money"},        {96, "All_Fa"},
                                       {106, "All_Fa"}};
    std::map<int, AudioTag> symbolVoice = {};  // by symbol
};

// From the device's clock, the hour rounded up: the backdrop of the base game.
enum class BgTimeEnum { None = 0, Morning = 1, Afternoon = 2, Evening = 3, FreeGame = 4 };
BgTimeEnum TimeOfDay(const DateTime& now, bool hasAfternoon);

class SageGame : public SlotGame {
public:
    SageGame(Edition edition, SageCues sageCues);

    void BuildScene(Node& scene);
    void OnStart() override;
    // A free game left unfinished opens again behind its door, with the marquees moved as for a new one.
    void Resume() override;
    void 關閉中獎動畫() override;

private:
    // --- The round ---
    Board ResultBoard() const override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;

    // --- SageShows.cpp ---
    Routine ShowScore() override;
    Routine PurpleFa();
    Routine SplitShow(std::vector<std::pair<PurpleSplit, SplitTargets>> splits);
    Node& CutHalf(int symbol, int from, int to);
    Routine GoldenFa();
    Routine LuckyBags();
    Routine LionChange();
    // On the state's clock, or until the spin button is tapped in the score from now on.
    Wait StateSecondsOrTap(float seconds);
    void ShowWins() override;
    void VoiceBigAward();
    void ShowLions();
    void ShowAllOver();
    Routine CountOverAll(double win);
    Routine Award();
    // A skipped celebration stops the big-win show alone: the lines stay lit until the next spin.
    bool SkipClosesShow() const override { return false; }
    void StopSkippedShow();
    // The round's last hold runs on the score's clock as it stands: from the lions' stage, or from the award's start.
    Routine HoldEnd() override;
    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine SpinsAdded(BannerText text);
    // After the last free spin, beside its count-up: the free game's song stops with its end sound, and the
    // settlement shows until it closes by itself.
    Routine Settlement();
    void SettlementClosed();
    // The door plays into the free game: as it stands shut the free game's look comes, the marquees move and the bats
    // hang over the reels; then it opens on the free game.
    Routine DoorIn();
    // After the settlement, the door plays out of the free game: as it stands shut the free game's look goes, the
    // marquees move back and the bats leave; then it opens on the base game.
    Routine DoorOut();
    void AddDoor(Node& stage);
    // RichesSage5: from the landing of the second lion's reel on, each reel that lands sounds the lions' suspense and
    // brings up the next reel's frame, unless the reels were stopped at once.
    void LionSuspense(int reel);
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void ShowBats(bool flap);
    void AddPathScores(Node& stage);
    void ShowPathScores(const std::vector<Win>& wins);
    void HidePathScores();
    void MoveMarquees(bool intoFreeGame);
    void CheckBg();
    void AddFreeGameLayout(Node& scene, Node& stage);
    void LayOutFreeGame();
    void AddReelBed(Node& stage);
    void LayOutReels();

    bool IsBatReel(int reel) const;
    bool Batted() const;

    Edition edition_;
    SageCues sageCues_;

    Board first_;  // as the reels land
    Board shown_;  // with the purple splits
    Board final_;  // as judged
    Judgement judgement_;
    Cells lions_;                     // lions on the first board
    Cells hiddenLions_;               // of those, the ones that a golden reel covers on the final board
    int goldenFa_ = 0;                // golden Fa on the first board
    int lionsLanded_ = 0;             // of the first two lions' reels, in cell order, those landed so far
    bool awardPastGuard_ = false;     // the award held past its skip guard, so the spin button stays live after it
    double lionDanceEnd_ = 0;         // game time at which three lions' dance ends
    bool settling_ = false;           // the free game's settlement stands: the layout already shows the base game's
    bool doorOnResume_ = false;       // a resumed free game's door is still to open
    bool behindDoor_ = false;         // the free game's look stays until the door out stands shut
    bool beforeDoor_ = false;         // the free game's look waits until the door in stands shut
    bool settlementClosing_ = false;  // the settlement fades out, and the door out waits for it
    std::vector<int> bats_;

    Ref<Node> evening_, afternoon_;
    Ref<Node> overAll_;
    Ref<Image> overAllPicture_;
    Ref<Text> overAllScore_;
    std::vector<Ref<Node>> batPictures_;
    Ref<Image> title_;
    Ref<Node> lionBack_, lionFrame_;
    Ref<Animator> door_;
    std::optional<bool> laidOutUpright_;
    std::function<void(bool upright)> layReels_;
    Ref<Node> reelBed_, pathScoreLayer_;
    std::vector<Vec2> batsBuiltAt_;  // on the stage, the reels lying
    // By side, left then right, the label of each path; a side may have none.
    std::array<std::vector<Ref<Text>>, 2> pathScores_;
    std::vector<Ref<Node>> markLights_;  // by path: the ring that lights its number's mark while it wins
};

// What a lucky bag of credit reads.
std::string BagCreditText(double credit);

std::vector<HelpPage> Help(bool luckyBags);
HistoryRound ReadRecord(const HistoryRow& row, bool luckyBags);

template <class Game>
GameDescriptor Describe(GameKind kind, GameSounds sounds, bool luckyBags) {
    return {.kinds = {kind},
            .buildScene = [](Node& scene) { AddGameManager<Game>(scene).BuildScene(scene); },
            .room = {.decode = [luckyBags](const GameData& round) { DecodeRound(round, luckyBags); }},
            .sounds = sounds,
            .help = Help(luckyBags)};
}

}  // namespace gh::riches_sage
