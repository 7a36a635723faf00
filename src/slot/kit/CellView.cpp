/*
 * Draws one cell of a reel: a win frame, and over it a face that carries the symbol's picture or
 * skeleton and its label. Showing a symbol clears the label and the span, so both have to be set
 * after it. Movement plays on the face alone, as named clips of one animator, and the flip and
 * burst clips change the symbol themselves while they run.
 */
#include "slot/kit/CellView.h"

#include "core/ui/Look.h"
#include "engine/motion/Particles.h"

namespace gh {
namespace {

constexpr float kSymbolShare = 0.92f;
constexpr float kLabelShare = 0.3f;
constexpr Vec2 kFrameGlow{22, 22};
constexpr float kLandTime = 0.45f;

Clip LandClip(std::string name, float seconds) {
    Clip clip(std::move(name), seconds);
    clip.Pulse(0.25f).Sway(6, 2);
    return clip;
}

}  // namespace

// Symbol 0 may have no picture, so its lookup is the one that tolerates a missing sprite.
Sprite SymbolSprite(int symbol) {
    const std::string name = fmt::format("Symbol{}", symbol);
    return symbol == 0 ? TryFindSprite(name) : FindSprite(name);
}

// Symbols without a blurred picture spin with their sharp one.
Sprite BlurredSymbolSprite(int symbol) {
    const Sprite blurred = TryFindSprite(fmt::format("Symbol{}_Blur", symbol));
    return blurred ? blurred : SymbolSprite(symbol);
}

Vec2 SymbolRoom(Vec2 cell) {
    return cell * kSymbolShare;
}

void CellView::Build() {
    frame_ = Hidden(AddImage(*this, "Frame", "WinFrame"));
    // The frame blinks on an animator of its own, so the face's clips neither stop nor scale it.
    frame_->GetNode().Add<Animator>(Clip("Glow", 0.7).Looping().Blink(1, 0.55f));
    face = AddNode(*this, "Face");
    icon = AddImage(face, "Icon", "");
    icon->preserveAspect = true;
    label = Hidden(AddText(face, "Label", "", {}, {}, kOverSymbol));
    Resize(GetNode().size);
}

// Also drops any span back to a single cell. Letters follow the shorter side: a cell of 100 x 80
// gets letters of 24 in a label 92 wide and 33.6 high.
void CellView::Resize(Vec2 size) {
    GetNode().size = size;
    SetSpan(1);
    const float letters = std::min(size.x, size.y) * kLabelShare;
    label->style = kOverSymbol.Sized(letters);
    label->GetNode().size = {SymbolRoom(size).x, letters * 1.4f};
}

void CellView::Show(int symbol) {
    symbol_ = symbol;
    icon->SetSprite(SymbolSprite(symbol));
    icon->SetActive(true);
    // The skeleton is hidden rather than destroyed, so ShowFigure can use it again.
    if (figure_) {
        figure_->GetNode().SetActive(false);
    }
    SetLabel("");
    SetSpan(1);
}

Skeleton& CellView::ShowFigure(int symbol, std::shared_ptr<const SkeletonData> data, std::string_view clip, bool loop) {
    symbol_ = symbol;
    icon->SetActive(false);
    SetLabel("");
    SetSpan(1);
    if (!figure_) {
        figure_ = AddNode(face, "Figure", {}, icon->GetNode().size).Add<Skeleton>();
        // Under the label, as the picture is.
        figure_->GetNode().SetSiblingIndex(icon->GetNode().SiblingIndex() + 1);
    }
    // Taken after SetSpan(1), so the figure has the size of a single cell's picture. A later
    // SetSpan moves it with the face but doesn't resize it.
    figure_->GetNode().size = icon->GetNode().size;
    figure_->GetNode().SetActive(true);
    // Data is set only when it differs, and an empty clip name leaves the animation as it stands,
    // so repeating a call with the same data and no clip doesn't restart the figure.
    if (figure_->Data() != data) {
        figure_->SetData(std::move(data));
    }
    if (!clip.empty()) {
        figure_->SetAnimation(0, clip, loop);
    }
    figure_->Update(0);
    return *figure_;
}

void CellView::SetLabel(std::string_view text) {
    label->SetText(text);
    label->SetActive(!text.empty());
}

// The cell is the top left one of the block, which grows right and down. With a cell of 100 x 80,
// 3 rows and 1 reel add 160 in height, so the picture is 233.6 high and its centre moves 80 down.
// The cell's own node keeps its size, which later calls measure from.
void CellView::SetSpan(int rows, int reels) {
    const Vec2 cell = GetNode().size;
    const Vec2 extra{cell.x * (reels - 1), cell.y * (rows - 1)};
    icon->GetNode().size = SymbolRoom(cell) + extra;
    frame_->GetNode().size = cell + kFrameGlow + extra;
    face->position.x = frame_->GetNode().position.x = extra.x / 2;
    face->position.y = frame_->GetNode().position.y = -extra.y / 2;
}

void CellView::Dim(bool on, const CellDimming& dimming) {
    icon->GetNode().color = on ? dimming.picture : kWhite;
    label->GetNode().color = on ? dimming.label : kWhite;
}

void CellView::Frame(bool on, Color tint) {
    frame_->GetNode().color = tint;
    frame_->SetActive(on);
}

void CellView::Pulse(bool on) {
    // A cell that has never moved has nothing to stop, so switching off must not create its
    // animator.
    if (on || animator_) {
        Play(on ? "Win" : "Idle");
    }
}

void CellView::AddThenPulse() {
    Play("Add");
}

void CellView::Land() {
    Play("Land");
}

void CellView::Land(float seconds) {
    // Each duration gets a clip of its own, built once and found again by name: 0.3 becomes
    // "Land0.300". Durations equal to three decimals share the clip that was built first.
    const std::string state = seconds == kLandTime ? std::string("Land") : fmt::format("Land{:.3f}", seconds);
    if (!Moves().HasState(state)) {
        Moves().Add(LandClip(state, seconds));
    }
    Play(state);
}

void CellView::FlipTo(int symbol) {
    // Set before the clip starts, as the clip reads it halfway through.
    flipsTo_ = symbol;
    Play("Flip");
}

void CellView::Burst() {
    Play("Burst");
    // The sparks hang on the cell, not the face, so they don't fade and grow with it. They are
    // removed after 0.6 seconds, just past their longest life of 0.55.
    Node& sparks = AddNode(*this, "Sparks");
    sparks.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                        .burst = 12,
                                        .life = {0.3f, 0.55f},
                                        .speed = {120, 320},
                                        .size = {22, 44},
                                        .color = look::kGold,
                                        .additive = true});
    sparks.DestroyAfter(0.6);
}

