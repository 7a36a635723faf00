/*
 * Lays out a grid of buttons and lets one item be taken at a time, by a tap or when the time runs
 * out. Open fills the list of items left and has to come before the first pick, since a wait with
 * nothing left ends at once. Pick and PickPastZero both run Await, which loops frame by frame
 * until Take clears the waiting flag and stores the choice. Items taken stay out of later picks
 * until the next Open.
 */
#include "slot/kit/PickBoard.h"

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "slot/kit/CellView.h"
#include "slot/kit/SlotLayers.h"

namespace gh {
namespace {

constexpr Vec2 kGap{18, 14};
constexpr double kHalfFlip = 0.15;
constexpr double kClockSlack = 1e-6;

}  // namespace

PickBoard& PickBoard::AddTo(Node& scene, const PickLayout& layout) {
    PickBoard& board = AddCanvas(scene, "PickBoard", SortingLayer::Default, kFeatureOrder).Add<PickBoard>();
    board.sprites_ = layout.sprites;
    Node& root = Hidden(AddNode(board, "PickRoot").Stretch());
    board.root = root;
    if (!layout.overTheGame && layout.backdrop.empty()) {
        AddShade(root, "PickShade", kBlack.WithAlpha(0.88f));
    } else if (!layout.overTheGame) {
        AddBackdrop(root, "PickBackdrop", layout.backdrop);
    }

    const int count = static_cast<int>(layout.sprites.size());
    // Rounds up, so 7 items in 3 columns make 3 rows.
    const int rows = (count + layout.columns - 1) / layout.columns;
    const Vec2 pitch = layout.itemSize + kGap;
    for (int item = 0; item < count; ++item) {
        const int row = item / layout.columns;
        // The last row may be short and is centred by its own length: the seventh item of 7 in 3
        // columns stands alone in the middle.
        const int inRow = std::min(layout.columns, count - row * layout.columns);
        const Vec2 at = pitch * Vec2(item % layout.columns - (inRow - 1) / 2.f, (rows - 1) / 2.f - row);
        Button& button = AddButton(root, fmt::format("Pick{}", item), layout.sprites[item], at, layout.itemSize, "",
                                   kOverSymbol.Sized(layout.itemSize.x / 4.5f));
        button.image->preserveAspect = true;
        button.onClick.Subscribe(board, [&board, item] {
            if (board.takesTaps) board.Take(item);
        });
        board.items_.emplace_back(button);
    }
    const float edge = pitch.y * rows / 2;
    board.title = look::AddLabel(root, "PickTitle", layout.title, {0, edge + 40}, {700, 64}, look::kTitle.Sized(48));
    board.note = AddText(root, "PickNote", "", {0, -edge - 28}, {520, 44}, look::kGoldValue);
    board.countDown_ = AddText(root, "PickCountDown", "", {320, -edge - 28}, {100, 50}, look::kValue.Sized(44));
    return board;
}

void PickBoard::Open() {
    left_.clear();
    for (int item = 0; item < std::ssize(items_); ++item) {
        // A flip still under way would go on changing the scale, sprite and label after they are
        // reset here.
        Tweens::Kill(Item(item).GetNode());
        Item(item).GetNode().SetScale(1);
        Item(item).GetNode().alpha = 1;
        Item(item).image->SetSprite(sprites_[item]);
        Item(item).label->SetText("");
        left_.push_back(item);
    }
    picked = -1;
    note->SetText("");
    root->SetActive(true);
}

Routine PickBoard::Pick(float seconds, bool showsCountDown, float shownFor) {
    return Await(seconds, showsCountDown, 0, shownFor);
}

Routine PickBoard::PickPastZero(int count, bool showsCountDown) {
    // One second more than the count, with a lead of 1 taken off the display: a count of 3 waits 4
    // seconds and shows 3, 2, 1, 0.
    return Await(static_cast<float>(std::max(count, 0) + 1), showsCountDown, 1);
}

Routine PickBoard::Await(float seconds, bool showsCountDown, int lead, float shownFor) {
    waiting_ = !left_.empty();
    const double until = Time::Now() + seconds;
    while (waiting_) {
        // With zero or negative seconds there is no time limit, and the loop waits for a tap
        // alone.
        if (seconds > 0 && Time::Now() >= until) {
            Take(choose ? choose() : Random::Source().Pick(left_));
            break;
        }
        if (seconds > 0 && showsCountDown) {
            // A whole second left shows as itself, not the next, whatever the clock's rounding.
            const double left =
                countDownRounds ? std::nearbyint(until - Time::Now()) : std::ceil(until - Time::Now() - kClockSlack);
            const bool shown = shownFor <= 0 || until - Time::Now() <= shownFor + kClockSlack;
            countDown_->SetText(shown ? fmt::format("{}", std::max(left - lead, 0.0)) : "");
        }
        co_await NextFrame();
    }
    countDown_->SetText("");
}

void PickBoard::Take(int item) {
    // The order matters: outside a wait a tap must not remove an item from the list. An item
    // already taken erases nothing, so the wait goes on.
    if (waiting_ && std::erase(left_, item) > 0) {
        waiting_ = false;
        picked = item;
    }
}

void PickBoard::Reveal(int item, const std::string& sprite, const std::string& text) {
    Button& button = Item(item);
    Node& node = button.GetNode();
    // The sprite and text change while the width is zero, so the swap is unseen. Both strings are
    // captured by value because the callback runs after this call has returned.
    Tweens::Sequence(node)
        .Append(Tweens::ScaleX(node, 0, kHalfFlip))
        .AppendCallback([&button, sprite, text] {
            if (!sprite.empty()) {
                button.image->SetSprite(sprite);
            }
            button.label->SetText(text);
        })
        .Append(Tweens::ScaleX(node, 1, kHalfFlip));
}

void PickBoard::Dim(int item) {
    Item(item).GetNode().alpha = 0.45f;
}

Ref<Node> PickBoard::WaitingItem() const {
    // While waiting the list is not empty, as Await checks it first and Take ends the wait with
    // the removal. The front is the lowest item number still left.
    return waiting_ ? &Item(left_.front()).GetNode() : nullptr;
}

}  // namespace gh
