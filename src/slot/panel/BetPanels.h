// The bottom bar of a slot: credit, bet and win, the bet settings, turbo, auto play and the spin button.
//
// It takes the bottom kBetBarHeight units of the screen (kBetBarHeightPortrait while upright); only the spin button, in
// its corner, stands higher. It is drawn on the UI layer, and stays tappable during a win celebration.
//
// Its nodes: CreditText, TotalBetText, WinText, BetButton, TurboButton, AutoButton and SpinButton.
#pragma once

#include "core/text/Phrase.h"
#include "engine/Node.h"

namespace gh {

class Slot_QvGM_Base;

inline constexpr float kBetBarHeight = 114;
inline constexpr float kBetBarHeightPortrait = 300;
inline constexpr int kBetBarOrder = 50;

struct BetPanelOptions {
    bool extraBet = false;        // offers the extra-bet switch
    bool extraBetLevels = false;  // with a button per level of the room
    int turboLevels = 2;          // off included, up to 4; more than 2 only in the games with a button per bet
    Phrase extraBetInfo{};        // what the extra bet buys, in place of the general words
};

// Builds the planes that the open game's kind calls for (steppers or a button per bet; landscape, portrait or both),
// fills game.BetControllerKind and hands the planes to the tool plane.
void BuildBetPanels(Node& scene, Slot_QvGM_Base& game, const BetPanelOptions& options = {});

}  // namespace gh
