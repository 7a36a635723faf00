/*
 * Runs one roll: two strips stop on a foe each while a picture cycles between them and at last
 * settles on the outcome. ControllerOpen takes the round and picks the foes, and OnFrame moves the
 * state from RollRun to ZXHRun once both strips have ended. There the roll waits for Release, and
 * only then slows down to End. A duel runs beside this in the routine FightRun, which leaves the
 * state alone.
 */
#include "games/arcade/EastwardTrek/RollController.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/arcade/EastwardTrek/ArtSource.h"
#include "games/arcade/EastwardTrek/Rules.h"
#include "games/arcade/EastwardTrek/Sounds.h"

namespace gh::eastward_trek {
namespace {

constexpr int kFoeCount = 4;
constexpr int kOutcomeCount = 3;
constexpr int kLeftCycles = 5;
constexpr int kRightCycles = 7;

// Seconds between two pictures: at first, what each change adds while it settles, and from where it may stop.
constexpr float kFastInterval = 0.05f;
constexpr float kSlowing = 0.2f;
// From 0.05, adding 0.2 a change, the interval reaches 0.85 after four changes, so the fifth is
// the first that may stop. Three pictures take turns, so the seventh is the last it can need.
constexpr float kSlowEnough = 0.8f;

// Seconds until the hero leaps from the scenery, and from there to the duel.
struct FightWaits {
    double fly, versus;
};
constexpr FightWaits kMatchWaits{4, 1};
constexpr FightWaits kSpecialWaits{6, 2};

EFighterlType Foe(int number) {
    return static_cast<EFighterlType>(Wrap(number, kFoeCount));
}

}  // namespace

RollController& RollController::AddTo(NodeArg parent, FightController& fight, UpSceneControl& upScene) {
    auto& roll = AddNode(parent, "Roll").Add<RollController>();
    roll.fight_ = fight;
    roll.upScene_ = upScene;
    const RollWindows windows = AddRollWindows(roll);
    roll.lights_ = windows.lights;
    roll.leftRoll_ = windows.left;
    roll.rightRoll_ = windows.right;
    AddImage(roll, "Medallion", "Medallion", {}, {260, 260});
    roll.picture_ = AddImage(roll, "ZXH", ArtSource::ZXH(EGameResultZXH::Zhuang), {}, {190, 190});
    // It makes way for the duel.
    roll.GetNode().Add<Animator>(Clip("Open", 0.3).Pop()).Add(Clip("Aside", 0.4).Zoom(1, 0.34f).Slide({}, {0, 112}));
    return roll;
}

void RollController::ControllerOpen(GameType kind, EGameResultZXH outcome, bool specialRoll) {
    kind_ = kind;
    outcome_ = outcome;
    specialRoll_ = specialRoll;
    pictureTime_ = 0;
    pictureIndex_ = 0;
    interval_ = kFastInterval;
    // The choice reads kind_ and specialRoll_, so it comes after they are set and before the
    // strips are started.
    ChooseFoes();
    LogDebug("Figter:{};{}", left_, right_);
    leftRoll_->StartSet(left_, kLeftCycles);
    rightRoll_->StartSet(right_, kRightCycles);
    mRollState = RollState::RollRun;
}

void RollController::ChooseFoes() {
    if (Sys().IsRealResult) {
        left_ = Foe(Round().LeftRollActor);
        right_ = Foe(Round().RightRollActor);
    } else if (specialRoll_ || kind_ == GameType::一般獎) {
        left_ = Foe(Random::Range(0, kFoeCount));
        // A special roll adds 1 to 3 to the left foe, so the two differ: left 2 with 3 makes 5,
        // which wraps to 1. An ordinary round may add 0, and that match starts a duel.
        right_ = Foe(ToInt(left_) + Random::Range(specialRoll_ ? 1 : 0, kFoeCount));
    } else {
        left_ = right_ = FoeOf(kind_);
    }
}

void RollController::OnFrame() {
    if (mRollState == RollState::None || mRollState == RollState::End) return;
    const bool changed = CyclePicture();
    if (mRollState == RollState::RollRun && leftRoll_->IsEnd() && rightRoll_->IsEnd()) return EndRoll();
    if (mRollState != RollState::ZXHToOpen || !changed) return;
    // ShownOutcome runs from 1 to 3, so an outcome outside these would keep the picture turning
    // without end.
    if (interval_ >= kSlowEnough && ShownOutcome() == outcome_) {
        mRollState = RollState::End;
    }
    interval_ += kSlowing;
}

bool RollController::CyclePicture() {
    pictureTime_ += Time::Delta();
    if (pictureTime_ <= interval_) return false;
    // Time beyond the interval is dropped, so even a long frame changes the picture only once.
    pictureTime_ = 0;
    pictureIndex_ = (pictureIndex_ + 1) % kOutcomeCount;
    picture_->SetSprite(ArtSource::ZXH(ShownOutcome()));
    return true;
}

void RollController::EndRoll() {
    if (left_ == right_) {
        lights_->Get<Animator>().Play("FightLight_AwardBingo");
        GameAudio().PlaySound(EastwardTrek_Sound::Fight_Roll);
    } else {
        lights_->Get<Animator>().Play("FightLight_Dis");
    }
    if (IsFight()) StartRoutine(FightRun());
    mRollState = RollState::ZXHRun;
}

Routine RollController::FightRun() {
    const bool match = left_ == right_;
    const FightWaits waits = match ? kMatchWaits : kSpecialWaits;
    co_await Seconds(waits.fly);
    upScene_->mMonKeyState = MonkeyState::ToFight;
    co_await Seconds(waits.versus);

    GetNode().Get<Animator>().Play("Aside");
    if (Sys().IsRealResult) {
        fight_->ActionSetting(Round().PlayerFightMove, Round().EnemyFightMove);
    } else {
        fight_->ActionSetting(!match);
    }
    // Equal foes fight as themselves; when they differ, the foe that guards the prize fights
    // instead.
    fight_->FightRun(match ? left_ : FoeOf(kind_), kind_ != GameType::一般獎, !match);
}

}  // namespace gh::eastward_trek
