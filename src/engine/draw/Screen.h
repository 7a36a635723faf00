// The design area and its place in the window. The app is laid out at 1366 x 768 or 768 x 1366, which is scaled to fit
// the window between black bars. "Screen" points are in those design units, from the centre, y up.
#pragma once

#include <string>

#include "base/Math.h"

namespace gh {

class Node;

namespace Screen {

bool IsPortrait();
// Changes the design size, and turns the window to match unless told not to.
void SetPortrait(bool portrait, bool turnWindow = true);
// The design size.
Vec2 Size();

// In pixels: the whole window, and the part of it that shows the design area.
Vec2 WindowSize();
Vec2 ViewportSize();
// How the "device" is held: a window taller than wide counts as upright.
bool IsWindowPortrait();

// Window points are in pixels from the top left corner.
Affine ToWindowTransform();
Vec2 ToWindow(Vec2 screen);
Vec2 FromWindow(Vec2 pixel);

// Between a node's own space and the screen, through the camera that shows the node.
Affine TransformOf(const Node& node);
Vec2 FromLocal(const Node& node, Vec2 local = {0, 0});
Vec2 ToLocal(const Node& node, Vec2 screen);
// The box around the node's rectangle.
Rect RectOf(const Node& node);

}  // namespace Screen

namespace Clipboard {

std::string GetText();
void SetText(const std::string& text);

}  // namespace Clipboard
}  // namespace gh
