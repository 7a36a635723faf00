// The bar beside the watch grid that counts the spins left, one of each kind: a won game's bar has three labels, a
// bought game's five. Label n lights n of them; a count out of range lights none. At the end the bar turns to show
// what the game has won, counting up column by column.
#pragma once

#include "engine/motion/Animator.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/NumberLabel.h"

namespace gh::anchor_odyssey_plus {

struct SpinBarLook {
    std::string plate;  // the bar's picture
    std::string label, labelOff;
    int labels = 3;
};

class SpinBar : public Component {
public:
    static SpinBar& AddTo(NodeArg parent, std::string_view name, Vec2 at, const SpinBarLook& look);

    // Slides the bar in, unless it is in, and lights label `spins`.
    void Open(int spins);
    // Every label goes out, as the count changes.
    void ClearLabels();
    void Close();
    // The labels go out and the bar shows its win, from nothing.
    void ShowResult();
    void CountTo(double win, float seconds);

    int Lit() const { return labels_->Lit(); }
    int LabelCount() const { return labels_->Count(); }
    bool IsOpen() const { return GetNode().ActiveSelf(); }
    bool ShowsResult() const { return score_->GetNode().Parent()->ActiveSelf(); }

private:
    Ref<Animator> animator_;
    Ref<Text> caption_;
    Ref<LampRow> labels_;
    Ref<NumberLabel> score_;
};

}  // namespace gh::anchor_odyssey_plus
