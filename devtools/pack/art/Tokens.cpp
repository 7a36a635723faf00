// Templates for things that are played with: gems, coins, chips, balls and wheels.
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "base/Strings.h"
#include "devtools/pack/art/Templates.h"

namespace gh::pack {
namespace {

// One flat colour with neither edge nor depth, so that the text looks printed on the ivory of a
// chip or ball instead of raised like a coin's relief.
LetterStyle Printed(const Colour& colour) {
    return {.fill = {{colour}}, .edgeWidth = 0, .depth = 0};
}

// Serves both as the front of a coin and as the hub of the wheel. A figure wins over text, and a
// recipe with neither gets a star, which is what the wheel relies on when it passes an empty
// recipe.
void PaintCoinFace(Canvas& canvas, const Recipe& recipe, const Box& face, const Palette& metal) {
    canvas.Fill(Ellipse(face), canvas.Down(metal));
    canvas.Stroke(Ellipse(face), metal.Dark().Darker(0.3f).Css(), face.h * 0.025f);
    const Box hollow = face.Scaled(0.78f);
    // The stops run against the palette's order, from 0.75 back to 0.35, so the shading is
    // opposite to that of the raised face and the middle looks sunk.
    canvas.Fill(Ellipse(hollow), canvas.Down({{metal.At(0.75f), metal.At(0.35f)}}));
    canvas.Stroke(Ellipse(hollow), canvas.Down({{metal.Dark(), metal.Light()}}), face.h * 0.035f);
    const Palette relief{{metal.Light(), metal.At(0.2f), metal.At(0.55f)}};
    if (recipe.Has("figure")) {
        canvas.DrawFigure(recipe.Word("figure"), face.Scaled(0.56f), relief);
    } else if (recipe.Has("text")) {
        canvas.DrawLetters(recipe.Word("text"), face.Scaled(0.56f), {.fill = relief, .edge = metal.Dark()});
    } else {
        const Box star = face.Scaled(0.58f);
        // The dark copy sits lower by a fortieth of the face's height and must be painted first;
        // what shows of it under the star gives the relief its thickness.
        canvas.Fill(Star(star.Moved(0, face.h * 0.025f), 5, 0.5f, 1), metal.Dark().Css());
        canvas.Fill(Star(star, 5, 0.5f, 1), canvas.Down(relief));
    }
}

}  // namespace

void DrawGem(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "red");
    const Box stone = box.Scaled(0.8f);
    // Both outlines come from the same shape name, so they have equally many corners and corner i
    // of one faces corner i of the other. The facets are built on that pairing.
    const auto outer = CornersOf(recipe.Word("shape", "octagon"), stone);
    const auto inner = CornersOf(recipe.Word("shape", "octagon"), stone.Scaled(0.56f));
    const Palette shades{{palette.Light().Lighter(0.55f), palette.Light(), palette.Middle(), palette.Dark(),
                          palette.Dark().Darker(0.3f)}};
    // Facets are lit from the top left.
    const auto facet = [&](Point a, Point b, Point c, float bias) {
        const float dx = (a.x + b.x + c.x) / 3 - stone.CentreX();
        const float dy = (a.y + b.y + c.y) / 3 - stone.CentreY();
        // Measures how far the facet faces away from the light, from about -1 at the top left to 1
        // at the bottom right. The floor of 1 avoids dividing by zero for a facet at the very
        // centre. A facet straight below the centre gets 0.86, hence shade 0.48 + 0.31 = 0.79
        // before the bias; one straight above gets 0.17, near the light end.
        const float away = (dx * 0.5f + dy * 0.86f) / std::max(std::hypot(dx, dy), 1.0f);
        const std::string paint = shades.At(0.48f + away * 0.36f + bias).Css();
        canvas.Fill(Polygon({a, b, c}), paint);
        // A thin stroke in the facet's own paint covers the hairline gaps that smoothed edges
        // would leave between neighbours.
        canvas.Stroke(Polygon({a, b, c}), paint, 0.5f);
    };
    canvas.Shadowed(box, [&] {
        // Stroked before the facets, which then cover the inner half of the line and leave only
        // its outer half as a contour.
        canvas.Stroke(Polygon(outer), palette.Dark().Darker(0.55f).Css(), box.Side() * 0.035f);
        for (size_t i = 0; i < outer.size(); ++i) {
            const size_t next = (i + 1) % outer.size();
            // The strip between two outer and two inner corners is cut into two triangles. Their
            // opposite biases keep them 0.14 apart in shade even where both face the same way, so
            // the cut stays visible.
            facet(outer[i], outer[next], inner[i], 0.07f);
            facet(outer[next], inner[next], inner[i], -0.07f);
        }
        canvas.Fill(Polygon(inner), canvas.Down({{palette.Middle(), palette.At(0.3f), palette.Light()}}));
        canvas.Stroke(Polygon(inner), kWhite.Alpha(0.55f).Css(), box.Side() * 0.01f);
    });
    canvas.Sparkle(box.Part(0.2f, 0.17f, 0.32f, 0.32f), kWhite);
}

