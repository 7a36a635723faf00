/*
 * Draws the twelve stamps over the middle reels and the counter that tells how full their cycle
 * is. AddTo builds both, and must come first because the other methods work on the nodes it makes.
 * Values and sticky marks are kept per stamp, and Paint turns them into picture and label, so a
 * change shows only once Paint has run. Update feeds in a round's values, while the counter is
 * driven separately through ShowCounter.
 */
#include "games/slots/RetroDarling/Stamps.h"

#include "core/text/Phrase.h"
#include "engine/motion/Tween.h"
#include "games/slots/RetroDarling/Rules.h"

namespace gh::retro_darling {
namespace {

constexpr Vec2 kStampSize{50, 50};
constexpr float kPopTime = 0.35f;
constexpr float kLampPitch = 13;
constexpr Vec2 kLampSize{12, 12};
constexpr Vec2 kCounterSize{150, 100};

}  // namespace

std::string StampText(int value) {
    return value == 1 ? std::string() : fmt::format("{}*", value);
}

StampBoard& StampBoard::AddTo(NodeArg parent, ReelSet& reels, Vec2 counterAt) {
    Node& root = AddNode(parent, "Stamps", {reels.GetNode().position.x, reels.GetNode().position.y});
    auto& board = root.Add<StampBoard>();
    const Vec2 cell = reels.CellSize();
    for (int stamp = 0; stamp < kStamps; ++stamp) {
        // The root shares the reels' position, so cell positions can be used as they are; the
        // offset moves the stamp 22 units in from the cell's right and lower edges.
        const Vec2 at = reels.CellPosition(kFirstStampCell + stamp) + Vec2{cell.x / 2 - 22, -cell.y / 2 + 22};
        Image& picture = AddImage(root, fmt::format("Stamp{}", stamp), "Stamp", at, kStampSize);
        board.pictures_.push_back(picture);
        board.labels_.push_back(
            AddText(picture.GetNode(), "Value", "", {0, 0}, kStampSize, {.size = 22, .outline = 3, .wrap = false}));
    }
    board.values_.assign(kStamps, 1);
    board.sticky_.assign(kStamps, false);

    Node& counter = AddNode(parent, "StampCounter", counterAt, kCounterSize);
    AddImage(counter, "Panel", "CounterPanel", {0, 0}, kCounterSize);
    board.counterTitle_ = AddText(counter, "Title", "", {0, 30}, {136, 26}, {.size = 20, .outline = 2});
    SetPhrase(*board.counterTitle_, Tr("rd.counter"));
    board.counter_ = AddText(counter, "Count", "0/10", {0, 2}, {136, 36}, {.size = 32, .outline = 3});
    board.normalLamps_ = LampRow::AddTo(
        counter, "NormalLamps", {0, -30},
        {.count = kNormalStampCycle, .off = "LampOff", .on = "LampOn", .size = kLampSize, .pitch = kLampPitch});
    board.freeLamps_ = LampRow::AddTo(
        counter, "FreeLamps", {0, -30},
        {.count = kFreeStampCycle, .off = "LampOff", .on = "LampFree", .size = kLampSize, .pitch = kLampPitch});
    // Both lamp rows lie on the same spot, so just one may be active at a time.
    board.freeLamps_->GetNode().SetActive(false);
    return board;
}

void StampBoard::Update(const std::vector<int>& values, const std::vector<int>& sticky) {
    // Stamps beyond the end of a short list count as 1, which draws blank.
    std::vector<int> next(kStamps, 1);
    for (int stamp = 0; stamp < kStamps && stamp < std::ssize(values); ++stamp) {
        next[stamp] = values[stamp];
    }
    // Until a round has brought values, each call is the first: the values that come are written as they are.
    if (!received_) {
        // An empty list leaves this unset, so the next call is again written without pops. Sticky
        // marks are read only on this path; later ones come through MarkSticky.
        received_ = !values.empty();
        values_ = next;
        for (int stamp = 0; stamp < kStamps; ++stamp) {
            sticky_[stamp] = stamp < std::ssize(sticky) && sticky[stamp] == 1;
            Paint(stamp);
        }
        return;
    }
    bool changed = false;
    for (int stamp = 0; stamp < kStamps; ++stamp) {
        if (next[stamp] == values_[stamp]) {
            continue;
        }
        changed = true;
        // Stored at once, but the label keeps its old text until the pop completes, unless
        // something else paints the stamp first.
        values_[stamp] = next[stamp];
        Node& node = pictures_[stamp]->GetNode();
        // Ends a pop still running on this stamp, so that two don't work on its scale together.
        Tweens::Kill(node, true);
        Tweens::PunchScale(node, {0.35f, 0.35f, 0}, kPopTime).OnComplete([this, stamp] { Paint(stamp); });
    }
    if (changed) {
        // Raised once per call, however many stamps changed.
        onChange.Raise();
    }
}

void StampBoard::MarkSticky(int stamp, bool on) {
    sticky_.at(stamp) = on;
    Paint(stamp);
}

void StampBoard::ShowPlain(int stamp) {
    // The sticky mark is left as it is, so the next Paint brings the wild picture back.
    pictures_.at(stamp)->SetSprite("Stamp");
}

void StampBoard::Paint(int stamp) {
    pictures_[stamp]->SetSprite(sticky_[stamp] ? "StampWild" : "Stamp");
    labels_[stamp]->SetText(StampText(values_[stamp]));
}

void StampBoard::ShowCounter(bool freeGame, int count) {
    const int cycle = freeGame ? kFreeStampCycle : kNormalStampCycle;
    counter_->SetText(fmt::format("{}/{}", count, cycle));
    SetPhrase(*counterTitle_, Tr(freeGame ? "rd.counter_free" : "rd.counter"));
    normalLamps_->GetNode().SetActive(!freeGame);
    freeLamps_->GetNode().SetActive(freeGame);
    (freeGame ? freeLamps_ : normalLamps_)->Show(std::clamp(count, 0, cycle));
}

}  // namespace gh::retro_darling
