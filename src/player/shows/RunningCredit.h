// The credit while a reward is being presented. The server has paid the whole reward already; this stands in for the
// scene's own display, and grows by each piece as it is opened. It is swapped back whenever it is hidden.
#pragma once

#include <optional>

#include "core/store/InterfaceInfomation.h"
#include "engine/Build.h"

namespace gh {

class MoneyController;

// How a scene lets the running credit stand in for its own display: in which look, or not at all.
struct CreditStandIn {
    // Empty where the scene's own look stays.
    std::optional<TextStyle> style;
    // Of the whole display, and of its text inside it.
    Vec3 scale{1, 1, 1};
    Vec3 textScale{1, 1, 1};
    // The scene that sizes the display by the length of the credit it opens with.
    bool scaledByLength = false;
};
// The scale of a display sized by the length of its text.
Vec3 StandInScaleForLength(std::size_t characters);
// Nothing for a scene that keeps its own display through a reward. The games that turn with the device write it from
// the left while they stand upright.
std::optional<CreditStandIn> CreditStandInOf(std::string_view scene, Orientation game = Orientation::Horizontal);

class RunningCredit : public Component {
public:
    static RunningCredit& Add(Node& stage);

    // Before a claim is sent.
    void TakeSnapshot();
    // Does nothing for a credit too large to be displayed, or in a scene that keeps its own display.
    void SwapIn();
    // The text gives a little jump with the count, unless `stirs` is off.
    void Count(double amount, bool stirs = true);

    void OnDisable() override;

private:
    double CreditNumber = 0;
    Ref<Text> text_;
    TextStyle ownStyle_;
    Ref<Node> swappedOut_;
};

// Fifteen pairs of coins, a tenth of a second apart, from a node to the scene's credit display.
Routine MoneyBuild(MoneyController& coins, const Node& from);

}  // namespace gh
