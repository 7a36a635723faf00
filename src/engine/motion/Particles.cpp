/*
 * Throws out short-lived quads and draws the ribbon a moving node leaves. For particles, Play
 * starts the clock and throws the burst, OnAnimate adds what the rate owes, then ages, moves and
 * removes them, and Draw only reads the result. A trail gathers its path in OnLateFrame, oldest
 * point first, trims it there by time and by length, and derives width and opacity from the same
 * points in Draw.
 */
#include "engine/motion/Particles.h"

#include "engine/draw/Painter.h"

namespace gh {

Particles::Particles(ParticleStyle style) : style(std::move(style)), chance_(Random::Source().Next()) {
    WantAnimate();
}

void Particles::Play() {
    emitting_ = true;
    time_ = owed_ = 0;
    Emit(style.burst);
}

void Particles::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void Particles::Emit(int count) {
    if (count <= 0) return;
    // Looked up again only when the name has changed; the one sprite serves those already in the
    // air too.
    if (spriteName_ != style.sprite) sprite_ = FindSprite(spriteName_ = style.sprite);
    // In the world, place and speed are turned into world space at birth, so the node's later
    // moves don't carry them along.
    const Affine space = style.inWorld ? GetNode().WorldTransform() : Affine();
    const auto pick = [this](Span span) { return chance_.Between(span.low, span.high); };
    for (count = std::min(count, style.limit - Count()); count > 0; --count) {
        particles_.push_back({
            .position = space.Apply(style.area * Vec2(pick({-0.5, 0.5}), pick({-0.5, 0.5}))),
            .velocity = space.Direction(Vec2::FromAngle(pick(style.direction))) * pick(style.speed),
            .age = 0,
            .life = pick(style.life),
            .size = pick(style.size),
            .angle = style.spin.low == 0 && style.spin.high == 0 ? 0 : pick({0, 360}),
            .spin = pick(style.spin),
            .color = Lerp(style.color, style.otherColor, pick({0, 1})),
        });
    }
}

void Particles::OnEnable() {
    if (style.playsWhenShown) Play();
}

void Particles::OnAnimate() {
    const float delta = Time::Delta();
    if (emitting_) EmitDue(delta);
    // Held at zero, or a long frame would turn them round: a drag of 4 over 0.5 s gives -1.
    const float kept = std::max(0.f, 1 - style.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = particle.velocity * kept - Vec2(0, style.gravity * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::EmitDue(float delta) {
    owed_ += style.rate * delta;
    const int due = static_cast<int>(owed_);
    // The fraction waits for the next frame: 1.6 due gives 1 now and leaves 0.6. What the limit
    // refuses is not owed again.
    owed_ -= static_cast<float>(due);
    Emit(due);

    time_ += delta;
    if (time_ < style.duration) return;
    time_ = 0;
    emitting_ = style.loops;
    if (emitting_) Emit(style.burst);
}

void Particles::Draw(Painter& painter) {
    if (style.additive) painter.SetBlend(Blend::Additive);
    if (style.inWorld) painter.UseWorldSpace();
    const Vec2 shape(1, sprite_.size.x > 0 ? sprite_.size.y / sprite_.size.x : 1);
    constexpr float kFadeIn = 0.06f;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // The lower of fade-in and fade-out counts: with fadeOut at 0.4, t = 0.8 gives 0.2 / 0.4 =
        // 0.5. A fadeOut of 0 is kept out of the division.
        const float alpha = std::min(Clamp01(t / kFadeIn), style.fadeOut > 0 ? Clamp01((1 - t) / style.fadeOut) : 1);
        painter.DrawQuad(sprite_, particle.position, shape * particle.size * Lerp(1, style.endSize, t), particle.angle,
                         particle.color.WithAlpha(particle.color.a * alpha));
    }
}

void Trail::OnLateFrame() {
    const Vec2 here = GetNode().WorldTransform().origin;
    // A node at rest adds no points, so its ribbon runs out by time.
    if (points_.empty() || points_.back().world != here) points_.push_back({here, Time::Now()});
    while (!points_.empty() && points_.front().time < Time::Now() - seconds) points_.pop_front();
    if (maxLength) CutToLength(std::max(*maxLength, 0.f));
}

// The oldest point is drawn in along its segment until the path measures `length`.
void Trail::CutToLength(float length) {
    float along = 0;
    for (std::size_t i = points_.size(); i-- > 1;) {
        const Vec2 newer = points_[i].world, step = points_[i - 1].world - newer;
        const float segment = step.Length();
        if (along + segment <= length) {
            along += segment;
            continue;
        }
        // With points at 0, 10, 20 and 30 and a length of 25, two segments fit and the last 5
        // units put the oldest point at 5. The segment is longer than what is left, so it can't be
        // zero here.
        points_[i - 1].world = newer + step * ((length - along) / segment);
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(i - 1));
        return;
    }
}

float Trail::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) length += (points_[i].world - points_[i - 1].world).Length();
    return length;
}

void Trail::Draw(Painter& painter) {
    if (additive) painter.SetBlend(Blend::Additive);
    painter.UseWorldSpace();
    // Along a capped length the ribbon fades with the distance from the node, otherwise with the time gone.
    std::vector<float> behind(maxLength ? points_.size() : 0, 0);
    for (std::size_t i = behind.size(); i-- > 1;) {
        behind[i - 1] = behind[i] + (points_[i].world - points_[i - 1].world).Length();
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
        // A cap of 0 gives no freshness instead of a division by zero.
        const float freshness = maxLength ? (*maxLength > 0 ? 1 - behind[i] / *maxLength : 0)
                                          : 1 - static_cast<float>(Time::Now() - points_[i].time) / seconds;
        const Vec2 from = points_[i - 1].world, step = points_[i].world - from;
        painter.DrawQuad({}, from + step / 2, {step.Length(), width * freshness}, step.Angle(),
                         color.WithAlpha(color.a * freshness));
    }
}

}  // namespace gh
