#include "player/ui/Pieces.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"

namespace gh {

PageLayout PageLayout::Current() {
    return {UserInterfaceInfo().GameOientation == Orientation::Vertical};
}

PageWindow PageWindow::Add(Node& parent, std::string_view name, PageLayout layout) {
    const Vec2 size = layout({1200, 620}, {736, 1080});
    PageWindow window;
    window.root = AddNode(parent, name).Stretch();
    AddShade(window.root, "Shade");
    window.panel = look::AddPanel(window.root, "Panel", {0, -14}, size).GetNode();
    window.head = AddNode(window.panel, "Head", layout({0, 256}, {0, 468}));
    window.body = AddNode(window.panel, "Body", layout({0, -38}, {0, -46}), layout.PageSize());
    window.close = look::AddCloseButton(window.panel, fmt::format("{}CloseButton", name),
                                        layout.ClosePlace() - window.panel->position.XY());
    return window;
}

void PageWindow::PlaceTabs(Node& tabs, PageLayout layout) {
    const Node& head = *tabs.Parent();
    Node& panel = *head.Parent();
    tabs.position = Vec3(layout({-185, 205.5f}, {0, 460}) - head.position.XY() - panel.position.XY());
    tabs.scale = {layout.portrait ? 0.84f : 1, 1, 1};
    // Lying, the tabs come down over the top of the page, which makes room for them.
    constexpr float kRoomForTabs = 20;
    if (!layout.portrait) panel.Child("Body").position.y -= kRoomForTabs;
}

void PageWindow::Remove() {
    if (!root) return;
    root->SetActive(false);
    root->Destroy();
    *this = {};
}

void ShowNotice(Node& parent, const Phrase& words) {
    constexpr double kSeconds = 3.5;
    constexpr double kFade = 0.2;
    constexpr float kBelowTop = 110;  // clear of the fields that it may speak of
    for (Node* child : parent.Children()) {
        if (child->name != "PageNotice") continue;
        child->SetActive(false);
        child->Destroy();
    }
    Node& notice = AddImage(parent, "PageNotice", "Player_Notice", {}, {700, 84}).GetNode();
    notice.SetWorldPosition({0, Screen::Size().y / 2 - kBelowTop});
    SetSorting(notice, SortingLayer::Sys, SysOrder::kTips - 1);
    look::AddLabel(notice, "PageNoticeText", words, {}, {640, 68}, look::kBody.Sized(25)).style.tags = false;
    notice.Add<Animator>(
        Clip("Show", kSeconds).During(0, kFade).Zoom(0.85f, 1).During(kSeconds - kFade, kSeconds).FadeOut());
    notice.DestroyAfter(kSeconds);
}

Button& AddClaimButton(NodeArg parent, std::string_view name, const Phrase& label, Vec2 at, Vec2 size) {
    Button& button = look::AddPill(parent, name, label, at, size);
    Animator& animator = button.GetNode().Add<Animator>(Clip("Idle", 1));
    animator.Add(Clip("Show", 1.1).Looping().Pulse(0.06f)).Add(Clip("ClickOn", 0.25).Squash(0.12f));
    SetClaimable(button, false);
    return button;
}

void PressClaimButton(Button& button) {
    button.GetNode().Get<Animator>().Play("ClickOn");
}

void SetClaimable(Button& button, bool claimable) {
    button.interactable = claimable;
    button.image->SetSprite(look::PillSprite(claimable ? look::Tone::Green : look::Tone::Grey));
    button.GetNode().Get<Animator>().PlayUnlessCurrent(claimable ? "Show" : "Idle");
}

std::string RewardText(double amount) {
    return UserInterfaceInfo().CreditConvertRatioForText(amount, UserInterfaceInfo().IsRate, false, true);
}

Text& TextIn(const Node& row, std::string_view child) {
    return row.Child(child).Get<Text>();
}

std::function<bool()> OrAfter(double seconds, std::function<bool()> condition) {
    return [end = Time::UnscaledNow() + seconds, condition = std::move(condition)] {
        return condition() || Time::UnscaledNow() >= end;
    };
}

}  // namespace gh
