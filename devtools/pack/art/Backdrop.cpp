// The backdrop template: a sky, and scenery in colours taken from it. Nothing here blurs, which is slow at this size.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Strings.h"
#include "devtools/pack/Dice.h"
#include "devtools/pack/art/Templates.h"

namespace gh::pack {
namespace {

// What every piece of scenery draws with. They all throw the same dice, so one more throw anywhere
// changes whatever is drawn after it. Positions run from 0 to box.w and box.h, which takes the box
// to start at the origin.
struct Landscape {
    Canvas& canvas;
    Box box;
    Palette sky;
    Palette ground;
    Dice dice;

    float Unit() const { return box.Side(); }
    Colour Shine() const { return sky.Dark().Towards(sky.Light(), 0.2f).Lighter(0.6f); }
    // Land pales towards the sky with `distance`, from 0 to 1.
    Colour Land(float distance) const { return ground.At(1 - distance).Towards(sky.At(0.75f), distance * 0.5f); }

    // A square somewhere between two heights; sizes are shares of the shorter side.
    Box Somewhere(float top, float bottom, float smallest, float largest) {
        // Three statements, not three arguments of one call: C++ leaves the order of arguments
        // open, and the throws must come in a fixed order for a seed to give the same picture.
        const float x = dice.Between(0, box.w);
        const float y = dice.Between(top, bottom) * box.h;
        const float size = dice.Between(smallest, largest) * Unit();
        return Box::Around(x, y, size, size);
    }

    // Closes the line through the bottom right and then the bottom left corner, so the line has to
    // run from left to right. The gradient spans the shape itself: `top` is the colour at the
    // highest crest.
    void FillBelow(std::vector<Point> line, const Colour& top, const Colour& bottom) {
        line.push_back({box.w, box.h});
        line.push_back({0, box.h});
        canvas.Fill(Polygon(line), canvas.Down({{top, bottom}}));
    }

