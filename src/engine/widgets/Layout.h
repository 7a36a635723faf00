// Components that place their node's active children, after every frame's late callbacks. They move the children, and a
// grid sizes them too.
#pragma once

#include "base/Math.h"
#include "engine/Component.h"
#include "engine/widgets/TextStyle.h"

namespace gh {

class Layout : public Component {
public:
    Vec2 padding{0, 0};  // inside the node's rectangle: left and right, top and bottom
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool fitContent = false;  // grow and shrink the node with its children, as a scroll view's content needs
    Vec2 minSize;             // below which it doesn't shrink

    // Places them now, for code that reads positions in the frame it adds children.
    virtual void Apply() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The top left corner of a block of that size, aligned in the node's rectangle.
    Vec2 BlockCorner(const Rect& rect, Vec2 block) const;
    void Fit(Vec2 block);
};

// A row from the left, or a column from the top.
class LinearLayout : public Layout {
public:
    bool vertical = false;
    float spacing = 0;
    bool reverse = false;

    void Apply() override;
};

class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  // filled row by row; with neither set, as many columns as fit
    int rows = 0;     // used if columns is 0: filled column by column, for a grid that scrolls sideways

    void Apply() override;
};

// Marks a child that layouts leave alone.
class IgnoreLayout : public Component {};

}  // namespace gh
