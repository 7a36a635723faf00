// The bet panel with steppers, played on this game.
#include <gmock/gmock.h>

#include "engine/Scenes.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class StepperPanel : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("PrizeGrizzly");
    }
};

TEST_F(StepperPanel, TheLinesAndTheLineBetAreWrittenInGrey) {
    Tap("BetButton");
    for (const char* number : {"LinesText", "LineBetText"}) {
        EXPECT_EQ(WaitFor(number).color, Gray(145.0f / 255)) << number;
    }
}

}  // namespace
}  // namespace gh
