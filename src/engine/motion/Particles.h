// Sparks, coins, bubbles and trails:
//
//     node.Add<Particles>(ParticleStyle{.sprite = "Coin", .burst = 30, .speed = {300, 700}, .gravity = 900});
#pragma once

#include <deque>
#include <optional>

#include "engine/Assets.h"
#include "engine/draw/Graphic.h"

namespace gh {

// Each particle draws its own value from the span.
struct Span {
    float low = 0, high = low;
};

struct ParticleStyle {
    std::string sprite;
    float rate = 0;      // particles a second while it plays
    int burst = 0;       // particles at the start of each play
    float duration = 1;  // of one play, in seconds
    bool loops = false;
    bool playsWhenShown = true;
    Span life{0.6f, 1};
    Span speed{100, 200};
    Span direction{0, 360};  // degrees; 90 is up
    Vec2 area;               // they start anywhere in a box of this size
    Span size{16, 32};       // the width
    float endSize = 1;       // a factor
    Span spin;               // degrees a second
    float gravity = 0;       // units a second squared, downward
    float drag = 0;          // the part of its speed that it loses in a second
    Color color;
    Color otherColor = color;  // each takes a colour between the two
    float fadeOut = 0.4f;      // the last part of its life, in which it fades
    bool additive = false;
    bool inWorld = false;  // they stay behind when the node moves
    int limit = 500;
};

class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle style);

    ParticleStyle style;

    void Play();
    // Those in the air live on, unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsEmitting() const { return emitting_; }
    // It emits nothing, and nothing is in the air.
    bool IsStopped() const { return !emitting_ && particles_.empty(); }
    int Count() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override { Stop(true); }
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, angle, spin;
        Color color;
    };

    void OnAnimate() override;
    void EmitDue(float delta);

    Sprite sprite_;
    std::string spriteName_;
    std::vector<Particle> particles_;
    Chance chance_;  // its own, so that effects don't shift the app's series
    float time_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};

// A ribbon that narrows and fades behind its moving node.
class Trail : public Graphic {
public:
    Trail(float width, float seconds, Color color) : width(width), seconds(seconds), color(color) {}

    float width;
    float seconds;
    Color color;
    bool additive = true;
    // Where set, the ribbon keeps no more than this length of the path behind the node, in world units, and narrows
    // and fades along that length; `seconds` still bounds it.
    std::optional<float> maxLength;

    void Clear() { points_.clear(); }
    // Of the path it keeps, in world units.
    float Length() const;

    void OnDisable() override { Clear(); }
    void OnLateFrame() override;
    void Draw(Painter& painter) override;

private:
    void CutToLength(float length);
    struct Point {
        Vec2 world;
        double time;
    };
    std::deque<Point> points_;
};

}  // namespace gh
