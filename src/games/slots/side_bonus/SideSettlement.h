// The left and right bonus settlements: a panel over the reels for each side that won, with the side's name and its
// win, and a score plate under the side's counter. When both sides won, the two panels stack into one: the left
// side's above, the right side's below, on the left panel's picture.
#pragma once

#include "engine/Build.h"
#include "games/slots/side_bonus/Rules.h"

namespace gh::side_bonus {

class SideSettlement {
public:
    // The panels over the reels, at the centre of the stage; the plates under the two counters.
    void Build(Node& stage, Node& leftCounter, Node& rightCounter);

    // The plates of the sides with symbols show their wins, and the panels take their places: stacked when both
    // sides have symbols.
    void Place(const SideBonus& left, const SideBonus& right);
    // The panels of the sides that Place found.
    void Open();
    // The panels fold away quickly.
    void Close();
    // Panels and plates.
    void Clear();

    bool Stacked() const { return stacked_; }
    bool IsOpen(int symbol) const;

private:
    struct Side {
        Ref<Node> panel;
        Ref<Node> picture;
        Ref<Node> caption;
        Ref<Text> value;
        Ref<Node> plate;
        Ref<Text> plateValue;
        bool won = false;
    };

    void BuildSide(Node& stage, Node& counter, Side& side, const Phrase& caption);

    Side left_, right_;
    bool stacked_ = false;
};

}  // namespace gh::side_bonus
