/*
 * Colour and text are chosen in PaintValue alone; ShowCellValue and ShowValue pass it just the
 * values above 0 and hide or clear the label for the rest.
 */
#include "slot/kit/ValueLabels.h"

#include "core/Stores.h"
#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr Color kSilverTop = Rgb(0xF4F7FA);
constexpr Color kSilverFoot = Rgb(0x9AA6B4);

}  // namespace

std::string CellValueText(double value, double shortenFrom) {
    return UserInterfaceInfo().ScoreConvertRatioForText_Symbol(value, shortenFrom);
}

void ShowCellValue(CellView& view, double value, double goldAbove, double shortenFrom) {
    if (value <= 0) {
        view.SetLabel("");
        return;
    }
    PaintValue(*view.label, value, goldAbove, shortenFrom);
    view.label->SetActive(true);
}

void PaintValue(Text& text, double value, double goldAbove, double shortenFrom) {
    // The comparison is strict: with `goldAbove` at 50, a value of 50 stays silver and 51 turns
    // gold.
    const bool gold = value > goldAbove;
    text.style = text.style.Colored(gold ? look::kGoldLight : kSilverTop, gold ? look::kGoldDeep : kSilverFoot);
    text.SetText(CellValueText(value, shortenFrom));
}

void ShowValue(Text& text, double value, double goldAbove, double shortenFrom) {
    // A hidden text isn't repainted, so it keeps its last figure.
    text.SetActive(value > 0);
    if (value > 0) {
        PaintValue(text, value, goldAbove, shortenFrom);
    }
}

}  // namespace gh
