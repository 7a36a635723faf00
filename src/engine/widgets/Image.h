// A picture stretched over its node's rectangle. Tint and fade it through the node's colour and alpha.
#pragma once

#include <string_view>

#include "engine/Assets.h"
#include "engine/draw/Graphic.h"

namespace gh {

// Which part shows when fillAmount is below 1. The radial fills start at fillStartAngle.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    Sprite sprite;  // empty draws nothing; one with a border is drawn nine-sliced
    bool additive = false;
    bool preserveAspect = false;  // fit inside the rectangle instead of stretching

    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    float fillStartAngle = 90;  // degrees counter-clockwise from the right: 90 is the top

    bool tiled = false;        // repeat at the native size instead of stretching
    Vec2 textureOffset{0, 0};  // scrolls the picture, wrapping around; 1 is its whole width or height

    bool solid = false;      // with no sprite, draw plain colour
    float cornerRadius = 0;  // of a solid image

    // Neither changes the node's size.
    void SetSprite(std::string_view name) { sprite = FindSprite(name); }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    // Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(Painter& painter) override;

private:
    void DrawWhole(Painter& painter, const Rect& rect) const;
    void DrawRepeated(Painter& painter, const Rect& rect) const;
    void DrawSector(Painter& painter, const Rect& rect) const;
};

}  // namespace gh
