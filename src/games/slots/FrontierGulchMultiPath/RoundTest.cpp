#include "engine/Scenes.h"
#include "games/slots/FrontierGulchMultiPath/Manager.h"
#include "lobby/MachineNumberShow.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::frontier_gulch_multi_path {
namespace {

class FrontierGulchMultiPathRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FrontierGulchMultiPath");
    }

    static FrontierGulchMultiPath_QvGM& Slot() { return *Scenes::Find<FrontierGulchMultiPath_QvGM>(); }
};

// The ways start from nothing with each spin and multiply up, as the reels land, to the product of the heights.
TEST_F(FrontierGulchMultiPathRound, TheWaysMultiplyUpAsTheReelsLand) {
    Deal("heights");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(TextOf("MultiPaths"), "0");
    PlayOut();
    EXPECT_EQ(TextOf("MultiPaths"), "74088") << "7 x 6 x 7 x 6 x 7 x 6";
}

// The developer's display is there only with the testers' machine-number display; the left Control key toggles it.
TEST_F(FrontierGulchMultiPathRound, TheDeveloperDisplayIsForTestersOnly) {
    Press(Key::LeftControl);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DebugText"), nullptr);
    MachineNumberShow::Create();
    Wait(0.1);
    EXPECT_THAT(TextOf("DebugText"), testing::HasSubstr("SlotGame_State_Reset"));
    EXPECT_THAT(TextOf("DebugText"), testing::HasSubstr("CanBuyGame：True"));
    Press(Key::LeftControl);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DebugText"), nullptr);
}

}  // namespace
}  // namespace gh::frontier_gulch_multi_path
