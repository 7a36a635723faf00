// Coins that fly on an arc from one place to another, from two fixed pools: plain ones and flashing ones.
//
//     auto& coins = AddNode(scene, "Coins").Add<MoneyController>();
//     coins.Buid(chip, cell, Random::Range(-5, 5), 1.2f, 1.8f);
#pragma once

#include "engine/GameLooby_JPObjPool.h"

namespace gh {

// One coin in flight. It goes back to its pool when its time is up.
class MoneyClass : public Component {
public:
    struct Flight {
        Vec2 from, to;
        int lift = 0;  // varies the arc; the games draw it from about -5 to 5
        float lifetime = 1;
        float quickSpeed = 1;  // time runs this much faster after 0.75 s
        bool flashing = false;
        bool swings = false;  // round the parent's origin, not straight
    };

    void Setting(const Flight& flight, GameLooby_JPObjPool& pool);
    void Recover() { pool_->PoolRecovery(GetNode()); }
    void OnFrame() override;

private:
    Flight flight_;
    float time_ = 0;
    Ref<GameLooby_JPObjPool> pool_;
};

class MoneyController : public Component {
public:
    // Set these before the first coin flies.
    std::string coinSprite = "Coin";
    float coinSize = 44;
    int poolSize = GameLooby_JPObjPool::kDefaultSize;
    bool isAmberHenCoin = false;  // the coins swing

    // Places are in this node's space. With its pool empty, each does nothing.
    void Buid(Vec2 from, Vec2 to, int MaxHeight, float lifetime, float quickSpeed);
    void BuidFlash(Vec2 from, Vec2 to, int MaxHeight, float lifetime, float quickSpeed);
    void DestroyAllCoin();
    int CoinsInFlight() const { return flying_ ? flying_->ChildCount() : 0; }

private:
    void Launch(const MoneyClass::Flight& flight);
    void MakePools();

    Ref<GameLooby_JPObjPool> coinPool_;
    Ref<GameLooby_JPObjPool> flashPool_;
    Ref<Node> flying_;
};

}  // namespace gh
