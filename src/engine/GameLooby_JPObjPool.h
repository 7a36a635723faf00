// A fixed number of ready-made nodes that lists and effects borrow and give back.
//
//     auto& rows = AddPool(panel, "Rows", 50, [](Node& row) { AddText(row, "Amount", ...); });
#pragma once

#include <deque>
#include <functional>

#include "engine/Node.h"

namespace gh {

class GameLooby_JPObjPool : public Component {
public:
    static constexpr int kDefaultSize = 100;
    using Builder = std::function<void(Node& copy)>;

    // Makes `size` hidden copies, named "0", "1", ..., under the pool's node.
    void Fill(int size, const Builder& build);

    // Moves the copy that has waited longest under `parent`, with its local placement, and still hidden. Null when
    // all are out: the pool never grows.
    Node* PoolUse(Node& parent);
    // Hides the copy and takes it back. Giving one back twice counts once.
    void PoolRecovery(Node& copy);
    // Takes back every child of `parent`.
    void RecoverChildrenOf(Node& parent);

    int IdleCount() const { return static_cast<int>(idle_.size()); }

private:
    std::deque<Ref<Node>> idle_;
};

GameLooby_JPObjPool& AddPool(Node& parent, std::string name, int size, const GameLooby_JPObjPool::Builder& build);

}  // namespace gh
