#include <set>

#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/slots/twin_shape/TwinShapeGame.h"
#include "rooms/GameDescriptor.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::twin_shape {
namespace {

// The family's games that are built.
std::vector<GameKind> BuiltKinds() {
    return BuiltKindsAmong({GameKind::FistForm, GameKind::CanopyCarnival});
}

class TwinShapeRound : public SlotRoundTest<TwinShapeGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }

    // Seconds of the game's clock until `done`.
    double SecondsUntil(const std::string& what, const std::function<bool()>& done) {
        const double start = Time::Now();
        WaitUntil(what, done);
        return Time::Now() - start;
    }

    static bool Shows(const std::string& node) { return Sight::Find(node) != nullptr; }
};

// A paid spin that the credit can't pay asks the server for nothing, so that no round waits on a bet it refuses.
TEST_P(TwinShapeRound, ASpinTheCreditCannotPayAsksTheServerForNothing) {
    MainUser().SetCurCredit(MainUser().TotalBet / 2);
    const int dealt = RoundsDealt();
    Tap("SpinButton");
    PlayFor(2);
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_FALSE(Flags().WaitServerLock);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
}

// While the reels roll the spin button offers to stop them; then the line wins count up to the server's win, rather
// than appear at once.
TEST_P(TwinShapeRound, TheReelsCanBeStoppedAndTheWinCountsUp) {
    Deal("wild-double");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_TRUE(Flags().CanQuickClick);
    WaitForState<Slot_State_ScoreAnimation>();
    const double win = MainUser().WinCredit();
    ASSERT_GT(win, 0);
    bool between = false;
    WaitUntil("the count's end", [&] {
        const double shown = MainUser().ArtWinCredit();
        between |= shown > 0 && shown < win - 1e-9;
        return shown >= win - 1e-9;
    });
    EXPECT_TRUE(between) << "the win appeared at once";
    EXPECT_FALSE(Flags().CanQuickClick);
    PlayOut();
    ExpectCreditSettled();
}

// The winning cells play their symbol's clip while the rest stand still, and the round ends only once each clip has
// played through once; the next round puts them back at rest.
TEST_P(TwinShapeRound, TheWinningCellsPlayTheirClipAndTheRoundWaitsForIt) {
    Deal("wild-double");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    ASSERT_FALSE(Slot().outcome.wins.empty());
    std::set<int> won;
    for (const Win& win : Slot().outcome.wins) {
        won.insert(win.cells.begin(), win.cells.end());
    }
    const auto clipOf = [](int cell) {
        const Animator* clips = Slot().reels->Cell(cell).icon->GetNode().Find<Animator>();
        return clips ? std::string(clips->StateName()) : std::string("none");
    };
    const std::string symbol = std::to_string(Slot().reels->mResult.at(*won.begin()));
    WaitUntil("the clips", [&] { return clipOf(*won.begin()) == symbol; });
    const double start = Time::Now();
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (!won.contains(cell)) {
            EXPECT_NE(clipOf(cell), std::to_string(Slot().reels->mResult.at(cell))) << "cell " << cell;
        }
    }
    WaitForState<Slot_State_Reset>();
    EXPECT_GE(Time::Now() - start, 1.2 - 0.05) << "the round ended before its cells' clips";
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    for (const int cell : won) {
        EXPECT_EQ(clipOf(cell), "Idle") << "cell " << cell;
    }
    PlayOut();
}

// Without a tap a bonus game's step starts by itself: ten seconds after it could, five in auto play.
TEST_P(TwinShapeRound, ABonusStepGoesByItselfAfterTenSecondsOrFiveInAutoPlay) {
    const auto waiting = [] { return Slot().NextFeatureTap().has_value(); };
    Deal("bonus");
    Stake();
    WaitUntil("the first step", waiting);
    EXPECT_NEAR(SecondsUntil("the first step to start", [&] { return !waiting(); }), 10, 0.1);
    WaitUntil("the second step", waiting);
    UserInterfaceInfo().Auto = true;
    EXPECT_NEAR(SecondsUntil("the second step to start", [&] { return !waiting(); }), 5, 0.1);
    UserInterfaceInfo().Auto = false;
    PlayOut();
    ExpectCreditSettled();
}

