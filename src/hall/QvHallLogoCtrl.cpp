/*
 * Swaps the hall's pictures whenever the localization event fires or QvHall asks, and runs a
 * repeating shine over both logos for one brand. SetHallLogo may be called any number of times,
 * because PlayLogoAnim replaces its named timer instead of adding another.
 */
#include "hall/QvHallLogoCtrl.h"

#include "core/text/LocalizationManager.h"
#include "engine/Node.h"
#include "engine/motion/Animator.h"

namespace gh {
namespace {

constexpr int kAnimatedBrand = 3;
constexpr double kShinePeriod = 5;
// By BuildSprite, from 1.
constexpr std::array<float, 6> kSignInLogoHeights{110, 148, 170, 150, 150, 195};

}  // namespace

void QvHallLogoCtrl::OnCreate() {
    Localization().TheEvent.Subscribe(*this, [this] { SetHallLogo(Localization().BuildSprite); });
}

void QvHallLogoCtrl::SetHallLogo(int BuildSprite) {
    const LocalizationLogoRes& art = Localization().CurrentLogoRes();
    SignInBG->SetSprite(art.SignInBG());
    HallBG->SetSprite(art.LobbyBG());
    QRCodeImage->SetSprite(art.Find("Brand_QRCode"));
    hallLogo->SetSprite(art.LobbyLogo());
    signInLogo->SetSprite(art.TransitionsLogo());
    // Each logo, and the shine over it, is as large as its picture: the scene scales the places they stand in.
    for (Image* logo : {&*hallLogo, &*signInLogo}) logo->SetNativeSize();
    // Comes after SetNativeSize, as the sizes are read from the parents.
    for (Animator* shine : {&*LogoAnim, &*SignLobbyLogoAnim}) {
        shine->GetNode().size = shine->GetNode().Parent()->size;
    }
    // Brand 3 puts the sign-in logo at height 170; a number outside 1 to 6 leaves it where it
    // stands.
    if (BuildSprite >= 1 && BuildSprite <= std::ssize(kSignInLogoHeights)) {
        signInLogo->GetNode().position = {0, kSignInLogoHeights.at(BuildSprite - 1)};
    }

    const bool animated = BuildSprite == kAnimatedBrand;
    HallDownPlaneLine->SetActive(animated);
    LogoAnim->SetActive(animated);
    SignLobbyLogoAnim->SetActive(animated);
    if (!animated) return;
    PlayLogoAnim(*LogoAnim, *hallLogo, "LogoAnim");
    PlayLogoAnim(*SignLobbyLogoAnim, *signInLogo, "SignLobbyLogoAnim");
}

void QvHallLogoCtrl::PlayLogoAnim(Animator& animation, const Image& logo, std::string_view timer) {
    animation.GetNode().Get<Image>().SetSprite(logo.sprite);
    CancelInvoke(timer);
    // The callback outlives this call, so it holds its own Ref. Timers also outlive a change to an
    // unanimated brand, hence the IsRunning check on each beat.
    InvokeRepeating(timer, 0, kShinePeriod, [animation = Ref(animation)] {
        if (animation->IsRunning()) animation->Play("Shine");
    });
}

}  // namespace gh
