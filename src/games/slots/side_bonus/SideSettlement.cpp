/*
 * Builds a panel and a score plate for each of two sides and drives them through a result. Build
 * must run first, since the later steps follow the references it stores in left_ and right_. Place
 * records who won, writes the amounts and lays the panels out; Open then shows only the panels of
 * the sides marked as won. Close plays a short clip, while Clear hides everything at once and
 * forgets the wins.
 */
#include "games/slots/side_bonus/SideSettlement.h"

#include "core/store/SysPlayerController.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "slot/kit/SlotScene.h"

namespace gh::side_bonus {
namespace {

// Where a panel's caption and value sit, alone or stacked with the other side's.
struct SideSpots {
    Vec2 caption, value;
};
// Stacking keeps the 150 between a caption and its value: the left pair moves up 138 and the right
// pair down 130.
constexpr SideSpots kLeftAlone{{5, 17.5f}, {5, -132.5f}};
constexpr SideSpots kRightAlone{{1.5f, 17.5f}, {1.5f, -132.5f}};
constexpr SideSpots kLeftStacked{{5, 155.5f}, {5, 5.5f}};
constexpr SideSpots kRightStacked{{1.5f, -112.5f}, {1.5f, -262.5f}};

constexpr float kPanelWidth = 460;
constexpr float kCaptionHeight = 72;
constexpr float kValueHeight = 110;
constexpr float kPanelMargin = 36;
// Scales the whole panel, so the panel sizes and spots above are in its own units: a width of 460
// covers 368 on the stage.
constexpr float kScale = 0.8f;
constexpr Vec2 kPlateSize{164, 40};
// Under the left counter; the right one stands over the spin button, so its plate goes above it, clear of the
// button above that.
constexpr Vec2 kLeftPlate{0, -52};
constexpr Vec2 kRightPlate{0, 100};
constexpr double kOpenTime = 0.5;
constexpr double kCloseTime = 0.1;

// A picture behind the caption at `top` and the value at `bottom`.
void Cover(Node& picture, const SideSpots& top, const SideSpots& bottom) {
    // Spots are text centres, so half a text's height and the margin are added outward. Alone this
    // gives 89.5 down to -223.5, a height of 313; stacked, 227.5 down to -353.5, a height of 581.
    const float high = top.caption.y + kCaptionHeight / 2 + kPanelMargin;
    const float low = bottom.value.y - kValueHeight / 2 - kPanelMargin;
    picture.position = Vec3((top.caption.x + bottom.value.x) / 2, (high + low) / 2, 0);
    picture.size = {kPanelWidth, high - low};
}

}  // namespace

void SideSettlement::Build(Node& stage, Node& leftCounter, Node& rightCounter) {
    BuildSide(stage, leftCounter, left_, Tr("sbn.left"));
    BuildSide(stage, rightCounter, right_, Tr("sbn.right"));
}

void SideSettlement::BuildSide(Node& stage, Node& counter, Side& side, const Phrase& caption) {
    // The side is told by its address, so the argument must be the left_ or right_ member itself,
    // not a copy.
    const bool isLeft = &side == &left_;
    Node& panel = Hidden(AddNode(stage, isLeft ? "LeftSettlement" : "RightSettlement"));
    panel.SetScale(kScale);
    const Sprite own = TryFindSprite("BannerPanel");
    side.picture = AddImage(panel, "Picture", own ? own : FindSprite("Panel")).GetNode();
    side.caption = look::AddLabel(panel, "Caption", caption, {}, {kPanelWidth - 2 * kPanelMargin, kCaptionHeight},
                                  look::kTitle.Sized(48))
                       .GetNode();
    side.value =
        AddText(panel, "Value", "", {}, {kPanelWidth - 2 * kPanelMargin, kValueHeight}, look::kGoldValue.Sized(84));
    // The Close clip switches the panel off at its end, so Close has nothing to hide itself.
    panel.Add<Animator>()
        .Add(Clip("Open", kOpenTime).Pop())
        .Add(Clip("Close", kCloseTime).Shrink().SetActiveAt(kCloseTime, false));
    side.panel = panel;

    Node& plate =
        Hidden(look::AddPanel(counter, isLeft ? "LeftBonusScore" : "RightBonusScore", {}, kPlateSize).GetNode());
    PlaceByOrientation(plate, {isLeft ? kLeftPlate : kRightPlate}, {kLeftPlate});
    side.plateValue = AddText(plate, "Value", "", {}, kPlateSize, look::kGoldValue.Sized(26));
    side.plate = plate;
}

void SideSettlement::Place(const SideBonus& left, const SideBonus& right) {
    left_.won = left.IsWin();
    right_.won = right.IsWin();
    stacked_ = left_.won && right_.won;
    for (auto [side, award] : {std::pair{&left_, &left}, std::pair{&right_, &right}}) {
        side->plate->SetActive(side->won);
        side->plateValue->SetText(ScoreText(award->win, 0));
        side->value->SetText(ScoreText(award->win, 0));
    }
    const SideSpots& leftSpots = stacked_ ? kLeftStacked : kLeftAlone;
    const SideSpots& rightSpots = stacked_ ? kRightStacked : kRightAlone;
    left_.caption->position = Vec3(leftSpots.caption);
    left_.value->GetNode().position = Vec3(leftSpots.value);
    right_.caption->position = Vec3(rightSpots.caption);
    right_.value->GetNode().position = Vec3(rightSpots.value);
    // Stacked, the left picture is behind both and the right one is put away.
    Cover(*left_.picture, leftSpots, stacked_ ? rightSpots : leftSpots);
    Cover(*right_.picture, rightSpots, rightSpots);
    right_.picture->SetActive(!stacked_);
}

void SideSettlement::Open() {
    for (Side* side : {&left_, &right_}) {
        if (side->won) {
            side->panel->SetActive(true);
            side->panel->Get<Animator>().Play("Open");
        }
    }
}

void SideSettlement::Close() {
    for (Side* side : {&left_, &right_}) {
        // Goes by what is showing, not by won, so a side that never opened is left alone.
        if (side->panel->ActiveSelf()) {
            side->panel->Get<Animator>().Play("Close");
        }
    }
}

void SideSettlement::Clear() {
    for (Side* side : {&left_, &right_}) {
        side->panel->SetActive(false);
        side->plate->SetActive(false);
        side->won = false;
    }
    stacked_ = false;
}

// Any symbol other than L_Bonus asks about the right side. A closing panel still counts as open
// until its clip switches it off.
bool SideSettlement::IsOpen(int symbol) const {
    const Side& side = symbol == L_Bonus ? left_ : right_;
    return side.panel->ActiveSelf();
}

}  // namespace gh::side_bonus
