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
        // Behind the zoomed grid the page stays as it is drawn, and hears nothing but the tap that zooms back.
        Image& catcher = Hidden(AddShade(page, "HistoryZoomCatcher", {0, 0, 0, 0}));
        PointerArea& taps = catcher.GetNode().Add<PointerArea>();
        taps.onClick.Subscribe(zoom, [&zoom](const PointerEvent&) { zoom.Press(); });
        zoom.catcher_ = catcher.GetNode();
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
        for (Node* over : {&catcher.GetNode(), &holder}) {
            Canvas& canvas = over->Add<Canvas>();
            canvas.layer = window ? window->layer : SortingLayer::Interact;
            canvas.order = (window ? window->order : GameHistory::kSortingOrder) + 1;
        }
        if (SnapPager* pager = page.FindInParents<SnapPager>()) zoom.Follow(*pager);
        zoom.formal_ = zoom.Now();
        zoom.zoomed_ = {{}, std::min(page.size.x * kZoomedWidth / drawn.x, page.size.y * kZoomedHeight / drawn.y)};
    };
}

void GridZoom::Follow(SnapPager& pager) {
    pager_ = pager;
    button_->SetActive(false);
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

void GridZoom::Press() {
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
        catcher_->SetActive(extend_);
        if (pager_ && !extend_) pager_->horizontal = true;
        return;
    }
    if (pager_) pager_->horizontal = false;
    const Pose from = Now();
    const Pose to = extend_ ? formal_ : zoomed_;
    button_->SetActive(extend_);
    extend_ = !extend_;
    progress_ = 0;
    moving_ = true;
    catcher_->SetActive(true);
    catcher_->SetAsLastSibling();
    GetNode().SetAsLastSibling();
    Tweens::Value(*this, 0, 1, kSeconds * fraction,
                  [this, from, to](double now) {
                      progress_ = static_cast<float>(now);
                      Set({from.at + (to.at - from.at) * progress_, from.scale + (to.scale - from.scale) * progress_});
                  })
        .SetEase(Ease::Linear)
        .OnComplete([this, to] {
            Set(to);
            moving_ = false;
            catcher_->SetActive(extend_);
            if (pager_ && !extend_) pager_->horizontal = true;
        });
}

}  // namespace gh::anchor_odyssey_plus
