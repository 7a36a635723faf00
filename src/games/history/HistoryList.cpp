/*
 * Lays the history out as a table and scrolls it with a small pool of row views. AddTo builds the
 * well, the scroll view, the pool and the headings for the screen's orientation at that moment.
 * SetCount then resets the pool and runs OnFrame, which hands the rows near the view to pooled
 * views and calls `fill` for those that changed, so `fill` has to be set before a count above 0.
 * HistoryRowView::Show writes a record into such a view and first clears the result it held
 * before.
 */
#include "games/history/HistoryList.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

// This order ties together kColumnNames, the layouts' columns, the texts in Show and
// HistoryRowView::columns. kResult stays the last real column, because loops that stop at it take
// the ones before it for plain text.
enum ColumnIndex { kSerial, kTime, kStart, kBet, kWin, kEnd, kResult, kColumnCount };

constexpr std::array<const char*, kColumnCount> kColumnNames{"serial", "time", "start", "bet", "win", "end", "result"};

// `line` is multiplied by 20 in the rows and by 13 in the headings, so a pair sharing a place
// stands 40 apart in a row and 26 apart above the list.
struct Column {
    float x, width;
    float line = 0;  // upright, two columns share a place: 1 above, -1 below
};

struct ListLayout {
    Vec2 at, size;
    float rowHeight;
    float headingY;
    Vec2 firstSwitch, switchPitch;
    int switchesInLine;
    std::array<Column, kColumnCount> columns;
};

constexpr ListLayout kLandscape{
    .at = {0, -76},
    .size = {1290, 432},
    .rowHeight = 100,
    .headingY = 158,
    .firstSwitch = {-540, 202},
    .switchPitch = {182, 0},
    .switchesInLine = 7,
    .columns = {{{-530, 190}, {-328, 200}, {-136, 160}, {16, 124}, {156, 136}, {312, 160}, {516, 236}}}};
constexpr ListLayout kPortrait{
    .at = {0, -158},
    .size = {708, 872},
    .rowHeight = 112,
    .headingY = 308,
    .firstSwitch = {-262, 420},
    .switchPitch = {176, -44},
    .switchesInLine = 4,
    .columns = {
        {{-246, 184, 1}, {-246, 184, -1}, {-80, 136, 1}, {52, 116, 1}, {52, 116, -1}, {-80, 136, -1}, {228, 226}}}};

// Taken from the row's drawn height, not added to its pitch: a row of 100 is drawn 94 high, with 3
// free above and below.
constexpr float kRowGap = 6;
constexpr float kMarksWidth = 80;

const ListLayout& CurrentLayout() {
    return Screen::IsPortrait() ? kPortrait : kLandscape;
}

Phrase HeadingOf(std::size_t column) {
    return Tr(fmt::format("history.{}", kColumnNames[column]));
}

}  // namespace

