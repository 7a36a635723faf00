// FairwayRally: five reels of golf on five lines that pay from the left and from the right. Animals on three reels
// from either end send the player to the green after the round has ended: three clubs picked, a swing, and a prize.
#pragma once

#include "games/slots/FairwayRally/Rules.h"
#include "slot/kit/ClipSteps.h"
#include "slot/kit/PickBoard.h"
#include "slot/kit/SlotGame.h"

namespace gh::fairway {

GH_ENUM(Fairway_Sound, None, gundong, jinqiu, 擊球聲_開始, 卷軸停止, 中獎, 小動物獎, 揮桿, 進洞, 閃亮光芒, 布鼓鐘,
        拍手歡呼, 口哨歡呼, Fairway_Pola_MegaWin);
GH_ENUM(Fairway_Song, BG_test, BG_Sub_test);

inline constexpr int kClubStages = 3;  // a wood, an iron, a putter
inline constexpr int kShots = 9;       // the ways a swing can reach the hole
inline constexpr std::array<int, kClubStages> kClubCounts{4, 9, 3};
inline constexpr std::array<const char*, kClubStages> kClubNames{"Wood", "Iron", "Putter"};
// The picture of a club of a stage, counted from 0.
std::string ClubPicture(int stage, int club);

class FairwayRally_QvGM_NewG : public SlotGame {
public:
    FairwayRally_QvGM_NewG();

    std::array<Ref<PickBoard>, kClubStages> clubs;
    // One for each rack, where its count-down stands; the count runs on from rack to rack, in automatic play only in
    // sight.
    std::array<Ref<Text>, kClubStages> countDowns;
    Ref<Node> bag;  // the picked clubs, and the swing's mark, while the hole is played
    std::array<Ref<Image>, kClubStages + 1> bagSlots;
    Ref<Node> green;      // the swing and the prize
    Ref<Node> holeTitle;  // once the ball has dropped
    Ref<Animator> golfer;
    Ref<Animator> ball;  // its clips "Shot1" to "Shot9" end in the hole
    ClipSteps swing;     // the shot's clip reports the ball holed
    Ref<Text> prizeText;
    Ref<Node> trophy;  // the last prize, on the main screen
    Ref<Text> trophyText;

    void OnStart() override;
    bool CheckBGM() override;
    std::optional<Tap> NextFeatureTap() const override;

private:
    Outcome Evaluate(const Board& board) override;
    void ShowFirstBoard() override;
    void StartRound() override;
    void OnReelLanded(int reel) override;
    void ShowWins() override;
    Routine ShowScore() override;
    // The game end goes out before the small game, which then ends the round.
    std::optional<bool> GameEndAfterScore() const override { return std::nullopt; }
    Routine SmallGame();
    Routine PickClub(int stage);
    // A tick a second from the hole's start: it shows the count, rings the bell at 4, and a tick after the count has
    // passed 0 picks a club of the open rack itself.
    Routine CountDown();
    // A pick a second ago restarts the count, on the tick that falls then too.
    void RestartCount();
    void ShowCount(int count);
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void 關閉中獎動畫() override;

    std::vector<AnimalRun> animals_;
    int stage_ = 0;  // the open rack
    int count_ = 0;
    bool countShown_ = false;
    std::string countText_;
    double lastClick_ = 0;
    double restartAt_ = -1;  // below 0: no restart is due
    RoutineHandle countDown_;
};

}  // namespace gh::fairway