void CellView::Calm() {
    Dim(false);
    Frame(false);
    // Goes back to "Idle" from whatever clip is playing, not only from the win pulse.
    Pulse(false);
}

// Most cells never move, so the animator is added on first use.
Animator& CellView::Moves() {
    if (!animator_) {
        animator_ = face->Add<Animator>();
        // The flip swaps symbols at 0.2 of its 0.4 seconds, where its zoom reaches 0 and the
        // change can't be seen. The burst shows symbol 0 at its end, once the old one has faded
        // out, and then returns to "Idle". "Add" runs on into the looping "Win", which lasts until
        // another clip is played.
        animator_->Add(Clip("Idle", 1))
            .Add(Clip("Win", kWinPass).Looping().Pulse(0.1f))
            .Add(LandClip("Land", kLandTime))
            .Add(Clip("Flip", 0.4).Zoom(Curve{{0, 1}, {0.5, 0}, {1, 1}}).Call(0.2, [this] { Show(flipsTo_); }))
            .Add(Clip("Burst", 0.3).Zoom(1, 1.35f).FadeOut().Call(0.3, [this] { Show(0); }))
            .Add(Clip("Add", 0.5).Zoom(Curve{{0, 1}, {0.4, 1.3f}, {1, 1}}))
            .Then("Burst", "Idle")
            .Then("Add", "Win");
    }
    return *animator_;
}

// Clips are known by name alone: a different clip under a name already added is ignored, and the
// first one plays.
void CellView::PlayOwn(const Clip& clip) {
    if (!Moves().HasState(clip.Name())) {
        Moves().Add(clip);
    }
    Play(clip.Name());
}

void CellView::Play(std::string_view clip) {
    Moves().Play(clip, 0);
}

}  // namespace gh
