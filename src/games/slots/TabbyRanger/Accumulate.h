// TabbyRanger's accumulate coins: a coin taken from a pool flies from one point to another along a bent path, growing
// and shrinking on its way, and goes back to its pool at the end. Nothing in the round starts a flight yet; a show
// that wants one calls the game's CoinBuild.
#pragma once

#include <vector>

#include "engine/GameLooby_JPObjPool.h"
#include "engine/motion/Ease.h"

namespace gh::tabby_ranger {

// The coin's own path. The curves and its largest size are the coin's look.
class AccumulateClass : public Component {
public:
    static constexpr Vec3 kRestStart{600, -115, 0};
    static constexpr Vec3 kRestEnd{-450, -115, 0};

    Curve ScaleCurve{{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0.6f}};
    Curve SpeedCurve{{0, 0}, {1, 1}};
    Curve AngleCurve{{0, 0}, {0.5f, 120}};  // the height over the way; a flight adds its own key at 1 s
    float MaxScale = 1;
    bool isFlash = false;  // a flashing coin rises only three quarters as high
    Vec3 pos1 = kRestStart;
    Vec3 pos2 = kRestEnd;
    float _animationTimePosition = 0;
    Vec3 ScaleBox;
    Vec3 NextVector3;
    Vec3 NowPosition;
    Ref<GameLooby_JPObjPool> coinpool;
    float QuickSpeed = 1;  // time runs so much faster after 0.75 s
    float DestroyTime = 1;

    void Setting(Vec3 start, Vec3 end, float height, float seconds, float quickSpeed, GameLooby_JPObjPool& pool);
    // One frame of the flight; at its end the coin goes back to its pool.
    void CurvePlay();
    void OnDisable() override;
};

// The pools of big and small coins and the coins in flight, moved every frame.
class AccumulateController : public Component {
public:
    Ref<GameLooby_JPObjPool> BigCoinPool;
    Ref<GameLooby_JPObjPool> SmallCoinPool;
    std::vector<Ref<AccumulateClass>> mBlessingClass;

    // With its pool empty, each starts nothing.
    void BuidBig(Vec3 start, Vec3 end, float height, float seconds, float quickSpeed);
    void BuidSmall(Vec3 start, Vec3 end, float height, float seconds, float quickSpeed);
    // The coins under the controller go back to the pool, all but the flashing ones.
    void DestroyAllCoinBig();
    void DestroyAllCoinSmall();

    void OnFrame() override;

private:
    void Buid(GameLooby_JPObjPool& pool, Vec3 start, Vec3 end, float height, float seconds, float quickSpeed);
    void DestroyAllCoin(GameLooby_JPObjPool& pool);
};

// A controller at the scene's middle, with its two pools.
AccumulateController& AddAccumulateCoins(Node& scene);

}  // namespace gh::tabby_ranger
