// The celebration of the four line games: its first second takes no tap at all, so an early tap leaves the win show
// and the celebration as they are, and a tap after that second ends both.
#include "engine/Time.h"
#include "engine/widgets/Image.h"
#include "games/slots/line_four/LineFourGame.h"
#include "rooms/GameDescriptor.h"
#include "slot/RoundChecks.h"
#include "slot/kit/CellView.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh {
namespace {

std::vector<GameKind> BuiltKinds() {
    return BuiltKindsAmong({GameKind::RetroDarling, GameKind::SkyFalcon, GameKind::Strongroom, GameKind::Wendimere});
}

class LineFourRound : public SlotRoundTest<LineFourGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }

    static void TapSpin() { Slot().mBetController->BetClick(); }

    // The state's clock as the score state hands over, and as `mark` first held in it.
    std::pair<float, float> ScoreClock(const std::function<bool()>& mark) {
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        float last = 0;
        std::optional<float> marked;
        WaitUntil("the round's end", [&] {
            if (!Slot()._S->Is<Slot_State_ScoreAnimation>()) return true;
            last = Slot().AnimRunTime;
            if (!marked && mark()) marked = last;
            return false;
        });
        return {marked.value_or(-1), last};
    }
};

TEST_P(LineFourRound, ATapInTheCelebrationsFirstSecondIsNotTakenAndALaterOneEndsIt) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    ASSERT_TRUE(Slot().mBigWinArtController->IsOpen);
    Wait(0.05);
    TapSpin();
    Wait(0.3);  // the state's clock runs at double speed: 0.7 s of the guard
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "the win show's timer runs on";
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    Wait(0.3);
    TapSpin();
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// The spin button offers its quick stop from the result's arrival until the reels have settled, and not before or
// after: the stop face is shown while the reels run.
TEST_P(LineFourRound, TheSpinButtonOffersItsQuickStopWhileTheReelsRun) {
    EXPECT_FALSE(Flags().CanQuickClick) << "at idle";
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(Flags().CanQuickClick) << "as the reels start";
    Wait(0.1);
    EXPECT_TRUE(Slot().mBetController->GetNode().Get<Image>().sprite == FindSprite("Bet_Stop")) << "its face";
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_FALSE(Flags().CanQuickClick) << "once the reels have settled";
    PlayOut();
    EXPECT_FALSE(Flags().CanQuickClick) << "at the next idle";
}

// The game's song plays from the start, before any spin, and a big win's song plays on until the next spin starts.
TEST_P(LineFourRound, TheSongIsCheckedAsTheGameStartsAndAsEachSpinStarts) {
    const AudioTag normal = Slot().cues.normalSong;
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(normal)) << "as the game starts";
    Deal("big-win");
    Play();
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(normal)) << "the win song plays on at idle";
    Deal("lose");
    Play();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(normal)) << "once the next spin has started";
}

// The round ends once the state's clock, which starts with the score, has passed half a second: at once, when nothing
// is lit. After a celebration the clock runs on, and the round ends with it; Wendimere's starts again as the
// celebration closes, and the round ends half a second later.
TEST_P(LineFourRound, TheRoundEndsOnceTheStatesClockHasPassedHalfASecond) {
    constexpr float kEndHold = 0.5f;
    constexpr float kTick = 0.05f;
    Deal("lose");
    Stake();
    EXPECT_NEAR(ScoreClock([] { return false; }).second, kEndHold, kTick) << "nothing lit holds the round";
    PlayOut();

    Deal("big-win");
    Stake();
    const auto [closed, last] = ScoreClock([seen = false]() mutable {
        seen = seen || Slot().winShow->AwardEnd;
        return seen && !Slot().winShow->AwardEnd;
    });
    ASSERT_GE(closed, 0);
    EXPECT_NEAR(last, GetParam() == GameKind::Wendimere ? kEndHold : closed, kTick);
    PlayOut();
    ExpectCreditSettled();
}

// A won round of RetroDarling, SkyFalcon or Strongroom also waits until the symbols lit for the win have played their
// win animation through once, however short its count, unless the spin button is tapped; Wendimere's doesn't wait.
TEST_P(LineFourRound, AWonRoundWaitsForItsSymbolsWinAnimationUnlessTapped) {
    constexpr float kEndHold = 0.5f;
    constexpr float kTick = 0.05f;
    const bool waits = GetParam() != GameKind::Wendimere;
    const auto sinceLit = [] { return Time::Now() - Slot().winShow->LitAt(); };
    Deal("win");
    Stake();
    const auto [counted, end] = ScoreClock([] { return MainUser().ArtWinCredit() >= MainUser().GameWinCredit(); });
    ASSERT_LT(GetAwardShowType(MainUser().GameWinCredit()), 2) << "a win without a celebration";
    ASSERT_FALSE(Slot().winShow->Lit().empty());
    ASSERT_GE(counted, 0);
    if (waits) {
        EXPECT_NEAR(sinceLit(), CellView::kWinPass, kTick) << "counted at " << counted;
    } else {
        EXPECT_NEAR(end, std::max(kEndHold, counted), kTick) << "counted at " << counted;
    }
    PlayOut();

    // A tap once the count is done, in a round whose win isn't celebrated.
    bool tapped = false;
    for (int round = 0; round < 8 && !tapped; ++round) {
        Deal("win");
        Stake();
        WaitUntil("the count", [] {
            return Slot()._S->Is<Slot_State_ScoreAnimation>() &&
                   MainUser().ArtWinCredit() >= MainUser().GameWinCredit();
        });
        if (GetAwardShowType(MainUser().GameWinCredit()) < 2) {
            TapSpin();
            WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
            EXPECT_LT(sinceLit(), CellView::kWinPass - kTick) << "a tap ends the wait";
            tapped = true;
        }
        PlayOut();
    }
    EXPECT_TRUE(tapped) << "no win without a celebration came";
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Built, LineFourRound, testing::ValuesIn(BuiltKinds()),
                         [](const auto& kind) { return EnumName(kind.param); });