    // `level` is a share of the box's height, `height` and `length` are shares of its shorter
    // side. A full wave is 2 pi times `length` wide: 0.2 on a side of 1000 gives about 1257. The
    // second sine, 2.3 times as fast, keeps the crests from looking alike; together they stray at
    // most 1.4 times `height` from the level.
    std::vector<Point> Wave(float level, float height, float length) {
        constexpr float kStep = 6;
        const float phase = dice.Between(0, 6);
        std::vector<Point> line;
        // Runs up to one step past the box, so that the last point is never short of the right
        // edge: a width of 100 ends at 102.
        for (float x = 0; x < box.w + kStep; x += kStep) {
            const float angle = x / (length * Unit()) + phase;
            line.push_back(
                {x, box.h * level + Unit() * height * (std::sin(angle) + 0.4f * std::sin(angle * 2.3f + phase))});
        }
        return line;
    }
};

// Farthest first, because each nearer layer is painted over the one before.
constexpr float kDistances[] = {0.9f, 0.5f, 0.1f};

void Bokeh(Landscape& l) {
    for (int i = 0; i < 46; ++i) {
        const Box spot = l.Somewhere(0, 1, 0.02f, 0.15f);
        const Colour colour = l.sky.At(l.dice.Between(0, 1)).Vivid().Lighter(0.35f).Alpha(l.dice.Between(0.04f, 0.15f));
        // Three equal stops keep the inner half of the disc flat, and the last two fade it out: a
        // soft edge from a gradient alone.
        l.canvas.Fill(Ellipse(spot),
                      l.canvas.Outwards({{colour, colour, colour, colour.Alpha(0.8f), colour.Alpha(0)}}));
    }
}

void Stars(Landscape& l) {
    for (int i = 0; i < 150; ++i) {
        const Box star = l.Somewhere(0, 0.7f, 0.0015f, 0.0042f);
        // Stars dim on their way down. At 0.7 of the height, the lowest they are placed, about
        // 0.95 - 0.84 = 0.11 is left; a band reaching below 0.79 would make the alpha negative.
        l.canvas.Fill(Ellipse(star), kWhite.Alpha(0.95f - star.y / l.box.h * 1.2f).Css());
    }
    for (int i = 0; i < 10; ++i) l.canvas.Sparkle(l.Somewhere(0, 0.5f, 0.015f, 0.035f), l.Shine().Alpha(0.8f));
}

void Rays(Landscape& l) {
    // The circle is 1.1 diagonals wide, so its radius is 0.55 of one, and the farthest corner is
    // at most 0.54 away from a centre at 0.46 of the height. On 1600 by 900 that is a radius of
    // 1010 against 936.
    const float reach = std::hypot(l.box.w, l.box.h) * 1.1f;
    const Box circle = Box::Around(l.box.CentreX(), l.box.h * 0.46f, reach, reach);
    l.canvas.Fill(Sunburst(circle, 22, 0.5f), l.canvas.Outwards({{l.Shine().Alpha(0.24f), l.Shine().Alpha(0)}}));
    l.canvas.Glow(circle.Scaled(0.6f), l.Shine().Alpha(0.22f));
}

void Sun(Landscape& l) {
    // High on the right, while the moon is high on the left, so a recipe can name both.
    const Box sun = Box::Around(l.box.w * 0.91f, l.box.h * 0.3f, l.Unit() * 0.18f, l.Unit() * 0.18f);
    l.canvas.Glow(sun.Scaled(4.5f), Colour{1, 0.82f, 0.45f, 0.5f});
    l.canvas.Fill(Ellipse(sun), l.canvas.Down(l.canvas.PaletteNamed("#fffbe0,#ffd470")));
}

void Moon(Landscape& l) {
    const Box moon = Box::Around(l.box.w * 0.09f, l.box.h * 0.24f, l.Unit() * 0.17f, l.Unit() * 0.17f);
    l.canvas.Glow(moon.Scaled(3.6f), Colour{0.8f, 0.88f, 1, 0.36f});
    l.canvas.Fill(Ellipse(moon), l.canvas.Down(l.canvas.PaletteNamed("#fffef0,#d8dcf0")));
    // Shares of the moon's own box, chosen to lie inside the disc, since nothing clips them. The
    // largest is centred 0.24 from the middle with a radius of 0.14, and the disc's radius is 0.5.
    for (const Box& crater :
         {moon.Part(.2f, .25f, .22f, .22f), moon.Part(.55f, .5f, .28f, .28f), moon.Part(.28f, .66f, .13f, .13f)}) {
        l.canvas.Fill(Ellipse(crater), Colour{0.4f, 0.42f, 0.6f, 0.16f}.Css());
    }
}

void Clouds(Landscape& l) {
    for (int i = 0; i < 8; ++i) {
        const Box spot = l.Somewhere(0.06f, 0.5f, 0.2f, 0.4f);
        const Box cloud = spot.Part(0, 0.3f, 1, 0.4f);
        // The base and the three puffs are one path. As separate shapes their translucent paint
        // would add up where they overlap, and each would have a gradient of its own.
        l.canvas.Fill(RoundedBox(cloud.Part(0, 0.55f, 1, 0.45f), cloud.h) +
                          Ellipse(cloud.Part(0.14f, 0.24f, 0.3f, 0.72f)) + Ellipse(cloud.Part(0.33f, 0, 0.38f, 0.95f)) +
                          Ellipse(cloud.Part(0.6f, 0.32f, 0.26f, 0.62f)),
                      l.canvas.Down({{l.Shine().Lighter(0.7f).Alpha(0.42f), l.Shine().Alpha(0.1f)}}));
    }
}

void Mountains(Landscape& l) {
    for (const float distance : {0.9f, 0.6f}) {
        // The far range stands on 1.08 - 0.27 = 0.81 of the height and the near one on 0.9. Peaks
        // are scaled by `distance` too, so the near range is lower and leaves the far one in view.
        const float foot = l.box.h * (1.08f - distance * 0.3f);
        const Colour rock = l.Land(distance).Darker(0.12f);
        const Colour haze = rock.Towards(l.sky.At(0.85f), 0.4f);
        // The land below starts in the haze that the mountains end in, and one unit higher than
        // their feet, so that no seam shows between them.
        l.canvas.Fill(RoundedBox({0, foot - 1, l.box.w, l.box.h}, 0), l.canvas.Down({{haze, l.Land(0.2f)}}));
        for (float x = 0; x < l.box.w + l.Unit() * 0.2f; x += l.Unit() * l.dice.Between(0.22f, 0.4f)) {
            const float height = l.Unit() * l.dice.Between(0.28f, 0.48f) * distance;
            // Measures from the middle of the mountain's foot in units of its height: at(0, 1) is
            // the summit and at(1.2, 0) the right end of the foot.
            const auto at = [&](float across, float up) { return Point{x + across * height, foot - up * height}; };
            const float shoulder = l.dice.Between(0.5f, 0.7f);
            std::vector<Point> lit{at(0, 1), at(0.24f, 0.74f), at(0.36f, shoulder), at(0.52f, shoulder - 0.06f),
                                   at(1.2f, 0)};
            // Both outlines share the slope from the summit down to the right. The whole then
            // returns up the left slope, the lit side up a jagged line near the middle; so the
            // copy has to be made before `lit` gets its own points.
            std::vector<Point> whole = lit;
            whole.insert(whole.end(),
                         {at(-1.2f, 0), at(-0.5f, 1.1f - shoulder), at(-0.36f, 1.14f - shoulder), at(-0.16f, 0.84f)});
            lit.insert(lit.end(), {at(0.3f, 0), at(0.02f, 0.3f), at(0.12f, 0.5f), at(-0.04f, 0.72f)});
            l.canvas.Fill(Polygon(whole), l.canvas.Down({{rock, rock, haze}}));
            l.canvas.Fill(Polygon(lit), l.canvas.Down({{l.Shine().Alpha(0.34f), l.Shine().Alpha(0)}}));
        }
    }
}

void Hills(Landscape& l) {
    for (const float distance : kDistances) {
        // The levels are 0.74, 0.81 and 0.88 of the height, so a strip of each farther hill stays
        // visible above the next.
        l.FillBelow(l.Wave(0.9f - distance * 0.18f, 0.035f, 0.2f), l.Land(distance), l.Land(distance).Darker(0.3f));
    }
}

void Dunes(Landscape& l) {
    for (const float distance : kDistances) {
        const Colour sand = l.Land(distance).Towards(l.sky.Dark(), 0.4f);
        // Kept in a variable because the fill and the line along the crest need the same wave; a
        // second call would throw the dice again and give another one.
        const auto crest = l.Wave(0.92f - distance * 0.17f, 0.028f, 0.28f);
        l.FillBelow(crest, sand, sand.Darker(0.45f));
        l.canvas.Stroke(Polyline(crest), l.Shine().Alpha(0.25f).Css(), 2);
    }
}

void Forest(Landscape& l) {
    for (const float distance : kDistances) {
        const float foot = l.box.h * (0.98f - distance * 0.16f);
        std::string trees = RoundedBox({0, foot - 1, l.box.w, l.box.h}, 0);
        for (float x = 0; x < l.box.w; x += l.Unit() * l.dice.Between(0.04f, 0.11f)) {
            const float towardsEdge = std::abs(x / l.box.w - 0.5f) * 2;
            // Trees grow towards the sides and leave the middle open: the factor is 1 at the
            // centre and 2.3 at either edge.
            const float height = l.Unit() * l.dice.Between(0.12f, 0.24f) * (1 + towardsEdge * towardsEdge * 1.3f);
            // Each tier is a triangle that starts higher and is narrower than the last. The first
            // reaches from 0 to 0.5 of the height and the second starts at 0.22, so they overlap;
            // the last one ends at 0.96.
            for (const float tier : {1.0f, 0.78f, 0.55f, 0.34f}) {
                const float base = foot - height * (1 - tier);
                const float half = height * 0.24f * tier;
                trees += Polygon({{x - half, base}, {x, base - height * (0.2f + 0.3f * tier)}, {x + half, base}});
            }
        }
        l.canvas.Fill(trees, l.Land(distance).Css());
    }
}

void Bamboo(Landscape& l) {
    for (const float distance : kDistances) {
        std::string stalks;
        for (int i = 0; i < 6; ++i) {
            // Near stalks keep to the outer 0.105 of the width while far ones may come in as far
            // as 0.305, again to leave the middle open. Odd stalks stand on the left, even ones on
            // the right.
            const float inwards = l.dice.Between(0, 0.08f + distance * 0.25f);
            const float x = l.box.w * (i % 2 ? inwards : 1 - inwards);
            const float width = l.Unit() * (0.04f - distance * 0.024f);
            // Starts up to one segment above the box, so that the joints of different stalks don't
            // line up. A segment takes five widths but is drawn 4.85 long, and the gap is the
            // joint.
            for (float y = -l.dice.Between(0, width * 5); y < l.box.h; y += width * 5) {
                stalks += RoundedBox({x - width / 2, y, width, width * 4.85f}, width * 0.25f);
                const float reach = width * l.dice.Between(-5, 5);
                // A leaf at the joint, in relative coordinates: one curve goes out by `reach` and
                // the other comes back to the start. A negative `reach` puts it on the left.
                stalks += fmt::format("M{},{} q{},{} {},{} q{},{} {},{} Z", x, y, reach / 2, -width, reach,
                                      width * 0.4f, -reach / 2, width * 0.2f, -reach, -width * 0.4f);
            }
        }
        l.canvas.Fill(stalks, l.Land(distance).Css());
    }
}

void City(Landscape& l) {
    const float pane = l.Unit() * 0.009f;
    for (const float distance : {0.8f, 0.2f}) {
        std::string towers;
        std::string windows;
        for (float x = 0; x < l.box.w;) {
            const float width = l.Unit() * l.dice.Between(0.06f, 0.12f);
            const float top = l.box.h - l.Unit() * (l.dice.Between(0.14f, 0.4f) + distance * 0.24f);
            // One unit wider than its place, so that no sky shows between neighbours.
            towers += RoundedBox({x, top, width + 1, l.box.h}, 0);
            // Windows take every third pane's height and every second pane's width. The dice are
            // thrown for each window, lit or not, so a box of another size changes what follows as
            // well.
            for (float y = top + 2 * pane; y < l.box.h; y += 3 * pane) {
                for (float paneX = x + pane; paneX < x + width - 2 * pane; paneX += 2 * pane) {
                    if (l.dice.Chance(0.3f)) windows += Polygon(CornersOf("rect", {paneX, y, pane, pane * 1.4f}));
                }
            }
            x += width;
        }
        l.canvas.Fill(towers, l.Land(distance).Css());
        l.canvas.Fill(windows, Colour{1, 0.86f, 0.5f, 0.75f - distance * 0.6f}.Css());
    }
}

void Sea(Landscape& l) {
    const Palette water = l.canvas.PaletteNamed("ocean");
    for (const float depth : {0.0f, 0.25f, 0.5f, 0.75f}) {
        const Colour colour = water.At(0.2f + depth).Towards(l.sky.Middle(), 0.3f);
        // With a depth of 0 the first wave has no height, which makes it a level horizon at 0.68.
        // The others come at 0.76, 0.84 and 0.92, each rougher and longer than the last.
        const auto crest = l.Wave(0.68f + depth * 0.32f, depth * 0.016f, 0.03f + depth * 0.05f);
        l.FillBelow(crest, colour, colour.Darker(0.3f));
        l.canvas.Stroke(Polyline(crest), kWhite.Alpha(0.3f).Css(), 1.5f + depth * 3);
    }
}

// Beams from the top edge to the bottom, one in each of `count` equal slots. A positive `lean`
// spreads their feet away from the middle and a negative one draws them in: in a box 1000 wide, a
// beam at 900 lands at 1100 with 0.5 and at 720 with -0.45.
void LightShafts(Landscape& l, int count, float lean, const Colour& colour) {
    for (int i = 0; i < count; ++i) {
        const float x = l.box.w * (static_cast<float>(i) + l.dice.Between(0.2f, 0.8f)) / static_cast<float>(count);
        const float foot = x + (x - l.box.CentreX()) * lean;
        const float width = l.Unit() * l.dice.Between(0.07f, 0.2f);
        const std::string light = l.canvas.Down({{colour, colour.Alpha(0.35f), colour.Alpha(0)}});
        // Five beams of shrinking width on one axis: their faint paint adds up towards the centre,
        // which gives soft edges.
        for (const float w : {width, width * 0.85f, width * 0.7f, width * 0.55f, width * 0.4f}) {
            l.canvas.Fill(Polygon({{x - w / 6, 0}, {x + w / 6, 0}, {foot + w, l.box.h}, {foot - w, l.box.h}}), light);
        }
    }
}

void Underwater(Landscape& l) {
    // Centred on the top edge, so that only its lower half shows, as light from the surface.
    l.canvas.Glow(l.box.Part(0, -0.5f, 1, 1), l.sky.Light().Lighter(0.5f).Alpha(0.45f));
    LightShafts(l, 7, 0.5f, kWhite.Alpha(0.036f));
    for (int i = 0; i < 36; ++i) {
        const Box bubble = l.Somewhere(0.05f, 0.95f, 0.006f, 0.026f);
        l.canvas.Stroke(Ellipse(bubble), kWhite.Alpha(0.2f).Css(), 1.2f);
        l.canvas.Fill(Ellipse(bubble.Part(0.2f, 0.2f, 0.25f, 0.25f)), kWhite.Alpha(0.35f).Css());
    }
}

void Reef(Landscape& l) {
    constexpr const char* kGrowths[] = {"gi:coral", "gi:algae", "gi:high-grass", "gi:coral", "gi:algae"};
    constexpr const char* kColours[] = {"pink", "emerald", "teal", "orange", "purple"};
    for (const float distance : kDistances) {
        const auto bed = l.Wave(0.97f - distance * 0.13f, 0.018f, 0.16f);
        for (int i = 0; i < 8; ++i) {
            const Point foot = bed[l.dice.Below(static_cast<int>(bed.size()))];
            const float size = l.Unit() * l.dice.Between(0.1f, 0.24f);
            // Picks the growth and its colour together, so both lists need the same length. Coral
            // and algae are listed twice to come in two colours.
            const int kind = l.dice.Below(std::size(kGrowths));
            const Colour colour =
                l.canvas.PaletteNamed(kColours[kind]).Middle().Towards(l.Land(distance), 0.5f + distance * 0.45f);
            // Reaches 0.14 of its size below the crest. The bed is filled afterwards and covers
            // the roots.
            l.canvas.DrawSilhouette(kGrowths[kind], Box::Around(foot.x, foot.y - size * 0.36f, size, size), colour);
        }
        l.FillBelow(bed, l.Land(distance), l.Land(distance).Darker(0.3f));
    }
}

void Snow(Landscape& l) {
    for (int i = 0; i < 140; ++i) l.canvas.Glow(l.Somewhere(0, 1, 0.005f, 0.02f), kWhite.Alpha(0.85f));
}

void Embers(Landscape& l) {
    for (int i = 0; i < 90; ++i) l.canvas.Glow(l.Somewhere(0.2f, 1, 0.005f, 0.024f), Colour{1, 0.72f, 0.25f, 0.85f});
}

void Lattice(Landscape& l) {
    const float cell = l.Unit() / 9;
    // Gathered into one path, so that the translucent lines don't darken where figures touch or
    // cross.
    std::string lines;
    for (float y = 0; y < l.box.h + cell; y += cell) {
        for (float x = 0; x < l.box.w + cell; x += cell) {
            const Box place = Box::Around(x, y, cell, cell);
            lines += Star(place, 4, 0.55f) + Ellipse(place.Scaled(0.14f));
        }
    }
    l.canvas.Stroke(lines, l.Shine().Alpha(0.11f).Css(), 1.6f);
}

// A fishing net: two sets of diagonal cords, knotted where they cross.
void Net(Landscape& l) {
    const float mesh = l.Unit() / 6;
    const float height = l.box.h;
    std::string cords;
    std::string knots;
    // Each cord moves sideways by the full height on its way, so the first has to start that far
    // to the left for the corner to be covered.
    for (float d = -height; d < l.box.w + height; d += mesh) {
        cords += Polyline({{d, 0}, {d + height, height}}) + Polyline({{d, height}, {d + height, 0}});
    }
    // The cords x - y = k1 mesh - height and x + y = k2 mesh meet here.
    const int count = static_cast<int>((l.box.w + 2 * height) / mesh) + 1;
    for (int k1 = 0; k1 <= count; ++k1) {
        for (int k2 = 0; k2 <= count; ++k2) {
            // Half the sum and half the difference of the two equations. With a mesh of 100 and a
            // height of 600, k1 = 3 and k2 = 5 meet at x = 100, y = 400: x - y is 300 - 600 and x
            // + y is 500.
            const float x = (k1 + k2) * mesh / 2 - height / 2;
            const float y = (k2 - k1) * mesh / 2 + height / 2;
            if (x >= 0 && x <= l.box.w && y >= 0 && y <= height) {
                knots += Ellipse(Box::Around(x, y, mesh * 0.09f, mesh * 0.09f));
            }
        }
    }
    l.canvas.Stroke(cords, l.Shine().Alpha(0.3f).Css(), 2.4f);
    l.canvas.Fill(knots, l.Shine().Alpha(0.45f).Css());
}

void Grid(Landscape& l) {
    const Box floor = l.box.Part(0, 0.66f, 1, 0.34f);
    l.canvas.Fill(RoundedBox(floor, 0), l.canvas.Down({{l.Land(0.5f), l.Land(0)}}));
    std::string lines;
    for (float i = -14; i <= 14; ++i) {
        // The lines stand a 28th of the width apart at the horizon and a 7th at the bottom;
        // fanning out fourfold makes the floor recede. The outer ones leave the box on the way.
        lines += Polyline(
            {{floor.CentreX() + i * floor.w / 28, floor.y}, {floor.CentreX() + i * floor.w / 7, floor.Bottom()}});
    }
    // Squares widen the gaps towards the viewer: the lines lie at 0, 1, 4, 9 and so on up to 49
    // fifty-sixths of the floor.
    for (float i = 0; i < 8; ++i) lines += fmt::format("M0,{} h{} ", floor.y + floor.h * i * i / 56, floor.w);
    l.canvas.Stroke(lines, l.sky.Dark().Lighter(0.3f).Alpha(0.6f).Css(), 1.8f);
}

// The mirror turns x into box.w - x. The drawing runs twice, so it must not throw the dice, or the
// two sides would differ.
void OnBothSides(Landscape& l, const Canvas::Drawing& drawing) {
    drawing();
    l.canvas.Transformed(fmt::format("translate({} 0) scale(-1 1)", l.box.w), drawing);
}

void Curtains(Landscape& l) {
    const Palette velvet = l.canvas.PaletteNamed("#40040f,#b8142c,#d83040,#700818");
    const float fold = l.box.w * 0.028f;
    OnBothSides(l, [&] {
        // The widest fold comes first, 6 x 0.028 = 0.17 of the box, and each narrower one lies on
        // top. A fold is gathered to 0.4 of its width at 0.66 of the height and opens to 0.62 of
        // it at the bottom.
        for (float i = 5; i >= 0; --i) {
            l.canvas.Fill(
                fmt::format("M0,0 H{0} C{0},{1} {2},{3} {4},{5} L{2},{6} H0 Z", fold * (i + 1), l.box.h * 0.3f,
                            fold * (i + 1) * 0.62f, l.box.h * 0.56f, fold * (i + 1) * 0.4f, l.box.h * 0.66f, l.box.h),
                l.canvas.Across(velvet));
        }
    });
    for (float i = 0; i < 8; ++i) {
        // Ellipses half above the top edge, so that only the hanging half shows. They are 0.145
        // wide at steps of 0.125, so they overlap, and run from -0.01 to 1.01.
        const std::string swag = Ellipse(l.box.Part(i / 8 - 0.01f, -0.07f, 0.145f, 0.14f));
        l.canvas.Fill(swag, l.canvas.Down(velvet));
        l.canvas.Stroke(swag, l.canvas.PaletteNamed("gold").Middle().Css(), 3);
    }
}

void Pillars(Landscape& l) {
    OnBothSides(l, [&] {
        for (const float distance : {0.7f, 0.2f}) {
            const Colour stone = l.Land(distance);
            const std::string paint =
                l.canvas.Across({{stone.Darker(0.3f), stone.Towards(l.Shine(), 0.4f), stone, stone.Darker(0.45f)}});
            // The far pillar is thinner and stands further in: 0.097 of the width from the edge
            // against 0.017 for the near one.
            const Box shaft{l.box.w * (distance * 0.16f - 0.015f), 0, l.Unit() * (0.1f - distance * 0.05f), l.box.h};
            l.canvas.Fill(RoundedBox(shaft, 0), paint);
            for (const float y : {0.0f, 0.07f, 0.8f, 0.87f})
                l.canvas.Fill(RoundedBox(shaft.Part(-0.15f, y, 1.3f, 0.04f), 6), paint);
        }
    });
}

void Spotlights(Landscape& l) {
    LightShafts(l, 5, -0.45f, l.sky.Light().Vivid().Lighter(0.3f).Alpha(0.07f));
}

struct Scenery {
    std::string_view name;
    void (*draw)(Landscape&);
    bool isInFront = false;  // of the silhouettes
};

// The names that recipes use. Things are drawn in the recipe's order, not in this one.
constexpr Scenery kScenery[] = {
    {"bokeh", Bokeh},
    {"stars", Stars},
    {"rays", Rays},
    {"sun", Sun},
    {"moon", Moon},
    {"clouds", Clouds},
    {"mountains", Mountains},
    {"hills", Hills, true},
    {"dunes", Dunes, true},
    {"forest", Forest},
    {"bamboo", Bamboo},
    {"city", City},
    {"sea", Sea, true},
    {"underwater", Underwater},
    {"reef", Reef, true},
    {"snow", Snow, true},
    {"embers", Embers, true},
    {"lattice", Lattice},
    {"net", Net},
    {"grid", Grid},
    {"curtains", Curtains, true},
    {"pillars", Pillars, true},
    {"spotlights", Spotlights},
};

// Left and right in turn, working inwards: the middle is where the game will be.
void Silhouettes(Landscape& l, const std::vector<std::string>& figures) {
    for (size_t i = 0; i < figures.size(); ++i) {
        // Figures 0 and 1 share rank 0, 2 and 3 rank 1. Their sizes are 0.4, 0.29 and 0.22 of the
        // shorter side for the first three ranks, so the inner ones look farther away.
        const auto rank = static_cast<float>(i / 2);
        const float size = l.Unit() * 0.4f / (1 + rank * 0.4f);
        const float inwards = size * 0.32f + rank * l.box.w * 0.17f;
        const Box place = Box::Around(i % 2 ? l.box.w - inwards : inwards, l.box.h * 0.8f - size * 0.46f, size, size);
        l.canvas.DrawSilhouette(figures[i], place, l.Land(0.25f).Alpha(0.9f));
    }
}

}  // namespace

// Paints from back to front: the sky, the scenery in the order written, and a darkened rim over
// everything. The silhouettes go in just before the first scenery that belongs in front of them,
// or after all of it if there is none.
void DrawBackdrop(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette sky = canvas.PaletteOf(recipe, "palette", "hall");
    const Colour shade = sky.At(0.3f);
    // Without a ground of its own the land is a darker shade of the sky, so that the two match.
    const Palette ground = recipe.Has("ground") ? canvas.PaletteOf(recipe, "ground", "")
                                                : Palette{{shade.Darker(0.2f), shade.Darker(0.72f)}};
    Landscape landscape{canvas, box, sky, ground, Dice(recipe.Number("seed", 1))};
    canvas.Fill(RoundedBox(box, 0), canvas.Down(sky));

    auto figures = recipe.Words("figures");
    for (const std::string& name : recipe.Has("scenery") ? recipe.Words("scenery") : SplitNonEmpty("bokeh", ",")) {
        if (name == "none") continue;
        const auto scenery = std::ranges::find(kScenery, name, &Scenery::name);
        if (scenery == std::end(kScenery)) throw ContentError(fmt::format("unknown scenery '{}'", name));
        // Leaves the list empty, so later scenery in front and the call after the loop have
        // nothing left to draw.
        if (scenery->isInFront) Silhouettes(landscape, std::exchange(figures, {}));
        scenery->draw(landscape);
    }
    Silhouettes(landscape, figures);
    const Colour clear = kBlack.Alpha(0);
    // An ellipse has to be 1.42 times as large as the box to reach its corners. At 1.45 the middle
    // stays clear, the sides darken slightly, and the corners come close to the full 0.42.
    canvas.Fill(Ellipse(box.Scaled(1.45f)),
                canvas.Outwards({{clear, clear, clear, kBlack.Alpha(0.12f), kBlack.Alpha(0.42f)}}));
}

}  // namespace gh::pack
