/*
 * Draws a recipe by looking up its template in one table, which holds the parameters, default
 * size, drawing function and border rule. LayoutOf uses the table to give size and border without
 * drawing. RenderPicture lets Draw write SVG into a Canvas in design units, then has it rasterized
 * at the wanted density and encoded. Draw and DrawLayers call each other, so a layer is a full
 * recipe with layers of its own. TemplateOf expects the recipe's template to be in the table.
 */
#include "devtools/pack/art/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "devtools/pack/art/Templates.h"

namespace gh::pack {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kLargestCount = 200;
// Added directly to a template's own list, so the leading space has to stay or two names would run
// together.
constexpr char kCommonParameters[] =
    " size density border flip turn opacity hue saturation brightness tint glow outline blur blurred streak under over "
    "at page";

// For "blank", which has no art of its own but still shows its layers and takes part in layout.
void DrawNothing(Canvas&, const Recipe&, const Box&) {}

// Copies `text`, putting what `replacement` gives in place of each match.
std::string Substituted(const std::string& text, const std::regex& pattern,
                        const std::function<std::string(const std::smatch&)>& replacement) {
    std::string result;
    auto rest = text.cbegin();
    // The search goes on behind each match, so replaced text is not searched again. A pattern must
    // match at least one character, or `rest` would never move on.
    for (std::smatch match; std::regex_search(rest, text.cend(), match, pattern); rest = match[0].second) {
        result += match.prefix().str() + replacement(match);
    }
    return result.append(rest, text.cend());
}

// Works in two passes. First "@name" becomes the canvas's paint for that palette, everywhere in
// the body. Then the text is cut at the <figure .../> tags, and the pieces between them are added
// as they are. Since the first pass also reaches into the tags, their `ink` names a palette
// without the "@". The box is not used: coordinates in the body are the picture's own units.
void DrawSvg(Canvas& canvas, const Recipe& recipe, const Box&) {
    static const std::regex kPalette(R"(@([A-Za-z]\w*))");
    static const std::regex kFigure(R"(<figure\s([^>]*)/>)");
    static const std::regex kAttribute(R"((\w+)=["']([^"']*)["'])");
    const std::string body = Substituted(recipe.Required("body"), kPalette, [&](const auto& match) {
        return canvas.Down(canvas.PaletteNamed(match.str(1)));
    });
    auto rest = body.cbegin();
    for (std::smatch match; std::regex_search(rest, body.cend(), match, kFigure); rest = match[0].second) {
        canvas.Add(match.prefix());
        Recipe figure;
        for (std::sregex_iterator it(match[1].first, match[1].second, kAttribute), end; it != end; ++it) {
            figure.Set(it->str(1), it->str(2));
        }
        const float size = figure.Number("size", 64);
        canvas.DrawFigure(figure.Required("name"), {figure.Number("x", 0), figure.Number("y", 0), size, size},
                          canvas.PaletteOf(figure, "ink", "gold"));
    }
    canvas.Add({rest, body.cend()});
}

// One row of the table. `leading` and `others` become the Signature that the grammar returns, and
// `width` and `height` apply when a recipe gives no size. `border` may be null, which leaves the
// border at zero unless the recipe writes one.
struct Template {
    std::string_view name;
    const char* leading;
    const char* others;
    float width;
    float height;
    void (*draw)(Canvas&, const Recipe&, const Box&);
    Border (*border)(const Recipe&, const Box&) = nullptr;
    bool namesAFigure = false;
};

