/*
 * Draws the sea behind the fish, its scene titles and the octopus's holes. BackgroundManager swaps
 * the floor picture and puts on it the BackgroundControl that suits its type; Init sets up the
 * closed or dark state, and StartAnim then brings the scene to life. The water's light, weed and
 * bubbles belong to the manager and stay through each change. OctopusRootTransCtrl keeps the holes
 * apart from the floor, and both turn by the same table of rotations through RotateTo.
 */
#include "games/fish/stage/Background.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "games/fish/Effects.h"
#include "games/fish/Field.h"
#include "games/fish/FishGame.h"
#include "games/fish/sea/FishBody.h"

namespace gh::fish {
namespace {

// Larger than the screen, so that a shake shows no edge.
constexpr Vec2 kFloorSize{1430, 804};
constexpr double kCrossFadeTime = 0.5, kTurnTime = 2;
constexpr int kTitleOrder = 20;

// The octopus's holes, in world units, with the drawing order of each next to its arm's.
struct Hole {
    Vec2 place;
    float scale;
    int orderOffset;
};
// A path number is the place in this table plus one. The four corner holes are larger than the two
// at the sides.
constexpr Hole kHoles[] = {{{-3.2, -2.6}, 1.45f, 1}, {{-3.2, 2.6}, 1.45f, -1}, {{3.2, -2.6}, 1.45f, 1},
                           {{3.2, 2.6}, 1.45f, -1},  {{-4.2, 0}, 1, -3},       {{4.2, 0}, 1, -3}};

// The scenes that share the first title.
bool HasPlainTitle(SceneType scene) {
    // Both tests rely on the order of SceneType: a scene that is added after IceDragon gets the
    // plain title too.
    return (scene >= SceneType::DragonTurtle && scene <= SceneType::Mermaid) || scene >= SceneType::IceDragon;
}

// The rotation is an index into the table, not an angle. Adding the difference to the present
// angle turns the node the short way: from 350 to 10 degrees it goes on to 370 instead of back
// through 340 degrees.
Tween RotateTo(Node& node, int rotation) {
    return Tweens::Rotate(node, node.rotation.z + DeltaAngle(node.rotation.z, kOctopusRotations.at(rotation)),
                          kTurnTime);
}

// An unfinished turn is stopped first, so that two tweens don't pull at one angle. The new turn
// starts from wherever the node stands.
Tween TurnTo(Node& node, int rotation) {
    Tweens::Kill(node);
    return RotateTo(node, rotation);
}

Node& AddVeil(Node& parent, std::string_view name, Color color) {
    return AddBox(parent, name, color, {}, kFloorSize).GetNode();
}

// Two cliffs part, and the dark lifts.
class CrocodileSea : public BackgroundControl {
public:
    void Init() override {
        // An edition may bring its own distances and shake; otherwise the caves use kRocking.
        motion_ = Game().edition.crocodileCaves.value_or(kRocking);
        for (const float side : {-1.f, 1.f}) {
            const float shut = side < 0 ? motion_.shutLeft : motion_.shutRight;
            Node& cave = AddNode(GetNode(), "Cave", {shut, 0});
            AddImage(cave, "Cliff", "Sea_Cliff").GetNode().scale.x = -side;
            caves_.emplace_back(cave);
        }
        fade_ = AddVeil(GetNode(), "Fade", kBlack);
    }

    void StartAnim() override {
        for (const Ref<Node>& cave : caves_) {
            // The side is read from the cave's position, so the left cave must be placed at a
            // negative x. With kRocking it goes from -300 to -1030, and the right one mirrors it.
            const bool isLeft = cave->position.x < 0;
            Tweens::MoveX(*cave, isLeft ? motion_.openLeft : motion_.openRight, kOpenTime);
            // The shake is put on the picture inside the cave, which leaves the cave's own
            // position to MoveX.
            Node& cliff = cave->Child("Cliff");
            if (Game().edition.crocodileCaves) {
                Tweens::Shake(cliff, {motion_.shake, motion_.shake}, kOpenTime);
            } else {
                Tweens::ShakeRotation(cliff, motion_.shake, kOpenTime);
            }
        }
        // The dark is gone after three seconds, while the cliffs are still moving for one more.
        Tweens::Fade(*fade_, 0, 3).OnComplete([this] { fade_->SetActive(false); });
    }

private:
    // The family's caves rock by a little over half a degree as they part.
    static constexpr CaveMotion kRocking{-300, 300, -1030, 1030, 0.6f};
    // Both the parting and the shaking last this long, so they end together.
    static constexpr double kOpenTime = 4;
    CaveMotion motion_{};
    std::vector<Ref<Node>> caves_;
    Ref<Node> fade_;
};

// An island sinks away, and then breathes.
class SpiderCrabSea : public BackgroundControl {
public:
    void Init() override { land_ = AddImage(GetNode(), "Land", "Sea_Land").GetNode(); }

