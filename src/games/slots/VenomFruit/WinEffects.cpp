/*
 * Builds the animated figures that stand in for a cell's picture and starts them on the cell.
 * kLooks gives each effect its kind and halo colour; MakeData turns a row into clips and a set-up
 * step, and DataOf keeps the results for all cells to share. The public calls pick an effect and a
 * clip, and Play shows the figure, sets its speed and puts the cell's label back on top. Drawing
 * order is handled apart from this: starting or stopping an effect neither raises nor lowers the
 * cell.
 */
#include "games/slots/VenomFruit/WinEffects.h"

#include <map>

#include "engine/Build.h"
#include "engine/draw/Canvas.h"
#include "games/slots/VenomFruit/Rules.h"

namespace gh::venom_fruit {
namespace {

// Each effect is the symbol's picture over a halo, and for some a ring of rays or a ring behind both.
constexpr const char* kCard = "Card";
// These names tie Dress to the clips: it creates the parts under them, and the clips address the
// parts by the same names through On.
constexpr const char* kAura = "Aura";
constexpr const char* kRays = "Rays";
constexpr const char* kRing = "Ring";

constexpr float kCharacterSpeed = 0.75f;
constexpr float kEffectSpeed = 0.8f;
constexpr float kCardSpeed = 1;
// Drawing orders over the reels, which are drawn at 0, and under the features' boards.
constexpr int kAppleOrder = 1;  // plus the row
// Has to stay above every apple: rows 0 to 2 put apples at orders 1 to 3.
constexpr int kLandingOrder = 5;
constexpr int kOverRaisedCells = 6;

// Effects that are not a symbol's win, numbered past the symbols.
constexpr int kScatterLanding = 14;
// WILD, the last symbol, is 11, so 14 to 16 can't clash with a symbol where both serve as keys in
// kLooks and DataOf.
constexpr int kAppleCard = 15;
constexpr int kRespinAppleCard = 16;

// The kind decides which clips an effect has, its speed, and whether its win plays once or loops.
enum class Kind { Character, Plain, Badge, RespinApple, Landing, AppleCard };

struct EffectLook {
    int effect;
    Kind kind;
    Color halo;
};

// An effect needs a row here to be played at all. Keep the numbers unique: LookOf takes the first
// row that matches, while DataOf's map would keep the last.
constexpr EffectLook kLooks[] = {
    {SymbolQ, Kind::Plain, Rgb(0xC08CFF)},
    {SymbolK, Kind::Plain, Rgb(0x5FE0D4)},
    {SymbolA, Kind::Plain, Rgb(0xFFC257)},
    {Witch, Kind::Character, Rgb(0x9CFF5C)},
    {Queen, Kind::Character, Rgb(0xFFD04A)},
    {SnowWhite, Kind::Character, Rgb(0xBFD8FF)},
    {Badge, Kind::Badge, Rgb(0xFF5F6E)},
    {Apple, Kind::Plain, Rgb(0xFF4A4A)},
    {ReSpinApple, Kind::RespinApple, Rgb(0xFFD04A)},
    {Scatter, Kind::Plain, Rgb(0xD27CFF)},
    {WILD, Kind::Plain, Rgb(0x74F08A)},
    {kScatterLanding, Kind::Landing, Rgb(0xE29BFF)},
    {kAppleCard, Kind::AppleCard, Rgb(0xFF6A5A)},
    {kRespinAppleCard, Kind::AppleCard, Rgb(0xFFD04A)},
};

// Throws for a number without a row, such as 0. PlayWinEffect looks here first, so a bad symbol
// throws before the cell is touched.
const EffectLook& LookOf(int effect) {
    for (const EffectLook& look : kLooks) {
        if (look.effect == effect) {
            return look;
        }
    }
    throw std::out_of_range(fmt::format("VenomFruit has no effect {}", effect));
}

// The parts are made once per figure; each new showing dresses them for its symbol.
void Dress(Node& figure, std::string_view picture, Color halo, bool rays, bool ring) {
    const Vec2 size = figure.size;
    // The four parts are made together, so finding the card is enough to know that all exist. They
    // are added from back to front, with the card last and on top, and keep the sizes of this
    // first dressing.
    if (!figure.FindChild(kCard)) {
        AddImage(figure, kRing, "Ring", {}, size * 1.1f);
        AddImage(figure, kRays, "Rays", {}, size * 1.5f);
        AddImage(figure, kAura, "Glow", {}, size * 1.45f);
        AddImage(figure, kCard, "", {}, size).preserveAspect = true;
    }
    figure.Child(kCard).Get<Image>().SetSprite(std::string(picture));
    figure.Child(kAura).color = halo.WithAlpha(0.85f);
    figure.Child(kRays).color = halo.WithAlpha(0.6f);
    // Rays and ring are switched both ways each time, since the figure may have been dressed
    // before for a symbol that showed them.
    figure.Child(kRays).SetActive(rays);
    figure.Child(kRing).color = halo;
    figure.Child(kRing).SetActive(ring);
}

std::shared_ptr<SkeletonData> MakeData(const EffectLook& look) {
    auto data = std::make_shared<SkeletonData>();
    // The effects past the symbols borrow a symbol's picture: a landing, 14, uses Symbol10, and
    // the apple cards, 15 and 16, use Symbol8 and Symbol9.
    const int symbol = look.effect == kScatterLanding    ? Scatter
                       : look.effect == kAppleCard       ? Apple
                       : look.effect == kRespinAppleCard ? ReSpinApple
                                                         : look.effect;
    const std::string picture = fmt::format("Symbol{}", symbol);
    // A landing has rays too, because its symbol has become Scatter by now.
    const bool rays = look.kind == Kind::Badge || look.kind == Kind::RespinApple || symbol == Scatter || symbol == WILD;
    const bool ring = look.kind == Kind::Landing;
    // Captured by value, as the set-up runs after this function's locals are gone.
    data->setUp = [picture, halo = look.halo, rays, ring](Node& figure) { Dress(figure, picture, halo, rays, ring); };
    // The clip names must match those that PlayWinEffect, PlayScatterLanding and PlayAppleCard ask
    // for; the badge's is "7", not "hit".
    switch (look.kind) {
        // The second zoom, to 1 / 1.28, undoes the first, to 1.28, so the card is back at its own
        // size when "loop" takes over.
        case Kind::Character:
            // The figure leaps out of its frame, then breathes in its halo.
            data->Add(Clip("hit", 0.7)
                          .On(kCard)
                          .During(0, 0.35)
                          .Zoom(1, 1.28f)
                          .Shake(4, 4)
                          .During(0.35, 0.7)
                          .Zoom(1, 1 / 1.28f, Ease::OutBack)
                          .On(kAura)
                          .During(0, 0.3)
                          .FadeIn()
                          .Zoom(0.6f, 1))
                .Add(Clip("loop", 1.4).Looping().On(kCard).Pulse(0.07f).Sway(4).On(kAura).Blink(1, 0.45f).Pulse(0.1f));
            break;
        case Kind::Plain:
            // The spin shows only on the scatter and the wild, the plain symbols whose rays are
            // switched on.
            data->Add(Clip("hit", 0.8).Looping().On(kCard).Pulse(0.12f).On(kAura).Blink(1, 0.3f).On(kRays).Spin(0.25f));
            break;
        case Kind::Badge:
            // The crest turns over and shines.
            data->Add(Clip("7", 1.2)
                          .Looping()
                          .On(kCard)
                          .During(0, 0.6)
                          .Flip(0, 360)
                          .During(0.6, 1.2)
                          .Pulse(0.1f)
                          .On(kRays)
                          .During(0, 1.2)
                          .Spin(0.35f)
                          .On(kAura)
                          .Blink(1, 0.35f));
            break;
        case Kind::RespinApple:
            // The card opens once and its light fades.
            data->Add(Clip("hit", 1.1)
                          .On(kCard)
                          .During(0, 0.45)
                          .Flip(90, 0, Ease::OutQuad)
                          .Zoom(1.3f, 1)
                          .On(kRays)
                          .During(0, 1.1)
                          .Spin(0.5f)
                          .Fade(1, 0, Ease::InQuad)
                          .On(kAura)
                          .FadeOut());
            break;
        case Kind::Landing:
            // A ring goes out from the cloud as it settles.
            data->Add(Clip("hit", 0.9)
                          .Looping()
                          .On(kCard)
                          .Squash(0.07f)
                          .On(kRing)
                          .Zoom(0.5f, 1.25f)
                          .FadeOut()
                          .On(kRays)
                          .Spin(0.2f)
                          .On(kAura)
                          .Blink(1, 0.4f));
            break;
        // "hit" leaves the halo at 0.5 and "idle" holds that same fade under its blinking, so the
        // brightness doesn't jump between them.
        case Kind::AppleCard:
            // The card turns up with a flash, then its halo breathes.
            data->Add(Clip("hit", 1)
                          .On(kCard)
                          .During(0, 0.3)
                          .Flip(90, 0, Ease::OutQuad)
                          .During(0.3, 0.6)
                          .Pulse(0.1f)
                          .On(kAura)
                          .During(0, 0.6)
                          .Fade(1, 0.5f))
                .Add(Clip("idle", 1.6).Looping().On(kAura).Fade(0.5f, 0.5f).Blink(1, 0.6f).On(kCard).Pulse(0.04f));
            break;
    }
    return data;
}

// The map is built in full on the first call and then shared. What differs from cell to cell, such
// as speed and tint, therefore belongs on the Skeleton and not in this data.
std::shared_ptr<const SkeletonData> DataOf(int effect) {
    static const auto datas = [] {
        std::map<int, std::shared_ptr<const SkeletonData>> made;
        for (const EffectLook& look : kLooks) {
            made[look.effect] = MakeData(look);
        }
        return made;
    }();
    return datas.at(effect);
}

// A factor on the clip's pace: at 0.8 the badge's clip of 1.2 takes 1.5.
float SpeedOf(const EffectLook& look) {
    switch (look.kind) {
        case Kind::Character: return kCharacterSpeed;
        // A respin apple's card opens at its own pace, as the apple cards do.
        case Kind::RespinApple:
        case Kind::AppleCard: return kCardSpeed;
        default: return kEffectSpeed;
    }
}

Skeleton& Play(CellView& view, int effect, std::string_view clip, bool loop) {
    // Read before the figure is shown and set again afterwards, so that the multiplier survives
    // the change. A hidden label counts as empty, so its old text doesn't come back.
    const std::string label = view.label->GetNode().ActiveSelf() ? view.label->GetText() : "";
    // The cell goes on holding its own symbol, even when the effect has a number past the symbols;
    // PlayAppleCard and StopEffect rely on that.
    Skeleton& figure = view.ShowFigure(view.Symbol(), DataOf(effect), clip, loop);
    figure.timeScale = SpeedOf(LookOf(effect));
    figure.SetTint(kWhite);
    // An apple's multiplier reads over its effect.
    view.SetLabel(label);
    view.label->GetNode().SetAsLastSibling();
    return figure;
}

}  // namespace

Skeleton& PlayWinEffect(CellView& view, int symbol) {
    const Kind kind = LookOf(symbol).kind;
    if (kind == Kind::Badge) {
        return Play(view, symbol, "7", true);
    }
    // A looping "hit" would never make way for the queued "loop". The respin apple has nothing
    // queued: its rays and halo have faded by the end of its one showing.
    const bool once = kind == Kind::Character || kind == Kind::RespinApple;
    Skeleton& figure = Play(view, symbol, "hit", !once);
    if (kind == Kind::Character) {
        figure.AddAnimation(0, "loop", true);
    }
    return figure;
}

Skeleton& PlayScatterLanding(CellView& view) {
    return Play(view, kScatterLanding, "hit", true);
}

Skeleton& PlayAppleCard(CellView& view, bool landing) {
    // The card follows the symbol that the cell holds; any symbol but a respin apple gets the
    // plain apple's card.
    const int card = view.Symbol() == ReSpinApple ? kRespinAppleCard : kAppleCard;
    if (!landing) {
        return Play(view, card, "idle", true);
    }
    Skeleton& figure = Play(view, card, "hit", false);
    figure.AddAnimation(0, "idle", true);
    return figure;
}

void RaiseApple(CellView& view, int row) {
    SetSorting(view.GetNode(), kAppleOrder + row);
}

void RaiseLanding(CellView& view) {
    SetSorting(view.GetNode(), kLandingOrder);
}

void Lower(CellView& view) {
    // A cell without a Canvas is left as it is. Otherwise the Canvas stays and only its own
    // sorting is turned off.
    if (Canvas* canvas = view.GetNode().Find<Canvas>()) {
        canvas->overrideSorting = false;
    }
}

void KeepOverRaisedCells(Node& node) {
    SetSorting(node, kOverRaisedCells);
}

void StopEffect(CellView& view) {
    // The label is kept as in Play, around the Show that brings the picture back. A raised cell
    // stays raised until Lower is called.
    const std::string label = view.label->GetNode().ActiveSelf() ? view.label->GetText() : "";
    view.Show(view.Symbol());
    view.SetLabel(label);
}

}  // namespace gh::venom_fruit
