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
#include "tests/support/SoundPlays.h"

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

    // How often `sound` started from the spin of a staked round until its reels rest, and whether a start came while
    // it still rang: a landing sound that the next reel's landing cuts off.
    struct Starts {
        int heard = 0;
        bool cut = false;
    };
    Starts StartsUntilTheReelsRest(const AudioTag& sound) {
        const SoundPlays plays;
        WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
        Starts starts;
        bool ringing = false;
        WaitUntil(
            "the reels to rest",
            [&] {
                starts.cut = starts.cut || (plays.Of(sound) > starts.heard && ringing);
                starts.heard = plays.Of(sound);
                ringing = GameAudio().IsSoundPlaying(sound);
                return Slot().reels->AtRest();
            },
            kRoundTimeout);
        return starts;
    }
};

}  // namespace gh
