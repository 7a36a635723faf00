/*
 * Keeps a running text in a window, to which grids are added row by row as symbol names.
 * ShowSlotIcon passes each grid to ShowGrid, which sends its finished rows through ShowText.
 * `enable_` decides whether the window starts open, whether key L works and whether the text can
 * change.
 */
#include "games/debug/SkyFalcon_TestLog.h"

#include "core/ui/Look.h"
#include "engine/Input.h"

namespace gh {
namespace {

constexpr int kReels = 5, kRows = 4, kRuleLength = 44;
// From symbol 1: carrier, plane, drone, missile, logo, radar, helmet, then cards, scatter and wilds.
constexpr std::string_view kNames[] = {"航母", "飛機", "無人", "飛彈", "ＬＧ", "雷達", "頭盔", "ＡＡ",
                                       "ＫＫ", "ＱＱ", "ＪＪ", "ＳＴ", "ＷＤ", "ＢＷ", "ＷＲ"};

}  // namespace

void SkyFalcon_TestLog::OnCreate() {
    window_ = AddBox(GetNode(), "MessageBox", Gray(0, 0.85f), {}, {520, 380}, 12).GetNode();
    SetSorting(window_, SortingLayer::Sys);
    text_ = AddText(window_, "showtxt", "", {0, 28}, {490, 300}, look::kNote.Colored(kWhite));
    look::AddPill(window_, "Clear", "Clear", {-80, -156}, {140, 44}, look::Tone::Dark)
        .onClick.Subscribe(*this, &SkyFalcon_TestLog::ClearText);
    look::AddPill(window_, "Close", "Close", {80, -156}, {140, 44}, look::Tone::Dark)
        .onClick.Subscribe(*this, &SkyFalcon_TestLog::ToggleWindow);
    window_->SetActive(enable_);
}

// With the log switched off the key does nothing, but the Close button still toggles a window that
// was left open.
void SkyFalcon_TestLog::OnFrame() {
    if (enable_ && Input::KeyDown(Key::L)) ToggleWindow();
}

void SkyFalcon_TestLog::ShowText(std::string_view str) {
    if (enable_) text_->SetText(fmt::format("{}{}\n", text_->GetText(), str));
}

void SkyFalcon_TestLog::ClearText() {
    if (enable_) text_->SetText("");
}

// An empty grid is passed over here because ShowGrid needs all its cells. The rule is drawn above
// the second grid even when the first is empty.
void SkyFalcon_TestLog::ShowSlotIcon(const CellMap& first, const CellMap& second) {
    if (!first.empty()) ShowGrid(first);
    if (second.empty()) return;
    ShowText(std::string(kRuleLength, '-'));
    ShowGrid(second);
}

void SkyFalcon_TestLog::ShowGrid(const CellMap& grid) {
    for (int row = 0; row < kRows; ++row) {
        std::string line;
        // Cells run down each reel in turn, so row 1 is made of cells 1, 5, 9, 13 and 17. A
        // missing cell makes `at` throw, even while the log is off.
        for (int reel = 0; reel < kReels; ++reel) line += ChangAwardStr(grid.at(reel * kRows + row));
        ShowText(line);
    }
}

// Symbols count from 1 and the names from 0: symbol 1 takes the first name and 15 the last.
// Anything else gives no text at all, not even blanks, so the rest of its row moves left.
std::string SkyFalcon_TestLog::ChangAwardStr(int symbol) {
    return symbol >= 1 && symbol <= std::ssize(kNames) ? fmt::format("   {}   ", kNames[symbol - 1]) : "";
}

}  // namespace gh
