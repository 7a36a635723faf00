// What the history window shows of one record. A game reads its record text into this, and the window draws it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/text/Phrase.h"
#include "engine/Node.h"

namespace gh {

// Adds children to `area`, within its `size` and around its middle.
using HistoryPainter = std::function<void(Node& area)>;

struct HistoryCell {
    std::string sprite{};              // empty for a gap
    std::string overlay{};             // a second picture over it: a frame, a multiplier
    Vec2 overlayScale{1, 1};           // of the overlay's picture, against the cell's
    Vec2 overlayShift{};               // of the overlay from the cell's middle, in cells: a mark set off to the right
    std::string text{};                // written on it: a value, "X3"
    std::optional<Color> textColor{};  // of the text, where a game tells values apart by colour; else gold
    float textScale = 1;               // of the text, for one that must be drawn smaller: three figures, say
    float textWidth = 1;               // of the text, across only: a long one drawn narrower at its height
    float textHeight = -0.24f;         // where the text stands, in cells from the middle: low, below a picture's face
    float textAcross = 0;              // ...and across, in cells from the middle: left of it below 0
    int span = 1;                      // rows that it covers, from its own down; leave those cells empty
    int lift = 0;                      // rows that it stands above its own: a tall picture out of the window at the top
    bool clipped = false;              // a tall picture shows only its rows within the reel, not those out of it
    bool dim = false;
    std::optional<Color> tint{};  // of its picture alone, at full opacity: a symbol drawn darker, its value as it is
    Vec2 scale{1, 1};             // of its picture: one that stands out over its neighbours
};

// A picture over whole reels, on top of their cells: the frame of reels that one great symbol holds.
struct HistoryCover {
    int reel = 0;  // the first that it covers, from 0
    int reels = 1;
    std::string frame{};  // stretched over them
    std::optional<Color> frameColor{};
    std::string figure{};  // in their middle, as large as fits
    std::string mark{};    // a cell large, at their foot
    std::string text{};    // written in their middle, over the figure: a multiplier, "3*"
};

struct HistoryBoard {
    std::vector<int> heights{};        // rows of each reel; the shorter reels are centred
    std::vector<HistoryCell> cells{};  // reel by reel, each from the top
    std::optional<Color> freePlate{};  // a free game's plate in place of the usual one: a bought game's, say
    // Every reel spans the tallest one's rows, the cells of a shorter reel the taller for it, as reels whose heights
    // change with each spin are drawn. Off, the shorter reels are centred at the size of a cell of the others.
    bool reelsFill = false;
    // With reelsFill: the window's height, in cells as wide as they are high, whatever the tallest reel; 0 for the
    // tallest reel's rows. A window of fixed shape whose reels' cells are the flatter the more there are.
    float windowRows = 0;
    std::vector<HistoryCover> covers{};

