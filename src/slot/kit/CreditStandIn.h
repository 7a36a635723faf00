// A figure that takes the credit's place in every bet bar for a while, under a caption of its own: the running
// total of a feature, say. A tap on it switches the money unit, as one on the credit does.
#pragma once

#include <functional>

#include "core/text/Phrase.h"
#include "engine/Build.h"

namespace gh {

class NumberLabel;

class CreditStandIn {
public:
    // A box beside each bar's credit box, of its size. Its value is called `name`, the box `name` + "Box". The bars
    // must be built.
    void AddTo(Node& scene, std::string_view name, const Phrase& caption);

    // Takes the credit's place and shows the amount, read from `amount` every frame.
    void Show(std::function<double()> amount);
    // How the amount is written; by default as a score (ScoreText).
    std::function<std::string(double)> format;
    // Gives the place back to the credit.
    void Hide();
    bool IsShown() const { return shown_; }

private:
    struct Box {
        Ref<Node> credit;
        Ref<Node> box;
        Ref<NumberLabel> value;
    };
    std::vector<Box> boxes_;
    bool shown_ = false;
};

}  // namespace gh
