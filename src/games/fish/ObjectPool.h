// Ready-made nodes that are borrowed and given back, so that nothing is built during play.
#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/Node.h"

namespace gh::fish {

class FishingMachineObjectPool : public Component {
public:
    using Builder = std::function<void(Node& copy)>;

    // Drops the idle copies of an earlier template; those in use are destroyed when they come back.
    void PoolStart(Builder prefab, int count);
    void AddPoolCount(int count);

    // The copy that has waited longest, shown, under the pool or under `parent`. An empty pool grows by one.
    Node& PoolUse() { return PoolUse(GetNode()); }
    Node& PoolUse(Node& parent);
    // Hides the copy and ends its node's tweens. Giving it back twice counts once.
    void PoolRecovery(Node& copy);
    void PoolRecovery(Node& copy, double waittime);

    int IdleCount() const { return static_cast<int>(idle_.size()); }
    int UsedCount() const { return static_cast<int>(used_.size()); }

private:
    Builder prefab_;
    std::deque<Ref<Node>> idle_;
    std::vector<Ref<Node>> used_;
    std::vector<Ref<Node>> outdated_;
};

FishingMachineObjectPool& AddObjectPool(Node& parent, std::string_view name, int count,
                                        FishingMachineObjectPool::Builder prefab);

}  // namespace gh::fish
