// For the games' tests: the symbol that falls above a column's new ones as it drops.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

// At a drop of `removed`, every reel's falling symbol shows, each starting at the row that `startRow` gives for the
// reel and the number of its new symbols. Whether a column took none.
inline bool ExpectEveryReelsFakeFrom(CascadeGame& game, const Cells& removed,
                                     const std::function<float(int reel, int falls)>& startRow) {
    bool oneLosesNothing = false;
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        SCOPED_TRACE(fmt::format("reel {}", reel));
        Reel& shown = reel == kTopReel ? game.window->top->ReelAt(0) : game.window->columns->ReelAt(reel - 1);
        const Node* fake = shown.Cell(0).GetNode().Parent()->FindChild("FakeIcon");
        EXPECT_NE(fake, nullptr);
        if (fake == nullptr) continue;
        EXPECT_TRUE(fake->ActiveSelf());
        const int falls =
            static_cast<int>(std::ranges::count(removed, reel, [](int cell) { return ReelOfCell(cell); }));
        oneLosesNothing = oneLosesNothing || falls == 0;
        const Vec2 start = shown.RowPosition(startRow(reel, falls));
        EXPECT_NEAR(fake->position.x, start.x, 0.5f);
        EXPECT_NEAR(fake->position.y, start.y, 0.5f);
    }
    return oneLosesNothing;
}

}  // namespace gh::top_reel_cascade
