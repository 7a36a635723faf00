// The house style: the colours, text styles and controls that make every screen look like one product. Like the
// builders of engine/Build.h, each adds a named child centred at `at`:
//
//     const look::Dialog dialog = look::AddDialog(root, "Rewards", Tr("rewards.title"), {760, 520});
//     Text& credit = look::AddValueBox(*dialog.panel, "Credit", Tr("credit"), {0, 40});
//     Button& claim = look::AddPill(*dialog.panel, "Claim", Tr("claim"), {0, -180});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/Phrase.h"
#include "engine/Build.h"

namespace gh::look {

inline constexpr Color kGoldLight = Rgb(0xFFF4B8);
inline constexpr Color kGold = Rgb(0xFFD04A);
inline constexpr Color kGoldDeep = Rgb(0xEE9D16);
inline constexpr Color kPale = Rgb(0xE9E2FF);
inline constexpr Color kMuted = Rgb(0xA79BD2);
inline constexpr Color kGood = Rgb(0x74E884);
inline constexpr Color kBad = Rgb(0xFF7A70);

// Nothing a player must read is drawn smaller, in design units, which the screen shows at their own size or larger.
inline constexpr float kSmallestLetters = 12;

// Vary them with Sized, Colored and Aligned.
inline constexpr TextStyle kTitle{.size = 40, .color = kGoldLight, .gradient = kGoldDeep, .outline = 3, .shadow = 2};
inline constexpr TextStyle kLabel{.size = 19, .color = Rgb(0xE8C672)};
inline constexpr TextStyle kValue{.size = 32, .outline = 2, .wrap = false};
inline constexpr TextStyle kGoldValue = kValue.Colored(kGoldLight, kGoldDeep);
inline constexpr TextStyle kButtonText{.size = 27, .outline = 2.5f, .outlineColor = Rgb(0x1A0C24, 0.9f)};
inline constexpr TextStyle kBody{.size = 22, .color = kPale, .font = Font::Body};
inline constexpr TextStyle kNote{.size = 18, .color = kMuted, .font = Font::Body};

// Green goes ahead, red cancels or destroys, gold marks what is chosen, dark is neutral.
enum class Tone { Gold, Green, Red, Blue, Purple, Teal, Dark, Grey };

// The sprites "Pill_Green", "Round_Green" and "Fill_Green".
Sprite PillSprite(Tone tone);
Sprite RoundSprite(Tone tone);
Sprite FillSprite(Tone tone);

// ---- Text

Text& AddLabel(NodeArg parent, std::string_view name, const Phrase& phrase, Vec2 at, Vec2 size,
               const TextStyle& style = kBody);
// These two return the text of the value, which is the node called `name`; its parent, `name` + "Box", is the whole.
Text& AddValueBox(NodeArg parent, std::string_view name, const Phrase& caption, Vec2 at, Vec2 size = {240, 74});
Text& AddJackpotPill(NodeArg parent, std::string_view name, const Phrase& caption, Tone tone, Vec2 at,
                     Vec2 size = {196, 48});

// ---- Buttons. An icon is a sprite: "Icon_Menu", or any other.

Button& AddPill(NodeArg parent, std::string_view name, const Phrase& label, Vec2 at, Vec2 size = {220, 62},
                Tone tone = Tone::Green);
// With the child image "Icon".
Button& AddIconButton(NodeArg parent, std::string_view name, const SpriteArg& icon, Vec2 at, float diameter = 72,
                      Tone tone = Tone::Dark);
Button& AddCloseButton(NodeArg parent, std::string_view name, Vec2 at, float diameter = 66);

// ---- Surfaces

// Framed in gold; a lighter card for a row or a cell; a dark hollow for a list or a table.
Image& AddPanel(NodeArg parent, std::string_view name, Vec2 at, Vec2 size);
Image& AddCard(NodeArg parent, std::string_view name, Vec2 at, Vec2 size);
Image& AddWell(NodeArg parent, std::string_view name, Vec2 at, Vec2 size);

struct Dialog {
    Ref<Node> root;   // called `name`: show and hide this
    Ref<Node> panel;  // add to this; the title takes its top 50 units
    Ref<Text> title;
    Ref<Button> close;  // `name` + "CloseButton"
};

enum class Closing {
    HidesItself,
    ByOwner,  // the close button only raises its onClick
    NoButton,
};

// A panel over a shade that keeps taps from what lies behind. It pops up whenever it is shown, and starts shown.
Dialog AddDialog(NodeArg parent, std::string_view name, const Phrase& title, Vec2 size,
                 Closing closing = Closing::HidesItself);

// ---- Choices and entry

// A pill that turns gold while it is on, with an optional icon before its label.
Toggle& AddTab(NodeArg parent, std::string_view name, const Phrase& label, Vec2 at, Vec2 size = {200, 58},
               const SpriteArg& icon = "");

struct Tab {
    std::string name;
    Phrase label;
    std::string icon = {};
};

// A line of tabs of which one is on: at first, the first.
std::vector<Ref<Toggle>> AddTabs(NodeArg parent, std::string_view name, const std::vector<Tab>& tabs, Vec2 at,
                                 Vec2 tabSize = {200, 58}, Axis axis = Axis::Horizontal);
// The box is at the left of `size`, and the label takes taps too.
Toggle& AddCheckBox(NodeArg parent, std::string_view name, const Phrase& label, Vec2 at, Vec2 size = {240, 40});
Toggle& AddSwitch(NodeArg parent, std::string_view name, Vec2 at, Vec2 size = {92, 44});
InputField& AddField(NodeArg parent, std::string_view name, const Phrase& placeholder, Vec2 at, Vec2 size = {380, 56},
                     InputKind kind = InputKind::Standard);
Slider& AddSlider(NodeArg parent, std::string_view name, Vec2 at, float width = 360);
Dropdown& AddDropdown(NodeArg parent, std::string_view name, std::vector<std::string> options, Vec2 at,
                      Vec2 size = {260, 52});
// A vertical list in a well. Add rows to its `content`; they may be 16 units narrower than `size`.
ScrollView& AddList(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, float spacing = 6);

// ---- Waiting

// A slider that the player cannot move, empty at first: SetValue from 0 to 1.
Slider& AddProgressBar(NodeArg parent, std::string_view name, Vec2 at, Vec2 size = {480, 26}, Tone tone = Tone::Green);
Image& AddSpinner(NodeArg parent, std::string_view name, Vec2 at, float diameter = 72);

}  // namespace gh::look
