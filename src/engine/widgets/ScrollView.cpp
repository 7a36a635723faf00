/*
 * Turns drags, wheel turns and page requests into positions of the content node, within the range
 * where it still covers the view. During a drag the position follows the pointer, and OnLateFrame
 * estimates a velocity from the movement between frames. After the drag, OnLateFrame spends that
 * velocity through Coast, which glides to a page, springs back from an edge or slows down. The
 * range is worked out afresh at each use, so resized content needs no notice. Methods that read or
 * set a position need content to be set.
 */
#include "engine/widgets/ScrollView.h"

#include <utility>

#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Layout.h"

namespace gh {
namespace {

constexpr int kAxes[] = {0, 1};
constexpr float kRubberStiffness = 0.55f;
constexpr float kVelocityBlend = 10;  // per second
constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.1f;
constexpr float kPageFlingSpeed = 300;
constexpr float kLongestStep = 0.1f;

float& On(Vec2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

float On(const Vec2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

// One step of a critically damped spring. It comes exactly to rest.
float Spring(float position, float target, float& speed, float smoothTime, float deltaTime) {
    // This is the closed solution, so a long step can't set it swinging. With smoothTime 0.1 the
    // stiffness is 20: from 100 away and at rest, a step of 0.05 s gives a push of 100 and a decay
    // of 0.37, which leaves about 74.
    const float stiffness = 2 / std::max(smoothTime, 0.001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float distance = position - target;
    const float push = (speed + stiffness * distance) * deltaTime;
    speed = (speed - stiffness * push) * decay;
    const float left = (distance + push) * decay;
    // Near the target or past it, the result is the target itself, since Coast tests for equality
    // to end a glide.
    if (std::abs(left) > kRestDistance && left * distance >= 0) return target + left;
    speed = 0;
    return target;
}

}  // namespace

Rect ScrollView::ViewBounds() const {
    const Rect own = GetNode().LocalRect();
    return viewport ? viewport->LocalTransformIn(own).Bounds(viewport->LocalRect()) : own;
}

Rect ScrollView::ContentBounds() const {
    return content->LocalTransformIn(GetNode().LocalRect()).Bounds(content->LocalRect());
}

Vec2 ScrollView::ContentPosition() const {
    return content->position.XY();
}

void ScrollView::MoveContent(Vec2 position) {
    content->position = {position.x, position.y, content->position.z};
}

// The content positions at which it covers the view. One smaller than the view rests where its pivot says.
ScrollView::Range ScrollView::Travel(int axis) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float position = On(ContentPosition(), axis);
    // At low the right or top edges meet, at high the left or bottom ones. Content spanning 0 to
    // 300 at position 0, in a view of 0 to 100, may go from -200 to 0.
    const float low = position + On(view.max, axis) - On(bounds.max, axis);
    const float high = position + On(view.min, axis) - On(bounds.min, axis);
    if (low <= high) return {low, high};
    // Smaller content swaps the two. Spanning 0 to 40 in that view, it has low 60 and high 0, and
    // a pivot of 0.5 rests it at 30.
    const float rest = Lerp(high, low, On(content->pivot, axis));
    return {rest, rest};
}

float ScrollView::Overshoot(int axis, float position) const {
    if (movement == Movement::Unrestricted) return 0;
    const Range travel = Travel(axis);
    const float beyond = position - std::clamp(position, travel.low, travel.high);
    // A rounding error at an edge must not count, or Coast would take it for a pull and spring
    // back.
    return std::abs(beyond) < kRestDistance / 10 ? 0 : beyond;
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized{0, 1};
    for (const int axis : kAxes) {
        const Range travel = Travel(axis);
        if (travel.high - travel.low < kRestDistance) continue;
        On(normalized, axis) = (travel.high - On(ContentPosition(), axis)) / (travel.high - travel.low);
    }
    return normalized;
}

void ScrollView::SetAxis(int axis, float normalized) {
    // Layouts run after the late callbacks, so content whose children have just changed may still
    // have its old size, and the range would be wrong.
    if (Layout* layout = content->Find<Layout>(); layout && layout->Enabled()) layout->Apply();
    const Range travel = Travel(axis);
    Vec2 position = ContentPosition();
    On(position, axis) = Lerp(travel.high, travel.low, normalized);
    MoveContent(position);
    On(velocity, axis) = 0;
    gliding_ = false;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const int axis : kAxes) SetAxis(axis, On(position, axis));
}

void ScrollView::SetHorizontalPosition(float position) {
    SetAxis(0, position);
}

void ScrollView::SetVerticalPosition(float position) {
    SetAxis(1, position);
}

int ScrollView::PageCount() const {
    if (pageSize <= 0) return 1;
    const Range travel = Travel(PageAxis());
    // The 1 taken off keeps a rounding error from adding a page. A range of 600 with pages of 300
    // gives 1 + ceil(599 / 300) = 3.
    return 1 + static_cast<int>(std::ceil((travel.high - travel.low - 1) / pageSize));
}

float ScrollView::PagePosition(int page) const {
    const Range travel = Travel(PageAxis());
    // The last step may be short: with a range of 500 and pages of 300, page 2 lies 500 along, not
    // 600.
    const float distance = std::min(static_cast<float>(page) * pageSize, travel.high - travel.low);
    return horizontal ? travel.high - distance : travel.low + distance;
}

float ScrollView::PagesScrolled() const {
    const float moved = On(ContentPosition(), PageAxis()) - PagePosition(0);
    return (horizontal ? -moved : moved) / pageSize;
}

void ScrollView::GoToPage(int page, bool glide) {
    if (Layout* layout = content->Find<Layout>(); layout && layout->Enabled()) layout->Apply();
    page = std::clamp(page, 0, PageCount() - 1);
    // A glide just records its goal here. Coast does the moving and starts from the present
    // velocity, so a fling runs on into it.
    gliding_ = glide;
    if (!glide) {
        Vec2 position = ContentPosition();
        On(position, PageAxis()) = PagePosition(page);
        MoveContent(position);
        velocity = {};
    }
    if (std::exchange(page_, page) != page) onPageChanged.Raise(page);
}

void ScrollView::Reveal(const Node& item) {
    const Rect view = ViewBounds();
    const Affine toView = GetNode().WorldTransform().Inverse().value_or(Affine()) * item.WorldTransform();
    const Rect bounds = toView.Bounds(item.LocalRect());
    Vec2 position = ContentPosition();
    for (const int axis : kAxes) {
        if (!Scrolls(axis)) continue;
        // An item spanning 90 to 130 in a view of 0 to 100 moves the content by -30, and one
        // already in view by 0.
        On(position, axis) +=
            std::max(On(view.min - bounds.min, axis), 0.f) + std::min(On(view.max - bounds.max, axis), 0.f);
    }
    MoveContent(position);
    StopMovement();
}

void ScrollView::StopMovement() {
    velocity = {};
    gliding_ = false;
}

void ScrollView::ShiftContent(Vec2 offset) {
    MoveContent(ContentPosition() + offset);
    // Otherwise the next OnDrag would start from the old place and undo the shift, and OnLateFrame
    // would take the shift for movement and add it to the velocity.
    contentStart_ += offset;
    if (previous_) *previous_ += offset;
}

ScrollView* ScrollView::Outer() const {
    if (!sharesDragsWithOuter || GetNode().Parent() == nullptr) return nullptr;
    return GetNode().Parent()->FindInParents<ScrollView>();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    if (!content) return false;
    if (Outer() != nullptr) return true;
    if (Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1)) return true;
    // A drag across its scrolling direction is still taken if no scroll view above could use it.
    return (horizontal || vertical) && !GetNode().Parent()->FindInParents<ScrollView>();
}

void ScrollView::OnPress(const PointerEvent&) {
    if (!gliding_) velocity = {};
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    StopMovement();
    dragging_ = true;
    pointerStart_ = Screen::ToLocal(GetNode(), event.pressPosition);
    contentStart_ = ContentPosition();
    onDragBegin.Raise(event);
    if (ScrollView* outer = Outer()) outer->OnDragBegin(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    // A movement of no length counts as one upwards.
    if (ScrollView* outer = Outer(); outer != nullptr && std::abs(event.delta.x) > std::abs(event.delta.y)) {
        return outer->OnDrag(event);
    }
    // Reckoned from the start of the drag, not by adding up deltas, because the stretch below
    // depends on the whole distance pulled.
    const Vec2 wanted = contentStart_ + Screen::ToLocal(GetNode(), event.position) - pointerStart_;
    Vec2 position = ContentPosition();
    for (const int axis : kAxes) {
        if (!Scrolls(axis)) continue;
        const float beyond = Overshoot(axis, On(wanted, axis));
        const float span = std::max(On(ViewBounds().Size(), axis), 1.f);
        // The further the pull, the less it yields, and it stays below the view's size times
        // rubberScale. With a scale of 1, 200 past the edge of a view 400 long shows as 400 * (1 -
        // 1 / 1.275), about 86.
        const float stretch = (1 - 1 / (std::abs(beyond) * kRubberStiffness / span + 1)) * span * rubberScale;
        On(position, axis) =
            On(wanted, axis) - beyond + (movement == Movement::Elastic ? std::copysign(stretch, beyond) : 0);
    }
    MoveContent(position);
    onDrag.Raise(event);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    // Comes before the check, since the outer view was told of the start and needs the end even if
    // this view was disabled meanwhile.
    if (ScrollView* outer = Outer()) outer->OnDragEnd(event);
    if (!std::exchange(dragging_, false)) return;
    if (pageSize > 0) {
        const float forwards = horizontal ? -velocity.x : velocity.y;
        const float pages = PagesScrolled();
        // From 1.2 pages, a fling forwards goes to 2, one backwards to 1, and a slow release to
        // the nearest, 1. GoToPage clamps what lies past the ends.
        const float flung = forwards > 0 ? std::ceil(pages) : std::floor(pages);
        GoToPage(static_cast<int>(std::abs(forwards) > kPageFlingSpeed ? flung : std::round(pages)));
    }
    onDragEnd.Raise(event);
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    if (!content || dragging_ || (!horizontal && !vertical)) return false;
    const float forwards = event.delta.x - event.delta.y;
    if (pageSize > 0) {
        // A turn during a glide is used up without effect, so a quick spin doesn't race through
        // the pages.
        if (forwards != 0 && !gliding_) GoToPage(page_ + (forwards > 0 ? 1 : -1));
        return true;
    }
    const Vec2 notches = horizontal && vertical ? -event.delta : horizontal ? Vec2(-forwards, 0) : Vec2(0, forwards);
    Vec2 position = ContentPosition() + notches * wheelStep;
    for (const int axis : kAxes) {
        if (Scrolls(axis)) On(position, axis) -= Overshoot(axis, On(position, axis));
    }
    MoveContent(position);
    StopMovement();
    return true;
}

void ScrollView::Coast(int axis, float deltaTime) {
    Vec2 moved = ContentPosition();
    float& position = On(moved, axis);
    float& speed = On(velocity, axis);
    const float beyond = Overshoot(axis, position);
    if (gliding_ && axis == PageAxis()) {
        const float target = PagePosition(page_);
        position = Spring(position, target, speed, elasticity, deltaTime);
        gliding_ = position != target;
    } else if (movement == Movement::Elastic && beyond != 0) {
        position = Spring(position, position - beyond, speed, elasticity, deltaTime);
    } else {
        // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is
        // 135 after a second.
        speed = inertia && std::abs(speed) >= kRestSpeed ? speed * std::pow(decelerationRate, deltaTime) : 0;
        position += speed * deltaTime;
        // Only clamped content stops dead here. Elastic content runs past the edge, and the spring
        // takes over its speed on the next frame.
        if (const float past = Overshoot(axis, position); movement == Movement::Clamped && past != 0) {
            position -= past;
            speed = 0;
        }
    }
    MoveContent(moved);
}

void ScrollView::OnLateFrame() {
    const float deltaTime = std::min(Time::UnscaledDelta(), kLongestStep);
    if (!content || deltaTime <= 0) return;
    if (!dragging_) {
        for (const int axis : kAxes) {
            if (Scrolls(axis)) Coast(axis, deltaTime);
        }
    } else if (previous_) {
        // At 60 frames a second a frame counts for a sixth, so that a single jerky one before the
        // release doesn't decide the fling.
        velocity = Lerp(velocity, (ContentPosition() - *previous_) / deltaTime, Clamp01(deltaTime * kVelocityBlend));
    }
    // An empty previous_ differs from any position, so the first frame with content raises the
    // event too.
    if (std::exchange(previous_, ContentPosition()) != ContentPosition()) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity = {};
}

}  // namespace gh
