#include "core/screen/JackpotSparkles.h"

#include <array>

#include "core/traits/Families.h"
#include "engine/Build.h"
#include "engine/motion/Particles.h"

namespace gh {
namespace {

using Places = std::array<Vec2, 4>;

// Over the pills of the tool plane's jackpot bar.
constexpr Places kLampRingPlaces{{{-288, 350}, {-96, 350}, {96, 350}, {288, 350}}};
constexpr Places kFishDetailPlaces{{{-104, 298}, {104, 298}, {-104, 246}, {104, 246}}};
constexpr Places kLandscapePlaces{{{-373, 350}, {-168, 350}, {168, 350}, {373, 350}}};
constexpr Places kPortraitPlaces{{{-104, 649}, {104, 649}, {-104, 597}, {104, 597}}};
constexpr Span kSparkSize{14, 28};
constexpr float kLampRingSparkSize = 2;

// Null leaves them where they are.
const Places* PlacesFor(GameKind kind, Orientation orientation, bool fishDetailShown) {
    static constexpr Places kSum{{{0, 350}, {0, 350}, {0, 350}, {0, 350}}};
    if (kLampRingGames.Contains(kind)) {
        return &kLampRingPlaces;
    }
    if (kFishGames.Contains(kind)) {
        return fishDetailShown ? &kFishDetailPlaces : &kSum;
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
        sparkle.Get<Particles>().style.size = {kSparkSize.low * size, kSparkSize.high * size};
        if (places) {
            sparkle.position = places->at(level);
        }
    }
}

}  // namespace gh
