// A round over several boards at once: each board is a window of reels of its own that shows its own result and is
// judged apart, and the round wins their sum. Boards beyond those in play keep what they show.
//
//     boards = BoardSet::AddTo(stage, "Boards", {{{-240, 130}, 0.48f}, {{240, 130}, 0.48f}}, layout, kLines);
//     boards->Roll({first, second}, rhythm);
//     co_await Until([this] { return boards->AtRest(); });
//     boards->ShowAll(outcomes);
#pragma once

#include "slot/kit/SlotScene.h"

namespace gh {

class BoardSet : public Component {
public:
    // A window per placement, in the order given; each has its own reels and win show.
    static BoardSet& AddTo(NodeArg parent, std::string_view name, const std::vector<Placement>& windows,
                           const ReelLayout& layout, const LineTable& lines);

    int Count() const { return static_cast<int>(reels_.size()); }
    ReelSet& Reels(int board) const { return *reels_.at(board); }
    WinShow& Wins(int board) const { return *wins_.at(board); }
    // The window that holds the board's reels: for covers, marks and the like.
    Node& Window(int board) const { return *Reels(board).GetNode().Parent(); }

    // Spins the first boards.size() boards to those boards, each stopping in the same rhythm.
    void Roll(const std::vector<Board>& boards, const StopRhythm& rhythm);
    bool AtRest() const;
    void QuickResult();
    void Show(int board, Board cells);

    // Lights each board's own wins, until Clear.
    void ShowAll(const std::vector<Outcome>& outcomes);
    void HighlightFor(float seconds);
    bool Highlighting() const;
    void Clear();

    // The round's win: every board's lines, each numbered as on its board, and what their scatters pay. The cells of
    // a board are its own, so the sum keeps none of the scatters'.
    static Outcome Sum(const std::vector<Outcome>& outcomes);

private:
    std::vector<Ref<ReelSet>> reels_;
    std::vector<Ref<WinShow>> wins_;
};

}  // namespace gh
