/*
 * Moves bullets through two stages, flight and open net, and draws both. Each tick advances a
 * bullet's timer, then picks a routine by `hasHit` and `type`: straight flight with bounces, or
 * homing on the fish numbered `targetNo`. A hit turns the same record into a net and restarts its
 * timer, which from then on measures the net's age. Flight routines only mark a bullet with
 * `isDestroy`, and the tick removes marked ones at its end.
 */
#include "games/fish/weapons/BulletManager.h"

#include "base/Log.h"
#include "core/Stores.h"
#include "engine/draw/Painter.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/sea/NormalFish.h"

namespace gh::fish {
namespace {

constexpr float kLockSpeed = 25 * kUnit;
constexpr float kFreeSpeed = 15 * kUnit, kFreeStartSpeed = 4 * kUnit, kFreeStartTime = 1.2f;
constexpr float kRadius = 14;
constexpr float kLockReach = 1.5f * kUnit, kFreeReach = 1.6f * kUnit;
constexpr float kNetTime = 0.3f, kFreeNetTime = 0.2f;
constexpr float kNetSize = 150;
constexpr Color kOthersTint{0.72f, 0.86f, 1, 0.75f};

float NetTime(const Bullet& bullet) {
    return bullet.type == BulletType::Free ? kFreeNetTime : kNetTime;
}

const std::vector<Fish*>& TouchedBy(const Bullet& bullet) {
    return Game().fishManager->Touching({ColliderShape::Circle(kRadius, bullet.position), {}});
}

// Restarting the timer matters: `NetTime` is measured from the hit, and a long flight would
// otherwise end the net on its first tick.
void Open(Bullet& bullet) {
    bullet.hasHit = true;
    bullet.timer = 0;
}

void Strike(Bullet& bullet, Fish& fish) {
    Open(bullet);
    fish.Hit();
    MusicMessage::Gun_Boom();
    // Bullets of other seats stop here, with the net and the sound but no report.
    if (!bullet.isMain) return;
    GameInfoManager::SendGunAction(
        {.action = CommandType::Hit,
         .gun = bullet.type == BulletType::Lock ? Game().edition.lockHitGun : WeaponType::Normal,
         .bet = bullet.bet,
         .credit = MainUser().ArtCredit(),
         .fishNo = fish.uuid,
         .energy = bullet.mult});
}

// True once it is on its fish. A fish whose aim point has no hit area under it is hit at that point.
bool Home(Bullet& bullet, const Fish& fish, float distance, float reach) {
    const Vec2 goal = fish.GetPosition();
    // At the goal the difference is zero and gives no direction, so the bullet keeps its last one.
    if (goal != bullet.position) bullet.direction = (goal - bullet.position).Normalized();
    bullet.position = MoveTowards(bullet.position, goal, distance);
    if (bullet.position == goal) return true;
    return Distance(bullet.position, goal) < reach && std::ranges::count(TouchedBy(bullet), &fish) > 0;
}

void FlyStraight(Bullet& bullet, float dt) {
    MoveAndBounce(bullet.position, bullet.direction, Game().edition.bulletSpeed * kUnit * dt);
    for (Fish* fish : TouchedBy(bullet)) {
        // Dead or not yet attackable fish are flown through. The first other fish takes the whole
        // hit, so one bullet never strikes two.
        if (!fish->isDead && fish->canAttackTarget) return Strike(bullet, *fish);
    }
}

void FlyLocked(Bullet& bullet, float dt) {
    // The fish is looked up by number on every tick, so no pointer to it outlives the fish.
    Fish* fish = Game().fishManager->FindFishNo(bullet.targetNo);
    bullet.isDestroy = fish == nullptr || fish->isDead;
    // One that is on its fish as the fish dies bursts, heard only, as it goes.
    if (fish != nullptr && fish->isDead && Distance(bullet.position, fish->GetPosition()) < kLockReach &&
        std::ranges::count(TouchedBy(bullet), fish) > 0) {
        MusicMessage::Gun_Boom();
    }
    // `isDestroy` must be tested first, since it covers the null fish that `Home` would
    // dereference.
    if (bullet.isDestroy || !Home(bullet, *fish, kLockSpeed * dt, kLockReach)) return;
    if (fish->canAttackTarget) Strike(bullet, *fish);
}

// An open lock net goes on following its fish, and goes at once when the fish dies or leaves.
void FollowLocked(Bullet& bullet, float dt) {
    const Fish* fish = Game().fishManager->FindFishNo(bullet.targetNo);
    if (fish == nullptr || fish->isDead) {
        bullet.isDestroy = true;
        return;
    }
    bullet.position = MoveTowards(bullet.position, fish->GetPosition(), kLockSpeed * dt);
}

void FlyFree(Bullet& bullet, float dt) {
    // The cast gives null both for a missing fish and for one that is no `NormalFish`, and either
    // ends the bullet.
    auto* fish = dynamic_cast<NormalFish*>(Game().fishManager->FindFishNo(bullet.targetNo));
    bullet.isDestroy = fish == nullptr;
    // The slow start covers 1.2 s at 4 units a second, 4.8 units, before the speed rises to 15.
    const float speed = bullet.timer < kFreeStartTime ? kFreeStartSpeed : kFreeSpeed;
    // On a fish that may not be attacked yet, it waits.
    if (bullet.isDestroy || !Home(bullet, *fish, speed * dt, kFreeReach) || !fish->canAttackTarget) return;
    fish->FreeGunHitDead();
    MusicMessage::FreeBullet();
    Open(bullet);
}

// One axis of a bounce. Only the edge ahead counts, so what starts outside may fly in.
bool Bounce(float from, float& to, float& direction, float low, float high) {
    const bool rises = from < to;
    if (rises ? to <= high : to >= low) return false;
    // The overshoot is dropped, not reflected: going from 5 to 12 with the edge at 10 ends at 10.
    to = rises ? high : low;
    direction = -direction;
    return true;
}

// A free bullet trails a fading wake of itself while it flies.
void DrawTail(Painter& painter, const Sprite& shot, Vec2 at, Vec2 direction, float angle, Color tint) {
    constexpr int kWake = 5;
    constexpr float kGap = 0.3f;
    // Runs from the farthest copy to the nearest, so nearer ones lie on top. Size grows from 1/6
    // to 5/6 of the shot, and opacity from 0.1 to 0.5 of the tint's.
    for (int step = kWake; step > 0; --step) {
        const float share = 1 - static_cast<float>(step) / (kWake + 1);
        painter.DrawQuad(shot, at - direction * (shot.size.y * kGap * static_cast<float>(step)), shot.size * share,
                         angle, tint.WithAlpha(tint.a * share * 0.6f));
    }
}

}  // namespace

bool MoveAndBounce(Vec2& position, Vec2& direction, float distance) {
    Vec2 next = position + direction.Normalized() * distance;
    // Both axes are worked out before the results are joined, because a short-circuited `||` would
    // skip the second one in a corner.
    const bool vertical = Bounce(position.y, next.y, direction.y, kField.min.y, kField.max.y);
    const bool horizontal = Bounce(position.x, next.x, direction.x, kField.min.x, kField.max.x);
    position = next;
    return vertical || horizontal;
}

void BulletManager::CreateBullet(const Bullet& bullet) {
    // Without this check a bullet of type None would fall to the last branch of `Tick` and fly as
    // a free one.
    if (bullet.type == BulletType::None) return LogError("查無 {} 子彈", bullet.type);
    bullets_.push_back(bullet);
}

void BulletManager::Tick(float dt) {
    for (Bullet& bullet : bullets_) {
        bullet.timer += dt;
        if (bullet.hasHit) {
            bullet.isDestroy = bullet.timer >= NetTime(bullet);
            if (bullet.type == BulletType::Lock && !bullet.isDestroy) FollowLocked(bullet, dt);
        } else if (bullet.type == BulletType::Normal) {
            FlyStraight(bullet, dt);
        } else if (bullet.type == BulletType::Lock) {
            FlyLocked(bullet, dt);
        } else {
            FlyFree(bullet, dt);
        }
    }
    // Erasing waits until the loop is over, as it moves the records that the loop refers to.
    std::erase_if(bullets_, [](const Bullet& bullet) { return bullet.isDestroy; });
}

void BulletManager::Draw(Painter& painter) {
    // Indexed by `BulletType`, so the order must match the enum; the empty first entry stands for
    // None.
    const Sprite shots[] = {{}, FindSprite("Sea_Bullet"), FindSprite("Sea_LockBullet"), FindSprite("Sea_FreeBullet")};
    const Sprite net = FindSprite("Sea_Net");
    for (const Bullet& bullet : bullets_) {
        const Color tint = bullet.isMain || !Game().edition.tintsNeighboursBullets ? kWhite : kOthersTint;
        const float angle = bullet.direction.Angle() - 90;
        if (bullet.hasHit) {
            const float progress = bullet.timer / NetTime(bullet);
            // The easing input reaches 1 at a progress of about 0.53, so the net is open just past
            // half its time.
            const float size = kNetSize * Eased(Ease::OutBack, 0.15f + 1.6f * progress);
            painter.DrawQuad(net, bullet.position, {size, size}, angle,
                             tint.WithAlpha(tint.a * Clamp01(3 - 3 * progress)));
        } else {
            const Sprite& shot = shots[ToInt(bullet.type)];
            const Vec2 at = bullet.position - bullet.direction * shot.size.y / 4;
            // The tail goes first, so that the shot covers it.
            if (bullet.type == BulletType::Free)
                DrawTail(painter, shot, at, bullet.direction.Normalized(), angle, tint);
            painter.DrawQuad(shot, at, shot.size, angle, tint);
        }
    }
}

}  // namespace gh::fish
