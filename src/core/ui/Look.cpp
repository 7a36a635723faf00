/*
 * Assembles the shared controls from the engine's nodes, images and texts. A tone picks the sprite
 * by name, and most inner sizes are shares of the control's height, so a control keeps its
 * proportions at other sizes. Simple builders serve larger ones: a dialog takes its panel, title
 * and close button from here, and sliders and progress bars share one gauge. Two small components
 * move the dialogs and the spinner on unscaled time, so both keep moving when game time is slowed
 * or stopped.
 */
#include "core/ui/Look.h"

#include <array>

#include "engine/Time.h"
#include "engine/motion/Ease.h"

namespace gh::look {
namespace {

// Indexed by the value of Tone, so the names must keep the order of that enum. A tone without a
// name here makes at() throw.
constexpr std::array kToneNames{"Gold", "Green", "Red", "Blue", "Purple", "Teal", "Dark", "Grey"};
constexpr float kPillHeight = 62;  // at which kButtonText has its own size
constexpr float kTrackPadding = 3;

Sprite Toned(std::string_view prefix, Tone tone) {
    return FindSprite(fmt::format("{}_{}", prefix, kToneNames.at(static_cast<size_t>(tone))));
}

// Letters grow with the square root of the height, so low pills stay readable: at 62 units they
// are 27, and at a quarter of that, 15.5, they are still 13.5.
TextStyle ButtonStyle(float height) {
    return kButtonText.Sized(kButtonText.size * std::sqrt(height / kPillHeight));
}

// Springs its node up to full size whenever it is shown. Dialogs open while the game is paused too.
class PopUp : public Component {
public:
    // Takes the first, smaller scale at once, so the node is not seen at full size before the next
    // frame.
    void OnEnable() override { Show(0); }
    void OnFrame() override {
        if (progress_ < 1) Show(std::min(progress_ + Time::UnscaledDelta() / kSeconds, 1.0f));
    }

private:
    static constexpr float kSeconds = 0.2f;
    static constexpr float kFirstScale = 0.88f;

    // Sets the scale for a progress from 0 to 1. OutBack runs past 1 before it settles there,
    // which gives the spring.
    void Show(float progress) {
        progress_ = progress;
        GetNode().SetScale(Lerp(kFirstScale, 1, Eased(Ease::OutBack, progress)));
    }

