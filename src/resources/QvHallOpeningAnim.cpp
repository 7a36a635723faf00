/*
 * Builds a hidden node with a backdrop, rays and a logo, and moves all three with one clip. Build
 * leaves the backdrop and the logo without a picture, and PlayAnim fills them in from the current
 * brand. PlayAnim returns at once with the clip's length, so the caller has to wait that long
 * before it calls FadeOut.
 */
#include "resources/QvHallOpeningAnim.h"

#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"

namespace gh {
namespace {

constexpr char kClip[] = "Opening";
constexpr float kLength = 1.1f;

}  // namespace

QvHallOpeningAnim& QvHallOpeningAnim::Build(Node& parent) {
    Node& node = Hidden(AddNode(parent, "OpeningAnim")).Stretch();
    auto& opening = node.Add<QvHallOpeningAnim>();
    opening.background_ = AddBackdrop(node, "Bg", "");
    Image& rays = AddImage(node, "Rays", "Rays", {}, {1100, 1100});
    rays.additive = true;
    rays.GetNode().color = look::kGold.WithAlpha(0.45f);
    opening.logo_ = AddImage(node, "OpeningLogo", "");

    Clip clip(kClip, kLength);
    clip.On("Bg").During(0, 0.15).FadeIn();
    clip.On("Rays").Spin(0.1f).During(0, 0.5).Zoom(0.2f, 1).FadeIn();
    clip.On("OpeningLogo").During(0, 0.45).Pop().During(0.55, kLength).Pulse(0.06f);
    node.Add<Animator>(clip);
    return opening;
}

float QvHallOpeningAnim::PlayAnim() {
    const LocalizationLogoRes& art = Localization().CurrentLogoRes();
    background_->sprite = art.SignInBG();
    logo_->sprite = art.LoadingLogo();
    logo_->SetNativeSize();
    // FadeOut takes the alpha to 0, and a second play would stay invisible without this reset.
    GetNode().alpha = 1;
    SetActive(true);
    GetNode().Get<Animator>().Play(kClip);
    return kLength;
}

void QvHallOpeningAnim::FadeOut(float seconds) {
    Tweens::Fade(GetNode(), 0, seconds);
}

}  // namespace gh
