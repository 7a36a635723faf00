/*
 * Builds four sparkle emitters under one hidden node and later lays them out for a game. Placing
 * finds the emitters by child index, which has to match the order of the position tables. It sets
 * scale, particle size and positions but does not show the node; that is left to the caller.
 */
#include "core/screen/JackpotSparkles.h"

#include <array>

#include "core/traits/Families.h"
#include "engine/Build.h"
#include "engine/motion/Particles.h"

namespace gh {
namespace {

using Places = std::array<Vec2, 4>;

constexpr Places kLampRingPlaces{{{-325, 330}, {-170, 330}, {-15, 330}, {140, 330}}};
constexpr Places kFishDetailPlaces{{{-90, 295}, {210, 295}, {-90, 240}, {210, 240}}};
// All zeros: with the fish detail hidden, the four emitters sit together at the effect node's
// origin.
constexpr Places kFishPlaces{};
constexpr Places kLandscapePlaces{{{-372.5f, 353}, {-86.5f, 353}, {200.5f, 353}, {486, 353}}};
constexpr Places kPortraitPlaces{{{-82.5f, 647}, {202, 647}, {-82.5f, 595}, {202, 595}}};
constexpr Span kSparkSize{14, 28};
constexpr float kLampRingSparkSize = 2;

// Null leaves them where they are.
const Places* PlacesFor(GameKind kind, Orientation orientation, bool fishDetailShown) {
    // The game families are tested before the orientation, so they get a place even when it is
    // None.
    if (kLampRingGames.Contains(kind)) {
        return &kLampRingPlaces;
    }
    if (kFishGames.Contains(kind)) {
        return fishDetailShown ? &kFishDetailPlaces : &kFishPlaces;
    }
    if (orientation == Orientation::None) {
        return nullptr;
    }
    return orientation == Orientation::Horizontal ? &kLandscapePlaces : &kPortraitPlaces;
}

}  // namespace

Node& AddJackpotSparkles(Node& parent) {
    Node& effect = Hidden(AddNode(parent, "JPEffect"));
    const ParticleStyle sparks{.sprite = "Spark",
                               .rate = 22,
                               .duration = 1.2f,
                               .speed = {8, 36},
                               .area = {150, 30},
                               .size = kSparkSize,
                               .spin = {-120, 120},
                               .color = Rgb(0xFFE9A0),
                               .additive = true};
    // This order fixes the child indices. A fifth level would make at() throw when placed from a
    // table.
    for (const char* level : {"SuperSparkle", "MegaSparkle", "MajorSparkle", "MinorSparkle"}) {
        AddNode(effect, level).Add<Particles>(sparks);
    }
    return effect;
}

void PlaceJackpotSparkles(Node& effect, GameKind kind, Orientation orientation, bool fishDetailShown) {
    const Places* places = PlacesFor(kind, orientation, fishDetailShown);
    effect.SetScale(1);
    for (int level = 0; level < effect.ChildCount(); ++level) {
        Node& sparkle = effect.Child(level);
        const float size = kLampRingGames.Contains(kind) ? kLampRingSparkSize : 1;
        // Worked out from the constant, not from the current style, so repeated calls do not
        // compound; lamp ring games get 28 to 56.
        sparkle.Get<Particles>().style.size = {kSparkSize.low * size, kSparkSize.high * size};
        if (places) {
            sparkle.position = places->at(level);
        }
    }
}

}  // namespace gh