void DrawCoin(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette metal = canvas.PaletteOf(recipe, "palette", "gold");
    const Box face = box.Scaled(0.92f);
    const float angle = recipe.Number("spin", 0) * std::numbers::pi_v<float> / 180;
    // The face narrows with the cosine: a spin of 60 leaves half the breadth. At 90 the cosine is
    // nothing, and the floor of 0.06 keeps a thin sliver instead of a shape without width. Taking
    // the absolute value means the face is never mirrored, so its text stays readable.
    const float breadth = std::max(std::abs(std::cos(angle)), 0.06f);
    // Half the visible thickness, signed by the side on which it shows. At a spin of 60 it is
    // about 0.052 of the width, at 120 about -0.052, so the rim changes sides once the coin has
    // turned past edge-on.
    const float edge = std::sin(angle) * face.w * 0.06f * (std::cos(angle) < 0 ? -1.0f : 1.0f);
    const std::string milling = canvas.Down({{metal.At(0.6f), metal.Dark().Darker(0.2f)}});
    canvas.Fill(Ellipse(Box::Around(face.CentreX() + edge, face.CentreY(), face.w * breadth, face.h)), milling);
    // The back lies at +edge and the front at -edge; this rectangle spans the gap between their
    // centres, so the two ellipses read as one solid body. Without spin it has no width and the
    // front hides the back.
    canvas.Fill(RoundedBox(Box::Around(face.CentreX(), face.CentreY(), 2 * std::abs(edge), face.h), 0), milling);
    // SVG applies the list from right to left: the face's centre goes to x = 0, is squeezed there,
    // and then moves to its final place. Squeezing without the first move would also shift the
    // face sideways.
    canvas.Transformed(
        fmt::format("translate({} 0) scale({} 1) translate({} 0)", face.CentreX() - edge, breadth, -face.CentreX()),
        [&] { PaintCoinFace(canvas, recipe, face, metal); });
}

void DrawChip(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "red");
    const Box face = box.Scaled(0.88f).Moved(0, -box.h * 0.02f);
    canvas.Shadowed(box, [&] {
        canvas.Fill(Ellipse(face.Moved(0, box.h * 0.035f)), palette.Dark().Darker(0.4f).Css());
        canvas.Fill(Ellipse(face), canvas.Down(palette));
        // Eight parts of 45 degrees, each filled to 0.36, give wedges of about 16 degrees. They
        // start at the centre, so the next ellipse has to follow to leave them showing only as
        // marks along the edge.
        canvas.Fill(Sunburst(face, 8, 0.36f), canvas.Down(canvas.PaletteNamed("ivory")));
        canvas.Fill(Ellipse(face.Scaled(0.76f)), canvas.Down(palette));
        canvas.Fill(Ellipse(face.Scaled(0.64f)), canvas.Down(canvas.PaletteNamed("ivory")));
        PaintRim(canvas, Ellipse(face.Scaled(0.64f)), canvas.PaletteNamed("gold"), box.Side() * 0.025f);
    });
    canvas.DrawLetters(recipe.Word("text"), face.Part(0.24f, 0.37f, 0.52f, 0.26f),
                       Printed(palette.Dark().Darker(0.4f)));
}

void DrawBall(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "red");
    const Box ball = box.Scaled(0.9f);
    canvas.Shadowed(box, [&] {
        // The shaded ellipse is half as large again as the ball and shifted up and to the left,
        // which puts the lightest spot off centre. On a round ball the shift is 0.2 of the width,
        // and 0.5 + 0.2 stays within its radius of 0.75, so the whole ball is covered and the clip
        // trims the rest.
        canvas.Clipped(Ellipse(ball), [&] {
            canvas.Fill(
                Ellipse(ball.Scaled(1.5f).Moved(-ball.w * 0.12f, -ball.h * 0.16f)),
                canvas.Outwards({{palette.Light(), palette.Middle(), palette.Dark(), palette.Dark().Darker(0.5f)}}));
            canvas.Glow(ball.Part(0.2f, 0.72f, 0.7f, 0.4f), palette.Light().Alpha(0.6f));
        });
    });
    PaintGloss(canvas, Ellipse(ball.Part(0.2f, 0.04f, 0.56f, 0.34f)), 0.7f);
    if (recipe.Switch("plain") || recipe.Word("text").empty()) {
        canvas.DrawLetters(recipe.Word("text"), ball.Part(0.12f, 0.28f, 0.76f, 0.46f),
                           {.fill = canvas.PaletteNamed("gold")});
        return;
    }
    canvas.Fill(Ellipse(ball.Scaled(0.6f)), canvas.Down(canvas.PaletteNamed("ivory")));
    canvas.DrawLetters(recipe.Word("text"), ball.Part(0.28f, 0.35f, 0.44f, 0.3f), Printed(kBlack.Lighter(0.1f)));
}

