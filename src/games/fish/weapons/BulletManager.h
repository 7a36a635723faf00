// Every bullet of the table. They are plain records, moved and drawn in one pass. A bullet decides no catch: the
// player's own report what they touch, and the others only show it.
#pragma once

#include <vector>

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/Assets.h"
#include "engine/draw/Graphic.h"

namespace gh::fish {

class Fish;

GH_ENUM(BulletType, None, Normal, Lock, Free);

struct Bullet {
    BulletType type = BulletType::Normal;
    bool isMain = false;
    Vec2 position{};
    Vec2 direction{};
    double bet = 0;
    int mult = 1;
    int targetNo = 0;  // of a lock or free bullet

    bool hasHit = false;  // it has opened into a net
    float timer = 0;      // since it was fired, or since it hit
    bool isDestroy = false;
};

// Moves one step, and bounces off the edges of the field. True if it did.
bool MoveAndBounce(Vec2& position, Vec2& direction, float distance);

class BulletManager : public Graphic {
public:
    // A bullet of no kind is logged, and not made.
    void CreateBullet(const Bullet& bullet);
    void Tick(float dt);
    void Clear() { bullets_.clear(); }
    const std::vector<Bullet>& All() const { return bullets_; }

    void Draw(Painter& painter) override;

private:
    std::vector<Bullet> bullets_;
};

}  // namespace gh::fish
