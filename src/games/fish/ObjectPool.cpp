/*
 * Lends out prebuilt nodes by moving each copy between three lists: idle, used, and outdated for
 * copies of a replaced template that are still on loan. Copies leave the idle list at the front
 * and return at the back, so they take turns. PoolStart has to come first, since it sets the
 * builder that every new copy goes through.
 */
#include "games/fish/ObjectPool.h"

#include "engine/motion/Tween.h"

namespace gh::fish {

void FishingMachineObjectPool::PoolStart(Builder prefab, int count) {
    for (const Ref<Node>& copy : std::exchange(idle_, {})) copy->Destroy();
    for (const Ref<Node>& copy : std::exchange(used_, {})) outdated_.push_back(copy);
    prefab_ = std::move(prefab);
    AddPoolCount(count);
}

void FishingMachineObjectPool::AddPoolCount(int count) {
    for (int index = 0; index < count; ++index) {
        Node& copy = GetNode().AddChild(std::to_string(index));
        copy.SetActive(false);
        prefab_(copy);
        idle_.emplace_back(copy);
    }
}

Node& FishingMachineObjectPool::PoolUse(Node& parent) {
    if (idle_.empty()) AddPoolCount(1);
    Node& copy = *idle_.front();
    idle_.pop_front();
    used_.emplace_back(copy);
    copy.SetParent(parent);
    copy.SetActive(true);
    return copy;
}

void FishingMachineObjectPool::PoolRecovery(Node& copy) {
    // A copy of an earlier template must not be lent again, so it ends here.
    if (std::erase(outdated_, Ref<Node>(copy)) > 0) return copy.Destroy();
    // A copy that is not on loan stops here; otherwise it could stand in the idle list twice and
    // go to two borrowers at once.
    if (std::erase(used_, Ref<Node>(copy)) == 0) return;
    Tweens::Kill(copy);
    copy.SetActive(false);
    if (copy.Parent() != &GetNode()) copy.SetParent(GetNode());
    idle_.emplace_back(copy);
}

void FishingMachineObjectPool::PoolRecovery(Node& copy, double waittime) {
    After(waittime, [this, copy = Ref<Node>(copy)] {
        // The copy may have been destroyed during the wait.
        if (copy) PoolRecovery(*copy);
    });
}

FishingMachineObjectPool& AddObjectPool(Node& parent, std::string_view name, int count,
                                        FishingMachineObjectPool::Builder prefab) {
    auto& pool = parent.AddChild(std::string(name)).Add<FishingMachineObjectPool>();
    pool.PoolStart(std::move(prefab), count);
    return pool;
}

}  // namespace gh::fish