// A jackpot game's reels stand still, and show the round's cells from its start.
TEST_P(TwinShapeRound, AJackpotGameShowsItsCellsWithoutASpin) {
    Play();
    const Board before = Slot().reels->mResult;
    Deal("jackpot-game");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const Board cells = SymbolsOf(Round().SlotInfo);
    ASSERT_NE(cells, before) << "the same board twice";
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_EQ(Slot().reels->Cell(cell).Symbol(), cells[cell]) << "cell " << cell;
    }
    EXPECT_TRUE(Slot().reels->AtRest());
    PlayOut();
    ExpectCreditSettled();
}

// The celebration after a bonus game holds on the state's clock, which runs on past it: the round ends as soon as
// the celebration does, without a further half second.
TEST_P(TwinShapeRound, TheRoundEndsAsTheBonusGamesCelebrationDoes) {
    Deal("bonus");
    Stake();
    const auto bonusBoard = [] { return Shows("Dojo") || Shows("Canopy"); };
    PlayUntil("the bonus game", bonusBoard);
    PlayUntil("its end", [&] { return !bonusBoard(); });
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    WaitUntil("the celebration's end", [] { return !Slot().winShow->AwardEnd; });
    EXPECT_LT(SecondsUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }), 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A whole screen holds thirty seconds of the state's clock from the start of the score, and a tap doesn't cut it.
TEST_P(TwinShapeRound, AWholeScreenHoldsItsTimeWhateverIsTapped) {
    Deal("all-over");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const double start = Time::Now();
    WaitFor("WholeScreenShow");
    Wait(3);
    Slot().點擊命令();
    WaitUntil("the show's end", [] { return !Shows("WholeScreenShow"); });
    // The state's clock runs at twice the wall clock's pace.
    EXPECT_NEAR(Time::Now() - start, 30 / 2.0, 0.1);
    // The hold has long passed the end's half second, so the round ends at once.
    EXPECT_LT(SecondsUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }), 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A screen of one symbol and an empty screen share one face of the whole-screen show, whichever symbol fills it; the
// mixed screen of a free game has the other.
TEST_P(TwinShapeRound, TheWholeScreenShowHasOneFaceForFullAndEmptyScreensAndAnotherForMixedOnes) {
    struct Face {
        std::string title;
        Sprite picture;
    };
    const auto faceOf = [this](const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitUntil("the show", [] { return Shows("WholeScreenShow"); });
        const Node& panel = Sight::Find("WholeScreenShow")->Child("Panel");
        Face face{panel.Child("Title").Get<Text>().GetText(), panel.Child("Picture").Get<Image>().sprite};
        PlayOut();
        return face;
    };
    const Face full = faceOf("all-over");
    const Face wilds = faceOf("all-wilds");
    const Face empty = faceOf("all-space");
    EXPECT_EQ(full.picture, FindSprite("WholeScreenFull"));
    for (const Face& same : {wilds, empty}) {
        EXPECT_EQ(same.title, full.title);
        EXPECT_EQ(same.picture, full.picture);
    }
    const Face mixed = faceOf("all-any-in-free-game");
    EXPECT_NE(mixed.title, full.title);
    EXPECT_EQ(mixed.picture, FindSprite("WholeScreenAny"));
}

// The spinning cells blur the eight symbols past in the base game, and the empty cell and the three best symbols in a
// free game.
TEST_P(TwinShapeRound, AFreeGameBlursFewerSymbolsPast) {
    const auto passing = [] {
        std::set<int> seen;
        for (int draw = 0; draw < 400; ++draw) {
            seen.insert(Slot().reels->spinSymbol(0));
        }
        return seen;
    };
    EXPECT_EQ(passing(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Slot().freeGame.bonusTime; });
    EXPECT_EQ(passing(), (std::set<int>{kNone, 1, 2, 3}));
    PlayOut();
}

