/*
 * Builds a rim and an additive glow as two skeletons whose clips are made in code, then drives
 * both from one step number. The clips move, squash, fade and scale the picture, while its real
 * size is tweened apart from them on the rim node. AddTo comes first, since it stores the window
 * and row count that every later size is worked out from.
 */
#include "games/slots/AnchorOdysseyPlus/GridFrame.h"

#include "engine/motion/Tween.h"

namespace gh::anchor_odyssey_plus {
namespace {

constexpr const char* kPart = "Rim";
constexpr float kMargin = 22;   // the frame's reach beyond the window, on each side
constexpr float kHeave = 0.7f;  // seconds, as long as the grid's zoom
constexpr float kLift = 16;     // how far the rope lifts the frame
constexpr float kGlowGrow = 0.05f;

// Names a clip both where it is built and where Zoom plays it, so the two can't drift apart.
std::string StepClip(int step) {
    return fmt::format("in_{}", step);
}

// One picture that the clips move; the skins choose it.
std::shared_ptr<const SkeletonData> FrameData(Vec2 size, bool glow) {
    auto data = std::make_shared<SkeletonData>();
    data->setUp = [size, glow](Node& figure) {
        if (figure.FindChild(kPart) == nullptr) {
            Image& rim = AddImage(figure, kPart, "", {}, size);
            rim.additive = glow;
        }
    };
    for (const bool bought : {false, true}) {
        // The glow has one sprite under both skin names, which lets Dress give both skeletons the
        // same skin.
        const std::string sprite = glow ? "GridFrameGlow" : bought ? "GridFrameBought" : "GridFrameWon";
        data->skins[bought ? "bought" : "won"] = [sprite](Node& figure) {
            figure.Child(kPart).Get<Image>().SetSprite(sprite);
        };
    }
    for (int step = 1; step <= GridFrame::kSteps; ++step) {
        Clip clip(StepClip(step), kHeave);
        if (glow) {
            // Brighter for each row, and gone by the end.
            clip.On(kPart).Fade(0.4f + 0.2f * static_cast<float>(step), 0).Zoom(1, 1 + kGlowGrow * step);
        } else {
            clip.On(kPart)
                .During(0, kHeave * 0.4)
                .Slide({0, 0}, {0, kLift}, Ease::OutQuad)
                .During(kHeave * 0.4, kHeave)
                .Slide({0, 0}, {0, -kLift}, Ease::OutBounce)
                .During(0, kHeave)
                .Squash(0.03f);
        }
        data->Add(clip);
    }
    data->defaultSkin = "won";
    return data;
}

}  // namespace

GridFrame& GridFrame::AddTo(NodeArg parent, Vec2 at, Vec2 window, int firstRows) {
    GridFrame& grid = AddNode(parent, "GridFrame", at).Add<GridFrame>();
    grid.window_ = window;
    grid.firstRows_ = firstRows;
    const Vec2 size = grid.SizeAt(0);
    grid.frame = AddNode(grid, "GridFrameRim").Add<Skeleton>();
    grid.frame->SetData(FrameData(size, false));
    grid.glow = Hidden(AddNode(grid, "GridFrameGlow")).Add<Skeleton>();
    grid.glow->SetData(FrameData(size, true));
    return grid;
}

// The grid keeps the window's height, so it narrows as rows are added.
Vec2 GridFrame::SizeAt(int step) const {
    // With 3 first rows and a window 600 wide, step 1 gives 600 * 3 / 4 = 450, and 494 with both
    // margins. The row count must be above zero.
    const float share = static_cast<float>(firstRows_) / static_cast<float>(firstRows_ + step);
    return Vec2(window_.x * share, window_.y) + Vec2(2 * kMargin, 2 * kMargin);
}

Vec2 GridFrame::WindowAt(int step) const {
    return SizeAt(step) - Vec2(2 * kMargin, 2 * kMargin);
}

void GridFrame::Dress(bool bought) {
    bought_ = bought;
    frame->SetSkin(bought ? "bought" : "won");
    glow->SetSkin(bought ? "bought" : "won");
}

void GridFrame::Zoom(int step) {
    if (step < 0 || step > kSteps) {
        return;
    }
    state_ = step;
    for (Skeleton* figure : {frame.Get(), glow.Get()}) {
        Node& rim = figure->GetNode().Child(kPart);
        // A resize still running from an earlier step would go on changing the size set below.
        Tweens::Kill(rim);
        if (step == 0) {
            rim.size = SizeAt(0);
        } else {
            Tweens::Resize(rim, SizeAt(step), kHeave).SetEase(Ease::InOutSine);
        }
    }
    // Going back is immediate: the size is already set above, and no clip plays.
    if (step == 0) {
        frame->ClearTracks();
        glow->ClearTracks();
        glow->SetActive(false);
        return;
    }
    frame->SetAnimation(0, StepClip(step), false);
    glow->SetActive(true);
    glow->SetAnimation(0, StepClip(step), false);
    glow->Update(0);
}

}  // namespace gh::anchor_odyssey_plus
