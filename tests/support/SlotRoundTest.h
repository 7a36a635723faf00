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
#include "slot/RoundChecks.h"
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

    // Taps every frame from the last free spin's end through the free game's closing start nothing: no paid spin goes
    // out under the end panel, and the next one waits until the free game has closed.
    void ExpectTapsThroughAFreeGamesClosingStartNothing() {
        Deal("free-games");
        Stake();
        PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
        PlayUntil("the last free spin's end",
                  [] { return FreeGameEnd() && Slot()._S->template Is<Slot_State_Reset>(); });
        const int dealt = RoundsDealt();
        WaitUntil(
            "the free game's close",
            [&] {
                Slot().mBetController->BetClick();
                Server().Advance(Time::kFrame);
                EXPECT_EQ(RoundsDealt(), dealt) << "at " << Time::Now();
                return !Slot().freeGame.bonusTime || RoundsDealt() != dealt;
            },
            120);
        PlayOut();
        EXPECT_EQ(RoundsDealt(), dealt);
        ExpectCreditSettled();
    }

    // A purchase that the real credit no longer covers as its spin goes out is played as an ordinary spin at the bet:
    // the price comes back to the shown credit, nothing is bought, and the server charges the bet alone.
    void ExpectALapsedPurchaseGoesOutAsAnOrdinarySpin() {
        const double bet = MainUser().TotalBet;
        Deal("lose");
        Tap("BuyButton");
        WaitUntil("the buy panel", [] { return Slot().buyPanel->IsOpen(); });
        Tap("BuyConfirm");
        Server().account().balance = 10 * bet;
        MainUser().SetCurCredit(10 * bet);
        WaitUntil("the spin", [] { return Slot().PaidRounds() == 1; }, 4);
        EXPECT_FALSE(Slot().IsBuySpin());
        PlayOut();
        EXPECT_NEAR(Server().account().balance, 9 * bet, 1e-9) << "charged as an ordinary spin";
        ExpectCreditSettled();
    }

private:
    std::set<int> landed_;
};

}  // namespace gh
