/*
 * Lends hidden nodes from a queue: they are taken from the front and come back at the end.
 * Destroyed copies are dropped from the queue when the next one is asked for.
 */
#include "engine/GameLooby_JPObjPool.h"

namespace gh {

void GameLooby_JPObjPool::Fill(int size, const Builder& build) {
    for (int number = 0; number < size; ++number) {
        Node& copy = GetNode().AddChild(std::to_string(number));
        copy.SetActive(false);
        build(copy);
        idle_.push_back(copy);
    }
}

Node* GameLooby_JPObjPool::PoolUse(Node& parent) {
    // The Ref of a destroyed copy equals an empty one, so these go before the front is
    // dereferenced.
    std::erase(idle_, Ref<Node>());
    if (idle_.empty()) return nullptr;
    Node& copy = *idle_.front();
    idle_.pop_front();
    copy.SetParent(parent);
    return &copy;
}

void GameLooby_JPObjPool::PoolRecovery(Node& copy) {
    copy.SetActive(false);
    if (std::ranges::find(idle_, Ref<Node>(copy)) != idle_.end()) return;
    copy.SetParent(GetNode());
    idle_.push_back(copy);
}

void GameLooby_JPObjPool::RecoverChildrenOf(Node& parent) {
    // Children() returns its own list, so PoolRecovery may move nodes away during the loop.
    for (Node* child : parent.Children()) PoolRecovery(*child);
}

GameLooby_JPObjPool& AddPool(Node& parent, std::string name, int size, const GameLooby_JPObjPool::Builder& build) {
    auto& pool = parent.AddChild(std::move(name)).Add<GameLooby_JPObjPool>();
    pool.Fill(size, build);
    return pool;
}

}  // namespace gh
