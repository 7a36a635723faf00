// The driver's pointer and keys.
#include "base/Strings.h"
#include "core/SysManager.h"
#include "devtools/drive/Driver.h"
#include "engine/Input.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/ScrollView.h"

namespace gh {

// Stage is built before the count is taken, so errors logged while it is being made don't show up
// in Errors.
Driver::Driver(StageOptions options) : Stage(std::move(options)), errorsBefore_(LoggedErrorCount()) {}

int Driver::Errors() const {
    return LoggedErrorCount() - errorsBefore_;
}

void Driver::Tap(const std::string& node) {
    // A try that fails may still have scrolled one stroke, so repeated tries bring a distant node
    // closer until it can be tapped.
    WaitUntil(fmt::format("a chance to tap {}", node), [&] { return TryTap(node); });
}

// A node whose middle lies outside its scroll view is brought in first: a sliver at the view's edge may not take taps.
bool Driver::TryTap(const std::string& node) {
    if (const Node* target = Sight::FindTappable(node)) {
        // After a stroke the node's place has changed, so the tap is left to the next try.
        if (ScrollToward(*target)) return false;
        Tap(Input::FindTapPoint(*target).value());
        return true;
    }
    for (const Node* target : Sight::FindAll(node)) {
        // A disabled widget isn't worth scrolling to; a node without a handler is. One stroke ends
        // the search.
        const auto* widget = target->Find<PointerHandler>();
        if ((widget == nullptr || widget->IsInteractable()) && ScrollToward(*target)) break;
    }
    return false;
}

bool Driver::TryTap(const std::optional<PlayProbe::Tap>& tap) {
    if (!tap) return false;
    // A node's tap point is looked up at this moment and may be missing; then nothing is tapped
    // and the answer is false.
    const auto point = tap->node ? Input::FindTapPoint(*tap->node) : tap->point;
    if (point) Tap(*point);
    return point.has_value();
}

bool Driver::ScrollToward(const Node& node) {
    const Vec2 place = Screen::RectOf(node).Centre();
    // Goes outward from the node, so the innermost scroll view that needs a stroke gets it first.
    for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
        if (above->Find<ScrollView>() == nullptr) continue;
        const Rect view = Screen::RectOf(*above);
        const Node* hit = Input::HitTest(view.Centre());
        // Passes over a view that already shows the node's middle, or whose own middle is covered
        // by something else, which would take the drag instead.
        if (view.Contains(place) || hit == nullptr || !hit->IsUnder(*above)) continue;

        // Each axis is -1, 0 or 1. For a node to the right of a view 200 wide it is (1, 0): the
        // stroke is 60, and the drag runs from 60 right of the middle to 60 left.
        const Vec2 beyond((place.x > view.max.x) - (place.x < view.min.x),
                          (place.y > view.max.y) - (place.y < view.min.y));
        const Vec2 stroke = beyond * view.Size() * 0.3f;
        Drag(view.Centre() + stroke, view.Centre() - stroke);
        Wait(0.5);
        return true;
    }
    return false;
}

void Driver::Tap(Vec2 point) {
    StartClient();
    Input::InjectPointerDown(point);
    // Down and up fall in separate frames, so the client sees the press before the release.
    Frame();
    Input::InjectPointerUp(point);
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 12;
    constexpr double kRestBeforeRelease = 0.3;  // so that nothing is flung
    StartClient();
    Input::InjectPointerDown(from);
    for (int move = 1; move <= kMoves; ++move) {
        Frame();
        Input::InjectPointerMove(Lerp(from, to, static_cast<float>(move) / kMoves));
    }
    Wait(kRestBeforeRelease);
    Input::InjectPointerUp(to);
    Frame();
}

void Driver::Type(std::string_view text) {
    StartClient();
    Input::InjectText(text);
    Frame();
}

void Driver::Press(Key key) {
    StartClient();
    for (const bool down : {true, false}) {
        Input::InjectKey(key, down);
        Frame();
    }
}

void Driver::Fill(const std::string& field, std::string_view text) {
    Tap(field);
    // Control stays down while A is pressed, which selects the old text, and must be up again
    // before the typing.
    Input::InjectKey(Key::LeftControl, true);
    Press(Key::A);
    Input::InjectKey(Key::LeftControl, false);
    Press(Key::Backspace);
    Type(text);
}

Node& Driver::WaitFor(const std::string& node) {
    WaitUntil(node, [&] { return Sight::Find(node) != nullptr; });
    // No frame runs after the wait, so the node is still there.
    return *Sight::Find(node);
}

void Driver::WaitUntilGone(const std::string& node) {
    WaitUntil(node + " to go", [&] { return Sight::Find(node) == nullptr; });
}

void Driver::Shot(const std::string& file) {
    StartClient();
    Presenter::Get().TakePicture().SavePng(file);
}

std::string Driver::DescribeScreen() {
    constexpr std::size_t kMostTexts = 40;
    StartClient();
    auto texts = Sight::AllTexts();
    // Cuts the list to forty and never lengthens it.
    texts.resize(std::min(texts.size(), kMostTexts));
    return fmt::format("{}\ntexts on screen: {}", Sight::State(Errors()), Join(texts, " | "));
}

}  // namespace gh
