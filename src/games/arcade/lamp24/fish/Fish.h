// The fish of the ring of 24. They carry no values: while bets are open a school of twenty swims the pond's paths,
// a fish that ends its path starting again as another fish on another path, and when the bets close they all dart
// off and the school is put away. A max-odds round has a show of its own in the middle of the ring: two stages of
// clips with bursts of fish, or (`Show::Paths`) 96 fish sent along sets of paths while a school of the first kind
// swims at random. Every fish is borrowed from a pool of fixed size.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Build.h"
#include "engine/GameLooby_JPObjPool.h"
#include "engine/motion/Animator.h"
#include "games/arcade/lamp24/fish/WayPath.h"

namespace gh::lamp24 {

// 0 is no fish; a kind outside 1 to 12 shows nothing.
using FishType = int;
inline constexpr int kFishTypes = 12;
// How far a swimmer and one darting off move in a step, in the pond's units.
inline constexpr float kSwimStep = 0.05f * 200;
inline constexpr float kRunAwayStep = 0.25f * 200;

using FishObjPool = GameLooby_JPObjPool;

struct FishLook {
    Vec2 size;
    // Across and up; left as the picture had it when empty.
    std::optional<Vec2> scale;
};

// What a game's fish look like and how its school and show go.
struct FishRow {
    enum class Show { FireWorks, Paths };

    // Fish01 first.
    std::array<FishLook, kFishTypes> looks{};
    std::optional<Vec2> unknownScale = Vec2(1, 1);
    // A new kind's clip plays from its start, and a fish shown again plays its clip afresh.
    bool restartsClip = true;
    bool replaysWhenShown = true;
    bool logsUnknown = true;
    // The kinds a school draws from: entries 1 to 8 of the list, or (an empty list) 1 to `launchTypes` at launch and
    // 1 to `relaunchTypes` on relaunch.
    std::vector<FishType> randomFishType;
    int launchTypes = 0, relaunchTypes = 0;
    Show show = Show::FireWorks;
    // The kinds of the four bursts the first and second stages call.
    std::array<FishType, 4> bursts{};
};

std::string FishClip(FishType type);
std::string FishPicture(FishType type);

// The look of one fish: its picture's size and scale, and its swimming clip.
class FishState : public Component {
public:
    explicit FishState(const FishRow& row) : row_(row) {}

    // The template's kind until a school or show gives it another.
    FishType fishType = 1;
    Ref<Animator> animator;
    Ref<Node> image;
    std::string animationName;
    Vec2 imageSize;

    void Reset(FishType type);
    // The stored kind again, without restarting a clip that plays.
    void Reset();
    void Replay();

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    void SetLook(FishType type, bool restart);

    const FishRow& row_;
    Ref<Node> body_;
};

// Builds a fish under `node`: the tracker, the look and the twelve clips.
void BuildFish(Node& node, const FishRow& row, float targetStep);

enum class RandonFishPoolState { None, BetTime, Stop, Maxodds };

class RandomFishMovement : public Component {
public:
    explicit RandomFishMovement(const FishRow& row) : row_(row) {}

    int fishCount = 20;
    Ref<FishObjPool> pool;
    Ref<Node> pathParentObj;
    Ref<Node> fishParent;
    std::vector<Ref<WayPath>> paths;
    std::vector<Ref<Node>> Fish;
    int fishEndCount = 0;
    RandonFishPoolState state = RandonFishPoolState::None;
    bool IsMaxOddsAnim = false;

    void OpenBetTimeRandomFish();
    void OpenMaxOddsRandomFish();
    void CloseMaxOddsRandomFish() { IsMaxOddsAnim = false; }
    void CloseRandomFish();

    void OnCreate() override;
    void OnFrame() override;

private:
    Routine CrateFish(int cnt, std::optional<FishType> fishType);
    void FishResetRun(Node& fish, FishType type);
    static void FishRunAway(Node& fish);
    void SwitchToRandomPath(WaypathTracker& tracker);
    FishType DrawType(bool relaunch) const;

