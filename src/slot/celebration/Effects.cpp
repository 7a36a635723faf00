/*
 * Builds particle effects in code: firework bursts, coin showers and turning rays. FireWorkBox
 * times the bursts and adds them as children of its own node, so its child count is the number
 * alive and destroying the children puts them all out. The coin and ray builders return what they
 * made, for the caller to place, restyle or hide.
 */
#include "slot/celebration/Effects.h"

#include <array>

#include "core/audio/SysAudioHelper.h"
#include "engine/Build.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"

namespace gh {
namespace {

constexpr std::array kFireWorkColors{Rgb(0xFFD24A), Rgb(0xFF5A6E), Rgb(0x58C8FF), Rgb(0x7CFF86), Rgb(0xE07CFF)};
constexpr std::array kFireWorkSounds{Sound::FireWork1, Sound::FireWork2, Sound::FireWork3, Sound::FireWork4};

}  // namespace

FireWorkClass& FireWorkClass::Add(Node& parent, float scale, Vec2 at, Color color, float lifetime, bool sounds) {
    Node& node = AddNode(parent, "FireWork", at);
    node.SetScale(scale);
    node.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                      .burst = 60,
                                      .life = {lifetime * 0.45f, lifetime * 0.8f},
                                      .speed = {50, 105},
                                      .size = {8, 15},
                                      .endSize = 0.4f,
                                      .gravity = 22,
                                      .drag = 0.8f,
                                      .color = color,
                                      .otherColor = Lerp(color, kWhite, 0.5f),
                                      .additive = true});
    node.DestroyAfter(lifetime);
    if (sounds) {
        HallAudio().PlaySound(Random::Source().Pick(kFireWorkSounds));
    }
    return node.Add<FireWorkClass>();
}

void FireWorkBox::OnFrame() {
    // A limit of 0 stops here every time. The timer also stands still while the box is full, so a
    // freed place isn't filled at once unless enough time had built up before.
    if (GetNode().ChildCount() >= MaxSize_FireWork) return;
    buildTime_ += Time::Delta();
    // The threshold is drawn anew each frame, so with a wide interval the gaps lean towards its
    // low end.
    if (buildTime_ <= Random::Between(interval.low, interval.high)) return;
    buildTime_ = 0;
    const float across = uprightReach && Screen::IsPortrait() ? *uprightReach : reach.x;
    const Vec2 at{Random::Between(-across, across), Random::Between(-reach.y, reach.y)};
    const float size = Random::Between(scale.low, scale.high);
    FireWorkClass::Add(GetNode(), size, at, Random::Source().Pick(kFireWorkColors), lifetime, sounds);
}

Particles& AddCoinFountain(Node& parent, Vec2 at) {
    return AddNode(parent, "CoinFountain", at)
        .Add<Particles>(ParticleStyle{.sprite = "Coin",
                                      .rate = 42,
                                      .loops = true,
                                      .life = {1.8f, 2.2f},
                                      .speed = {850, 1300},
                                      .direction = {62, 118},
                                      .area = {120, 0},
                                      .size = {40, 72},
                                      .spin = {-300, 300},
                                      .gravity = 1250,
                                      .fadeOut = 0.1f});
}

namespace {

Particles& AddRain(Node& sky) {
    return sky.Add<Particles>(ParticleStyle{.sprite = "Coin",
                                            .rate = 48,
                                            .loops = true,
                                            .life = {2.2f},
                                            .speed = {120, 420},
                                            .direction = {260, 280},
                                            .area = {1400, 0},
                                            .size = {34, 76},
                                            .spin = {-300, 300},
                                            .gravity = 520,
                                            .fadeOut = 0.1f});
}

}  // namespace

Particles& AddCoinRain(Node& screen) {
    Node& sky = AddNode(screen, "CoinRain", {0, 50});
    // Anchored to the middle of the top edge, which makes the offset of 50 start the coins just
    // above the screen. The overload below keeps the node's default anchors, so its place is the
    // caller's.
    sky.anchors = Anchors::At({0.5, 1});
    return AddRain(sky);
}

Particles& AddCoinRain(Node& screen, Vec2 at) {
    return AddRain(AddNode(screen, "CoinRain", at));
}

Node& AddTurningRays(Node& parent, Vec2 at, float diameter) {
    Image& rays = AddImage(parent, "Rays", "Rays", at, {diameter, diameter});
    // Additive drawing lightens what lies behind the rays instead of covering it.
    rays.additive = true;
    rays.GetNode().Add<Animator>(Clip("Turn", 12).Looping().Spin(-1));
    return rays.GetNode();
}

}  // namespace gh
