/*
 * Shows the multiplier as one text that is hung in turn on the board's home node, the centre and
 * the step's win, and throws bolts that each add kBoost to value_ as they land. Around a winning
 * step's bolts come ToCentre, the throws, a wait for BoltsHaveLanded and then CentreToScore; a
 * step without bolts takes StraightToScore. Both ways end in HitScore, whose Set brings the text
 * home. Turns of the device are counted in turns_, and a flight notices one by comparing that
 * count with the one it noted.
 */
#include "games/slots/TopReelCascade/MagnificationController.h"

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "games/slots/TopReelCascade/Rules.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

namespace gh::top_reel_cascade {
namespace {

// Seconds.
constexpr float kBoltAppearTime = 1.f / 3;
// Counted after the appearing time, so an undisturbed bolt takes 1/3 + 0.75, about 1.08 seconds,
// to land.
constexpr float kBoltFlightTime = 0.75f;

}  // namespace

MagnificationController& MagnificationController::AddTo(Node& scene, Node& centre, Node& score, AudioTag boltSound) {
    auto& board = AddNode(scene, "MultiplierBoard").Add<MagnificationController>();
    board.boltSound_ = std::move(boltSound);
    board.centre_ = centre;
    board.score_ = score;
    Image& glow = Hidden(AddImage(board, "MultiplierGlow", "Glow", {}, {380, 380}));
    glow.additive = true;
    glow.GetNode().color = look::kGoldDeep;
    glow.GetNode().Add<Animator>(Clip("Glow", 1.6).Looping().Blink(1, 0.5f));
    board.glow_ = glow.GetNode();
    AddImage(board, "MultiplierPicture", "MultiplierBoard");
    // The text rests on a node of its own, so that coming home means no more than this parent and
    // a zero position.
    board.home_ = AddNode(board, "MultiplierHome");
    TextStyle style = look::kTitle.Sized(64);
    style.wrap = false;
    board.text_ = Hidden(AddText(board.home_, "MultiplierText", "", {}, {124, 80}, style));
    SetSorting(board.text_, kFeatureOrder + 1);
    // One order above the text's, for the bolts and for the flashes, which Flash adds to this
    // layer too.
    board.layer_ = AddCanvas(scene, "Bolts", SortingLayer::Default, kFeatureOrder + 2);
    WatchOrientation(board, [&board](bool portrait) {
        // The exchange stores the new orientation and compares it with the old, so a notice that
        // changes nothing is not counted as a turn.
        if (std::exchange(board.portrait_, portrait) != portrait) {
            ++board.turns_;
            // The value that a turn lands at the centre goes on from there as one that came without the board.
            if (board.turnEndsFlights && board.text_->GetNode().Parent() == board.centre_.Get()) {
                board.wasShown_ = false;
            }
        }
        // Runs at each notice because RestScale depends on the orientation.
        board.Write();
    });
    return board;
}

// Puts the text back on the board at full alpha, from wherever a flight left it. The parent is
// changed before Write, which sets the resting scale only for a text that hangs at home.
void MagnificationController::Set(int value, bool flash) {
    if (std::exchange(value_, value) != value || flash) {
        Flash(*home_, 260);
    }
    Node& text = text_->GetNode();
    text.SetParent(*home_);
    text.position = {};
    text.alpha = 1;
    Write();
}

float MagnificationController::RestScale() const {
    constexpr int kLong = 10;
    // With a longValueScale of 0.8, a lying board draws 10 at 0.8 and 9 at 1; upright, both stay
    // at 1.
    return !portrait_ && value_ >= kLong ? longValueScale : 1;
}

// Neither flashes nor moves the text, so it can be used while the value is at the centre or in
// flight.
void MagnificationController::Amend(int value) {
    value_ = value;
    Write();
}

void MagnificationController::Write() {
    // Away from home the scale belongs to the flight and must not be overwritten here.
    if (text_->GetNode().Parent() == home_.Get()) {
        text_->GetNode().SetScale(RestScale());
    }
    text_->SetText(fmt::format("X{}", value_));
    text_->SetActive(value_ > 0);
    glow_->SetActive(value_ > 0);
}

void MagnificationController::Begin(int value) {
    if (!flashes) {
        // The free game's value is greeted whatever the board showed before; a value that comes up on a bare board
        // flashes too, one that replaces a shown value does not.
        constexpr float kGreeting = 390;
        Flash(*home_, kGreeting);
        // Storing the value first keeps Set from seeing a change. Going from 4 to 8 gives the
        // greeting alone; going from 0 to 8 gives the greeting and Set's own flash.
        if (value_ > 0) {
            value_ = value;
        }
        Set(value);
        return;
    }
    Flash(*home_, flashes->landing, Spot());
    // Stored ahead of Set so that Set does not add a second flash at the value.
    value_ = value;
    Set(value);
}

// Reads flashes without a check, so callers must know that it is set.
Vec2 MagnificationController::Spot() const {
    return portrait_ ? flashes->uprightSpot : flashes->lyingSpot;
}

void MagnificationController::Flash(const Node& at, float size, Vec2 off) {
    constexpr double kFlashTime = 0.45;
    // The place is worked out once, in world coordinates, so a flash does not follow its node if
    // that moves.
    Image& flash = AddImage(layer_, "Flash", "Burst", at.WorldPosition().XY() + off, {size, size});
    flash.additive = true;
    flash.GetNode().Add<Animator>(Clip("Flash", kFlashTime).Zoom(0.4f, 1.2f).FadeOut());
    flash.GetNode().DestroyAfter(kFlashTime);
}

void MagnificationController::Throw_LightBolt(Ref<Node> from, float rise, bool inWin) {
    // Counted before the routine starts, so BoltsHaveLanded is false from the moment of the throw.
    ++boltsInFlight_;
    StartRoutine(Bolt(from, rise, inWin));
}

// Grows at its source, flies to the goal in an arc, and only on landing raises the value. Source
// and goal are read anew in each frame, so the source node must last as long as the flight.
Routine MagnificationController::Bolt(Ref<Node> from, float rise, bool inWin) {
    constexpr float kSoundAt = 0.9f;
    constexpr float kDegreesPerSecond = 50;
    Node& bolt = AddNode(layer_, "Bolt", from->WorldPosition().XY());
    bolt.Add<Trail>(36, 0.25f, look::kGold);
    Node& picture = AddImage(bolt, "Picture", "BoostBolt").GetNode();
    const Ref<Node> to = inWin ? centre_ : home_;
    const auto landing = [&] {
        // Evaluated per frame with the current portrait_, so a bolt that flies on through a turn
        // heads for the new landing spot.
        const Vec2 off = inWin ? centreLanding : portrait_ ? uprightBoardLanding : lyingBoardLanding;
        return to->WorldPosition() + Vec3(off.x, off.y, 0);
    };
    bool sounded = false;
    const bool landsAtTurn = turnLandsBoltsInFlight || (turnEndsFlights && !inWin);
    int turns = turns_;
    for (float time = 0; time < kBoltAppearTime + kBoltFlightTime; time += Time::Delta()) {
        // While the bolt appears, the noted count keeps up with turns_, so a turn in the first
        // third of a second goes unnoticed and only a later one lands it.
        if (turnLandsBoltsInFlight && time < kBoltAppearTime) {
            turns = turns_;
        }
        if (landsAtTurn && turns_ != turns) {
            break;
        }
        // Clamped to 0 while the bolt appears. At about 0.71 seconds it is 0.5, where the sine is
        // 1 and the arc stands at its full rise.
        const float flown = Clamp01((time - kBoltAppearTime) / kBoltFlightTime);
        picture.SetScale(picture.alpha = Clamp01(time / kBoltAppearTime));
        picture.rotation.z += Time::Delta() * kDegreesPerSecond * (flown > 0.5f ? 2 : 1);
        bolt.position = Lerp(from->WorldPosition(), landing(), flown);
        bolt.position.y += rise * std::sin(kPi * flown);
        if (flown > kSoundAt && !std::exchange(sounded, true)) {
            GameAudio().PlaySound(boltSound_);
        }
        co_await NextFrame();
    }
    // A bolt that a turn cut short before nine tenths of its way has not sounded yet.
    if (!sounded) {
        GameAudio().PlaySound(boltSound_);
    }
    bolt.Destroy();
    value_ += kBoost;
    Write();
    if (!flashes) {
        Flash(*to, inWin ? 420 : 260);
    } else if (inWin) {
        Flash(*to, flashes->landing);
        if (wasShown_) {
            Flash(text_->GetNode(), flashes->value);
        }
    } else {
        Flash(*to, flashes->value);
        Flash(*to, flashes->landing, Spot());
    }
    // Lowered last, so whoever waits for BoltsHaveLanded finds the value already raised and
    // written.
    --boltsInFlight_;
}

// The text hangs on its goal, and closes the distance.
Routine MagnificationController::Fly(Ref<Node> to, float seconds, float scale, float alpha, Vec2 at) {
    Node& text = text_->GetNode();
    text.SetParent(*to, true);
    Tweens::Scale(text, scale, seconds).SetEase(Ease::Linear);
    Tweens::Fade(text, alpha, seconds).SetEase(Ease::Linear);
    const Tween move = Tweens::Move(text, Vec3(at.x, at.y, 0), seconds).SetEase(Ease::Linear);
    const int turns = turns_;
    // The wait ends with the move or, if turns end flights, with a turn; the Kill below then
    // completes the tweens, so the text is at its goal either way.
    co_await Until([&] { return !move.IsActive() || (turnEndsFlights && turns_ != turns); });
    Tweens::Kill(text, true);
}

Routine MagnificationController::ToCentre() {
    constexpr float kFlightTime = 0.5f;
    // Noted before the bolts raise the value; Bolt and CentreToScore go by it later.
    wasShown_ = value_ > 0;
    const float scale = portrait_ ? uprightCentreScale : centreScale;
    if (wasShown_) {
        co_await Fly(centre_, kFlightTime, scale, 1);
    } else {
        // At 0 the text is hidden, so it is placed without a flight. The first bolt's Write makes
        // it visible here at this scale.
        text_->GetNode().SetParent(*centre_);
        text_->GetNode().SetScale(scale);
    }
}

Routine MagnificationController::CentreToScore() {
    constexpr float kFirstDisplayTime = 0.45f;
    co_await Fly(score_, wasShown_ ? 1.f / 3 : kFirstDisplayTime, portrait_ ? uprightScoreScale : lyingScoreScale, 1);
    co_await HitScore();
}

Routine MagnificationController::StraightToScore() {
    constexpr float kFlightTime = 0.4f;
    co_await Fly(score_, kFlightTime, portrait_ ? uprightScoreScale : straightScoreScale, 0.8f,
                 portrait_ ? uprightStraightScoreOffset : straightScoreOffset);
    co_await HitScore();
}

Routine MagnificationController::HitScore() {
    constexpr float kRest = 0.05f;
    co_await Seconds(kRest);
    Flash(*score_, !flashes ? 420 : portrait_ ? flashes->uprightScore : flashes->lyingScore);
    Flash(*home_, 260);
    // The value is unchanged, so Set does not flash by itself, which is why the board's flash
    // comes just before. Set also undoes the scale and alpha of the flight.
    Set(value_);
}

}  // namespace gh::top_reel_cascade
