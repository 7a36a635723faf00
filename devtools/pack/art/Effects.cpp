// Templates for light and other things without an edge.
#include <cmath>

#include "devtools/pack/Dice.h"
#include "devtools/pack/art/Templates.h"

namespace gh::pack {
namespace {

// The one colour that stands for a palette as light.
Colour LightOf(const Canvas& canvas, const Recipe& recipe) {
    // One sample serves for the whole effect, and callers shape the light by varying its alpha.
    return canvas.PaletteOf(recipe, "palette", "white").At(0.28f);
}

// Draws `puff` in boxes scattered round the middle of `box`.
void Scatter(const Box& box, Dice& dice, int count, float reach, const std::function<void(const Box&)>& puff) {
    for (int i = 0; i < count; ++i) {
        // The turns are evenly spaced and only the distance is rolled, so the puffs cannot all
        // gather on one side.
        const Point at =
            OnEllipse(box, static_cast<float>(i) / static_cast<float>(count), reach * dice.Between(0.6f, 1));
        // The distance is rolled before the size. Swapping the two would change the picture that a
        // seed gives.
        const float size = dice.Between(0.4f, 0.55f);
        puff(Box::Around(at.x, at.y, box.w * size, box.h * size));
    }
}

}  // namespace

// Stacks a blurred halo, a coloured tube and a pale core, in that order so that each stays
// visible. At width 4 they are 10.4, 5.2 and 2.8 wide, so the path must lie well inside the box.
void PaintNeon(Canvas& canvas, const std::string& path, const Box& box, const Palette& palette, float width) {
    const Colour colour = palette.At(0.35f);
    canvas.Blurred(box, 2 + width * 0.5f, [&] { canvas.Stroke(path, colour.Css(), width * 2.6f); });
    canvas.Stroke(path, colour.Css(), width * 1.3f);
    canvas.Stroke(path, colour.Lighter(0.8f).Css(), width * 0.7f);
}

void DrawGlow(Canvas& canvas, const Recipe& recipe, const Box& box) {
    canvas.Glow(box, LightOf(canvas, recipe));
}

void DrawSpark(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Colour colour = LightOf(canvas, recipe);
    canvas.Fill(Star(box.Scaled(0.5f), 8, 0.2f), colour.Alpha(0.7f).Css());
    canvas.Sparkle(box, colour);
}

void DrawSmoke(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Colour colour = LightOf(canvas, recipe);
    // Recipes without a seed share seed 1, so two alike in all else scatter alike.
    Dice dice(recipe.Number("seed", 1));
    // Fills the middle, which the puffs are set round.
    canvas.Glow(box.Scaled(0.8f), colour.Alpha(0.6f));
    Scatter(box, dice, CountOf(recipe, 8), 0.45f, [&](const Box& puff) { canvas.Glow(puff, colour.Alpha(0.55f)); });
}

void DrawBubble(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Colour colour = LightOf(canvas, recipe);
    const Box ball = box.Scaled(0.95f);
    // Alpha climbs from 0.04 to 0.6 outwards, so what lies behind shows through the middle and the
    // ball reads by its edge.
    canvas.Fill(Ellipse(ball), canvas.Outwards({{colour.Alpha(0.04f), colour.Alpha(0.05f), colour.Alpha(0.08f),
                                                 colour.Alpha(0.18f), colour.Alpha(0.6f)}}));
    canvas.Stroke(Ellipse(ball), colour.Alpha(0.8f).Css(), box.Side() * 0.015f);
    PaintGloss(canvas, Ellipse(ball.Part(0.2f, 0.12f, 0.3f, 0.22f)), 0.95f);
    canvas.Glow(ball.Part(0.55f, 0.68f, 0.3f, 0.2f), kWhite.Alpha(0.5f));
}

void DrawRays(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Colour colour = LightOf(canvas, recipe);
    const int count = CountOf(recipe, 14);
    // Ends at alpha 0, so the rays die away and show no cut at their tips.
    const std::string fading =
        canvas.Outwards({{colour.Alpha(0.6f), colour.Alpha(0.4f), colour.Alpha(0.16f), colour.Alpha(0)}});
    // Three bursts with ever narrower rays lie on each other. The core of a ray gets all three
    // coats and its sides only the first, which softens them without a blur.
    for (const float share : {0.55f, 0.38f, 0.2f}) canvas.Fill(Sunburst(box, count, share), fading);
    canvas.Glow(box.Scaled(0.55f), colour);
}

void DrawBurst(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "fire");
    const int count = CountOf(recipe, 13);
    Dice dice(recipe.Number("seed", 1));
    canvas.Glow(box, palette.At(0.7f));
    // From the largest to the smallest, as each layer covers the middle of the one before.
    for (const float layer : {1.0f, 0.72f, 0.46f}) {
        std::vector<Point> spikes;
        for (int i = 0; i < 2 * count; ++i) {
            // Even points are tips and odd ones the hollows between, hence twice the count. One
            // run of rolls serves all three layers, so a new count also reshapes the later ones.
            const float reach = i % 2 ? dice.Between(0.42f, 0.52f) : dice.Between(0.72f, 1);
            spikes.push_back(
                OnEllipse(box, layer + static_cast<float>(i) / static_cast<float>(2 * count), reach * layer));
        }
        // Smaller layers sample earlier in the palette: the edges take 0.8, 0.52 and 0.26.
        canvas.Fill(Polygon(spikes),
                    canvas.Outwards({{palette.At(layer - 0.45f), palette.At(layer - 0.2f).Alpha(0.9f)}}));
    }
    canvas.Glow(box.Scaled(0.45f), kWhite);
}

