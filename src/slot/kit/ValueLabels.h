// Values written on cells in gold or silver, shortened to thousands with "k" from 1000 on (after the display's
// conversion), as the hold-and-collect games draw their strongrooms, peaches and balls.
#pragma once

#include "slot/kit/CellView.h"

namespace gh {

// The text of a value on a cell: below `shortenFrom` the plain number, else its thousands and "k".
std::string CellValueText(double value, double shortenFrom = 1000);

// Gold above `goldAbove`, silver up to it. A value of 0 clears the label.
void ShowCellValue(CellView& view, double value, double goldAbove, double shortenFrom = 1000);
// The same on a text of its own, which it shows, or hides for a value of 0.
void ShowValue(Text& text, double value, double goldAbove, double shortenFrom = 1000);
// The same on a text of its own, which takes the colour and the value's text whatever the value.
void PaintValue(Text& text, double value, double goldAbove, double shortenFrom = 1000);

}  // namespace gh