// Expects the columns as AddRowView makes them: text nodes first, then the plain result node. The
// return value speaks for the thumbnail alone, not for the marks.
bool HistoryRowView::Show(const HistoryRow& row, const HistoryRound& round, bool goldWins, bool scores) {
    const auto amount = [scores](double value) { return scores ? ScoreText(value) : HistoryText(value); };
    const std::string texts[] = {row.serialNO,         row.logTime,          amount(row.startBlance),
                                 amount(row.totalBet), amount(row.totalWin), amount(row.endBalance)};
    for (std::size_t column = 0; column < kResult; ++column) columns[column]->Get<Text>().SetText(texts[column]);
    // Set in both cases, since a reused view may still be gold from the record before.
    columns[kWin]->color = goldWins && row.totalWin > 0 ? look::kGold : kWhite;

    Node& result = *columns[kResult];
    result.DestroyChildren();
    // A trimmed copy of the round holds what is left to draw. listUnnoted beats listNote, and
    // listNote beats the round's own note. The branches below take out what they draw, so it isn't
    // drawn again at the side.
    HistoryRound marks{.note = round.listUnnoted        ? ""
                               : round.listNote.empty() ? round.note
                                                        : round.listNote,
                       .marks = round.marksInDetail ? std::vector<Phrase>() : round.marks,
                       .markPictures = round.marksInDetail ? std::vector<std::string>() : round.markPictures,
                       .listIcon = round.listIcon};
    // Drops the icon too, while the inset and the rises are still read from the round itself.
    if (round.listBare) marks = {};
    const float inset = round.listInset;
    float rise = marks.note.empty() ? 0 : round.listNoteRise;
    if (round.listNoteUnder && !marks.note.empty() && marks.listIcon.empty()) {
        // With an inset of 10 the thumbnail is 20 lower than the cell and moves up by 10, which
        // frees 20 at the bottom: 18 for the note and 2 between them.
        const float noteHeight = std::max(2 * inset - 2, 12.f);
        rise = inset;
        AddText(result, "Note", std::exchange(marks.note, {}), {0, (noteHeight - result.size.y) / 2},
                {result.size.x, noteHeight}, look::kValue.Sized(noteHeight * 0.9f).Colored(look::kGold));
    } else if (round.listNoteOver && !marks.note.empty() && marks.listIcon.empty()) {
        // Between the thumbnail, risen where it rises, and the cell's top.
        const float noteHeight = std::max(inset - round.listRise, 12.f);
        // With an inset of 20 and a listRise of 4, the note gets the 16 left above the thumbnail.
        // Taking it out of `marks` also keeps it from claiming width at the side.
        AddText(result, "Note", std::exchange(marks.note, {}), {0, (result.size.y - noteHeight) / 2},
                {result.size.x, noteHeight}, look::kValue.Sized(noteHeight * 0.9f).Colored(look::kGold));
    } else if (round.listMarksUnder && !(marks.note.empty() && marks.marks.empty() && marks.markPictures.empty())) {
        // Their middles 80 apart.
        constexpr Vec2 kUnderMark{71, 24};
        constexpr float kUnderPitch = 80;
        const bool marked = !marks.marks.empty() || !marks.markPictures.empty();
        // A note comes first in the row, so the row moves left by half a pitch to make up for it:
        // a listMarkX of 100 puts the row at 60.
        const float x = round.listMarkX && marked ? *round.listMarkX - (marks.note.empty() ? 0 : kUnderPitch / 2) : 0;
        rise = inset;
        // Empties `marks` entirely, so the side column below stays empty and the thumbnail gets
        // the full width.
        DrawMarks(AddNode(result, "Under", {x, inset - result.size.y / 2}), std::exchange(marks, {}), kUnderMark,
                  Axis::Horizontal);
    }
    rise += round.listRise;
    // Has to follow the branches above, as it judges what they left over.
    const bool unmarked = marks.marks.empty() && marks.markPictures.empty() && marks.listIcon.empty();
    const bool besideOnly = round.listNoteBesideStays && unmarked;
    const float marksWidth = (marks.note.empty() && unmarked) || besideOnly ? 0 : kMarksWidth;
    // With marks in a cell 236 wide, the thumbnail is 156 wide and centred at -40, from -118 to
    // 38, and the marks' column fills the rest up to 118. With besideOnly, the note is still drawn
    // there but the thumbnail keeps the whole width.
    Node& area = AddNode(result, "Thumbnail", {-marksWidth / 2, rise}, result.size - Vec2(marksWidth, 2 * inset));
    DrawMarks(AddNode(result, "Side", {(result.size.x - kMarksWidth) / 2, 0}), marks, {kMarksWidth - 4, 24},
              Axis::Vertical);
    if (round.thumbnail) return DrawStep(area, {.picture = round.thumbnail}, round.free);
    // A round without steps counts as whole, and the test also keeps front() off an empty vector.
    return round.steps.empty() || DrawStep(area, round.steps.front(), round.free);
}

