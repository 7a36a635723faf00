// Templates built round a figure or lettering: reel symbols, titles and hall tiles.
#include "devtools/pack/art/Templates.h"

namespace gh::pack {
namespace {

// How much of a frame's box its figure may take.
float RoomIn(const std::string& shape) {
    // Shares are smaller for outlines with points or slopes, where the corners of a square figure
    // would stick out.
    if (shape == "none") return 0.98f;
    if (shape == "square" || shape == "rect") return 0.78f;
    if (shape == "star" || shape == "triangle") return 0.52f;
    if (shape == "diamond" || shape == "heart" || shape == "card") return 0.64f;
    // Close to 0.707, the side of the largest square inside a circle, as a share of its diameter.
    return 0.71f;
}

// The coloured field behind a figure: lit from its middle, and darker along its edge.
void PaintField(Canvas& canvas, const std::string& path, const Box& box, const Palette& palette, float rays) {
    canvas.Fill(path, canvas.Down(palette));
    // The rays, glow and gloss all reach past the box, so the clip is what keeps them within the
    // outline.
    canvas.Clipped(path, [&] {
        if (rays > 0) {
            // The corners of a square lie 1.41 half-widths from its middle, so a burst of 1.5
            // still has some light left there.
            canvas.Fill(Sunburst(box.Scaled(1.5f), 16, 0.5f),
                        canvas.Outwards({{kWhite.Alpha(rays), kWhite.Alpha(rays * 0.55f), kWhite.Alpha(0)}}));
        }
        canvas.Glow(box.Scaled(1.05f), palette.Light().Lighter(0.6f).Alpha(0.5f));
        // Only the lower curve of this ellipse shows, ending the gloss at 0.42 of the height.
        PaintGloss(canvas, Ellipse(box.Part(-0.35f, -0.5f, 1.5f, 0.92f)), 0.42f);
        // Comes last, to darken the edge over the glow. The clip drops the outer half, so about
        // 0.045 of the side is shaded, with a soft inner border.
        canvas.Blurred(box, box.Side() * 0.025f,
                       [&] { canvas.Stroke(path, palette.Dark().Darker(0.5f).Alpha(0.6f).Css(), box.Side() * 0.09f); });
    });
}

LetterStyle CardLetters(const Palette& fill, const Palette& rim) {
    return {.fill = fill, .rim = rim, .rimWidth = 0.055f, .edgeWidth = 0.03f, .depth = 0.04f};
}

void PaintSubject(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Box place = box.Scaled(recipe.Number("scale", 1));
    const Palette ink = canvas.PaletteOf(recipe, "ink", "gold");
    canvas.Shadowed(place, [&] {
        // A recipe with neither figure nor text comes here too, so Required asks for the missing
        // figure and the symbol is not silently left empty. With both, the letters lie over the
        // figure.
        if (recipe.Has("figure") || !recipe.Has("text")) canvas.DrawFigure(recipe.Required("figure"), place, ink);
        if (recipe.Has("text")) canvas.DrawLetters(recipe.Word("text"), place.Part(0, 0.12f, 1, 0.76f), {.fill = ink});
    });
}

void PaintCaption(Canvas& canvas, const Recipe& recipe, const Box& box) {
    // Callers need not check for a caption, but should call this last so that it lies over the
    // subject.
    if (!recipe.Has("caption")) return;
    const float height = box.Side() * 0.29f;
    // Set from the bottom up. In a box of 200 the caption is 58 high and starts at 137.36, leaving
    // 4.64 below it.
    const Box place{box.x + box.w * 0.03f, box.Bottom() - height * 1.08f, box.w * 0.94f, height};
    canvas.Shadowed(box, [&] {
        canvas.DrawLetters(recipe.Word("caption"), place,
                           {.fill = canvas.PaletteNamed("#ffffff,#fff0a0,#ffcc30,#f09810"), .edgeWidth = 0.19f});
    });
}

}  // namespace

void DrawSymbol(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const std::string shape = recipe.Word("shape", "square");
    const Palette palette = canvas.PaletteOf(recipe, "palette", "purple");
    const Box face = box.Inset(box.Side() * 0.065f);
    // Without a shape there is no field or rim, and the palette serves only as light behind the
    // figure.
    if (shape == "none") {
        const Colour light = palette.At(0.25f);
        if (recipe.Switch("rays"))
            canvas.Fill(Sunburst(box, 14, 0.5f), canvas.Outwards({{light, light, light.Alpha(0)}}));
        canvas.Glow(box, light);
    } else {
        const std::string outline = NamedShape(shape, face, box.Side() * 0.13f);
        // Field and rim share one group, so the shadow is cast by the framed shape as a whole.
        canvas.Shadowed(box, [&] {
            PaintField(canvas, outline, face, palette, recipe.Switch("rays") ? 0.75f : 0);
            PaintRim(canvas, outline, canvas.PaletteOf(recipe, "rim", "gold"), box.Side() * 0.04f);
        });
    }
    const Box room = face.Scaled(RoomIn(shape));
    // A caption covers the foot of the box, so the subject shrinks a little and moves up by 0.05
    // of the height.
    PaintSubject(canvas, recipe, recipe.Has("caption") ? room.Scaled(0.94f).Moved(0, -box.h * 0.05f) : room);
    if (recipe.Switch("rays")) canvas.Sparkle(box.Part(0.06f, 0.04f, 0.24f, 0.24f), kWhite);
    PaintCaption(canvas, recipe, box);
}

void DrawLetter(Canvas& canvas, const Recipe& recipe, const Box& box) {
    // Reel letters stand back from the framed symbols; small ones are digits, which must sit close together.
    constexpr float kSmallestOnReels = 100;
    const Box place = box.Side() >= kSmallestOnReels ? box.Part(0.08f, 0.14f, 0.84f, 0.72f) : box.Scaled(0.92f);
    const LetterStyle style =
        CardLetters(canvas.PaletteOf(recipe, "palette", "gold"), canvas.PaletteOf(recipe, "rim", "gold"));
    // Compares the names as written, not the colours, and a recipe that gives neither counts as
    // gold on gold. A gold rim would be lost on gold letters, so they get none and a wider dark
    // edge instead.
    const bool isGoldOnGold = recipe.Word("palette", "gold") == recipe.Word("rim", "gold");
    canvas.Shadowed(box, [&] {
        canvas.DrawLetters(recipe.Required("text"), place.Scaled(recipe.Number("scale", 1)),
                           isGoldOnGold ? LetterStyle{.fill = style.fill, .edgeWidth = 0.08f} : style);
    });
}

void DrawBareFigure(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const std::string figure = recipe.Required("figure");
    // Flat figures use the full box and go without shadow and dark edge.
    const bool isFlat = recipe.Switch("flat");
    const Box room = box.Inset(isFlat ? 0 : box.Side() * 0.05f).Scaled(recipe.Number("scale", 1));
    // DrawFigure fits a square into its box, which would leave a figure small in a long one. The
    // square is therefore chosen by the figure's own extent and may be larger than the box.
    const Box square = box.w == box.h ? room : canvas.SquareThatFills(figure, room);
    const auto draw = [&] { canvas.DrawFigure(figure, square, canvas.PaletteOf(recipe, "ink", "gold"), !isFlat); };
    if (isFlat) {
        draw();
    } else {
        // A negative inset widens the region by a tenth of the side, giving room to a shadow that
        // falls outside the box.
        canvas.Shadowed(box.Inset(-box.Side() * 0.1f), draw);
    }
    PaintCaption(canvas, recipe, box);
}

void DrawTitle(Canvas& canvas, const Recipe& recipe, const Box& box) {
    // What is still free for lettering. The ribbon and then the figures each cut it down, so their
    // order matters.
    Box place = box.Inset(box.Side() * 0.07f);
    canvas.Shadowed(box, [&] {
        if (recipe.Has("ribbon")) {
            PaintRibbon(canvas, place, canvas.PaletteOf(recipe, "ribbon", "red"), canvas.PaletteNamed("gold"));
            // Keeps to the front band, clear of the tails and folds at both ends.
            place = {place.x + place.h * 0.7f, place.y + place.h * 0.1f, place.w - place.h * 1.4f, place.h * 0.64f};
        }
        if (recipe.Has("figure")) {
            // At most a fifth of the width, so that the pair leaves the text three fifths or more:
            // 300 of 500.
            const float side = std::min(place.h, place.w / 5);
            const Box left{place.x, place.y, side, place.h};
            const auto figure = [&] {
                canvas.DrawFigure(recipe.Word("figure"), left, canvas.PaletteOf(recipe, "ink", "gold"));
            };
            figure();
            // Draws the same figure again, mirrored about the box's centre: x becomes 2 * CentreX
            // - x, so in a box from 0 to 300 a figure at 10 to 60 lands at 240 to 290.
            canvas.Transformed("translate(" + std::to_string(2 * box.CentreX()) + " 0) scale(-1 1)", figure);
            place = {place.x + side, place.y, place.w - 2 * side, place.h};
        }
        const Palette fill = canvas.PaletteOf(recipe, "palette", "gold");
        canvas.DrawLetters(recipe.Required("text"), place,
                           {.fill = fill,
                            .rim = canvas.PaletteOf(recipe, "rim", "none"),
                            .edge = fill.Dark().Darker(0.76f),
                            .edgeWidth = recipe.Has("rim") ? 0.06f : 0.12f,
                            .depth = 0.09f});
    });
}

void DrawTile(Canvas& canvas, const Recipe& recipe, const Box& box) {
    const Palette palette = canvas.PaletteOf(recipe, "palette", "purple");
    const Palette gold = canvas.PaletteNamed("gold");
    const float rimWidth = box.Side() * 0.022f;
    const Box face = box.Inset(rimWidth);
    const std::string outline = RoundedBox(face, box.Side() * 0.1f);
    PaintField(canvas, outline, face, palette, 0.34f);
    canvas.Sparkle(box.Part(0.08f, 0.1f, 0.12f, 0.12f), kWhite);
    canvas.Sparkle(box.Part(0.83f, 0.55f, 0.08f, 0.08f), kWhite);
    // Ends at 0.735 of the height, just above the plate, which starts at 0.755. A scale above 1
    // can push the subject under the plate.
    PaintSubject(canvas, recipe, box.Part(0.14f, 0.075f, 0.72f, 0.66f));
    // The plate that the game's title is laid on.
    canvas.Clipped(outline, [&] {
        // Runs on past the bottom of the box, so the clip removes the stroke at the sides and foot
        // and only the line along the top remains.
        const std::string plate = RoundedBox(box.Part(0, 0.755f, 1, 0.4f), 0);
        canvas.Fill(plate, palette.Dark().Darker(0.7f).Alpha(0.88f).Css());
        canvas.Stroke(plate, gold.At(0.4f).Alpha(0.7f).Css(), rimWidth * 0.3f);
    });
    // Waits until the plate is down, to cover the plate's ends where they meet the outline.
    PaintRim(canvas, outline, gold, rimWidth);
    // The badge comes last and outside the clip, so it lies over the plate and rim and is not cut
    // by the outline.
    if (recipe.Has("badge")) {
        const Box badge = Box::Around(box.w * 0.82f, box.h * 0.6f, box.Side() * 0.24f, box.Side() * 0.24f);
        const std::string seal = NamedShape("seal", badge, 2);
        canvas.Fill(seal, canvas.Down(canvas.PaletteNamed("crimson")));
        PaintRim(canvas, seal, gold, rimWidth * 0.5f);
        canvas.DrawLetters(recipe.Word("badge"), badge.Scaled(0.62f), {.fill = gold});
    }
}

}  // namespace gh::pack
