/*
 * Turns one-line calls into nodes with their components wired together. The builders that add a
 * node do so through AddNode; AddImage adds a picture and settles its size, and the controls start
 * from such an image. Order matters inside them: labels, the arrow of a drop-down and the content
 * of a scroll view are measured from their parent, so the parent must have its size first.
 */
#include "engine/Build.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

constexpr float kLabelInset = 0.16f;  // of the button's shorter side, on its left and right
constexpr float kFieldInset = 16;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kHandleToTrack = 2;
constexpr float kArrowRoom = 0.7f;  // of the drop-down's height

// Settles a size from the one asked for and the sprite's own. A 200 by 100 sprite asked for {0,
// 50} is scaled by 50 / 100 on both sides and gives {100, 50}. A sprite without a positive size
// has no proportions to keep and would lead to a division by zero, so the asked size is then
// returned as it is, a zero side included.
Vec2 SizeFor(const Sprite& sprite, Vec2 asked) {
    if (asked == Vec2()) return sprite.size;
    if (sprite.size.x <= 0 || sprite.size.y <= 0) return asked;
    if (asked.x == 0) return sprite.size * (asked.y / sprite.size.y);
    if (asked.y == 0) return sprite.size * (asked.x / sprite.size.x);
    return asked;
}

template <class Control>
Control& AddPictured(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at, Vec2 size) {
    // The picture and the control share one node, so the control's node has the size that AddImage
    // worked out.
    Image& image = AddImage(parent, name, sprite, at, size);
    Control& control = image.GetNode().template Add<Control>();
    control.image = image;
    return control;
}

void AddLabel(Button& button, std::string_view text, const TextStyle& style) {
    const Vec2 size = button.GetNode().size;
    const float inset = std::min(size.x, size.y) * kLabelInset;
    // With stretched anchors the size is added to the parent's, so negative values make the label
    // smaller than the button. On a 200 by 70 button the inset is 70 * 0.16 = 11.2, which leaves a
    // label of 177.6 by 58.8.
    Text& label = AddText(button, "Label", text, {}, {-2 * inset, -inset}, style);
    label.GetNode().anchors = Anchors::Stretch();
    button.label = label;
}

// Keeps an image just large enough to cover the screen without stretching its picture.
class CoverScreen : public Component {
public:
    // Applied again at each late frame, so that the picture follows a change of the screen's size.
    void OnLateFrame() override { Apply(); }

    void Apply() {
        const Sprite& sprite = GetNode().Get<Image>().sprite;
        const Vec2 screen = Screen::Size();
        // A sliced or missing picture may be stretched, so it takes the screen's own shape and a
        // scale of 1. Otherwise the larger of the two ratios is used: a 400 by 400 picture on a
        // 1000 by 500 screen has ratios 2.5 and 1.25 and becomes 1000 by 1000, running over the
        // screen above and below. The smaller ratio would leave the sides bare.
        const Vec2 shape = sprite && !sprite.IsSliced() ? sprite.size : screen;
        GetNode().size = shape * std::max(screen.x / shape.x, screen.y / shape.y);
    }
};

// The chevron of a drop-down.
class Arrow : public Graphic {
public:
    void Draw(Painter& painter) override {
        const Rect& rect = painter.NodeRect();
        const Vec2 points[] = {rect.At({0, 1}), rect.At({0.5, 0}), rect.max};
        painter.DrawLine(points, rect.Height() / 2, kWhite);
    }
};

template <class Arrangement>
Arrangement& ArrangeContent(ScrollView& view, Axis axis) {
    auto& layout = view.content->Add<Arrangement>();
    layout.fitContent = true;
    // Content with few children still fills the view, so the alignment below has room to work in:
    // children sit at the start along the scrolling axis and in the middle across it.
    layout.minSize = view.GetNode().size;
    layout.align = axis == Axis::Horizontal ? Align::Left : Align::Center;
    layout.valign = axis == Axis::Vertical ? VAlign::Top : VAlign::Middle;
    return layout;
}

}  // namespace

NodeArg::NodeArg(const Component& component) : node(component.GetNode()) {}

// An empty name stands for no sprite on purpose, so it is kept from FindSprite, which logs names
// it cannot find.
SpriteArg::SpriteArg(std::string_view name) : sprite(name.empty() ? Sprite() : FindSprite(name)) {}

