// Small pieces that the hall's screens share.
#pragma once

#include "core/ui/Look.h"

namespace gh {

class Animator;

// Hidden at first, and low enough to stay clear of the marquees. It closes with the cancel sound, or in silence.
look::Dialog AddHallDialog(Node& parent, std::string_view name, const Phrase& title, Vec2 size, bool closeSound = true);

// A pill with a picture before its label.
Button& AddPictureButton(NodeArg parent, std::string_view name, const SpriteArg& picture, const Phrase& label, Vec2 at,
                         Vec2 size, look::Tone tone = look::Tone::Dark);
// Lays a hidden gold face over such a pill, under its picture and label.
Node& AddChosenMark(Button& button);

// Fits the logo to its box and lays a hidden, glowing copy over it, which the clip "Shine" flashes.
Animator& AddLogoShine(Image& logo);

// Has the button play the click sound, and do `action`.
void OnTap(Button& button, const Object& owner, std::function<void()> action);

// A build switch of the sign-in screen: 1 shows the object, 0 hides it, any other value leaves it as it stands.
void ApplyBuildSwitch(Node& node, int value);

}  // namespace gh
