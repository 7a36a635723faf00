/*
 * Walks the shown tree once and keeps a flat list of what is to be drawn or can be tapped, each
 * item with the state its ancestors and its own node gave it. Visit hands a copy of that state to
 * the children, after Apply has changed it for canvases, pointer handlers and input groups. Draw
 * goes through the list forwards and HitTest backwards, and both follow the mask links from the
 * innermost outwards.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Scenes.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Pointer.h"

namespace gh {

DrawList::DrawList(Purpose purpose) : purpose_(purpose) {
    Visit(Scenes::Root(), {});
    const auto place = [](const Item& item) { return std::pair(item.state.layer, item.state.order); };
    // Stable, so items of equal layer and order keep their tree order. Masks are named by index in
    // masks_, which the sort leaves alone.
    if (!std::ranges::is_sorted(items_, {}, place)) std::ranges::stable_sort(items_, {}, place);
}

void DrawList::Visit(const Node& node, const State& parent) {
    State state = parent;
    state.alpha *= node.alpha;
    // Hit testing goes on: what is fully transparent can still take taps.
    if (state.alpha <= 0 && purpose_ == Purpose::Drawing) return;
    state.toWorld = parent.toWorld * node.LocalTransformIn(parent.rect);
    state.rect = node.LocalRectIn(parent.rect);

    const std::size_t firstItem = items_.size();
    const Mask* mask = nullptr;
    for (const auto& component : node.Components()) {
        Visual* visual = component->Enabled() ? component->AsVisual() : nullptr;
        if (!visual) continue;
        if (!Apply(*visual, state)) {
            // Takes back what earlier components of this node had added.
            items_.resize(firstItem);
            return;
        }
        const Visual::Role role = visual->GetRole();
        if (role == Visual::Role::Mask) mask = static_cast<const Mask*>(visual);
        const bool drawn = role == Visual::Role::Graphic;
        const bool hit = drawn ? static_cast<Graphic*>(visual)->blocksPointer : role == Visual::Role::PointerHandler;
        if (purpose_ == Purpose::Drawing ? drawn : hit) items_.push_back({visual, {}});
    }
    // Filled in only now, since a component late on the node, such as a canvas, changes the state
    // for its earlier graphics too.
    for (std::size_t i = firstItem; i < items_.size(); ++i) items_[i].state = state;

    // Comes after the items got their state, so a mask cuts the node's descendants and not its own
    // graphics. With several on one node, the last counts.
    if (mask) {
        masks_.push_back({mask, state.worldToScreen * state.toWorld, state.mask});
        state.mask = static_cast<int>(masks_.size()) - 1;
    }
    for (const auto& child : node.ChildList()) {
        if (child->ActiveSelf()) Visit(*child, state);
    }
}

// False if the whole subtree is to be left out.
bool DrawList::Apply(const Visual& visual, State& state) const {
    switch (visual.GetRole()) {
        case Visual::Role::Canvas: {
            const auto& canvas = static_cast<const Canvas&>(visual);
            if (canvas.camera) state.worldToScreen = canvas.camera->WorldToScreenTransform();
            if (canvas.escapesMasks) state.mask = kNoMask;
            if (canvas.overrideSorting) {
                // A missing layer is inherited, but the order is the canvas's own.
                state.layer = canvas.layer.value_or(state.layer);
                state.order = canvas.order;
            }
            return true;
        }
        case Visual::Role::PointerHandler:
            if (purpose_ == Purpose::Drawing) {
                const auto [scale, brightness] = static_cast<const PointerHandler&>(visual).GetFeedback();
                // Scales about the centre: at scale 0.9 and centre x 10 the shift is 1, and 10 *
                // 0.9 + 1 is 10 again.
                state.toWorld = state.toWorld * Affine{{scale, 0}, {0, scale}, state.rect.Centre() * (1 - scale)};
                state.brightness *= brightness;
            }
            return true;
        case Visual::Role::InputGroup:
            // When hit testing, a group that does not block leaves out its whole subtree.
            return purpose_ == Purpose::Drawing || static_cast<const InputGroup&>(visual).blocksPointer;
        default: return true;
    }
}

void DrawList::Draw(Painter& painter, const Affine& screenToPixels) const {
    int mask = kNoMask;
    std::size_t clips = 0;
    for (const auto& [visual, state] : items_) {
        // Neighbours under the same mask share its clips; a change starts over from none.
        if (state.mask != mask) {
            mask = state.mask;
            painter.KeepClips(0);
            clips = static_cast<std::size_t>(PushMasks(painter, mask, screenToPixels));
        }
        const Color tint = visual->GetNode().color * Gray(state.brightness, state.alpha);
        if (tint.a <= 0) continue;
        const Affine worldToPixels = screenToPixels * state.worldToScreen;
        painter.Begin(worldToPixels * state.toWorld, worldToPixels, tint, state.rect);
        Graphic& graphic = static_cast<Graphic&>(*visual);
        Guarded(typeid(graphic).name(), [&] { graphic.Draw(painter); });
        // Drops any clips the graphic added itself, even if it failed halfway.
        painter.KeepClips(clips);
    }
}

int DrawList::PushMasks(Painter& painter, int mask, const Affine& screenToPixels) const {
    int count = 0;
    for (; mask != kNoMask; ++count) {
        const MaskLink& link = masks_[static_cast<std::size_t>(mask)];
        painter.Begin(screenToPixels * link.toScreen, {}, kWhite, {});
        painter.PushClip(link.mask->Outline(), link.mask->inverted);
        mask = link.outer;
    }
    return count;
}

bool DrawList::PassesMasks(int mask, Vec2 screen) const {
    while (mask != kNoMask) {
        const MaskLink& link = masks_[static_cast<std::size_t>(mask)];
        const std::optional<Affine> toLocal = link.toScreen.Inverse();
        // A mask flattened to nothing has no inverse and lets no point through, not even when
        // inverted.
        if (!toLocal || !link.mask->Shows(toLocal->Apply(screen))) return false;
        mask = link.outer;
    }
    return true;
}

Node* DrawList::HitTest(Vec2 screen) const {
    if (!Rect::Around({}, Screen::Size()).Contains(screen)) return nullptr;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        const std::optional<Affine> toLocal = (item->state.worldToScreen * item->state.toWorld).Inverse();
        if (!toLocal) continue;
        const Vec2 local = toLocal->Apply(screen);
        const bool inside = item->visual->GetRole() == Visual::Role::PointerHandler
                                ? static_cast<const PointerHandler*>(item->visual)->Contains(local)
                                : item->state.rect.Contains(local);
        // An item cut away here lets the tap go on to what lies behind it.
        if (inside && PassesMasks(item->state.mask, screen)) return &item->visual->GetNode();
    }
    return nullptr;
}

}  // namespace gh
