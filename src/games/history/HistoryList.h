// The history's list, with its headings and the switches that hide columns. It has only as many rows as fit into
// view, named "HistoryRow<index>", and hands them round as it scrolls.
#pragma once

#include <array>
#include <optional>

#include "games/history/HistoryPictures.h"
#include "lobby/HistoryPage.h"

namespace gh {

class HistoryRowView : public Component {
public:
    // False if a picture is missing. With `goldWins`, a win above 0 is written in gold. With `scores`, the amounts are
    // written as the game writes its bets and wins (ScoreText), not as history amounts.
    bool Show(const HistoryRow& row, const HistoryRound& round, bool goldWins = true, bool scores = false);

    int index = -1;
    std::vector<Ref<Node>> columns;  // the last is the result
};

class HistoryList : public Component {
public:
    // With `scrollMarks`, marks over and under the list tell of rows scrolled out of view. A `rowHeight` of 0 is the
    // screen's own.
    static HistoryList& AddTo(Node& panel, bool scrollMarks = true, float rowHeight = 0);

    std::function<void(int index, HistoryRowView& view)> fill;
    // At an end of the scroll the mark of that end shows; otherwise that of the other end.
    bool marksTheEndReached = false;
    // Where set, the marks show only while it holds.
    std::function<bool()> marksAllowed;
    // With marksTheEndReached: the mark of an end, once shown, stays as the list is scrolled to the other end, and
    // both go only between the ends.
    bool marksStay = false;
    // Off, the marks are left as they are.
    bool marksLive = true;
    // Where set, the list is at its bottom however little it scrolls, and at its top with more rows than this; unset,
    // an end counts as reached with half a row or more out of view beyond the other.
    std::optional<int> topMarkOverRows;
    // Unset topMarkOverRows: an end counts as reached however little the list scrolls, not only with half a row or more
    // out of view beyond the other end.
    bool endsAtAnyScroll = false;
    // The switches hide the rows' columns only; the headings over them stay.
    bool headingsStay = false;
    Event<int> Opened;

    // Starts again from the top, with `room` more below the rows. Where `heights` is given, it holds each row's own
    // height, the rows standing one under the other; otherwise every row is RowHeight() high.
    void SetCount(int rows, float room = 0, std::vector<float> heights = {});
    float RowHeight() const { return rowHeight_; }
    void OnFrame() override;

private:
    void AddHeadings(Node& panel);
    void AddRowView();
    void ShowColumn(std::size_t column, bool shown);
    float HeightOf(int index) const;
    float TopOf(int index) const;
    // The first row whose bottom lies below `depth` from the top of the content.
    int RowAt(float depth) const;

    int count_ = 0;
    std::vector<float> tops_;  // with rows of their own heights: where each begins, and where the last ends
    float rowHeight_ = 0;
    Ref<ScrollView> scroll_;
    std::vector<Ref<Node>> headings_;
    std::vector<Ref<HistoryRowView>> views_;
    Ref<Node> moreAbove_;
    Ref<Node> moreBelow_;
};

}  // namespace gh
