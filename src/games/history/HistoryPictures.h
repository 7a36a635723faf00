// The pieces that the history's list and its detail both draw with.
#pragma once

#include "engine/Build.h"
#include "games/history/HistoryRound.h"

namespace gh {

// A panel that fills the screen, with a heading and a close button.
struct HistorySheet {
    Node& panel;
    Text& subtitle;
    Button& close;
};
HistorySheet AddHistorySheet(Node& parent, std::string_view name, const Phrase& title, std::string_view closeName);

// A picture that a record names, fitted into `size`. These two return false if the game has no such picture.
bool AddRecordPicture(Node& parent, const std::string& sprite, Vec2 at, Vec2 size);
bool DrawStep(Node& area, const HistoryStep& step, bool free);
// Boards two by two, as a free game on four of them shows them; those from `open` on lie under a dark cover that
// says `closed`. With `free`, on a free game's plate.
HistoryPainter BoardSquare(std::vector<HistoryBoard> boards, int open, Phrase closed = {}, bool free = false);
// The round's note and marks, one under the other or side by side.
void DrawMarks(Node& parent, const HistoryRound& round, Vec2 markSize, Axis axis);

}  // namespace gh
