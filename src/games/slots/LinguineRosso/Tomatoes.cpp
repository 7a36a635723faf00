/*
 * Turns a tomato's phase, animation name, value and colour into two plain descriptions, the text
 * over it and its figure's move, and puts the first on a cell's label. Those lookups touch no view
 * and keep no state; what lasts between calls sits on the cell, in its label, the label's animator
 * and the face's canvas. Three sets of limits apply side by side: bands split at 10 and 100, fonts
 * at 10, 20 and 100, and the collected text's animation at 11 and 100. Moving one leaves the
 * others where they are.
 */
#include "games/slots/LinguineRosso/Tomatoes.h"

#include <array>

#include "core/ui/Look.h"
#include "engine/draw/Canvas.h"
#include "slot/kit/CellView.h"

namespace gh::linguine_rosso {
namespace {

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// The text's animation for a value above 1.
std::string_view ClipAbove1(TomatoPhase phase, std::string_view name, int value) {
    const bool hit123 = OneOf(name, {"hit1", "hit2", "hit3"});
    switch (phase) {
        case TomatoPhase::Land: return name == "hit" ? "Tomato_Txt_ReelStop" : "";
        case TomatoPhase::Collect:
            // "fix", "hit" and "hit4" still get their text written, but with no clip the label
            // goes on with the animation it has.
            if (!hit123) return "";
            return value >= 100 ? "Tomato_Txt_Big" : value >= 11 ? "Tomato_Txt_Mid" : "Tomato_Txt_Small";
        case TomatoPhase::Waiting: return hit123 ? "Tomato_Txt_ReelRun" : "";
        case TomatoPhase::Settlement:
            if (OneOf(name, {"hit1a", "hit1b", "hit1c", "hit1d", "hit2", "hit3"})) return "Tomato_Txt_Settel";
            return OneOf(name, {"end1a", "end2a", "end3a"}) ? "Tomato_Txt_SettelEnd" : "";
        case TomatoPhase::SettlementClosed: return name == "hit" || hit123 ? "Tomato_Txt_Idle" : "";
        default: return "";
    }
}

// A value of 1 is written only as the feature collects it; otherwise its hidden text follows the settlement.
std::string_view ClipOf1(TomatoPhase phase, std::string_view name) {
    if (phase == TomatoPhase::Settlement) {
        if (OneOf(name, {"end1a", "end2a", "end3a"})) return "Tomato_Txt_SettelEnd";
        // Plain "hit" counts here but not for a value above 1: in Settlement a 12 sent "hit" keeps
        // its animation, while a 1 starts this one.
        if (OneOf(name, {"hit1a", "hit1b", "hit1c", "hit1d", "hit2", "hit3", "hit"})) return "Tomato_Txt_Settel";
    }
    if (phase == TomatoPhase::SettlementClosed && OneOf(name, {"hit", "hit1", "hit2", "hit3"})) {
        return "Tomato_Txt_Idle";
    }
    return "";
}

// Canvas orders above the reels' 0 and below the features' boards.
constexpr std::array<int, 4> kBandOrder{0, 0, 1, 2};

void Stack(CellView& view, int order) {
    Node& face = *view.face;
    Canvas* canvas = face.Find<Canvas>();
    // Order 0 needs no canvas, so none is added; one left by a higher value stays on the face with
    // its override off, ready for the next.
    if (order == 0) {
        if (canvas != nullptr) canvas->overrideSorting = false;
        return;
    }
    if (canvas == nullptr) canvas = &face.Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->order = order;
}

}  // namespace

// A value of 0 or less returns the defaults, whose false `changes` makes ShowTomatoText leave the
// label alone.
TomatoText TextOf(TomatoPhase phase, std::string_view name, int value, TomatoColor color) {
    if (value <= 0) return {};
    if (value > 1) {
        return {.changes = true,
                .shown = true,
                .font = FontOf(value),
                .text = fmt::format("x{}", value),
                .clip = ClipAbove1(phase, name, value)};
    }
    // A collected 1 is written for red on "hit4" and for yellow on "hit"; the same names with the
    // colours swapped fall through to the hidden text.
    const bool collected =
        phase == TomatoPhase::Collect && ((name == "hit4" && color == kRed) || (name == "hit" && color == kYellow));
    if (collected) return {.changes = true, .shown = true, .font = 0, .text = "x1", .clip = "Tomato_Txt_Small"};
    return {.changes = true, .clip = ClipOf1(phase, name)};
}

// The first matching rule wins, and a name without one is played as it was sent, with no plate
// change and no sound. The clip may be a view of the caller's `name`, so that string must outlive
// the move.
TomatoMove MoveOf(TomatoPhase phase, std::string_view name, int value, TomatoColor color) {
    using enum TomatoPhase;
    const int band = BandOf(value);
    // The animation of each band, for a name that grows with the value.
    const auto byBand = [band](std::string_view band1, std::string_view band2, std::string_view band3) {
        return band == 1 ? band1 : band == 2 ? band2 : band3;
    };
    // A 9 plays "hit1" on plate 1, a 10 "hit2" and a 100 "hit3", both on plate 2.
    if (phase == Collect && name == "hit1") return {.clip = byBand("hit1", "hit2", "hit3"), .plate = band == 1 ? 1 : 2};
    if (phase == Collect && name == "hit" && color == kGreen) return {.clip = name, .plate = 2};
    if (phase == Collect && name == "fix") return {.clip = name, .plate = 1};
    if (phase == Collect && name == "hit4") return {.clip = byBand("hit4", "hit5", "hit6"), .settles = true};
    if (phase == Settlement && name == "hit1a") return {.clip = byBand("hit1a", "hit2", "hit3")};
    if (phase == Settlement && name == "end1a") {
        // Yellow keeps "end1a" at any value, where a red 200 ends with "end3a"; the plate goes for
        // both.
        return {.clip = color == kYellow ? name : byBand("end1a", "end2a", "end3a"), .plate = 0};
    }
    if ((phase == Waiting || phase == SettlementClosed) && name == "hit1")
        return {.clip = byBand("hit1", "hit2", "hit3")};
    if (phase == FourBoardChange && name == "hit") return {.clip = name, .plate = 1, .changes = true};
    if (phase == Collect && name == "hit" && color == kYellow) return {.clip = name, .changes = true};
    return {.clip = name};
}

// Splits the middle band in two: 15 has font 1 and 25 font 3, though both are band 2.
int FontOf(int value) {
    return value >= 100 ? 4 : value >= 20 ? 3 : value >= 10 ? 1 : 0;
}

// 0 falls into band 1 as well, which PaintTomato counts on to clear the stacking of other symbols.
int BandOf(int value) {
    return value >= 100 ? 3 : value >= 10 ? 2 : 1;
}

TextStyle TomatoFont(int font) {
    switch (font) {
        case 4: return kOverSymbol.Sized(52).Colored(look::kGold, Rgb(0xFF5A2E));
        case 3: return kOverSymbol.Sized(48).Colored(look::kGoldLight, look::kGoldDeep);
        case 1: return kOverSymbol.Sized(44).Colored(kWhite, look::kGoldLight);
        default: return kOverSymbol;
    }
}

void AddTomatoTextClips(CellView& view) {
    Node& label = view.label->GetNode();
    // The clips are added once per label; a later call finds the animator and leaves its playing
    // clip undisturbed.
    if (label.Find<Animator>() != nullptr) return;
    // These names must match, letter for letter, those ClipAbove1 and ClipOf1 return. The looping
    // ones run on until another clip is played.
    label.Add<Animator>(Clip("Tomato_Txt_Rest", 0.1))
        .Add(Clip("Tomato_Txt_ReelStop", 0.45).Pop())
        .Add(Clip("Tomato_Txt_Big", 0.8).Zoom(1.9f, 1, Ease::OutBack))
        .Add(Clip("Tomato_Txt_Mid", 0.6).Zoom(1.55f, 1, Ease::OutBack))
        .Add(Clip("Tomato_Txt_Small", 0.5).Zoom(1.3f, 1, Ease::OutBack))
        .Add(Clip("Tomato_Txt_ReelRun", 1.2).Looping().Pulse(0.06f))
        .Add(Clip("Tomato_Txt_Settel", 0.5).Looping().Pulse(0.2f))
        .Add(Clip("Tomato_Txt_SettelEnd", 0.6).Zoom(1.35f, 1))
        .Add(Clip("Tomato_Txt_Idle", 2.4).Looping().Bob({0, 4}));
}

void ShowTomatoText(CellView& view, const TomatoText& text) {
    if (!text.changes) return;
    if (text.shown) {
        view.SetLabel(text.text);
        view.label->style = TomatoFont(text.font);
    }
    // Separate from the text above, so a hidden value of 1 still gets its clip. The clips are
    // added first because the animator must exist before it can play.
    if (!text.clip.empty()) {
        AddTomatoTextClips(view);
        view.label->GetNode().Get<Animator>().Play(text.clip);
    }
}

void StackByValue(CellView& view, int value) {
    Stack(view, kBandOrder.at(BandOf(value)));
}

void StackInFront(CellView& view) {
    // The same order as values from 100, and it holds until the cell is stacked by value again.
    Stack(view, kBandOrder.back());
}

}  // namespace gh::linguine_rosso

namespace gh::linguine_rosso {

// A tomato of 25 reads "x25" in font 3 at order 1. One of 1 gets an empty label, and for another
// symbol `value` is ignored. The label's animation is not touched here.
void PaintTomato(CellView& view, bool tomato, int value) {
    view.SetLabel(tomato && value > 1 ? fmt::format("x{}", value) : "");
    view.label->style = TomatoFont(tomato ? FontOf(value) : 0);
    StackByValue(view, tomato ? value : 0);
}

}  // namespace gh::linguine_rosso
