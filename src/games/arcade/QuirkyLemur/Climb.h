// The climbing race. It decides nothing: the server's two orders lead the monkeys through the first stretches, and its
// placings bring them home. The stretches are measured on a scroll value that falls while the backdrop moves, and the
// race's event (an eagle, eagles that carry monkeys off, the ApeRegent with a jackpot or several winners) takes place
// at the middle checkpoint:
//
//     None -> Start (the start clip) -> Range_0 -> Range_25 -> the middle: the event -> Range_50 -> Range_75 -> End
//
// Heights are in race units, up from the foot of the climb. The event's steps are started by the clips of the scene,
// which call the functions of the same names.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "base/Math.h"
#include "games/arcade/QuirkyLemur/Rules.h"

namespace gh::quirky_lemur {

enum class LampState { None, Reset, BetTime, Start, Range_75, Range_50, Range_25, Range_0, ScoreBoard, End };

enum class MonkeyPose { Idle, Prep, Climb, Fear, Fall, Wave_rod, Victory_fly, Victory_fly_End, Victory, Lose };

// What the race asks of the scene and of the sounds.
enum class ClimbCue {
    ScrollStarts,      // the backdrop starts to move
    EagleEvent,        // event object 0 is shown, for the fly-over
    EagleBanner,       // event object 0 shows its banner
    ApeRegentBanner,   // event object 1 shows its banner
    FlyOver,           // the fly-over eagle starts across
    Shake,             // a winning bet of the player's is in the race: the device vibrates until the result
    EagleSound,        // an eagle event begins
    SurpriseSound,     // the ApeRegent arrives
    FearSound,         // the eagles come
    KnockedDownSound,  // an eagle has carried a monkey off
    RaceEndSound,
};

// Where things stand in the scene, in race units.
struct ClimbLayout {
    std::array<float, 4> checkpoints{-30, -70, -110, -180};                        // scroll values
    std::array<float, kMonkeys> slots{-12, -15, -20, -22, -24, -26};               // from the top place down
    std::array<float, kMonkeys> lanes{-22.5f, -13.5f, -4.5f, 4.5f, 13.5f, 22.5f};  // by monkey
    float startHeight = -27.5f;
    float fallHeight = -52;                   // where a carried monkey sinks to
    std::array<float, 2> winHeights{-6, -9};  // flyers rise to [0] in the event, and to [1] in the final stretch
    float eagleLeavesAt = 46;                 // x of the fly-over's end
    Vec2 flyOverStart{-46, -2};
    Vec2 carrierStart{-42, -24};    // the eagle template's place
    float carrierDropHeight = -52;  // where a carrying eagle's descent ends
    float scrollSpeed = 10;         // of the backdrop, per second
    float cameraSize = 20;          // the base size of the race camera
};

struct EagleState {
    Vec2 at;
    bool flying = true;    // its animator runs
    bool attacks = false;  // "Eagle_attack" in place of "Eagle_fly"
};

class ClimbRace {
public:
    static constexpr float kSpeedBeforeTheMiddle = 0.25f;
    static constexpr float kIconRefresh = 0.5f;  // seconds
    static constexpr float kToTheResult = 3;     // seconds after the finish
    static constexpr float kCarrySpeed = 36;     // an eagle carrying, per second; the monkey sinks 1 faster
    static constexpr float kFlyOverSpeed = 21;   // per second
    static constexpr float kFlyerRise = 10;      // per frame, in the event
    static constexpr float kFlyerFinal = 3;      // per frame, in the final stretch

    ClimbLayout layout;
    std::function<void(ClimbCue)> cue = [](ClimbCue) {};
    std::function<void(int monkey, MonkeyPose, bool climbTime)> pose = [](int, MonkeyPose, bool) {};
    // The pairs that the player has staked on this round.
    std::function<std::vector<int>()> stakedPairs = [] { return std::vector<int>(); };

