/*
 * Adds to what is showing until Clear takes it away: paths in one LineArt, tags under one node,
 * and lit cells listed in lit_. ShowAll and Cycle both go through ShowWin, which draws the line
 * and then lights the cells. An empty lit_ marks the start of a show, when the other cells may be
 * dimmed. The amount is kept apart, with a fade timer that a new showing has to stop. Both score
 * timers end in EndAnimState.
 */
#include "slot/kit/WinShow.h"

#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/draw/Painter.h"

namespace gh {
namespace {

constexpr float kAmountFade = 0.3f;

}  // namespace

Color LineColor(int line) {
    static constexpr Color kColors[] = {Rgb(0xFFD84A), Rgb(0xFF5F5F), Rgb(0x5FD4FF), Rgb(0x7CF07C), Rgb(0xFF8AE2),
                                        Rgb(0xFFA340), Rgb(0xB79BFF), Rgb(0x4FF0D0), Rgb(0xE6FF66)};
    return kColors[Wrap(line - 1, std::ssize(kColors))];
}

void LineArt::Draw(Painter& painter) {
    constexpr float kEdge = 1.7f;
    for (const Path& path : paths) {
        // The edge is a wider stroke laid under the coloured one: at width 6 it is 10.2 wide and
        // shows 2.1 on each side.
        painter.DrawLine(path.points, width * kEdge, Rgb(0x1A0C10));
        painter.DrawLine(path.points, width, path.color);
    }
}

WinShow& WinShow::AddTo(ReelSet& reels, LineTable lines) {
    const Vec2 window = reels.GetNode().size;
    WinShow& show = AddNode(reels, "WinShow").Add<WinShow>();
    show.reels_ = reels;
    show.lines_ = std::move(lines);
    // The lines run behind the symbols, which stay readable however many win.
    Node& art = AddNode(reels, "Lines", {}, window);
    art.SetAsFirstSibling();
    show.art_ = art.Add<LineArt>();
    show.tags_ = AddNode(show, "Tags");
    show.amount_ =
        Hidden(AddText(show, "RoundWinText", "", {0, 34 - window.y / 2}, {window.x, 90}, look::kTitle.Sized(68)));
    show.amount_->GetNode().Add<Animator>(Clip("Show", 0.3).Pop());
    // Kept so that a figure shown in another colour can go back to its plain style.
    show.amountStyle_ = show.amount_->style;
    return show;
}

void WinShow::ShowAll(const Outcome& outcome) {
    for (const Win& win : outcome.wins) {
        ShowWin(win);
    }
    if (outcome.scatters.isWin) {
        ShowCells(outcome.scatters.cells);
    }
}

void WinShow::ShowWin(const Win& win) {
    ShowLine(win.line);
    ShowCells(win.cells);
}

void WinShow::ShowCells(const Cells& cells, bool dimsTheRest) {
    // Dims the whole board before any cell is lit, and Light then lifts the dimming cell by cell.
    // Doing so for later wins too would darken the cells already lit.
    if (dims && dimsTheRest && lit_.empty() && !cells.empty()) {
        for (int cell = 0; cell < reels_->grid().CellCount(); ++cell) {
            reels_->Front(cell).Dim(true, dimming);
        }
    }
    for (int cell : cells) {
        // A cell shared by two wins is lit once and listed once.
        if (std::ranges::count(lit_, cell) == 0) {
            if (lit_.empty()) {
                litAt_ = Time::Now();
            }
            lit_.push_back(cell);
            Light(cell, true);
        }
    }
}

void WinShow::ShowLine(int line) {
    if (drawingOf) {
        // The mapping comes before the range check, so its answer must be a line of the table too,
        // and it also decides the colour.
        line = drawingOf(line);
    }
    if (!drawsPaths || line < 1 || line > std::ssize(lines_)) {
        return;
    }
    std::vector<Vec2> points;
    for (int cell : lines_[line - 1]) {
        points.push_back(pathPoint ? pathPoint(cell) : reels_->CellPosition(cell));
    }
    // A line that crosses the reels runs on to the window's edges.
    if (const float across = points.back().x - points.front().x; across != 0) {
        // The sign follows the reading direction, so both ends move outwards. With cells 100 wide,
        // a path from the left starts 50 further left and ends 50 further right; one from the
        // right does the reverse.
        const Vec2 beyond{std::copysign(reels_->CellSize().x / 2, across), 0};
        points.insert(points.begin(), points.front() - beyond);
        points.push_back(points.back() + beyond);
    }
    art_->paths.push_back({std::move(points), LineColor(line)});
}

void WinShow::ShowAmount(double amount) {
    amount_->style = amountStyle_;
    amount_->SetText(ScoreText(amount));
    // A figure still fading out comes back with its show, as if it had gone.
    if (amountFading_.IsRunning()) {
        // Left running, the timer would hide the new figure when the old fade ends.
        amountFading_.Stop();
        amount_->SetActive(false);
    }
    amount_->SetActive(amount > 0 || showsZero);
}

void WinShow::ShowAmount(double amount, Color color) {
    ShowAmount(amount);
    amount_->style = amountStyle_.Colored(color);
}

void WinShow::HideAmount() {
    amountFading_.Stop();
    amount_->SetActive(false);
}

void WinShow::FadeAmountOut() {
    if (!amount_->GetNode().ActiveSelf() || amountFading_.IsRunning()) {
        return;
    }
    Animator& animator = amount_->GetNode().Get<Animator>();
    // The clip is added at the first fade and reused by later ones.
    if (!animator.HasState("Hide")) {
        animator.Add(Clip("Hide", kAmountFade).FadeOut());
    }
    animator.Play("Hide");
    amountFading_ = amount_->After(kAmountFade, [this] { amount_->SetActive(false); });
}

bool WinShow::HoldsAmount() const {
    return !amount_->GetText().empty();
}

// A figure that is fading out no longer counts as shown, though its node is still active.
bool WinShow::ShowsAmount() const {
    return amount_->GetNode().ActiveSelf() && !amountFading_.IsRunning();
}

Text& WinShow::ShowTag(int cell, std::string_view text) {
    const Vec2 size{reels_->CellSize().x * 1.4f, 54};
    constexpr float kAboveTheAmount = 104;  // from the window's lower edge
    Vec2 at = reels_->CellPosition(cell);
    // Lifts tags on low cells clear of the amount. Heights count from the window's middle: in a
    // window 600 high the floor is 104 - 300 = -196, so a tag for a cell at -250 stands at -196.
    // The cap at 0 keeps the floor from passing the middle of a low window.
    at.y = std::max(at.y, std::min(kAboveTheAmount - reels_->GetNode().size.y / 2, 0.f));
    Text& tag = AddText(tags_, "Tag", text, at, size, kOverSymbol);
    tag.GetNode().Add<Animator>(Clip("Show", 0.25).Pop());
    return tag;
}

void WinShow::Clear() {
    // lit_ is emptied first, so a `highlight` that asks for Lit() while its cells go out finds
    // none.
    for (int cell : std::exchange(lit_, {})) {
        Light(cell, false);
    }
    // The dimmed cells are the ones that lit_ doesn't list, so the whole grid is gone through.
    for (int cell = 0; cell < reels_->grid().CellCount(); ++cell) {
        reels_->Front(cell).Dim(false);
    }
    art_->paths.clear();
    tags_->DestroyChildren();
    if (clearsAmount) {
        HideAmount();
    }
}

Routine WinShow::Cycle(Outcome outcome, float secondsEach, bool forever) {
    if (outcome.scatters.isWin) {
        // As the last entry of the routine's own copy, the scatters take their turn in the same
        // loop.
        outcome.wins.push_back({.amount = outcome.scatters.amount, .cells = outcome.scatters.cells});
    }
    // Without wins the loop ends at once, even with `forever`. With three wins, turn 3 shows the
    // first again; a single pass leaves the last win showing.
    for (std::size_t shown = 0; !outcome.wins.empty() && (forever || shown < outcome.wins.size()); ++shown) {
        const Win& win = outcome.wins[shown % outcome.wins.size()];
        Clear();
        ShowWin(win);
        if (win.amount > 0 && !win.cells.empty()) {
            ShowTag(win.cells[win.cells.size() / 2], ScoreText(win.amount));
        }
        co_await Seconds(secondsEach);
    }
}

void WinShow::Light(int cell, bool on) {
    CellView& view = reels_->Front(cell);
    view.Dim(false);
    if (highlight) {
        highlight(view, cell, on);
    } else {
        view.Frame(on && frames);
        view.Pulse(on);
    }
}

void WinShow::HighlightFor(float seconds) {
    bingoAnimPlay = true;
    StartRoutine(EndAfter(seconds));
}

void WinShow::CelebrateFor(float seconds) {
    AwardEnd = true;
    StartRoutine(EndAfter(seconds));
}

Routine WinShow::EndAfter(float seconds) {
    co_await Seconds(seconds);
    EndAnimState();
}

void WinShow::EndAnimState() {
    // Stops the other timer too, so it can't raise onEnded a second time. The flags fall before
    // the event, so a listener finds both down and may start a new timer.
    StopAllRoutines();
    bingoAnimPlay = false;
    AwardEnd = false;
    onEnded.Raise();
}

}  // namespace gh
