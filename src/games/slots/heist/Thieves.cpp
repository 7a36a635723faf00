/*
 * Builds the figure that animates a thief's picture, with motions made in code rather than drawn
 * frames. The figure's setup puts the picture on one child node, and the clips move that child, so
 * the node itself keeps its place. Clips are registered under the names that the game gave its
 * poses. Names may be empty or repeated, and then the order of registration decides which motion a
 * name gets.
 */
#include "games/slots/heist/Thieves.h"

#include "engine/Build.h"

namespace gh::heist {
namespace {

constexpr const char* kBody = "Body";

// In seconds.
constexpr double kIdle = 2.2;
constexpr double kSteal = 0.9;
constexpr double kStolen = 1.1;
constexpr double kJump = 0.9;
constexpr double kDrop = 1;
constexpr double kReady = ThiefPoses::kReadyToJump;
constexpr double kUp = ThiefPoses::kJumpUp;

}  // namespace

std::shared_ptr<const SkeletonData> ThiefFigure(int symbol, const ThiefPoses& poses) {
    auto figure = std::make_shared<SkeletonData>();
    // The setup may meet a node that it has already prepared: it adds the child only if missing,
    // then sets the sprite either way.
    figure->setUp = [picture = fmt::format("Symbol{}", symbol)](Node& node) {
        if (!node.FindChild(kBody)) {
            AddImage(node, kBody, "", {}, node.size).preserveAspect = true;
        }
        node.Child(kBody).Get<Image>().SetSprite(picture);
    };
    // An empty name adds nothing, and the first clip under a name keeps it. If all three stolen
    // poses are called "laugh", level 0's hop of 14 plays for every size of take.
    const auto add = [&figure](const std::string& name, const Clip& clip) {
        if (!name.empty() && !figure->clips.contains(name)) {
            figure->Add(clip);
        }
    };
    add(poses.idle, Clip(poses.idle, kIdle).Looping().On(kBody).Squash(0.03f));
    add(poses.steal, Clip(poses.steal, kSteal).On(kBody).Squash(0.1f, 3).Shake(3, 6));
    for (int level = 0; level < 3; ++level) {
        // The motion grows with the take: lifts of 0.08, 0.14 and 0.20, with hops of 14, 24 and
        // 34.
        const float lift = 0.08f + 0.06f * static_cast<float>(level);
        add(poses.stolen[level], Clip(poses.stolen[level], kStolen).On(kBody).Hop(14.f + 10 * level, 2).Pulse(lift));
        add(poses.redCollected[level],
            Clip(poses.redCollected[level], kStolen).On(kBody).Hop(14.f + 10 * level, 2).Pulse(lift).Sway(8, 2));
    }
    for (int level = 0; level < 3; ++level) {
        for (const auto* drops : {&poses.drop, &poses.respinDrop}) {
            const std::string& name = (*drops)[level];
            add(name, Clip(name, kDrop).On(kBody).Hop(24.f + 8 * level, 1).Squash(0.12f, 2));
        }
    }
    add(poses.redJump, Clip(poses.redJump, kJump).On(kBody).Hop(70, 1).Zoom(0.6f, 1, Ease::OutBack));
    for (int level = 0; level < 3; ++level) {
        const float size = static_cast<float>(level);
        add(poses.redReady[level], Clip(poses.redReady[level], kReady).On(kBody).Squash(0.14f + 0.04f * size, 1));
        add(poses.redUp[level], Clip(poses.redUp[level], kUp).On(kBody).Hop(60 + 20 * size, 1));
        add(poses.redStand[level], Clip(poses.redStand[level], kIdle).Looping().On(kBody).Sway(6 + 2 * size));
    }
    add(poses.redCollect, Clip(poses.redCollect, kSteal).On(kBody).Squash(0.12f, 3).Shake(4, 6));
    add(poses.redLook, Clip(poses.redLook, kIdle).Looping().On(kBody).Sway(6));
    for (const std::string& name : poses.more) {
        add(name, Clip(name, kSteal).On(kBody).Squash(0.12f, 3).Shake(4, 6));
    }
    figure->defaultClip = poses.idle;
    return figure;
}

}  // namespace gh::heist
