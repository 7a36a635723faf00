// The keyboard and the one pointer that mouse and touch share, as they stand in this frame. Widgets hear of the
// pointer through PointerHandler instead.
#pragma once

#include <optional>
#include <string_view>

#include "base/Math.h"
#include "platform/InputEvent.h"

namespace gh {

class Node;

namespace Input {

// Down and Up are true for one frame; Held from the frame of Down until the frame before Up.
bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
bool AnyKeyDown();

bool PointerDown();
bool PointerHeld();
bool PointerUp();
// In design units from the screen's centre, y up. Camera::ScreenToWorld takes it further.
Vec2 PointerPosition();
// Whether a widget or a blocking graphic lies under the pointer.
bool IsPointerOverWidget();
// Whether an input field has the keyboard.
bool IsTyping();

// The node that a tap at this screen point would go to: the front-most widget or blocking graphic. Null for none.
Node* HitTest(Vec2 screen);
// A screen point at which a tap reaches the node: a widget on it, around it or inside it. None while the node is
// hidden, off screen, masked out, covered or not interactable.
std::optional<Vec2> FindTapPoint(const Node& node);

// Queue events as if the player had caused them; the next frame takes them.
void InjectPointerDown(Vec2 screen);
void InjectPointerMove(Vec2 screen);
void InjectPointerUp(Vec2 screen);
void InjectWheel(Vec2 screen, Vec2 notches);
void InjectKey(Key key, bool down);
void InjectText(std::string_view text);

}  // namespace Input
}  // namespace gh
