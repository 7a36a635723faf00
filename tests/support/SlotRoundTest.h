// The fixture for tests of one slot's round: the open game as its own class, its states, and how long its reels roll.
//
//     class MyRound : public SlotRoundTest<MyMachine> { ... };
//     EXPECT_NEAR(SecondsOfRoll("lose"), 5 * 0.5 + 0.4, 0.2);
#pragma once
#include <string>

#include "engine/Scenes.h"
#include "engine/Time.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh {

template <class Machine>
class SlotRoundTest : public ClientTest {
protected:
    static Machine& Slot() { return *Scenes::Find<Machine>(); }

    template <class S>
    void WaitForState() {
        WaitUntil("the state", [] { return Slot()._S->template Is<S>(); });
    }

    // Deals and stakes the scenario, times the reels from the start of the roll to the win show, and plays it out.
    double SecondsOfRoll(const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_RollRun>();
        const double start = Time::Now();
        WaitForState<Slot_State_ScoreAnimation>();
        const double seconds = Time::Now() - start;
        PlayOut();
        return seconds;
    }
};

}  // namespace gh
