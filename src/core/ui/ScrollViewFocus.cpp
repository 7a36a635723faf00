/*
 * Brings scroll views to rest in three ways. ScrollViewFocusCtrl lets a released drag fly, and in
 * OnLateFrame picks a button's edge once the view is slow enough, then drives the view there
 * through its velocity. The focus functions work out a position that centres a point or an item,
 * and either set it at once or ease to it over several frames. PageView tweens its content to the
 * middle of the nearest page when a drag ends. The eased moves share one counter, so a new one
 * ends the one before it, even on another view.
 */
#include "core/ui/ScrollViewFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Layout.h"

namespace gh {
namespace {

struct FocusMoves : Shared<FocusMoves> {
    int newest = 0;  // a move runs while its number is this
};

Routine EaseTo(Vec2 from, Vec2 to, float speed, std::function<void(Vec2)> apply) {
    // Taking a new number outdates the move that was running: it sees the difference after its
    // next frame and returns without applying anything more.
    const int number = ++FocusMoves::Get().newest;
    for (float progress = 0; progress < 1; progress += speed * Time::UnscaledDelta()) {
        // Fast at first and slow at the end: a progress of 0.5 is already 0.75 of the way.
        apply(Lerp(from, to, 1 - (1 - progress) * (1 - progress)));
        co_await NextFrame();
        if (FocusMoves::Get().newest != number) {
            co_return;
        }
    }
    // The loop last applied a progress below 1, so this step is what lands exactly on the goal.
    apply(to);
}

Routine EaseToNormalized(Ref<ScrollView> view, Vec2 target, float speed) {
    // Not a coroutine itself, so the starting position is read at the call.
    return EaseTo(view->NormalizedPosition(), target, speed, [view](Vec2 at) { view->SetNormalizedPosition(at); });
}

// `current` where the content fits the view.
float Centring(float point, float contentLength, float viewLength, float current) {
    // With content 1000 long and a view of 400, a point at 600 gives (600 - 200) / 600, about
    // 0.67. A point at 100 can't be centred and is clamped to 0. The length test also keeps the
    // divisor above zero.
    return contentLength > viewLength ? Clamp01((point - viewLength / 2) / (contentLength - viewLength)) : current;
}

}  // namespace

ScrollView& ScrollViewFocusCtrl::View() const {
    return GetNode().Get<ScrollView>();
}

float ScrollViewFocusCtrl::Spacing() const {
    return View().content->Get<GridLayout>().spacing.x;
}

float ScrollViewFocusCtrl::Pitch() const {
    return View().content->Get<GridLayout>().cellSize.x + Spacing();
}

void ScrollViewFocusCtrl::OnCreate() {
    ScrollResize();
    View().onDrag.Subscribe(*this, [this] {
        // The drag takes over from a fling, from settling and from an eased move. Raising the
        // counter without starting a move is enough to end the last of these.
        flying_ = false;
        target_.reset();
        ++FocusMoves::Get().newest;
    });
    View().onDragEnd.Subscribe(*this, &ScrollViewFocusCtrl::Fling);
}

void ScrollViewFocusCtrl::ScrollResize() {
    const auto shown = std::ranges::count_if(View().content->Children(), &Node::ActiveSelf);
    SetScrollSizeDelta(static_cast<int>(shown) - 1);
}

void ScrollViewFocusCtrl::Init_OnePage() {
    SetScrollSizeDelta(View().content->ChildCount());
}

void ScrollViewFocusCtrl::SetScrollSizeDelta(int gameButtonCount) {
    // There is one gap fewer than there are buttons: 5 cells of 200 with gaps of 20 need 5 * 220 -
    // 20 = 1080. The lower bound matters for a count of 0, or of -1 from ScrollResize when no
    // button is shown.
    View().content->size.x = std::max(0.f, Pitch() * static_cast<float>(gameButtonCount) - Spacing());
}

void ScrollViewFocusCtrl::Fling() {
    if (!Enabled()) return;
    Vec2& velocity = View().velocity;
    // With the default values the raised speed lies above StopVelocitySpeed, so even a gentle
    // release flies on before it settles. A release at rest counts as leftward and gets -MinSpeed.
    if (std::abs(velocity.x) < MinSpeed) {
        velocity = {velocity.x > 0 ? MinSpeed : -MinSpeed, 0};
    }
    flying_ = true;
}

float ScrollViewFocusCtrl::SettlingPlace(float x, float velocity, float pitch, float spacing) {
    // Content further left has a more negative x. With a pitch of 220 and a spacing of 20, x =
    // -500 is 2 whole buttons along with a remainder of -60, which is less than half a pitch, so
    // the nearest place is 20 - 440 = -420.
    float buttons = std::floor(std::abs(x) / pitch);
    if (std::ceil(std::fmod(x, pitch)) < -pitch / 2) {
        ++buttons;
    }
    const float nearest = spacing - buttons * pitch;
    // Avoids turning back against the fling. In the example above, a leftward one goes on to -640
    // instead of returning to -420. The added spacing also skips a place that is less than one gap
    // ahead.
    if (velocity < 0 && x < nearest + spacing) {
        return nearest - pitch;
    }
    return velocity > 0 && x > nearest ? nearest + pitch : nearest;
}

void ScrollViewFocusCtrl::OnLateFrame() {
    const ScrollView& view = View();
    const float position = view.NormalizedPosition().x;
    // At an end of the range the fling is over and no target is set, which leaves the rest to the
    // view.
    if (flying_ && (position <= 0 || position >= 1)) {
        flying_ = false;
    } else if (flying_ && std::abs(view.velocity.x) < StopVelocitySpeed) {
        flying_ = false;
        const float x = view.content->position.x;
        // A place just beyond an end is reached, and the view springs back from it. One farther out would be fought
        // over with the view's springs for ever: the end stands in for it.
        const float start = x + view.ViewBounds().min.x - view.ContentBounds().min.x;
        // The smallest x allowed, where the right edges meet. Content narrower than the view would
        // put it above `start`, and std::clamp needs its bounds in order.
        const float end = std::min(x + view.ViewBounds().max.x - view.ContentBounds().max.x, start);
        const float place = SettlingPlace(x, view.velocity.x, Pitch(), Spacing());
        // With `end` at -1000 and DragEndDis at 20, a place of -1010 is kept, and one of -1100
        // becomes -1000.
        target_ = place < end - DragEndDis || place > start + DragEndDis ? std::clamp(place, end, start) : place;
    }
    if (target_) {
        Settle();
    }
}

void ScrollViewFocusCtrl::Settle() {
    ScrollView& view = View();
    const float distance = *target_ - view.content->position.x;
    // Near enough is at least one frame's travel, so that a long frame can't carry the content
    // past the target and back again: at 0.05 seconds a frame that is 35, more than the default
    // 20.
    if (std::abs(distance) < std::max(DragEndDis, StopVelocitySpeed * Time::UnscaledDelta())) {
        view.content->position.x = *target_;
        view.velocity = {};
        target_.reset();
    } else {
        // Written anew each frame until the target is reached, so the approach keeps a constant
        // speed.
        view.velocity = {std::copysign(StopVelocitySpeed, distance), 0};
    }
}

namespace ScrollViewFocusFunctions {

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 focusPoint) {
    // The point is in the content's own units, while the bounds compared below include its scale.
    const Vec2 point = focusPoint * view.content->scale.XY();
    const Vec2 content = view.ContentBounds().Size();
    const Vec2 viewport = view.ViewBounds().Size();
    // An axis that doesn't scroll keeps its present position.
    Vec2 position = view.NormalizedPosition();
    if (view.horizontal) {
        position.x = Centring(point.x, content.x, viewport.x, position.x);
    }
    if (view.vertical) {
        position.y = Centring(point.y, content.y, viewport.y, position.y);
    }
    return position;
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const Node& item) {
    const Vec2 centre = view.content->ToLocal(item.ToWorld(item.LocalRect().Centre()));
    // Moves the origin to the content's lower corner: if the rect starts at -500, a centre at 100
    // becomes 600.
    return CalculateFocusedScrollPosition(view, centre - view.content->LocalRect().min);
}

void FocusAtPoint(ScrollView& view, Vec2 focusPoint) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, focusPoint));
}

