#include "engine/Scenes.h"
#include "games/slots/ProsperOak/Manager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::prosper_oak {
namespace {

class ProsperOakRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ProsPerOak");
    }

    static ProsperOak_QvGM& Slot() { return *Scenes::Find<ProsperOak_QvGM>(); }
};

TEST_F(ProsperOakRound, TheChosenAnimalGivesItsSpinsAndGoesOutWithEveryFreeSpin) {
    for (const PO_FreeType type : {PO_FreeType::Monkey, PO_FreeType::Tiger, PO_FreeType::Dragon}) {
        Deal("free-games");
        Stake();
        WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; });
        ASSERT_GE(MainUser().LineCount, static_cast<int>(type)) << "the level allows the animal";
        EXPECT_EQ(Slot().FreeType, PO_FreeType::None) << "no animal before the choice";
        Tap(fmt::format("Pick{}", static_cast<int>(type) - 1));
        WaitUntil("the first free spin", [] { return IsFreeSpin(); });
        EXPECT_EQ(Round().FreeType, static_cast<int>(type)) << "the server has the animal";
        EXPECT_EQ(Round().FreeGameRoundTotal, FreeSpinsOf(type));
        PlayOut();
        EXPECT_FALSE(Round().FreeGameAction);
        EXPECT_EQ(Slot().FreeType, PO_FreeType::None) << "the animal is forgotten with the free game";
    }
}

// While the room is busy the round neither ends nor goes on to its jackpot; it does once the room is at rest.
TEST_F(ProsperOakRound, ARoundEndsOnlyWhileTheRoomIsAtRest) {
    for (const char* scenario : {"lose", "eggs"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Room().state = GameStateCode::SetBetTime;
        Stake();
        Wait(8);
        EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "the round waits for the room";
        EXPECT_FALSE(Slot().jackpotPick->root->ActiveSelf()) << "no jackpot before the room is at rest";
        Room().state = GameStateCode::None;
        PlayOut();
        ExpectCreditSettled();
    }
}

}  // namespace
}  // namespace gh::prosper_oak
