// Small pieces of light and motion that fish, weapons and awards share.
#pragma once

#include <optional>

#include "engine/Build.h"
#include "engine/Node.h"
#include "engine/draw/Graphic.h"

namespace gh::fish {

// A flickering bolt between two points of the view, with a flare where it lands.
class LightningBeam : public Graphic {
public:
    Vec2 from, to;
    float overreach = 0;  // how far it runs on past `to`, where its flare stays
    float width = 5;
    Color glow = Rgb(0x58C8FF);

    void Draw(Painter& painter) override;
};

// Hidden at first.
LightningBeam& AddLightningBeam(Node& parent, std::string_view name);

// An additive picture.
Image& AddLight(NodeArg parent, std::string_view name, const SpriteArg& sprite, Vec2 size, Color color = kWhite,
                Vec2 at = {});
// Both go on for as long as the node is shown. Turns are counter-clockwise.
void KeepSpinning(NodeArg node, float turnsPerSecond);
void KeepPulsing(NodeArg node, float amount, double period);

// A fireball with a shock wave and sparks, which removes itself.
void Explode(Node& parent, Vec2 at, float diameter, Color color = Rgb(0xFFB040));

// Runs the node's colour round the rainbow, a second to each hue.
class RainbowColor : public Component {
public:
    explicit RainbowColor(bool reverse = false) : reverse_(reverse) {}

    // Sets the cycle off from red now, to run on while the node is hidden; it no longer starts anew as it is shown.
    void Restart();
    // Each colour's leg runs at the tweens' own ease, quick at first and slowing into the next colour; otherwise at
    // an even pace.
    bool easesEachLeg = false;

    void OnEnable() override;
    void OnFrame() override;

private:
    bool reverse_;
    float time_ = 0;
    std::optional<double> startedAt_{};
};

}  // namespace gh::fish
