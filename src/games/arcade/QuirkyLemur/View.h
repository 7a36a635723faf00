// What the climb looks like: a jungle whose canopy scrolls down past six vines while the monkeys climb them, seen by a
// camera that starts close and draws back at the middle; the eagles and the ApeRegent with their banners; the start
// clip; and along the foot the fifteen pairs, lit for the two leaders. And the result board over the panel.
#pragma once

#include <array>
#include <vector>

#include "engine/Build.h"
#include "games/arcade/QuirkyLemur/Climb.h"

namespace gh {
class Animator;
class Slot_ArtWinController;
struct ClipEvent;
}  // namespace gh

namespace gh::quirky_lemur {

class QuirkyLemurGM;

class ClimbView : public Component {
public:
    static constexpr float kUnit = 19.2f;        // screen units to a race unit
    static constexpr float kMiddleY = -18;       // the race height at the middle of the screen
    static constexpr float kSceneryRate = 0.6f;  // of the scroll, how fast the canopy passes

    static ClimbView& AddTo(NodeArg parent, QuirkyLemurGM& game);

    // Every monkey at the foot, the events hidden, the backdrop still.
    void Reset();
    // The status board's open clip: the start clip plays when the race is to start.
    void OpenGame();
    void Pose(int monkey, MonkeyPose pose, bool climbTime);
    void Cue(ClimbCue cue);

    void OnFrame() override;

private:
    struct MonkeyLook {
        Ref<Node> node;
        Ref<Animator> animator;
    };

    void BuildJungle(Node& mask);
    void BuildEvents(Node& mask);
    void BuildIcons(Node& mask);
    void OnClipEvent(const ClipEvent& event);
    void SyncEagles();
    void SpinJackpot(float dt);
    Vec3 ScreenAt(Vec2 race) const;

    QuirkyLemurGM* game_ = nullptr;
    Ref<Node> world_;
    std::vector<Ref<Image>> scrolling_;
    Ref<Node> summit_;
    std::array<MonkeyLook, kMonkeys> monkeys_;
    Ref<Node> eagleHolder_;
    std::vector<Ref<Node>> eagles_;
    Ref<Node> gameStart_;
    Ref<Node> eagleEvent_;
    Ref<Animator> eagleBanner_;
    Ref<Node> apeRegent_;
    Ref<Animator> apeRegentIn_, apeRegentShow_;
    std::array<Ref<Text>, 2> textJP_;
    std::array<Ref<Image>, kPairs> rewardIcon_;
    float jpDelay_ = -1;
    bool jpStopped_ = false;
};

// The result board: the sum of the winning pairs' odds, the first and second places, and the celebration of a good
// win. Its end clip lets the win be counted.
class LemurScoreBoard : public Component {
public:
    static LemurScoreBoard& AddTo(NodeArg parent, Vec2 at, QuirkyLemurGM& game, Slot_ArtWinController& celebration);

    void Reset();
    // With `celebrate`, the player's win is celebrated by its ratio to the stakes.
    void Show(int odd, const Placings& placings, bool celebrate);
    void EndScoreBoardAnim();
    // The first and second places are emptied.
    void ClearPlaces();
    void StopArtWinShow();

    std::string OddText() const;
    std::string FirstText() const;
    std::string SecondText() const;

private:
    QuirkyLemurGM* game_ = nullptr;
    Ref<Slot_ArtWinController> celebration_;
    Ref<Animator> animator_;
    Ref<Text> odd_, first_, second_;
    Ref<Node> youWin_;
};

}  // namespace gh::quirky_lemur