constexpr Template kTemplates[] = {
    {"symbol", "figure palette", "shape rim ink caption text scale rays", 150, 150, DrawSymbol},
    {"letter", "text palette", "rim scale", 150, 150, DrawLetter},
    {"figure", "figure ink", "scale caption flat", 128, 128, DrawBareFigure},
    {"title", "text palette", "rim ribbon figure ink", 480, 110, DrawTitle},
    {"tile", "figure palette", "ink badge text scale", 236, 228, DrawTile},
    {"backdrop", "palette", "scenery figures ground seed", 1366, 768, DrawBackdrop},
    {"panel", "palette", "rim rimWidth radius gloss text ink", 128, 128, DrawPanel, PanelBorder},
    {"frame", "palette", "rimWidth radius neon studs", 128, 128, DrawFrame, FrameBorder},
    {"pill", "palette", "rim rimWidth text ink", 200, 64, DrawPill, CapsuleBorder, true},
    {"button", "figure palette", "rim ink text scale", 96, 96, DrawButton},
    {"ribbon", "palette", "rim text ink", 420, 90, DrawRibbon, RibbonBorder, true},
    {"bar", "palette", "", 96, 24, DrawBar, CapsuleBorder},
    {"shape", "shape palette", "rim rimWidth radius", 64, 64, DrawShape},
    {"gem", "shape palette", "", 128, 128, DrawGem},
    {"coin", "palette", "figure text spin", 64, 64, DrawCoin, nullptr, true},
    {"chip", "text palette", "", 96, 96, DrawChip},
    {"ball", "text palette", "plain", 96, 96, DrawBall},
    {"wheel", "", "labels figures palettes count rim spans", 512, 512, DrawWheel, nullptr, true},
    {"glow", "palette", "", 128, 128, DrawGlow},
    {"spark", "palette", "", 128, 128, DrawSpark},
    {"smoke", "palette", "count seed", 128, 128, DrawSmoke},
    {"bubble", "palette", "", 128, 128, DrawBubble},
    {"rays", "palette", "count seed", 256, 256, DrawRays},
    {"burst", "palette", "count seed", 256, 256, DrawBurst},
    {"net", "palette", "count seed", 256, 256, DrawNet},
    {"ring", "palette", "rimWidth neon sweep", 128, 128, DrawRing, nullptr, true},
    {"beam", "palette", "seed", 64, 256, DrawBeam},
    {"bolt", "palette", "count seed", 64, 256, DrawBolt},
    {"line", "path palette", "rimWidth filled", 64, 64, DrawLineIcon},
    {"fade", "palette", "", 16, 128, DrawFade},
    {"blank", "", "", 128, 128, DrawNothing},
    {"svg", "body", "", 128, 128, DrawSvg},
};

const Template* FindTemplate(std::string_view name) {
    const auto found = std::ranges::find(kTemplates, name, &Template::name);
    return found == std::end(kTemplates) ? nullptr : found;
}

const Template& TemplateOf(const Recipe& recipe) {
    return *FindTemplate(recipe.Word("template"));
}

Box BoxOf(const Recipe& recipe) {
    const auto size = recipe.Numbers("size");
    // A single number makes a square, as it is then both front and back: "size 64" gives 64 by 64.
    if (size.empty()) return {0, 0, TemplateOf(recipe).width, TemplateOf(recipe).height};
    if (size.size() > 2 || size.front() < 1 || size.back() < 1) throw ContentError("size needs a width and a height");
    return {0, 0, size.front(), size.back()};
}

std::string TintFilter(const Palette& tint) {
    // The picture is first made grey, then its brightness picks from these five colours, spaced
    // evenly from black to white. Black gives the darkened last stop, mid-grey the middle of the
    // palette and white the lightened first stop; a grey of 0.375 falls halfway between Dark() and
    // Middle(). Alpha has no table and stays as it was.
    const Colour ramp[] = {tint.Dark().Darker(0.7f), tint.Dark(), tint.Middle(), tint.At(0.2f),
                           tint.Light().Lighter(0.4f)};
    std::string filter = R"(<feColorMatrix type="saturate" values="0"/><feComponentTransfer>)";
    for (const auto& [name, channel] : {std::pair{'R', &Colour::r}, {'G', &Colour::g}, {'B', &Colour::b}}) {
        filter += fmt::format(R"(<feFunc{} type="table" tableValues=")", name);
        for (const Colour& colour : ramp) filter += fmt::format("{} ", colour.*channel);
        filter += R"("/>)";
    }
    return filter + "</feComponentTransfer>";
}

