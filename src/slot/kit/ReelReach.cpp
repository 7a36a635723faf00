// How far a reel's pictures run: its window, or beyond it into the room that a shorter reel leaves beside it.
#include "slot/kit/Reel.h"

namespace gh {

void Reel::AddPasser() {
    Image& image = AddImage(strip_, "Passer", "");
    image.preserveAspect = true;
    passers_.push_back({image});
    if (frontStrip_) {
        CellView& view = AddNode(*frontStrip_, "FrontPasser", {}, Cell(0).GetNode().size).Add<CellView>();
        view.Build();
        frontPassers_.emplace_back(view);
    }
}

// The pictures keep in line with the cells, so a mask that reaches part of a row beyond needs a whole row of them.
void Reel::RunBeyond(float rows) {
    beyond_ = std::max(rows, 0.f);
    rowsBeyond_ = static_cast<int>(std::ceil(beyond_));
    while (PasserCount() < Rows() + 1 + 2 * rowsBeyond_) {
        AddPasser();
    }
    ShowRows(shownRows_);
}

std::optional<int> Reel::BesideRow(int number) const {
    if (!besideCells || rowsBeyond_ == 0) {
        return std::nullopt;
    }
    const int row = restAt_ - 1 - rowsBeyond_ - number;
    const bool above = row < 0 && row >= -std::max(rowsBeyond_, besideAbove);
    const bool below = row >= shownRows_ && row < shownRows_ + rowsBeyond_;
    return above || below ? std::optional(row) : std::nullopt;
}

void Reel::Paint(Passer& passer, int symbol, bool sharp) {
    passer.symbol = symbol;
    passer.image->SetSprite(sharp ? SymbolSprite(symbol) : BlurredSymbolSprite(symbol));
    const int index = Wrap(passer.number, PasserCount());
    if (!frontPassers_.empty()) {
        frontPassers_[index]->Show(0);
    }
    if (onPassPainted) {
        onPassPainted(index, symbol);
    }
}

void Reel::PaintBelowLanding() {
    for (Passer& passer : passers_) {
        if (const std::optional<int> row = passer.number == kNoNumber ? std::nullopt : BesideRow(passer.number);
            row && *row >= shownRows_) {
            Paint(passer, besideCells(*row), true);
        }
    }
}

std::vector<int> Reel::ColumnBeside(int passer) const {
    std::vector<int> symbols;
    for (int index = 0; index < PasserCount(); ++index) {
        const Passer& other = passers_[index];
        if (index != passer && other.number != kNoNumber && other.image->GetNode().ActiveSelf()) {
            symbols.push_back(other.symbol);
        }
    }
    // The row in which the first cell runs, as Place puts it.
    const float first = travel_ - static_cast<float>(restAt_);
    if (first < static_cast<float>(shownRows_) + beyond_ && first + static_cast<float>(shownRows_) > -beyond_) {
        for (int row = 0; row < shownRows_; ++row) {
            symbols.push_back(Cell(row).Symbol());
        }
    }
    return symbols;
}

int Reel::LandedBeside(int row) const {
    const int number = restAt_ - 1 - rowsBeyond_ - row;
    const Passer& passer = passers_.at(static_cast<std::size_t>(Wrap(number, PasserCount())));
    return passer.number == number ? passer.symbol : 0;
}

void Reel::FitMask() {
    std::vector<Vec2> outline;
    if (beyond_ > 0) {
        // From the outer edge of the rows beyond the first to that of those beyond the last.
        const Vec2 first = RowPosition(-0.5f - beyond_);
        const Vec2 last = RowPosition(static_cast<float>(shownRows_) - 0.5f + beyond_);
        const Vec2 half = GetNode().size / 2;
        const Rect rect =
            sideways_ ? Rect{{last.x, -half.y}, {first.x, half.y}} : Rect{{-half.x, last.y}, {half.x, first.y}};
        outline = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    }
    mask_->polygon = outline;
    if (frontMask_) {
        frontMask_->polygon = std::move(outline);
    }
}

}  // namespace gh
