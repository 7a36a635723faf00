// Templates for the furniture of a screen: panels, frames and buttons.
#include <fmt/format.h>

#include <cmath>

#include "devtools/pack/art/Templates.h"

namespace gh::pack {
namespace {

// The defaults here are read both by the painters and by the Border functions, so that slices keep
// matching what is drawn.
constexpr float kPanelRadius = 22;
constexpr float kPanelRim = 4;
constexpr float kFrameRim = 12;
constexpr float kNeonRim = 4;
constexpr float kNeonMargin = 14;
// A target only: PaintStuds rounds the number of gaps, so a run of 200 gets 4 gaps of 50.
constexpr float kStudSpacing = 46;

// Sliced pictures stretch their middle, so lettered ones are left whole.
Border Sliced(const Recipe& recipe, const Box& box, float sides, float ends) {
    if (recipe.Has("text")) return {};
    // The cap keeps at least 2 units of middle to stretch: in a box 60 wide, 40 asked for at the
    // sides becomes 29.
    const float across = std::min(std::ceil(sides), box.w / 2 - 1);
    const float down = std::min(std::ceil(ends), box.h / 2 - 1);
    return {across, down, across, down};
}

// Callers paint the label last, since later SVG elements lie over earlier ones. The letters' edge
// is a darkened tone of the face behind them.
void PaintLabel(Canvas& canvas, const Recipe& recipe, const Box& box, const Palette& face) {
    canvas.DrawLetters(recipe.Word("text"), box,
                       {.fill = canvas.PaletteOf(recipe, "ink", "white"), .edge = face.Dark().Darker(0.6f)});
}

// DrawFrame and FrameBorder must agree on this width. A written rimWidth beats both defaults.
float FrameRim(const Recipe& recipe) {
    return recipe.Number("rimWidth", recipe.Switch("neon") ? kNeonRim : kFrameRim);
}

void PaintStuds(Canvas& canvas, const Box& line, float radius, float size) {
    const auto row = [&](Point from, Point to) {
        // At least one gap, so a short run still gets a stud at each end and the division below
        // never meets zero.
        const float gaps = std::max(1.0f, std::round(std::hypot(to.x - from.x, to.y - from.y) / kStudSpacing));
        for (float i = 0; i <= gaps; ++i) {
            const Box stud =
                Box::Around(std::lerp(from.x, to.x, i / gaps), std::lerp(from.y, to.y, i / gaps), size, size);
            canvas.Fill(Ellipse(stud.Scaled(1.3f)), kBlack.Alpha(0.4f).Css());
            canvas.Fill(Ellipse(stud), canvas.Outwards(canvas.PaletteNamed("#ffffff,#fffbe0,#ffd860")));
        }
    };
    // Each run stops a radius short of the corners, which keeps the studs on the straight sides.
    for (const float y : {line.y, line.Bottom()}) row({line.x + radius, y}, {line.x + line.w - radius, y});
    for (const float x : {line.x, line.x + line.w}) row({x, line.y + radius}, {x, line.Bottom() - radius});
}

}  // namespace

// A stroke straddles its path, so half the width falls outside it. Callers inset the path to make
// room.
void PaintRim(Canvas& canvas, const std::string& path, const Palette& rim, float width) {
    constexpr float kNarrowestBevelled = 4.5f;
    if (rim.IsClear() || width <= 0) return;
    if (width < kNarrowestBevelled) return canvas.Stroke(path, canvas.Down(rim), width);
    // The three strokes go from widest to narrowest, each leaving the last visible at its sides.
    // At width 12 the dark one is 13.6, the rim 12 and the highlight 2.64.
    canvas.Stroke(path, rim.Dark().Darker(0.55f).Css(), width + 1.6f);
    canvas.Stroke(path, canvas.Down(rim), width);
    canvas.Stroke(path, canvas.Down({{kWhite.Alpha(0.8f), kWhite.Alpha(0.3f), rim.Light().Alpha(0.5f)}}),
                  width * 0.22f);
}

void PaintGloss(Canvas& canvas, const std::string& path, float strength) {
    canvas.Fill(path, canvas.Down({{kWhite.Alpha(strength), kWhite.Alpha(strength * 0.12f)}}));
}

// All parts but the band's length are shares of the height, so a longer ribbon keeps the same
// tails. The box must be wider than it is high, as the band is w - h long.
void PaintRibbon(Canvas& canvas, const Box& box, const Palette& cloth, const Palette& rim) {
    const float h = box.h;
    const float rimWidth = h * 0.04f;
    for (const float side : {1.0f, -1.0f}) {
        const float edge = box.CentreX() - side * (box.w / 2 - rimWidth);
        // Measures inwards from either end, so one set of points serves for both tails. With side
        // 1 it starts at the left and with -1 at the right.
        const auto at = [&](float in, float down) { return Point{edge + side * in * h, box.y + down * h}; };
        // The last point is the notch, halfway down the outer edge: (0.26 + 0.97) / 2 = 0.615.
        const std::string tail = Polygon({at(0, .26f), at(.85f, .26f), at(.85f, .97f), at(0, .97f), at(.24f, .615f)});
        canvas.Fill(tail, canvas.Down({{cloth.Middle(), cloth.Dark().Darker(0.25f)}}));
        PaintRim(canvas, tail, rim, rimWidth * 0.7f);
        // The shaded fold starts at 0.8 of the height, just where the band ends (0.04 + 0.76).
        canvas.Fill(Polygon({at(.5f, .8f), at(.85f, .8f), at(.85f, .96f)}), cloth.Dark().Darker(0.6f).Css());
    }
    // Painted after the tails to cover their inner ends.
    const Box band{box.x + h * 0.5f, box.y + rimWidth, box.w - h, h * 0.76f};
    canvas.Fill(RoundedBox(band, h * 0.1f), canvas.Down(cloth));
    PaintGloss(canvas, RoundedBox(band.Part(0, 0, 1, 0.45f), h * 0.1f), 0.25f);
    PaintRim(canvas, RoundedBox(band, h * 0.1f), rim, rimWidth);
}

void DrawPanel(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "royal");
    const Palette rim = canvas.PaletteOf(recipe, "rim", "gold");
    // A clear rim takes no width, whatever the recipe's rimWidth says, and the face then fills the
    // whole box.
    const float rimWidth = rim.IsClear() ? 0 : recipe.Number("rimWidth", kPanelRim);
    const float radius = recipe.Number("radius", kPanelRadius);
    // Half the rim lies outside the face, and the 1 leaves room for PaintRim's dark edge, which
    // adds 0.8 a side. A rim of 6 insets the face by 4 and reaches out 3.8.
    const Box face = box.Inset(rimWidth > 0 ? rimWidth / 2 + 1 : 0);
    canvas.Fill(RoundedBox(face, radius), canvas.Down(palette));
    if (recipe.Switch("gloss"))
        PaintGloss(canvas, RoundedBox(face.Inset(rimWidth).Part(0, 0, 1, 0.46f), radius), 0.35f);
    if (rimWidth >= kPanelRim) {
        // The radius shrinks by as much as the line moves inwards, 22 to 17 by default, so the
        // curves stay concentric.
        canvas.Stroke(RoundedBox(face.Inset(rimWidth + 1), radius - rimWidth - 1), kWhite.Alpha(0.1f).Css(), 1.5f);
    }
    PaintRim(canvas, RoundedBox(face, radius), rim, rimWidth);
    PaintLabel(canvas, recipe, box.Part(0.1f, 0.24f, 0.8f, 0.52f), palette);
}

