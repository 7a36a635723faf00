/*
 * Runs several windows of reels side by side as one round. AddTo fills reels_ and wins_ in step,
 * so one index names a board in both; Roll and ShowAll hand out results by that index, and the
 * questions about rest and highlighting are put to the boards together. Sum joins their separate
 * outcomes into the round's.
 */
#include "slot/kit/BoardSet.h"

namespace gh {

BoardSet& BoardSet::AddTo(NodeArg parent, std::string_view name, const std::vector<Placement>& windows,
                          const ReelLayout& layout, const LineTable& lines) {
    BoardSet& set = AddNode(parent, name).Add<BoardSet>();
    for (int board = 0; board < std::ssize(windows); ++board) {
        ReelSet& reels = AddFramedReels(set, fmt::format("{}{}", name, board + 1), windows[board].at, layout);
        // The window is scaled and not the reels, so the frame shrinks with them.
        reels.GetNode().Parent()->SetScale(windows[board].scale);
        set.reels_.emplace_back(reels);
        set.wins_.emplace_back(WinShow::AddTo(reels, lines));
    }
    return set;
}

void BoardSet::Roll(const std::vector<Board>& boards, const StopRhythm& rhythm) {
    // Stops at the shorter of the two lists, so surplus results are ignored.
    for (int board = 0; board < std::min<int>(std::ssize(boards), Count()); ++board) {
        ReelSet& reels = Reels(board);
        // The result is set before the roll that is to stop on it.
        reels.mResult = boards[board];
        reels.ReelRoll(reels.StopInTurn(rhythm));
    }
}

bool BoardSet::AtRest() const {
    return std::ranges::all_of(reels_, [](const Ref<ReelSet>& reels) { return reels->AtRest(); });
}

void BoardSet::QuickResult() {
    for (const Ref<ReelSet>& reels : reels_) reels->QuickResult();
}

void BoardSet::Show(int board, Board cells) {
    Reels(board).Show(std::move(cells));
}

void BoardSet::ShowAll(const std::vector<Outcome>& outcomes) {
    for (int board = 0; board < std::min<int>(std::ssize(outcomes), Count()); ++board) {
        Wins(board).ShowAll(outcomes[board]);
    }
}

void BoardSet::HighlightFor(float seconds) {
    for (const Ref<WinShow>& wins : wins_) wins->HighlightFor(seconds);
}

bool BoardSet::Highlighting() const {
    return std::ranges::any_of(wins_, [](const Ref<WinShow>& wins) { return wins->bingoAnimPlay; });
}

void BoardSet::Clear() {
    for (const Ref<WinShow>& wins : wins_) {
        wins->Clear();
        wins->EndAnimState();
    }
}

Outcome BoardSet::Sum(const std::vector<Outcome>& outcomes) {
    // With no outcomes the sum stays a default Outcome.
    Outcome sum;
    for (const Outcome& outcome : outcomes) {
        sum.wins.insert(sum.wins.end(), outcome.wins.begin(), outcome.wins.end());
        sum.scatters.amount += outcome.scatters.amount;
        // One winning board is enough to mark the sum's scatters as won.
        sum.scatters.isWin = sum.scatters.isWin || outcome.scatters.isWin;
        sum.extra += outcome.extra;
    }
    return sum;
}

}  // namespace gh
