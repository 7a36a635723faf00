/*
 * Launches coins from two pools and moves them. A launch takes a coin from its pool, places it
 * under one shared node and sets its flight; the coin then moves itself each frame and returns to
 * the pool when its time is up. The children of that node are thus the coins in flight.
 */
#include "core/ui/MoneyController.h"

#include "engine/Build.h"
#include "engine/motion/Ease.h"

namespace gh {
namespace {

constexpr float kHurryAfter = 0.75f;
constexpr float kArcHeight = 90;
constexpr float kHeightPerLift = 12;
constexpr float kFlashArcShare = 0.75f;
constexpr float kGrowShare = 0.15f;  // of the flight

// Turns the direction and changes the distance separately: halfway from (100, 0) to (0, 200) lies
// 150 from the origin at 45 degrees, where a straight line would cut closer.
Vec2 Swing(Vec2 from, Vec2 to, float progress) {
    const float angle = from.Angle() + DeltaAngle(from.Angle(), to.Angle()) * progress;
    return Vec2::FromAngle(angle) * Lerp(from.Length(), to.Length(), progress);
}

}  // namespace

void MoneyClass::Setting(const Flight& flight, GameLooby_JPObjPool& pool) {
    flight_ = flight;
    pool_ = pool;
    time_ = 0;
    GetNode().position = flight.from;
    GetNode().rotation.z = static_cast<float>(Random::Range(0, 360));
    GetNode().SetScale(0);
}

void MoneyClass::OnFrame() {
    // With a lifetime of 1.2 and a quickSpeed of 1.8, the last 0.45 pass in 0.25 s, so the flight
    // takes about 1 s.
    time_ += Time::Delta() * (time_ > kHurryAfter ? flight_.quickSpeed : 1);
    if (time_ >= flight_.lifetime) return Recover();

    const float age = time_ / flight_.lifetime;
    const float progress = Eased(Ease::InOutQuad, age);
    const float arc = (kArcHeight + flight_.lift * kHeightPerLift) * (flight_.flashing ? kFlashArcShare : 1);
    const Vec2 base =
        flight_.swings ? Swing(flight_.from, flight_.to, progress) : Lerp(flight_.from, flight_.to, progress);
    // The sine is 0 at both ends, so the arc does not shift the start or the landing.
    GetNode().position = base + Vec2(0, arc * std::sin(kPi * progress));
    GetNode().SetScale(Eased(Ease::OutBack, age / kGrowShare));
}

void MoneyController::Buid(Vec2 from, Vec2 to, int MaxHeight, float lifetime, float quickSpeed) {
    Launch({from, to, MaxHeight, lifetime, quickSpeed, false, isAmberHenCoin});
}

void MoneyController::BuidFlash(Vec2 from, Vec2 to, int MaxHeight, float lifetime, float quickSpeed) {
    Launch({from, to, MaxHeight, lifetime, quickSpeed, true, isAmberHenCoin});
}

void MoneyController::MakePools() {
    const auto addPool = [this](const char* name, const std::string& sprite, bool flashing) -> GameLooby_JPObjPool& {
        return AddPool(GetNode(), name, poolSize, [&](Node& coin) {
            AddImage(coin, "Picture", sprite, {}, {coinSize, coinSize}).additive = flashing;
            coin.Add<MoneyClass>();
        });
    };
    coinPool_ = addPool("CoinPool", coinSprite, false);
    flashPool_ = addPool("FlashPool", "Spark", true);
    flying_ = AddNode(GetNode(), "Flying");
}

void MoneyController::Launch(const MoneyClass::Flight& flight) {
    // Pools wait for the first launch so that the public settings can be changed until then;
    // `flying_`, made last, marks them as ready.
    if (!flying_) MakePools();
    GameLooby_JPObjPool& pool = flight.flashing ? *flashPool_ : *coinPool_;
    Node* coin = pool.PoolUse(*flying_);
    if (coin == nullptr) return;
    coin->Get<MoneyClass>().Setting(flight, pool);
    // Shown after Setting, so a reused coin does not appear where its last flight ended.
    coin->SetActive(true);
}

void MoneyController::DestroyAllCoin() {
    if (!flying_) return;
    for (Node* coin : flying_->Children()) coin->Get<MoneyClass>().Recover();
}

}  // namespace gh