// Without this overload a literal could not be passed where a SpriteArg is expected: it would take
// two user-defined conversions, through string_view, and C++ makes just one implicitly. The
// std::string overload below is there for the same reason.
SpriteArg::SpriteArg(const char* name) : SpriteArg(std::string_view(name)) {}

SpriteArg::SpriteArg(const std::string& name) : SpriteArg(std::string_view(name)) {}

SpriteArg::SpriteArg(Sprite value) : sprite(std::move(value)) {}

Node& AddNode(NodeArg parent, std::string_view name, Vec2 at, Vec2 size) {
    return parent.node.AddChild(std::string(name), at, size);
}

Node& AddCanvas(NodeArg parent, std::string_view name, SortingLayer layer, int order) {
    Node& node = AddNode(parent, name);
    node.Add<CanvasScaler>().Apply();
    SetSorting(node, layer, order);
    return node;
}

Canvas& SetSorting(NodeArg node, int order) {
    // A canvas already on the node is reused and keeps its layer; the overload that takes a layer
    // changes that too.
    Canvas& canvas = node.node.GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.order = order;
    return canvas;
}

Canvas& SetSorting(NodeArg node, SortingLayer layer, int order) {
    Canvas& canvas = SetSorting(node, order);
    canvas.layer = layer;
    return canvas;
}

Camera& AddCamera(NodeArg parent, std::string_view name) {
    return AddNode(parent, name).Add<Camera>();
}

Node& AddMask(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, float cornerRadius) {
    Node& node = AddNode(parent, name, at, size);
    node.Add<Mask>().cornerRadius = cornerRadius;
    return node;
}

void Hide(NodeArg node) {
    node.node.SetActive(false);
}

Image& AddImage(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at, Vec2 size) {
    Image& image = AddNode(parent, name, at, SizeFor(sprite.sprite, size)).Add<Image>();
    image.sprite = sprite.sprite;
    return image;
}

Image& AddBox(NodeArg parent, std::string_view name, Color color, Vec2 at, Vec2 size, float cornerRadius) {
    Image& image = AddImage(parent, name, "", at, size);
    image.GetNode().color = color;
    image.solid = true;
    image.cornerRadius = cornerRadius;
    return image;
}

Image& AddBackdrop(NodeArg parent, std::string_view name, const SpriteArg& sprite) {
    Image& image = AddImage(parent, name, sprite);
    image.GetNode().Add<CoverScreen>().Apply();
    image.blocksPointer = true;
    return image;
}

Image& AddShade(NodeArg parent, std::string_view name, Color color) {
    Image& image = AddBox(parent, name, color, {}, kBeyondTheScreen);
    image.blocksPointer = true;
    return image;
}

Text& AddText(NodeArg parent, std::string_view name, std::string_view text, Vec2 at, Vec2 size,
              const TextStyle& style) {
    Text& added = AddNode(parent, name, at, size).Add<Text>();
    added.style = style;
    added.SetText(text);
    return added;
}

Button& AddButton(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at, Vec2 size) {
    return AddPictured<Button>(parent, name, sprite, at, size);
}

Button& AddButton(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at, Vec2 size,
                  std::string_view label, const TextStyle& style) {
    Button& button = AddButton(parent, name, sprite, at, size);
    AddLabel(button, label, style);
    return button;
}

Toggle& AddToggle(NodeArg parent, std::string_view name, const SpriteArg& off, const SpriteArg& on, Vec2 at,
                  Vec2 size) {
    // With no `off` picture, a size left at zero is taken from `on`. AddImage sees just the empty
    // `off` sprite and would leave the toggle without an area to tap.
    Toggle& toggle = AddPictured<Toggle>(parent, name, off, at, SizeFor(off.sprite ? off.sprite : on.sprite, size));
    toggle.SetMarks(&AddImage(toggle, "On", on).GetNode().Stretch());
    return toggle;
}

Slider& AddSlider(NodeArg parent, std::string_view name, const SpriteArg& track, const SpriteArg& fill,
                  const SpriteArg& handle, Vec2 at, Vec2 size) {
    Slider& slider = AddImage(parent, name, track, at, size).GetNode().Add<Slider>();
    slider.vertical = size.y > size.x;
    slider.fill = AddImage(slider, "Fill", fill, {}, size);
    // The handle is twice as thick as the track, and its zero width is worked out from the
    // picture's proportions. On a 300 by 20 slider it is 40 high, so a 60 by 80 picture comes out
    // 30 wide.
    slider.handle = AddImage(slider, "Handle", handle, {}, {0, std::min(size.x, size.y) * kHandleToTrack}).GetNode();
    slider.SetValueWithoutNotify(0);
    return slider;
}

