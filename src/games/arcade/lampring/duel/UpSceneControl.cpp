/*
 * Scrolls a looping backdrop and moves the hero's group across it according to a state that the
 * caller sets. Each frame the scenery moves first; then, unless paused, a newly set state is
 * entered with its sounds and clips, or else the hero moves on in the state already entered. The
 * followers hang from the hero's node and so travel with him, while the money monster stands apart
 * and runs on a timed routine of its own.
 */
#include "games/arcade/lampring/duel/UpSceneControl.h"

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"

namespace gh {
namespace {

constexpr int kMapCount = 3;
// In picture widths a second: a picture passes in 50 s, and the pair repeats after 100 s.
constexpr float kScrollSpeed = 0.02f;

constexpr float kEntranceX = 980, kRestX = 430, kExitX = -1500;
constexpr float kWalkSpeed = 200, kLeapSpeed = 1500;
constexpr float kShadowStep = 110;
constexpr double kShadowGap = 0.001;

}  // namespace

UpSceneControl& UpSceneControl::AddTo(NodeArg parent, Vec2 at, Vec2 size, UpSceneCast cast) {
    auto& scene = AddMask(parent, "UpScene", at, size).Add<UpSceneControl>();
    scene.heroName_ = cast.hero;
    scene.toOurs_ = 1 / cast.screensWide;
    // A picture and its mirror image follow each other without a seam.
    for (const float mirror : {1.f, -1.f}) {
        // The pictures are set size.x apart, so the 2 extra units make neighbours overlap a
        // little.
        scene.maps_.emplace_back(AddImage(scene, "Map", "Map1", {}, {size.x + 2, 0}));
        scene.maps_.back()->GetNode().scale.x = mirror;
    }
    scene.hero_ = AddNode(scene, "WukoungObject", {kRestX * scene.toOurs_, 0});
    for (std::size_t index = 0; index < cast.shadows.size(); ++index) {
        // Followers line up to the right of the hero, at 110, 220 and so on, which is behind him
        // as he rides left. This spacing isn't scaled by toOurs_.
        Node& shadow = AddNode(scene.hero_, "Shadow", {kShadowStep * static_cast<float>(index + 1), 0});
        AddImage(shadow, "Cloud", "HeroCloud", {8, size.y * -0.3f}, Vec2(1.2f, 0.4f) * size.y).GetNode().alpha = 0.7f;
        AddImage(shadow, "Figure", cast.shadows[index], {0, size.y * 0.04f}, Vec2(0.7f, 0.7f) * size.y);
        shadow.Add<Animator>(Clip("IdleFly", 2).Looping().Bob({0, 2})).Add(Clip("IdleFlyUp", 0.8).Looping().Hop(6));
        scene.shadows_.emplace_back(shadow);
    }
    // EnterState and PlayMoneyMonsterAnim look this node up by its name, so the name must stay the
    // same in all three places.
    Node& rider = AddNode(scene.hero_, "Rider");
    AddImage(rider, "Cloud", "HeroCloud", {8, size.y * -0.3f}, Vec2(1.5f, 0.5f) * size.y);
    AddImage(rider, "Figure", "Hero", {0, size.y * 0.06f}, Vec2(0.84f, 0.84f) * size.y);
    rider.Add<Animator>(Clip("Nomal", 2).Looping().Bob({0, 3}))
        .Add(Clip("Up", 0.8).Looping().Hop(8).Sway(8))
        .Add(Clip("Fight", 0.3).Turn(0, 20))
        .Add(Clip("MonkeyMonster_Look", 1.1).Turn(0, -25).Shake(4));
    if (!cast.moneyMonster.empty()) {
        Image& monster = AddImage(scene, "MoneyMonster", cast.moneyMonster, {kRestX * scene.toOurs_ - 170, 0},
                                  Vec2(0.9f, 0.9f) * size.y);
        monster.GetNode().Add<Animator>(Clip("Surprised02", 0.5).Pop().Shake(6));
        scene.moneyMonster_ = Hidden(monster.GetNode());
    }
    return scene;
}

void UpSceneControl::ChangeScene(int index) {
    if (index < 1 || index > kMapCount) return;
    for (const Ref<Image>& map : maps_) map->SetSprite(fmt::format("Map{}", index));
}

void UpSceneControl::PlayMoneyMonster() {
    // Without a picture in the cast there is no monster node, and the call does nothing.
    if (moneyMonster_) StartRoutine(PlayMoneyMonsterAnim());
}

Routine UpSceneControl::PlayMoneyMonsterAnim() {
    co_await Seconds(2.4);
    moneyMonster_->SetActive(true);
    co_await Seconds(0.1);
    moneyMonster_->Get<Animator>().Play("Surprised02");
    co_await Seconds(1.9);
    // The hero looks round 2 s after the monster appears, and the wait that follows is as long as
    // his clip, so the monster goes as the look ends.
    hero_->Child("Rider").Get<Animator>().Play("MonkeyMonster_Look");
    co_await Seconds(1.1);
    moneyMonster_->SetActive(false);
}

Routine UpSceneControl::ShadowsRise() {
    for (const Ref<Node>& shadow : shadows_) {
        co_await Seconds(kShadowGap);
        shadow->Get<Animator>().Play("IdleFlyUp");
    }
}

void UpSceneControl::OnStart() {
    ChangeScene(Room().BackGroundIndex);
}

void UpSceneControl::OnFrame() {
    Scroll();
    if (IsPause) return;
    // Comparing with the entered state makes each change play its sounds and clips once. A state
    // set during a pause is entered when the pause ends, and movement begins the frame after.
    if (mMonKeyState != entered_) return EnterState();
    float& x = hero_->position.x;
    // The test comes before the step, so he comes to rest up to one frame's step beyond the mark.
    if (entered_ == MonkeyState::ToFight && x >= kExitX * toOurs_) x -= kLeapSpeed * toOurs_ * Time::Delta();
    if (entered_ == MonkeyState::ToNomal && x >= kRestX * toOurs_) x -= kWalkSpeed * toOurs_ * Time::Delta();
}

void UpSceneControl::Scroll() {
    scrolled_ = std::fmod(scrolled_ + kScrollSpeed * Time::Delta(), 2.f);
    float offset = scrolled_;
    // The second picture runs one width ahead of the first, and the remainder brings both into -1
    // to 1. At scrolled_ 1.5 they stand at -0.5 and 0.5 widths, together covering the window.
    for (const Ref<Image>& map : maps_) map->GetNode().position.x = std::remainder(offset++, 2.f) * GetNode().size.x;
}

void UpSceneControl::EnterState() {
    auto& rider = hero_->Child("Rider").Get<Animator>();
    if (mMonKeyState == MonkeyState::ToFight) {
        GameAudio().PlaySound(fmt::format("Scene_{}03", heroName_));
        rider.Play("Fight");
    } else if (mMonKeyState == MonkeyState::ToOpenAward) {
        GameAudio().PlaySound(fmt::format("Scene_{}01", heroName_));
        GameAudio().PlaySound(fmt::format("Scene_{}02", heroName_));
        rider.Play("Up");
        StartRoutine(ShadowsRise());
    } else if (mMonKeyState == MonkeyState::ToNomal) {
        rider.Play("Nomal");
        for (const Ref<Node>& shadow : shadows_) shadow->Get<Animator>().Play("IdleFly");
        // The leap left him beyond the left edge, so he comes in again from the right; after an
        // award he stays where he is. This needs the old state, so entered_ may be updated only
        // afterwards.
        if (entered_ == MonkeyState::ToFight) hero_->position.x = kEntranceX * toOurs_;
    }
    entered_ = mMonKeyState;
}

}  // namespace gh
