/*
 * Scatters five sparks and five coins round a start and moves them to a target frame by frame,
 * destroying each one there; the node that carries them stays.
 */
#include "games/arcade/EastwardTrek/CoinInEFX.h"

#include "engine/Build.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

constexpr int kParticlesOfEachKind = 5;
constexpr float kScatter = 30;
constexpr Vec2 kParticleSize{36, 36};

}  // namespace

void EastwardTrek_CoinInEFX::UseParticle(Vec2 start, Vec2 end) {
    GetNode().SetWorldPosition(start);
    target_ = end;
    for (const char* sprite : {"Spark", "Coin"}) {
        for (int count = 0; count < kParticlesOfEachKind; ++count) {
            AddImage(*this, sprite, sprite, Vec2::FromAngle(Random::Between(0, 360)) * kScatter, kParticleSize);
        }
    }
}

void EastwardTrek_CoinInEFX::OnLateFrame() {
    // A camera unit a second.
    const float step = Screen::Size().y / (2 * Camera::kBaseSize) * Time::Delta();
    for (Node* particle : GetNode().Children()) {
        const Vec2 place = MoveTowards(particle->WorldPosition().XY(), target_, step);
        particle->SetWorldPosition(place);
        // Only x is compared, so the start must lie right of the target: a particle at or left of
        // its x goes in its first frame.
        if (place.x <= target_.x) particle->Destroy();
    }
}

}  // namespace gh
