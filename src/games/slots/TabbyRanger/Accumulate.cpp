/*
 * Moves pooled coins frame by frame. Buid borrows a coin, gives it its flight through Setting and
 * adds it to mBlessingClass; OnFrame then calls CurvePlay on the active coins, and CurvePlay hands
 * a coin back once its time is up. Whether the node is active tells both classes if the coin is
 * still flying, and OnFrame drops the inactive ones from its list.
 */
#include "games/slots/TabbyRanger/Accumulate.h"

#include <algorithm>
#include <cmath>

#include "engine/Build.h"

namespace gh::tabby_ranger {
namespace {

constexpr float kHurryAfter = 0.75f;
constexpr float kFlashRise = 0.75f;
// With the curve at 1 and MaxScale 1 a coin shows at 0.8 of its picture, so a big one is about 51
// wide.
constexpr float kScaleShare = 0.8f;
constexpr int kPoolSize = 20;
constexpr float kBigCoin = 64;
constexpr float kSmallCoin = 40;

// Round the origin from one point to the other, the shorter way, the distance going evenly from one's to the other's.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const float fromLength = from.Length(), toLength = to.Length();
    // A point at the origin has no direction to turn from, and dividing by its length would fail.
    if (fromLength == 0 || toLength == 0) return Lerp(from, to, t);
    const Vec3 a = from / fromLength, b = to / toLength;
    // Rounding can push the product just past 1, where acos gives no number.
    const float cosine = std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.f, 1.f);
    // The part of b at right angles to a. It vanishes when both points lie on one line through the
    // origin; no turning plane is left then, and the path goes straight.
    const Vec3 across = b - a * cosine;
    if (across.Length() < 1e-6f) return Lerp(from, to, t);
    const float angle = std::acos(cosine) * t;
    // From (100, 0, 0) to (0, 100, 0) at t = 0.5 the angle is 45 degrees, which gives about (70.7,
    // 70.7, 0).
    return (a * std::cos(angle) + across.Normalized() * std::sin(angle)) * Lerp(fromLength, toLength, t);
}

}  // namespace

void AccumulateClass::Setting(Vec3 start, Vec3 end, float height, float seconds, float quickSpeed,
                              GameLooby_JPObjPool& pool) {
    _animationTimePosition = 0;
    pos1 = start;
    pos2 = end;
    AngleCurve.AddKey({1, height});
    GetNode().scale = {0, 0, 0};
    coinpool = pool;
    QuickSpeed = quickSpeed;
    DestroyTime = seconds;
}

void AccumulateClass::CurvePlay() {
    float dt = static_cast<float>(Time::Delta());
    // Tested before the step is added, so the step that crosses the mark still runs at normal
    // speed.
    if (_animationTimePosition > kHurryAfter) dt *= QuickSpeed;
    _animationTimePosition += dt;
    const float t = _animationTimePosition;
    const float scale = MaxScale * ScaleCurve.Evaluate(t) * kScaleShare;
    ScaleBox = {scale, scale, scale};
    GetNode().scale = ScaleBox;
    NextVector3 = Slerp(pos1, pos2, SpeedCurve.Evaluate(t));
    // The height is added to y after the turn round the origin; it lifts the path without changing
    // the arc beneath.
    const float rise = AngleCurve.Evaluate(t) * (isFlash ? kFlashRise : 1);
    NowPosition = {NextVector3.x, NextVector3.y + rise, 0};
    GetNode().position = NowPosition;
    if (_animationTimePosition >= DestroyTime && coinpool) coinpool->PoolRecovery(GetNode());
}

void AccumulateClass::OnDisable() {
    pos1 = kRestStart;
    pos2 = kRestEnd;
}

void AccumulateController::BuidBig(Vec3 start, Vec3 end, float height, float seconds, float quickSpeed) {
    Buid(*BigCoinPool, start, end, height, seconds, quickSpeed);
}

void AccumulateController::BuidSmall(Vec3 start, Vec3 end, float height, float seconds, float quickSpeed) {
    Buid(*SmallCoinPool, start, end, height, seconds, quickSpeed);
}

void AccumulateController::Buid(GameLooby_JPObjPool& pool, Vec3 start, Vec3 end, float height, float seconds,
                                float quickSpeed) {
    Node* coin = pool.PoolUse(GetNode());
    if (coin == nullptr) return;
    coin->position = {};
    AccumulateClass& flight = coin->Get<AccumulateClass>();
    // A pooled coin may still carry the mark from an earlier flight.
    flight.isFlash = false;
    coin->position = start;
    flight.Setting(start, end, height, seconds, quickSpeed, pool);
    mBlessingClass.emplace_back(flight);
    // Activated last, so it first appears at its start point with no size.
    coin->SetActive(true);
}

void AccumulateController::DestroyAllCoinBig() {
    DestroyAllCoin(*BigCoinPool);
}

void AccumulateController::DestroyAllCoinSmall() {
    DestroyAllCoin(*SmallCoinPool);
}

void AccumulateController::DestroyAllCoin(GameLooby_JPObjPool& pool) {
    for (Node* coin : GetNode().Children()) {
        const AccumulateClass* flight = coin->Find<AccumulateClass>();
        // The list is left alone here; OnFrame clears out the coins put away.
        if (flight && !flight->isFlash) pool.PoolRecovery(*coin);
    }
}

void AccumulateController::OnFrame() {
    // Runs over a copy, so that a change to the list during a flight's step can't upset the loop.
    for (const Ref<AccumulateClass>& coin : std::vector(mBlessingClass)) {
        if (coin && coin->GetNode().ActiveSelf()) coin->CurvePlay();
    }
    std::erase_if(mBlessingClass,
                  [](const Ref<AccumulateClass>& coin) { return !coin || !coin->GetNode().ActiveSelf(); });
}

AccumulateController& AddAccumulateCoins(Node& scene) {
    Node& node = AddNode(scene, "Accumulate");
    AccumulateController& controller = node.Add<AccumulateController>();
    const auto pool = [&](const char* name, float size) -> GameLooby_JPObjPool& {
        return AddPool(scene, name, kPoolSize, [size](Node& coin) {
            AddImage(coin, "Picture", "Coin", {}, {size, size});
            // Buid fetches this component from the coin it borrows, so a pool's coins must have
            // it.
            coin.Add<AccumulateClass>();
        });
    };
    controller.BigCoinPool = pool("BigCoinPool", kBigCoin);
    controller.SmallCoinPool = pool("SmallCoinPool", kSmallCoin);
    return controller;
}

}  // namespace gh::tabby_ranger
