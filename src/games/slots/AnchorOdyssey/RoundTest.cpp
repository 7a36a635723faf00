// The free game as the player meets it: its box comes up once its opening is over.
#include <set>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "core/audio/SysAudio.h"
#include "engine/Scenes.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/Banner.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 120;

class AnchorOdysseyRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AnchorOdyssey");
    }
};

// The reels stand 192 apart, the outer ones at 384.5 from the middle, and 30 below the middle of the room between
// the tool plane and the bet bar.
TEST_F(AnchorOdysseyRound, TheReelsStand192ApartAndLow) {
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    const float columns[] = {-384.5f, -192, 0, 192, 384.5f};
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_NEAR(reels.CellPosition(3 * reel).x, columns[reel], 0.01) << "reel " << reel;
    }
    constexpr float kRoomsMiddle = 18;  // between the tool plane and the bet bar, on a lying screen
    EXPECT_FLOAT_EQ(Scenes::FindNode("Stage", true)->position.y, kRoomsMiddle - 30);
}

// The round that opens the free game is still a plain round: its win is celebrated for its kind's time.
TEST_F(AnchorOdysseyRound, TheRoundThatOpensTheFreeGameCelebratesItsOwnWin) {
    const auto celebrating = [] { return Scenes::Find<SlotGame>()->winShow->AwardEnd; };
    Deal("free-games");
    Stake();
    WaitUntil(
        "the round's show", [] { return Scenes::Find<SlotGame>()->_S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
    const float seconds = GetAwardShowTime(GetAwardShowType());
    ASSERT_GT(seconds, 0) << "three scatters pay";
    WaitUntil("the celebration", celebrating);
    const double start = Time::Now();
    WaitUntil("its end", [&] { return !celebrating(); });
    EXPECT_GE(Time::Now() - start, seconds - 0.05);
    EXPECT_FALSE(IsFreeSpin());
    PlayOut();
    ExpectCreditSettled();
}

// The round's win counts up in the WIN box while its lines show, and a tap shows it whole.
TEST_F(AnchorOdysseyRound, TheRoundsWinCountsUpUntilATapShowsItWhole) {
    for (const bool tap : {false, true}) {
        Deal("big-win");
        Stake();
        WaitUntil("the show", [] { return Scenes::Find<SlotGame>()->_S->Is<Slot_State_ScoreAnimation>(); });
        const double win = MainUser().GameWinCredit();
        ASSERT_GT(win, 0);
        Wait(0.1);
        EXPECT_GT(MainUser().ArtWinCredit(), 0) << tap;
        EXPECT_LT(MainUser().ArtWinCredit(), win) << tap;
        if (tap) {
            Tap("SpinButton");
            Wait(0.05);
            EXPECT_EQ(MainUser().ArtWinCredit(), win);
        } else {
            WaitUntil("the whole win", [&] { return MainUser().ArtWinCredit() == win; });
        }
        PlayOut();
    }
    ExpectCreditSettled();
}

// Each winning line writes its own win, two that end on one cell as well, each in a place of its own.
TEST_F(AnchorOdysseyRound, EachLineWritesItsOwnWin) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("lines-on-one-cell");
    Stake();
    WaitUntil("the wins", [&] { return !game.winShow->Lit().empty(); });
    std::multiset<std::string> wins;
    for (const Win& win : game.outcome.wins) {
        wins.insert(ScoreText(win.amount));
    }
    if (game.outcome.scatters.isWin) {
        wins.insert(ScoreText(game.outcome.scatters.amount));
    }
    std::multiset<std::string> written;
    std::set<std::pair<float, float>> places;
    const Node& tags = game.reels->GetNode().Child("WinShow/Tags");
    for (int index = 0; index < tags.ChildCount(); ++index) {
        written.insert(tags.Child(index).Get<Text>().GetText());
        places.insert({tags.Child(index).position.x, tags.Child(index).position.y});
    }
    EXPECT_EQ(written, wins);
    EXPECT_EQ(std::ssize(places), tags.ChildCount());
    PlayOut();
}

// The numbers of the winning lines stand out beside the reels through the show, until the next spin.
TEST_F(AnchorOdysseyRound, TheWinningLinesNumbersStandOutUntilTheNextSpin) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const Node& marks = game.reels->GetNode().Child("LineMarks");
    const auto standsOut = [&](int line) { return marks.Child(line - 1).scale.x > 1; };
    Deal("lines-on-one-cell");
    Stake();
    WaitUntil("the wins", [&] { return !game.winShow->Lit().empty(); });
    std::set<int> winning;
    for (const Win& win : game.outcome.wins) {
        winning.insert(win.line);
    }
    ASSERT_FALSE(winning.empty());
    for (int line = 1; line <= marks.ChildCount(); ++line) {
        EXPECT_EQ(standsOut(line), winning.contains(line)) << line;
    }
    PlayOut();
    EXPECT_TRUE(standsOut(*winning.begin())) << "through the rest of the round";
    Deal("lose");
    Stake();
    WaitUntil("the spin", [&] { return game._S->Is<Slot_State_RollRun>(); });
    for (int line = 1; line <= marks.ChildCount(); ++line) {
        EXPECT_FALSE(standsOut(line)) << line;
    }
    PlayOut();
}