Border PanelBorder(const Recipe& recipe, const Box& box) {
    // By default 22 + 4 + 2 = 28. The rounded corner ends 25 in from the edge, so stretching never
    // bends it.
    const float corner = recipe.Number("radius", kPanelRadius) + recipe.Number("rimWidth", kPanelRim) + 2;
    return Sliced(recipe, box, corner, corner);
}

void DrawFrame(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "gold");
    const float width = FrameRim(recipe);
    const float radius = recipe.Number("radius", kPanelRadius);
    // The margin leaves the halo room to fade inside the box. Neon returns here, so it takes no
    // studs.
    if (recipe.Switch("neon"))
        return PaintNeon(canvas, RoundedBox(box.Inset(kNeonMargin), radius), box, palette, width);
    const Box line = box.Inset(width / 2 + 1);
    PaintRim(canvas, RoundedBox(line, radius), palette, width);
    if (recipe.Switch("studs")) PaintStuds(canvas, line, radius, width * 0.55f);
}

Border FrameBorder(const Recipe& recipe, const Box& box) {
    // Stretching the sides would pull the studs out of shape, so a studded frame is not sliced.
    if (recipe.Switch("studs")) return {};
    // By default 36 for a plain frame and 40 for a neon one, which has the thinner rim but the
    // larger margin.
    const float corner =
        recipe.Number("radius", kPanelRadius) + FrameRim(recipe) + (recipe.Switch("neon") ? kNeonMargin : 2);
    return Sliced(recipe, box, corner, corner);
}

void DrawPill(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "green");
    const float rimWidth = recipe.Number("rimWidth", 3);
    const Box face = box.Inset(rimWidth / 2 + 0.5f);
    const std::string outline = RoundedBox(face, face.h);
    canvas.Fill(outline, canvas.Down(palette));
    // The clip drops the outer half of this stroke. With a rim of 3 it is 6 wide and shades 3
    // inside the outline, and the rim painted later covers half of that.
    canvas.Clipped(outline,
                   [&] { canvas.Stroke(outline, palette.Dark().Darker(0.4f).Alpha(0.5f).Css(), rimWidth + 3); });
    const Box shine{face.x + face.h * 0.2f, face.y + rimWidth + 1, face.w - face.h * 0.4f, face.h * 0.42f};
    // The green channel stands in for brightness: the gloss runs from 0.2 at no green to 0.5 at
    // full.
    PaintGloss(canvas, RoundedBox(shine, shine.h), 0.2f + 0.3f * palette.Light().g);
    PaintRim(canvas, outline, canvas.PaletteOf(recipe, "rim", "gold"), rimWidth);
    PaintLabel(canvas, recipe, Box::Around(box.CentreX(), box.CentreY(), box.w - box.h * 0.7f, box.h * 0.5f), palette);
}

