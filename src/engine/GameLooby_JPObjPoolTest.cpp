/*
 * Checks the order in which a pool of two lends its copies, and that it gives null once both are
 * out. The engine is made first because the nodes live in its scenes.
 */
#include "engine/GameLooby_JPObjPool.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace gh {
namespace {

TEST(ObjectPool, LendsEachCopyOnceAndInTheOrderTheyCameBack) {
    Engine engine;
    Node& list = Scenes::AddPersistent("List");
    auto& pool = AddPool(Scenes::AddPersistent("Owner"), "Pool", 2, [](Node&) {});

    Node& first = *pool.PoolUse(list);
    Node& second = *pool.PoolUse(list);
    EXPECT_EQ(first.Parent(), &list);
    EXPECT_EQ(pool.PoolUse(list), nullptr);

    second.position = {5, 6};
    second.SetActive(true);
    pool.PoolRecovery(second);
    pool.PoolRecovery(second);
    // The queue is now second, first. Had the double return counted, second would be lent twice in
    // a row.
    pool.PoolRecovery(first);
    EXPECT_EQ(pool.PoolUse(list), &second);
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(second.position, Vec3(5, 6));
    EXPECT_EQ(pool.PoolUse(list), &first);
    EXPECT_EQ(pool.PoolUse(list), nullptr);
}

// A copy destroyed while it waits in the pool is never lent: the next one waiting is.
TEST(ObjectPool, PassesOverACopyDestroyedWhileItWaits) {
    Engine engine;
    Node& list = Scenes::AddPersistent("List");
    auto& pool = AddPool(Scenes::AddPersistent("Owner"), "Pool", 2, [](Node&) {});

    Node& lost = *pool.PoolUse(list);
    Node& kept = *pool.PoolUse(list);
    pool.PoolRecovery(lost);
    pool.PoolRecovery(kept);
    lost.Destroy();
    // Destroy only takes effect at the end of a frame; after this step the pool's handle to the
    // lost copy is empty.
    engine.Step();
    EXPECT_EQ(pool.PoolUse(list), &kept);
    EXPECT_EQ(pool.PoolUse(list), nullptr);
}

}  // namespace
}  // namespace gh
