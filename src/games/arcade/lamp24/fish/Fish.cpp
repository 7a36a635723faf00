/*
 * Swims and shows the fish: the school that moves about at bet time, and the max-odds shows.
 * FishState gives a node its picture and clip, and a WaypathTracker carries it along a path. The
 * controllers take nodes from a pool in routines spread over time, watch them in OnFrame through
 * small state machines, and give them back with PoolRecovery. Two kinds of show stand side by
 * side: one plays two staged animations with bursts of fish, the other sends sets of fish along
 * lists of paths while the school swims too.
 */
#include "games/arcade/lamp24/fish/Fish.h"

#include "core/Stores.h"
#include "engine/Time.h"

namespace gh::lamp24 {
namespace {

constexpr double kLaunchGapLow = 0.4, kLaunchGapHigh = 0.6;
// The draw takes entries 1 to 8 of the list, never its first.
constexpr int kFirstDrawn = 1, kLastDrawn = 8;
constexpr FishType kMaxOddsFish = 1;

// The paths of the max-odds show: eight fish on each set, 0.6 s apart; the first four sets with the fifth kind.
constexpr int kPathSets = 12;
// The sets start together, so the show takes 12 * 8 = 96 fish from the pool besides the school's
// own. In each set the last fish starts 7 * 0.6 = 4.2 s after the first.
constexpr int kFishPerSet = 8;
constexpr float kPathLaunchGap = 0.6f;
constexpr int kFirstKindSets = 4;
constexpr FishType kFirstSetsFish = 5, kOtherSetsFish = 3;

// The first stage plays three times, the second five.
constexpr int kFirstPlays = 3, kSecondPlays = 5;

bool KnownType(FishType type) {
    return type >= 1 && type <= kFishTypes;
}

// The picture's rest faces right; a fish that turns to the left is mirrored so that it stays upright.
constexpr float kUpright = 90;

}  // namespace

std::string FishClip(FishType type) {
    // Type 3 gives "Fish03Animation". An unknown type gives "none", a clip that BuildLook adds so
    // that the name can be played.
    return KnownType(type) ? fmt::format("Fish{:02}Animation", type) : "none";
}

std::string FishPicture(FishType type) {
    // Unlike the clip, the picture has a fallback fish: type 0 is clamped to "Fish01".
    return fmt::format("Fish{:02}", std::clamp(type, 1, kFishTypes));
}

// --- The look of a fish ---

void FishState::SetLook(FishType type, bool restart) {
    const bool known = KnownType(type);
    if (!known && row_.logsUnknown) LogError("沒有此魚");
    // Types count from 1 and looks from 0. An unknown type gets a default size and the row's
    // unknownScale.
    const FishLook look = known ? row_.looks[type - 1] : FishLook{{}, row_.unknownScale};
    // A look without a scale leaves the one the image already has, which may come from the fish's
    // previous type.
    if (look.scale) image->scale = {look.scale->x, look.scale->y, 1};
    animationName = FishClip(type);
    imageSize = look.size;
    image->size = imageSize;
    if (restart) {
        animator->Play(animationName);
    } else {
        animator->PlayUnlessCurrent(animationName);
    }
}

void FishState::Reset(FishType type) {
    fishType = type;
    SetLook(type, row_.restartsClip);
}

// Applies the stored type again without starting a clip over that is already playing.
void FishState::Reset() {
    SetLook(fishType, false);
}

void FishState::Replay() {
    animator->Play(FishClip(fishType));
}

void FishState::OnCreate() {
    // OnLateFrame turns this parent and not the picture itself, so image must be set before this
    // runs.
    body_ = image->Parent();
    if (row_.replaysWhenShown) Reset();
}

void FishState::OnEnable() {
    if (row_.replaysWhenShown) Replay();
}

void FishState::OnLateFrame() {
    const float facing = std::cos(GetNode().rotation.z * kRadiansPerDegree * 1.f);
    // At 120 degrees the cosine is -0.5 and the body is turned over; at 60 it is 0.5 and it stays.
    // The second test covers exactly 90 degrees, where rounding can make the cosine slightly
    // negative and the fish would flip.
    body_->rotation.x = facing < 0 && std::abs(GetNode().rotation.z) > kUpright ? 180.f : 0.f;
}

namespace {

// The picture and the clips of a fish, without a tracker.
FishState& BuildLook(Node& node, const FishRow& row) {
    Node& body = AddNode(node, "Body");
    Image& picture = AddImage(body, "Picture", FishPicture(1));
    auto& animator = node.Add<Animator>();
    for (FishType type = 1; type <= kFishTypes; ++type) {
        // Bigger fish beat their tails more slowly.
        const double beat = 0.5 + 0.06 * type;
        animator.Add(
            Clip(FishClip(type), beat).Looping().On("Body/Picture").Frames({FishPicture(type)}).Squash(0.07f).Sway(4));
    }
    animator.Add(Clip("none", 1));
    auto& state = node.Add<FishState>(row);
    state.animator = animator;
    state.image = picture.GetNode();
    return state;
}

}  // namespace

void BuildFish(Node& node, const FishRow& row, float targetStep) {
    BuildLook(node, row);
    auto& tracker = node.Add<WaypathTracker>();
    // A fish is its own target: it is put on each new sample.
    tracker.target = node;
    tracker.targetStep = targetStep;
    tracker.trackDist = 1;
    tracker.isLooping = false;
}

// --- The school ---

void RandomFishMovement::OnCreate() {
    paths.clear();
    // Keeps one entry for each child, in the children's order; SwitchToRandomPath draws its index
    // from the child count and relies on this.
    for (Node* child : pathParentObj->Children()) paths.push_back(child->Find<WayPath>());
}

void RandomFishMovement::OpenBetTimeRandomFish() {
    state = RandonFishPoolState::BetTime;
    StartRoutine(CrateFish(fishCount, std::nullopt));
}

void RandomFishMovement::OpenMaxOddsRandomFish() {
    IsMaxOddsAnim = true;
    // In this state OnFrame sends fish that have finished out again until IsMaxOddsAnim turns
    // false.
    state = RandonFishPoolState::Maxodds;
    StartRoutine(CrateFish(fishCount, kMaxOddsFish));
}

void RandomFishMovement::CloseRandomFish() {
    for (const Ref<Node>& fish : Fish) {
        if (fish) pool->PoolRecovery(*fish);
    }
    Fish.clear();
}

FishType RandomFishMovement::DrawType(bool relaunch) const {
    // A list that is not empty overrides the type ranges and needs at least nine entries, since
    // index 8 can be drawn and at() throws beyond the end.
    if (!row_.randomFishType.empty()) return row_.randomFishType.at(Random::Range(kFirstDrawn, kLastDrawn + 1));
    return Random::Range(1, (relaunch ? row_.relaunchTypes : row_.launchTypes) + 1);
}

void RandomFishMovement::SwitchToRandomPath(WaypathTracker& tracker) {
    // The count is read live while paths was filled in OnCreate, so children added later could
    // make at() throw.
    const int count = pathParentObj->ChildCount();
    if (count == 0) return;
    tracker.SwitchPath(paths.at(Random::Range(0, count)));
}

// Launches the fish one by one with a random pause between them. If the pool runs out the routine
// ends, and the fish already launched swim on.
Routine RandomFishMovement::CrateFish(int cnt, std::optional<FishType> fishType) {
    for (int index = 0; index < cnt; ++index) {
        Node* fish = pool->PoolUse(*fishParent);
        if (fish == nullptr) {
            LogError("The school's pool is empty after {} fish", Fish.size());
            co_return;
        }
        fish->scale = {1, 1, 0};
        fish->SetActive(true);
        fish->Get<FishState>().Reset(fishType ? *fishType : DrawType(false));
        auto& tracker = fish->Get<WaypathTracker>();
        tracker.isLooping = false;
        tracker.isEnd = false;
        SwitchToRandomPath(tracker);
        // Set on each launch, because FishRunAway may have left another step on this node.
        tracker.targetStep = kSwimStep;
        // Entered before the pause, so OnFrame already looks after this fish while the next ones
        // are still to come.
        Fish.push_back(*fish);
        co_await Seconds(Random::Between(kLaunchGapLow, kLaunchGapHigh));
    }
}

// Sends a fish out again on a new path without a trip through the pool; it keeps its place in
// Fish.
void RandomFishMovement::FishResetRun(Node& fish, FishType type) {
    fish.scale = {1, 1, 0};
    fish.SetActive(true);
    auto& tracker = fish.Get<WaypathTracker>();
    tracker.targetStep = kSwimStep;
    fish.Get<FishState>().Reset(type);
    tracker.isLooping = false;
    tracker.isEnd = false;
    SwitchToRandomPath(tracker);
}

void RandomFishMovement::FishRunAway(Node& fish) {
    // Only the step changes. The fish stays on its path, and the Stop state waits for it to reach
    // the end.
    fish.Get<WaypathTracker>().targetStep = kRunAwayStep;
}

void RandomFishMovement::OnFrame() {
    // A node that no longer exists counts as ended, so it cannot hold up the Stop state.
    const auto ended = [](const Ref<Node>& fish) { return !fish || fish->Get<WaypathTracker>().isEnd; };
    switch (state) {
        case RandonFishPoolState::None: return;
        case RandonFishPoolState::BetTime:
            for (const Ref<Node>& fish : Fish) {
                if (!fish) continue;
                // Fish that end their path in any other room state are left as they are; new runs
                // start only while bets are open.
                if (Room().state == GameStateCode::SetBetTime && ended(fish)) FishResetRun(*fish, DrawType(true));
                if (Room().state == GameStateCode::GetAllBetInfo) {
                    FishRunAway(*fish);
                    // The loop goes on after this, so the remaining fish are sent away in the same
                    // frame.
                    state = RandonFishPoolState::Stop;
                }
            }
            return;
        case RandonFishPoolState::Stop:
            fishEndCount = static_cast<int>(std::ranges::count_if(Fish, ended));
            // Also true for an empty school, which then closes at once.
            if (fishEndCount == std::ssize(Fish)) {
                state = RandonFishPoolState::None;
                CloseRandomFish();
            }
            return;
        case RandonFishPoolState::Maxodds:
            for (const Ref<Node>& fish : Fish) {
                if (!fish) continue;
                if (!IsMaxOddsAnim) {
                    FishRunAway(*fish);
                    state = RandonFishPoolState::Stop;
                } else if (ended(fish)) {
                    FishResetRun(*fish, kMaxOddsFish);
                }
            }
            return;
    }
}

// --- The bursts ---

void FishFireWorksControl::OnStart() {
    originPosition.clear();
    // The places before any burst; CloseAnimationEvent puts the fish back on them.
    for (const Ref<Node>& fish : fishs) originPosition.push_back(fish->LocalPosition());
}

void FishFireWorksControl::SetFishType(FishType fishType, Vec3 position, Ref<FishObjPool> from) {
    Type = fishType;
    // Kept so that the group can give itself back when its clip is over.
    pool = from;
    GetNode().SetWorldPosition(position);
    for (const Ref<Node>& fish : fishs) {
        auto& look = fish->Get<FishState>();
        look.Reset(Type);
        look.image->Get<Image>().SetSprite(FishPicture(fishType));
    }
}

void FishFireWorksControl::PlayAnim() {
    animator->Play("FishFireWorks");
}

void FishFireWorksControl::CloseAnimationEvent() {
    // The second bound covers a group whose places have not been recorded yet. The fish are put
    // back before the group returns to the pool, so its next use starts from the middle again.
    for (std::size_t index = 0; index < fishs.size() && index < originPosition.size(); ++index) {
        fishs[index]->SetLocalPosition(originPosition[index]);
    }
    if (pool) pool->PoolRecovery(GetNode());
}

void BuildFireWorks(Node& node, const FishRow& row, int count) {
    auto& group = node.Add<FishFireWorksControl>();
    auto& animator = node.Add<Animator>();
    group.animator = animator;
    constexpr double kLength = 2.2;
    constexpr float kReach = 260;
    Clip burst("FishFireWorks", kLength);
    for (int index = 0; index < count; ++index) {
        Node& fish = AddNode(node, fmt::format("{}", index));
        // Spreads the fish evenly and points each the way it flies: with eight fish they stand 45
        // degrees apart, and index 2 faces 90.
        BuildLook(fish, row).GetNode().rotation.z = 360.f * static_cast<float>(index) / static_cast<float>(count);
        group.fishs.push_back(fish);
        const Vec2 away = Vec2::FromAngle(360.f * static_cast<float>(index) / static_cast<float>(count)) * kReach;
        // The clip finds each fish by its node name, so this text must match the one given to
        // AddNode above. The fade takes the last 40 percent, from 1.32 s to 2.2 s.
        burst.On(fmt::format("{}", index))
            .During(0, kLength)
            .Slide({}, away, Ease::OutCubic)
            .During(0, 0.35)
            .Pop()
            .During(kLength * 0.6, kLength)
            .FadeOut();
    }
    // The end of the clip is what returns the group to the pool.
    burst.Call(kLength, [&group] { group.CloseAnimationEvent(); });
    animator.Add(burst);
    animator.Add(Clip("None", 1));
}

// --- The show of two stages ---

void FishAnimationController::PlayFishFireWorks(FishType type, Vec3 at) {
    Node* group = pool->PoolUse(*fishParent);
    if (group == nullptr) {
        LogError("No burst of fish is left in the pool");
        return;
    }
    group->scale = {1, 1, 0};
    group->SetActive(true);
    auto& fireworks = group->Get<FishFireWorksControl>();
    fireworks.SetFishType(type, at, pool);
    fireworks.PlayAnim();
}

void FishAnimationController::OnFrame() {
    switch (state) {
        case FishAnimationState::None: return;
        case FishAnimationState::FirstAnimation: {
            if (!animEnd) return;
            auto& animator = MaxOddsFirstAnim->Get<Animator>();
            // The count goes up as each play starts and is tested only after animEnd, so the third
            // play runs to its end before the stage changes.
            if (animCount >= kFirstPlays) {
                MaxOddsFirstAnim->SetActive(false);
                animator.Play("None");
                animCount = 0;
                // Lets the second stage start on the next frame instead of waiting for an end that
                // no clip would report.
                animEnd = true;
                state = FishAnimationState::SecondAnimation;
                return;
            }
            MaxOddsFirstAnim->SetActive(true);
            animator.Play("MaxOddsAnim1");
            ++animCount;
            animEnd = false;
            return;
        }
        case FishAnimationState::SecondAnimation: {
            if (!animEnd) return;
            auto& animator = MaxOddsSecondAnim->Get<Animator>();
            if (animCount >= kSecondPlays) {
                MaxOddsSecondAnim->SetActive(false);
                animator.Play("None");
                animCount = 0;
                animEnd = true;
                // Each show after this one starts on green, so its five plays run green, blue,
                // green, blue, green.
                IsGreen = true;
                state = FishAnimationState::AnimationEnd;
                return;
            }
            MaxOddsSecondAnim->SetActive(true);
            // Child 0 belongs to the blue clip and child 1 to the green one; just one of them
            // shows in each play.
            MaxOddsSecondAnim->Child(0).SetActive(!IsGreen);
            MaxOddsSecondAnim->Child(1).SetActive(IsGreen);
            animator.Play(IsGreen ? "MaxOddsAnim2_Green" : "MaxOddsAnim2_Blue");
            IsGreen = !IsGreen;
            ++animCount;
            animEnd = false;
            return;
        }
        case FishAnimationState::AnimationEnd:
            LampControlAnimator->Play("OpenLampBoard");
            state = FishAnimationState::None;
            return;
    }
}

void FishAnimEvent::Burst(int which, int pos) {
    // Only the spawn point is checked and logged here; an unknown which makes at() throw.
    if (pos < 0 || pos >= std::ssize(transform1)) {
        LogWarning("No spawn point {} for a burst of fish", pos);
        return;
    }
    animContorl->PlayFishFireWorks(row_.bursts.at(which), transform1[pos]->WorldPosition());
}

// --- The show of path fish ---

void Motrix_FishPathInfo::Reset() {
    while (loopTime->size() < wayPathList.size()) loopTime->push_back(1);
    // The first path goes straight to currentPath and the rest wait in the queue. An empty list
    // leaves currentPath null.
    wayPathQueue.assign(wayPathList.begin(), wayPathList.end());
    currentPath = nullptr;
    if (!wayPathQueue.empty()) {
        currentPath = wayPathQueue.front();
        wayPathQueue.pop_front();
    }
    currentPathIndex = 0;
}

void Motrix_FishPathInfo::PathDequeue() {
    if (wayPathQueue.empty()) return;
    currentPath = wayPathQueue.front();
    wayPathQueue.pop_front();
    // Moves together with the path, because OnFrame uses the index to look up the laps in
    // loopTime. With three paths the second call takes the last one: the index is 2 and finalPath
    // turns true. On an empty queue nothing changes.
    ++currentPathIndex;
    finalPath = wayPathQueue.empty();
}

void Motrix_FishAnimationController::OpenMaxOddsFish() {
    state = PathShowState::Animation;
    randomFish->OpenMaxOddsRandomFish();
    // Starts all the routines in the same frame; sets 0 to 3 swim as type 5, sets 4 to 11 as type
    // 3.
    for (int pathType = 0; pathType < kPathSets; ++pathType) {
        StartRoutine(CrateFish(kFishPerSet, pathType < kFirstKindSets ? kFirstSetsFish : kOtherSetsFish, pathType,
                               kPathLaunchGap));
    }
}

Routine Motrix_FishAnimationController::CrateFish(int cnt, FishType fishtype, int pathType, float time) {
    for (int index = 0; index < cnt; ++index) {
        if (pathType >= std::ssize(wayPathList)) {
            LogError("No path set {} for the max-odds fish", pathType);
            co_return;
        }
        Node* fish = pool->PoolUse(*fishParent);
        if (fish == nullptr) {
            LogError("The max-odds show's pool is empty after {} fish", fishObj.size());
            co_return;
        }
        fish->scale = {1, 1, 0};
        fish->SetActive(true);
        // The other sets' routines append to the same fishObj, so this reference must not be used
        // after the co_await below.
        Motrix_FishObj& entry = fishObj.emplace_back(*fish, wayPathList[pathType].Share());
        fish->Get<FishState>().Reset(fishtype);
        // Has to come before SwitchPath, which needs the currentPath chosen here.
        entry.Info.Reset();
        auto& tracker = fish->Get<WaypathTracker>();
        // The tracker keeps circling a path until OnFrame moves it on or turns looping off.
        tracker.isLooping = true;
        tracker.isEnd = false;
        tracker.SwitchPath(entry.Info.currentPath);
        co_await Seconds(time);
    }
}

void Motrix_FishAnimationController::CloseMaxOddsFish() {
    for (const Motrix_FishObj& entry : fishObj) {
        if (entry.Fish) pool->PoolRecovery(*entry.Fish);
    }
    fishObj.clear();
}

void Motrix_FishAnimationController::OnFrame() {
    switch (state) {
        case PathShowState::None: return;
        case PathShowState::Animation:
            fishEndCount = 0;
            for (Motrix_FishObj& entry : fishObj) {
                if (!entry.Fish) continue;
                Motrix_FishPathInfo& info = entry.Info;
                auto& tracker = entry.Fish->Get<WaypathTracker>();
                // Reset filled loopTime up with 1 for each path without an entry, so the index is
                // valid for every listed path.
                const int laps = info.loopTime->at(info.currentPathIndex);
                if (info.finalPath) {
                    // With laps at 3, looping goes off when loopTimes reads 2, so the lap under
                    // way is the last and isEnd can follow. On an earlier path the switch waits
                    // until it reads 3.
                    if (laps < 2 || tracker.loopTimes == laps - 1) tracker.isLooping = false;
                } else if (tracker.loopTimes >= laps) {
                    info.PathDequeue();
                    tracker.SwitchPath(info.currentPath);
                }
                if (tracker.isEnd) ++fishEndCount;
                // The count starts from 0 on each frame. Before the first fish is launched the
                // loop body does not run, so the show cannot end then.
                if (fishEndCount == std::ssize(fishObj)) state = PathShowState::AnimationEnd;
            }
            return;
        case PathShowState::AnimationEnd:
            CloseMaxOddsFish();
            randomFish->CloseMaxOddsRandomFish();
            // Brings back the lamp board, which State_OASub puts away with "CloseLampBoard" 9 s
            // into the max-odds show. Moving to None keeps this from running twice.
            LampControlAnimator->Play("OpenLampBoard");
            state = PathShowState::None;
            return;
    }
}

}  // namespace gh::lamp24
