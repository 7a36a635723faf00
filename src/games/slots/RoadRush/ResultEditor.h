// The developer's tools of RoadRush: boards made by hand that the game plays in the server's place while the results
// are not real, and a calculator that judges a board chosen cell by cell and writes out what each path pays.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "games/slots/RoadRush/Rules.h"

namespace gh::road_rush {

// Cells numbered 1 to 15 row by row, the top row first; each row's map is keyed by the cell's own number.
using SlotDictionary = std::map<int, int>;

struct RoadRush_TestResultClass {
    SlotDictionary SecondLine;  // cells 1 to 5, along path 2
    SlotDictionary FirstLine;   // cells 6 to 10, along path 1
    SlotDictionary ThirdLine;   // cells 11 to 15, along path 3

    // The board reel by reel, as the reels take it; a cell the rows lack is empty.
    Board ToBoard() const;
};

class RoadRush_ResultEditor : public Component {
public:
    std::vector<RoadRush_TestResultClass> TestResultClass;
    std::array<float, 2> lookAtPoint{};  // two entries to exchange
    int GameListIndex = 0;               // the entry the next round plays

    // Exchanges the entries that lookAtPoint names, when both are in the list and differ.
    void Change();
    static void Swap(std::vector<RoadRush_TestResultClass>& list, int indexA, int indexB);
    // The entry at GameListIndex, which then moves on, back to the first after the last; nothing for an empty list.
    std::optional<Board> NextBoard();
};

// The calculator's judgement of fifteen cells (by number, the top row first) on `lineCount` paths at `lineBet` a
// path: each path's win from each end with its prize, odds and multiplier, the scatters', and the total.
struct TestCalculation {
    double total = 0;
    std::string text;
};
// As the developer's boards are, the calculator's is judged with a multiplier drawn by `draw` for each side whose run
// holds a wild, paying or not.
TestCalculation CalCu(const std::array<int, 15>& cells, int lineCount, int lineBet, const PayTable& pays,
                      const std::function<int()>& draw);
// The total bet the calculator shows: paths times the bet a path; empty when no bet is written, and nothing at all
// when the bet is no whole number.
std::optional<std::string> ChangeValue(int lineCount, std::string_view lineBet);

// The calculator on the screen: a list of symbols for each cell, the paths played and the bet a path. The total bet
// follows the bet as it is written; a tap on "CalCu" judges the chosen board by the room's prizes and writes out
// what it pays, which also stands as the player's win.
class RoadRush_TestReult : public Component {
public:
    std::vector<Ref<Dropdown>> mDropdownList;  // entry i for cell i + 1
    Ref<Dropdown> LineCount;                   // its index is the number of paths
    Ref<InputField> LineBet;
    Ref<Text> BetTotal;
    Ref<Text> mTextObject;

    void OnCreate() override;
    void CalCu();
    void ChangeValue();
};

}  // namespace gh::road_rush
