// A text that shows an amount, and can count up to another or follow a changing one.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"

namespace gh {

class NumberLabel : public Component {
public:
    static NumberLabel& AddTo(Text& text);

    void Set(double value);
    // It can be awaited. Set, or another count, ends it.
    Tween CountTo(double value, double seconds);
    // Reads the value every frame.
    void Follow(std::function<double()> source) { source_ = std::move(source); }
    double Value() const { return value_; }

    // By default ScoreText.
    std::function<std::string(double)> format;

    void OnFrame() override;

private:
    void Write(double value);

    std::function<double()> source_;
    double value_ = 0;
};

}  // namespace gh
