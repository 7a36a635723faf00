/*
 * Builds the nodes of the respin's look once and hands back references to them; nothing here plays
 * or times them. The nodes hang under three parents on the stage: a background behind the reels, a
 * lower group at kFeatureOrder + 1 and an upper one at kFeatureOrder + 3, which leaves one order
 * between the two groups. Nodes whose opacity is to be run start at alpha 0, while the rest start
 * hidden and are wrapped as a BigWinLayer.
 */
#include "games/slots/GalleryCaper2/Respin.h"

#include "core/ui/Look.h"
#include "engine/motion/Particles.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotLayers.h"

namespace gh::gallery_caper2 {
namespace {

constexpr Color kRespinRed = Rgb(0xF22E38);

// An opacity group: shown, with nothing of it visible until its opacity rises.
Node& Faded(Node& node) {
    node.alpha = 0;
    return node;
}

}  // namespace

RespinLayers AddRespinLayers(Node& stage, Node& reels, Vec2 window) {
    RespinLayers layers;
    // The background glows red around the reels' frame, from behind it.
    Node* framed = &reels;
    // Sibling order counts only among children of one parent, so this climbs from the reels to
    // their ancestor directly under the stage. Should the reels not hang under the stage, the
    // climb ends at the root and the background keeps the place it was added at.
    while (framed->Parent() != nullptr && framed->Parent() != &stage) {
        framed = framed->Parent();
    }
    Node& back = AddNode(stage, "RespinBG", {}, window);
    if (framed->Parent() == &stage) {
        back.SetSiblingIndex(framed->SiblingIndex());
    }
    AddImage(back, "Glow", "RespinBG", {}, window + Vec2{90, 90});
    layers.respinBG = Ref<Node>(Faded(back));

    // The red light of the respin sits over the reels, behind the big-win layers.
    Node& under = AddNode(stage, "RespinLayers", {}, window);
    SetSorting(under, SortingLayer::Default, kFeatureOrder + 1);
    Node& over = AddNode(stage, "RespinTitles", {}, window);
    SetSorting(over, SortingLayer::Default, kFeatureOrder + 3);
    Node& frame = AddNode(under, "RespinFrameBG", {}, window);
    AddImage(frame, "Frame", "RespinFrame", {}, window + Vec2{36, 36});
    layers.respinFrameBG = Ref<Node>(Faded(frame));

    Node& rays = AddNode(under, "RespinBGEffect", {}, window);
    AddTurningRays(rays, {}, window.x * 1.2f).color = kRespinRed.WithAlpha(0.35f);
    layers.respinBGEffect = BigWinLayer(Hidden(rays));
    Node& sparks = AddNode(under, "RespinBGEffect2", {}, window);
    sparks.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                        .rate = 14,
                                        .loops = true,
                                        .life = {1.2f, 2.2f},
                                        .speed = {20, 70},
                                        .area = window,
                                        .size = {10, 26},
                                        .color = kRespinRed,
                                        .additive = true});
    layers.respinBGEffect2 = BigWinLayer(Hidden(sparks));

    // The grid between the reels and between the rows.
    Node& lines = AddNode(under, "RespinReelsLine", {}, window);
    // Four lines each way part five reels and five rows, with none on the outer edge. On a window
    // 1000 wide, x runs -300, -100, 100, 300. The cast keeps i / 5 from being an integer division,
    // which would give 0 each time.
    for (int i = 1; i < 5; ++i) {
        const float x = window.x * (static_cast<float>(i) / 5 - 0.5f);
        const float y = window.y * (static_cast<float>(i) / 5 - 0.5f);
        AddImage(lines, "Reel", "RespinLine", {x, 0}, {10, window.y}).additive = true;
        // The same upright picture serves for the rows: it is made as long as the window is wide,
        // then turned a quarter.
        Image& row = AddImage(lines, "Row", "RespinLine", {0, y}, {10, window.x});
        row.GetNode().rotation.z = 90;
        row.additive = true;
    }
    layers.respinReelsLine = BigWinLayer(Hidden(lines));

    Node& closing = AddNode(over, "RespinClosingBG", {}, window);
    AddImage(closing, "Shade", "BigWinBG", {}, window + Vec2{40, 40});
    AddTurningRays(closing, {0, 40}, window.y * 1.3f).color = look::kGoldLight;
    AddImage(closing, "PayBox", "ValueBox", {0, -70}, {460, 100});
    layers.respinPayText = AddText(closing, "RespinPayText", "", {0, -70}, {440, 90}, look::kGoldValue.Sized(64));
    layers.respinClosingBG = BigWinLayer(Hidden(closing));

    Node& coins = AddNode(over, "SplashCoins", {}, window);
    Particles& rain = AddCoinRain(coins);
    // With no height to the area, the coins start along a line as wide as the window.
    rain.style.area = {window.x, 0};
    rain.style.rate = 40;
    layers.splashCoins = BigWinLayer(Hidden(coins));
    Node& hit = AddNode(over, "SplashCoinHit", {0, -70}, {200, 200});
    Particles& burst = AddCoinFountain(hit, {});
    // No steady rate and no loop: one burst of 40 coins, set at the height of the pay box.
    burst.style.rate = 0;
    burst.style.burst = 40;
    burst.style.loops = false;
    burst.style.speed = {420, 760};
    layers.splashCoinHit = BigWinLayer(Hidden(hit));

    Node& title = AddNode(over, "RedHeistBigWinEnd", {0, 80}, {560, 140});
    AddImage(title, "Title", "RedHeistBigWinEnd", {}, {560, 140}).preserveAspect = true;
    layers.redHeistBigWinEnd = BigWinLayer(Hidden(title));
    Node& opening = AddNode(over, "RespinOpening", {0, 40}, {600, 170});
    AddImage(opening, "Title", "RespinOpening", {}, {600, 170}).preserveAspect = true;
    layers.respinOpening = BigWinLayer(Hidden(opening));
    return layers;
}

}  // namespace gh::gallery_caper2