// Puts the picture's own blurred shape behind it; `hardness` turns the halo into an edge.
std::string HaloFilter(const Colour& colour, float radius, float hardness) {
    return fmt::format(R"(<feOffset result="picture"/><feGaussianBlur stdDeviation="{}"/>)"
                       R"(<feColorMatrix values="0 0 0 0 {} 0 0 0 0 {} 0 0 0 0 {} 0 0 0 {} {}"/>)"
                       R"(<feMerge><feMergeNode/><feMergeNode in="picture"/></feMerge>)",
                       radius, colour.r, colour.g, colour.b, hardness, -0.012f * hardness * hardness);
}

// Each step works on the result of the one before, so the order matters. Colour changes come
// first, so they leave the outline and glow in their own colours. The outline precedes the glow,
// which then surrounds it, and blur softens everything. Halo sizes follow the shorter side: at 128
// the outline blurs by about 2 and the glow by about 5. The result is empty when no effect is
// asked for.
std::string FiltersOf(const Canvas& canvas, const Recipe& recipe, const Box& box) {
    std::string filters;
    if (recipe.Has("hue"))
        filters += fmt::format(R"(<feColorMatrix type="hueRotate" values="{}"/>)", recipe.Number("hue", 0));
    if (recipe.Has("saturation")) {
        filters += fmt::format(R"(<feColorMatrix type="saturate" values="{}"/>)", recipe.Number("saturation", 1));
    }
    if (recipe.Has("tint")) filters += TintFilter(canvas.PaletteOf(recipe, "tint", ""));
    if (recipe.Has("brightness")) {
        filters += fmt::format(R"(<feColorMatrix values="{0} 0 0 0 0 0 {0} 0 0 0 0 0 {0} 0 0 0 0 0 1 0"/>)",
                               recipe.Number("brightness", 1));
    }
    if (recipe.Has("outline"))
        filters += HaloFilter(canvas.PaletteOf(recipe, "outline", "").At(0.3f), box.Side() * 0.016f, 12);
    if (recipe.Has("glow")) filters += HaloFilter(canvas.PaletteOf(recipe, "glow", "").At(0.3f), box.Side() * 0.04f, 2);
    if (recipe.Has("blur")) filters += fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", recipe.Number("blur", 0));
    return filters;
}

void Draw(Canvas& canvas, const Recipe& recipe);

// The value under `key` may be one recipe or a list of them; if absent, nothing is drawn. A layer
// keeps its own size and is centred, then moved by `at`, whose y points up, against SVG's. In a
// box of 128, a layer of 64 with `at` 10 and 20 is moved by 32 + 10 = 42 across and 32 - 20 = 12
// down.
void DrawLayers(Canvas& canvas, const Recipe& recipe, const std::string& key, const Box& box) {
    const Json written = recipe.Parameters().value(key, Json::array());
    for (const Json& line : written.is_array() ? written : Json::array({written})) {
        const Recipe layer(PictureGrammar(), line);
        const Box own = BoxOf(layer);
        const auto at = layer.Has("at") ? layer.Numbers("at") : std::vector<float>{0, 0};
        if (at.size() != 2) throw ContentError("at needs x and y");
        canvas.Transformed(fmt::format("translate({} {})", (box.w - own.w) / 2 + at[0], (box.h - own.h) / 2 - at[1]),
                           [&] { Draw(canvas, layer); });
    }
}

