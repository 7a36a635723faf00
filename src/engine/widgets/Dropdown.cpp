/*
 * Keeps a list of options and the index of the chosen one, and builds the pop-up list anew when it
 * opens. A tap on the button reaches Open through Clicked; a tap on an option closes the list and
 * then sets the value, and a tap outside just closes it. list_ is set while the list is open and
 * tells Open and Close whether there is anything to do.
 */
#include "engine/widgets/Dropdown.h"

#include <fmt/format.h>

#include <limits>

#include "engine/Build.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

constexpr float kListMargin = 6;
constexpr float kCornerRadius = 10;
constexpr Color kListColor = Rgb(0x1B1233);
constexpr Color kChosenColor = Rgb(0xFFC93C, 0.3f);

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The outer max decides when there are no options: min gives -1, and the value becomes 0. With
    // three options, 5 becomes 2.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (label) label->SetText(options_.empty() ? "" : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::Open() {
    if (list_ || options_.empty()) return;
    const Vec2 row = GetNode().RectSize();
    const int count = static_cast<int>(options_.size());
    const Vec2 size{row.x, row.y * static_cast<float>(std::min(count, visibleOptions)) + 2 * kListMargin};
    // The centre of a list whose top touches the row's lower edge: a row 40 high and three options
    // give a height of 132 and an offset of -86.
    const Vec2 below{0, -(row.y + size.y) / 2};
    const float lowest = Screen::FromLocal(GetNode(), GetNode().LocalRect().Centre() + below - Vec2(0, size.y / 2)).y;

    Node& list = AddNode(*this, "List", lowest >= -Screen::Size().y / 2 ? below : -below, size);
    list_ = list;
    SetSorting(list, SortingLayer::Sys, std::numeric_limits<int>::max()).escapesMasks = true;
    AddPointerArea(list, "Outside", {}, kBeyondTheScreen).onClick.Subscribe(*this, &Dropdown::Close);
    Image& back = listSprite ? AddImage(list, "Back", listSprite, {}, size)
                             : AddBox(list, "Back", kListColor, {}, size, kCornerRadius);
    back.blocksPointer = true;

    ScrollView& view = AddScrollList(list, "Options", {}, size - Vec2(2, 2) * kListMargin, Axis::Vertical);
    view.movement = ScrollView::Movement::Clamped;
    for (int index = 0; index < count; ++index) AddOption(*view.content, index, {row.x - 2 * kListMargin, row.y});
    // The options are placed now, so that Reveal finds the chosen one where it belongs.
    view.content->Get<Layout>().Apply();
    view.Reveal(view.content->Child(value_));
}

void Dropdown::AddOption(Node& content, int index, Vec2 size) {
    Button& option = AddButton(content, fmt::format("Option{}", index), "", {}, size,
                               options_[static_cast<std::size_t>(index)], label ? label->style : TextStyle());
    if (index == value_) AddBox(option, "Chosen", kChosenColor, {}, size, kCornerRadius).GetNode().SetAsFirstSibling();
    option.onClick.Subscribe(*this, [this, index] {
        // Closed first, so that subscribers to onValueChanged find the list gone.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    if (!list_) return;
    list_->SetActive(false);
    list_->Destroy();
    list_ = nullptr;
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

}  // namespace gh
