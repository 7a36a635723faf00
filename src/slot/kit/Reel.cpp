/*
 * Moves a reel by one number, `travel_`, the cells run since the start. OnFrame lets Advance raise
 * it through the phases and Place then derives every position from it: the resting cells sit
 * `travel_` - `restAt_` rows from home, and a ring of reused pictures fills the rows around them.
 * Spin starts the motion, Stop arms the landing, and the events come in the order onCellsOut (if
 * the reel runs that far), onMayStop, onCellsIn, onLanded. The front views, if added, copy the
 * positions of what they cover.
 */
#include "slot/kit/Reel.h"

namespace gh {
namespace {

constexpr float kWindUpTime = 0.09f;
constexpr float kWindUp = 0.14f;  // cells
constexpr float kOvershoot = 0.22f;

}  // namespace

void Reel::Build(int rows, int firstCell, bool sideways) {
    sideways_ = sideways;
    mask_ = GetNode().Add<Mask>();
    strip_ = Hidden(AddNode(*this, "Strip"));
    result_ = AddNode(*this, "Result");
    for (int row = 0; row < rows; ++row) {
        CellView& cell = AddNode(result_, fmt::format("Cell{}", firstCell + row)).Add<CellView>();
        cell.Build();
        cells_.emplace_back(cell);
    }
    // One picture more than there are rows: while one is part way in at one end, another is part
    // way out at the other.
    for (int i = 0; i <= rows; ++i) {
        AddPasser();
    }
    ShowRows(rows);
    Enter(Phase::Resting);
}

// The rows are drawn from the bottom up, so that a tall picture in front reaches over the cell below it.
void Reel::AddFront(Node& front) {
    frontMask_ = front.Add<Mask>();
    frontStrip_ = Hidden(AddNode(front, "FrontStrip"));
    Node& strip = *frontStrip_;
    frontResult_ = AddNode(front, "FrontResult");
    const Vec2 size = Cell(0).GetNode().size;
    for (int index = 0; index < std::ssize(passers_); ++index) {
        CellView& view = AddNode(strip, "FrontPasser", {}, size).Add<CellView>();
        view.Build();
        frontPassers_.emplace_back(view);
    }
    FitMask();
    // Sized beforehand because the loop fills it from the last row to the first, while FrontCell
    // looks views up by row.
    frontCells_.resize(cells_.size());
    for (int row = Rows() - 1; row >= 0; --row) {
        CellView& view = AddNode(frontResult_, fmt::format("Front{}", row), {}, size).Add<CellView>();
        view.Build();
        view.GetNode().position = Cell(row).GetNode().position;
        view.SetActive(Cell(row).GetNode().ActiveSelf());
        frontCells_[row] = view;
    }
    Clip(IsSpinning());
    Place();
}

Vec2 Reel::RowPosition(float row) const {
    // In a window 300 high with 3 rows, rows 0, 1 and 2 rest at 100, 0 and -100, and row -1 at
    // 200. Fractions of a row work too, which is what Place moves by.
    const float fromMiddle = 0.5f - (row + 0.5f) / shownRows_;
    return GetNode().size * (sideways_ ? Vec2(fromMiddle, 0) : Vec2(0, fromMiddle));
}

void Reel::ShowRows(int rows) {
    // At least one row, as the height is divided by it. With 5 cells in a window 300 high,
    // ShowRows(3) makes them 100 high and hides rows 3 and 4.
    shownRows_ = std::clamp(rows, 1, Rows());
    const float share = 1.f / shownRows_;
    const Vec2 size = GetNode().size * (sideways_ ? Vec2(share, 1) : Vec2(1, share));
    for (int row = 0; row < Rows(); ++row) {
        Cell(row).SetActive(row < shownRows_);
        Cell(row).Resize(size);
        Cell(row).GetNode().position = RowPosition(row);
    }
    for (const Passer& passer : passers_) {
        passer.image->GetNode().size = SymbolRoom(size);
    }
    for (int row = 0; row < std::ssize(frontCells_); ++row) {
        frontCells_[row]->SetActive(row < shownRows_);
        frontCells_[row]->Resize(size);
        frontCells_[row]->GetNode().position = RowPosition(row);
    }
    for (const Ref<CellView>& front : frontPassers_) {
        front->Resize(size);
    }
    FitMask();
}

void Reel::Clip(bool on) {
    mask_->SetEnabled(on);
    if (frontMask_) {
        frontMask_->SetEnabled(on);
    }
}

void Reel::Spin() {
    // Clears an earlier Stop, so a Stop has to come after Spin to count.
    setResult_ = false;
    travel_ = 0;
    restAt_ = 0;
    passed_ = 0;
    cellsOut_ = false;
    ahead_.clear();
    for (Passer& passer : passers_) {
        // Picture numbers start over with each spin; without this, one whose number matched the
        // last spin's would keep its old symbol.
        passer.number = kNoNumber;
    }
    Enter(Phase::WindingUp);
    Place();
}

void Reel::Halt() {
    // Equal values put the cells at home. Entering the phase here, outside OnFrame, is what keeps
    // onLanded from being raised.
    travel_ = restAt_ = 0;
    Enter(Phase::Resting);
    Place();
}

void Reel::Enter(Phase phase) {
    phase_ = phase;
    phaseTime_ = 0;
    strip_->SetActive(IsSpinning());
    if (frontStrip_) {
        frontStrip_->SetActive(IsSpinning());
    }
    // At rest the mask is off, so that a picture larger than its cell may reach out of the window.
    Clip(IsSpinning());
}

void Reel::OnFrame() {
    if (!IsSpinning()) {
        return;
    }
    Advance(Time::Delta() * pace);
    // Placed before the event, so that a listener to onLanded finds the cells exactly in their
    // rows.
    Place();
    if (!IsSpinning()) {
        onLanded.Raise();
    }
}

void Reel::Advance(float seconds) {
    phaseTime_ += seconds;
    switch (phase_) {
        case Phase::Resting: break;
        case Phase::WindingUp:
            // Looked at during the wind-up alone, 0.09 seconds at pace 1; a later Stop lands the
            // usual way.
            if (landsAtOnce && setResult_) {
                LandAtOnce();
                break;
            }
            travel_ = -kWindUp * Eased(Ease::OutQuad, phaseTime_ / kWindUpTime);
            if (phaseTime_ >= kWindUpTime) {
                Enter(Phase::Running);
            }
            break;
        case Phase::Running:
            travel_ += speed * seconds;
            if (!cellsOut_ && travel_ >= Rows() + beyond_) {
                cellsOut_ = true;
                onCellsOut.Raise();
            }
            // The cast cuts towards 0, so the wind-up's -0.14 still counts as 0 and the run does
            // not begin with a false pass.
            if (const int passed = static_cast<int>(travel_); passed != passed_) {
                passed_ = passed;
            } else if (stopsAtPass) {
                break;  // no picture has come in since the last frame
            }
            // The old cells have left what the mask shows, and the new ones come in from beyond it.
            if (setResult_ && travel_ >= shownRows_ + beyond_) {
                // Raised before `restAt_` is worked out, so a listener may also call ShowRows: the
                // landing then uses the new number of rows.
                onMayStop.Raise();
                // A whole number, so that the cells fall in line with the pictures. With 3 rows,
                // nothing beyond the window and a travel of 7.3, it is 8 + 3 = 11: the cells wait
                // 3.7 rows above home, just out of sight, and come in from there.
                restAt_ = static_cast<int>(std::ceil(travel_ + beyond_)) + shownRows_;
                Enter(Phase::Landing);
                PaintBelowLanding();
            }
            break;
        case Phase::Landing:
            travel_ += speed * seconds;
            if (travel_ >= restAt_ + kOvershoot) {
                // Cut back to the full overshoot, so that a long frame cannot carry the cells
                // further.
                travel_ = restAt_ + kOvershoot;
                Enter(Phase::Settling);
                onCellsIn.Raise();
            }
            break;
        case Phase::Settling:
            travel_ = restAt_ + kOvershoot * (1 - Eased(Ease::OutQuad, phaseTime_ / kSettleTime));
            if (phaseTime_ >= kSettleTime) {
                Enter(Phase::Resting);
            }
            break;
    }
}

void Reel::LandAtOnce() {
    ahead_.clear();
    for (int row = 0; row < shownRows_; ++row) {
        // Copied before onMayStop, whose listener paints the new symbols into these same cells.
        ahead_.push_back(Cell(row).Symbol());
    }
    for (Passer& passer : passers_) {
        passer.number = kNoNumber;
    }
    travel_ = 0;
    // With 3 rows the cells jump to 4 rows above home. Pictures -1, -2 and -3 take over rows 0, 1
    // and 2 with the old symbols, and picture 0 fills the gap between old and new.
    restAt_ = shownRows_ + 1;
    onMayStop.Raise();
    Enter(Phase::Landing);
}

std::optional<int> Reel::AheadSymbol(int number) const {
    if (ahead_.empty() || number < -shownRows_ || number > 0) {
        return std::nullopt;
    }
    // Picture -1 stands in for row 0, -2 for row 1 and so on.
    if (number < 0) {
        return ahead_.at(-1 - number);
    }
    return leadSymbol;
}

// Passer n enters the window, or the rows beyond it, when the travel passes n. The resting cells take the places of
// a few; beside a reel that runs beyond its window, pictures also run below the cells as it starts.
void Reel::Place() {
    // A reel that runs backwards is the same reel seen in a mirror across its middle row.
    const auto at = [this](float row) { return RowPosition(backwards ? shownRows_ - 1 - row : row); };
    const Vec2 offset = RowPosition(travel_ - restAt_) - RowPosition(0);
    result_->position = backwards ? Vec2{} - offset : offset;
    if (frontResult_) {
        frontResult_->position = result_->position;
    }
    const int count = static_cast<int>(passers_.size());
    // Floor, not a cast: in the wind-up the travel is below 0 and no picture has come in yet, so
    // the newest is -1.
    const int newest = static_cast<int>(std::floor(travel_));
    // With 3 rows landing at 11, numbers 8, 9 and 10 belong to the cells, and their pictures stay
    // hidden.
    const int resting = restAt_ - rowsBeyond_ - shownRows_;  // the first of the numbers the cells hide
    const int lowest = rowsBeyond_ > 0 ? -(2 * rowsBeyond_ + shownRows_) : ahead_.empty() ? 0 : -shownRows_;
    // As many consecutive numbers as there are pictures, so each picture is used once; with 4 of
    // them, number 9 reuses picture 1.
    for (int number = newest - count + 1; number <= newest; ++number) {
        Passer& passer = passers_[Wrap(number, count)];
        const bool shown = number >= lowest && (number < resting || number >= resting + shownRows_);
        passer.image->SetActive(shown);
        passer.image->GetNode().position = at(travel_ - 1 - rowsBeyond_ - number);
        CellView* front = frontPassers_.empty() ? nullptr : frontPassers_[Wrap(number, count)].Get();
        if (front) {
            front->SetActive(shown);
            front->GetNode().position = passer.image->GetNode().position;
        }
        // `shown` is tested first, so a hidden picture neither takes a number nor asks onPass; a
        // shown one is painted once as it comes in, not every frame.
        if (shown && std::exchange(passer.number, number) != number) {
            const std::optional<int> beside = BesideRow(number);
            const std::optional<int> ahead = AheadSymbol(number);
            // The old cells' symbols come first, then what rests beside the cells, and onPass
            // supplies the rest.
            if (ahead) {
                Paint(passer, *ahead, true);
            } else {
                Paint(passer, beside ? besideCells(*beside) : onPass(Wrap(number, count)),
                      beside.has_value() || runsSharp);
            }
        }
    }
}

}  // namespace gh
