/*
 * Builds three pages of text lines, State, Socket and Data, with a button above for each, and
 * fills them from the values a game hands in. OnCreate has to run before any of the Set methods,
 * as it makes the lines that they write to. Filling a line doesn't depend on which page is open.
 */
#include "games/debug/DebugOverlay.h"

#include "base/Numbers.h"
#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr Vec2 kPageSize{720, 330};
constexpr float kLineHeight = 44;

Text& AddLine(Node& page, std::string_view name) {
    // The children already on the page set the height, so lines stack in the order they are added:
    // with none the line stands at 165 - 32 = 133, with one at 89.
    const Vec2 at(0, kPageSize.y / 2 - 32 - kLineHeight * page.ChildCount());
    return AddText(page, name, "", at, {kPageSize.x - 30, kLineHeight},
                   look::kNote.Colored(kWhite).Aligned(Align::Left));
}

// A template, since the data lines hold whole numbers as well as doubles. A comma follows the last
// value too, and an empty list gives an empty text.
template <class Values>
std::string ListText(const Values& values) {
    std::string text;
    for (const double value : values) text += FormatNumber(value) + ",";
    return text;
}

}  // namespace

void DebugOverlay::OnCreate() {
    SetSorting(GetNode(), SortingLayer::Sys);
    Node& states = AddPage("State");
    state_ = AddLine(states, "CurrentState");
    subState_ = AddLine(states, "CurrentSubState");
    Node& socket = AddPage("Socket");
    send_ = AddLine(socket, "Send");
    receive_ = AddLine(socket, "Receive");
    Node& data = AddPage("Data");
    for (std::size_t i = 0; i < variables_.size(); ++i) variables_[i] = AddLine(data, fmt::format("Variable{}", i + 1));
}

Node& DebugOverlay::AddPage(std::string_view name) {
    // Taken before the page is appended, so it is the page's own place in `pages_`; the button
    // keeps a copy of it. Indices 0, 1 and 2 put the buttons at x -150, 0 and 150.
    const int index = static_cast<int>(pages_.size());
    const Vec2 at((index - 1) * 150, kPageSize.y / 2 + 30);
    look::AddPill(GetNode(), fmt::format("{}PageButton", name), std::string(name), at, {140, 44}, look::Tone::Dark)
        .onClick.Subscribe(*this, [this, index] { DisplayPageFunction(index); });
    return *pages_.emplace_back(
        AddBox(GetNode(), fmt::format("{}Page", name), Gray(0, 0.85f), {}, kPageSize, 12).GetNode());
}

void DebugOverlay::CloseAllDisplayObj() {
    for (const auto& page : pages_) page->SetActive(false);
}

void DebugOverlay::DisplayPageFunction(int index) {
    Node& page = *pages_.at(index);
    // Read before the others are closed: afterwards the page would count as hidden, and a second
    // press could never put it away.
    const bool show = !page.ActiveSelf();
    if (show) CloseAllDisplayObj();
    page.SetActive(show);
}

void DebugOverlay::SetStateDisplay(std::string_view main, std::string_view sub) {
    state_->SetText(fmt::format("CurrenState: {}", main));
    subState_->SetText(fmt::format("SubState: {}", sub));
}

void DebugOverlay::SetSocketDisplay(bool sent, bool received) {
    send_->SetText(sent ? "SocketSend: Has Sent" : "SocketSend: Not yet");
    receive_->SetText(received ? "SocketReceive: Has Received" : "SocketReceive: Not yet");
}

void DebugOverlay::SetDataDisplay(const CellMap& cells, const std::vector<int>& second,
                                  const std::vector<double>& third, const std::vector<int>& fourth,
                                  const std::vector<int>& fifth, const std::vector<int>& sixth,
                                  const std::vector<int>& seventh) {
    std::vector<int> first;
    // Only the symbols are listed, in the map's own order, without their cells.
    for (const auto& [cell, symbol] : cells) first.push_back(symbol);
    const std::string texts[] = {ListText(first), ListText(second), ListText(third),  ListText(fourth),
                                 ListText(fifth), ListText(sixth),  ListText(seventh)};
    for (std::size_t i = 0; i < variables_.size(); ++i) {
        if (lines_.at(i) != '-') variables_[i]->SetText(lines_[i] == 'w' ? texts[i] : "");
    }
}

}  // namespace gh
