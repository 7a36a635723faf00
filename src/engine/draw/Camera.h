// An orthographic view of the world, for the canvases that name it. It looks at its node's position and rolls with its
// node's rotation; as made, it shows the world just as the screen does.
#pragma once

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

    // Shakes the view by up to `strength` world units, `vibrato` times a second. The node stays where it is.
    void Shake(float duration, float strength, int vibrato = 10, bool fadeOut = true);
    void StopShake() { shake_ = {}; }
    bool IsShaking() const { return shake_.elapsed < shake_.duration; }

    void OnFrame() override;

private:
    struct ShakeState {
        float duration = 0;
        float elapsed = 0;
        float strength = 0;
        int vibrato = 0;
        bool fadeOut = false;
    };

    Vec2 ShakeOffset() const;

    ShakeState shake_;
};

}  // namespace gh
