/*
 * Moves the race's camera and panels through a state machine. Each frame it notes the horses that
 * cross a trigger line, changes state by countdowns and by how near the camera is to its next
 * point, then moves whatever the state calls for. A race runs from None through the panel move and
 * six follow states to the ending, then ReadyToRestart and Result_To_Score lead back to None.
 * Flags shared with the game start the race and ask for its reset, and ReSet must re-arm the
 * countdowns, which otherwise fire only once.
 */
#include "games/arcade/GrandGallop/Camera.h"

#include <algorithm>
#include <cmath>

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/notices/Marquees.h"
#include "engine/Time.h"
#include "engine/widgets/Text.h"
#include "games/arcade/GrandGallop/Manager.h"
#include "games/arcade/GrandGallop/Sounds.h"

namespace gh::grand_gallop {
namespace {

using enum RaceCamera::State;

constexpr float kSmoothTime = 0.3f;
constexpr float kMaxSpeed = 5000;
constexpr float kFollowRate = 3;
constexpr float kCurveLead = 0.05f;
constexpr float kAlongTheStretch = 10.5f;

// Track units: where the camera looks.
constexpr Vec2 kCamPoint_01{-20, -5};  // between rounds, over the gates
// 0 to 1 is the first stretch, 1 to 3 and 3 to 5 are the halves of the bend, and 6 ends the way
// back. Points 2 and 4 only pull the curves outward; the camera doesn't pass through them.
constexpr std::array<Vec2, 7> kCamPath = {{{-24, -8}, {24, -8}, {37, -8}, {37, 0}, {37, 8}, {24, 8}, {-16, 8}}};
constexpr Vec2 kEnding_point{-27, 6};
constexpr float kRightTriggerAhead = 4;
constexpr float kLeftTriggerAhead = 4;

// Screen units, from each panel's own place: on screen, away below, waiting above, and put away.
constexpr Vec2 kPlanePoint_01{0, 0};
constexpr Vec2 kPlanePoint_02{0, -900};
constexpr Vec2 kPlanePoint_03{0, 900};
constexpr Vec2 kPlanePoint_04{0, -900};
constexpr float kUnderBarHidden = -60;

// `scale` turns track units into screen units, so a tolerance means the same on screen at any
// track size: at a scale of 30, 15 screen units are half a track unit.
bool Within(Vec2 a, Vec2 b, float screenUnits, float scale) {
    return (a - b).Length() * scale <= screenUnits;
}

}  // namespace

// A critically damped spring, which eases into the target. `smooth` carries the velocity from call
// to call, so each thing that moves needs its own.
Vec2 RaceCamera::Approach(Vec2 at, Vec2 target, Smooth& smooth, float dt) {
    if (dt <= 0) return at;
    const float omega = 2 / kSmoothTime;
    const float x = omega * dt;
    // A cheap approximation of e^-x, close for the small x of one frame: at x = 0.2 it gives
    // 0.8189 against 0.8187.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec2 change = at - target;
    // At most 1500 units of the distance count, which bounds the speed over a long way.
    const float maxChange = kMaxSpeed * kSmoothTime;
    if (change.Length() > maxChange) change = change.Normalized() * maxChange;
    const Vec2 temp = (smooth.velocity + change * omega) * dt;
    smooth.velocity = (smooth.velocity - temp * omega) * decay;
    Vec2 output = at - change + (change + temp) * decay;
    const Vec2 toTarget = target - at, past = output - target;
    // A positive product means that the step went past the target, so it ends there, at rest.
    if (toTarget.x * past.x + toTarget.y * past.y > 0) {
        output = target;
        smooth.velocity = {};
    }
    return output;
}

RaceCamera::RaceCamera(GrandGallopGM& game, Panels panels)
    : game_(game),
      panels_(std::move(panels)),
      camera_(kCamPoint_01),
      scoreHome_(panels_.score->position.XY()),
      resultHome_(panels_.result->position.XY()),
      waitingHome_(panels_.waiting->position.XY()),
      underBarHome_(panels_.underBar->position.XY()) {
    exitroom_WithOutMusic = true;
    // The initialiser list has read the panel's home before this moves it out of sight; later
    // places are offsets from that home.
    panels_.result->position = Vec3(resultHome_ + kPlanePoint_04);
}

// Each countdown has a flag that lets its step happen once: 2 seconds from the round's end to the
// gray screen, 9 with it up, 2 with the camera near the end point, and 4 until the game is told to
// reset.
void RaceCamera::ReSet() {
    camMove = true;
    std::ranges::fill(tempOpen_, true);
    tempSeconds_[0] = 2;
    tempSeconds_[1] = 9;
    tempSeconds_[2] = 2;
    tempSeconds_[3] = 4;
    Ending_PanelMove_Lock = _ReStart = false;
    // In any other state the camera keeps its place, so a reset doesn't make it jump.
    if (state_ == None || state_ == ReadyToRestart) camera_ = kCamPoint_01;
}

void RaceCamera::WaitingPanelActive() {
    panels_.waiting->SetActive(true);
}

void RaceCamera::WaitingPanelClose() {
    panels_.waiting->SetActive(false);
}

void RaceCamera::WaitingPanelToFront() {
    panels_.waiting->position = Vec3(waitingHome_);
    // Without this the next slide would start with the speed left over from the last one.
    waitingSmooth_ = {};
}

// The order matters: crossings are tested against lines placed in an earlier frame, then the state
// is settled, and Act works on it in the same frame.
void RaceCamera::OnFrame() {
    const float dt = Time::Delta();
    CheckTriggers();
    Transitions(dt);
    Act(dt);
}

void RaceCamera::CheckTriggers() {
    const auto& horses = game_.race.horses();
    for (const RaceHorse& horse : horses) {
        const int index = horse.index;
        const bool inRight = rightPlaced_ && horse.position.x >= rightTrigger_ && horse.position.y < 0;
        // Only the step over the line counts, not being beyond it. Each crossing overwrites the
        // index, so it names the horse that crossed latest.
        if (inRight && !insideRight_[index]) {
            camMoving_Right = true;
            theFirst_right = index;
        }
        insideRight_[index] = inRight;
        const bool inLeft = leftPlaced_ && horse.position.x <= leftTrigger_ && horse.position.y > 0;
        if (inLeft && !insideLeft_[index]) {
            camMoving_Left = true;
            theFirst_left = index;
        }
        insideLeft_[index] = inLeft;
    }
}

void RaceCamera::Transitions(float dt) {
    const float scale = game_.race.track().scale;
    // Holds the state, whatever it was, until the camera reaches the first path point and the flag
    // is taken down below.
    if (performanceSrtat) {
        state_ = Start_PanelMove;
    }
    if (camMove && Within(camera_, kCamPath[0], 0.5f, scale)) {
        camMove = false;
        state_ = Start_CamFollow01;
        performanceSrtat = false;
    }
    if (game_.race.roundOver) {
        tempSeconds_[0] -= dt;
        if (tempSeconds_[0] <= 0) {
            if (std::exchange(tempOpen_[0], false)) {
                MainUser().SetArtWinCredit(MainUser().WinCredit() - MainUser().JPWinCredit);
                panels_.result->position = Vec3(resultHome_ + kPlanePoint_02);
                panels_.gray->SetActive(true);
                if (game_.noBetMusic) BGM(7);
                CurRanking_Odd();
            }
            tempSeconds_[1] -= dt;
            if (tempSeconds_[1] <= 0 && std::exchange(tempOpen_[1], false)) {
                game_.race.jackpotSign = game_.race.deadHeatSign = false;
                panels_.gray->SetActive(false);
                Ending_PanelMove_Lock = true;
                if (game_.noBetMusic) {
                    BGM(6);
                    BGM(9);
                }
                state_ = Ending_PanelMove;
            }
        }
    }
    if (Ending_PanelMove_Lock && Within(camera_, kEnding_point, 1.5f, scale)) {
        tempSeconds_[2] -= dt;
        if (tempSeconds_[2] <= 0 && std::exchange(tempOpen_[2], false)) {
            state_ = ReadyToRestart;
            _ReStart = true;
        }
    }
    if (state_ == ReadyToRestart) {
        if (_ReStart) {
            tempSeconds_[3] -= dt;
            if (tempSeconds_[3] <= 0 && std::exchange(tempOpen_[3], false)) game_.resetGame = true;
        }
        if (!Room().MagnificationForm.empty() && newRound_Lock) {
            newRound_Lock = false;
            state_ = Result_To_Score;
        }
    }
    if (state_ == Result_To_Score && (panels_.score->position.XY() - (scoreHome_ + kPlanePoint_01)).Length() <= 1) {
        state_ = None;
    }
}

void RaceCamera::Follow(int horse, float dt) {
    // The clamp lets a long frame land on the horse but not beyond it: 0.02 seconds covers 6% of
    // the gap, while 0.5 would give 1.5 and is cut to 1.
    const float f = std::clamp(kFollowRate * dt, 0.f, 1.f);
    camera_.x += (game_.race.horses()[horse].position.x - camera_.x) * f;
}

void RaceCamera::Act(float dt) {
    const float scale = game_.race.track().scale;
    const auto approachPanel = [&](const Ref<Node>& panel, Vec2 target, Smooth& smooth) {
        panel->position = Vec3(Approach(panel->position.XY(), target, smooth, dt));
    };
    // Remembers the state last acted on, so marquees are placed once per change and not in each
    // frame.
    if (std::exchange(marqueesFor_, state_) != state_) PlaceMarqueesFor(state_);
    switch (state_) {
        case None:
            if (Room().MagnificationForm.empty() || UserInterfaceInfo().BackToWait) {
                WaitingPanelActive();
                // The test itself clears `joinMidway`, so it is used up even if the music is held
                // back.
                if (std::exchange(game_.joinMidway, false) && exitroom_WithOutMusic) BGM(10);
            } else if (game_.jpOff) {
                WaitingPanelActive();
                WaitingPanelToFront();
            } else {
                WaitingPanelClose();
                if (exitroom_WithOutMusic) BGM(1);
            }
            gameStateChange = false;
            _BetInfo = true;
            return;
        case Start_PanelMove:
            panels_.underBar->position = Vec3(underBarHome_);
            camera_ = Approach(camera_, kCamPath[0], camSmooth_, dt);
            approachPanel(panels_.score, scoreHome_ + kPlanePoint_02, scoreSmooth_);
            // None sets this flag, so the bar, the music and the start sound come once, in the
            // first frame of the panel move.
            if (std::exchange(_BetInfo, false)) {
                panels_.underBar->SetActive(true);
                game_.bet_NotEnough = true;
                if (game_.noBetMusic) {
                    BGM(0);
                    GameAudio().PlaySound(GrandGallop_Sound::GrandGallop_Start);
                } else {
                    BGM(10);
                }
            }
            return;
        case Start_CamFollow01:
            rightPlaced_ = true;
            // The camera stands still in this state, so the line does too: near x = -20 for a
            // camera at -24.
            rightTrigger_ = camera_.x + kRightTriggerAhead;
            if (camMoving_Right) state_ = Start_CamFollow02;
            return;
        case Start_CamFollow02:
            Follow(theFirst_right, dt);
            if (Within(camera_, kCamPath[1], 15, scale)) state_ = Start_CamFollow03;
            return;
        case Start_CamFollow03: {
            if (curveCount_01 < 1) {
                const std::vector<int>& order = game_.race.RunningOrder();
                const float speed = order.empty() ? 0.5f : game_.race.horses()[order.front()].curve_Speed;
                // Progress per second, where 1 is the whole curve. With no running order it is
                // 0.55, or about 1.8 seconds; the second curve has no lead and would take 2.
                curveCount_01 += (speed + kCurveLead) * dt;
                const float t = std::clamp(curveCount_01, 0.f, 1.f);
                // A quadratic Bézier curve: at t = 0.5 the inner points are (30.5, -8) and (37,
                // -4), which puts the camera at (33.75, -6).
                camera_ = Lerp(Lerp(kCamPath[1], kCamPath[2], t), Lerp(kCamPath[2], kCamPath[3], t), t);
            }
            if (Within(camera_, kCamPath[3], 15, scale)) state_ = Start_CamFollow04;
            return;
        }
        case Start_CamFollow04: {
            if (curveCount_02 < 1) {
                const std::vector<int>& order = game_.race.RunningOrder();
                curveCount_02 += (order.empty() ? 0.5f : game_.race.horses()[order.front()].curve_Speed) * dt;
                const float t = std::clamp(curveCount_02, 0.f, 1.f);
                camera_ = Lerp(Lerp(kCamPath[3], kCamPath[4], t), Lerp(kCamPath[4], kCamPath[5], t), t);
            }
            if (Within(camera_, kCamPath[5], 15, scale)) state_ = Start_CamFollow05;
            return;
        }
        case Start_CamFollow05:
            if (!game_.race.roundOver) {
                // Placed in the first frame only, because the camera moves on from here and would
                // otherwise drag the line along.
                if (!leftPlaced_) leftTrigger_ = camera_.x + kLeftTriggerAhead;
                leftPlaced_ = true;
                // The 40 units from x = 24 to -16 take about 3.8 seconds, unless the round ends or
                // a horse crosses the line first.
                camera_ = MoveTowards(camera_, kCamPath[6], kAlongTheStretch * dt);
            }
            if (camMoving_Left) state_ = Start_CamFollow06;
            return;
        case Start_CamFollow06: return Follow(theFirst_left, dt);
        case Ending_PanelMove:
            approachPanel(panels_.result, resultHome_ + kPlanePoint_01, resultSmooth_);
            camera_ = Approach(camera_, kEnding_point, endSmooth_, dt);
            gameStateChange = true;
            panels_.underBar->SetActive(false);
            return;
        case ReadyToRestart:
            // Waits above the screen, so that Result_To_Score can bring it down as the result
            // panel leaves.
            panels_.score->position = Vec3(scoreHome_ + kPlanePoint_03);
            camera_ = kCamPoint_01;
            // Clears what one race leaves behind; old crossings or curve progress would make the
            // next camera run skip its steps.
            rightPlaced_ = leftPlaced_ = camMoving_Right = camMoving_Left = false;
            insideRight_ = insideLeft_ = {};
            curveCount_01 = curveCount_02 = 0;
            return;
        case Result_To_Score:
            approachPanel(panels_.waiting, waitingHome_ + kPlanePoint_04, waitingSmooth_);
            approachPanel(panels_.result, resultHome_ + kPlanePoint_04, resultSmooth_);
            approachPanel(panels_.score, scoreHome_ + kPlanePoint_01, scoreSmooth_);
            panels_.underBar->position = Vec3(underBarHome_ + Vec2(0, kUnderBarHidden));
            return;
    }
}

void RaceCamera::PlaceMarqueesFor(State state) const {
    if (state == Start_PanelMove) return PlaceMarquees(0, kRaceMarqueeY, GameKind::GrandGallop);
    if (state == Ending_PanelMove || state == Result_To_Score) PlaceMarquees(GameKind::GrandGallop);
}

void RaceCamera::CurRanking_Odd() {
    GallopRoom& room = GallopRoom::Get();
    // Sorts the room's own lists, not copies, so later readers find them in this order too.
    std::ranges::sort(room.Horse_1St);
    std::ranges::sort(room.Horse_2Nd);
    panels_.first->SetText(Join(room.Horse_1St, ""));
    panels_.second->SetText(Join(room.Horse_2Nd, ""));
    std::vector<int> odds;
    // Several horses in a place can make several winning pairs, and the highest multiplier is
    // shown. If none is in the form, the odds text stays as it was, though both places are already
    // set.
    for (const int pair : WinningPairs(room.Horse_1St, room.Horse_2Nd)) {
        const auto step = Room().MagnificationForm.find(pair);
        if (step != Room().MagnificationForm.end()) odds.push_back(Multiplier(step->second));
    }
    if (odds.empty()) {
        LogDebug("The gray screen has no odds to show");
        return;
    }
    panels_.odd->SetText(std::to_string(std::ranges::max(odds)));
}

}  // namespace gh::grand_gallop
