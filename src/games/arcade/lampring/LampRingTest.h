// The fixture for tests of the lamp-ring table games, with the checks their rings share.
#pragma once
#include <functional>

#include "engine/Time.h"
#include "games/arcade/TableGameTest.h"
#include "games/arcade/lampring/LampBoard.h"
#include "games/arcade/lampring/LampRun.h"
#include "games/arcade/lampring/LampStates.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh {

template <class Manager>
class LampRingTest : public TableGameTest<Manager> {
protected:
    using TableGameTest<Manager>::TableGameTest;

    // Called at the open award. Every lamp is covered; once the run stops, its lamp's cover blinks on and off four
    // times in 1.6 s and is left off, the other lamps still covered `settled` seconds after the stop, and the next
    // reset covers the stopped lamp again. `stopLamp` names the stopped lamp once the run is over.
    void ExpectTheStopBlinksItsCover(const LampBoard& board, const std::function<int()>& stopLamp, double settled) {
        for (int lamp = 0; lamp < board.LampCount(); ++lamp) EXPECT_TRUE(board.IsCovered(lamp)) << lamp;
        this->PlayUntil("the stop", [&] { return board.run->ReturnStatus() == LampState::End; });
        const int stop = stopLamp();
        ASSERT_GE(stop, 0);
        const double stopped = Time::Now();
        const auto at = [&](double seconds) {
            this->PlayUntil("a time", [&] { return Time::Now() >= stopped + seconds; });
        };
        for (int blink = 0; blink < 4; ++blink) {
            at(0.3 + 0.4 * blink);
            EXPECT_TRUE(board.IsCovered(stop)) << blink;
            at(0.5 + 0.4 * blink);
            EXPECT_FALSE(board.IsCovered(stop)) << blink;
        }
        at(settled);
        for (int lamp = 0; lamp < board.LampCount(); ++lamp) EXPECT_EQ(board.IsCovered(lamp), lamp != stop) << lamp;
        this->PlayOut();
        this->template PlayTo<State_BetTime>();
        EXPECT_TRUE(board.IsCovered(stop));
    }

    // The staked fields light their two lamps as betting closes, before the stakes of a player whose bet the server
    // refused are cleared: he sees them lit through the show. `OpenAward` is the table's first state of the show.
    template <class OpenAward>
    void ExpectStakedFieldsLightAsTheBetsAreAllIn() {
        this->Sit();
        for (const char* scenario : {"refused", "lose"}) {
            SCOPED_TRACE(scenario);
            this->Deal(scenario);
            this->Stake();
            std::size_t staked = 0;
            for (const auto& [field, stake] : MainUser().EastwardTrek_BetForm) {
                if (stake > 0 && field <= kResultKeys) ++staked;
            }
            ASSERT_GT(staked, 0u);
            this->template PlayTo<OpenAward>();
            if (std::string(scenario) == "refused") EXPECT_EQ(MainUser().TotalBet, 0) << "the stakes stand";
            EXPECT_EQ(Sight::FindAll("BetLight").size(), 2 * staked) << "a lamp for each half of a staked field";
            this->PlayOut();
        }
    }
};

}  // namespace gh