// A tap that brings a held reel down at once leaves its roll sounding.
TEST_F(AnchorOdysseyRound, ATapDuringAHoldLeavesTheReelRollSounding) {
    const auto rolling = [] { return GameAudio().IsSoundPlaying(AudioTag("AO_reelroll")); };
    Deal("anticipation");
    Stake();
    WaitUntil("the held reel's roll", rolling);
    Tap("SpinButton");
    Wait(0.05);
    EXPECT_TRUE(Scenes::Find<SlotGame>()->reels->getResult);
    EXPECT_TRUE(rolling());
    PlayOut();
}

// A line with a wild sounds the line's own win first and the wild's after it, the line's not waiting for the wild's.
TEST_F(AnchorOdysseyRound, AWildLineSoundsTheLinesWinThenTheWilds) {
    std::vector<std::string> wins;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name.starts_with("AO_symbol_")) wins.push_back(info.clip.name);
    });
    Deal("wild");
    Stake();
    PlayOut();
    EXPECT_EQ(wins, (std::vector<std::string>{"AO_symbol_normal", "AO_symbol_wild"}));
}

TEST_F(AnchorOdysseyRound, TheFreeGamesBoxComesUpWhenItsOpeningIsOver) {
    const auto box = [] { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); };
    const auto announced = [] { return Scenes::Find<Banner>()->IsOpen(); };
    Deal("free-games");
    Stake();
    WaitUntil("the opening", [&] { return Round().FreeGameAction && announced(); }, kGameTimeout);
    EXPECT_FALSE(box()) << "the title stays up meanwhile";
    WaitUntil("the end of the opening", [&] { return !announced(); });
    EXPECT_TRUE(box());
    PlayOut();
    ExpectCreditSettled();
}

class AnchorOdysseyOffline : public ClientTest {
protected:
    void SetUp() override { EnterInTestMode("AnchorOdyssey"); }
};

TEST_F(AnchorOdysseyOffline, ItPlaysInARoomOfItsOwnOfOneToFifteenLines) {
    EXPECT_EQ(Room().BetUnit.size(), 20U);
    EXPECT_EQ(Room().LineMinLimit(), 1);
    EXPECT_EQ(Room().LineMaxLimit, 15);
}

TEST_F(AnchorOdysseyOffline, ItsReelsAndWinsAreSilent) {
    const SoundPlays plays;
    Deal("wild");
    Stake();
    PlayOut();
    for (const char* sound : {"AO_reelstart", "AO_reelstop", "AO_symbol_normal", "AO_symbol_wild"}) {
        EXPECT_EQ(plays.Of(sound), 0) << sound;
    }
}

}  // namespace
}  // namespace gh
