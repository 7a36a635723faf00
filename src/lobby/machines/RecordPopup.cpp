/*
 * Builds a dialog with a fixed set of rows once, then refills those rows for each reply. Open
 * hides the rows and raises the load tip, EndWait lowers the tip and goes back to the top row, and
 * each AddRecord after that fills the next row down. BuildList has to run first, since the other
 * steps work on the rows it makes.
 */
#include "lobby/machines/RecordPopup.h"

#include "core/SysManager.h"

namespace gh {
namespace {

constexpr float kRowPitch = 50;
constexpr float kBelowMarquees = -70;
constexpr TextStyle kCell = {.size = 21, .color = look::kPale, .wrap = false, .font = Font::Body, .tags = false};

}  // namespace

void RecordPopup::BuildList(const look::Dialog& dialog, const Phrase& heading, const Phrase& lastColumn) {
    dialog.panel->position.y = kBelowMarquees;
    SetSorting(dialog.root, SortingLayer::Interact).SetActive(false);
    look::AddLabel(dialog.panel, "Heading", heading, {-195, 115}, {300, 32},
                   look::kLabel.Sized(22).Aligned(Align::Left));
    look::AddLabel(dialog.panel, "Column", lastColumn, {245, 115}, {200, 32},
                   look::kLabel.Sized(22).Aligned(Align::Right));
    Image& well = look::AddWell(dialog.panel, "Records", {0, -35}, {730, 266});

    // Centres the rows on the well: 50 * (5 - 1) / 2 puts the first at 100, and steps of 50 bring
    // the fifth to -100.
    float y = kRowPitch * (kRowCount - 1) / 2;
    for (Row& row : rows_) {
        row.node = look::AddCard(well, "Record", {0, y}, {712, kRowPitch - 4}).GetNode();
        row.texts = {AddText(row.node, "Name", "", {-210, 0}, {260, 40}, kCell.Aligned(Align::Left)),
                     AddText(row.node, "Detail", "", {25, 0}, {200, 40}, kCell.Colored(look::kGold)),
                     AddText(row.node, "Last", "", {235, 0}, {210, 40}, kCell.Aligned(Align::Right))};
        y -= kRowPitch;
    }
}

void RecordPopup::Open() {
    for (const Row& row : rows_) row.node->SetActive(false);
    filled_ = 0;
    SetActive(true);
    Sys().SwitchLoadTip_B(true);
}

void RecordPopup::EndWait() {
    Sys().SwitchLoadTip(false);
    filled_ = 0;
}

// A dialog closed before its reply has come would otherwise leave the load tip up.
void RecordPopup::OnDisable() {
    Sys().SwitchLoadTip(false);
}

void RecordPopup::AddRecord(const std::string& name, const std::string& detail, const std::string& last) {
    // With filled_ at 5 the index below would run past the end of rows_.
    if (filled_ == kRowCount) return;
    const Row& row = rows_[filled_++];
    row.texts[0]->SetText(name);
    row.texts[1]->SetText(detail);
    row.texts[2]->SetText(last);
    row.node->SetActive(true);
}

}  // namespace gh
