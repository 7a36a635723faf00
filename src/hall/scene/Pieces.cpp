/*
 * Makes the small parts that the hall's screens are put together from. The builders keep no state:
 * they hang nodes on the parent they are given and return a handle for the caller to wire. OnTap
 * and ApplyBuildSwitch work on something the caller has built already.
 */
#include "hall/scene/Pieces.h"

#include "core/audio/SysAudioHelper.h"
#include "engine/motion/Animator.h"

namespace gh {

look::Dialog AddHallDialog(Node& parent, std::string_view name, const Phrase& title, Vec2 size, bool closeSound) {
    constexpr float kTopLimit = 222;
    const look::Dialog dialog = look::AddDialog(parent, name, title, size);
    dialog.root->SetActive(false);
    // A tall panel is moved down until its top edge is at 222; a short one stays centred. At
    // height 510 the centre goes to 222 - 255 = -33, while at height 300 the result of 72 is
    // capped at 0.
    dialog.panel->position.y = std::min(kTopLimit - size.y / 2, 0.f);
    if (closeSound) dialog.close->onClick.Subscribe([] { HallAudio().PlaySound(Sound::ButtonCancle); });
    return dialog;
}

Button& AddPictureButton(NodeArg parent, std::string_view name, const SpriteArg& picture, const Phrase& label, Vec2 at,
                         Vec2 size, look::Tone tone) {
    Button& button = AddButton(parent, name, look::PillSprite(tone), at, size);
    const float side = size.y * 0.74f;
    // The label's box runs from the picture to 14 short of the right end. On a 210 by 56 pill the
    // picture is 41.44 wide, so the label runs from -47.56 to 91.
    const float labelLeft = -size.x / 2 + side + 16;
    const float labelRight = size.x / 2 - 14;
    AddImage(button, "Picture", picture, {labelLeft - side / 2 - 2, 0}, {side, side});
    TextStyle style = look::kButtonText.Sized(size.y * 0.38f);
    style.wrap = false;
    button.label = look::AddLabel(button, "Label", label, {(labelLeft + labelRight) / 2, 0},
                                  {labelRight - labelLeft, size.y * 0.7f}, style);
    return button;
}

Node& AddChosenMark(Button& button) {
    Node& mark = Hidden(AddImage(button, "Chosen", look::PillSprite(look::Tone::Gold)).GetNode());
    mark.Stretch().SetAsFirstSibling();
    return mark;
}

Animator& AddLogoShine(Image& logo) {
    Image& shine = Hidden(AddImage(logo, "Shine", "", {}, logo.GetNode().size));
    logo.preserveAspect = shine.preserveAspect = shine.additive = true;
    return shine.GetNode().Add<Animator>(Clip("Shine", 1.2).FadeOut().Zoom(1, 1.12f));
}

void OnTap(Button& button, const Object& owner, std::function<void()> action) {
    button.onClick.Subscribe(owner, [action = std::move(action)] {
        HallAudio().PlaySound(Sound::ButtonClick);
        action();
    });
}

void ApplyBuildSwitch(Node& node, int value) {
    if (value == 0 || value == 1) node.SetActive(value == 1);
}

}  // namespace gh