// The four stand the round's win on a badge once it is counted, and put it away as the next round starts; a round that
// wins nothing leaves it away.
class LineFourWinBadge : public LineFourRound {};

TEST_P(LineFourWinBadge, TheRoundsWinStandsOnItsBadgeUntilTheNextRoundStarts) {
    const Node& badge = Slot().reels->GetNode().Child("WinShow/RoundWinText");
    EXPECT_FALSE(badge.ActiveSelf());
    Deal("win");
    Play();
    ASSERT_TRUE(badge.ActiveSelf()) << "at rest after the win";
    EXPECT_EQ(badge.Get<Text>().GetText(), ScoreText(MainUser().GameWinCredit()));
    Deal("lose");
    Stake();
    WaitUntil("the next round", [] { return !Slot().reels->AtRest(); });
    EXPECT_FALSE(badge.ActiveSelf());
    PlayOut();
    EXPECT_FALSE(badge.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Built, LineFourWinBadge, testing::ValuesIn(BuiltKinds()),
                         [](const auto& kind) { return EnumName(kind.param); });

// A spin of a series, RetroDarling's free game or SkyFalcon's bought one, starts its shown win at what the series had
// won before it, and counts up only to the spin's own win; then the win shows the series' total. A series that has
// already won as much as the spin wins goes to its total at once.
class LineFourSeriesCount : public LineFourRound {};

TEST_P(LineFourSeriesCount, ASeriesSpinCountsUpToItsOwnWinThenShowsTheTotal) {
    const bool bought = GetParam() == GameKind::SkyFalcon;
    const auto seriesTotal = [bought] { return bought ? Round().IndepGameWinAcc : Round().FreeGameTotalWin; };
    Deal(bought ? "buy" : "free-games-20");
    Stake();
    // A winning spin of the series after others have won more than two strides of its count.
    PlayUntil("a series spin after earlier wins", [&] {
        const double win = GetWinCredit_OnlySlot();
        const bool series = bought ? Round().IndepGameMode == 1 && Round().IndepGameThisRound > 1
                                   : Round().FreeGameAction && Round().FreeGameRound > 1;
        return series && Slot()._S->Is<Slot_State_RollRun>() && win > 0 && seriesTotal() - win > 2 * CountUpStride();
    });
    const double win = GetWinCredit_OnlySlot();
    const double total = seriesTotal();
    const double highestCounted = std::max(total - win, win) + CountUpStride();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    double shownTotal = -1;
    WaitUntil(
        "the count",
        [&] {
            const double shown = MainUser().ArtWinCredit();
            if (std::abs(shown - total) < 1e-6) {
                shownTotal = shown;
                return true;
            }
            EXPECT_LE(shown, highestCounted + 1e-6) << "counting past the spin's own win toward " << total;
            return !Slot()._S->Is<Slot_State_ScoreAnimation>();
        },
        kRoundTimeout);
    EXPECT_DOUBLE_EQ(shownTotal, total);
    PlayOut();
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Built, LineFourSeriesCount,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::RetroDarling, GameKind::SkyFalcon})),
                         [](const auto& kind) { return EnumName(kind.param); });
// A build may hold neither of the two.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LineFourSeriesCount);

// The first spin of a bought series takes a hundred total bets off the shown credit, even where the room's multiplier
// prices the series otherwise; its later spins take nothing.
class LineFourSeriesCredit : public LineFourRound {};

TEST_P(LineFourSeriesCredit, TheSeriesFirstSpinTakesAHundredTotalBetsOffTheShownCredit) {
    Room().IndepGameBetMulti = 80;
    const double before = MainUser().ArtCredit();
    Tap("BuyButton");
    Tap("BuyConfirm");
    const auto spinOf = [](int round) {
        return [round] {
            return Round().IndepGameMode == 1 && Round().IndepGameThisRound == round &&
                   Slot()._S->Is<Slot_State_RollRun>();
        };
    };
    if (GetParam() == GameKind::Strongroom) {
        TapSpin();  // its series waits for the tap; SkyFalcon's starts by itself after the opening
    }
    WaitUntil("the first spin", spinOf(1), kRoundTimeout);
    EXPECT_NEAR(MainUser().ArtCredit(), before - 100 * MainUser().TotalBet, 1e-6);
    const double afterFirst = MainUser().ArtCredit();
    PlayUntil("the second spin", spinOf(2), kRoundTimeout);  // Strongroom's waits for the tap
    EXPECT_GE(MainUser().ArtCredit(), afterFirst - 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Built, LineFourSeriesCredit,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::SkyFalcon, GameKind::Strongroom})),
                         [](const auto& kind) { return EnumName(kind.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LineFourSeriesCredit);

}  // namespace
}  // namespace gh
