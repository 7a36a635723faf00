// The fixture for tests of one slot's round: the open game as its own class, its states, and how long its reels roll.
//
//     class MyRound : public SlotRoundTest<MyMachine> { ... };
//     EXPECT_NEAR(SecondsOfRoll("lose"), 5 * 0.5 + 0.4, 0.2);
#pragma once
#include <set>
#include <string>

#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Text.h"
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
    // From now on, gathers the cells holding `symbol` whose face plays its landing clip as their reel lands.
    template <typename Symbol>
    const std::set<int>& WatchLandings(Symbol symbol) {
        Slot().reels->onLanded.Subscribe(Slot(), [this, symbol](int reel) {
            for (const int cell : Slot().reels->CellsOf(reel)) {
                const Animator* animator = Slot().reels->Cell(cell).face->template Find<Animator>();
                if (Slot().reels->mResult.at(cell) == symbol && animator != nullptr && animator->IsIn("Land")) {
                    landed_.insert(cell);
                }
            }
        });
        return landed_;
    }
    // The cells of the round's board that hold `symbol`.
    template <typename Symbol>
    static std::set<int> CellsHolding(Symbol symbol) {
        std::set<int> cells;
        for (int cell = 0; cell < static_cast<int>(Slot().reels->mResult.size()); ++cell) {
            if (Slot().reels->mResult.at(cell) == symbol) cells.insert(cell);
        }
        return cells;
    }

    // The win show's tags write these amounts, each tag in a place of its own.
    static void ExpectTagsWriteApart(const std::multiset<std::string>& wins) {
        std::multiset<std::string> written;
        std::set<std::pair<float, float>> places;
        const Node& tags = Slot().reels->GetNode().Child("WinShow/Tags");
        for (int index = 0; index < tags.ChildCount(); ++index) {
            written.insert(tags.Child(index).Get<Text>().GetText());
            places.insert({tags.Child(index).position.x, tags.Child(index).position.y});
        }
        EXPECT_EQ(written, wins);
        EXPECT_EQ(std::ssize(places), tags.ChildCount());
    }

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

private:
    std::set<int> landed_;
};

}  // namespace gh
