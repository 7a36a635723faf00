// The stock tweens.
#include "engine/motion/TweenState.h"
#include "engine/widgets/Image.h"

namespace gh::Tweens {
namespace {

using Apply = TweenState::Apply;

// The tween is on the runner's list from here on and plays by itself unless a sequence takes it
// over.
Tween Create(const Object& owner, double seconds, TweenState::Begin begin) {
    return Tween(TweenRunner::Get().Create(owner, seconds, std::move(begin)));
}

// Lets Field add colours for a relative tween. Nothing is clamped: 0.8 and 0.5 make 1.3.
Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// `field` is a member of the node, and so lives as long as the tween does.
template <class T>
Tween Field(Node& node, T& field, T to, double seconds) {
    return Create(node, seconds, [&field, to](bool relative) -> Apply {
        // The field is read when begin runs, at the first update, so tweens made together but
        // played in turn each start from where the one before ended. From 100 with a target of 50,
        // it runs to 50, or to 150 if relative.
        return [&field, from = field, end = relative ? field + to : to](double progress) {
            field = Lerp(from, end, static_cast<float>(progress));
        };
    });
}

// Swings a field about where it was; `swing` maps a count of swings to an offset.
template <class T, class Swing>
Tween Swinging(Node& node, T& field, double seconds, int vibrato, Swing swing) {
    // 0.4 s at 10 a second makes 4 swings. Very short ones still get one whole swing.
    const float swings = std::max(1.f, static_cast<float>(seconds * vibrato));
    // There is no end value to add to, so SetRelative has no effect on these.
    const auto begin = [&field, swings, swing](bool) -> Apply {
        return [&field, rest = field, swings, swing](double progress) {
            const auto t = static_cast<float>(progress);
            // The factor falls to 0 at the end, which puts the field back on its rest value
            // whatever the swing gives there. The rest value is the one found at the first update,
            // so a swing begun during another takes the displaced value for it.
            field = rest + swing(t * swings) * (1 - t);
        };
    };
    // Any other ease would crowd the swings together at one end.
    return Create(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Punch(Node& node, Vec3& field, Vec3 punch, double seconds, int vibrato) {
    // A swing is half a sine wave, so directions alternate. With 4 swings the first peak comes at
    // an eighth of the time, at 0.875 of the punch.
    return Swinging(node, field, seconds, vibrato, [punch](float swings) { return punch * std::sin(swings * kPi); });
}

Tween Along(Node& node, std::vector<Vec3> points, double seconds, Route::Shape shape, bool inWorld) {
    // Mutable because begin edits its own copy of the points. That is right only because Seek
    // calls it once; a second call would add the start again.
    return Create(node, seconds, [=, &node](bool relative) mutable -> Apply {
        const Vec3 start = inWorld ? node.WorldPosition() : node.position;
        // Each point is taken from the start, not from the point before: from x = 10, relative
        // points 5 and 20 become 15 and 30.
        for (Vec3& point : points) point += relative ? start : Vec3();
        // The route begins where the node is, so callers don't pass that point themselves.
        points.insert(points.begin(), start);
        return [&node, inWorld, route = Route(points, shape)](double progress) {
            const Vec3 point = route.At(static_cast<float>(progress));
            // The cast gives both arms the type void, as the conditional needs.
            inWorld ? node.SetWorldPosition(point) : void(node.position = point);
        };
    });
}

}  // namespace

Tween Value(const Object& owner, double from, double to, double seconds, std::function<void(double)> set) {
    // A fixed start is a getter that returns the same number; a relative tween then ends at from +
    // to.
    return Value(owner, [from] { return from; }, to, seconds, std::move(set));
}

Tween Value(const Object& owner, std::function<double()> get, double to, double seconds,
            std::function<void(double)> set) {
    return Create(owner, seconds, [get = std::move(get), to, set = std::move(set)](bool relative) -> Apply {
        // Asked once, at the first update, and not when the tween is made.
        const double from = get();
        // std::lerp gives exactly the end value at a progress of 1, which plain arithmetic may
        // miss by a rounding error.
        return [from, end = relative ? from + to : to, set](double progress) { set(std::lerp(from, end, progress)); };
    });
}

Tween Sequence(const Object& owner) {
    // Starts with no length and grows as children are added. Without a begin there is no apply_,
    // and that is how Show knows to drive children. Linear keeps their time even, since a
    // sequence's ease bends the time they are given.
    return Create(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween Delay(const Object& owner, double seconds, std::function<void()> callback) {
    // A sequence without children, whose length is the wait. With 0 seconds it completes at its
    // first update, which is how AppendCallback and InsertCallback use it.
    return Sequence(owner).AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween Move(Node& node, Vec3 to, double seconds) {
    return Field(node, node.position, to, seconds);
}

Tween MoveX(Node& node, float to, double seconds) {
    // Touches one coordinate only, so it can run beside a MoveY on the same node. Move writes the
    // whole position and would overwrite both.
    return Field(node, node.position.x, to, seconds);
}

Tween MoveY(Node& node, float to, double seconds) {
    return Field(node, node.position.y, to, seconds);
}

Tween MoveWorld(Node& node, Vec3 to, double seconds) {
    return Create(node, seconds, [&node, to](bool relative) -> Apply {
        const Vec3 from = node.WorldPosition();
        return [&node, from, end = relative ? from + to : to](double progress) {
            // Set in world space at each update, so the path stays put even when the parent moves.
            node.SetWorldPosition(Lerp(from, end, static_cast<float>(progress)));
        };
    });
}

Tween Path(Node& node, std::vector<Vec3> points, double seconds, Route::Shape shape) {
    return Along(node, std::move(points), seconds, shape, false);
}

Tween PathWorld(Node& node, std::vector<Vec3> points, double seconds, Route::Shape shape) {
    return Along(node, std::move(points), seconds, shape, true);
}

Tween Jump(Node& node, Vec3 to, float height, int jumps, double seconds) {
    const auto begin = [=, &node](bool relative) -> Apply {
        return [=, &node, from = node.position, end = relative ? node.position + to : to](double progress) {
            // The fraction of the present hop. With 2 jumps, a progress of 0.25 is the middle of
            // the first, and at 1 it is 0 again, so the node lands exactly on the end.
            const double hop = std::fmod(progress * jumps, 1);
            // 4h(1 - h) is a parabola that is 0 at both ends of a hop and 1 in its middle, so each
            // hop peaks at the full height above the straight line.
            node.position = Lerp(from, end, static_cast<float>(progress)) + Vec3(0, 4 * height * hop * (1 - hop));
        };
    };
    // Keeps all hops equally long.
    return Create(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Scale(Node& node, Vec3 to, double seconds) {
    return Field(node, node.scale, to, seconds);
}

Tween Scale(Node& node, float to, double seconds) {
    return Scale(node, {to, to, to}, seconds);
}

Tween ScaleX(Node& node, float to, double seconds) {
    return Field(node, node.scale.x, to, seconds);
}

Tween ScaleY(Node& node, float to, double seconds) {
    return Field(node, node.scale.y, to, seconds);
}

Tween Rotate(Node& node, float degrees, double seconds) {
    // Plain numbers, with no shorter way round: from 350 to 10 it turns back by 340.
    return Field(node, node.rotation.z, degrees, seconds);
}

Tween Rotate(Node& node, Vec3 degrees, double seconds) {
    return Field(node, node.rotation, degrees, seconds);
}

Tween Resize(Node& node, Vec2 to, double seconds) {
    return Field(node, node.size, to, seconds);
}

Tween Fade(Node& node, float to, double seconds) {
    return Field(node, node.alpha, to, seconds);
}

Tween Tint(Node& node, Color to, double seconds) {
    return Field(node, node.color, to, seconds);
}

Tween TintAlpha(Node& node, float to, double seconds) {
    // Leaves red, green and blue alone. Tint writes all four, so the two compete for alpha when
    // run together.
    return Field(node, node.color.a, to, seconds);
}

Tween Fill(Image& image, float to, double seconds) {
    return Field(image.GetNode(), image.fillAmount, to, seconds);
}

Tween Shake(Node& node, Vec2 strength, double seconds, int vibrato) {
    return Swinging(node, node.position, seconds, vibrato,
                    [strength](float swings) { return Vec3(Wobble(swings) * strength); });
}

Tween ShakeRotation(Node& node, float degrees, double seconds, int vibrato) {
    return Swinging(node, node.rotation.z, seconds, vibrato,
                    [degrees](float swings) { return Wobble(swings).x * degrees; });
}

Tween PunchPosition(Node& node, Vec3 punch, double seconds, int vibrato) {
    return Punch(node, node.position, punch, seconds, vibrato);
}

Tween PunchScale(Node& node, Vec3 punch, double seconds, int vibrato) {
    // The punch is added to the scale, not multiplied: 0.2 on a scale of 1 swings towards 1.2 and
    // then below 1.
    return Punch(node, node.scale, punch, seconds, vibrato);
}

void Kill(const Object& owner, bool complete) {
    const auto& running = TweenRunner::Get().running;
    // By index and with the count fixed, since completing runs callbacks that may add tweens;
    // those are spared. Killed ones stay in the list until the runner's next Advance, so no index
    // shifts here.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i] && running[i]->owner == owner.GetLife()) Tween(*running[i]).Kill(complete);
    }
}

bool IsTweening(const Object& owner) {
    return std::ranges::any_of(TweenRunner::Get().running, [&](const auto& tween) {
        // Tweens inside a sequence are not on this list, so only the sequence's own owner counts.
        // Paused and delayed ones count as active.
        return tween && tween->owner == owner.GetLife() && Tween(*tween).IsActive();
    });
}

void KillAll() {
    for (const auto& tween : TweenRunner::Get().running) {
        // Only marks them and calls nothing, so the list can't change during the loop. The runner
        // removes them at the end of its next Advance.
        if (tween) tween->killed = true;
    }
}

int ActiveCount() {
    // A sequence counts as one, however many children it has.
    return static_cast<int>(std::ranges::count_if(TweenRunner::Get().running,
                                                  [](const auto& tween) { return tween && Tween(*tween).IsActive(); }));
}

}  // namespace gh::Tweens
