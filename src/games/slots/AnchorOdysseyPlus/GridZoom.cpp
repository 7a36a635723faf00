#include "games/slots/AnchorOdysseyPlus/GridZoom.h"

#include "core/ui/Look.h"
#include "engine/Build.h"
#include "engine/draw/Canvas.h"
#include "engine/motion/Tween.h"
#include "games/history/GameHistory.h"

namespace gh::anchor_odyssey_plus {
namespace {

constexpr float kButton = 54;
constexpr float kGap = 6;
// Of the page, that the zoomed grid takes at most.
constexpr float kZoomedWidth = 0.96f;
constexpr float kZoomedHeight = 0.9f;

// The nearest canvas above that gives the page its layer.
const Canvas* WindowCanvas(const Node& page) {
    for (const Node* node = &page; node != nullptr; node = node->Parent()) {
        if (const Canvas* canvas = node->Find<Canvas>(); canvas != nullptr && canvas->layer) return canvas;
    }
    return nullptr;
}

}  // namespace

HistoryPainter GridZoom::Painter(HistoryBoard grid) {
    return [grid = std::move(grid)](Node& area) {
        Node& page = *area.Parent();
        Node& holder = AddNode(area, "HistoryZoomGrid", {}, area.size);
        DrawHistoryBoard(holder, grid, true);
        if (holder.ChildCount() == 0) {
            return;
        }
        GridZoom& zoom = holder.Add<GridZoom>();
        zoom.page_ = page;
        zoom.panel_ = page;
        // Zoomed, or on its way, the grid itself takes the tap that turns it back; drawn in its page it takes none.
        PointerArea& taps = holder.Add<PointerArea>();
        taps.interactable = false;
        taps.onClick.Subscribe(zoom, [&zoom](const PointerEvent&) { zoom.Press(); });
        zoom.taps_ = taps;
        const Vec2 drawn = holder.Child(holder.ChildCount() - 1).size;
        // Over the grid's right-hand corner, on the line of the page's marks.
        Button& button =
            look::AddIconButton(area, "HistoryZoomButton", "Icon_Search",
                                {(area.size.x - kButton) / 2, (area.size.y + kButton) / 2 + kGap}, kButton);
        button.onClick.Subscribe(zoom, [&zoom] { zoom.Press(); });
        zoom.button_ = button.GetNode();
        holder.SetParent(page, true);
        // Over everything else of the page, the table's raised figures too, wherever the window is drawn.
        const Canvas* window = WindowCanvas(page);
        Canvas& canvas = holder.Add<Canvas>();
        canvas.layer = window ? window->layer : SortingLayer::Interact;
        canvas.order = (window ? window->order : GameHistory::kSortingOrder) + 1;
        if (SnapPager* pager = page.FindInParents<SnapPager>()) {
            zoom.Follow(*pager);
            // While zoomed the grid stands on the detail itself, still wherever its page goes.
            if (Node* detail = pager->GetNode().Parent()) zoom.panel_ = *detail;
        }
        zoom.formal_ = zoom.Now();
        zoom.zoomed_ = {{}, std::min(page.size.x * kZoomedWidth / drawn.x, page.size.y * kZoomedHeight / drawn.y)};
    };
}

void GridZoom::Follow(SnapPager& pager) {
    pager_ = pager;
    // A grid drawn again on the page the pager rests on has its button at once, and the pager takes drags again.
    button_->SetActive(pager.Pages() != 1 && !pager.Gliding() && pager.Nearest() + 1 == pager.Pages());
    pager.horizontal = true;
    pager.settled.Subscribe(
        *this, [this](int page) { button_->SetActive(pager_->Pages() != 1 && page + 1 == pager_->Pages()); });
    pager.onDragBegin.Subscribe(*this, [this](const PointerEvent&) { button_->SetActive(false); });
}

float GridZoom::Scale() const {
    return GetNode().scale.x;
}

GridZoom::Pose GridZoom::Now() const {
    return {GetNode().position.XY(), GetNode().scale.x};
}

void GridZoom::Set(const Pose& pose) {
    GetNode().position = {pose.at.x, pose.at.y, GetNode().position.z};
    GetNode().SetScale(pose.scale);
}

// Back in its page, where it is drawn, when it is zoomed out.
void GridZoom::Home() {
    if (GetNode().Parent() != &*page_) GetNode().SetParent(*page_);
    Set(formal_);
    if (pager_) pager_->horizontal = true;
}

// Zoomed on the detail, it goes when its page goes.
void GridZoom::OnLateFrame() {
    if (!page_) GetNode().Destroy();
}

void GridZoom::Press() {
    if (!page_) return;
    float fraction = 1;
    if (moving_) {
        Tweens::Kill(*this);
        fraction = std::clamp(progress_, 0.f, 1.f);
    }
    if (fraction <= 0) {
        // Stopped before it moved: it stays as it was.
        extend_ = !extend_;
        moving_ = false;
        button_->SetActive(!extend_);
        taps_->interactable = extend_;
        if (!extend_) Home();
        return;
    }
    if (pager_) pager_->horizontal = false;
    if (GetNode().Parent() != &*panel_) GetNode().SetParent(*panel_, true);
    GetNode().SetAsLastSibling();
    const Pose from = Now();
    Pose to = zoomed_;
    if (extend_) {
        // Back to where its page now holds it.
        to = {panel_->ToLocal(page_->ToWorld(formal_.at)), formal_.scale};
    }
    button_->SetActive(extend_);
    extend_ = !extend_;
    progress_ = 0;
    moving_ = true;
    taps_->interactable = true;
    Tweens::Value(*this, 0, 1, kSeconds * fraction,
                  [this, from, to](double now) {
                      progress_ = static_cast<float>(now);
                      Set({from.at + (to.at - from.at) * progress_, from.scale + (to.scale - from.scale) * progress_});
                  })
        .SetEase(Ease::Linear)
        .OnComplete([this, to] {
            Set(to);
            moving_ = false;
            taps_->interactable = extend_;
            if (!extend_) Home();
        });
}

}  // namespace gh::anchor_odyssey_plus