    // The pictures `prefix` + id, for ids given reel by reel. A negative id is a gap.
    static HistoryBoard Of(const std::vector<int>& ids, int reels, int rows, std::string_view prefix = "Symbol");
    static HistoryBoard Of(const std::vector<int>& ids, std::vector<int> heights, std::string_view prefix = "Symbol");
};

// One row of the detail's table: a pay line, a way, a bet spot, a caught fish.
struct HistoryLine {
    std::vector<int> path{};               // a pay line's row on each reel, drawn as a small grid; -1 for none
    std::string icon{};                    // or a picture
    float iconScale = 1;                   // of the picture, or the path, within its room
    Vec2 iconShift{};                      // of the picture from its place: a prize's, where no words stand beside it
    Vec2 iconStretch{1, 1};                // and then across and up: a picture drawn taller than it is
    std::string iconText{};                // written over the picture: a prize's amount
    float iconTextHeight = 0;              // where that text stands, in pictures from its middle: low, over its foot
    float iconTextScale = 1;               // of that text: a long amount drawn smaller
    std::optional<Color> iconTextColor{};  // of that text; else gold
    Phrase label{};                        // beside it: "X4", Tr("history.scatter")
    float labelWidth = 1;                  // of the label's text, across only, from its left: a long figure narrower
    bool labelOneLine = false;             // the label keeps to one line, drawn smaller where it must
    // After the label, at a size of its own: a way's count, "NUM = 12", where the label gives the reels, "X 5".
    Phrase count{};
    float countScale = 1;
    bool countOneLine = false;  // the label and the count each keep to one line, drawn smaller where they must
    // The count stands under the picture and the label, in the middle of their cell, and they rise to make room.
    bool countUnder = false;
    std::vector<std::string> badges{};  // small pictures after the label
    // Each badge's box, which its picture fills; zero: the usual square, the picture fitted in it.
    Vec2 badgeSize{};
    // The odds stand in a column of the badge's own, written over its picture, and the odds' column stays empty: the
    // odds of an award that a wild took part in. Off, the odds stay in their column.
    bool oddsOnBadge = false;
    // The badges stand in one column instead: two a little apart, the first above, or three smaller, the first in the
    // middle, the second above and the third below. Off, side by side.
    bool badgesStacked = false;
    // The picture rises a little and the badges stand under it, one in the middle, or two or three side by side.
    bool badgesUnderIcon = false;
    // With badgesUnderIcon: the badges keep three places of their own under the picture, by their index, at the size of
    // three, an empty one leaving its place empty; and the picture rises only when the first place holds one.
    bool badgesInTheirPlaces = false;
    // With badgesUnderIcon: the height of the badges' middle in the row, where it is not the usual one.
    std::optional<float> badgesUnderAt{};
    std::string odds = "-";
    float oddsWidth = 1;  // of the odds' text, across only
    // Written smaller after the odds, in their cell: the step's multiplier, "X 4".
    std::string oddsTimes{};
    float oddsTimesScale = 0.6f;
    // The odds stand raised in their cell and the multiplier under them, on a small plate; off, beside them.
    bool oddsTimesUnder = false;
    std::optional<double> bet{};  // none reads "-"
    bool plainBet = false;        // the bet as a plain number, not in the player's money
    Phrase betNote{};             // written smaller under the bet, in its cell: the bet level, "LV:5"
    std::optional<double> win{};
    // Above 1, the win cell shows the win before that multiplier, with "x" and the multiplier below it.
    int winTimes = 0;
    bool showsWinTimesOfOne = false;  // a multiplier of 1 is shown so too
    std::string winPrefix{};          // written before the win, in the same text: "3X"
    float winScale = 1;               // of the win's text
    float winWidth = 1;               // of the win's text, across only
    bool lit = false;                 // stands out: the spot that won
    // More lines lit on the grid of `path`: the lines of a group that won. And the grid's rows, 0 for the board's.
    std::vector<std::vector<int>> alsoPaths{};
    int pathRows = 0;
    // The grid's cells as pictures, a lit cell's then another's, in place of its dots: a pattern of symbols.
    std::array<std::string, 2> pathPictures{};
    std::string iconFrame{};  // a frame round the picture or the path: the odds of a free round, say
    bool blank = false;       // the card alone, with nothing in its cells: an award the record leaves unfilled
    std::string iconMark{};   // a small picture on the picture's upper right corner
};

struct HistoryTotal {
    double bet = 0;  // 0 reads "-"
    double win = 0;
    bool plainBet = false;          // the bet as a plain number, not in the player's money
    float winScale = 1;             // of the win's text: a long amount drawn smaller
    float winWidth = 1;             // of the win's text, across only
    bool zeroBetShown = false;      // a bet of 0 is written as the amount it is, not as "-"
    std::string odds = "-";         // in the odds column: "" leaves it empty
    bool negativeBetShown = false;  // a bet below 0 is written as the amount it is, not as "-"
};

// One page of the detail: the spin, a respin, a step of a cascade.
struct HistoryStep {
    Phrase title{};
    float lineHeight = 0;  // of the table's rows; 0 for the usual
    // The table scrolls at least this far, with room under its rows where they are fewer: what the game's own list
    // allows for the entries of its record.
    float tableLength = 0;
    float titleScale = 1;           // of the title's text
    std::string badge{};            // a small picture beside the title: the step's multiplier
    bool badgeClearsTitle = false;  // the badge stands after the title's words however long; off, at a fixed place
    Vec2 badgeSize{};               // the badge's box, which its picture fills; zero: the usual, the picture fitted
    // Written at the board's upper right corner, at this share of a title's size: the step's multiplier, "X 4".
    std::string boardNote{};
    float boardNoteScale = 1;
    HistoryBoard board{};
    HistoryPainter picture{};  // in place of a board. With neither, the table takes the whole page
    std::vector<HistoryLine> lines{};
    // The table's last row. By default the record's total bet and the sum of the lines, when that is above 0.
    std::optional<HistoryTotal> total{};
    bool untotalled = false;  // the table has no total row, whatever `total` says
    Phrase totalLabel{};      // the total row's words; by default "TOTAL"
    // The colour of a free game on the detail's board; by default the round's.
    std::optional<bool> free{};
};

struct HistoryRound {
    std::vector<HistoryStep> steps{};
    // These show in the list and in the detail.
    std::string note{};                       // "(3-10)"
    std::string listNote{};                   // the list's own, where it differs from the note; by default the note
    bool listUnnoted = false;                 // the list writes no note, whatever the detail writes
    std::vector<Phrase> marks{};              // Tr("history.bought"), Tr("history.extraBet"), "X5"
    std::vector<Phrase> detailMarks{};        // after the marks, in the detail only: the feature a round belongs to
    std::vector<std::string> markPictures{};  // after the marks, in the list and the detail: an ingot for a mode
    std::vector<std::string> detailMarkPictures{};  // after those, in the detail only: the picture of a multiplier
    std::string listIcon{};                         // a picture after the note in the list: "Icon_Right"
    bool free = false;                              // the board has the colour of a free game
    // The detail's boards keep the colour, free or not, that the last record which set one gave them; the list's
    // thumbnail still takes `free`.
    bool detailKeepsColour = false;

