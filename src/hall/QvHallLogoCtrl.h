// Dresses the hall in the brand's art for the current language: the two backgrounds, the two logos and the QR code.
#pragma once

#include "engine/widgets/Image.h"

namespace gh {

class Animator;

class QvHallLogoCtrl : public Component {
public:
    Ref<Image> SignInBG;
    Ref<Image> HallBG;
    Ref<Image> QRCodeImage;
    Ref<Node> HallDownPlaneLine;
    Ref<Image> hallLogo;
    Ref<Image> signInLogo;
    // Each on a hidden copy of its logo, with the clip "Shine".
    Ref<Animator> LogoAnim;
    Ref<Animator> SignLobbyLogoAnim;

    void SetHallLogo(int BuildSprite);

    void OnCreate() override;

private:
    void PlayLogoAnim(Animator& animation, const Image& logo, std::string_view timer);
};

}  // namespace gh
