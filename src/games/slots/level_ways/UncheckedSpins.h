// Spins that go out whatever the credit, as some of these games send them. A bet that the server cannot take is
// answered with an error and no round: the game then stays idle as it was, with the credit that the server holds.
//
//     void 點擊命令() override { if (!spins_.Tap(*this)) SlotGame::點擊命令(); }
//     Routine WaitServer() override { spins_.Begin(); co_await SlotGame::WaitServer(); spins_.End(); }
//     bool HasResult() const override { return spins_.Refused() || SlotGame::HasResult(); }
#pragma once

#include "slot/Slot_QvGM_Base.h"

namespace gh {

class UncheckedSpins {
public:
    // Listens for the refusal for as long as the game lives.
    void Listen(Slot_QvGM_Base& game);
    // A tap while the game is idle asks for the spin without the shared bet check. False for a tap at another time,
    // which the game handles as usual.
    bool Tap(Slot_QvGM_Base& game);
    // Around the wait for the result.
    void Begin() { refused_ = false; }
    void End();
    bool Refused() const { return refused_; }

private:
    bool refused_ = false;
};

}  // namespace gh
