// Turbo, at its speed level, and auto play as the player had them when a free game began: switched off while the free
// game plays itself, and given back when it is over.
#pragma once

#include <vector>

#include "slot/panel/BetController.h"

namespace gh {

class SuspendedAuto {
public:
    // Saves both settings, and switches them off on every bet panel when either was on.
    void Suspend(const std::vector<Ref<BetController>>& panels);
    // Puts back what was saved, once: turbo, and auto play with the spins it had left.
    void GiveBack(const std::vector<Ref<BetController>>& panels);
    bool Holds() const { return saved_; }

private:
    bool saved_ = false;
    bool quick_ = false;
    bool auto_ = false;
    int times_ = 0;
    int speedLevel_ = 0;
};

}  // namespace gh
