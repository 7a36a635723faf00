// The picture templates. Each draws a recipe into a box; Picture.cpp lists them and adds what they all can do.
#pragma once

#include <array>

#include "devtools/pack/art/Canvas.h"

namespace gh::pack {

using Border = std::array<float, 4>;  // left, top, right, bottom

// Emblems.cpp
void DrawSymbol(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawLetter(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawBareFigure(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawTitle(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawTile(Canvas& canvas, const Recipe& recipe, const Box& box);

// Controls.cpp
void DrawPanel(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawFrame(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawPill(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawButton(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawRibbon(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawBar(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawShape(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawLineIcon(Canvas& canvas, const Recipe& recipe, const Box& box);
// The border functions take the same recipe and box as the drawing templates but no canvas, so a
// caller can ask for the four widths without drawing anything.
Border PanelBorder(const Recipe& recipe, const Box& box);
Border FrameBorder(const Recipe& recipe, const Box& box);
Border CapsuleBorder(const Recipe& recipe, const Box& box);
Border RibbonBorder(const Recipe& recipe, const Box& box);

// Parts of controls that other templates use too.
void PaintRim(Canvas& canvas, const std::string& path, const Palette& rim, float width);
// Takes a finished outline rather than a box, so the caller decides where the shine lies; DrawBall
// passes an ellipse over the ball's upper part with a strength of 0.7.
void PaintGloss(Canvas& canvas, const std::string& path, float strength);
void PaintRibbon(Canvas& canvas, const Box& box, const Palette& cloth, const Palette& rim);

// Tokens.cpp
void DrawGem(Canvas& canvas, const Recipe& recipe, const Box& box);
// The recipe's "spin" is in degrees: 0 shows the full face and 90 a coin seen nearly edge-on.
void DrawCoin(Canvas& canvas, const Recipe& recipe, const Box& box);
// The chip's face is the same for all recipes of one palette; beyond that only "text" is read, and
// a "figure" has no effect here.
void DrawChip(Canvas& canvas, const Recipe& recipe, const Box& box);
// With "text" the ball carries an ivory disc, unless "plain" is set, in which case the letters lie
// on the ball itself.
void DrawBall(Canvas& canvas, const Recipe& recipe, const Box& box);
// Throws ContentError when "palettes" is given but empty, or when "spans" has a different number
// of entries than the wheel has segments. Without "count", the longer of "labels" and "figures"
// suggests the number of segments, and 8 stands in when both are empty.
void DrawWheel(Canvas& canvas, const Recipe& recipe, const Box& box);

// Effects.cpp
void DrawGlow(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawSpark(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawSmoke(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawBubble(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawRays(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawBurst(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawNet(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawRing(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawBeam(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawBolt(Canvas& canvas, const Recipe& recipe, const Box& box);
void DrawFade(Canvas& canvas, const Recipe& recipe, const Box& box);
void PaintNeon(Canvas& canvas, const std::string& path, const Box& box, const Palette& palette, float width);

// Backdrop.cpp
void DrawBackdrop(Canvas& canvas, const Recipe& recipe, const Box& box);

// The recipe's "count", kept to what can be drawn.
int CountOf(const Recipe& recipe, int fallback);

}  // namespace gh::pack
