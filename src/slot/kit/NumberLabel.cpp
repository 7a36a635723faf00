/*
 * Writes an amount into the text on its own node, at once, over time or from a source each frame.
 */
#include "slot/kit/NumberLabel.h"

#include "core/Stores.h"

namespace gh {

NumberLabel& NumberLabel::AddTo(Text& text) {
    return text.GetNode().Add<NumberLabel>();
}

void NumberLabel::Set(double value) {
    Tweens::Kill(*this);
    Write(value);
}

Tween NumberLabel::CountTo(double value, double seconds) {
    // The new count starts from the number last written, so replacing a running count makes no
    // jump.
    Tweens::Kill(*this);
    return Tweens::Value(*this, value_, value, seconds, [this](double now) { Write(now); }).SetEase(Ease::Linear);
}

void NumberLabel::OnFrame() {
    if (source_) {
        Write(source_());
    }
}

void NumberLabel::Write(double value) {
    value_ = value;
    GetNode().Get<Text>().SetText(format ? format(value) : ScoreText(value));
}

}  // namespace gh