void Draw(Canvas& canvas, const Recipe& recipe) {
    const Box box = BoxOf(recipe);
    // Shrinks the drawing so that its halo fits in the box. With a glow, a picture of 128 is drawn
    // about 110 wide, leaving 9 on either side. Glow needs more room, so it is tested first.
    const float room = recipe.Has("glow") ? 0.86f : recipe.Has("outline") ? 0.95f : 1;
    // SVG applies these from right to left: the centre goes to the origin, the drawing is scaled,
    // mirrored and turned there, and then it is put back.
    const std::string placing = fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {})", box.CentreX(),
                                            box.CentreY(), recipe.Number("turn", 0),
                                            recipe.Switch("flip") ? -room : room, room, -box.CentreX(), -box.CentreY());
    // Opacity covers the layers as well, while the filters, turn and flip act on the template's
    // drawing alone. The filter lies outside the placing, so a halo keeps its thickness when the
    // drawing shrinks.
    canvas.Faded(recipe.Number("opacity", 1), [&] {
        DrawLayers(canvas, recipe, "under", box);
        canvas.Filtered(box, FiltersOf(canvas, recipe, box),
                        [&] { canvas.Transformed(placing, [&] { TemplateOf(recipe).draw(canvas, recipe, box); }); });
        DrawLayers(canvas, recipe, "over", box);
    });
}

}  // namespace

// Values outside 2 to 200 are pulled to the nearer limit rather than refused, and fractions are
// cut off.
int CountOf(const Recipe& recipe, int fallback) {
    return static_cast<int>(std::clamp<float>(recipe.Number("count", static_cast<float>(fallback)), 2, kLargestCount));
}

const Grammar& PictureGrammar() {
    static const Grammar kGrammar{"template", [](std::string_view name) -> std::optional<Signature> {
                                      const Template* found = FindTemplate(name);
                                      if (!found) return std::nullopt;
                                      return Signature{found->leading, std::string(found->others) + kCommonParameters,
                                                       found->namesAFigure};
                                  }};
    return kGrammar;
}

PictureLayout LayoutOf(const Recipe& recipe) {
    const Box box = BoxOf(recipe);
    const auto border = recipe.Numbers("border");
    PictureLayout layout{box.w, box.h};
    // A written border wins over the template's own rule. One number serves all four sides; four
    // are left, top, right, bottom.
    if (border.size() == 1) {
        layout.border.fill(border.front());
    } else if (border.size() == layout.border.size()) {
        std::ranges::copy(border, layout.border.begin());
    } else if (!border.empty()) {
        throw ContentError("border needs one number or four");
    } else if (TemplateOf(recipe).border) {
        layout.border = TemplateOf(recipe).border(recipe, box);
    }
    return layout;
}

// Searches the whole recipe as text, nested layers included. A "|" in any parameter counts, not
// just in lettering.
bool IsTranslated(const Recipe& recipe) {
    return recipe.Parameters().dump().find('|') != std::string::npos;
}

std::string RenderPicture(const Recipe& recipe, const Json& palettes, size_t translation, const Figures& figures) {
    const Box box = BoxOf(recipe);
    const float density = recipe.Number("density", 1);
    // Density changes only the number of pixels: a tile of 236 by 228 at density 2 becomes 472 by
    // 456, from the same drawing. The limits are checked here, before a canvas or pixel buffer is
    // made.
    const float width = std::round(box.w * density);
    const float height = std::round(box.h * density);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw ContentError(fmt::format("a picture's sides must be 1 to {} pixels", kLargestSide));
    }
    Canvas canvas(figures, palettes, translation);
    // A blur that is almost purely vertical, 4.5% of the height, as on something moving fast. It
    // wraps the whole of Draw and so smears the layers too, unlike the effects in FiltersOf. Draw
    // does not read `streak` or `density`, so a layer's own values are not applied there.
    const std::string streak = fmt::format(R"(<feGaussianBlur stdDeviation="0.4 {}"/>)", box.h * 0.045f);
    canvas.Filtered(box, recipe.Switch("streak") ? streak : "", [&] { Draw(canvas, recipe); });
    return EncodePng(Rasterize(canvas.Document(box), {static_cast<int>(width), static_cast<int>(height)}));
}

}  // namespace gh::pack
