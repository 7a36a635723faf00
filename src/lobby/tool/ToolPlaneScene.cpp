// The nodes of the tool plane. They hang from the screen's top edge, so they follow when it turns.
#include "core/traits/Families.h"
#include "core/ui/Look.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/tool/JackpotBar.h"
#include "lobby/tool/ToolNotices.h"

namespace gh {
namespace {

constexpr float kButtonSize = 62;
constexpr float kInset = 42;
// The place is wider and taller than the button, leaving 19 units at each side of it and 17 above
// and below.
constexpr Vec2 kButtonPlace = {100, 96};
// (-500, 340) from the middle of the landscape screen.
constexpr Vec2 kCreditAt = {683 - 500, 340 - 384};
// From the middle of the screen, so that it stands beyond the left edge while upright.
constexpr Vec2 kCreditBelowAt = {-490, -345};
// The height is the step from one row to the next. The card drawn in a row is 6 shorter, 52 of the
// 58, which leaves the gap between neighbouring cards.
constexpr Vec2 kMenuRow = {236, 58};
constexpr float kMenuPadding = 14;
constexpr int kMenuOrder = 450;

// The edge is an empty node pinned to one anchor point of the tool node, so its children give
// their positions as offsets from that point and need no screen size. An anchor y of 1 is the top,
// so a negative y goes down from there.
Node& AddEdge(Node& tool, std::string_view name, Vec2 anchor) {
    Node& edge = AddNode(tool, name);
    edge.anchors = Anchors::At(anchor);
    return edge;
}

// Anchor and pivot are the same corner, so at is the distance from the screen's corner to the
// place's own corner.
void PlaceInCorner(Node& place, Vec2 corner, Vec2 at) {
    place.anchors = Anchors::At(corner);
    place.pivot = corner;
    place.position = {at.x, at.y, 0};
}

}  // namespace

// Build runs only after Add has returned, because it hangs its nodes from the node that the
// component was added to.
MainPlaneManager& MainPlaneManager::AddTo(Node& scene, GameKind kind, bool seated) {
    auto& plane = AddCanvas(scene, "ToolPlane", SortingLayer::UI, kSortingOrder).Add<MainPlaneManager>(kind, seated);
    plane.Build();
    return plane;
}

void MainPlaneManager::Build() {
    tool_ = AddNode(GetNode(), "Tool").Stretch();
    Node& left = AddEdge(*tool_, "TopLeft", {0, 1});
    Node& middle = AddEdge(*tool_, "Top", {0.5, 1});
    Node& centre = AddEdge(*tool_, "Centre", {0.5, 0.5});
    Node& right = AddEdge(*tool_, "TopRight", {1, 1});

    // Each round button stands in the middle of a larger place, which is what is moved as the screen turns. It
    // reaches past the corner, so that its button stands kInset in from both edges of a landscape screen.
    const char* exitName = seated_ ? "ExitButton" : "LobbyExitButton";
    ExitBtnRectransform = AddNode(*tool_, "ExitButtonPlace", {}, kButtonPlace);
    OBtnRectransform = AddNode(*tool_, "MenuButtonPlace", {}, kButtonPlace);
    // At the left, x is 42 - 50 = -8 and y is 48 - 42 = 6, so the place's corner lies 8 beyond the
    // side and 6 above the top. Its middle is then 42 in and 42 down. The right corner mirrors x,
    // which gives 8.
    PlaceInCorner(*ExitBtnRectransform, {0, 1}, {kInset - kButtonPlace.x / 2, kButtonPlace.y / 2 - kInset});
    PlaceInCorner(*OBtnRectransform, {1, 1}, {kButtonPlace.x / 2 - kInset, kButtonPlace.y / 2 - kInset});
    ExitButton = {look::AddIconButton(ExitBtnRectransform, exitName, "Icon_Back", {}, kButtonSize)};
    OtherButton = {look::AddIconButton(OBtnRectransform, "MenuButton", "Icon_Menu", {}, kButtonSize)};
    ExitButton.button->onClick.Subscribe(*this, &MainPlaneManager::ExitClick);
    OtherButton.button->onClick.Subscribe(*this, &MainPlaneManager::OtherPlaneButtonClick);

    if (traits_.credit != ToolCredit::None) {
        const bool below = traits_.credit == ToolCredit::BottomLeft;
        // Parent and position must be chosen together. kCreditAt comes to {183, -44} counted from
        // the top left corner, while kCreditBelowAt counts from the centre node.
        Credit = AddImage(below ? centre : left, "Credit", "ValueBox", below ? kCreditBelowAt : kCreditAt, {206, 46})
                     .GetNode();
        AddImage(Credit, "Coin", "Coin", {-82, 0}, {40, 40});
        creditText_ =
            AddText(Credit, "CreditText", "", {18, 0}, {150, 40}, look::kValue.Sized(25).Aligned(Align::Right));
    } else {
        // Without a credit box Credit is still a node, only an empty one, and creditText_ is not
        // set.
        Credit = AddNode(left, "Credit");
    }
    if (traits_.roomNumber) {
        // The frame is put away with the rest of the plane and not brought back: the number stands on its own.
        roomFrame_ = Hidden(AddImage(left, "RoomNum", "ValueBox", {124, -kInset}, {78, 34})).GetNode();
        roomNumber_ = AddText(left, "RoomNumber", "", {124, -kInset}, {66, 30}, look::kLabel.Sized(22));
    }

    JpAward = AddNode(middle, "JpAward", JackpotBar::PlaceOf(traits_.jackpotBar));
    // The JpAward node is made whatever the type, and the component is added only where there is a
    // bar. The second argument is true only for a seated player in one of the kLampRingGames.
    if (traits_.jackpotBar != JPPlaneType_enum::None)
        JpAward->Add<JackpotBar>(traits_.jackpotBar, seated_ && kLampRingGames.Contains(kind_));

    BuildMenu(right);
    // The notices hang beside the Tool node and not beneath it, so moving or hiding tool_ leaves
    // them where they are.
    notices_ = AddNode(GetNode(), "Notices").Stretch().Add<ToolNotices>(kind_);
    notices_->LeaveDemo.Subscribe(*this, &MainPlaneManager::ExitClick);
}

// The wanted rows are stacked downwards from the panel's top, and the panel gets its size last,
// when their number is known. With three rows height goes 14, 72, 130, 188, and the panel ends up
// 264 wide and 202 high.
void MainPlaneManager::BuildMenu(Node& corner) {
    struct Row {
        bool wanted;
        const char* name;
        const char* icon;
        const char* label;
        void (MainPlaneManager::*click)();
        // This says which member keeps the button. It is null for a row whose button is not kept.
        Ref<Button> MainPlaneManager::* button;
    };
    const ToolButtons& has = traits_.buttons;
    const Row rows[] = {
        {has.history, "HistoryButton", "Icon_History", "tool.history", &MainPlaneManager::HistoryButtonClick,
         &MainPlaneManager::historyButton_},
        {has.mute, "MuteButton", "Icon_Sound", "tool.sound", &MainPlaneManager::MuteButtonClick,
         &MainPlaneManager::muteButton_},
        {has.help, "HelpButton", "Icon_Help", "tool.help", &MainPlaneManager::InfoButtonClick,
         &MainPlaneManager::helpButton_},
        {has.hand, "HandButton", "Tool_Hand", "tool.hand", &MainPlaneManager::HandLRClick,
         &MainPlaneManager::handButton_},
        {has.betLimit, "BetLimitButton", "Icon_Coins", "tool.limits", &MainPlaneManager::BetLimitInfoButtonClick,
         nullptr},
        {has.autoSetting, "AutoSettingButton", "Icon_Auto", "tool.auto", &MainPlaneManager::AutoSettingClick,
         &MainPlaneManager::autoSettingButton_},
    };

    Image& panel = look::AddPanel(corner, "Menu", kMenuAt, {});
    panel.blocksPointer = true;
    menu_ = Hidden(panel).GetNode();
    // With the pivot at the top right, the size set at the end makes the panel grow left and down
    // while this corner stays at kMenuAt.
    menu_->pivot = {1, 1};
    SetSorting(menu_, SortingLayer::Interact, kMenuOrder);

    float height = kMenuPadding;
    for (const Row& row : rows) {
        if (!row.wanted) continue;
        // The position is the card's middle. The first is at -14 - 29 = -43 and the next at -101.
        Button& button = AddButton(menu_, row.name, "Card", {0, -height - kMenuRow.y / 2}, kMenuRow - Vec2{0, 6});
        // The card hangs from the panel's top edge. Anchored at the middle, it would shift when
        // the panel gets its final size.
        button.GetNode().anchors = Anchors::At({0.5, 1});
        button.onClick.Subscribe(*this, row.click);
        if (row.button) this->*row.button = button;
        Image& icon = AddImage(button, "Icon", row.icon, {-84, 0}, {38, 38});
        look::AddLabel(button, "Label", Tr(row.label), {28, 0}, {164, 44},
                       look::kButtonText.Sized(23).Aligned(Align::Left));
        // A row is known here by its handler, so a second row with the same handler would take
        // over the kept icon.
        if (row.click == &MainPlaneManager::MuteButtonClick) muteIcon_ = icon;
        if (row.click == &MainPlaneManager::HandLRClick) handIcon_ = icon;
        height += kMenuRow.y;
    }
    menu_->size = {kMenuRow.x + 2 * kMenuPadding, height + kMenuPadding};
}

}  // namespace gh