Border CapsuleBorder(const Recipe& recipe, const Box& box) {
    // Slices at the sides only, each as wide as the round end: 20 for a capsule 40 high.
    return Sliced(recipe, box, box.h / 2, 0);
}

void DrawButton(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "royal");
    const float rimWidth = box.Side() * 0.048f;
    // The inset is larger than the half of the rim that lies outside the face, so the shadow has
    // space within the box.
    const Box face = box.Inset(box.Side() * 0.07f);
    canvas.Shadowed(box, [&] {
        canvas.Fill(Ellipse(face), canvas.Down(palette));
        canvas.Glow(face.Part(0.15f, 0.55f, 0.7f, 0.45f), palette.Light().Alpha(0.45f));
        // Runs from 0.25 to 0.95 of the rim's width inside the face. The rim then hides the part
        // up to 0.5, leaving a soft dark ring within it.
        canvas.Stroke(Ellipse(face.Inset(rimWidth * 0.6f)), palette.Dark().Darker(0.4f).Alpha(0.5f).Css(),
                      rimWidth * 0.7f);
        PaintGloss(canvas, Ellipse(face.Part(0.17f, 0.06f, 0.66f, 0.42f)), 0.2f + 0.35f * palette.Light().g);
        PaintRim(canvas, Ellipse(face), canvas.PaletteOf(recipe, "rim", "gold"), rimWidth);
    });
    // The scale resizes the figure and the label but not the disc.
    const Box room = face.Scaled(recipe.Number("scale", 1));
    const std::string figure = recipe.Word("figure", "none");
    if (figure != "none") canvas.DrawFigure(figure, room.Scaled(0.58f), canvas.PaletteOf(recipe, "ink", "gold"));
    PaintLabel(canvas, recipe, room.Part(0.12f, 0.31f, 0.76f, 0.38f), palette);
}

void DrawRibbon(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "crimson");
    PaintRibbon(canvas, box, palette, canvas.PaletteOf(recipe, "rim", "gold"));
    PaintLabel(canvas, recipe, {box.h * 0.7f, box.h * 0.17f, box.w - box.h * 1.4f, box.h * 0.52f}, palette);
}

Border RibbonBorder(const Recipe& recipe, const Box& box) {
    // A tail reaches 0.04 + 0.85 = 0.89 of the height inwards, so a slice of the full height holds
    // it whole.
    return Sliced(recipe, box, box.h, 0);
}

void DrawBar(Canvas& canvas, const Recipe& recipe, const Box& box) {
    canvas.Fill(RoundedBox(box, box.h), canvas.Down(canvas.PaletteOf(recipe, "palette", "green")));
    PaintGloss(canvas, RoundedBox({box.h * 0.22f, box.h * 0.1f, box.w - box.h * 0.44f, box.h * 0.38f}, box.h), 0.55f);
}

void DrawLineIcon(Canvas& canvas, const Recipe& recipe, const Box& box) {
    constexpr float kGrid = 64;
    const std::string path = recipe.Required("path");
    const Palette ink = canvas.PaletteOf(recipe, "palette", "gold");
    const float width = recipe.Number("rimWidth", recipe.Switch("filled") ? 4 : 8);
    // Measured on the grid because an SVG gradient that follows the bounding box fails on a purely
    // level or upright line.
    const std::string paint = canvas.DownBetween(4, kGrid, ink);
    // Paths are written on a grid of 64, and strokes scale with them: a width of 8 becomes 16 in a
    // box of 128.
    canvas.Transformed(fmt::format("scale({} {})", box.w / kGrid, box.h / kGrid), [&] {
        // Goes beneath the ink and shows 1.6 beyond it on each side.
        canvas.Stroke(path, ink.Dark().Darker(0.72f).Css(), width + 3.2f);
        if (recipe.Switch("filled")) canvas.Fill(path, paint);
        canvas.Stroke(path, paint, width);
    });
}

void DrawShape(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette rim = canvas.PaletteOf(recipe, "rim", "none");
    const float rimWidth = rim.IsClear() ? 0 : recipe.Number("rimWidth", 3);
    const std::string outline =
        NamedShape(recipe.Required("shape"), box.Inset(rimWidth / 2), recipe.Number("radius", box.Side() * 0.15f));
    canvas.Fill(outline, canvas.Down(canvas.PaletteOf(recipe, "palette", "white")));
    // A plain stroke, unlike PaintRim, so a wide rim here gets no bevel.
    canvas.Stroke(outline, canvas.Down(rim), rimWidth);
}

}  // namespace gh::pack
