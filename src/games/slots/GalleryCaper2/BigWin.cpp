/*
 * Builds the big-win layers and runs their clips as tweens on each layer's node. A layer comes up
 * through In, Pass or Hit, leaves through Out and ends in Hide, which switches the node off. Each
 * of these kills the node's running tweens first, so a new call replaces the one under way, a
 * delayed Out included. On a layer without a node they do nothing.
 */
#include "games/slots/GalleryCaper2/BigWin.h"

#include "core/ui/Look.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotLayers.h"

namespace gh::gallery_caper2 {
namespace {

// In seconds: a layer comes in, loops once, goes out; a struck layer pops from this scale.
constexpr float kIn = 0.25f;
constexpr float kLoop = 0.8f;
constexpr float kOut = 0.4f;
constexpr float kHitFrom = 1.6f;
constexpr float kHit = 0.35f;

void PlayParticles(Node& node, bool on) {
    for (Particles* particles : node.FindAllInChildren<Particles>(true)) {
        if (on) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

// The laser sweeps the window from its top row to its bottom one and back while it loops.
void Sweep(Node& layer) {
    // Layers without a child named "Beam" are left as they are. The beam moves by a tween on its
    // own node, so an earlier sweep is killed before it starts again from the top. Each way takes
    // half of kLoop, 0.4 seconds.
    if (Node* beam = layer.FindChild("Beam")) {
        Tweens::Kill(*beam);
        const float top = layer.size.y * 0.5f;
        beam->position.y = top;
        Tweens::MoveY(*beam, -top, kLoop * 0.5).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
}

}  // namespace

void BigWinLayer::In() {
    Node* node = node_.Get();
    if (node == nullptr) return;
    Tweens::Kill(*node);
    node->SetActive(true);
    node->alpha = 0;
    node->SetScale(1);
    Tweens::Fade(*node, 1, kIn);
    PlayParticles(*node, true);
    Sweep(*node);
}

void BigWinLayer::Pass() {
    Pass(kLoop);
}

// The delay is set after In, because In kills the node's tweens and would take the delay with
// them. With the default loop, Out starts after 0.25 + 0.8 = 1.05 seconds and the layer is hidden
// 0.4 seconds later.
void BigWinLayer::Pass(float loop) {
    In();
    if (Node* node = node_.Get()) {
        // The lambda holds a copy of the layer, so it still reaches the node if this BigWinLayer
        // has been moved or destroyed by then.
        Tweens::Delay(*node, kIn + loop, [layer = *this]() mutable { layer.Out(); });
    }
}

// Starts at full alpha and, unlike In, sets off neither particles nor the sweep. `hold` counts
// from the strike, so the 0.35 seconds of the pop are part of it.
void BigWinLayer::Hit(float hold) {
    Node* node = node_.Get();
    if (node == nullptr) return;
    Tweens::Kill(*node);
    node->SetActive(true);
    node->alpha = 1;
    node->SetScale(kHitFrom);
    Tweens::Scale(*node, 1, kHit).SetEase(Ease::OutBack);
    if (hold > 0) {
        Tweens::Delay(*node, hold, [layer = *this]() mutable { layer.Out(); });
    }
}

void BigWinLayer::Out() {
    Node* node = node_.Get();
    if (node == nullptr || !node->ActiveSelf()) return;
    Tweens::Kill(*node);
    PlayParticles(*node, false);
    Tweens::Fade(*node, 0, kOut).OnComplete([layer = *this]() mutable { layer.Hide(); });
}

void BigWinLayer::Hide() {
    if (Node* node = node_.Get()) {
        Tweens::Kill(*node);
        node->SetActive(false);
    }
}

// False at the very start of In, while the alpha is still 0, and true during the fade out until it
// reaches 0.
bool BigWinLayer::Shown() const {
    const Node* node = node_.Get();
    return node != nullptr && node->ActiveSelf() && node->alpha > 0;
}

BigWinLayers AddBigWinLayers(Node& stage, Vec2 window) {
    Node& root = AddNode(stage, "BigWinLayers", {}, window);
    SetSorting(root, SortingLayer::Default, kFeatureOrder + 2);
    BigWinLayers layers;

    Node& bg = AddNode(root, "BigWinBG", {}, window);
    AddImage(bg, "Shade", "BigWinBG", {}, window + Vec2{40, 40});
    layers.bigWinBG = BigWinLayer(Hidden(bg));

    Node& light = AddNode(root, "BigWinLight", {0, 60}, window);
    AddTurningRays(light, {}, window.y * 1.3f).color = look::kGoldLight;
    layers.bigWinLight = BigWinLayer(Hidden(light));

    Node& coins = AddNode(root, "SplashCoins3", {}, window);
    Particles& rain = AddCoinRain(coins);
    rain.style.area = {window.x, 0};
    rain.style.rate = 30;
    layers.splashCoins3 = BigWinLayer(Hidden(coins));

    // The pointers lead into `layers`, so each turn fills the matching field.
    for (auto [layer, name, sprite] : {std::tuple{&layers.blueHeistBigWin, "BlueHeistBigWin", "BlueHeistBigWin"},
                                       std::tuple{&layers.redHeistBigWin, "RedHeistBigWin", "RedHeistBigWin"}}) {
        Node& title = AddNode(root, name, {0, 40}, {560, 150});
        Image& picture = AddImage(title, "Title", sprite, {}, {560, 150});
        picture.preserveAspect = true;
        *layer = BigWinLayer(Hidden(title));
    }

    Node& end = AddNode(root, "BlueHeistBigWinEnd", {}, {600, 300});
    AddImage(end, "Title", "BlueHeistBigWinEnd", {0, 60}, {560, 140}).preserveAspect = true;
    AddImage(end, "ScoreBox", "ValueBox", {0, -50}, {420, 90});
    layers.finalScoreText = AddText(end, "FinalScoreText", "", {0, -50}, {400, 80}, look::kGoldValue.Sized(58));
    layers.blueHeistBigWinEnd = BigWinLayer(Hidden(end));

    // The laser runs across the whole window, a little wider than it.
    Node& laser = AddNode(root, "Laser", {}, window);
    Node& beam = AddNode(laser, "Beam", {0, window.y * 0.5f}, {window.x + 80, 48});
    // Made upright, as tall as the beam is wide, and then turned by 90 degrees to lie across. For
    // a window 800 wide it is 880 long, 40 past each side.
    Image& ray = AddImage(beam, "Ray", "Laser", {}, {48, window.x + 80});
    ray.GetNode().rotation.z = 90;
    ray.additive = true;
    layers.laser = BigWinLayer(Hidden(laser));
    return layers;
}

}  // namespace gh::gallery_caper2