    // Every monkey back at the foot, the scroll and the camera back, no event.
    void Reset();
    // The race show begins: the placings, the two orders (monkey indexes) and the award. The stage stays as the start
    // clip left it.
    void Begin(const Placings& placings, const std::vector<int>& firstOrder, const std::vector<int>& secondOrder,
               const RaceAward& award);
    // One frame of the race show, and of the event's steps while they run.
    void Update(float dt);

    // The start clip: the monkeys grab the vine, and the climb begins.
    void MonkeyGrab();
    void MonkeyClimb();
    // The clips of the event.
    void SpecialEventMutiMonkeyAni();
    void SpecialEagleEvent();
    void SpecialEventWindUp(float seconds);
    void SpecialEventEnd();
    // Which clip the ApeRegent plays once in: "JackpotAni", "MutiAwardAni" or none.
    std::optional<std::string_view> SpecialMonkeyEvent() const;

    LampState stage() const { return stage_; }
    float Scroll() const { return scroll_; }
    // 0 while it stands still.
    float ScrollSpeed() const { return scrollFactor_; }
    float CameraSize() const { return cameraSize_; }
    float Height(int monkey) const { return heights_.at(monkey); }
    Vec2 Place(int monkey) const { return {layout.lanes.at(monkey), heights_.at(monkey)}; }
    const std::vector<EagleState>& Eagles() const { return eagles_; }
    bool EagleGone(int eagle) const { return eagleGone_.at(eagle); }
    bool SeveralFirst() const;
    bool Falls() const { return !placings_.fallen.empty(); }
    const std::array<bool, kPairs>& LitIcons() const { return icons_; }
    const std::vector<int>& Rank() const { return rank_; }
    bool IsSpecial() const { return isSpecial_; }
    bool SpecialAniEnd() const { return specialAniEnd_; }
    QuirkyLemur_GameType Kind() const { return kind_; }
    // The race is over and its 3 s have passed.
    bool ReadyForResult() const { return finishedFor_ >= kToTheResult; }
    float Speed() const { return speed_; }

private:
    bool Flyer(int monkey) const;
    int FallenAt(int eagle) const;

    void AwardRunSetting();
    void MoveFlyersToTheTop();
    void RaceAniPerformance(float dt);
    void MoveToward(int monkey, float target, float up, float down, float dt);
    void DetectRanking();
    void MultiRewardIconHint();
    std::vector<int> ByHeight() const;
    void Light(int a, int b);
    void MultiJPAwardShake();
    void Test_RandRank();
    std::vector<int> SetServerCalRank() const;
    void SpecialEventRunFlow();
    void NextStage(float dt);
    void Finish();

    void GameTypeControll(float dt);
    void FlyOver(float dt);
    void CarriedFall(float dt);
    void CountMonkeyFall(int remaining);
    bool FlyersRise();
    void CountMonkeyFly(int remaining);
    void SpecialEventEndNextState();
    void MakeEagles(int count);

    Placings placings_;
    std::vector<int> firstOrder_, secondOrder_;
    std::vector<int> flyers_;  // indexes of the first places but the last
    std::vector<int> staked_;
    std::vector<int> winners_;
    QuirkyLemur_GameType kind_ = QuirkyLemur_GameType::None;
    bool began_ = false;
    bool mutiMove_ = false;

    LampState stage_ = LampState::None;
    std::array<float, kMonkeys> heights_{};
    std::vector<int> rank_;
    float scroll_ = 0;
    float scrollFactor_ = 0;
    float speed_ = 1;
    float tempspeed_ = 1;
    float cameraSize_ = 20;
    float time_ = 0;
    std::array<bool, kPairs> icons_{};
    std::optional<float> finishedFor_;

    std::vector<EagleState> eagles_;
    std::vector<bool> eagleGone_;
    bool isSpecial_ = false;
    bool specialAniEnd_ = false;
    std::optional<float> windUp_;
    int end_ = 0;
    int end2_ = 0;
    int totalFlyMonkey_ = 0;
    int totalFallMonkey_ = 0;
    bool multiFallNextStep_ = false;
};

}  // namespace gh::quirky_lemur