Dropdown& AddDropdown(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at, Vec2 size,
                      std::vector<std::string> options, const TextStyle& style) {
    Dropdown& dropdown = AddPictured<Dropdown>(parent, name, sprite, at, size);
    dropdown.pressedScale = 1;  // its list is a child, and must not dip with it
    AddLabel(dropdown, "", style);
    const Vec2 outer = dropdown.GetNode().size;
    // Makes room for the arrow at the right end of the label. A 300 by 60 drop-down gives 60 * 0.7
    // = 42: the label loses 42 in width and moves left by 21, so that its left edge stays where it
    // was. The arrow is centred at x = (300 - 60) / 2 = 120, in the middle of the square at the
    // right end, and measures 16.8 by 8.4.
    const float room = outer.y * kArrowRoom;
    dropdown.label->GetNode().size.x -= room;
    dropdown.label->GetNode().position.x -= room / 2;
    Node& arrow = AddNode(dropdown, "Arrow", {(outer.x - outer.y) / 2, 0}, {room / 2.5f, room / 5});
    arrow.color = style.color;
    arrow.Add<Arrow>();
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

InputField& AddInputField(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 at, Vec2 size,
                          std::string_view placeholder, const TextStyle& style) {
    InputField& field = AddImage(parent, name, sprite, at, size).GetNode().Add<InputField>();
    // The mask is narrower than the field by the inset on both sides, so long text is cut off
    // before it reaches the field's edges.
    Node& window = AddMask(field, "Window", {}, {-2 * kFieldInset, 0});
    window.anchors = Anchors::Stretch();
    Text& view = AddText(window, "Text", "", {}, {}, style);
    view.GetNode().Stretch();
    // The placeholder is aligned left whatever the given style says; the typed text keeps the
    // style's own alignment.
    field.placeholder = AddText(window, "Placeholder", placeholder, {}, {}, style.Aligned(Align::Left));
    field.placeholder->GetNode().Stretch().alpha = kPlaceholderAlpha;
    field.SetView(view);
    return field;
}

PointerArea& AddPointerArea(NodeArg parent, std::string_view name, Vec2 at, Vec2 size) {
    return AddNode(parent, name, at, size).Add<PointerArea>();
}

LinearLayout& AddRow(NodeArg parent, std::string_view name, Vec2 at, float spacing) {
    LinearLayout& row = AddNode(parent, name, at).Add<LinearLayout>();
    row.spacing = spacing;
    row.fitContent = true;
    return row;
}

LinearLayout& AddColumn(NodeArg parent, std::string_view name, Vec2 at, float spacing) {
    LinearLayout& column = AddRow(parent, name, at, spacing);
    column.vertical = true;
    return column;
}

GridLayout& AddGrid(NodeArg parent, std::string_view name, Vec2 at, int columns, Vec2 cellSize, Vec2 spacing) {
    GridLayout& grid = AddNode(parent, name, at).Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.fitContent = true;
    return grid;
}

void SetUpScrollView(ScrollView& view, Axis axis) {
    // A node that came with a mask keeps it, its corner radius included.
    view.GetNode().GetOrAdd<Mask>();
    view.horizontal = axis == Axis::Horizontal;
    view.vertical = axis == Axis::Vertical;
    view.content = AddNode(view, "Content", {}, view.GetNode().RectSize()).PinTo({0, 1});
}

ScrollView& AddScrollList(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, Axis axis, float spacing) {
    ScrollView& view = AddScrollView(parent, name, at, size, axis);
    // The content was made by AddScrollView; the layout is added to it here and from then on sets
    // its size as children come and go.
    auto& list = ArrangeContent<LinearLayout>(view, axis);
    list.vertical = axis == Axis::Vertical;
    list.spacing = spacing;
    return view;
}

ScrollView& AddScrollGrid(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, Axis axis, int lines,
                          Vec2 cellSize, Vec2 spacing) {
    ScrollView& view = AddScrollView(parent, name, at, size, axis);
    auto& grid = ArrangeContent<GridLayout>(view, axis);
    (axis == Axis::Vertical ? grid.columns : grid.rows) = lines;
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    return view;
}

}  // namespace gh
