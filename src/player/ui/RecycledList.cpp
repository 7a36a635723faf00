#include "player/ui/RecycledList.h"

#include <algorithm>

#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr Vec2 kMargins{16, 16};
constexpr float kRowGap = 6;

}  // namespace

RecycledList& RecycledList::Add(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, Rows rows) {
    const Vec2 inner = size - kMargins;
    ScrollView& view =
        AddScrollView(look::AddWell(parent, fmt::format("{}Well", name), at, size), name, {}, inner, Axis::Vertical);
    auto& list = view.GetNode().Add<RecycledList>();
    list.view_ = view;
    list.items_.assign(static_cast<std::size_t>(inner.y / rows.height) + 2, kNoItem);
    for (std::size_t i = 0; i < list.items_.size(); ++i) {
        Node& row = Hidden(AddNode(view.content, rows.name, {}, {inner.x, rows.height - kRowGap}));
        row.anchors = Anchors::At({0.5, 1});
        rows.build(row);
    }
    list.rows_ = std::move(rows);
    return list;
}

void RecycledList::Show(int count, bool keepPosition) {
    count_ = count;
    view_->content->size.y = std::max(count * rows_.height - kRowGap, GetNode().size.y);
    if (!keepPosition) {
        view_->StopMovement();
        view_->SetVerticalPosition(1);
    }
    std::ranges::fill(items_, kNoItem);
    FillRowsInView();
}

// An item always has the same row, so that a row never changes under the pointer.
void RecycledList::FillRowsInView() {
    const int rowCount = static_cast<int>(items_.size());
    const float scrolled = view_->ContentBounds().max.y - view_->ViewBounds().max.y;
    const int first = std::max(0, static_cast<int>(scrolled / rows_.height));
    for (int item = first; item < first + rowCount; ++item) {
        Node& row = view_->content->Child(item % rowCount);
        row.SetActive(item < count_);
        if (item >= count_ || std::exchange(items_[item % rowCount], item) == item) continue;
        row.name = fmt::format("{}{}", rows_.name, item);
        row.position.y = -item * rows_.height - row.size.y / 2;
        rows_.fill(row, item);
    }
}

}  // namespace gh
