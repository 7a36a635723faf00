/*
 * Maps points between three spaces: a node's own space, design units from the centre with y up,
 * and window pixels. The design size is kept as the root node's size, so orientation, scale and
 * every mapping follow from it and the window's size at the time of the call.
 */
#include "engine/draw/Screen.h"

#include "engine/Engine.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"

namespace gh {
namespace {

Window& TheWindow() {
    return Presenter::Get().GetWindow();
}

float PixelsPerUnit() {
    // The tighter axis sets the scale: a 1920 x 1200 window over 1366 x 768 gives min(1.406,
    // 1.5625) = 1.406, leaving bars above and below.
    const Vec2 window = Screen::WindowSize();
    const Vec2 design = Screen::Size();
    return std::min(window.x / design.x, window.y / design.y);
}

}  // namespace

bool Screen::IsPortrait() {
    return Size().y > Size().x;
}

void Screen::SetPortrait(bool portrait, bool turnWindow) {
    // An unchanged orientation leaves the window alone too, whatever turnWindow says.
    if (portrait == IsPortrait()) return;
    Scenes::Root().size = portrait ? kPortraitSize : kLandscapeSize;
    if (turnWindow) TheWindow().Turn(portrait);
}

Vec2 Screen::Size() {
    return Scenes::Root().size;
}

Vec2 Screen::WindowSize() {
    return TheWindow().PixelSize();
}

Vec2 Screen::ViewportSize() {
    return Size() * PixelsPerUnit();
}

bool Screen::IsWindowPortrait() {
    return WindowSize().y > WindowSize().x;
}

Affine Screen::ToWindowTransform() {
    const float scale = PixelsPerUnit();
    // Window y grows downwards, hence the minus. At scale 1 in a 1366 x 768 window, (0, 384) lands
    // on pixel (683, 0).
    return {{scale, 0}, {0, -scale}, WindowSize() / 2};
}

Vec2 Screen::ToWindow(Vec2 screen) {
    return ToWindowTransform().Apply(screen);
}

Vec2 Screen::FromWindow(Vec2 pixel) {
    return ToWindowTransform().Inverse().value_or(Affine()).Apply(pixel);
}

Affine Screen::TransformOf(const Node& node) {
    // The nearest enabled canvas with a camera wins, starting at the node itself. Without one,
    // world space counts as screen space.
    for (const Node* above = &node; above; above = above->Parent()) {
        const Canvas* canvas = above->Find<Canvas>();
        if (canvas && canvas->Enabled() && canvas->camera) {
            return canvas->camera->WorldToScreenTransform() * node.WorldTransform();
        }
    }
    return node.WorldTransform();
}

Vec2 Screen::FromLocal(const Node& node, Vec2 local) {
    return TransformOf(node).Apply(local);
}

Vec2 Screen::ToLocal(const Node& node, Vec2 screen) {
    const std::optional<Affine> inverse = TransformOf(node).Inverse();
    return inverse ? inverse->Apply(screen) : Vec2();
}

Rect Screen::RectOf(const Node& node) {
    return TransformOf(node).Bounds(node.LocalRect());
}

std::string Clipboard::GetText() {
    return TheWindow().ClipboardText();
}

void Clipboard::SetText(const std::string& text) {
    TheWindow().SetClipboardText(text);
}

}  // namespace gh