    HistoryPainter thumbnail{};  // for the list; by default the first step's board or picture
    bool listBare = false;       // the list shows the thumbnail alone, without the note and marks beside it
    bool tallRow = false;        // its row in the list is HistoryDescriptor::tallRowHeight high, where that is set
    // The list writes the note under the thumbnail, which rises by the inset below to make room, in place of beside it.
    bool listNoteUnder = false;
    // The list writes the note over the thumbnail, in the room that the inset leaves above it, less its listRise.
    bool listNoteOver = false;
    // The list writes the note and the marks in one row under the thumbnail, which rises by the inset below to make
    // room, in place of beside it.
    bool listMarksUnder = false;
    // With listMarksUnder: the middle across of the marks' row under the thumbnail, where a mark is written; a note
    // beside it stands one place to its left, and a note alone keeps the middle. Empty: the row is centred.
    std::optional<float> listMarkX{};
    float listInset = 0;  // of the thumbnail within the list's cell, above and below
    // The thumbnail stands this much higher in the list's cell while the list writes a note beside it.
    float listNoteRise = 0;
    // The thumbnail keeps the middle of the list's cell across while the note stands beside it; off, it moves aside
    // to make room for the note.
    bool listNoteBesideStays = false;
    // The thumbnail stands this much higher in the list's cell (lower, below 0), besides any rise for a note.
    float listRise = 0;
    float detailMarksScale = 1;    // of the note and marks over the detail's board, about their middle
    HistoryPainter detail{};       // the whole detail page, in place of the steps
    bool hidden = false;           // the record gets no row
    bool marksInDetail = false;    // the marks show over the detail alone, and the list's row has its picture only
    bool stepsUnnumbered = false;  // the detail's arrows have no "2/3" between them
    // An arrow of the detail with no step to go to stays in sight, locked; off, it goes. With one step there are none.
    bool arrowsLockAtTheEnds = false;
    // The first two steps share one page, without arrows: their boards side by side, each with its title, and their
    // tables one above the other, the first step's on top. A grid and its re-spin, say.
    bool stepsTogether = false;
    // Every step shares one page, without arrows to turn it: the steps stand side by side in order, each with its
    // board and title, if it has one, across the page's top, and its table under them, a table for every step. When
    // two boards or more stand on the page, every step has an arrow before it, the first step and a step without a
    // board too; with fewer, none. With one step, its page.
    bool stepsInARow = false;
    // In a snapping detail of two steps or more: two buttons beside the arrows, with these words, that draw a page
    // again as it first showed, the first the whole detail back on its first page, the second the last page where the
    // view stands. Empty: none.
    std::vector<Phrase> pageButtons{};
};

// Fills the area with the board, as large as fits; for a painter that draws more than one. False if a picture is
// missing.
bool DrawHistoryBoard(Node& area, const HistoryBoard& board, bool free = false);
// A painter of these pictures side by side, with the words after them.
HistoryPainter PictureRow(std::vector<std::string> sprites, Phrase words = {});

}  // namespace gh
