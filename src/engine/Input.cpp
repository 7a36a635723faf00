/*
 * Answers questions about the keyboard and pointer from the state that InputRouter keeps, and
 * finds what a tap would hit by building a hit-testing DrawList. Injected events go into the
 * window's queue in window pixels, so they reach the router by the same route as the player's own.
 */
#include "engine/Input.h"

#include <array>

#include "engine/InputRouter.h"
#include "engine/Presenter.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

using Type = InputEvent::Type;

// Where on each axis of a node a tap is tried, the centre first.
constexpr std::array kTapFractions = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

void Inject(InputEvent event) {
    Presenter::Get().GetWindow().Inject(std::move(event));
}

// A hit without a handler is a blocking graphic and counts only for itself. Otherwise the handler
// must be interactable and the two nodes on one branch, as with a label and its button. A wanted
// node with a handler of its own must be hit itself, since another widget would take the tap.
bool TapReaches(const Node& hit, const Node& wanted) {
    const PointerHandler* handler = hit.Find<PointerHandler>();
    if (!handler) return &hit == &wanted;
    return handler->IsInteractable() && (wanted.IsUnder(hit) || hit.IsUnder(wanted)) &&
           (&hit == &wanted || !wanted.Find<PointerHandler>());
}

}  // namespace

bool Input::KeyDown(Key key) {
    return InputRouter::Get().keysDown.test(Bit(key));
}

bool Input::KeyHeld(Key key) {
    return InputRouter::Get().keysHeld.test(Bit(key));
}

bool Input::KeyUp(Key key) {
    return InputRouter::Get().keysUp.test(Bit(key));
}

bool Input::AnyKeyDown() {
    return InputRouter::Get().keysDown.any();
}

bool Input::PointerDown() {
    return InputRouter::Get().pointerDown;
}

bool Input::PointerHeld() {
    return InputRouter::Get().pointerHeld;
}

bool Input::PointerUp() {
    return InputRouter::Get().pointerUp;
}

Vec2 Input::PointerPosition() {
    return InputRouter::Get().pointer;
}

bool Input::IsPointerOverWidget() {
    return HitTest(PointerPosition()) != nullptr;
}

bool Input::IsTyping() {
    return static_cast<bool>(InputRouter::Get().focus);
}

Node* Input::HitTest(Vec2 screen) {
    return DrawList(DrawList::Purpose::HitTesting).HitTest(screen);
}

std::optional<Vec2> Input::FindTapPoint(const Node& node) {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    // Built once here and shared by up to 7 x 7 = 49 tries, where Input::HitTest would build a
    // list for each.
    const DrawList list(DrawList::Purpose::HitTesting);
    const Affine toScreen = Screen::TransformOf(node);
    const std::optional<Affine> toLocal = toScreen.Inverse();
    if (!toLocal) return std::nullopt;
    // Limits the tries to the part of the node that can be on screen, in the node's own units. A
    // negative width or height means that nothing overlaps.
    const Rect rect = node.LocalRect().Intersection(toLocal->Bounds(Rect::Around({}, Screen::Size())));
    if (rect.Width() < 0 || rect.Height() < 0) return std::nullopt;
    for (const float y : kTapFractions) {
        for (const float x : kTapFractions) {
            // For example, a node 200 wide with its middle 100 covered is tried at x = 0, -40 and
            // 40 in vain, and then at -80, where its rim shows.
            const Vec2 point = toScreen.Apply(rect.At({x, y}));
            const Node* hit = list.HitTest(point);
            if (hit && TapReaches(*hit, node)) return point;
        }
    }
    return std::nullopt;
}

void Input::InjectPointerDown(Vec2 screen) {
    Inject({.type = Type::PointerDown, .position = Screen::ToWindow(screen)});
}

void Input::InjectPointerMove(Vec2 screen) {
    Inject({.type = Type::PointerMove, .position = Screen::ToWindow(screen)});
}

void Input::InjectPointerUp(Vec2 screen) {
    Inject({.type = Type::PointerUp, .position = Screen::ToWindow(screen)});
}

void Input::InjectWheel(Vec2 screen, Vec2 notches) {
    Inject({.type = Type::Wheel, .position = Screen::ToWindow(screen), .wheel = notches});
}

void Input::InjectKey(Key key, bool down) {
    Inject({.type = down ? Type::KeyDown : Type::KeyUp, .key = key});
}

void Input::InjectText(std::string_view text) {
    Inject({.type = Type::Text, .text = std::string(text)});
}

}  // namespace gh
