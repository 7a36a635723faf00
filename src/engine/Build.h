// The builders that scenes are written with, one line to a node. Each adds a named child to `parent` (a node, or a
// component standing for its node) with its centre at `at`, and returns what the scene's code will hold on to:
//
//     Image& panel = AddImage(root, "Panel", "ui/panel", {0, 0}, {600, 400});
//     Text& win = AddText(panel, "Win", "0.00", {0, 80}, {400, 60}, {.size = 48, .outline = 3});
//     Button& ok = AddButton(panel, "Ok", "ui/button", {0, -120}, {200, 70}, "OK", {.size = 30});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Node.h"
#include "engine/draw/Canvas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace gh {

// A node, or a component standing for its node.
struct NodeArg {
    NodeArg(Node& value) : node(value) {}
    NodeArg(const Component& component);
    template <class T>
    NodeArg(const Ref<T>& ref) : NodeArg(*ref) {}

    Node& node;
};

// A sprite or its name; "" is no sprite.
struct SpriteArg {
    SpriteArg(std::string_view name);
    SpriteArg(const char* name);
    SpriteArg(const std::string& name);
    SpriteArg(Sprite value);

    Sprite sprite;
};

// A size that covers the screen wherever its node stands, even while a dialog above it is still popping up.
inline constexpr Vec2 kBeyondTheScreen{8000, 8000};

// Structure

Node& AddNode(NodeArg parent, std::string_view name, Vec2 at = {}, Vec2 size = {});
// A node that keeps the size of the screen, with its own place in the drawing order.
Node& AddCanvas(NodeArg parent, std::string_view name, SortingLayer layer = SortingLayer::Default, int order = 0);
// Gives an existing node its own order (in the layer above it, unless one is named), or changes the one it has.
Canvas& SetSorting(NodeArg node, int order);
Canvas& SetSorting(NodeArg node, SortingLayer layer, int order = 0);
// Show a subtree through it with `SetSorting(world, 0).camera = camera`.
Camera& AddCamera(NodeArg parent, std::string_view name = "Main Camera");
// A node whose descendants show only inside its rectangle.
Node& AddMask(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, float cornerRadius = 0);

// Hides what was just built and passes it on: `Image& glow = Hidden(AddImage(...));`.
void Hide(NodeArg node);
template <class T>
T& Hidden(T& built) {
    Hide(built);
    return built;
}

// Pictures and text

// A size of zero is the sprite's own; with one side zero, that side keeps the sprite's proportions.
Image& AddImage(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at = {}, Vec2 size = {});
// Plain colour.
Image& AddBox(NodeArg parent, std::string_view name, Color color, Vec2 at, Vec2 size, float cornerRadius = 0);
// Both cover the screen in either orientation and keep taps from what lies behind: a picture, and a veil for dialogs.
Image& AddBackdrop(NodeArg parent, std::string_view name, const SpriteArg& sprite);
Image& AddShade(NodeArg parent, std::string_view name, Color color = {0, 0, 0, 0.65f});
Text& AddText(NodeArg parent, std::string_view name, std::string_view text, Vec2 at, Vec2 size,
              const TextStyle& style = {});

// Controls

// With no sprite it is an unseen area to tap.
Button& AddButton(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at = {}, Vec2 size = {});
// With a child text "Label".
Button& AddButton(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at, Vec2 size,
                  std::string_view label, const TextStyle& style = {});
// `on` is drawn over `off` while the toggle is on, as the child "On".
Toggle& AddToggle(NodeArg parent, std::string_view name, const SpriteArg& off, const SpriteArg& on, Vec2 at = {},
                  Vec2 size = {});
// Vertical if it is taller than wide.
Slider& AddSlider(NodeArg parent, std::string_view name, const SpriteArg& track, const SpriteArg& fill,
                  const SpriteArg& handle, Vec2 at, Vec2 size);
Dropdown& AddDropdown(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at, Vec2 size,
                      std::vector<std::string> options, const TextStyle& style = {});
InputField& AddInputField(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at, Vec2 size,
                          std::string_view placeholder = "", const TextStyle& style = {.font = Font::Body});
PointerArea& AddPointerArea(NodeArg parent, std::string_view name, Vec2 at, Vec2 size);

// Arrangements: add children to what they return. Rows, columns and grids are centred on `at`.

LinearLayout& AddRow(NodeArg parent, std::string_view name, Vec2 at, float spacing = 0);
LinearLayout& AddColumn(NodeArg parent, std::string_view name, Vec2 at, float spacing = 0);
GridLayout& AddGrid(NodeArg parent, std::string_view name, Vec2 at, int columns, Vec2 cellSize, Vec2 spacing = {});

enum class Axis { Horizontal, Vertical };

// Makes an existing node a masked scroll view, with a child "Content" of its size that has its pivot at the top left.
void SetUpScrollView(ScrollView& view, Axis axis);
// Add to `content` (PinTo({0, 1}) hangs a child on its top left corner) and give it a size.
// Name a subclass as `AddScrollView<PageView>(...)`.
template <class View = ScrollView>
View& AddScrollView(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, Axis axis) {
    View& view = AddNode(parent, name, at, size).template Add<View>();
    SetUpScrollView(view, axis);
    return view;
}
// Scroll views whose content arranges its children and grows with them. `lines` counts the columns of a vertical grid,
// the rows of a horizontal one.
ScrollView& AddScrollList(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, Axis axis, float spacing = 0);
ScrollView& AddScrollGrid(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, Axis axis, int lines,
                          Vec2 cellSize, Vec2 spacing = {});

}  // namespace gh
