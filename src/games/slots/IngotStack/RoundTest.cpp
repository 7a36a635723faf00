// IngotStack's celebration starts afresh: a tap in its first second is not taken at all, so the win show runs on, and
// a tap after that second ends the celebration alone, the award staying lit. A test scene
// plays in a room of its own and spins onto boards of its own drawing, without music as it opens.
#include <set>

#include "core/SysManager.h"
#include "games/slots/IngotStack/Manager.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::ingot_stack {
namespace {

class IngotStackRound : public SlotRoundTest<IngotStack_QvGM> {};

TEST_F(IngotStackRound, ATapInTheCelebrationsFirstSecondIsNotTakenAndALaterOneEndsIt) {
    SignIn();
    Enter("IngotStack");
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    ASSERT_TRUE(Slot().mBigWinArtController->IsOpen);
    Wait(0.05);
    Slot().mBetController->BetClick();
    Wait(0.3);  // the state's clock runs at double speed: 0.7 s of the guard
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "the win show's timer runs on";
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    WaitUntil("the guard's end", [] { return Slot().AnimRunTime > 1.05f; });
    Slot().mBetController->BetClick();
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// A tap that ends the celebration of a gold board stops the big-win show alone: the award's scoreboard stays up until
// the next round starts.
TEST_F(IngotStackRound, ATapPastTheGuardEndsTheBigWinShowAloneAndTheAwardStaysLit) {
    SignIn();
    Enter("IngotStack");
    Deal("gold-whole");
    Stake();
    WaitUntil("the gold board", [] { return Slot().feature == Feature::GoldBoard; });
    WaitUntil("its celebration", [] { return Slot().feature == Feature::None && Slot().winShow->AwardEnd; });
    WaitUntil("the guard's end", [] { return Slot().AnimRunTime > 1.05f; });
    const auto lit = [] { return Scenes::Current().FindDescendant("Scoreboard")->ActiveSelf(); };
    ASSERT_TRUE(Slot().winShow->AwardEnd) << "the celebration is over";
    ASSERT_TRUE(Slot().mBigWinArtController->IsOpen);
    ASSERT_TRUE(lit());
    Slot().mBetController->BetClick();
    Wait(0.1);
    EXPECT_FALSE(Slot().winShow->AwardEnd);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_TRUE(lit()) << "the tap put the award out";
    PlayOut();
    ExpectCreditSettled();
    EXPECT_TRUE(lit());
    Stake();
    WaitUntil("the next spin", [] { return !Slot().reels->AtRest(); });
    EXPECT_FALSE(lit());
    PlayOut();
}

class IngotStackOffline : public SlotRoundTest<IngotStack_QvGM> {
protected:
    void SetUp() override { EnterInTestMode("IngotStack"); }
};

TEST_F(IngotStackOffline, ItPlaysInARoomOfItsOwnOnBoardsOfItsOwn) {
    EXPECT_EQ(Room().BetUnit.size(), 40U);
    EXPECT_EQ(Room().LineMinLimit(), 1);
    EXPECT_EQ(Room().LineMaxLimit, 8);
    EXPECT_EQ(MainUser().CurCredit(), 20000);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_TRUE(GameAudio().Player().SoundingNow(AudioInfo::AudioType::music).empty()) << "it opened with music";
    Sys().IsRealResult = false;
    std::set<Board> boards;
    for (int spin = 0; spin < 3; ++spin) {
        Stake();
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        const Board& drawn = Slot().reels->mResult;
        ASSERT_EQ(std::ssize(drawn), 9);
        EXPECT_TRUE(std::ranges::all_of(drawn, [](int symbol) { return symbol >= Seven && symbol <= Wild; }));
        boards.insert(drawn);
        PlayOut();
    }
    EXPECT_GT(boards.size(), 1U) << "every spin landed on the same board";
}

}  // namespace
}  // namespace gh::ingot_stack
