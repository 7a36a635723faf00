// Stock help pages, drawn from a game's own tables, so that they can't disagree with what it pays.
#pragma once

#include "lobby/help/HelpPage.h"
#include "slot/kit/rules/Lines.h"

namespace gh {

// A card per paying symbol, best first. `note` says what the numbers multiply; by default the line bet.
HelpPage PayTablePage(std::function<PayTable()> pays, Phrase note = Tr("slot.help.line_pays"));
HelpPage PayTablePage(PayTable pays, Phrase note = Tr("slot.help.line_pays"));

// A small diagram per line.
HelpPage LinesPage(Grid grid, LineTable lines, Phrase note = Tr("slot.help.lines_note"));
// An example of a ways win.
HelpPage WaysPage(Grid grid);

// Up to four special symbols or features, each with its pictures, a name and a few sentences.
struct FeatureNote {
    std::vector<int> symbols;
    Phrase name;
    Phrase text;
};
HelpPage FeaturesPage(std::vector<FeatureNote> notes, Phrase title = Tr("slot.help.features"));

}  // namespace gh
