// The board that covers a duel reel: the two duellists with their multipliers, a shot, blood on the loser, and the
// winner's multiplier left on the reel as its wild value. One per reel; the manager opens them left to right.
#pragma once

#include "core/audio/SysAudioHelper.h"
#include "engine/Build.h"
#include "engine/Routine.h"

namespace gh::duel_line {

// Who stands where, and how long each beat of a duel lasts. The enemy is drawn at the top, the player's side below.
struct DuelStyle {
    float shootAfter = 0;        // from the start of the duel to the shot
    float gunAfter = 0.6f;       // from the shot to its sound, when the player's side wins
    float enemyGunAfter = 1;     // the same when the enemy wins
    float playerStrike = 0;      // from the shot to what follows it, when the player's side wins
    float enemyStrike = 0;       // the same when the enemy wins
    float bloodAfter = 0.6f;     // from the end of the strike to the blood
    float bloodTime = 1;         // the blood's fade-in
    bool bloodLinear = false;    // the fade-in in equal steps; off, it slows towards its end
    float winPoseAfter = 1.7f;   // from the end of the strike to the winner's pose
    float winIdleTime = 0.5f;    // the pose's opening, until it stands in its idle
    float holdPose = 5;          // the pose stays so long before the board rests
    bool enemyWinsTies = false;  // which side shoots and bleeds when the two values are equal
    // The winner's multiplier and wild show as its pose opens; off, once it stands in its idle.
    bool finalWithPose = false;
    float finalGunAfter = 0.75f;       // the final pose's shot, when the player's side won
    float enemyFinalGunAfter = 0.75f;  // the same when the enemy won
    bool finalGunAlways = false;       // the final pose's shot also when neither side carries the winner's value
    bool frameOnFinal = true;          // the final pose lights the reel's frame
    // A duel hides the last winner's multiplier rather than emptying it, so that a duel that names no winner shows it
    // again with the wild.
    bool keepsFinalText = false;
    // The duel closes on the winner's shot once more, with no pose of its own, rather than on its win pose.
    bool closesWithShot = false;
};

// The sounds of a duel; one left empty is silent.
struct DuelCues {
    AudioTag gun;                      // the shot, after its delay
    AudioTag hurtVoice, hurt1, hurt2;  // the enemy falls
    AudioTag weapon;                   // the enemy strikes
    AudioTag finalWin, playerVoice, enemyVoice;
    AudioTag finalGun;  // with the final pose
};

class DuelBoard : public Component {
public:
    // Over the reel's cells: `at` and `size` are the reel's in its parent.
    static DuelBoard& AddTo(NodeArg parent, int reel, Vec2 at, Vec2 size);

    DuelStyle style;
    DuelCues cues;

    // The duel of the round: the winner's value, the enemy's and the player's side's. It ends once the winner stands
    // in its pose, however the animation went; the pose itself stays on for holdPose.
    void StartDuel(int winner, int enemy, int player);
    // The pose of the win show; with no duel on the reel it only lights the frame.
    void FinalDuelWinner(int winner, int enemy, int player);
    // The flash over the reel as it turns into its duel, and back into wilds.
    void Flash();
    // Back to rest, hidden; with a fade, the board fades out over that time first.
    void BackToDefault(float fade = 0);
    bool InWinIdle() const { return winIdle_; }
    // Its winner stands in the pose, the board was put back to rest, or the duel has had its whole time: whichever
    // comes first, so that a wait on it always ends.
    Wait WinIdle() const;
    bool IsShown() const { return GetNode().ActiveSelf(); }

    Ref<Text> upText, downText, finalText;
    Ref<Node> finalWild, upBlood, downBlood, frame, trans;
    Ref<Animator> enemy, player;

private:
    enum class Side { Nobody, Enemy, Player };
    Side WinnerOf(int winner, int enemy, int player) const;
    // The side whose pose and final multiplier show: the enemy's when both carry the winner's value.
    static Side PoseOf(int winner, int enemy, int player);
    void SettleOnWinner(Side pose, int winner);
    void Rest();
    Routine Duel(int winner, int enemy, int player);
    Routine ShowBlood(Side side);
    Routine PlayLater(float seconds, AudioTag sound);
    void ShowFinal(int value);
    // The wild with whatever the final text holds: a duel whose value is neither side's.
    void ShowFinalAsItIs();

    int reel_ = 0;
    bool winIdle_ = false;
    double startedAt_ = 0;
    std::vector<RoutineHandle> running_;
};

std::string MultiplierText(int value);

}  // namespace gh::duel_line
