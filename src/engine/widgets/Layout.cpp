/*
 * Places the active children of a node in a row, a column or a grid, and can size the node to fit
 * them. Enabled layouts are kept in one shared list sorted by depth, and the engine's layout event
 * applies them in turn. Apply measures the block of children, lets Fit resize the node, then
 * places the children from the corner that BlockCorner gives.
 */
#include "engine/widgets/Layout.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace gh {
namespace {

// The enabled layouts, deepest first, so that each finds its children sized.
struct Layouts : Shared<Layouts>, Object {
    struct Entry {
        int depth;
        Layout* layout;
    };
    std::vector<Entry> entries;

    Layouts() {
        Engine::Current().layout.Subscribe(*this, [this] {
            for (const Entry& entry : entries) entry.layout->Apply();
        });
    }
};

std::vector<Node*> Arranged(const Node& parent) {
    std::vector<Node*> children;
    for (const auto& child : parent.ChildList()) {
        // A child being destroyed takes no room any more, so its neighbours close up at once.
        if (child->ActiveSelf() && !child->IsBeingDestroyed() && !child->Find<IgnoreLayout>()) {
            children.push_back(child.get());
        }
    }
    return children;
}

// Scale is left out, so that a child that pulses doesn't push its neighbours about. The parent's rectangle is
// worked out once per layout, not once per child: a layout runs every frame.
void PutTopLeftAt(Node& child, const Rect& parentRect, Vec2 corner) {
    const Vec2 position = corner - child.LocalRectIn(parentRect).At({0, 1});
    child.SetLocalPositionIn(parentRect, {position.x, position.y, child.position.z});
}

}  // namespace

void Layout::OnEnable() {
    int depth = 0;
    for (const Node* node = &GetNode(); node; node = node->Parent()) ++depth;
    auto& entries = Layouts::Get().entries;
    // Greater depths come first and equal ones keep the order of enabling: a new 3 goes into 5, 3,
    // 1 between 3 and 1.
    entries.insert(std::ranges::upper_bound(entries, depth, std::greater(), &Layouts::Entry::depth), {depth, this});
}

void Layout::OnDisable() {
    // The entries hold bare pointers, so a layout must be taken out before it is gone.
    std::erase_if(Layouts::Get().entries, [this](const Layouts::Entry& entry) { return entry.layout == this; });
}

Vec2 Layout::BlockCorner(const Rect& rect, Vec2 block) const {
    // With a width of 200, padding 10 and a block of 100, 80 is spare, and a share of 0.5 starts
    // the block 50 from the left.
    const Vec2 spare = rect.Size() - padding * 2 - block;
    return {rect.min.x + padding.x + spare.x * ShareBefore(align),
            rect.max.y - padding.y - spare.y * ShareBefore(valign)};
}

void Layout::Fit(Vec2 block) {
    if (!fitContent) return;
    const Vec2 wanted = block + padding * 2;
    GetNode().size += Vec2(std::max(wanted.x, minSize.x), std::max(wanted.y, minSize.y)) - GetNode().RectSize();
}

void LinearLayout::Apply() {
    std::vector<Node*> children = Arranged(GetNode());
    if (reverse) std::ranges::reverse(children);
    // Starts one spacing short, since n children have n - 1 gaps: three of 50 with a spacing of 10
    // give 170.
    float length = children.empty() ? 0 : -spacing;
    float breadth = 0;
    const Rect before = GetNode().LocalRect();
    for (const Node* child : children) {
        const Vec2 size = child->LocalRectIn(before).Size();
        length += (vertical ? size.y : size.x) + spacing;
        breadth = std::max(breadth, vertical ? size.x : size.y);
    }
    const Vec2 block = vertical ? Vec2(breadth, length) : Vec2(length, breadth);
    Fit(block);

    const Rect fitted = GetNode().LocalRect();
    Vec2 next = BlockCorner(fitted, block);
    for (Node* child : children) {
        // Measured again, because a child's rectangle is worked out from the parent's, which Fit
        // may have changed.
        const Vec2 size = child->LocalRectIn(fitted).Size();
        const Vec2 across = BlockCorner(fitted, size);
        PutTopLeftAt(*child, fitted, vertical ? Vec2(across.x, next.y) : Vec2(next.x, across.y));
        next += Vec2(size.x + spacing, -size.y - spacing);
    }
}

void GridLayout::Apply() {
    const std::vector<Node*> children = Arranged(GetNode());
    const auto count = static_cast<int>(children.size());
    const Vec2 pitch = cellSize + spacing;
    const bool byColumn = columns <= 0 && rows > 0;
    // One spacing is added because the last cell needs none after it. A width of 320, padding 10,
    // cells of 45 and spacing 5 give 305 / 50, so 6 cells.
    const float room = GetNode().RectSize().x - 2 * padding.x + spacing.x;
    const int perLine = byColumn      ? rows
                        : columns > 0 ? columns
                                      : std::max(static_cast<int>(room / std::max(pitch.x, 1.f)), 1);
    const auto cellOf = [&](int line, int place) { return byColumn ? Vec2(line, place) : Vec2(place, line); };

    const Vec2 block =
        count == 0 ? Vec2() : cellOf((count + perLine - 1) / perLine, std::min(count, perLine)) * pitch - spacing;
    Fit(block);
    const Rect fitted = GetNode().LocalRect();
    const Vec2 corner = BlockCorner(fitted, block);
    for (int index = 0; Node * child : children) {
        child->size += cellSize - child->LocalRectIn(fitted).Size();
        PutTopLeftAt(*child, fitted, corner + cellOf(index / perLine, index % perLine) * Vec2(pitch.x, -pitch.y));
        ++index;
    }
}

}  // namespace gh