void FocusOnItem(ScrollView& view, const Node& item) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

Routine FocusAtPointCoroutine(Ref<ScrollView> view, Vec2 focusPoint, float speed) {
    // The goal is worked out once, at the call; the move doesn't follow content that changes size
    // meanwhile.
    return EaseToNormalized(view, CalculateFocusedScrollPosition(*view, focusPoint), speed);
}

Routine FocusOnItemCoroutine(Ref<ScrollView> view, Ref<Node> item, float speed) {
    return EaseToNormalized(view, CalculateFocusedScrollPosition(*view, *item), speed);
}

Routine FocusAtAnchoredPointCoroutine(Ref<ScrollView> view, Vec2 contentPosition, float speed) {
    return EaseTo(view->content->position.XY(), contentPosition, speed, [view](Vec2 at) {
        view->content->position = at;
        // Cleared at each step so that leftover inertia doesn't add to the eased path.
        view->velocity = {};
    });
}

}  // namespace ScrollViewFocusFunctions

float PageView::PageWidth() const {
    return content->Get<GridLayout>().cellSize.x;
}

int PageView::ProcessCurrentObjIndex() const {
    // Pages rest at half widths, so cutting off the fraction finds the page: with a width of 300,
    // x = -750 is 2.5 and gives page 2.
    const int page = static_cast<int>(std::abs(content->LocalPosition().x) / PageWidth());
    // The outer max comes last so that empty content gives 0 and not -1.
    return std::max(0, std::min(page, content->ChildCount() - 1));
}

void PageView::OnDragBegin(const PointerEvent& event) {
    // A glide still running from the last drag would pull the content against the pointer.
    Tweens::Kill(*content);
    ScrollView::OnDragBegin(event);
}

void PageView::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    if (const int page = ProcessCurrentObjIndex(); page != CurrentObjIndex) {
        CurrentObjIndex = page;
        OnObjChange.Raise(page);
    }
}

void PageView::OnDragEnd(const PointerEvent& event) {
    constexpr double kGlideTime = 0.3;

    ScrollView::OnDragEnd(event);
    // Ends the inertia the release has just started, which would otherwise compete with the tween.
    StopMovement();
    CurrentObjIndex = ProcessCurrentObjIndex();
    const float localX = -PageWidth() * (static_cast<float>(CurrentObjIndex) + 0.5f);
    // The tween moves `position`, but the page's place is known as a local position, so the
    // difference between the two is carried over: 50 and -700 with a goal of -750 give 0.
    Tweens::MoveX(*content, content->position.x + localX - content->LocalPosition().x, kGlideTime);
    if (LeftArrow && RightArrow) {
        LeftArrow->SetActive(CurrentObjIndex > 0);
        RightArrow->SetActive(CurrentObjIndex < content->ChildCount() - 1);
    }
}

}  // namespace gh
