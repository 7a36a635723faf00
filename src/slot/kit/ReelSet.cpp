/*
 * Builds the reels of a layout with a hint frame for each, spins and stops them, and paints the
 * board they land on. A spin goes from ReelRoll, which starts the reels and a stop routine,
 * through Stop to a reel's onMayStop, where its cells are painted, and on to onLanded, which
 * counts it in rollEnd. The painting reads mResult by default, so the new board has to be there
 * before a reel may stop. One handle holds the stop routine, so that a new roll or a quick result
 * ends the one before.
 */
#include "slot/kit/ReelSet.h"

#include <numeric>

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "slot/kit/rules/Ways.h"

namespace gh {
namespace {

// Cells a second.
constexpr float kColumnSpeed = 20;
constexpr float kSingleCellSpeed = 10;
constexpr Color kPinCover = Rgb(0x1C1226);

std::vector<int> FirstNumbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

Node& AddHintFrame(Node& parent, const Node& reel) {
    // The picture is 26 larger than the reel both ways, so it stands out by 13 on each side.
    constexpr Vec2 kGlow{26, 26};
    Node& hint = Hidden(AddNode(parent, reel.name + "Hint", reel.position.XY()));
    AddBox(hint, "Light", look::kGold.WithAlpha(0.16f), {}, reel.size, 14).additive = true;
    AddImage(hint, "Frame", "WinFrame", {}, reel.size + kGlow);
    hint.Add<Animator>(Clip("Throb", 0.4).Looping().Blink(1, 0.45f));
    return hint;
}

}  // namespace

ReelSet& ReelSet::AddTo(NodeArg parent, std::string_view name, Vec2 at, const ReelLayout& layout) {
    ReelSet& reels = AddNode(parent, name, at, layout.size).Add<ReelSet>(layout);
    reels.Build();
    return reels;
}

void ReelSet::Build() {
    const Vec2 cell = CellSize();
    // The one sideways reel holds the whole grid. Neither style test in the loop below matches
    // then, so nothing more is added.
    if (layout_.style == ReelStyle::Sideways) {
        AddReel({}, layout_.size, 0, grid().CellCount());
    }
    for (int column = 0; column < grid().Reels(); ++column) {
        const int rows = grid().Rows(column);
        // Spread evenly about the middle: with 5 reels of width 194, column 0 stands at -2 * 194 =
        // -388 and column 2 at 0.
        const float x =
            layout_.columnX.empty() ? (column - (grid().Reels() - 1) / 2.f) * cell.x : layout_.columnX.at(column);
        if (layout_.style == ReelStyle::Columns) {
            AddReel({x, 0}, {cell.x, layout_.fillsHeight ? layout_.size.y : cell.y * rows}, grid().Cell(column, 0),
                    rows);
        }
        // ReelOf takes a cell's number for its reel's, and reels are numbered as they are added,
        // so this loop has to follow the grid's cell order. Row 0 is the top one: of 3 rows it
        // stands one cell height above the middle.
        for (int row = 0; row < rows && layout_.style == ReelStyle::PerCell; ++row) {
            AddReel({x, ((rows - 1) / 2.f - row) * cell.y}, cell, grid().Cell(column, row), 1);
        }
    }
    pinLayer_ = AddNode(*this, "Pins");
    for (const Ref<Reel>& reel : reels_) {
        hints_.emplace_back(AddHintFrame(GetNode(), reel->GetNode()));
    }
}

void ReelSet::AddReel(Vec2 at, Vec2 size, int firstCell, int rows) {
    const int index = ReelCount();
    Reel& reel = AddNode(*this, fmt::format("Reel{}", index), at, size).Add<Reel>();
    reel.Build(rows, firstCell, layout_.style == ReelStyle::Sideways);
    reel.speed = rows == 1 ? kSingleCellSpeed : kColumnSpeed;
    // The callbacks look the game's hooks up at each call, so a game can still set them after
    // AddTo has returned. spinPasser goes before spinSymbol where both are set.
    reel.onPass = [this, index](int passer) {
        if (spinPasser) {
            return spinPasser(index, passer);
        }
        return spinSymbol ? spinSymbol(index) : PlainSymbol();
    };
    reel.onPassPainted = [this, index](int passer, int symbol) {
        if (dressPasser) {
            dressPasser(index, passer, symbol);
        }
    };
    reel.onMayStop.Subscribe(*this, [this, index] {
        // Listeners go first, so a change that one makes to mResult here is still in time for the
        // painting.
        onMayStop.Raise(index);
        Cells cells = CellsOf(index);
        if (paintsBottomFirst) {
            std::ranges::reverse(cells);
        }
        for (int cell : cells) {
            Repaint(cell);
        }
    });
    reel.onLanded.Subscribe(*this, [this, index] {
        if (hintsUntilLanded) {
            hints_.at(index)->SetActive(false);
        }
        ++rollEnd;
        onLanded.Raise(index);
    });
    reels_.emplace_back(reel);
}

void ReelSet::ReelRoll(Routine stops) {
    ReelRoll(FirstNumbers(ReelCount()), std::move(stops));
}

void ReelSet::ReelRoll(const std::vector<int>& reels, Routine stops) {
    stops_.Stop();
    rollEnd = 0;
    getResult = false;
    for (int reel : reels) {
        // A RunBackwards that was ended midway leaves this set.
        ReelAt(reel).backwards = false;
        ReelAt(reel).Spin();
        if (hintsUntilLanded) {
            hints_.at(reel)->SetActive(false);
        }
    }
    // Started last, because StopInTurn passes over a reel that isn't spinning yet.
    stops_ = StartRoutine(std::move(stops));
}

Routine ReelSet::RunBackwards(Board next, SpeedRamp ramp) {
    stops_.Stop();
    rollEnd = 0;
    getResult = false;
    mResult = std::move(next);
    std::vector<float> full;
    for (const Ref<Reel>& reel : reels_) {
        // The reels' own speeds are kept, since the ramp works in fractions of them and they are
        // put back before the stops.
        full.push_back(reel->speed);
        reel->backwards = true;
        reel->speed = full.back() * ramp.start;
        reel->Spin();
        co_await Seconds(ramp.startGap);
    }
    for (int step = 0; step < ramp.steps; ++step) {
        for (int reel = 0; reel < ReelCount(); ++reel) {
            // By default 0.04 + 16 * 0.06 = 1, so the last step reaches full speed. A ramp that
            // adds up to something else ends with a jump to full speed at the stops.
            reels_[reel]->speed += full[reel] * ramp.step;
        }
        co_await Seconds(ramp.stepEvery);
    }
    co_await Seconds(ramp.hold);
    for (int reel = 0; reel < ReelCount(); ++reel) {
        reels_[reel]->speed = full[reel];
        Stop(reel);
        co_await Seconds(ramp.stopGap);
    }
    co_await Until([this] { return AtRest(); });
    for (const Ref<Reel>& reel : reels_) {
        reel->backwards = false;
    }
}

Routine ReelSet::StopInTurn(StopRhythm rhythm, std::function<bool(int reel)> holds) {
    // In turbo the lead, the holds and the order all fall away. A negative turboWait keeps the
    // full rhythm even then.
    if (CheckQuick() && rhythm.turboWait >= 0) {
        co_await Seconds(rhythm.turboWait);
        StopAll();
        co_return;
    }
    const std::vector<int> order = rhythm.order.empty() ? FirstNumbers(ReelCount()) : rhythm.order;
    if (rhythm.lead > 0) {
        co_await Seconds(rhythm.lead);
    }
    for (int reel : order) {
        if (!ReelAt(reel).IsSpinning()) {
            if (rhythm.gapForStill) {
                co_await Seconds(rhythm.gap);
            }
            continue;
        }
        // Asked only when the reel's turn comes, so the answer can depend on what has landed by
        // then. By default a held reel is told to stop 0.5 + 2 = 2.5 seconds into its turn, any
        // other after 0.15.
        const bool held = holds && holds(reel);
        if (held) {
            onHoldBegins.Raise(reel);
        }
        if (held && !rhythm.hintAtHold) {
            co_await Seconds(rhythm.holdLead + rhythm.hold);
        } else if (held) {
            co_await Seconds(rhythm.holdLead);
            ShowHint(reel, true);
            co_await Seconds(rhythm.hold);
        } else {
            co_await Seconds(rhythm.gap);
        }
        Stop(reel);
    }
    if (rhythm.tail > 0) {
        co_await Seconds(rhythm.tail);
    }
}

void ReelSet::Stop(int reel) {
    ReelAt(reel).Stop();
    onToldToStop.Raise(reel);
    // With hintsUntilLanded the frame is left to onLanded. Otherwise it goes after hintLingers
    // seconds, or at once if that is 0. A second Stop starts the wait afresh.
    if (!hintsUntilLanded && hintLingers > 0) {
        EndHintFade(reel);
        if (hints_.at(reel)->ActiveSelf()) {
            hintFades_[reel] = StartRoutine(HintLinger(reel, hintLingers));
        }
    } else if (!hintsUntilLanded) {
        ShowHint(reel, false);
    }
    // Reels that stand still count as told, so a roll of only some reels gets its result too.
    getResult =
        std::ranges::all_of(reels_, [](const auto& each) { return !each->IsSpinning() || each->IsToldToStop(); });
}

void ReelSet::StopAll() {
    for (int reel = 0; reel < ReelCount(); ++reel) {
        Stop(reel);
    }
}

void ReelSet::QuickResult() {
    // Ended first, or the routine would go on to tell reels that are still running out a second
    // time.
    stops_.Stop();
    StopAll();
}

void ReelSet::ShowHint(int reel, bool on) {
    // A fade or wait still running would otherwise hide the frame after it has been shown again.
    EndHintFade(reel);
    hints_.at(reel)->SetActive(on);
    if (on) {
        onHold.Raise(reel);
    }
}

bool ReelSet::HintShown(int reel) const {
    return hints_.at(reel)->ActiveSelf();
}

void ReelSet::FadeHint(int reel, float seconds) {
    EndHintFade(reel);
    if (hints_.at(reel)->ActiveSelf()) {
        hintFades_[reel] = StartRoutine(HintFade(reel, seconds));
    }
}

// The frame throbs by its own alpha, so its parts fade.
Routine ReelSet::HintFade(int reel, float seconds) {
    for (Node* part : hints_.at(reel)->Children()) {
        Tweens::Fade(*part, 0, seconds).SetEase(Ease::Linear);
    }
    co_await Seconds(seconds);
    hints_.at(reel)->SetActive(false);
    // The parts are made opaque again once the frame is hidden, or the next ShowHint would bring
    // up an invisible one.
    for (Node* part : hints_.at(reel)->Children()) {
        part->alpha = 1;
    }
}

// Kept in hintFades_ like a fade, so that EndHintFade can cancel either.
Routine ReelSet::HintLinger(int reel, float seconds) {
    co_await Seconds(seconds);
    hints_.at(reel)->SetActive(false);
}

// Leaves the frame shown or hidden as it is; that is the caller's choice. The entry of a routine
// that has run out stays in the map until the next call here removes it.
void ReelSet::EndHintFade(int reel) {
    const auto fade = hintFades_.find(reel);
    if (fade == hintFades_.end()) {
        return;
    }
    fade->second.Stop();
    hintFades_.erase(fade);
    for (Node* part : hints_.at(reel)->Children()) {
        Tweens::Kill(*part);
        part->alpha = 1;
    }
}

bool ReelSet::AtRest() const {
    return std::ranges::none_of(reels_, [](const auto& reel) { return reel->IsSpinning(); });
}

// Without a paint hook the board needs an entry for every cell, since Repaint reads it with at(),
// which throws beyond the end.
void ReelSet::Show(Board board) {
    mResult = std::move(board);
    for (int cell = 0; cell < grid().CellCount(); ++cell) {
        Repaint(cell);
    }
}

void ReelSet::ShowRandom() {
    mResult.clear();
    const bool asItSpins = layout_.opensAsItSpins && spinSymbol;
    for (int cell = 0; cell < grid().CellCount(); ++cell) {
        mResult.push_back(asItSpins ? spinSymbol(grid().ReelOf(cell)) : PlainSymbol());
        // Shown directly, so neither paint nor paintFront is called for this first board.
        Cell(cell).Show(mResult.back());
    }
}

void ReelSet::Repaint(int cell) {
    CellView& view = Cell(cell);
    view.Calm();
    if (paint) {
        paint(view, cell);
    } else {
        view.Show(mResult.at(cell));
    }
    if (front_) {
        CellView& front = FrontCell(cell);
        front.Calm();
        // Emptied first, so that nothing of the last board stays where paintFront draws nothing.
        front.Show(0);
        if (paintFront) {
            paintFront(front, cell);
        }
    }
}

Node& ReelSet::AddFront(NodeArg parent) {
    // The set's middle is taken through world space, so the front lies over the reels whatever
    // parent it is given.
    const Vec2 at = parent.node.ToLocal(GetNode().ToWorld({}));
    front_ = AddNode(parent, GetNode().name + "Front", at, GetNode().size);
    for (const Ref<Reel>& reel : reels_) {
        const Node& node = reel->GetNode();
        reel->AddFront(AddNode(front_, node.name + "Front", node.position.XY(), node.size));
    }
    return *front_;
}

CellView& ReelSet::FrontCell(int cell) const {
    return ReelAt(ReelOf(cell)).FrontCell(RowOf(cell));
}

Routine ReelSet::Burst(Cells cells, float seconds) {
    for (int cell : cells) {
        Cell(cell).Calm();
        Cell(cell).Burst();
    }
    co_await Seconds(seconds);
}

Routine ReelSet::Drop(Cells removed, Board next, float seconds) {
    const Curve fall{{0, 0}, {0.35, 0.3}, {0.7, 1}, {0.85, 0.95}, {1, 1}};
    const std::vector<int> fallen = FallDistances(grid(), removed);
    // The new board is painted at once; the cells are then set back to where they fall from, and
    // moved home.
    Show(std::move(next));
    for (int cell = 0; cell < grid().CellCount(); ++cell) {
        if (fallen[cell] > 0) {
            Reel& reel = ReelAt(ReelOf(cell));
            Node& node = Cell(cell).GetNode();
            reel.Clip(true);
            // A cell in row 2 that falls 2 rows starts at row 0. One in row 0 that falls 1 starts
            // at row -1, above the window, which is why the reel is clipped.
            node.position = reel.RowPosition(RowOf(cell) - fallen[cell]);
            Tweens::Move(node, reel.RowPosition(RowOf(cell)), seconds).SetEase(fall);
        }
    }
    // A timer, so that the reels are unclipped even if the caller's routine is stopped.
    co_await After(seconds, [this] {
        for (const Ref<Reel>& reel : reels_) {
            // A reel that has been spun again in the meantime stays clipped.
            reel->Clip(reel->IsSpinning());
        }
    });
}

CellView& ReelSet::Pin(int cell, int symbol, int rows, int reels) {
    Unpin(cell);
    const Vec2 size = Cell(cell).GetNode().size;
    const Vec2 span{static_cast<float>(reels), static_cast<float>(rows)};
    Node& node = AddNode(pinLayer_, fmt::format("Pin{}", cell), CellPosition(cell), size);
    // The cover is centred on the whole span, not on the first cell. With cells of 194 by 166 and
    // 3 rows, it sits 166 below the pin's own place and measures 188 by 492.
    AddBox(node, "Cover", kPinCover, size * (span - Vec2(1, 1)) * Vec2(0.5f, -0.5f), size * span - Vec2(6, 6), 12);
    CellView& view = node.Add<CellView>();
    view.Build();
    view.Show(symbol);
    view.SetSpan(rows, reels);
    // Kept under the first cell alone: for the other cells that a large pin covers, Front still
    // gives the reel's own view.
    pins_[cell] = view;
    return view;
}

void ReelSet::Unpin(int cell) {
    // Does nothing for a cell without a pin, so Pin can call it every time.
    if (const auto pin = pins_.extract(cell)) {
        pin.mapped()->GetNode().Destroy();
    }
}

void ReelSet::UnpinAll() {
    pins_.clear();
    pinLayer_->DestroyChildren();
}

CellView& ReelSet::Front(int cell) const {
    const auto pin = pins_.find(cell);
    return pin == pins_.end() ? Cell(cell) : *pin->second;
}

Cells ReelSet::CellsOf(int reel) const {
    return layout_.style == ReelStyle::PerCell ? Cells{reel} : grid().CellsOf(reel);
}

CellView& ReelSet::Cell(int cell) const {
    return ReelAt(ReelOf(cell)).Cell(RowOf(cell));
}

Vec2 ReelSet::CellPosition(int cell) const {
    const Reel& reel = ReelAt(ReelOf(cell));
    return reel.GetNode().position.XY() + reel.RowPosition(RowOf(cell));
}

Vec2 ReelSet::CellSize() const {
    if (layout_.style == ReelStyle::Sideways) {
        return {layout_.size.x / grid().CellCount(), layout_.size.y};
    }
    // The tallest column sets the cell height, so shorter columns have cells of the same size
    // unless fillsHeight stretches them.
    return {layout_.size.x / grid().Reels(), layout_.size.y / grid().MaxRows()};
}

int ReelSet::ReelOf(int cell) const {
    return layout_.style == ReelStyle::PerCell ? cell : grid().ReelOf(cell);
}

int ReelSet::RowOf(int cell) const {
    return layout_.style == ReelStyle::PerCell ? 0 : grid().RowOf(cell);
}

int ReelSet::PlainSymbol() const {
    // The upper bound is itself left out, hence the 1 added: by default Range(1, 10) gives 1 to 9.
    return Random::Range(layout_.firstPlainSymbol, layout_.plainSymbols + 1);
}

}  // namespace gh