HistoryList& HistoryList::AddTo(Node& panel, bool scrollMarks, float rowHeight) {
    const ListLayout& layout = CurrentLayout();
    Image& well = look::AddWell(panel, "HistoryWell", layout.at, layout.size);
    HistoryList& list = well.GetNode().Add<HistoryList>();
    // Must be set before the row views are made, since AddRowView sizes them by it.
    list.rowHeight_ = rowHeight > 0 ? rowHeight : layout.rowHeight;
    list.scroll_ = AddScrollView(well, "HistoryList", {}, layout.size - Vec2(12, 12), Axis::Vertical);
    // In landscape 432 / 100 gives 4, so 8 views; in portrait 872 / 112 gives 7, so 11. The extra
    // ones cover rows cut at either edge and the row OnFrame keeps above the view. The pool keeps
    // this size, also when rows later get their own heights.
    const int viewCount = static_cast<int>(layout.size.y / list.rowHeight_) + 4;
    for (int view = 0; view < viewCount; ++view) list.AddRowView();
    if (scrollMarks) {
        // Without scrollMarks both refs stay empty, and OnFrame tests this one for the pair.
        list.moreAbove_ = AddImage(well, "MoreAbove", "Icon_Up", {0, layout.size.y / 2 - 14}, {30, 30}).GetNode();
        list.moreBelow_ = AddImage(well, "MoreBelow", "Icon_Down", {0, 14 - layout.size.y / 2}, {30, 30}).GetNode();
    }
    list.AddHeadings(panel);
    return list;
}

void HistoryList::AddHeadings(Node& panel) {
    const ListLayout& layout = CurrentLayout();
    for (int index = 0; index < kColumnCount; ++index) {
        const Column& column = layout.columns[index];
        headings_.emplace_back(look::AddLabel(panel, fmt::format("HistoryHeading{}", index), HeadingOf(index),
                                              {column.x, layout.headingY + column.line * 13}, {column.width, 26},
                                              look::kLabel)
                                   .GetNode());
        const Vec2 place{index % layout.switchesInLine, index / layout.switchesInLine};
        Toggle& shown = look::AddCheckBox(panel, fmt::format("HistoryColumn{}", index), HeadingOf(index),
                                          layout.firstSwitch + place * layout.switchPitch, {170, 30});
        shown.label->style.size = 18;
        // Columns start out shown, so the switch is turned on without running ShowColumn.
        shown.SetOnWithoutNotify(true);
        shown.onValueChanged.Subscribe(*this, [this, index](bool on) { ShowColumn(index, on); });
    }
}

void HistoryList::AddRowView() {
    const ListLayout& layout = CurrentLayout();
    const Vec2 size{scroll_->GetNode().size.x, rowHeight_ - kRowGap};
    Button& button = Hidden(AddButton(scroll_->content, "HistoryRow", "Card", {}, size));
    button.pressedScale = 0.99f;
    // Hung from the top of the content, so a row's place is its depth as a negative y, whatever
    // the content's height.
    button.GetNode().anchors = Anchors::At({0.5, 1});
    HistoryRowView& view = button.GetNode().Add<HistoryRowView>();
    // Reads the index at the click rather than now, because the view will show many different
    // rows.
    button.onClick.Subscribe(*this, [this, &view] { Opened.Raise(view.index); });

    TextStyle style = look::kBody.Colored(kWhite).Sized(20);
    // Values from the record are written literally, on one line, even if they contain something
    // that looks like a tag.
    style.wrap = style.tags = false;
    for (int index = 0; index < kResult; ++index) {
        const Column& column = layout.columns[index];
        const Vec2 at{column.x, column.line * 20};
        view.columns.emplace_back(AddText(button, kColumnNames[index], "", at, {column.width, 36}, style).GetNode());
    }
    const Column& result = layout.columns[kResult];
    view.columns.emplace_back(AddNode(button, kColumnNames[kResult], {result.x, 0}, {result.width, size.y - 8}));
    views_.emplace_back(view);
}

void HistoryList::ShowColumn(std::size_t column, bool shown) {
    if (!headingsStay) headings_[column]->SetActive(shown);
    // Goes through the hidden views as well, so a view that comes into use later already has the
    // right columns.
    for (const auto& view : views_) view->columns[column]->SetActive(shown);
}

