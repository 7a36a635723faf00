// For the games' tests: the symbol that falls above a column's new ones as it drops.
#pragma once

#include "engine/Node.h"
#include "games/slots/TopReelCascade/Manager.h"
#include "games/slots/TopReelCascade/Rules.h"
#include "games/slots/TopReelCascade/Window.h"

namespace gh::top_reel_cascade {

// The falling symbol above reel 1 to kColumns, if it was ever made.
inline Node* FakeAbove(CascadeGame& game, int reel) {
    return game.window->columns->ReelAt(reel - 1).Cell(0).GetNode().Parent()->FindChild("FakeIcon");
}

// The first reel whose falling symbol shows, or 0.
inline int ReelWithFakeShowing(CascadeGame& game) {
    for (int reel = 1; reel <= kColumns; ++reel) {
        if (const Node* fake = FakeAbove(game, reel); fake != nullptr && fake->ActiveSelf()) return reel;
    }
    return 0;
}

}  // namespace gh::top_reel_cascade
