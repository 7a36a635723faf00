// The fish's places: the pond beside the title where the school swims while bets are open, and the max-odds show in
// the middle of the ring. The paths are written here as waves and loops through at most ten anchors.
#include "games/arcade/lamp24/FishScene.h"

#include "core/ui/Look.h"
#include "slot/celebration/Effects.h"

namespace gh::lamp24 {
namespace {

// The pond beside the title, and the scale at which its fish swim.
constexpr Vec2 kPondAt{196, 272};
constexpr Vec2 kPondSize{930, 84};
constexpr float kPondScale = 0.36f;
constexpr int kSchoolPool = 50;
// Beyond the pond's ends, in its fish's units.
constexpr float kPondReach = 1250;
// In the middle of the ring, the paths' ends reach this share of the way beyond its sides, over a paler sea.
constexpr float kRingPondReach = 1.1f;
constexpr float kRingPondWater = 0.55f;

// The middle of the ring: its fish's scale, the bursts and the path fish.
constexpr float kShowScale = 0.62f;
constexpr int kBurstGroups = 12;
constexpr int kFishPerBurst = 6;
constexpr int kPathFishPool = 100;
constexpr float kPathFishStep = 0.03f * 200;

// The clips of the two stages, and when they call for bursts.
constexpr double kFirstStage = 3;
constexpr double kSecondStage = 2.6;
constexpr double kBoardFade = 0.5;

std::vector<Vec3> Wave(float fromX, float toX, float y, float height, float phase) {
    std::vector<Vec3> anchors;
    for (int index = 0; index < WayPath::MaxAnchor; ++index) {
        const float t = static_cast<float>(index) / (WayPath::MaxAnchor - 1);
        anchors.push_back({Lerp(fromX, toX, t), y + height * std::sin(phase + t * 2 * kPi), 0});
    }
    return anchors;
}

// In from one end, round a bend, and back out the same end lower down (or higher, for a negative drop).
std::vector<Vec3> Bend(float side, float turnX, float y, float drop) {
    const float reach = kPondReach * side;
    const float radius = std::abs(drop) / 2;
    std::vector<Vec3> anchors;
    for (int index = 0; index < 4; ++index) anchors.push_back({Lerp(reach, turnX, index / 3.f), y, 0});
    anchors.push_back({turnX - side * radius, y - drop / 2, 0});
    anchors.push_back({turnX, y - drop, 0});
    for (int index = 1; index <= 4; ++index) anchors.push_back({Lerp(turnX, reach, index / 4.f), y - drop, 0});
    return anchors;
}

void AddPondPaths(Node& parent) {
    const float far = kPondReach;
    WayPath::AddTo(parent, "0", Wave(-far, far, 0, 45, 0));
    WayPath::AddTo(parent, "1", Wave(far, -far, 15, 45, 1.2f));
    WayPath::AddTo(parent, "2", Wave(-far, far, -30, 30, 2.5f));
    WayPath::AddTo(parent, "3", Wave(far, -far, -15, 40, 4));
    WayPath::AddTo(parent, "4", Bend(-1, 250, 55, 110));
    WayPath::AddTo(parent, "5", Bend(1, -300, -55, -110));
    WayPath::AddTo(parent, "6", Wave(-far, far, 30, 25, 5));
    WayPath::AddTo(parent, "7", Bend(1, 100, 50, 100));
}

// A loop round an ellipse, ending where it began.
std::vector<Vec3> Loop(Vec2 centre, Vec2 radius, float start, bool clockwise) {
    std::vector<Vec3> anchors;
    for (int index = 0; index < WayPath::MaxAnchor; ++index) {
        const float turn = static_cast<float>(index) / (WayPath::MaxAnchor - 1) * 2 * kPi * (clockwise ? -1.f : 1.f);
        anchors.push_back(
            {centre.x + radius.x * std::cos(start + turn), centre.y + radius.y * std::sin(start + turn), 0});
    }
    return anchors;
}

// From `from` straight on to `to`, with a slight swing.
std::vector<Vec3> Line(Vec3 from, Vec3 to, float swing) {
    std::vector<Vec3> anchors;
    for (int index = 0; index < WayPath::MaxAnchor; ++index) {
        const float t = static_cast<float>(index) / (WayPath::MaxAnchor - 1);
        anchors.push_back(Lerp(from, to, t) + Vec3{0, swing * std::sin(t * kPi), 0});
    }
    return anchors;
}

// Twelve sets, each in from beyond the middle, round a loop and away again; the first four loop the whole middle
// twice, the others loop a side once or twice.
void AddPathSets(Node& parent, Motrix_FishAnimationController& show) {
    struct Set {
        Vec2 centre, radius;
        float start;
        bool clockwise;
        int laps;
    };
    constexpr float kHalf = kPi / 2;
    const Set sets[] = {
        {{0, 0}, {700, 190}, 0, false, 2},          {{0, 0}, {700, 190}, kPi, false, 2},
        {{0, 0}, {560, 130}, kHalf, true, 2},       {{0, 0}, {560, 130}, -kHalf, true, 2},
        {{-480, 40}, {260, 150}, kPi, true, 2},     {{480, 40}, {260, 150}, 0, false, 2},
        {{-480, -40}, {220, 120}, kHalf, false, 1}, {{480, -40}, {220, 120}, kHalf, true, 1},
        {{-160, 0}, {200, 170}, kPi, false, 2},     {{160, 0}, {200, 170}, 0, true, 2},
        {{0, 90}, {380, 80}, kHalf, true, 1},       {{0, -90}, {380, 80}, -kHalf, false, 1},
    };
    int number = 0;
    for (const Set& set : sets) {
        Node& node = AddNode(parent, fmt::format("Set{}", number++));
        const std::vector<Vec3> loop = Loop(set.centre, set.radius, set.start, set.clockwise);
        const Vec3 in = loop.front() + (loop.front() - Vec3(set.centre.x, set.centre.y, 0)).Normalized() * 900;
        Motrix_FishPathInfo info;
        info.wayPathList = {WayPath::AddTo(node, "In", Line(in, loop.front(), 60)), WayPath::AddTo(node, "Loop", loop),
                            WayPath::AddTo(node, "Out", Line(loop.front(), in * -1.f, -80))};
        *info.loopTime = {1, set.laps};
        show.wayPathList.push_back(info);
    }
}

void AddFirstStage(Node& show, FishAnimEvent& events, const FishRow& row) {
    Node& stage = Hidden(AddNode(show, "MaxOddsFirstAnim"));
    AddImage(stage, "BigFish", FishPicture(kFishTypes), {}, row.looks[kFishTypes - 1].size * 0.7f);
    AddTurningRays(stage, {}, 520).color = look::kGold.WithAlpha(0.35f);
    const Ref<FishAnimEvent> receiver = events;
    auto& animator = stage.Add<Animator>();
    animator.Add(Clip("None", 1));
    animator.Add(Clip("MaxOddsAnim1", kFirstStage)
                     .On("BigFish")
                     .Slide({-1100, -30}, {1100, 30}, Ease::InOutSine)
                     .Squash(0.05f, 4)
                     .Call(0.7, [receiver] { receiver->PlayFish02FireWorks(0); })
                     .Call(1.6, [receiver] { receiver->PlayFish03FireWorks(1); })
                     .Call(kFirstStage, [receiver] { receiver->AnimEnd(); }));
}

void AddSecondStage(Node& show, FishAnimEvent& events) {
    Node& stage = Hidden(AddNode(show, "MaxOddsSecondAnim"));
    // Child 0 for the blue play, child 1 for the green.
    for (const auto& [name, tint] : {std::pair{"Blue", Rgb(0x3aa0ff)}, std::pair{"Green", Rgb(0x3cff8a)}}) {
        Node& wave = AddNode(stage, name);
        Image& glow = AddImage(wave, "Glow", "Glow", {}, {900, 300});
        glow.GetNode().color = tint.WithAlpha(0.7f);
        glow.additive = true;
        Image& ring = AddImage(wave, "Ring", "Ring", {}, {300, 300});
        ring.GetNode().color = tint;
        ring.additive = true;
    }
    const Ref<FishAnimEvent> receiver = events;
    auto& animator = stage.Add<Animator>();
    animator.Add(Clip("None", 1));
    for (const auto& [clip, child, spawn] :
         {std::tuple{"MaxOddsAnim2_Green", "Green", 3}, {"MaxOddsAnim2_Blue", "Blue", 4}}) {
        animator.Add(Clip(clip, kSecondStage)
                         .On(fmt::format("{}/Ring", child))
                         .Zoom(0.2f, 3.2f, Ease::OutCubic)
                         .FadeOut()
                         .On(fmt::format("{}/Glow", child))
                         .Pulse(0.15f, 2)
                         .Call(0.4, [receiver] { receiver->PlayFish04FireWorks(2); })
                         .Call(1.3, [receiver, spawn] { receiver->PlayFish05FireWorks(spawn); })
                         .Call(kSecondStage, [receiver] { receiver->AnimEnd(); }));
    }
}

void AddBurstShow(Node& show, Lamp24Game& game, const FishRow& row) {
    auto& controller = show.Add<FishAnimationController>();
    auto& events = show.Add<FishAnimEvent>(row);
    events.animContorl = controller;
    Node& swimmers = AddNode(show, "Fireworks");
    swimmers.SetScale(kShowScale);
    controller.fishParent = swimmers;
    controller.pool = AddPool(show, "FireWorksPool", kBurstGroups,
                              [&row](Node& group) { BuildFireWorks(group, row, kFishPerBurst); });
    constexpr Vec2 kSpawns[] = {{-380, 50}, {380, -50}, {0, 0}, {-220, -70}, {220, 70}};
    Node& spawns = AddNode(show, "SpawnPoints");
    for (std::size_t index = 0; index < std::size(kSpawns); ++index) {
        events.transform1.push_back(AddNode(spawns, fmt::format("{}", index), kSpawns[index]));
    }
    AddFirstStage(show, events, row);
    AddSecondStage(show, events);
    controller.MaxOddsFirstAnim = show.Child("MaxOddsFirstAnim");
    controller.MaxOddsSecondAnim = show.Child("MaxOddsSecondAnim");
    controller.LampControlAnimator = game.LampControlAnimator;
    game.mFishAnimationController = controller;
}

void AddPathShow(Node& show, Lamp24Game& game, const FishRow& row) {
    auto& controller = show.Add<Motrix_FishAnimationController>();
    Node& swimmers = AddNode(show, "PathFish");
    swimmers.SetScale(kShowScale);
    controller.fishParent = swimmers;
    controller.pool =
        AddPool(show, "PathFishPool", kPathFishPool, [&row](Node& fish) { BuildFish(fish, row, kPathFishStep); });
    AddPathSets(AddNode(show, "PathSets"), controller);
    controller.randomFish = game.mRandomFishMovement;
    controller.LampControlAnimator = game.LampControlAnimator;
    game.mPathFishController = controller;
}

}  // namespace

namespace {

// The school, its paths and its pool in `pond`, its fish at that scale.
void AddSchool(Node& pond, Lamp24Game& game, float scale) {
    auto& school = pond.Add<RandomFishMovement>(game.row.fish);
    Node& swimmers = AddNode(pond, "Fish");
    swimmers.SetScale(scale);
    school.fishParent = swimmers;
    Node& paths = AddNode(pond, "Paths");
    AddPondPaths(paths);
    school.pathParentObj = paths;
    school.pool =
        AddPool(pond, "FishPool", kSchoolPool, [&game](Node& fish) { BuildFish(fish, game.row.fish, kSwimStep); });
    game.mRandomFishMovement = school;
}

}  // namespace

void AddBetPond(Node& scene, Lamp24Game& game) {
    Node& pond = AddMask(scene, "Pond", kPondAt, kPondSize, 20);
    AddImage(pond, "Water", "Pond", {}, kPondSize);
    AddSchool(pond, game, kPondScale);
    AddImage(pond, "Rim", "Table_Frame", {}, kPondSize + Vec2(6, 6));
}

void AddRingPond(Node& middle, Vec2 size, float swimAt, float fishShare, Lamp24Game& game) {
    Node& pond = AddNode(middle, "Pond", {0, swimAt}, size);
    AddImage(pond, "Water", "Pond", {0, -swimAt}, size).GetNode().alpha = kRingPondWater;
    AddSchool(pond, game, size.x / (2 * kPondReach) * kRingPondReach * fishShare);
}

Node& AddLampBoard(Node& middle, Lamp24Game& game) {
    Node& board = AddNode(middle, "LampBoard");
    auto& animator = board.Add<Animator>();
    animator.Add(Clip("Idle", 1));
    animator.Add(Clip("CloseLampBoard", kBoardFade).On("PrizeBoard").FadeOut().SetActiveAt(kBoardFade, false));
    animator.Add(Clip("OpenLampBoard", kBoardFade).On("PrizeBoard").SetActiveAt(0, true).FadeIn());
    game.LampControlAnimator = animator;
    return board;
}

void AddFishShow(Node& middle, Lamp24Game& game) {
    Node& show = AddNode(middle, "FishShow");
    if (game.row.fish.show == FishRow::Show::Paths) {
        AddPathShow(show, game, game.row.fish);
    } else {
        AddBurstShow(show, game, game.row.fish);
    }
}

}  // namespace gh::lamp24
