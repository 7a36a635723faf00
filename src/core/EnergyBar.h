// What the games tell the floating energy button, which subscribes here.
#pragma once

#include "base/Event.h"
#include "base/Math.h"
#include "base/Shared.h"

namespace gh {

struct EnergyBar : Shared<EnergyBar> {
    // Where the open game wants the button, if the button has no place of its own for that scene.
    Vec3 anchorLandscape;
    Vec3 anchorPortrait;

    Event<> GameAttached;        // a game has started: the red envelope is reset and the bar refreshed
    Event<> RoundStored;         // energy, stars and the red-envelope flag of a round are in the stores
    Event<Vec3> Moved;           // a game wants the button elsewhere for a while, off its controls all the same
    Event<Vec2, Vec3> Anchored;  // the same, from a point of the screen: (0.5, 0) is the middle of the bottom edge

    void 抓取浮動按鈕(Vec3 landscape, Vec3 portrait) {
        anchorLandscape = landscape;
        anchorPortrait = portrait;
        GameAttached.Raise();
    }
    void 更新能量條內容() const { RoundStored.Raise(); }
    void ChangePostion(Vec3 place) const { Moved.Raise(place); }
    void ChangeAnchorPostion(Vec2 anchor, Vec3 place) const { Anchored.Raise(anchor, place); }
};

}  // namespace gh