void HistoryList::SetCount(int rows, float room, std::vector<float> heights) {
    count_ = rows;
    tops_.clear();
    // Heights of 100, 150 and 100 give tops of 0, 100, 250 and 350, one entry more than there are
    // rows. Fewer heights than rows makes at() throw.
    if (!heights.empty()) {
        tops_.push_back(0);
        for (int index = 0; index < rows; ++index) tops_.push_back(tops_.back() + heights.at(index));
    }
    for (const auto& view : views_) {
        // An index of -1 matches no row, so OnFrame fills every view it uses anew, even for a row
        // number shown before. Views beyond a short list stay hidden.
        view->index = -1;
        view->SetActive(false);
    }
    const float rowsHeight = tops_.empty() ? rows * rowHeight_ : tops_.back();
    // Never lower than the view, so that a short list still begins at its top.
    scroll_->content->size.y = std::max(rowsHeight + room, scroll_->GetNode().size.y);
    scroll_->StopMovement();
    scroll_->SetVerticalPosition(1);
    // Places and fills the first rows before SetCount returns.
    OnFrame();
}

void HistoryList::OnFrame() {
    const float rowHeight = rowHeight_;
    // How much of the content is out of sight over the view and, next, under it. Pulled past an
    // end, the value turns negative.
    const float above = scroll_->ContentBounds().max.y - scroll_->ViewBounds().max.y;
    const float below = scroll_->ViewBounds().min.y - scroll_->ContentBounds().min.y;
    if (moreAbove_) {
        const bool allowed = !marksAllowed || marksAllowed();
        // A list that does not scroll stands at its top.
        const float beyond = topMarkOverRows || endsAtAnyScroll ? 1 : rowHeight / 2;
        // In landscape `beyond` is 50 by default: with nothing left below, 40 hidden above doesn't
        // count as the bottom, but 60 does.
        const bool atTheBottom = allowed && below < 1 && above > beyond;
        const bool atTheTop = allowed && above < 1 && (topMarkOverRows ? count_ > *topMarkOverRows : below > beyond);
        if (!marksStay) {
            moreAbove_->SetActive(marksTheEndReached ? atTheTop : atTheBottom);
            moreBelow_->SetActive(marksTheEndReached ? atTheBottom : atTheTop);
        } else if (marksLive && atTheBottom) {
            moreBelow_->SetActive(true);
        } else if (marksLive && atTheTop) {
            // Here marks are only switched on, which is how one outlasts the way to the other end.
            moreAbove_->SetActive(true);
        } else if (marksLive || count_ == 0) {
            moreAbove_->SetActive(false);
            moreBelow_->SetActive(false);
        }
    }

    // Starts one row early. At a depth of 250 with rows of 100, RowAt gives 2, so 8 views hold
    // rows 1 to 8.
    const int first = std::max(RowAt(above) - 1, 0);
    for (int index = first; index < std::min<int>(count_, first + std::ssize(views_)); ++index) {
        // Neighbouring rows fall on different views, and a row keeps its view while it stays in
        // range. As row 8 comes in, it takes view 0 from row 0.
        HistoryRowView& view = *views_[index % views_.size()];
        if (std::exchange(view.index, index) == index) continue;
        Node& row = view.GetNode();
        row.name = fmt::format("HistoryRow{}", index);
        // The middle of the row's slot: row 2 of rows 100 high stands at -250.
        row.position.y = -TopOf(index) - HeightOf(index) / 2;
        const float height = HeightOf(index) - kRowGap;
        if (row.size.y != height) {
            // The result column keeps its margin within the row.
            view.columns.back()->size.y += height - row.size.y;
            row.size.y = height;
        }
        view.SetActive(true);
        // Comes last, so that what is drawn into the result column sees its final size.
        fill(index, view);
    }
}

float HistoryList::HeightOf(int index) const {
    return tops_.empty() ? rowHeight_ : tops_.at(index + 1) - tops_.at(index);
}

float HistoryList::TopOf(int index) const {
    return tops_.empty() ? index * rowHeight_ : tops_.at(index);
}

int HistoryList::RowAt(float depth) const {
    if (tops_.empty()) return static_cast<int>(depth / rowHeight_);
    // With tops of 0, 100, 250 and 350, a depth of 100 gives row 1. A depth of 350 gives 3, one
    // past the last row, which OnFrame's loop bounds by count_.
    return static_cast<int>(std::ranges::upper_bound(tops_, depth) - tops_.begin()) - 1;
}

}  // namespace gh