    // At 1 there is nothing to animate: OnFrame stays idle until OnEnable starts again from 0.
    float progress_ = 1;
};

class Spinning : public Component {
public:
    void OnFrame() override {
        constexpr float kDegreesPerSecond = 330;
        float& angle = GetNode().rotation.z;
        // fmod keeps the angle within one turn, so a long wait costs no float precision: -357 less
        // 5.5 is -362.5, which becomes -2.5, the same direction.
        angle = std::fmod(angle - kDegreesPerSecond * Time::UnscaledDelta(), 360.0f);
    }
};

// The slider sits on the track's own node and drives the fill, which is inset by 3 units so that
// the track shows as a rim.
Slider& AddGauge(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, Tone tone) {
    Image& track = AddImage(parent, name, "Track", at, size);
    Image& fill = AddImage(track, "Fill", FillSprite(tone));
    fill.GetNode().Stretch(kTrackPadding);
    fill.fillAmount = 0;
    Slider& slider = track.GetNode().Add<Slider>();
    slider.fill = fill;
    return slider;
}

}  // namespace

Sprite PillSprite(Tone tone) {
    return Toned("Pill", tone);
}

Sprite RoundSprite(Tone tone) {
    return Toned("Round", tone);
}

Sprite FillSprite(Tone tone) {
    return Toned("Fill", tone);
}

Text& AddLabel(NodeArg parent, std::string_view name, const Phrase& phrase, Vec2 at, Vec2 size,
               const TextStyle& style) {
    Text& text = AddText(parent, name, "", at, size, style);
    SetPhrase(text, phrase);
    return text;
}

Text& AddValueBox(NodeArg parent, std::string_view name, const Phrase& caption, Vec2 at, Vec2 size) {
    Image& box = AddImage(parent, std::string(name) + "Box", "ValueBox", at, size);
    const float width = size.x - 20;
    // Without a caption the value has the whole box, and its letters stop at their normal 32, or
    // at 60% of a lower box.
    if (caption.IsEmpty())
        return AddText(box, name, "", {}, {width, size.y}, kValue.Sized(std::min(kValue.size, size.y * 0.6f)));
    // The caption goes above the middle and the value below it. Under about 52 units of height,
    // 23% would fall below the smallest letters, so the limit takes over.
    AddLabel(box, "Caption", caption, {0, size.y * 0.25f}, {width, size.y * 0.36f},
             kLabel.Sized(std::max(kSmallestLetters, size.y * 0.23f)));
    return AddText(box, name, "", {0, size.y * -0.16f}, {width, size.y * 0.6f}, kValue.Sized(size.y * 0.45f));
}

Text& AddJackpotPill(NodeArg parent, std::string_view name, const Phrase& caption, Tone tone, Vec2 at, Vec2 size) {
    Image& pill = AddImage(parent, std::string(name) + "Box", PillSprite(tone), at, size);
    // Keeps the texts out of the round ends: a pill of 196 by 48 leaves them 167.2 units.
    const float width = size.x - size.y * 0.6f;
    AddLabel(pill, "Caption", caption, {0, size.y * 0.22f}, {width, size.y * 0.44f},
             {.size = std::max(kSmallestLetters, size.y * 0.3f), .color = kGoldLight, .outline = 1.5f});
    return AddText(pill, name, "", {0, size.y * -0.17f}, {width, size.y * 0.62f},
                   {.size = size.y * 0.48f, .outline = 2, .wrap = false});
}

Button& AddPill(NodeArg parent, std::string_view name, const Phrase& label, Vec2 at, Vec2 size, Tone tone) {
    Button& button = AddButton(parent, name, PillSprite(tone), at, size);
    // The label is narrower than the pill by half its height, a quarter at each end: 220 by 62
    // leaves 189.
    button.label = AddLabel(button, "Label", label, {}, {size.x - size.y * 0.5f, size.y * 0.84f}, ButtonStyle(size.y));
    return button;
}

Button& AddIconButton(NodeArg parent, std::string_view name, const SpriteArg& icon, Vec2 at, float diameter,
                      Tone tone) {
    Button& button = AddButton(parent, name, RoundSprite(tone), at, {diameter, diameter});
    // The icon's box is square, so a sprite of another shape needs its aspect kept or it would be
    // stretched.
    AddImage(button, "Icon", icon, {}, Vec2(diameter, diameter) * 0.52f).preserveAspect = true;
    return button;
}

Button& AddCloseButton(NodeArg parent, std::string_view name, Vec2 at, float diameter) {
    return AddIconButton(parent, name, "Icon_Close", at, diameter, Tone::Red);
}

Image& AddPanel(NodeArg parent, std::string_view name, Vec2 at, Vec2 size) {
    Image& panel = AddImage(parent, name, "Panel", at, size);
    // Taps on the panel's bare parts stop here and do not fall through to what lies behind; cards
    // and wells do not ask for this.
    panel.blocksPointer = true;
    return panel;
}

Image& AddCard(NodeArg parent, std::string_view name, Vec2 at, Vec2 size) {
    return AddImage(parent, name, "Card", at, size);
}

Image& AddWell(NodeArg parent, std::string_view name, Vec2 at, Vec2 size) {
    return AddImage(parent, name, "Well", at, size);
}

// The root holds the shade and the panel; the ribbon and the close button are children of the
// panel, so they spring up with it while the shade keeps its size.
Dialog AddDialog(NodeArg parent, std::string_view name, const Phrase& title, Vec2 size, Closing closing) {
    constexpr float kRibbonHeight = 84;
    Node& root = AddNode(parent, name).Stretch();
    AddShade(root, "Shade");
    Node& panel = AddPanel(root, "Panel", {}, size).GetNode();
    panel.Add<PopUp>();

    // 62% of the panel, within limits: 760 gives 471.2, 500 is raised to 360, and 1000 is cut to
    // 520. For a panel of 400 the lower limit itself drops to 300, so the ribbon stays narrower
    // than the panel. The lower limit cannot pass 360, so clamp's bounds stay in order.
    const float ribbonWidth = std::clamp(size.x * 0.62f, std::min(360.0f, size.x - 100), 520.0f);
    Image& ribbon = AddImage(panel, "Ribbon", "Ribbon", {0, -8}, {ribbonWidth, kRibbonHeight});
    // Hung from the panel's top edge, with its middle 8 units below it: 42 more reach down to 50,
    // the strip that content must leave free.
    ribbon.GetNode().anchors = Anchors::At({0.5, 1});
    // An empty title hides the ribbon, but the text is still made. Whoever fills it in later must
    // also show the ribbon.
    ribbon.SetActive(!title.IsEmpty());
    Dialog dialog{root, panel, AddLabel(ribbon, "Title", title, {0, 7}, {ribbonWidth - 116, 56}, kTitle.Sized(34))};
    // `close` stays empty here, so it must not be used on a dialog without a button.
    if (closing == Closing::NoButton) return dialog;

    dialog.close = AddCloseButton(panel, std::string(name) + "CloseButton", {-16, -16});
    dialog.close->GetNode().anchors = Anchors::At({1, 1});
    // The lambda refers to the node itself, not to a local of this function, so it may run long
    // after the return. Hiding keeps the dialog for another showing.
    if (closing == Closing::HidesItself) dialog.close->onClick.Subscribe(root, [&root] { root.SetActive(false); });
    return dialog;
}

Toggle& AddTab(NodeArg parent, std::string_view name, const Phrase& label, Vec2 at, Vec2 size, const SpriteArg& icon) {
    Toggle& tab = AddToggle(parent, name, PillSprite(Tone::Dark), PillSprite(Tone::Gold), at, size);
    // Icon and label share the inner width without overlap. At 200 by 58 that is 171: the icon
    // takes the left 40.6 and the label the other 130.4. Without an icon the label gets it all.
    const float iconSide = icon.sprite ? size.y * 0.7f : 0;
    const float width = size.x - size.y * 0.5f;
    if (icon.sprite)
        AddImage(tab, "Icon", icon, {(iconSide - width) / 2, 0}, {iconSide, iconSide}).preserveAspect = true;
    tab.label = AddLabel(tab, "Label", label, {iconSide / 2, 0}, {width - iconSide, size.y * 0.84f},
                         ButtonStyle(size.y * 0.9f));
    return tab;
}

std::vector<Ref<Toggle>> AddTabs(NodeArg parent, std::string_view name, const std::vector<Tab>& tabs, Vec2 at,
                                 Vec2 tabSize, Axis axis) {
    constexpr float kSpacing = 12;
    Node& line = (axis == Axis::Horizontal ? AddRow(parent, name, at, kSpacing) : AddColumn(parent, name, at, kSpacing))
                     .GetNode();
    ToggleGroup& group = line.Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    for (const Tab& tab : tabs) {
        Toggle& toggle = AddTab(line, tab.name, tab.label, {}, tabSize, tab.icon);
        toggle.SetGroup(group);
        // True just for the first tab, since the list is still empty then; the toggle must
        // therefore be added to it after this line. No change is announced.
        toggle.SetOnWithoutNotify(toggles.empty());
        toggles.emplace_back(toggle);
    }
    return toggles;
}

Toggle& AddCheckBox(NodeArg parent, std::string_view name, const Phrase& label, Vec2 at, Vec2 size) {
    constexpr float kGap = 12;
    Toggle& toggle = AddNode(parent, name, at, size).Add<Toggle>();
    const Vec2 square{size.y, size.y};
    // Half the difference of height and width puts the box at the left edge: at 240 by 40 its
    // middle is at -100. The label then runs from -68 to the right edge, 12 units after the box.
    Image& box = AddImage(toggle, "Box", "Field", {(size.y - size.x) / 2, 0}, square);
    toggle.SetMarks(&AddImage(box, "On", "Icon_Check", {}, square * 0.74f).GetNode());
    toggle.label = AddLabel(toggle, "Label", label, {(size.y + kGap) / 2, 0}, {size.x - size.y - kGap, size.y},
                            kBody.Aligned(Align::Left));
    return toggle;
}

Toggle& AddSwitch(NodeArg parent, std::string_view name, Vec2 at, Vec2 size) {
    Toggle& toggle = AddNode(parent, name, at, size).Add<Toggle>();
    // Each state is a whole pill with its own knob, and the toggle swaps the two instead of
    // sliding one. At 92 by 44 the knobs sit at -24 and 24.
    const auto side = [&](std::string_view sideName, Tone tone, float direction) {
        Image& pill = AddImage(toggle, sideName, PillSprite(tone), {}, size);
        AddImage(pill, "Knob", "Knob", {direction * (size.x - size.y) / 2, 0}, Vec2(size.y, size.y) * 0.92f);
        return &pill.GetNode();
    };
    Node* off = side("Off", Tone::Dark, -1);
    toggle.SetMarks(side("On", Tone::Green, 1), off);
    return toggle;
}

InputField& AddField(NodeArg parent, std::string_view name, const Phrase& placeholder, Vec2 at, Vec2 size,
                     InputKind kind) {
    InputField& field = AddInputField(parent, name, "Field", at, size, "", kBody.Colored(kWhite).Sized(24));
    field.kind = kind;
    SetPhrase(*field.placeholder, placeholder);
    return field;
}

Slider& AddSlider(NodeArg parent, std::string_view name, Vec2 at, float width) {
    Slider& slider = AddGauge(parent, name, at, {width, 22}, Tone::Gold);
    // The handle starts at the left end, to match the empty fill.
    slider.handle = AddImage(slider, "Handle", "Knob", {-width / 2, 0}).GetNode();
    return slider;
}

Dropdown& AddDropdown(NodeArg parent, std::string_view name, std::vector<std::string> options, Vec2 at, Vec2 size) {
    // The gh:: picks the engine's builder over this function of the same name.
    Dropdown& dropdown = gh::AddDropdown(parent, name, "Field", at, size, std::move(options), kBody);
    dropdown.listSprite = FindSprite("Field");
    return dropdown;
}

ScrollView& AddList(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, float spacing) {
    constexpr Vec2 kMargins{16, 16};
    Image& well = AddWell(parent, std::string(name) + "Well", at, size);
    // The list itself is called `name`, and its well `name` + "Well". Centred, it leaves 8 units
    // free on each side.
    return AddScrollList(well, name, {}, size - kMargins, Axis::Vertical, spacing);
}

Slider& AddProgressBar(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, Tone tone) {
    Slider& bar = AddGauge(parent, name, at, size, tone);
    bar.interactable = false;
    return bar;
}

Image& AddSpinner(NodeArg parent, std::string_view name, Vec2 at, float diameter) {
    Image& spinner = AddImage(parent, name, "Spinner", at, {diameter, diameter});
    spinner.GetNode().color = kGold;
    spinner.GetNode().Add<Spinning>();
    return spinner;
}

}  // namespace gh::look