void DrawWheel(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const auto labels = recipe.Words("labels");
    const auto figures = recipe.Words("figures");
    const auto palettes =
        recipe.Has("palettes") ? recipe.Words("palettes") : SplitNonEmpty("red,blue,green,purple", ",");
    if (palettes.empty()) throw ContentError("palettes is empty");
    const auto listed = static_cast<int>(std::max(labels.size(), figures.size()));
    // A "count" above the length of a list leaves the remaining segments without a label or
    // figure, and entries beyond the count are not drawn.
    const int count = CountOf(recipe, listed > 0 ? listed : 8);
    const Palette rim = canvas.PaletteOf(recipe, "rim", "gold");
    const Palette gold = canvas.PaletteNamed("gold");
    const float side = box.Side();
    const Box disc = box.Scaled(0.93f);
    const float step = 1 / static_cast<float>(count);
    // Room for a label shrinks as segments grow narrower: eight give 0.219 of the side, sixteen
    // 0.109. The cap of 0.22 holds for wheels with few segments.
    const float room = std::min(side * 1.75f * step, side * 0.22f);
    // Segments of their own widths, in degrees, the first centred at the top; else all alike.
    std::vector<float> spans = recipe.Numbers("spans");
    if (spans.empty()) spans.assign(count, 360 * step);
    if (std::ssize(spans) != count) throw ContentError("spans must give every segment");

    // Starting half a span before the top centres the first segment there. With spans of 90 and
    // 30, start is -45, the first centre 0, start becomes 45 and the second centre 60.
    float start = -spans.front() / 2;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const float width = spans[i] / 360;
        const float degrees = start + spans[i] / 2;
        start += spans[i];
        // Each segment is drawn as if it stood at the top and then turned into place, so its label
        // and figure turn with it and need no angles of their own.
        canvas.Transformed(fmt::format("rotate({} {} {})", degrees, box.CentreX(), box.CentreY()), [&] {
            const std::string segment = Sector(disc, -width / 2, width / 2);
            canvas.Fill(segment, canvas.Down(canvas.PaletteNamed(palettes[i % palettes.size()])));
            canvas.Stroke(segment, rim.At(0.3f).Css(), side * 0.007f);
            Box place = Box::Around(box.CentreX(), box.CentreY() - side * 0.35f, room, room * 0.62f);
            if (i < labels.size()) {
                canvas.DrawLetters(labels[i], place, {.fill = canvas.PaletteNamed("ivory")});
                // Below a label the figure moves towards the hub and shrinks; without a label it
                // has the whole place to itself.
                place = place.Moved(0, room * 0.6f).Scaled(0.62f);
            }
            // The word "none" holds a position in the list, so that later figures stay on their
            // own segments.
            if (i < figures.size() && figures[i] != "none") {
                canvas.DrawFigure(figures[i],
                                  Box::Around(place.CentreX(), place.CentreY(), place.w, place.w).Scaled(0.85f), gold);
            }
        });
    }
    PaintRim(canvas, Ellipse(disc), rim, side * 0.055f);
    // Two lamps for each average segment, evenly spaced even when the spans differ: eight segments
    // give sixteen lamps, 22.5 degrees apart.
    for (int i = 0; i < 2 * count; ++i) {
        const Point at = OnEllipse(disc, step / 2 * static_cast<float>(i));
        const Box lamp = Box::Around(at.x, at.y, side * 0.026f, side * 0.026f);
        canvas.Fill(Ellipse(lamp.Scaled(1.3f)), rim.Dark().Darker(0.3f).Css());
        canvas.Fill(Ellipse(lamp), kWhite.Css());
    }
    canvas.Glow(box.Scaled(0.36f), kBlack.Alpha(0.7f));
    PaintCoinFace(canvas, {}, box.Scaled(0.19f), rim);
}

}  // namespace gh::pack
