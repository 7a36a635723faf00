/*
 * Builds the lights, particles, numbers and short motions from which the fish shows are put
 * together. A fish type picks a theme of light colour, orb and mote, and the larger effects
 * combine AddLight, AddMotes and Loop in its colours. Blast removes itself, as does Thunder when
 * its time is finite, while the looping props stay until their owner takes them away. The tween
 * helpers return their tween so that callers can chain or stop it. A serpent is built once by
 * AddSerpent and then placed along a route by Lay.
 */
#include "games/fish/show/Props.h"

#include <algorithm>
#include <cmath>

#include "core/ui/Look.h"
#include "games/fish/Field.h"
#include "games/fish/sea/Fish.h"

namespace gh::fish {
namespace {

constexpr TextStyle kNumberStyle{
    .size = 60, .color = look::kGoldLight, .gradient = look::kGoldDeep, .outline = 4.5f, .shadow = 3, .wrap = false};

const char* CoilOf(EFishType dragon) {
    switch (dragon) {
        case EFishType::King_ThunderDragon: return "Show_Coil_violet";
        case EFishType::King_RedDragon: return "Show_Coil_red";
        case EFishType::King_IceDragon: return "Show_Coil_ice";
        default: return "Show_Coil_fire";
    }
}

}  // namespace

// Types without a case get the gold theme, so a new fish works without an entry here. The phoenix
// borrows the light and orb of fire and changes only the mote.
Theme ThemeOf(EFishType type) {
    using enum EFishType;
    switch (type) {
        case King_Crocodile:
        case King_GhostShip: return {Rgb(0x4FF0A8), "Show_Orb_jade", "Bubble"};
        case King_DragonTurtle:
        case King_FireDragon:
        case King_RockSkull: return kFireTheme;
        case King_RedDragon: return {Rgb(0xFF4A2A), "Show_Orb_red", "Show_Flame"};
        case King_Phoenix: return {kFireTheme.light, kFireTheme.orb, "Show_Feather"};
        case King_Vampire: return {Rgb(0xFF2E55), "Show_Orb_red", "Show_Bat"};
        case King_Mermaid: return {Rgb(0xFF78C8), "Show_Orb_pink", "Show_Heart"};
        case King_SpiderCrab:
        case King_ThunderDragon:
        case King_Octopus:
        case Special_LigntningChain: return kThunderTheme;
        case King_IcePhoenix:
        case King_IceDragon: return kIceTheme;
        case King_AnglerFish:
        case King_Poseidon:
        case Special_Vortex:
        case JellyFish: return kSeaTheme;
        default: return kGoldTheme;
    }
}

std::string NameRibbon(EFishType type) {
    return "Name_" + EnumName(type);
}

Text& AddNumber(NodeArg parent, std::string_view name, std::string_view text, Vec2 at, float height) {
    return AddText(parent, name, text, at, {}, kNumberStyle.Sized(height));
}

Text& AddNumberPlate(NodeArg parent, std::string_view name, std::string_view text, Vec2 at, Vec2 size) {
    Image& plate = AddImage(parent, fmt::format("{}Plate", name), "Show_Plate", at, size);
    // The text box is narrower than the plate by half its height, which leaves a quarter of the
    // height free at each end: a plate of 300 by 60 holds text 270 wide, in letters of about 40.
    return AddText(plate, name, text, {}, {size.x - size.y / 2, size.y}, kNumberStyle.Sized(size.y * 0.66f));
}

Image& AddPicture(NodeArg parent, const std::string& sprite, Vec2 at, float width) {
    return AddImage(parent, sprite, sprite, at, {width, 0});
}

Image& AddLight(NodeArg parent, std::string_view sprite, Vec2 at, Vec2 size, Color color) {
    Image& light = AddImage(parent, sprite, sprite, at, size);
    light.additive = true;
    light.GetNode().color = color;
    return light;
}

Node& Loop(NodeArg node, Clip clip) {
    node.node.Add<Animator>(clip.Looping());
    return node.node;
}

// The glow and the rays are separate children, each with its own animator, so the throb and the
// turn do not disturb each other or the aura node, which callers may move.
Node& AddAura(NodeArg parent, Vec2 at, float diameter, Color color) {
    Node& aura = AddNode(parent, "Aura", at);
    Loop(AddLight(aura, "Glow", {}, {diameter, diameter}, color.WithAlpha(0.7f)), Clip("Throb", 1.6).Pulse(0.14f));
    Loop(AddLight(aura, "Rays", {}, {diameter, diameter}, color.WithAlpha(0.8f)), Clip("Turn", 12).Spin(-1));
    return aura;
}

Particles& AddMotes(NodeArg parent, const std::string& sprite, Vec2 at, Vec2 area, float rate) {
    return AddNode(parent, "Motes", at)
        .Add<Particles>(ParticleStyle{.sprite = sprite,
                                      .rate = rate,
                                      .loops = true,
                                      .life = {0.9f, 1.7f},
                                      .speed = {30, 110},
                                      .direction = {55, 125},
                                      .area = area,
                                      .size = {18, 44},
                                      .endSize = 0.5f,
                                      .spin = {-40, 40},
                                      .inWorld = true});
}

Particles& AddCoinShower(NodeArg parent, Vec2 at) {
    return AddNode(parent, "Coins", at)
        .Add<Particles>(ParticleStyle{.sprite = "Coin",
                                      .rate = 34,
                                      .loops = true,
                                      .life = {1, 1.5f},
                                      .speed = {300, 620},
                                      .direction = {35, 145},
                                      .size = {26, 48},
                                      .spin = {-240, 240},
                                      .gravity = 900});
}

Node& AddScreenFrame(NodeArg parent, const Theme& theme) {
    Node& frame = AddNode(parent, "Frame");
    Loop(AddLight(frame, "Show_Darkness", {}, kScreen * 1.1f, theme.light), Clip("Flicker", 0.9).Blink(1, 0.7f));
    for (const int side : {-1, 1}) {
        // The emitter is returned by reference, so its style can still be changed after it is
        // added; here the motes are made larger than the usual 18 to 44. The strips are centred at
        // -385 and 335, a little low for motes that drift upwards.
        AddMotes(frame, theme.mote, {0, side * 360 - 25}, {kScreen.x, 50}, 22).style.size = {30, 76};
        AddMotes(frame, theme.mote, {side * 650, 0}, {60, kScreen.y}, 12).style.size = {30, 76};
    }
    return frame;
}

Node& AddVeil(NodeArg parent, Color color) {
    return AddBox(parent, "Veil", color, {}, kBeyondTheScreen).GetNode();
}

// A shown time up to kBlastTime gives a plain flash. A longer one holds the glow, while the rays,
// core and ring still play out at the start.
void Blast(NodeArg parent, Vec2 at, float diameter, const Theme& theme, double shown) {
    constexpr float kMoteLife = 1.1f;
    const bool holds = shown > kBlastTime;
    Node& blast = AddNode(parent, "Blast", at);
    const Vec2 size{diameter, diameter};
    Node& glow = AddLight(blast, "Glow", {}, size * 1.4f, theme.light).GetNode();
    Node& rays = AddLight(blast, "Rays", {}, size * 1.3f, theme.light).GetNode();
    Node& core = AddLight(blast, "Spark", {}, size, kWhite).GetNode();
    Node& ring = AddLight(blast, "Ring", {}, size, theme.light).GetNode();
    // The clip covers the whole showing, and During confines the burst to its first kBlastTime
    // seconds; without it, a held blast would open in slow motion.
    Clip clip("Blast", std::max(kBlastTime, shown));
    clip.During(0, kBlastTime).On(glow).Zoom(0.4f, 1);
    // Held, the glow stays lit until the blast is taken away.
    if (!holds) clip.Fade(1, 0, Ease::InQuad);
    clip.On(rays).Zoom(0.2f, 1).Turn(0, 40).Fade(1, 0, Ease::InQuad);
    clip.On(core).Zoom({{0, 0.3}, {0.2, 1}, {1, 0}}).On(ring).Zoom(0.1f, 1.1f, Ease::OutCubic).FadeOut();
    blast.Add<Animator>(clip);
    // The size and number of the motes follow the diameter: 220 gives 10 motes of up to about 24,
    // and 720 gives 32, their size capped at 72.
    const float moteSize = std::clamp(diameter / 9, 20.f, 72.f);
    AddNode(blast, "Motes")
        .Add<Particles>(ParticleStyle{.sprite = theme.mote,
                                      .burst = static_cast<int>(diameter / 22),
                                      .life = {0.6f, kMoteLife},
                                      .speed = {diameter * 0.3f, diameter * 1.2f},
                                      .size = {moteSize / 2, moteSize},
                                      .spin = {-200, 200},
                                      .gravity = 160,
                                      .drag = 0.8f});
    // The node must outlive its slowest mote, so even a blast shown for 0.5 seconds stays for 1.1.
    blast.DestroyAfter(std::max<double>(kMoteLife, shown));
}

Node& Thunder(NodeArg parent, Vec2 at, float reach, Color color, double shown) {
    constexpr int kBolts = 9;
    constexpr double kLife = kThunderTime;
    Node& thunder = AddNode(parent, "Thunder", at);
    for (int i = 0; i < kBolts; ++i) {
        // Nine bolts stand 40 degrees apart, each turned by up to 15 either way, so neighbours
        // keep at least 10 degrees between them and the ring never looks regular.
        const float angle = 360.f * i / kBolts + Random::Between(-15, 15);
        const float length = reach * Random::Between(0.7f, 1);
        // Centred at half its length, a bolt has its inner end at the middle of the burst. The
        // picture stands upright, hence the extra 90 degrees that lay it along its ray.
        Image& bolt = AddLight(thunder, "Bolt", Vec2::FromAngle(angle) * (length / 2), {length / 4, length}, color);
        bolt.GetNode().rotation.z = angle + 90;
    }
    if (shown <= kLife) {
        thunder.Add<Animator>(
            Clip("Flash", kLife).Blink(4, 0.3f).Fade(1, 0, Ease::InQuart).During(0, 0.1).Zoom(0.3f, 1));
        thunder.DestroyAfter(kLife);
        return thunder;
    }
    // Held, the bolts flicker as they strike and then stay lit.
    thunder.Add<Animator>(Clip("Flash", kLife).Blink(4, 0.3f).During(0, 0.1).Zoom(0.3f, 1));
    // An infinite time sets no end, and the caller must then remove the returned node.
    if (std::isfinite(shown)) thunder.DestroyAfter(shown);
    return thunder;
}

Tween ScaleIn(NodeArg node, double seconds, Ease ease) {
    // Scaled to nothing before it is switched on, so that a hidden node does not flash up at full
    // size.
    node.node.SetScale(0);
    node.node.SetActive(true);
    return Tweens::Scale(node.node, 1, seconds).SetEase(ease);
}

Tween FadeIn(NodeArg node, double seconds) {
    node.node.alpha = 0;
    node.node.SetActive(true);
    return Tweens::Fade(node.node, 1, seconds);
}

Tween Throb(NodeArg node, float peak, double up, double down, float rest, Ease upEase) {
    return Tweens::Sequence(node.node)
        .Append(Tweens::Scale(node.node, peak, up).SetEase(upEase))
        .Append(Tweens::Scale(node.node, rest, down));
}

// Each loop is one leg, up or down, so an even count ends where it began and an odd one ends 5
// higher.
Tween Bob(NodeArg node, double seconds, int loops) {
    return Tweens::MoveY(node.node, 5, seconds).SetRelative().SetLoops(loops, LoopType::Yoyo);
}

Tween CountUp(Text& text, double from, double to, double seconds, std::string prefix) {
    // An earlier count on the same text would go on writing its own amounts between the new ones.
    // The starting amount is written at once, so no old text remains until the first step.
    Tweens::Kill(text);
    text.SetText(prefix + Score(from));
    return Tweens::Value(text, from, to, seconds,
                         [&text, prefix](double amount) { text.SetText(prefix + Score(amount)); });
}

Tween Tremble(NodeArg node, float strength, double seconds, int vibrato) {
    return Tweens::Shake(node.node, Vec2(strength, strength) * kUnit, seconds, vibrato);
}

// Places every part for a progress from 0 to 1, the head leading and the others a gap apart behind
// it. Needs a route with some length and at least the head among the parts.
void Serpent::Lay(const Route& route, float progress) {
    constexpr float kWaveLength = 95;
    constexpr float kLookAhead = 12;
    const auto pointAt = [&](float distance) { return route.At(std::clamp(distance / route.Length(), 0.f, 1.f)).XY(); };
    const auto windingAt = [&](float distance) {
        // The heading is taken between points 12 before and 12 after, and the part is pushed
        // sideways from it by up to 0.7 of a gap. The wave depends only on the distance along the
        // route, so each coil passes through the same bends as the one before it.
        const Vec2 heading = (pointAt(distance + kLookAhead) - pointAt(distance - kLookAhead)).Normalized();
        return pointAt(distance) + heading.Rotated(90) * (std::sin(distance / kWaveLength) * gap * 0.7f);
    };
    // The body's length is added so that at 1 the tail has passed the end too. With 19 parts, a
    // gap of 46 and a route of 2000, the head runs to 2874 and the last coil to 2046. Distances
    // off the route are clamped to its ends, where the parts gather.
    float distance = progress * (route.Length() + gap * static_cast<float>(parts.size()));
    for (const Ref<Node>& part : parts) {
        const Vec2 at = windingAt(distance);
        part->position = at;
        part->rotation.z = (windingAt(distance + kLookAhead) - at).Angle();
        distance -= gap;
    }
    // The face stays upright, and only leans into its way.
    Node& head = *parts.front();
    // Replaces the angle the loop gave the head, after reading the heading from it: 22 degrees
    // when swimming right, -22 when swimming left, and none when going straight up or down.
    head.SetWorldAngle(head.Right().x * 22);
}

Serpent& AddSerpent(NodeArg parent, EFishType dragon, float scale) {
    constexpr int kCoils = 18;
    const Theme theme = ThemeOf(dragon);
    Serpent& serpent = AddNode(parent, "Serpent").Add<Serpent>();
    serpent.gap = 46 * scale;
    // Built from the tail forwards, so that the head becomes the last child, while inserting at
    // the front keeps the list in the order Lay needs, head first. The width goes from 48 at the
    // tail to nearly 150 behind the head, times the scale.
    for (int coil = kCoils; coil > 0; --coil) {
        const float taper = static_cast<float>(coil) / kCoils;
        const float width = 150 * scale * (1 - 0.68f * taper * taper);
        Node& part = AddPicture(serpent, CoilOf(dragon), {}, width).GetNode();
        // Coils 18, 12 and 6 shed motes, enough to trail along the whole body without an emitter
        // on each part.
        if (coil % 6 == 0) AddMotes(part, theme.mote, {}, {width, width}, 5);
        serpent.parts.insert(serpent.parts.begin(), part);
    }
    Node& head = AddNode(serpent, "Head");
    AddAura(head, {}, 400 * scale, theme.light);
    Loop(AddPicture(head, FishIcon(dragon), {}, 250 * scale), Clip("Breathe", 1.2).Squash(0.05f));
    serpent.parts.insert(serpent.parts.begin(), head);
    return serpent;
}

}  // namespace gh::fish
