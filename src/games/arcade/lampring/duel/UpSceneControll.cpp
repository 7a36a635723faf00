/*
 * Runs the same kind of scrolling backdrop with a lone rider, whose places and speeds are used
 * unscaled and whose sounds have fixed names. The caller sets a state; the next unpaused frame
 * enters it, starting its clip and sounds, and later frames move the rider until he passes that
 * state's mark. Opening an award changes his clip but doesn't move him.
 */
#include "games/arcade/lampring/duel/UpSceneControll.h"

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"

namespace gh {
namespace {

constexpr int kMapCount = 3;
constexpr float kScrollSpeed = 0.02f;

constexpr float kEntranceX = 980, kRestX = 430, kExitX = -1500;
constexpr float kWalkSpeed = 200, kLeapSpeed = 1500;

}  // namespace

UpSceneControll& UpSceneControll::AddTo(NodeArg parent, Vec2 at, Vec2 size) {
    auto& scene = AddMask(parent, "UpScene", at, size).Add<UpSceneControll>();
    // A picture and its mirror image follow each other without a seam.
    for (const float mirror : {1.f, -1.f}) {
        // Slightly wider than the size.x by which the pictures are spaced, so that their edges
        // overlap.
        scene.maps_.emplace_back(AddImage(scene, "Map", "Map1", {}, {size.x + 2, 0}));
        scene.maps_.back()->GetNode().scale.x = mirror;
    }
    scene.hero_ = AddNode(scene, "WukoungObject", {kRestX, 0});
    Node& rider = AddNode(scene.hero_, "Rider");
    AddImage(rider, "Cloud", "HeroCloud", {8, size.y * -0.3f}, Vec2(1.5f, 0.5f) * size.y);
    AddImage(rider, "Figure", "Hero", {0, size.y * 0.06f}, Vec2(0.84f, 0.84f) * size.y);
    rider.Add<Animator>(Clip("Nomal", 2).Looping().Bob({0, 3}))
        .Add(Clip("Up", 0.8).Looping().Hop(8).Sway(8))
        .Add(Clip("Fight", 0.3).Turn(0, 20));
    return scene;
}

void UpSceneControll::ChangeScene(int index) {
    if (index < 1 || index > kMapCount) return;
    for (const Ref<Image>& map : maps_) map->SetSprite(fmt::format("Map{}", index));
}

void UpSceneControll::OnStart() {
    ChangeScene(Room().BackGroundIndex);
}

void UpSceneControll::OnFrame() {
    Scroll();
    if (IsPause) return;
    // The frame that enters a state doesn't move the rider. Setting the state he is already in
    // changes nothing.
    if (mMonKeyState != entered_) return EnterState();
    float& x = hero_->position.x;
    if (entered_ == MonkeyState::ToFight && x >= kExitX) x -= kLeapSpeed * Time::Delta();
    // Matters only after he has been put at the entrance: from 980 he glides to 430 in 2.75 s,
    // then stays just past it.
    if (entered_ == MonkeyState::ToNomal && x >= kRestX) x -= kWalkSpeed * Time::Delta();
}

void UpSceneControll::Scroll() {
    scrolled_ = std::fmod(scrolled_ + kScrollSpeed * Time::Delta(), 2.f);
    float offset = scrolled_;
    // Places wrap within one width of the middle: at scrolled_ 0.25 the pictures stand at 0.25
    // and, from 1.25, at -0.75 widths.
    for (const Ref<Image>& map : maps_) map->GetNode().position.x = std::remainder(offset++, 2.f) * GetNode().size.x;
}

void UpSceneControll::EnterState() {
    auto& rider = hero_->Child("Rider").Get<Animator>();
    if (mMonKeyState == MonkeyState::ToFight) {
        GameAudio().PlaySound("Scene_Wukoun03");
        rider.Play("Fight");
    } else if (mMonKeyState == MonkeyState::ToOpenAward) {
        GameAudio().PlaySound("Scene_Wukoun01");
        GameAudio().PlaySound("Scene_Wukoun02");
        rider.Play("Up");
    } else if (mMonKeyState == MonkeyState::ToNomal) {
        rider.Play("Nomal");
        // Only a fight takes him out on the left, so only then is he moved to the right edge.
        // entered_ must still hold the previous state here.
        if (entered_ == MonkeyState::ToFight) hero_->position.x = kEntranceX;
    }
    entered_ = mMonKeyState;
}

}  // namespace gh
