#include "engine/Scenes.h"
#include "games/slots/FrontierGulch3H/Sounds.h"
#include "games/slots/duel_line/DuelLineGame.h"
#include "net/SocketController.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::duel_line {
namespace {

class FrontierGulch3HRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FrontierGulch3H");
    }

    std::string FreeTime() { return TextOf("FreeTimeText"); }
};

// The series length is taken when the player taps for a spin: the free spins start by themselves, so a series shows
// at the tap after it.
TEST_F(FrontierGulch3HRound, TheFreeTimeTextTakesTheSeriesLengthAtThePlayersTap) {
    EXPECT_EQ(FreeTime(), "");
    Deal("free-games");
    Stake();
    PlayOut();
    const int series = Round().FreeGameRoundTotal;
    ASSERT_GT(series, 0);
    EXPECT_EQ(FreeTime(), "") << "no series when the player tapped";

    Deal("lose");
    Stake();
    EXPECT_EQ(FreeTime(), fmt::format("Free games {}", series));
    PlayOut();
}

// The normal song comes back once, as the settlement opens, and plays on when the settlement closes.
TEST_F(FrontierGulch3HRound, TheNormalSongReturnsOnceWithTheSettlement) {
    using frontier_gulch3h::FrontierGulch3H_Song;
    const auto settling = [] { return Scenes::Find<DuelLineGame>()->banner->IsOpen() && !Round().FreeGameAction; };
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", settling, 300);
    EXPECT_EQ(plays.Of(FrontierGulch3H_Song::FG3H_NormalGameBGM), 1);
    plays.Clear();
    WaitUntil("the settlement's close", [&] { return !settling(); }, 10);
    Wait(0.5);
    EXPECT_EQ(plays.Of(FrontierGulch3H_Song::FG3H_NormalGameBGM), 0) << "the song started over";
    PlayOut();
}

}  // namespace
}  // namespace gh::duel_line
