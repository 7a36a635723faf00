/*
 * Builds the testers' panels on persistent roots, so that they outlast a change of scene. Each
 * root carries a component that holds the chances, and the rows of check boxes and sliders write
 * straight into its fields through references. The mixed panel joins two chance rows with a weight
 * row that appears while both chances are on. The Instance checks in the public functions keep a
 * second call from building a second panel.
 */
#include "tools/TestPanels.h"

#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "slot/TestDraws.h"

namespace gh {
namespace {

constexpr float kPanelWidth = 330, kRowHeight = 96;
constexpr TextStyle kStyle = look::kBody.Sized(16);

bool IsVertical() {
    return UserInterfaceInfo().GameOientation == Orientation::Vertical;
}

// Keeps its node clear of the open game's controls.
class Placement : public Component {
public:
    explicit Placement(Vec2 (*place)()) : place_(place) {}

    // Asks again each frame, because the orientation and the game can change while the persistent
    // node stays.
    void OnFrame() override { GetNode().position = place_(); }

private:
    Vec2 (*place_)();
};

// From the bottom left corner.
Vec2 PanelPlace() {
    if (!IsVertical()) return {175, 200};
    return {175, Sys().mGameKind == GameKind::MightyJoker ? 515 : 435};
}

Vec2 TogglePlace() {
    // Relies on the order of Place: values before Lobby give x 0, Lobby and those after it -420.
    if (!IsVertical()) return {MainUser().InGameServer < Place::Lobby ? 0 : -420, 265};
    return {30, Sys().mGameKind == GameKind::MightyJoker ? 535 : 280};
}

Node& AddRoot(std::string name) {
    Node& root = Scenes::AddPersistent(std::move(name));
    // One step below the test log in the same layer.
    SetSorting(root, SortingLayer::Sys, SysOrder::kTestLog - 1);
    return root;
}

Node& AddPanel(Node& root) {
    Node& panel = AddNode(root, "Panel");
    panel.anchors = Anchors::At({0, 0});
    panel.Add<Placement>(PanelPlace);
    return panel;
}

// Rows stack upward.
Node& AddPanelRow(Node& panel, std::string_view name) {
    // Counts the children before the new row is added: the first row stands at 0, the second at
    // 100, the third at 200.
    const Vec2 at(0, panel.ChildCount() * (kRowHeight + 4));
    Image& row = AddBox(panel, name, Gray(0, 0.8f), at, {kPanelWidth, kRowHeight}, 10);
    row.blocksPointer = true;
    return row.GetNode();
}

std::string Percent(std::string_view caption, float percent) {
    return fmt::format("{}{}%", caption, FormatNumber(percent, "F2"));
}

// `percent` must belong to a component of the same panel.
Slider& AddPercentSlider(Node& row, float& percent) {
    Slider& slider = look::AddSlider(row, "Slider", {-28, -22}, 230);
    // The range is set before the value, so that percentages up to 100 fit.
    slider.maxValue = 100;
    slider.SetValue(percent);
    slider.onValueChanged.Subscribe([&percent](float value) { percent = value; });
    return slider;
}

// The handlers keep a reference to `chance` and a view of `caption`, so both must outlive the row.
// The callers pass a component's field and a string literal.
Node& AddChanceRow(Node& panel, std::string_view name, std::string_view caption, TestChance& chance) {
    Node& row = AddPanelRow(panel, name);
    Toggle& toggle = look::AddCheckBox(row, "Toggle", "", {-135, 22}, {40, 36});
    toggle.onValueChanged.Subscribe([&chance](bool on) { chance.on = on; });
    Text& label = AddText(row, "Percent", Percent(caption, chance.percent), {24, 22}, {266, 30}, kStyle);
    // A second handler on the same slider: the first stores the percentage, this one rewrites the
    // label.
    AddPercentSlider(row, chance.percent).onValueChanged.Subscribe(label, [&label, caption](float value) {
        label.SetText(Percent(caption, value));
    });
    return row;
}

template <class Draw>
void AddSinglePanel(std::string name, std::string_view caption) {
    constexpr int kStep = 5;
    Node& root = AddRoot(std::move(name));
    // The component sits on the root, above the row, so its chance lives as long as the controls
    // that write to it.
    Node& row = AddChanceRow(AddPanel(root), "Row", caption, root.Add<Draw>().chance);
    Slider& slider = row.Child("Slider").Get<Slider>();
    look::AddPill(row, "Round", "x5", {130, -22}, {56, 38}, look::Tone::Dark).onClick.Subscribe(slider, [&slider] {
        // Rounds down to a multiple of five: 47.3 / 5 = 9.46, floored to 9, gives 45.
        slider.SetValue(std::floor(slider.GetValue() / kStep) * kStep);
    });
}

void AddWeightRow(Node& panel, EBIFMixTest& mixed) {
    Node& row = Hidden(AddPanelRow(panel, "Weight"));
    Text& extra = AddText(row, "Extra", "", {-80, 22}, {150, 30}, kStyle);
    Text& buy = AddText(row, "Indep", "", {80, 22}, {150, 30}, kStyle);
    AddPercentSlider(row, mixed.mixWeight).onValueChanged.Subscribe(row, [&extra, &buy](float weight) {
        // One weight feeds both texts: 30 reads as 30% for the extra bet and 70% for the bought
        // game.
        extra.SetText(Percent("Extra:", weight));
        buy.SetText(Percent("Indep:", 100 - weight));
    });
    // Finds the check boxes that the panel already has, so the chance rows must be added before
    // this one. Their own handlers, subscribed earlier, store the flags that are read here.
    for (Toggle* toggle : panel.FindAllInChildren<Toggle>()) {
        toggle->onValueChanged.Subscribe(row, [&row, &mixed] { row.SetActive(mixed.extraBet.on && mixed.buy.on); });
    }
}

class BuyIndepGameToggle_Test : public Component, public Singleton<BuyIndepGameToggle_Test> {
public:
    void OnCreate() override {
        Toggle& toggle = look::AddCheckBox(GetNode(), "BuyToggle", "Buy feature", {});
        toggle.GetNode().Add<Placement>(TogglePlace);
        toggle.onValueChanged.Subscribe([] { UserInterfaceInfo().IsBuyIndepGame ^= true; });
    }
};

}  // namespace

void ExtraBetTestEnable(bool active) {
    if (active && !ExtraBetTest::Instance()) AddSinglePanel<ExtraBetTest>("ExtraBetTest", "Extra bet success: ");
}

void BuyIndepFreeTestEnable(bool active) {
    if (!active || BuyIndepGameTest::Instance()) return;
    AddSinglePanel<BuyIndepGameTest>("BuyIndepGameTest", "Buy indep success: ");
}

void MixTestObjInstantiate(bool active) {
    if (!active || EBIFMixTest::Instance()) return;
    Node& root = AddRoot("EBIFMixTest");
    // Added before the rows, which hold references into it.
    auto& mixed = root.Add<EBIFMixTest>();
    Node& panel = AddPanel(root);
    AddChanceRow(panel, "ExtraBet", "Extra bet success: ", mixed.extraBet);
    AddChanceRow(panel, "Buy", "Buy independent success: ", mixed.buy);
    AddWeightRow(panel, mixed);
}

void BuyIndepGameeTestEnable(bool active) {
    if (active && !BuyIndepGameToggle_Test::Instance())
        AddRoot("BuyIndepGameToggle_Test").Add<BuyIndepGameToggle_Test>();
}

}  // namespace gh
