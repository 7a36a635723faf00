// An orthographic view of the world, for the canvases that name it. It looks at its node's position and rolls with its
// node's rotation; as made, it shows the world just as the screen does.
#pragma once

#include <vector>

#include "base/Math.h"
#include "engine/Node.h"

namespace gh {

class Camera : public Component {
public:
    static constexpr float kBaseSize = 5;

    float orthographicSize = kBaseSize;  // twice the size shows twice as much
    float designUnitsPerUnit = 1;        // the length on screen of one world unit, at the base size

    // Screen points are in design units from the centre, y up.
    Affine WorldToScreenTransform() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    // Shakes the view by up to `strength` world units, `vibrato` swings a second. Each swing heads back the other way,
    // turned off straight back by a chance of up to `randomness` degrees either side; with `fadeOut` each swing is
    // smaller and longer than the one before. The node stays where it is.
    void Shake(float duration, float strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    void StopShake() { shake_ = {}; }
    bool IsShaking() const { return shake_.elapsed < shake_.duration; }

    void OnFrame() override;

private:
    struct ShakeState {
        float duration = 0;
        float elapsed = 0;
        // Where each swing ends, the last back at rest, and when.
        std::vector<Vec2> points;
        std::vector<float> ends;
    };

    Vec2 ShakeOffset() const;

    ShakeState shake_;
};

}  // namespace gh