    const FishRow& row_;
};

// A burst of several fish animated together; its "FishFireWorks" clip ends with CloseAnimationEvent.
class FishFireWorksControl : public Component {
public:
    FishType Type = 0;
    Ref<Animator> animator;
    std::vector<Ref<Node>> fishs;
    std::vector<Vec3> originPosition;
    Ref<FishObjPool> pool;

    void SetFishType(FishType fishType, Vec3 position, Ref<FishObjPool> from);
    void PlayAnim();
    void CloseAnimationEvent();

    void OnStart() override;
};

// Builds a burst under `node`, of `count` fish.
void BuildFireWorks(Node& node, const FishRow& row, int count);

enum class FishAnimationState { None, FirstAnimation, SecondAnimation, AnimationEnd };

// The max-odds show of two stages: the first clip three times, then the second five times, green and blue in turn;
// then the lamp board opens again.
class FishAnimationController : public Component {
public:
    FishAnimationState state = FishAnimationState::None;
    Ref<FishObjPool> pool;
    Ref<Node> fishParent;
    Ref<Node> MaxOddsFirstAnim;
    Ref<Node> MaxOddsSecondAnim;
    Ref<Animator> LampControlAnimator;
    int animCount = 0;
    bool animEnd = true;
    bool IsGreen = true;

    void OpenMaxOddsFish() { state = FishAnimationState::FirstAnimation; }
    void AnimEnd() { animEnd = true; }
    void PlayFishFireWorks(FishType type, Vec3 at);

    void OnFrame() override;
};

// What the show's clips call, by spawn point.
class FishAnimEvent : public Component {
public:
    explicit FishAnimEvent(const FishRow& row) : row_(row) {}

    Ref<FishAnimationController> animContorl;
    std::vector<Ref<Node>> transform1;

    void PlayFish02FireWorks(int pos) { Burst(0, pos); }
    void PlayFish03FireWorks(int pos) { Burst(1, pos); }
    void PlayFish04FireWorks(int pos) { Burst(2, pos); }
    void PlayFish05FireWorks(int pos) { Burst(3, pos); }
    void AnimEnd() { animContorl->AnimEnd(); }

private:
    void Burst(int which, int pos);

    const FishRow& row_;
};

// A set of paths swum one after the other, each a number of laps (1 where the list runs short), and a fish's way
// through it.
struct Motrix_FishPathInfo {
    std::vector<Ref<WayPath>> wayPathList;
    std::shared_ptr<std::vector<int>> loopTime = std::make_shared<std::vector<int>>();
    std::deque<Ref<WayPath>> wayPathQueue;
    Ref<WayPath> currentPath;
    int currentPathIndex = 0;
    bool finalPath = false;

    // A record of its own that shares the set's paths and laps.
    Motrix_FishPathInfo Share() const { return {.wayPathList = wayPathList, .loopTime = loopTime}; }
    void Reset();
    void PathDequeue();
};

struct Motrix_FishObj {
    Ref<Node> Fish;
    Motrix_FishPathInfo Info;
};

enum class PathShowState { None, Animation, AnimationEnd };

// The max-odds show of path fish: a school of the first kind, and eight fish on each of twelve sets of paths.
class Motrix_FishAnimationController : public Component {
public:
    PathShowState state = PathShowState::None;
    Ref<RandomFishMovement> randomFish;
    std::vector<Motrix_FishPathInfo> wayPathList;
    Ref<FishObjPool> pool;
    Ref<Node> fishParent;
    std::vector<Motrix_FishObj> fishObj;
    int fishEndCount = 0;
    Ref<Animator> LampControlAnimator;

    void OpenMaxOddsFish();
    void CloseMaxOddsFish();

    void OnFrame() override;

private:
    Routine CrateFish(int cnt, FishType fishtype, int pathType, float time);
};

}  // namespace gh::lamp24