    void StartAnim() override {
        // The breathing loop never ends by itself, so a repeated start has to stop it before it
        // shrinks the island again.
        Tweens::Kill(*land_);
        // The island shrinks to 0.7 first, and that is the low end of the breathing, which goes to
        // 0.75 and back without a jump.
        Tweens::Scale(*land_, 0.7f, 4).OnComplete([this] {
            Tweens::Scale(*land_, 0.75f, 4).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
        });
    }

private:
    Ref<Node> land_;
};

// The sparks rise from a strip along the bottom of the field. Their node is built hidden and is
// shown only by StartAnim.
class BurningSea : public BackgroundControl {
public:
    void Init() override {
        fire_ = Hidden(AddNode(GetNode(), "Fire", {0, kField.min.y}));
        fire_->Add<Particles>(ParticleStyle{.sprite = "Sea_Glow",
                                            .rate = 26,
                                            .loops = true,
                                            .life{2, 4},
                                            .speed{60, 170},
                                            .direction{75, 105},
                                            .area = {kFloorSize.x, 20},
                                            .size{14, 70},
                                            .endSize = 0.3f,
                                            .color = Rgb(0xFF5A14),
                                            .otherColor = Rgb(0xFFC040),
                                            .additive = true});
    }

    void StartAnim() override { fire_->SetActive(true); }

private:
    Ref<Node> fire_;
};

// All is dark but for a pool of light around the king.
class AnglerFishSea : public BackgroundControl {
public:
    // Two kinds of dark are built: an even veil over the whole floor, and a picture with a lit
    // hole that follows the king. StartAnim begins with the veil and changes to the hole once the
    // veil has had time to fall.
    void Init() override {
        fade_ = Hidden(AddVeil(GetNode(), "Fade", kDark));
        fade_->Add<Animator>(Clip("AnglerFish", kFallTime).FadeIn());
        black_ = Hidden(AddImage(GetNode(), "Black", "Sea_LitHole", kAway, {kHoleSize, kHoleSize})).GetNode();
        black_->color = kDark;
        // Sets the side boxes flush against the picture. Half a box plus half the hole's size,
        // less half a box, leaves the inner edge at 380, which is where the 760 wide picture ends.
        const float far = (kBeyondTheScreen.x + kHoleSize) / 2;
        for (const float side : {-far, far}) {
            // The boxes are children of the picture, so the surrounding dark moves along with the
            // light.
            AddBox(black_, "Side", kDark, {side, 0}, kBeyondTheScreen);
            AddBox(black_, "End", kDark, {0, side}, {kHoleSize, kBeyondTheScreen.y});
        }
        SetSorting(fade_, order::kDarkness);
        SetSorting(black_, order::kDarkness);
    }

    void StartAnim() override {
        // Set until the veil has fallen, so that a mode 1 in that time can't lift it early.
        firstKing_ = true;
        fade_->SetActive(true);
        After(kFallTime, [this] {
            fade_->SetActive(false);
            black_->SetActive(true);
            firstKing_ = false;
        });
    }

    void GetKingPos(Vec2 position) override {
        // The light stops at the limits of kReach even if the king swims on beyond them.
        black_->position = {std::clamp(position.x, -kReach.x, kReach.x), std::clamp(position.y, -kReach.y, kReach.y)};
    }

