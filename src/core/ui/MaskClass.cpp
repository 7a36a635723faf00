/*
 * Fades the node's alpha by one clock, time_: Open counts it up from 0, Close counts it down to 0,
 * and OnFrame turns it into a share of the fade's length.
 */
#include "core/ui/MaskClass.h"

#include "engine/Node.h"

namespace gh {

float MaskClass::Alpha() const {
    return GetNode().alpha;
}

void MaskClass::MaskSwitch(float openSeconds, float closeSeconds) {
    Open(openSeconds);
    // A close time above 0 tells OnFrame to fade back once the veil is black.
    closeTime_ = closeSeconds;
}

void MaskClass::Open(float seconds) {
    time_ = 0;
    openTime_ = seconds;
    status_ = Maskenum::Open;
}

void MaskClass::Close(float seconds) {
    time_ = seconds;
    closeTime_ = seconds;
    status_ = Maskenum::Close;
}

void MaskClass::OnFrame() {
    if (status_ == Maskenum::Open) {
        time_ += Time::Delta();
        const bool done = time_ >= openTime_;
        // Testing for the end first avoids dividing by a length of 0.
        GetNode().alpha = done ? 1 : time_ / openTime_;
        if (done && closeTime_ > 0) {
            Close(closeTime_);
        } else if (done) {
            status_ = Maskenum::None;
        }
    } else if (status_ == Maskenum::Close) {
        time_ -= Time::Delta();
        GetNode().alpha = time_ > 0 ? time_ / closeTime_ : 0;
        if (time_ <= 0) {
            closeTime_ = 0;
            status_ = Maskenum::None;
        }
    }
}

}  // namespace gh
