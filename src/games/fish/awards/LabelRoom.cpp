#include "games/fish/awards/LabelRoom.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/draw/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace gh::fish {

namespace {

// Room for the pulse of a title that a label clears, above and below, whether the label moves or not: a title that is
// small when the coins fall grows back into a label that only just cleared it.
constexpr float kGap = 8;

}  // namespace

bool IsClear(const Rect& area, std::span<const Rect> covered) {
    constexpr float kSlack = 0.01f;  // a label moved onto the gap's edge counts as clear
    return std::ranges::none_of(covered, [&area](const Rect& cover) {
        return area.min.x < cover.max.x && cover.min.x < area.max.x && area.min.y < cover.max.y + kGap - kSlack &&
               cover.min.y - kGap + kSlack < area.max.y;
    });
}

float ClearShift(const Rect& area, std::span<const Rect> covered, const Rect& sight) {
    const auto isClear = [&](float shift) {
        const Rect moved{area.min + Vec2(0, shift), area.max + Vec2(0, shift)};
        return moved.min.y >= sight.min.y && moved.max.y <= sight.max.y && IsClear(moved, covered);
    };
    const float intoSight = std::max(sight.min.y - area.min.y, 0.f) + std::min(sight.max.y - area.max.y, 0.f);
    std::vector<float> shifts{0, intoSight};
    for (const Rect& cover : covered) {
        shifts.push_back(cover.max.y + kGap - area.min.y);
        shifts.push_back(cover.min.y - kGap - area.max.y);
    }
    std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
    const auto clear = std::ranges::find_if(shifts, isClear);
    return clear != shifts.end() ? *clear : intoSight;
}

void AddDrawnAreas(Node& node, std::vector<Rect>& areas, float fullScale) {
    constexpr float kFadedOut = 0.01f;
    float alpha = 1;
    for (const Node* faded = &node; faded != nullptr; faded = faded->Parent()) alpha *= faded->alpha;
    if (!node.ActiveInHierarchy() || alpha < kFadedOut) return;
    // Measured with the scale it grows to, and then given back the one it has.
    const Vec3 scale = node.scale;
    const auto grown = [fullScale](float now) { return std::copysign(std::max(std::abs(now), fullScale), now); };
    node.scale.x = grown(scale.x);
    node.scale.y = grown(scale.y);
    // As much of it as shows through the masks above it, such as a reel's window.
    const auto add = [&areas](const Node& drawn, Rect area) {
        for (const Node* above = &drawn; above != nullptr && !area.Empty(); above = above->Parent()) {
            const Mask* mask = above->Find<Mask>();
            if (mask != nullptr && mask->Enabled() && !mask->inverted) area = area.Intersection(above->WorldRect());
        }
        if (!area.Empty()) areas.push_back(area);
    };
    for (const Image* image : node.FindAllInChildren<Image>()) {
        if (!image->additive) add(image->GetNode(), image->GetNode().WorldRect());
    }
    for (const Text* text : node.FindAllInChildren<Text>()) {
        if (text->GetText().empty()) continue;
        const Rect area = Rect::Around({}, {text->PreferredWidth(), text->PreferredHeight()});
        add(text->GetNode(), text->GetNode().WorldTransform().Bounds(area));
    }
    node.scale = scale;
}

}  // namespace gh::fish