    void SetDarkScene(int mode) override {
        // Mode 0 lays the veil over the scene, and mode 1 takes it away. Mode 2 moves the hole to
        // x -1300, where it reaches no further than -920, outside the floor's edge at -715.
        if (mode == 0) fade_->SetActive(true);
        if (mode == 1 && !firstKing_) fade_->SetActive(false);
        if (mode == 2) black_->position = kAway;
    }

private:
    static constexpr Color kDark{0, 0.01f, 0.04f, 0.6f};
    static constexpr float kHoleSize = 760;
    static constexpr double kFallTime = 0.3;
    static constexpr Vec2 kAway{-1300, 0}, kReach{17.5 * kUnit, 10 * kUnit};
    Ref<Node> fade_, black_;
    bool firstKing_ = false;
};

class OctopusSea : public BackgroundControl {
public:
    void Init() override {
        lair_ = AddImage(GetNode(), "Lair", "Sea_Lair").GetNode();
        // Starts invisible, and StartAnim fades it in over a second.
        lair_->alpha = 0;
    }
    void StartAnim() override { Tweens::Fade(*lair_, 1, 1); }
    void MoveAction(int rotation) override {
        // Here only the previous turn is killed, so a fade that StartAnim began goes on beside the
        // new turn. The other way ends all of the lair's tweens before it turns.
        if (Game().edition.octopusSeaFadesWhileItTurns) {
            turn_.Kill();
            turn_ = RotateTo(*lair_, rotation);
            return;
        }
        Tweens::Kill(*lair_, true);
        TurnTo(*lair_, rotation);
    }

private:
    Ref<Node> lair_;
    Tween turn_;
};

// The red dragon and the phoenix share one sea. A type without a class of its own gets the plain
// base control, so the manager always has one to call.
BackgroundControl& AddControl(Node& node, BackgroundType type) {
    switch (type) {
        case BackgroundType::Crocodile: return node.Add<CrocodileSea>();
        case BackgroundType::SpiderCrab: return node.Add<SpiderCrabSea>();
        case BackgroundType::RedDragon:
        case BackgroundType::Phoenix: return node.Add<BurningSea>();
        case BackgroundType::AnglerFish: return node.Add<AnglerFishSea>();
        case BackgroundType::Octopus: return node.Add<OctopusSea>();
        default: return node.Add<BackgroundControl>();
    }
}

// What moves in every sea: shafts of light, their net on the floor, weed, bubbles and motes.
void AddWater(Node& parent) {
    constexpr float kShaftXs[] = {-520, -230, 40, 330, 580};
    constexpr float kWeedXs[] = {-650, -590, -130, -60, 90, 560, 640};
    double period = 7;
    // The two nets drift against each other, one of them flipped both ways. Their periods are 11
    // and 15 seconds, so their pattern is slow to repeat.
    for (const float way : {-1.f, 1.f}) {
        Node& net = AddLight(parent, "Caustics", "Sea_Caustics", Vec2(1600, 900), Gray(1, 0.13f)).GetNode();
        net.scale = {way, way, 1};
        net.Add<Animator>(Clip("Ripple", period += 4).Looping().Bob({way * 60, 24}).Blink(3, 0.45f));
    }
    // Each shaft sways more slowly than the one before, from 6.3 up to 11.5 seconds, so they don't
    // move in step.
    period = 5;
    for (const float x : kShaftXs) {
        Node& shaft = AddLight(parent, "Shaft", "Sea_Shaft", {260, 900}, Rgb(0xCFF6FF, 0.2f), {x, 420}).GetNode();
        // The shaft hangs from its upper end, so the sway moves its foot the most.
        shaft.pivot.y = 1;
        shaft.rotation.z = 14;
        shaft.Add<Animator>(Clip("Sway", period += 1.3).Looping().Sway(3).Blink(1, 0.35f));
    }
    for (const float x : kWeedXs) {
        // Varies the height of the roots without random numbers. The remainder keeps the sign of
        // x: -650 gives -21 and a root 39 above the bottom, while 640 gives 11 and a root at 71.
        Node& root = AddNode(parent, "Weed", {x, kField.min.y + 60 + std::fmod(x, 37.f)});
        // Weed is drawn as a fish body, which lends it the bending; a slow beat, a wide sway and
        // no shadow make it pass for a plant.
        FishBody& weed = AddFishBody(root, "Sea_Weed", Gait::Drift);
        weed.GetNode().rotation.z = 180;
        weed.beat = 0.3f;
        weed.sway = 1.6f;
        weed.hasShadow = false;
    }
    AddNode(parent, "Bubbles", {0, -120})
        .Add<Particles>(ParticleStyle{.sprite = "Sea_Bubble",
                                      .rate = 6,
                                      .burst = 16,
                                      .duration = 1e6f,
                                      .life{4, 8},
                                      .speed{35, 95},
                                      .direction{82, 98},
                                      .area = {kFloorSize.x, 560},
                                      .size{7, 26},
                                      .endSize = 1.4f,
                                      .color = Gray(1, 0.7f)});
}

}  // namespace

std::string SceneTitleName(SceneType scene) {
    // Mermaid, for one, becomes "Sea_Title_Plain", while a scene outside the shared ranges puts
    // its own name at the end.
    return "Sea_Title_" + (HasPlainTitle(scene) ? "Plain" : EnumName(scene));
}

void BackgroundManager::OnCreate() {
    // The floors get a node of their own, made before the water, so that a sea added later still
    // lies beneath the light and the weed.
    floors_ = AddNode(GetNode(), "Floors");
    AddWater(GetNode());
    title_ = Hidden(AddImage(GetNode(), "SceneTitle", ""));
    SetSorting(title_, SortingLayer::UI, kTitleOrder);
}

void BackgroundManager::BackgroundChange(BackgroundType type) {
    const bool atOnce = Game().edition.seasChangeAtOnce;
    // None and numbers that match no type both count as unknown.
    const bool isKnown = type != BackgroundType::None && EnumFromInt<BackgroundType>(ToInt(type));
    // Where seas cross-fade, an unknown type leaves the present sea as it is. Where they change at
    // once, the method goes on, removes the old sea, and warns only afterwards.
    if (!isKnown && !atOnce) return LogWarning("無此{}背景", type);
    const std::vector<BackgroundType>& carried = Game().edition.backgrounds;
    // An empty list means that the edition carries every known sea.
    const bool isCarried = isKnown && (carried.empty() || std::ranges::count(carried, type) > 0);
    // Has to be worked out before the old control is cleared below, as the new floor needs it as
    // well. The first sea has nothing to fade from and appears at once.
    const bool crossFades = curBackgroundControl && !atOnce;
    if (curBackgroundControl) {
        Node& before = curBackgroundControl->GetNode();
        // The old floor may still be fading in, which would work against its fade out.
        Tweens::Kill(before);
        if (crossFades) {
            Tweens::Fade(before, 0, kCrossFadeTime);
            before.DestroyAfter(kCrossFadeTime);
        } else {
            before.Destroy();
        }
        curBackgroundControl = {};
    }
    if (!isCarried) return LogWarning("無此{}背景", type);
    Node& floor = AddImage(floors_, EnumName(type) + "Sea", "Sea_Floor_" + EnumName(type), {}, kFloorSize).GetNode();
    if (crossFades) {
        floor.alpha = 0;
        // The new floor waits for a quarter of a second and fades in during the next, so it is
        // full just as the old one is destroyed.
        Tweens::Fade(floor, 1, kCrossFadeTime / 2).SetDelay(kCrossFadeTime / 2);
    }
    curBackgroundControl = AddControl(floor, type);
    // Only sets the scene up. The opening motion waits for a separate call of StartAnim.
    curBackgroundControl->Init();
}

void BackgroundManager::SceneTitleChange(SceneType scene) {
    title_->SetSprite(SceneTitleName(scene));
    // The titles are pictures of their own sizes, so the size is taken anew after each change of
    // sprite.
    title_->SetNativeSize();
    Node& title = title_->GetNode();
    // A title that is still showing is cut off and the new one starts from clear. The whole
    // sequence takes 1.7 seconds.
    Tweens::Kill(title);
    title.alpha = 0;
    title.SetActive(true);
    Tweens::Sequence(title)
        .Append(Tweens::Fade(title, 1, 0.2))
        .AppendInterval(1)
        .Append(Tweens::Fade(title, 0, 0.5))
        .OnComplete([&title] { title.SetActive(false); });
}

void OctopusRootTransCtrl::OnCreate() {
    for (const Hole& hole : kHoles) {
        Node& anchor = AddNode(GetNode(), "Anchor", ToView(hole.place));
        // Turns the anchor along its line from the centre: one at angle 0 gets 90 degrees.
        anchor.rotation.z = anchor.position.XY().Angle() + 90;
        // The picture sits inside the anchor, so its scale and fade don't touch what else hangs
        // from the anchor.
        holes_.emplace_back(AddImage(anchor, "Hole", "Sea_Hole").GetNode());
        holes_.back()->SetScale(hole.scale);
    }
    Reset();
}

void OctopusRootTransCtrl::Reset() {
    for (const Ref<Node>& hole : holes_) {
        // Without this, a fade in that is still running would bring the hole back.
        Tweens::Kill(*hole);
        hole->alpha = 0;
    }
}

void OctopusRootTransCtrl::Init() {
    // Makes a repeated call start from invisible holes again.
    Reset();
    for (const Ref<Node>& hole : holes_) {
        if (Game().edition.octopusHolesAtOnce) {
            hole->alpha = 1;
        } else {
            Tweens::Fade(*hole, 1, 1);
        }
    }
}

void OctopusRootTransCtrl::RotateAngle(int rotation) {
    // Turns the root, which carries all the anchors around with it.
    TurnTo(GetNode(), rotation);
}

float OctopusRootTransCtrl::GetScale(int path) const {
    // Paths count from 1, so path 5 reads kHoles[4] and gives 1. A path outside the table is
    // logged and gets the first hole's scale.
    if (path >= 1 && path <= std::ssize(kHoles)) return kHoles[path - 1].scale;
    LogWarning("{}超出章魚大小範圍", path);
    return kHoles[0].scale;
}

// Returns the anchor, not the hole's picture, and on the way sets the picture's drawing order from
// the caller's layer. With layer 10, path 2 draws its hole at 9 and path 6 at 7. A path outside
// the table gets the first anchor, and no order is changed.
Node& OctopusRootTransCtrl::GetTransform(int path, int layer) {
    if (path < 1 || path > std::ssize(kHoles)) {
        LogWarning("{}超出章魚位置範圍", path);
        return *holes_.front()->Parent();
    }
    SetSorting(holes_[path - 1], layer + kHoles[path - 1].orderOffset);
    return *holes_[path - 1]->Parent();
}

}  // namespace gh::fish
