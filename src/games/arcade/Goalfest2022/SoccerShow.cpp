/*
 * Animates the award's kick and the team pictures at the round's end. The player takes in the
 * state set on it in its next frame and plays a clip, whose timed events come back to it as sounds
 * and, at the shot, as a call that sends pool balls to the target lamps. The balls then move by
 * themselves each frame, and one callback reports their lamps once the last has arrived. The
 * transition stands apart: a flag says whether the teams are in sight, and a routine hides it
 * after its closing clip.
 */
#include "games/arcade/Goalfest2022/SoccerShow.h"

#include <cmath>
#include <numbers>

#include "base/Log.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/Goalfest2022/MusicMessage.h"
#include "games/arcade/Goalfest2022/Sounds.h"

namespace gh::goalfest2022 {
namespace {

// A share of the way left, and of the size, each frame.
constexpr float kMoveSpeed = 0.05f;
// Taken off the scale as a fixed amount, not as a share: from 1 a ball is down to about 0.2 after
// some 16 frames, then keeps its size.
constexpr float kZoomOutSpeed = 0.05f;
constexpr float kMinScaleSize = 0.2f;
// Half a world unit of the scene, of 76.8 design units each.
constexpr float kArrived = 0.5f * 76.8f;
constexpr Vec2 kBallSize{150, 150};

// The kicks that the server's move picks; 4 and 5 are the poses of the shoot light and all prizes.
constexpr int kKicks = 4;
// These carry on from the four kicks. Enter puts them into clip names, so they must match the
// "Pose4" and "Pose5" that AddTo makes.
constexpr int kShootLightPose = 4, kAllPrizesPose = 5;
// At this second of the kick clip the figure's own ball vanishes and the event that launches the
// pool's balls goes out, so the one seems to become the others.
constexpr double kShotAt = 0.9;
constexpr float kHideAfter = 1;
// Seconds to the place of the closing pose, before the boards come in.
constexpr double kStepAside = 0.4;

constexpr Vec2 kFigureSize{230, 230};
// Matches the length of the "CloseTransitions" clip; a shorter wait would hide the panels while
// they still slide.
constexpr double kClosing = 0.5;

}  // namespace

SoccerControl& SoccerControl::AddTo(NodeArg parent, std::vector<Vec2> lamps, int initalSize) {
    auto& control = AddNode(parent, "Soccer").Add<SoccerControl>();
    control.lampPos_ = std::move(lamps);
    for (int ball = 0; ball < initalSize; ++ball) {
        control.pool_.emplace_back(Hidden(AddImage(control, std::to_string(ball), "Ball", {}, kBallSize).GetNode()));
    }
    return control;
}

// `next` moves on only for an accepted lamp, so a wrong index costs no ball, and a lamp given
// twice gets two. `lampList_` takes just the lamps that got a ball, as `arrived` reports them. If
// none did, OnFrame has nothing to move and `arrived` isn't called.
void SoccerControl::ShootSoccer(const std::vector<int>& lamps) {
    soccerList_.clear();
    lampList_.clear();
    std::size_t next = 0;
    for (const int lamp : lamps) {
        if (lamp < 0 || lamp >= std::ssize(lampPos_)) {
            LogWarning("No lamp {} to kick a ball to", lamp);
            continue;
        }
        if (next == pool_.size()) {
            LogWarning("The pool has no ball left for lamp {}", lamp);
            break;
        }
        Node& ball = *pool_[next++];
        ball.position = Vec3();
        ball.SetScale(1);
        ball.SetActive(true);
        soccerList_.push_back({ball, lampPos_[lamp]});
        lampList_.push_back(lamp);
    }
}

// Moves by frames, not seconds. A step of 5% of the way left slows toward the lamp and would never
// quite reach it, hence the arrival distance of 38.4. A lamp 400 units away takes 46 frames, as
// 400 * 0.95^46 is about 37.8.
void SoccerControl::OnFrame() {
    if (soccerList_.empty()) return;
    bool all = true;
    for (Ball& ball : soccerList_) {
        if (ball.IsEnd) continue;
        Node& node = *ball.node;
        const Vec2 at = node.position.XY();
        node.rotation.z = std::atan2(ball.end.y - at.y, ball.end.x - at.x) * 180 / std::numbers::pi_v<float>;
        const Vec2 now = at + (ball.end - at) * kMoveSpeed;
        node.position = Vec3(now.x, now.y, 0);
        if (node.scale.x > kMinScaleSize) node.SetScale(node.scale.x - kZoomOutSpeed);
        ball.IsEnd = (ball.end - now).Length() < kArrived;
        all = all && ball.IsEnd;
    }
    if (!all) return;
    for (Ball& ball : soccerList_) ball.node->SetActive(false);
    // Emptied before the call, with the lamps moved out of their list as well, so that `arrived`
    // may itself start the next shot.
    soccerList_.clear();
    if (arrived) arrived(std::exchange(lampList_, {}));
}

SoccerPlayerControl& SoccerPlayerControl::AddTo(NodeArg parent, Vec2 at, SoccerControl& balls, Places places) {
    auto& player = AddNode(parent, "SoccerPlayer", at).Add<SoccerPlayerControl>();
    player.balls_ = balls;
    player.home_ = at;
    player.places_ = places;
    AddImage(player, "Shadow", "PlayerShadow", {0, -kFigureSize.y * 0.44f}, {150, 30}).GetNode().alpha = 0.5f;
    // The clips play on this child, while Enter moves and hides the node above it, so a hop and
    // the step to the closing pose can run together.
    Node& figure = AddImage(player, "Figure", "Player", {}, kFigureSize).GetNode();
    player.figure_ = figure;
    AddImage(figure, "Ball", "Ball", {70, -90}, {70, 70});
    auto& animator = figure.Add<Animator>(Clip("Idle", 1.6).Looping().Squash(0.03f).On("Ball").Bob({0, 6}));
    // The kicks differ in the hop's height (20, 28, 36, 44) and, between even and odd, in lean and
    // cry. Each goes back to Idle when done.
    for (int kick = 0; kick < kKicks; ++kick) {
        Clip clip(fmt::format("Shoot{}", kick), 1.6);
        clip.During(0, 0.5).Turn(0, kick % 2 == 0 ? -10.f : 12.f).During(0.6, 0.9).Hop(20 + 8 * kick);
        clip.On("Ball").During(0.7, kShotAt).Slide({}, {40, 30}).SetActiveAt(kShotAt, false).SetActiveAt(1.5, true);
        clip.Emit(0.2, "Hum").Emit(0.6, kick % 2 == 0 ? "Ha" : "Hey").Emit(0.7, "Kick").Emit(kShotAt, "ShootSoccer");
        animator.Add(clip).Then(clip.Name(), "Idle");
    }
    animator.Add(Clip("Pose4", 1.2).Looping().Hop(18).Emit(0, "Jump"))
        .Add(Clip("Pose5", 1.4).Looping().Sway(12).Pulse(0.06f).Emit(0, "Her").Emit(0.7, "Wind"));
    animator.onEvent.Subscribe(player, &SoccerPlayerControl::OnClipEvent);
    return player;
}

// Acts on a change alone: the same state set again does nothing, and of two states set before one
// frame only the later is seen.
void SoccerPlayerControl::OnFrame() {
    if (mCharacterState == CharacterState::None || mCharacterState == before_) return;
    Enter(mCharacterState);
    // Set after Enter, which still needs the previous state to judge ToNomal.
    before_ = mCharacterState;
}

void SoccerPlayerControl::Enter(CharacterState state) {
    Animator& animator = figure_->Get<Animator>();
    switch (state) {
        case CharacterState::ToNomal:
            // Only the score board moves or hides the player, so from another state there is
            // nothing to undo and the running clip goes on.
            if (before_ != CharacterState::ToScoreBoard) return;
            skillIndex_ = 0;
            // A step toward the pose may still be running and would pull the player away from home
            // again.
            Tweens::Kill(GetNode());
            GetNode().position = Vec3(home_.x, home_.y, 0);
            GetNode().SetActive(true);
            animator.Play("Idle");
            return;
        case CharacterState::ToOpenAward:
            // An ordinary prize always gets kick 0. For the others, move 2 plays "Shoot2", while
            // -1 or 4 falls back to "Shoot0".
            skillIndex_ = kind == GameType::Normal || move < 0 || move >= kKicks ? 0 : move;
            animator.Play(fmt::format("Shoot{}", skillIndex_));
            return;
        case CharacterState::ToScoreBoard:
            if (kind == GameType::AllPrize || kind == GameType::ShootLight) {
                skillIndex_ = kind == GameType::AllPrize ? kAllPrizesPose : kShootLightPose;
                animator.Play(fmt::format("Pose{}", skillIndex_));
                Tweens::Move(GetNode(), Vec3(places_.pose.x, places_.pose.y, 0), kStepAside).SetEase(Ease::InOutSine);
                return;
            }
            skillIndex_ = 0;
            // The player may be gone when the countdown ends, so `life` is asked before `this` is
            // used.
            CountDownEvent::Instance().SetCountDown(kHideAfter, [life = GetLife(), this] {
                if (life.Alive()) GetNode().SetActive(false);
            });
            return;
        case CharacterState::None: return;
    }
}

void SoccerPlayerControl::OnClipEvent(const ClipEvent& event) {
    using enum Goalfest2022_Sound;
    if (event.name == "ShootSoccer") {
        // `targets` is read only now, well into the kick, so it must hold the round's lamps until
        // then.
        balls_->ShootSoccer(targets);
        MusicMessage::SoccerShootOut();
        return;
    }
    static const std::pair<std::string_view, Goalfest2022_Sound> kVoices[] = {
        {"Kick", Goalfest2022_Sound_Kick}, {"KickOut", Goalfest2022_Sound_KickOut}, {"Jump", Goalfest2022_Sound_Jump},
        {"Wind", Goalfest2022_Sound_Wind}, {"Ha", Goalfest2022_Sound_Ha},           {"Hey", Goalfest2022_Sound_Hey},
        {"Her", Goalfest2022_Sound_Her},   {"Hum", Goalfest2022_Sound_Hum}};
    for (const auto& [name, sound] : kVoices) {
        if (event.name == name) GameAudio().PlaySound(sound);
    }
}

SceneTransitions& SceneTransitions::AddTo(NodeArg parent, Vec2 size) {
    auto& transitions = Hidden(AddMask(parent, "SceneTransitions", {}, size, 20)).Add<SceneTransitions>();
    const float half = size.x / 2;
    for (const float side : {-1.f, 1.f}) {
        Node& panel = AddNode(transitions, side < 0 ? "LeftPanel" : "RightPanel", {side * half / 2, 0});
        // The extra 4 hides the seam: at a width of 800 the panels are centred at -200 and 200 and
        // each picture is 404 wide, so they overlap in the middle.
        AddImage(panel, "Base", side < 0 ? "TransitionLeft" : "TransitionRight", {}, {half + 4, size.y});
        Image& team = AddImage(panel, "Team", "", {side * -40, 0}, {size.y * 0.56f, size.y * 0.56f});
        (side < 0 ? transitions.left_ : transitions.right_) = team;
    }
    AddImage(transitions, "Versus", "TransitionVS", {}, {200, 140});
    transitions.GetNode()
        .Add<Animator>(Clip("OpenTransitions", 0.6)
                           .On("LeftPanel")
                           .Slide({-half, 0}, {}, Ease::OutBack)
                           .On("RightPanel")
                           .Slide({half, 0}, {}, Ease::OutBack)
                           .On("Versus")
                           .During(0.4, 0.6)
                           .Zoom(0, 1)
                           .FadeIn())
        .Add(Clip("CloseTransitions", 0.5)
                 .On("LeftPanel")
                 .Slide({}, {-half, 0}, Ease::InQuad)
                 .On("RightPanel")
                 .Slide({}, {half, 0}, Ease::InQuad)
                 .On("Versus")
                 .During(0, 0.2)
                 .FadeOut());
    return transitions;
}

void SceneTransitions::OpenSceneTransitions(int left, int right) {
    if (playAni_) return;
    const auto isTeam = [](int team) { return team >= 0 && team < kTeams; };
    if (!isTeam(left) || !isTeam(right)) {
        LogWarning("No teams {} and {} to show", left, right);
        return;
    }
    left_->SetSprite(fmt::format("Team{}", left));
    right_->SetSprite(fmt::format("Team{}", right));
    playAni_ = true;
    // Drops the hiding that an earlier close may have left waiting; its old timer could otherwise
    // cut the next closing short.
    StopAllRoutines();
    SetActive(true);
    GetNode().Get<Animator>().Play("OpenTransitions");
}

// The flag falls at once, so IsOpen is already false while the panels slide out, and a second call
// does nothing.
void SceneTransitions::CloseSceneTransitions() {
    if (!playAni_) return;
    GetNode().Get<Animator>().Play("CloseTransitions");
    playAni_ = false;
    StartRoutine(HideAfterClosing());
}

Routine SceneTransitions::HideAfterClosing() {
    co_await Seconds(kClosing);
    if (!playAni_) SetActive(false);
}

}  // namespace gh::goalfest2022