void DrawNet(Canvas& canvas, const Recipe& recipe, const Box& box) {
    constexpr int kRings = 5;
    const Colour colour = LightOf(canvas, recipe);
    const int count = CountOf(recipe, 14);
    // Leaves 0.035 of the width on each side, enough for the knots on the outer ring, which
    // overhang it by 0.0225.
    const Box net = box.Scaled(0.93f);
    canvas.Fill(Ellipse(net), canvas.Outwards({{colour.Alpha(0.05f), colour.Alpha(0.22f)}}));
    for (int ring = 1; ring <= kRings; ++ring) {
        // The ratio of 0.92 pulls every other point inwards, so the threads sag. The outermost
        // ring is twice as thick.
        canvas.Stroke(Star(net.Scaled(static_cast<float>(ring) / kRings), count, 0.92f), colour.Alpha(0.85f).Css(),
                      box.Side() * (ring == kRings ? 0.016f : 0.008f));
    }
    for (int i = 0; i < count; ++i) {
        const Point end = OnEllipse(net, static_cast<float>(i) / static_cast<float>(count));
        canvas.Stroke(Polyline({{net.CentreX(), net.CentreY()}, end}), colour.Alpha(0.85f).Css(), box.Side() * 0.008f);
        canvas.Fill(Ellipse(Box::Around(end.x, end.y, box.w * 0.045f, box.h * 0.045f)), colour.Lighter(0.6f).Css());
    }
}

void DrawRing(Canvas& canvas, const Recipe& recipe, const Box& box) {
    constexpr int kSweepDots = 12;
    const Palette palette = canvas.PaletteOf(recipe, "palette", "white");
    const float width = recipe.Number("rimWidth", box.Side() * (recipe.Switch("sweep") ? 0.15f : 0.05f));
    // Neon is tested first and so wins over sweep. At width 4 the inset is 13.6 and the halo's
    // stroke reaches out 5.2, leaving 8.4 for the blur.
    if (recipe.Switch("neon")) return PaintNeon(canvas, Ellipse(box.Inset(4 + width * 2.4f)), box, palette, width);
    const Box line = box.Inset(width / 2 + 1);
    if (!recipe.Switch("sweep")) return canvas.Stroke(Ellipse(line), canvas.Down(palette), width);
    // Starts at 1, as a share of 0 would be an invisible dot. Dots grow and brighten along the
    // turn: the third has alpha 0.25 and 0.625 of the full size, the twelfth has both in full.
    for (int i = 1; i <= kSweepDots; ++i) {
        const float share = static_cast<float>(i) / kSweepDots;
        const Point at = OnEllipse(line, share);
        canvas.Fill(Ellipse(Box::Around(at.x, at.y, width, width).Scaled(0.5f + share / 2)),
                    palette.At(0.3f).Alpha(share).Css());
    }
}

void DrawBeam(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Colour colour = LightOf(canvas, recipe);
    // The colours mirror about the white centre, and alpha 0 at both ends leaves the sides of the
    // box unseen.
    canvas.Fill(RoundedBox(box, 0), canvas.Across({{colour.Alpha(0), colour.Alpha(0.25f), colour.Alpha(0.8f), kWhite,
                                                    colour.Alpha(0.8f), colour.Alpha(0.25f), colour.Alpha(0)}}));
}

void DrawBolt(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const int kinks = CountOf(recipe, 12);
    Dice dice(recipe.Number("seed", 1));
    std::vector<Point> points;
    for (int i = 0; i <= kinks; ++i) {
        // The ends stay on the centre line and the points between swing left and right by turns.
        // The widest swing, 0.26, plus half the halo, 0.091, stays within half the box's width.
        const float sway = i == 0 || i == kinks ? 0 : dice.Between(0.03f, 0.26f) * (i % 2 ? 1.0f : -1.0f);
        points.push_back({box.CentreX() + sway * box.w, box.h * static_cast<float>(i) / static_cast<float>(kinks)});
    }
    PaintNeon(canvas, Polyline(points), box, canvas.PaletteOf(recipe, "palette", "cyan"), box.w * 0.07f);
}

void DrawFade(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Colour colour = canvas.PaletteOf(recipe, "palette", "white").Middle();
    // Fades to the same colour at alpha 0, not to transparent black, which would grey the lower
    // part.
    canvas.Fill(RoundedBox(box, 0), canvas.Down({{colour, colour.Alpha(0)}}));
}

}  // namespace gh::pack