// A free game taken up again shows its intro once more, goes on by itself, and settles the win of the round that won it
// and of every free spin, as the server paid them.
TEST_P(TwinShapeRound, AFreeGameTakenUpAgainSettlesItsWholeWin) {
    const auto& rows = Server().account().history[GetParam()];
    const std::size_t first = rows.size();
    Deal("free-games");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound >= 2; });
    KillClient();
    SignIn();
    TakeSeat(EnumName(GetParam()));
    Wait(0.5);
    EXPECT_TRUE(Shows("BannerHeadline")) << "no intro";
    const std::string freeSpinsWin = ScoreText(Round().FreeGameTotalWin);
    EXPECT_EQ(TextOf("FreeGameWin"), freeSpinsWin) << "the free spins' win alone";
    const int resumedAt = Round().FreeGameRound;
    PlayUntil("the next spin's show",
              [&] { return Round().FreeGameRound > resumedAt && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(TextOf("FreeGameWin"), freeSpinsWin) << "until the next spin's show has ended";
    PlayUntil("its end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(Slot().freeGame.bonusWin)) << "then the total";
    double settled = 0;
    PlayUntil("the settlement", [&] {
        if (Slot().freeGame.bonusTime) {
            settled = Slot().freeGame.bonusWin;
        }
        return !Slot().freeGame.bonusTime;
    });
    PlayOut();
    double paid = 0;
    for (std::size_t row = first; row < rows.size(); ++row) {
        paid += rows[row].TotalWin;
    }
    EXPECT_EQ(rows.size() - first, 9u) << "the round that won eight free spins, and the spins";
    EXPECT_NEAR(settled, paid, 1e-6);
    ExpectCreditSettled();
}

// A free game taken up again opens on the base game's song, as the scene does, and its own song comes as the intro
// ends, before the next free spin.
TEST_P(TwinShapeRound, AFreeGameTakenUpAgainTakesItsSongAsTheIntroEnds) {
    Deal("free-games");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound >= 2; });
    KillClient();
    SignIn();
    TakeSeat(EnumName(GetParam()));
    Wait(0.5);
    ASSERT_TRUE(Shows("BannerHeadline")) << "no intro";
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("NormalGame"));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying("FreeGame"));
    const int resumedAt = Round().FreeGameRound;
    WaitUntil("the next free spin's request", [] { return Flags().WaitServerLock || Flags().IsOpenGame; });
    EXPECT_EQ(Round().FreeGameRound, resumedAt);
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting("FreeGame")) << "not as the intro ended";
    PlayOut();
}

// The last free spin settles the free game before the bonus game it brings: the bonus is still to play as the
// settlement opens, the free game is over once the bonus asks for its first step, and the settled total already holds
// the bonus, as the server paid it.
TEST_P(TwinShapeRound, ABonusGameOnTheLastFreeSpinFollowsTheSettlement) {
    const auto& rows = Server().account().history[GetParam()];
    const std::size_t first = rows.size();
    Deal("bonus-on-last-free-spin");
    Stake();
    PlayUntil("the last free spin's score",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_EQ(Slot().RoundAward(), Award::Bonus);
    const auto bonusBoard = [] { return Shows("Dojo") || Shows("Canopy"); };
    bool bonusBeforeSettlement = false;
    double settled = 0;
    WaitUntil("the settlement", [&] {
        bonusBeforeSettlement |= bonusBoard();
        settled = Slot().freeGame.bonusWin;
        return !Slot().freeGame.bonusTime;
    });
    EXPECT_FALSE(bonusBeforeSettlement) << "the bonus game came first";
    PlayUntil("the bonus game", bonusBoard);
    EXPECT_FALSE(Round().FreeGameAction);
    PlayOut();
    double paid = 0;
    for (std::size_t row = first; row < rows.size(); ++row) {
        paid += rows[row].TotalWin;
    }
    EXPECT_NEAR(settled, paid, 1e-6);
    ExpectCreditSettled();
}

// The free game's end sound comes alone in FistForm, whose songs fall silent under it; in CanopyCarnival the free
// game's song plays on.
TEST_P(TwinShapeRound, TheFreeGamesEndSilencesItsSongInFistFormAlone) {
    const bool silences = GetParam() == GameKind::FistForm;
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the free game's end sound", [&] { return plays.Of("FreeGame_End") > 0; });
    EXPECT_EQ(GameAudio().IsSpecialSongPlaying("FreeGame"), !silences);
    PlayOut();
}

// Without the server the game draws its own boards of the named symbols, and pays what it reckons.
TEST_P(TwinShapeRound, InTestModeItPlaysItsOwnBoards) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    std::set<int> seen;
    for (int spin = 0; spin < 4; ++spin) {
        Play();
        const Board& board = Slot().reels->mResult;
        seen.insert(board.begin(), board.end());
        EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
    }
    EXPECT_GT(seen.size(), 3u) << "the test boards are the fixed filler";
    EXPECT_TRUE(std::ranges::all_of(seen, [](int symbol) { return symbol >= kFirstSymbol && symbol <= Wild; }));
    EXPECT_EQ(RoundsDealt(), dealt);
    Sys().IsRealResult = true;
}

INSTANTIATE_TEST_SUITE_P(Built, TwinShapeRound, testing::ValuesIn(BuiltKinds()),
                         [](const auto& kind) { return EnumName(kind.param); });

}  // namespace
}  // namespace gh::twin_shape
