/*
 * Builds and drives a bar that shows either a row of lit labels or a win plate in the same place.
 * AddTo makes the bar hidden, Open brings it in and sets the count, ShowResult swaps the labels
 * for the plate, and CountTo then runs the number up. Close takes both down and must come between
 * a result and the next Open, which leaves the plate as it is.
 */
#include "games/slots/AnchorOdysseyPlus/SpinBar.h"

#include "core/text/Phrase.h"
#include "core/ui/Look.h"

namespace gh::anchor_odyssey_plus {
namespace {

constexpr Vec2 kPlate{172, 96};
constexpr float kCaptionY = 25;
constexpr float kLabelsY = -14;  // the win takes their place at the end
constexpr float kLabelSize = 28;
constexpr float kLabelPitch = 31;

}  // namespace

SpinBar& SpinBar::AddTo(NodeArg parent, std::string_view name, Vec2 at, const SpinBarLook& look) {
    SpinBar& bar = Hidden(AddNode(parent, name, at)).Add<SpinBar>();
    AddImage(bar, "Plate", look.plate, {}, kPlate);
    bar.caption_ =
        look::AddLabel(bar, "Caption", Tr("aop.spins_left"), {0, kCaptionY}, {156, 30}, look::kLabel.Sized(22));
    bar.labels_ = LampRow::AddTo(bar, "Labels", {0, kLabelsY},
                                 {.count = look.labels,
                                  .off = look.labelOff,
                                  .on = look.label,
                                  .size = {kLabelSize, kLabelSize},
                                  .pitch = kLabelPitch});
    Node& score =
        Hidden(AddImage(bar, "ScorePlate", look::PillSprite(look::Tone::Dark), {0, kLabelsY}, {160, 46})).GetNode();
    Text& text = AddText(score, "BarScore", "", {}, {148, 38}, look::kGoldValue.Sized(28));
    bar.score_ = NumberLabel::AddTo(text);
    bar.animator_ = bar.GetNode().Add<Animator>();
    bar.animator_->Add(Clip("In", 0.35).Slide({-60, 0}, {0, 0}).FadeIn());
    bar.animator_->Add(Clip("Change", 0.25).Squash(0.06f));
    bar.animator_->Add(Clip("Result", 0.5).On("ScorePlate").Pop());
    return bar;
}

void SpinBar::Open(int spins) {
    if (!IsOpen()) {
        SetActive(true);
        animator_->Play("In");
    }
    SetPhrase(*caption_, Tr("aop.spins_left"));
    // With three labels, 2 lights two, while 4 or -1 falls outside the range and becomes 0.
    labels_->Show(spins >= 1 && spins <= LabelCount() ? spins : 0);
}

void SpinBar::ClearLabels() {
    labels_->Show(0);
    if (IsOpen()) {
        animator_->Play("Change");
    }
}

void SpinBar::Close() {
    labels_->Show(0);
    // The score's text sits on the plate, so its parent is the plate, whose active flag
    // ShowsResult reads.
    score_->GetNode().Parent()->SetActive(false);
    SetActive(false);
}

void SpinBar::ShowResult() {
    labels_->Show(0);
    score_->Set(0);
    score_->GetNode().Parent()->SetActive(true);
    SetPhrase(*caption_, Tr("slot.total_win"));
    if (!IsOpen()) {
        // A closed bar appears in place without "In", since "Result" is played on it next.
        SetActive(true);
    }
    animator_->Play("Result");
}

void SpinBar::CountTo(double win, float seconds) {
    score_->CountTo(win, seconds);
}

}  // namespace gh::anchor_odyssey_plus
