/*
 * Plays two banners, each made hidden once and reused for every showing. The tip runs as a single
 * tween sequence that hides it at the end, while the award runs as a coroutine that also switches
 * its sounds. Either may be asked for again while it is showing, so both first deal with the run
 * under way.
 */
#include "games/fish/awards/Banners.h"

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/sea/Fish.h"

namespace gh::fish {
namespace {

constexpr float kTipOutX = 850, kTipY = 272;

}  // namespace

void TipControl::OnCreate() {
    const Vec2 at{kTipOutX, kTipY}, size{230, 54};
    float body = Game().edition.tipBodyX;
    // The two layouts differ in what the later punch takes along: with a frame of its own the icon
    // stands still, otherwise frame and tip are one node and the icon is punched too.
    if (Game().edition.tipPunchesItsFrameAlone) {
        tip_ = Hidden(AddNode(GetNode(), "CrabTip", at));
        frame_ = AddImage(tip_, "Frame", "Sea_ScoreFrame", {body, 0}, size).GetNode();
    } else {
        tip_ = frame_ = Hidden(AddImage(GetNode(), "CrabTip", "Sea_ScoreFrame", at, size)).GetNode();
        // The icon now hangs on the frame itself, so its offset of -78 counts from the frame's
        // centre.
        body = 0;
    }
    look::AddLabel(frame_, "CrabTipText", Tr("fish.incoming"), {30, 0}, {140, 36}, look::kGoldValue.Sized(23));
    icon_ = AddImage(tip_, "Icon", "", {body - 78, 4}, {76, 76});
    icon_->preserveAspect = true;
}

void TipControl::OpenTip(EFishType type) {
    if (CrabRange(type) || type == EFishType::JellyFish) icon_->SetSprite(FishIcon(type));
    Node& tip = *tip_;
    // Comes before the tip is made active, because the sequence being ended has a completion that
    // hides it.
    if (!Game().edition.tipShowsOverlap) Tweens::Kill(tip, true);
    tip.SetActive(true);
    if (Game().edition.tipSounds) MusicMessage::Tip();
    // The steps follow one another and take 2.5 seconds: in, icon up and back, punch, out.
    Tweens::Sequence(tip)
        .Append(Tweens::MoveX(tip, Game().edition.tipInX, 0.5))
        .Append(Tweens::Scale(icon_->GetNode(), 1.25f, 0.25))
        .Append(Tweens::Scale(icon_->GetNode(), 1, 0.25))
        .Append(Tweens::PunchScale(*frame_, {0.2, 0.2}, 1))
        .Append(Tweens::MoveX(tip, kTipOutX, 0.5))
        .OnComplete([&tip] { tip.SetActive(false); });
}

void SpecialAwardBanner::OnCreate() {
    award_ = Hidden(AddNode(GetNode(), "SpecialAward"));
    burst_ = AddLight(award_, "Explos", "Sea_Glow", {560, 400}).GetNode();
    burst_->Add<RainbowColor>().easesEachLeg = Game().edition.awardRingsEaseEachLeg;
    loop_ = AddLight(award_, "ExplosLoop", "Rays", {560, 560}).GetNode();
    loop_->Add<RainbowColor>(true).easesEachLeg = Game().edition.awardRingsEaseEachLeg;
    if (!Game().edition.awardLightsHoldStill) KeepSpinning(loop_, 0.2f);
    picture_ = AddImage(award_, "AwardImage", "Sea_SpecialAward").GetNode();
}

void SpecialAwardBanner::SpecialAwardCtrl(Vec2 awardPlayerPos, Vec2 fishPos) {
    // Tweens and routine are both stopped, or an older Play would go on moving and finally hide
    // the new award. The scale is set again because a finished run leaves it at 0.
    Tweens::Kill(*award_);
    StopAllRoutines();
    award_->position = fishPos;
    award_->SetScale(1);
    award_->SetActive(true);
    StartRoutine(Play(awardPlayerPos));
}

Routine SpecialAwardBanner::Play(Vec2 awardPlayerPos) {
    MusicMessage::SpecialAward_Appear();
    MusicMessage::SpecialAward_Loop(true);
    loop_->SetActive(false);
    if (Game().edition.awardLightsHoldStill) {
        for (Node* ring : {burst_.Get(), loop_.Get()}) ring->Get<RainbowColor>().Restart();
    }
    picture_->SetScale(0);
    picture_->alpha = 0;
    // Fades in beside the scaling, which is the longer of the two and the one waited for.
    Tweens::Fade(*picture_, 1, 0.4);
    co_await Tweens::Scale(*picture_, 1, 0.55);
    loop_->SetActive(true);
    co_await Seconds(0.5);
    // The stops are the middle of the screen for 2 seconds and the winner for 2 more. A whole run
    // takes a little over 8 seconds.
    co_await Tweens::Move(*award_, Vec3(), 1);
    co_await Seconds(2);
    co_await Tweens::Move(*award_, awardPlayerPos, 1);
    MusicMessage::SpecialAward_Loop(false);
    co_await Seconds(2);
    MusicMessage::SpecialAward_Result();
    co_await Tweens::Scale(*award_, 0, 1);
    award_->SetActive(false);
}

}  // namespace gh::fish
