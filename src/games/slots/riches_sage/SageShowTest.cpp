// What both editions show and play around the lines: the lines' wins join the shown win as they light, the last free
// spin stops the free game's song as its settlement opens, more lions in a free spin don't hold the next one back, a
// purple split plays on after a quick stop, and RichesSage5's lions bring up the suspense from the second lion's reel
// on.
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

struct Edition {
    const char* game;
    GameKind kind;
    bool normalSongAtSettlementsClose;
};

void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.game;
}

class SageShows : public ClientTest, public testing::WithParamInterface<Edition> {
protected:
    void SetUp() override {
        if (!Server().Describe(GetParam().kind)) GTEST_SKIP() << GetParam().game << " is not built";
        SignIn();
        Enter(GetParam().game);
    }
    static SlotGame& Game() { return *Scenes::Find<SlotGame>(); }
    // Playing, and not on its way out.
    static bool Sounding(std::string_view song) {
        return std::ranges::any_of(GameAudio().Player().SoundingNow(AudioInfo::AudioType::music),
                                   [song](const auto& playing) { return playing.name == song && !playing.fadingOut; });
    }
};

TEST_P(SageShows, TheLinesWinsJoinTheShownWinAsTheyLight) {
    Deal("win");
    Stake();
    WaitUntil("the lines", [] { return !Game().winShow->Lit().empty(); });
    double lines = 0;
    for (const Win& win : Game().outcome.wins) lines += win.amount;
    ASSERT_GT(lines, 0);
    EXPECT_GE(MainUser().ArtWinCredit(), lines - 1e-9);
    PlayOut();
    ExpectCreditSettled();
}

TEST_P(SageShows, TheLastFreeSpinStopsTheFreeSongAsItsSettlementOpens) {
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return GameAudio().IsSoundPlaying("FreeGame_End"); });
    EXPECT_FALSE(Sounding("FreeGame"));
    EXPECT_TRUE(Game().banner->IsOpen());
    SoundPlays plays;
    PlayUntil("the settlement's close", [] { return !Game().banner->IsOpen(); });
    EXPECT_EQ(plays.Of("NormalGame"), GetParam().normalSongAtSettlementsClose ? 1 : 0);
    PlayOut();
    Wait(1);
    EXPECT_TRUE(Sounding("NormalGame")) << "at the idle after it";
    ExpectCreditSettled();
}

TEST_P(SageShows, MoreLionsInAFreeSpinDontHoldTheNextOneBack) {
    Deal("retrigger");
    Stake();
    SoundPlays plays;
    PlayUntil("the spins added", [&] { return plays.Of("FreeGame_Add") > 0; });
    const double added = Time::Now();
    PlayUntil("the next free spin", [] { return !Game().reels->AtRest(); });
    EXPECT_LT(Time::Now() - added, 0.5);
    EXPECT_TRUE(Game().banner->IsOpen()) << "the spins added show over it";
    PlayOut();
    ExpectCreditSettled();
}

// The purple Fa on cell 7 splits over two waits of 1.8 s before the board shows its halves. The tap that stopped the
// reels leaves that to play; a tap in the score cuts it short.
TEST_P(SageShows, OnlyATapInTheScoreCutsThePurpleSplitShort) {
    constexpr int kPurpleCell = 7, kSilverFa = 10;
    const auto split = [] { return Game().reels->Cell(kPurpleCell).Symbol() == kSilverFa; };
    const auto stakeAndStopTheReels = [this] {
        Stake();
        PlayUntil("the reels", [] { return Game()._S->Is<Slot_State_RollRun>(); });
        Tap("SpinButton");
        PlayUntil("the score", [] { return Game()._S->Is<Slot_State_ScoreAnimation>(); });
    };
    Deal("purple-horizontal");
    stakeAndStopTheReels();
    const double score = Time::Now();
    PlayUntil("the split", split);
    EXPECT_GT(Time::Now() - score, 2 * 1.8 - 0.1);
    PlayOut();

    Deal("purple-horizontal");
    stakeAndStopTheReels();
    Wait(0.3);
    ASSERT_FALSE(split());
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_TRUE(split());
    PlayOut();
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Games, SageShows,
                         testing::Values(Edition{"RichesSage2", GameKind::RichesSage2, false},
                                         Edition{"RichesSage5", GameKind::RichesSage5, true}),
                         [](const auto& info) { return std::string(info.param.game); });

// Two lions on reels 0 and 1 hold no reel back, but each reel that lands from the second lion's on sounds the suspense
// and frames the next, up to the last.
using RichesSage5Suspense = ClientTest;

TEST_F(RichesSage5Suspense, FollowsTheSecondLionsReel) {
    if (!Server().Describe(GameKind::RichesSage5)) GTEST_SKIP() << "RichesSage5 is not built";
    SignIn();
    Enter("RichesSage5");
    Deal("two-lions");
    SoundPlays plays;
    Stake();
    std::set<int> framed;
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    WaitUntil("the spin", [&] { return !reels.AtRest(); });
    const double start = Time::Now();
    WaitUntil("the landing", [&] {
        for (int reel = 0; reel < 5; ++reel) {
            if (reels.GetNode().Child(fmt::format("Reel{}Hint", reel)).ActiveSelf()) framed.insert(reel);
        }
        return reels.AtRest();
    });
    EXPECT_EQ(framed, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(plays.Of("Lion_Axis"), 3);
    EXPECT_LT(Time::Now() - start, 2.5) << "no reel is held";
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
