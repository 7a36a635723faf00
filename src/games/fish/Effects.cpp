/*
 * Draws the lightning bolt afresh at each call from its two ends and the clock, and builds the
 * other effects out of additive pictures, looping clips and particles. An explosion is a node of
 * its own that plays one clip and is destroyed with it. The rainbow works out its colour from a
 * running time, which is either counted up frame by frame or measured from a restart.
 */
#include "games/fish/Effects.h"

#include "engine/Time.h"
#include "engine/draw/Painter.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Particles.h"
#include "engine/widgets/Image.h"

namespace gh::fish {
namespace {

constexpr float kKinkLength = 34;
constexpr float kKinkWidth = 15;
constexpr double kFlickersPerSecond = 20;
constexpr int kStrands = 2;

constexpr Color kRainbow[] = {{1, 0, 0}, {1, 0.92f, 0.016f}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};

}  // namespace

void LightningBeam::Draw(Painter& painter) {
    painter.UseWorldSpace();
    painter.SetBlend(Blend::Additive);
    const Vec2 end = to + (to - from).Normalized() * overreach;
    const Vec2 span = end - from;
    const Vec2 across = span.Normalized().Rotated(90);
    // At least two legs, and none longer than kKinkLength: a span of 100 gives 2 + 2 = 4 legs of
    // 25, with three bends between them.
    const int kinks = 2 + static_cast<int>(span.Length() / kKinkLength);
    // The seed changes 20 times a second, so the bolt holds its shape for a twentieth of a second
    // whatever the frame rate.
    Chance jitter(static_cast<std::uint64_t>(Time::Now() * kFlickersPerSecond) + kinks);
    for (int strand = 0; strand < kStrands; ++strand) {
        std::vector<Vec2> points{from};
        for (int kink = 1; kink < kinks; ++kink) {
            const float along = static_cast<float>(kink) / static_cast<float>(kinks);
            // Only the bends are pushed aside, by up to 15 either way; the ends stay in place.
            // Both strands draw from the same `jitter`, one after the other, so they take
            // different paths.
            points.push_back(from + span * along + across * jitter.Between(-kKinkWidth, kKinkWidth));
        }
        points.push_back(end);
        // With a width of 5 the first strand is 5 thick and the second 2.5, over glows of 20 and
        // 10. The glow goes down before the white core.
        const float thickness = width / static_cast<float>(strand + 1);
        painter.DrawLine(points, thickness * 4, glow.WithAlpha(0.3f));
        painter.DrawLine(points, thickness, kWhite);
    }
    const float flare = width * jitter.Between(18, 26);
    painter.DrawQuad(FindSprite("Sea_Glow"), to, {flare, flare}, 0, glow);
    painter.DrawQuad(FindSprite("Sea_Spark"), to, {flare, flare}, jitter.Between(0, 90));
}

LightningBeam& AddLightningBeam(Node& parent, std::string_view name) {
    return Hidden(AddNode(parent, name).Add<LightningBeam>());
}

Image& AddLight(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 size, Color color, Vec2 at) {
    Image& light = AddImage(parent, name, sprite, at, size);
    light.additive = true;
    light.GetNode().color = color;
    return light;
}

// The clip is one whole turn, and the sign gives only its direction: 0.5 takes 2 seconds a turn,
// -2 half a second the other way. Zero must not be passed, as the clip would have no finite
// length.
void KeepSpinning(NodeArg node, float turnsPerSecond) {
    node.node.Add<Animator>(Clip("Spin", 1 / std::abs(turnsPerSecond)).Looping().Spin(turnsPerSecond > 0 ? 1 : -1));
}

void KeepPulsing(NodeArg node, float amount, double period) {
    node.node.Add<Animator>(Clip("Pulse", period).Looping().Pulse(amount));
}

void Explode(Node& parent, Vec2 at, float diameter, Color color) {
    constexpr double kLength = 1.1;
    Node& blast = AddNode(parent, "Explosion", at);
    const Vec2 size{diameter, diameter};
    AddLight(blast, "Flash", "Sea_Glow", size * 1.5f, color);
    AddImage(blast, "Fire", "Burst", {}, size * 0.8f);
    AddLight(blast, "Wave", "Ring", size * 1.3f, color);
    blast.Add<Particles>(ParticleStyle{.sprite = "Sea_Spark",
                                       .burst = 36,
                                       .speed = {diameter * 0.4f, diameter * 1.3f},
                                       .size = {24, 60},
                                       .drag = 0.9f,
                                       .color = color,
                                       .otherColor = kWhite,
                                       .additive = true});
    // The clip finds the pictures by the node names given above, so a name has to change in both
    // places. The fire starts to fade at 0.25, before it is full-grown at 0.3.
    Clip clip("Explode", kLength);
    clip.On("Flash").FadeOut();
    clip.On("Fire").During(0, 0.3).Zoom(0.2f, 1).During(0.25, 0.8).FadeOut();
    clip.On("Wave").During(0, 0.7).Zoom(0.1f, 1).FadeOut();
    blast.Add<Animator>(clip);
    blast.DestroyAfter(kLength);
}

void RainbowColor::Restart() {
    startedAt_ = Time::Now();
    time_ = 0;
    GetNode().color = kRainbow[0];
}

void RainbowColor::OnEnable() {
    // Without a restart, each showing begins again at red; after one, the cycle keeps its place.
    if (!startedAt_) time_ = 0;
}

void RainbowColor::OnFrame() {
    constexpr int kHues = std::size(kRainbow);
    // The subtraction is done in doubles and only the small difference narrowed, which keeps the
    // fractions exact enough late in a long run.
    time_ = startedAt_ ? static_cast<float>(Time::Now() - *startedAt_) : time_ + Time::Delta();
    const int step = static_cast<int>(time_);
    const int way = reverse_ ? -1 : 1;
    const float along = time_ - static_cast<float>(step);
    // At 2.25 the colour is a quarter of the way from green to cyan, or in reverse from blue to
    // cyan. Wrap brings the negative steps of the reverse run, and the step past the last hue,
    // back into the table.
    GetNode().color = Lerp(kRainbow[Wrap(step * way, kHues)], kRainbow[Wrap((step + 1) * way, kHues)],
                           easesEachLeg ? Eased(Ease::OutQuad, along) : along);
}

}  // namespace gh::fish
