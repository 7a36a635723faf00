// The base of everything that is drawn. A node is drawn before its children, and they in their order, unless a Canvas
// says otherwise.
#pragma once

#include "base/Math.h"
#include "engine/Node.h"

namespace gh {

class Painter;

// A component that takes part in drawing or in hit testing.
class Visual : public Component {
public:
    enum class Role { Graphic, Canvas, Mask, PointerHandler, InputGroup };

    Visual* AsVisual() final { return this; }
    Role GetRole() const { return role_; }

protected:
    explicit Visual(Role role) : role_(role) {}

private:
    Role role_;
};

class Graphic : public Visual {
public:
    Graphic() : Visual(Role::Graphic) {}

    // Called only when a picture is wanted, so it must change nothing that the app can observe.
    virtual void Draw(Painter& painter) = 0;

    // Whether a tap inside the node's rectangle stops here. Off, a graphic lets taps through to what lies behind it:
    // turn it on for the back of a page or dialog.
    bool blocksPointer = false;
};

}  // namespace gh
