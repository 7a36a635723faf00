// A black veil over its node that fades in and out.
#pragma once

#include <concepts>

#include "engine/Component.h"

namespace gh {

class MaskClass : public Component {
public:
    enum class Maskenum { None, Open, Close };

    Maskenum Status() const { return status_; }
    float Alpha() const;

    // Fades to black, or from black.
    void MaskSwitch(std::same_as<bool> auto open, float seconds) { open ? Open(seconds) : Close(seconds); }
    // Fades to black and straight back.
    void MaskSwitch(float openSeconds, float closeSeconds);

    void OnFrame() override;

private:
    void Open(float seconds);
    void Close(float seconds);

    Maskenum status_ = Maskenum::None;
    float time_ = 0;
    float openTime_ = 0;
    float closeTime_ = 0;
};

}  // namespace gh
