#include <set>

#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "games/slots/maiden_line/MaidenGame.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "slot/SlotStates.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::maiden_line {
namespace {

class MaidenRound : public ClientTest {
protected:
    void SetUp() override {
        // The line's rounds are played in both of its games.
        if (BuiltKindsAmong({GameKind::CrimsonMaiden, GameKind::MoonlitSpecter}).size() < 2) {
            GTEST_SKIP() << "a build without both maiden games";
        }
        SignIn();
        Enter("CrimsonMaiden");
    }

    static MaidenGame& Slot() { return *Scenes::Find<MaidenGame>(); }
};

// The stops wait for the open again, which a tap ends at once, its reel landed and its symbols turned as they turn
// when the open again plays out.
TEST_F(MaidenRound, ATapLandsAnOpenAgainAtOnceWithItsOverlays) {
    Deal("open-again");
    Stake();
    PlayUntil("the open again", [] { return Slot().maidenBusy; });
    const double start = Time::Now();
    Slot().點擊命令();
    PlayUntil("the reels at rest", [] { return Slot().reels->AtRest(); });
    EXPECT_LT(Time::Now() - start, 1);
    EXPECT_EQ(Slot().NowEndSpecialGame, maiden_line::Stage::OpenAgain);
    for (int cell : kGrid.CellsOf(2)) {
        EXPECT_EQ(Slot().reels->Cell(cell).Symbol(), Wildx2);
        const Animator* moves = Slot().reels->Cell(cell).face->Find<Animator>();
        EXPECT_TRUE(moves != nullptr && moves->IsIn("Land")) << "cell " << cell << " did not turn";
    }
    PlayOut();
    ExpectCreditSettled();
}

// A tap while a gift is pending ends the changes at once, but the full board's panel, begun with it, still shows
// whole before the round ends.
TEST_F(MaidenRound, ATapDuringAGiftStillShowsTheFullBoardWhole) {
    Deal("full-board-given");
    Stake();
    PlayUntil("the gift", [] { return Slot().maidenBusy; });
    Slot().點擊命令();
    const Node& panel = *Scenes::FindNode("FullBoard", true);
    PlayUntil("the panel", [&] { return panel.ActiveSelf(); });
    const double shown = Time::Now();
    PlayOut();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_GE(Time::Now() - shown, FullBoardSeconds(Hero3));
    ExpectCreditSettled();
}

// While a cell rolls it shows only symbols 1 to 6: a wild or the scatter shows only from its landing on.
TEST_F(MaidenRound, ARollingCellShowsOnlyTheFirstSixSymbols) {
    std::set<int> rolled;
    Slot().reels->spinSymbol = [&rolled, roll = Slot().reels->spinSymbol](int cell) {
        return *rolled.insert(roll(cell)).first;
    };
    for (int spin = 0; spin < 3; ++spin) {
        Deal("lose");
        Stake();
        PlayOut();
    }
    ASSERT_GT(rolled.size(), 1u);
    EXPECT_GE(*rolled.begin(), Hero1);
    EXPECT_LE(*rolled.rbegin(), Item6);
}

// The free game's box writes its record's multiplier, which is never set: 0, whatever the server's.
TEST_F(MaidenRound, TheFreeGameBoxWritesItsRecordsMultiplier) {
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    Wait(0.1);
    ASSERT_GE(Round().FreeGameMultiplier, 1);
    EXPECT_EQ(TextOf("FreeGameMultiplier"), "0");
    PlayOut();
}

class MoonlitSpecterRound : public ClientTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::MoonlitSpecter}).empty()) GTEST_SKIP() << "MoonlitSpecter is not built";
        SignIn();
        Enter("MoonlitSpecter");
    }

    static MaidenGame& Slot() { return *Scenes::Find<MaidenGame>(); }
};

struct MaidenGameName {
    GameKind kind;
    const char* name;
};

class MaidenBox : public ClientTest, public ::testing::WithParamInterface<MaidenGameName> {
protected:
    static MaidenGame& Slot() { return *Scenes::Find<MaidenGame>(); }
};

// Each maiden game's free-game box holds its three figures, each under its caption inside the box, the multiplier last.
TEST_P(MaidenBox, HoldsItsMultiplierUnderItsCaption) {
    if (BuiltKindsAmong({GetParam().kind}).empty()) GTEST_SKIP() << GetParam().name << " is not built";
    SignIn();
    Enter(GetParam().name);
    Deal("free-games");
    Stake();
    PlayUntil("the free spins", [] { return IsFreeSpin() && !Slot().reels->AtRest(); });
    const Rect box = Scenes::FindNode("FreeGameBox")->WorldRect();
    float lowest = box.max.y;
    for (const char* name : {"FreeSpinsLeftCaption", "FreeSpinsLeft", "FreeGameWinCaption", "FreeGameWin",
                             "FreeGameMultiplierCaption", "FreeGameMultiplier"}) {
        const Node* node = Scenes::FindNode(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_TRUE(node->ActiveInHierarchy()) << name;
        const Rect rect = node->WorldRect();
        EXPECT_TRUE(box.Contains(rect.min) && box.Contains(rect.max)) << name << " stands out of the box";
        EXPECT_LT(rect.Centre().y, lowest) << name << " out of order";
        lowest = rect.Centre().y;
    }
    EXPECT_EQ(TextOf("FreeGameMultiplier"), "0");
    PlayOut();
}

INSTANTIATE_TEST_SUITE_P(Built, MaidenBox,
                         ::testing::Values(MaidenGameName{GameKind::CrimsonMaiden, "CrimsonMaiden"},
                                           MaidenGameName{GameKind::MoonlitSpecter, "MoonlitSpecter"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The kiss writes the scatter into the shown board, and that third scatter wins the free games.
TEST_F(MaidenRound, TheKissTurnsItsCellIntoTheThirdScatter) {
    Deal("love-third-scatter");
    Stake();
    PlayUntil("the kiss", [] { return Slot().SpecialAnim == 4; });
    EXPECT_EQ(Slot().reels->mResult.at(13), Scatter);
    EXPECT_TRUE(Slot().evaluation.judgedChanged);
    EXPECT_TRUE(Slot().outcome.scatters.isWin);
    PlayOut();
    ExpectCreditSettled();
}

// CrimsonMaiden's kiss puts the scatter in its cell at once, the kissed symbol fading away over it.
TEST_F(MaidenRound, CrimsonMaidensKissFadesTheSymbolAwayOverTheScatter) {
    Deal("love");
    Stake();
    PlayUntil("the stops", [] { return Slot().reels->AtRest(); });
    const int kissed = Slot().reels->Cell(13).Symbol();
    ASSERT_NE(kissed, Scatter);
    PlayUntil("the kiss's hit", [] { return Scenes::FindNode("FadingSymbol") != nullptr; });
    EXPECT_EQ(Slot().reels->Cell(13).Symbol(), Scatter);
    EXPECT_EQ(Slot().reels->mResult.at(13), Scatter);
    EXPECT_EQ(Scenes::FindNode("FadingSymbol")->Parent(), &Slot().reels->Cell(13).GetNode());
    PlayOut();
    ExpectCreditSettled();
}

// MoonlitSpecter's kiss flies once the heroine, at twice her pace, has blown it; the kissed symbol fades away over
// its cell and the scatter fades in beneath it a moment later.
TEST_F(MaidenRound, MoonlitSpectersKissFadesTheSymbolIntoTheScatter) {
    Leave();
    Enter("MoonlitSpecter");
    Deal("love");
    Stake();
    PlayUntil("the heroine's kiss", [] { return Slot().QYLoveDone; });
    const double blown = Time::Now();
    const int kissed = Slot().reels->Cell(13).Symbol();
    PlayUntil("the kiss's hit", [] { return Scenes::FindNode("FadingSymbol") != nullptr; });
    EXPECT_NEAR(Time::Now() - blown, 0.5, 0.1) << "the kiss flies at twice the pace";
    EXPECT_NE(kissed, Scatter);
    EXPECT_EQ(Slot().reels->Cell(13).Symbol(), kissed) << "the scatter waits for the fade";
    Wait(0.2);
    EXPECT_EQ(Slot().reels->mResult.at(13), Scatter);
    EXPECT_EQ(Slot().reels->Cell(13).Symbol(), Scatter);
    PlayUntil("the kiss's end", [] { return Slot().SpecialAnim == 4; });
    EXPECT_EQ(Scenes::FindNode("FadingSymbol"), nullptr);
    EXPECT_FLOAT_EQ(Scenes::FindNode("Heroine")->Get<Animator>().speed, 1);
    PlayOut();
    ExpectCreditSettled();
}

// MoonlitSpecter's heroine moves a second after the stops of a spin without a win. A tap that ends one spin's stops
// early keeps that spin's call from her, not every later spin's.
TEST_F(MaidenRound, MoonlitSpectersHeroineIdlesAfterAQuietSpinEvenAfterATap) {
    Leave();
    Enter("MoonlitSpecter");
    Deal("open");
    Stake();
    PlayUntil("the open", [] { return Slot().maidenBusy; });
    Slot().點擊命令();
    PlayOut();
    Deal("lose");
    Stake();
    PlayUntil("the stops", [] { return Slot().reels->AtRest() && Slot().SpecialAnim == 2; });
    PlayUntil("the heroine's call", [] { return Slot().IsInvoking("HeroineIdle"); });
    EXPECT_FALSE(Slot().QYLoveDone);
    PlayOut();
}

// Three scatters pay nothing, but they win: MoonlitSpecter's heroine stays still after them.
TEST_F(MaidenRound, MoonlitSpectersHeroineStaysStillAfterScattersThatPayNothing) {
    Leave();
    Enter("MoonlitSpecter");
    Deal("free-games-scatters-alone");
    Stake();
    PlayUntil("the stops", [] { return Slot().reels->AtRest() && Slot().SpecialAnim == 2; });
    Frame();
    ASSERT_TRUE(Slot().outcome.scatters.isWin);
    ASSERT_EQ(Slot().outcome.Total(), 0);
    EXPECT_FALSE(Slot().IsInvoking("HeroineIdle"));
    PlayOut();
    ExpectCreditSettled();
}

// A full board pays, but it marks no line and no scatter as won: MoonlitSpecter's heroine still moves a second after
// it.
TEST_F(MaidenRound, MoonlitSpectersHeroineIdlesAfterAFullBoard) {
    Leave();
    Enter("MoonlitSpecter");
    Deal("full-board");
    Stake();
    PlayUntil("the full board's end", [] { return Slot().reels->AtRest() && Slot().SpecialAnim == 4; });
    Frame();
    ASSERT_TRUE(Slot().evaluation.allSame);
    ASSERT_GT(Slot().outcome.Total(), 0);
    EXPECT_TRUE(Slot().IsInvoking("HeroineIdle"));
    PlayOut();
    ExpectCreditSettled();
}

// A free game leaves the exit free, save one of MoonlitSpecter's that the player comes back to; that one is released
// as it ends.
TEST_F(MaidenRound, OnlyMoonlitSpecterLocksTheExitOfAFreeGameComeBackTo) {
    const auto exitLocked = [] { return MainPlaneManager::Instance()->ExitButton.IsLock; };
    for (const auto& [game, locks] : {std::pair{"CrimsonMaiden", false}, std::pair{"MoonlitSpecter", true}}) {
        SCOPED_TRACE(game);
        Leave();
        Enter(game);
        Deal("free-games");
        Stake();
        PlayUntil("the first free spin", [] { return Round().FreeGameRound >= 1; });
        EXPECT_TRUE(Slot().freeGame.bonusTime);
        EXPECT_FALSE(exitLocked()) << "as the free game was won";
        KillClient();
        SignIn();
        TakeSeat(game);
        ASSERT_TRUE(Slot().freeGame.bonusTime);
        EXPECT_EQ(exitLocked(), locks);
        PlayOut();
        EXPECT_FALSE(Slot().freeGame.bonusTime);
        EXPECT_FALSE(exitLocked());
        ExpectCreditSettled();
    }
}

// The trigger spin is charged, its free spins are not, and a retrigger of two grows the count on the server's total.
TEST_F(MaidenRound, AnExtensionGrowsTheFreeGameOnTheServersCount) {
    Deal("free-games-extended-by-2");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    const int granted = Slot().freeGame.total;
    const double balance = Server().account().balance;
    PlayUntil("the extension", [&] { return Slot().freeGame.total > granted; });
    EXPECT_EQ(Slot().freeGame.total, granted + 2);
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_GE(Server().account().balance, balance) << "no free spin was charged";
    ExpectCreditSettled();
}

// The last free spin's end panel comes two seconds after the reels' part has ended, here the kiss.
TEST_F(MaidenRound, TheEndPanelComesTwoSecondsAfterTheLastSpinsKiss) {
    Deal("free-games-last-round-love");
    Stake();
    PlayUntil("the last free spin's kiss", [] {
        return Slot().freeGame.bonusTime && Round().FreeGameRound == Round().FreeGameRoundTotal &&
               Slot().SpecialAnim == 4;
    });
    const double kissed = Time::Now();
    PlayUntil("the end panel", [] { return GameAudio().IsSoundPlaying("CM_FreeGameEnd"); });
    EXPECT_NEAR(Time::Now() - kissed, 2, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// The last free spin's win counts into the shown credit while the end panel shows, not once the panel has closed.
TEST_F(MaidenRound, TheLastFreeSpinsWinCountsUpUnderTheEndPanel) {
    Deal("free-games");
    Stake();
    PlayUntil("the last but one free spin",
              [] { return Slot().freeGame.bonusTime && Round().FreeGameRoundTotal - Round().FreeGameRound == 1; });
    Deal("win");
    PlayUntil("the end panel", [] { return GameAudio().IsSoundPlaying("CM_FreeGameEnd"); });
    Wait(1);
    ASSERT_NE(Slot().FreeGameAnim, 0) << "the end panel still shows";
    ASSERT_GT(MainUser().GameWinCredit(), 0) << "the last free spin won";
    ExpectCreditSettled();
    PlayOut();
    ExpectCreditSettled();
}

// More free games play the opening film again in CrimsonMaiden. MoonlitSpecter plays it only where the free game was
// come back to, its opening not seen there; without the film no banner tells of the added spins, only the count.
TEST_F(MaidenRound, AnExtensionPlaysTheOpeningFilmWhereItWasNotSeen) {
    for (const auto& [game, comeBack, film] : {std::tuple{"CrimsonMaiden", false, true},
                                               {"CrimsonMaiden", true, true},
                                               {"MoonlitSpecter", false, false},
                                               {"MoonlitSpecter", true, true}}) {
        SCOPED_TRACE(fmt::format("{}{}", game, comeBack ? " come back to" : ""));
        Leave();
        Enter(game);
        Deal("free-games-extended-by-1");
        Stake();
        PlayUntil("the first free spin", [] { return Round().FreeGameRound >= 1; });
        if (comeBack) {
            KillClient();
            SignIn();
            TakeSeat(game);
            ASSERT_TRUE(Slot().freeGame.bonusTime);
        }
        const int granted = Slot().freeGame.total;
        bool filmed = false, bannered = false;
        const auto watch = [&] {
            const Node* opening = Scenes::FindNode("FreeOpening", true);
            filmed = filmed || (opening != nullptr && opening->ActiveSelf());
            bannered = bannered || Sight::Find("BannerCard") != nullptr;
        };
        PlayUntil("the extension", [&] {
            watch();
            return Slot().freeGame.total > granted;
        });
        // The film and the banner after it take 2.8 s.
        PlayUntil("the extension's opening", [&, from = Time::Now()] {
            watch();
            return Time::Now() - from > 3;
        });
        EXPECT_EQ(filmed, film);
        EXPECT_EQ(bannered, film);
        PlayOut();
        ExpectCreditSettled();
    }
}

// MoonlitSpecter's opening film takes the round's win and the spins left away until it ends; CrimsonMaiden's plays over
// them. Here the film of an extension, in a free game come back to before its first spin, whose round wins.
TEST_F(MaidenRound, MoonlitSpectersFilmHidesTheRoundsWinAndTheSpinsLeft) {
    for (const auto& [game, hides] : {std::pair{"CrimsonMaiden", false}, std::pair{"MoonlitSpecter", true}}) {
        SCOPED_TRACE(game);
        Leave();
        Enter(game);
        Deal("free-games-extended-paying");
        Stake();
        PlayUntil("the free game's opening", [] { return Slot().freeGame.bonusTime && Slot().FreeGameAnim == 0; });
        KillClient();
        SignIn();
        TakeSeat(game);
        ASSERT_TRUE(Slot().freeGame.bonusTime);
        const auto film = [] {
            const Node* opening = Scenes::FindNode("FreeOpening", true);
            return opening != nullptr && opening->ActiveSelf();
        };
        PlayUntil("the film", film);
        ASSERT_GT(Slot().LocalTotalWin, 0) << "the extending round wins";
        Wait(0.5);
        ASSERT_TRUE(film());
        EXPECT_EQ(Sight::Find("RoundWinText") == nullptr, hides);
        EXPECT_EQ(Sight::Find("FreeSpinsLeft") == nullptr, hides);
        PlayUntil("the film's end", [&film] { return !film(); });
        EXPECT_EQ(TextOf("RoundWinText"), ScoreText(Slot().LocalTotalWin));
        EXPECT_NE(Sight::Find("FreeSpinsLeft"), nullptr);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The end panel names the game's and the feature's win, and draws them smaller as their figures grow longer; the total
// keeps its size.
TEST_F(MaidenRound, TheEndPanelShrinksTheLongerWins) {
    for (const auto& [amount, figure, scale] : {std::tuple{999.99, "999.99", 0.8f},
                                                {1000.0, "1,000.00", 0.65f},
                                                {10000.0, "10,000.00", 0.65f},
                                                {100000.0, "100,000.00", 0.5f}}) {
        SCOPED_TRACE(figure);
        const BannerText text = EndPanelText(amount, 1);
        ASSERT_EQ(text.rows.size(), 2u);
        EXPECT_EQ(text.rows[0].value, figure);
        EXPECT_EQ(text.rows[0].valueWidthScale, scale);
        EXPECT_EQ(text.rows[0].valueHeightScale, scale);
        EXPECT_EQ(text.rows[1].valueWidthScale, 0.8f) << "the feature's 1.00";
        EXPECT_EQ(text.rows[0].caption.Str(), "Game win");
        EXPECT_EQ(text.rows[1].caption.Str(), "Feature win");
        const BannerText feature = EndPanelText(1, amount);
        EXPECT_EQ(feature.rows[1].valueHeightScale, scale);
        EXPECT_EQ(feature.headlineScale, 1) << "the total keeps its size";
    }
}

// The free game's opening buzzes the device once, as its background comes.
TEST_F(MaidenRound, TheFreeGamesOpeningBuzzesOnce) {
    Deal("free-games");
    Stake();
    const int before = VibrationRequests();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    EXPECT_EQ(VibrationRequests(), before + 1);
    PlayOut();
    ExpectCreditSettled();
}

// Turbo is off while the free game runs, and on again after it. The spin that wins it keeps turbo to its end.
TEST_F(MaidenRound, AFreeGameTurnsTurboOffUntilItEnds) {
    UserInterfaceInfo().IsQuick = true;
    Deal("free-games");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    EXPECT_TRUE(UserInterfaceInfo().IsQuick) << "through the winning spin's show";
    PlayUntil("the first free spin", [] { return Round().FreeGameRound >= 1; });
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    PlayOut();
    EXPECT_TRUE(UserInterfaceInfo().IsQuick);
    UserInterfaceInfo().IsQuick = false;
    ExpectCreditSettled();
}

// Free spins follow one another half a second apart, and a tap in that half second starts the next one at once.
TEST_F(MaidenRound, ATapBetweenFreeSpinsStartsTheNextAtOnce) {
    Deal("free-games-last-round-love");
    Stake();
    const auto scoring = [](int round) {
        return [round] { return Round().FreeGameRound == round && Slot()._S->Is<Slot_State_ScoreAnimation>(); };
    };
    const auto idle = [] { return Slot()._S->Is<Slot_State_Reset>(); };
    const auto rolling = [] { return Slot()._S->Is<Slot_State_RollRun>(); };
    PlayUntil("the first free spin's score", scoring(1));
    PlayUntil("its end", idle);
    double from = Time::Now();
    PlayUntil("the second free spin", rolling);
    EXPECT_NEAR(Time::Now() - from, 0.5, 0.1) << "by itself";
    PlayUntil("the second free spin's score", scoring(2));
    PlayUntil("its end", idle);
    from = Time::Now();
    Slot().點擊命令();
    PlayUntil("the third free spin", rolling);
    EXPECT_LT(Time::Now() - from, 0.3) << "at the tap";
    PlayOut();
    ExpectCreditSettled();
}

// A tap during a free spin's win show doesn't count: the spin still ends only after its lines' voice, 1.2 seconds
// after the lines light.
TEST_F(MaidenRound, ATapDuringAFreeSpinsShowLetsTheLinesVoiceEnd) {
    Deal("free-games");
    Stake();
    const auto lit = [] {
        return Slot().freeGame.bonusTime && Round().FreeGameRound >= 1 && !Slot().outcome.wins.empty() &&
               Slot().winShow->bingoAnimPlay;
    };
    PlayUntil("a free spin's lines", lit);
    const double from = Time::Now();
    Wait(0.15);
    Slot().點擊命令();
    PlayUntil("its end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_GE(Time::Now() - from, 1.15);
    PlayOut();
    ExpectCreditSettled();
}

// A free game come back to turns turbo off, and keeps it off after its end: it was not won with turbo on here.
TEST_F(MaidenRound, AFreeGameComeBackToLeavesTurboOffAfterIt) {
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound >= 1; });
    KillClient();
    SignIn();
    UserInterfaceInfo().IsQuick = true;
    TakeSeat("CrimsonMaiden");
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    ExpectCreditSettled();
}

// Auto play stops for a free game and comes back after it with the rounds it had left, turbo with it.
TEST_F(MaidenRound, AutoPlayComesBackAfterAFreeGameWithItsRoundsLeft) {
    Deal("free-games");
    Deal("lose");
    Tap("TurboButton");
    Tap("AutoButton");
    Tap("SpinButton");
    PlayUntil("the trigger's reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    const int left = UserInterfaceInfo().AutoTime;
    PlayUntil("a free spin", [] { return Round().FreeGameRound == 1; });
    EXPECT_FALSE(CheckQuick() || UserInterfaceInfo().CheckAuto());
    PlayUntil("the next paid spin", [this] { return Game().PaidRounds() == 2; });
    EXPECT_TRUE(CheckQuick());
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
    EXPECT_EQ(UserInterfaceInfo().AutoTime, left) << "as the next paid spin goes out";
    Tap("AutoButton");
    PlayOut();
}

// A spin's wins stay lit until the next spin starts: through the free game's opening, and after a celebration that a
// tap has ended.
TEST_F(MaidenRound, TheWinsStayLitUntilTheNextSpin) {
    Deal("free-games");
    Stake();
    PlayUntil("the free game's opening", [] { return Slot().FreeGameAnim == 1; });
    Wait(2);
    EXPECT_THAT(Slot().winShow->Lit(), testing::IsSupersetOf(Slot().outcome.scatters.cells));
    PlayOut();

    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    ASSERT_FALSE(Slot().winShow->Lit().empty());
    Wait(1.5);
    Slot().點擊命令();
    PlayUntil("the celebration's end", [] { return !Slot().winShow->AwardEnd; });
    Frame();
    EXPECT_FALSE(Slot().winShow->Lit().empty()) << "the tap ends the celebration alone";
    PlayOut();
    EXPECT_FALSE(Slot().winShow->Lit().empty());
    Stake();
    PlayUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    PlayOut();
    ExpectCreditSettled();
}

// The full board and the scatters go to the info log, by the game's own names of its symbols.
TEST_F(MaidenRound, TheFullBoardAndTheScattersAreLoggedByTheGamesNames) {
    std::vector<std::string> lines;
    const LogSink sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info) lines.emplace_back(line);
    });
    const auto logged = [&](std::string_view text) { return std::ranges::count(lines, text) > 0; };
    Leave();
    Enter("MoonlitSpecter");
    Deal("full-board");
    Stake();
    PlayOut();
    ASSERT_EQ(Slot().evaluation.allSameType, Hero3);
    EXPECT_TRUE(logged("allsamecount:3"));
    EXPECT_TRUE(logged("LINE.AwardName:Lorwin"));
    EXPECT_FALSE(std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("Scatter數量"); }));
    Deal("free-games");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    EXPECT_TRUE(logged(fmt::format("Scatter數量: {}", Slot().outcome.scatters.Count())));
    PlayOut();
    ExpectCreditSettled();
}

// MoonlitSpecter's song stops fifteen seconds after the last spin, and the night's sounds fill the quiet.
TEST_F(MaidenRound, MoonlitSpectersNightFillsTheQuietAfterASpin) {
    Leave();
    Enter("MoonlitSpecter");
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("MSO_NormalGameBGM"));
    const auto night = {"MSO_GhostSound",    "MSO_OwlSound",      "MSO_WindSound", "MSO_DogBarkSound",
                        "MSO_DrippingSound", "MSO_OpenDoorSound", "MSO_OwlSound2", "MSO_ThunderSound"};
    const auto nightSounds = [&] {
        return std::ranges::any_of(night, [](const char* sound) { return GameAudio().IsSoundPlaying(sound); });
    };
    bool heard = false;
    for (double waited = 0; waited < 14; waited += 0.1) {
        Wait(0.1);
        heard = heard || nightSounds();
    }
    EXPECT_FALSE(heard) << "not before fifteen seconds";
    for (double waited = 0; waited < 10 && !heard; waited += 0.1) {
        Wait(0.1);
        heard = nightSounds();
    }
    EXPECT_TRUE(heard);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying("MSO_NormalGameBGM"));
    Stake();
    PlayUntil("the reels", [] { return !Slot().reels->AtRest(); });
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("MSO_NormalGameBGM")) << "the song comes back as the reels start";
    EXPECT_FALSE(nightSounds()) << "and the night falls silent with it";
    PlayOut();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("MSO_NormalGameBGM")) << "the next spin brings the song back";
}

// A tap while the cells stop plays the landing sound of the next scatter, counting those that landed before it, and
// the kiss that only waited for the stops flies at once, in both games.
TEST_F(MaidenRound, ATapCountsTheLandedScattersOnAndTheKissFliesAtOnce) {
    for (const auto& [game, third] :
         {std::pair{"CrimsonMaiden", "CM_Scatter03"}, std::pair{"MoonlitSpecter", "MSO_Scatter03"}}) {
        SCOPED_TRACE(game);
        Leave();
        Enter(game);
        Deal("love-third-scatter");
        Stake();
        PlayUntil("the reels", [] { return Slot().reels->ReelAt(7).IsSpinning(); });
        PlayUntil("the second scatter's landing", [] { return !Slot().reels->ReelAt(7).IsSpinning(); });
        ASSERT_TRUE(Slot().reels->ReelAt(14).IsSpinning());
        SoundPlays plays;
        Slot().點擊命令();
        Frame();
        EXPECT_EQ(plays.Of(third), 1);
        EXPECT_EQ(Slot().SpecialAnim, 3) << "the kiss is on its way";
        PlayOut();
        ExpectCreditSettled();
    }
}

// In turbo every cell stops at once with the stop's sound, which is not started again while it still sounds.
TEST_F(MaidenRound, TurboDoesNotRestartAStopThatStillSounds) {
    UserInterfaceInfo().IsQuick = true;
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    // The stop keeps sounding from the reels' start to their stop.
    SoundPlays plays;
    int kept = 0;
    while (!Slot().reels->AtRest()) {
        if (!GameAudio().IsSoundPlaying("CM_reelstop")) {
            GameAudio().PlaySound("CM_reelstop");
            ++kept;
        }
        Frame();
    }
    EXPECT_EQ(plays.Of("CM_reelstop"), kept);
    UserInterfaceInfo().IsQuick = false;
    PlayOut();
    ExpectCreditSettled();
}

// The full board's panel writes the spin's win as the client worked it out.
TEST_F(MaidenRound, TheFullBoardPanelWritesTheWinWorkedOutHere) {
    Deal("full-board");
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    const double worked = Slot().LocalTotalWin;
    ASSERT_GT(worked, 0);
    Slot().LocalTotalWin = worked + 1;
    const Node& panel = *Scenes::FindNode("FullBoard", true);
    PlayUntil("the panel", [&] { return panel.ActiveSelf(); });
    EXPECT_EQ(Scenes::FindNode("FullBoardWin", true)->Get<Text>().GetText(),
              UserInterfaceInfo().ScoreConvertRatioForText(worked + 1));
    Slot().LocalTotalWin = worked;
    PlayOut();
    ExpectCreditSettled();
}

// On entering MoonlitSpecter its film's wind is the first sound of the night, and no other joins it at once.
TEST_F(MaidenRound, MoonlitSpectersFilmSoundsBeforeTheNight) {
    const std::set<std::string> night = {"MSO_GhostSound",    "MSO_OwlSound",      "MSO_WindSound", "MSO_DogBarkSound",
                                         "MSO_DrippingSound", "MSO_OpenDoorSound", "MSO_OwlSound2", "MSO_ThunderSound"};
    std::vector<std::string> heard;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (night.contains(info.clip.name)) heard.push_back(info.clip.name);
    });
    Leave();
    Enter("MoonlitSpecter");
    ASSERT_NE(Sight::Find("OpeningSkipToggle"), nullptr);
    Wait(1);
    EXPECT_THAT(heard, testing::ElementsAre("MSO_WindSound"));
}

// The kiss stays on its cell from its hit, with its hit effects, until it is taken away a second later; the scatter
// then shows alone.
TEST_F(MaidenRound, TheKissStaysOnItsCellWithItsHitEffectsUntilItIsTakenAway) {
    Deal("love");
    Stake();
    PlayUntil("the kiss's hit", [] { return Scenes::FindNode("FadingSymbol") != nullptr; });
    const Node* hit = Scenes::FindNode("KissHit");
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(hit->WorldPosition().x, Slot().reels->Cell(13).GetNode().WorldPosition().x, 1);
    const double from = Time::Now();
    PlayUntil("the kiss taken away", [] { return Scenes::FindNode("KissHit") == nullptr; });
    EXPECT_NEAR(Time::Now() - from, 1, 0.1);
    EXPECT_NE(Slot().SpecialAnim, 4) << "the scatter still shows alone for a while";
    PlayOut();
    ExpectCreditSettled();
}

// A gift is framed from its stop to the end of the changes, and its frame blinks with the opened reel's.
TEST_F(MaidenRound, AGiftStaysFramedInStepWithTheOpenedReel) {
    Deal("open-and-give");
    Stake();
    const Node& frame = *Scenes::FindNode("CellFrame7", true);
    const Node& reelFrame = *Scenes::FindNode("GoldFrame", true);
    PlayUntil("the gift", [&] { return frame.ActiveSelf(); });
    ASSERT_TRUE(reelFrame.ActiveSelf()) << "the first reel is the opened one";
    PlayUntil("the given cell's landing", [] { return !Slot().reels->ReelAt(7).IsSpinning(); });
    Wait(0.3);
    EXPECT_TRUE(frame.ActiveSelf()) << "the landing keeps it";
    const auto phase = [](const Node& node) { return std::fmod(node.Get<Animator>().NormalizedTime(), 1.f); };
    const float apart = std::abs(phase(frame) - phase(reelFrame));
    EXPECT_LT(std::min(apart, 1 - apart), 0.02f);
    PlayUntil("the changes' end", [] { return Slot().NowEndSpecialGame == maiden_line::Stage::Give; });
    Frame();
    EXPECT_FALSE(frame.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// Each game's film covers it for its own length from its first sound, with its own keys of the day; a free game taken
// up has none and leaves the day's keys as they were.
TEST_F(MaidenRound, TheOpeningFilmRunsItsLengthAndAFreeGameTakenUpHasNone) {
    const auto opening = [] { return Sight::Find("OpeningSkipToggle") != nullptr; };
    for (const auto& [game, first, seconds, keys] :
         {std::tuple{"CrimsonMaiden", "CM_QYopen", 8.0, "Crim"}, {"MoonlitSpecter", "MSO_WindSound", 13.8, "Vesp"}}) {
        SCOPED_TRACE(game);
        const std::string date = fmt::format("{}LastResetDate", keys);
        std::optional<double> start;
        Object listener;
        SysAudio::onPlay.Subscribe(listener, [&, first = first](const AudioInfo& info) {
            if (info.clip.name == first && !start) start = Time::Now();
        });
        Leave();
        TakeSeat(game);
        ASSERT_TRUE(opening());
        PlayUntil("its end", [&] { return !opening(); });
        ASSERT_TRUE(start.has_value());
        EXPECT_NEAR(Time::Now() - *start, seconds, 0.05);
        EXPECT_EQ(Prefs().GetString(fmt::format("{}PlayerID", keys)), MainUser().PlayerID);
        EXPECT_EQ(Prefs().GetString(date), Time::Date().Format("yyyy-MM-dd"));

        Deal("free-games");
        Stake();
        PlayUntil("the first free spin", [] { return Round().FreeGameRound >= 1; });
        Prefs().SetString(date, "2001-01-01");
        KillClient();
        SignIn();
        TakeSeat(game);
        ASSERT_TRUE(Slot().freeGame.bonusTime);
        EXPECT_FALSE(opening());
        EXPECT_EQ(Prefs().GetString(date), "2001-01-01");
        PlayOut();
        ExpectCreditSettled();
    }
}

// The songs change only as the scene and the reels start: a full board's and a mega win's songs play on through the
// idle after them, and the spin that wins a free game starts the free game's song with its reels, in both games.
TEST_F(MaidenRound, TheSongsChangeOnlyAsTheReelsStart) {
    for (const auto& [game, prefix] : {std::pair{"CrimsonMaiden", "CM_"}, std::pair{"MoonlitSpecter", "MSO_"}}) {
        SCOPED_TRACE(game);
        const auto song = [prefix](std::string_view name) {
            return GameAudio().IsSpecialSongPlaying(fmt::format("{}{}", prefix, name));
        };
        Leave();
        TakeSeat(game);
        Deal("big-win");
        Stake();
        PlayOut();
        Wait(1);
        EXPECT_TRUE(song("Megawin")) << "at the idle after the win";
        EXPECT_FALSE(song("NormalGameBGM"));
        Deal("free-games");
        Stake();
        PlayUntil("the trigger's reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        Wait(1.5);
        EXPECT_TRUE(song("FreeGameBGM")) << "as the winning spin's reels turn";
        PlayOut();
        EXPECT_FALSE(Slot().freeGame.bonusTime);
        Wait(1);
        EXPECT_FALSE(song("NormalGameBGM")) << "not before the next spin";
        Deal("lose");
        Stake();
        PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        Wait(1.5);
        EXPECT_TRUE(song("NormalGameBGM"));
        PlayOut();
        ExpectCreditSettled();
    }
}

// The score begins a tenth of a second after the last cell is told to stop, while the cells still settle.
TEST_F(MaidenRound, TheScoreBeginsATenthAfterTheLastStop) {
    Deal("win");
    Stake();
    PlayUntil("the last stop", [] { return Slot().reels->getResult; });
    const double stopped = Time::Now();
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_NEAR(Time::Now() - stopped, 0.1, 0.04);
    EXPECT_FALSE(Slot().reels->AtRest()) << "the cells are still settling";
    PlayOut();
    ExpectCreditSettled();
}

// A quick stop ends the reels' part of the spin: the round ends a tenth after its lines light, without the 1.2 s of
// their voice; a spin left to stop by itself waits for the voice.
TEST_F(MaidenRound, AQuickStopDoesNotWaitForTheLinesVoice) {
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped);
        Deal("win");
        Stake();
        PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        Wait(0.3);
        if (tapped) Slot().點擊命令();
        PlayUntil("the lines", [] { return !Slot().winShow->Lit().empty(); });
        const double lit = Time::Now();
        PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
        if (tapped) {
            EXPECT_LT(Time::Now() - lit, 0.4);
        } else {
            EXPECT_GE(Time::Now() - lit, 1.15);
        }
        PlayOut();
    }
    ExpectCreditSettled();
}

// The test scene's rounds start their reels without the reel-start sound.
TEST_F(MaidenRound, TheTestScenesReelsStartSilently) {
    SoundPlays plays;
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_EQ(plays.Of("CM_reelstart"), 1);
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    plays.Clear();
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(plays.Of("CM_reelstart"), 0);
}

// The test scene plays on a room of its own: bets of 1 to 20 units on nine lines, at a rate of 100, with 20000 to play.
TEST_F(MaidenRound, TheTestScenePlaysOnARoomOfItsOwn) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().UseTestRoom();
    EXPECT_EQ(Room().BetUnit,
              (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(Room().LineMinLimit(), 9);
    EXPECT_EQ(Room().LineMaxLimit, 9);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(MainUser().InGameServer, Place::Seated);
    EXPECT_EQ(MainUser().CurCredit(), 20'000);
    Stake();
    PlayOut();
}

// The box takes a free round's win as the round's count ends, while its win still shows, not at the next spin.
TEST_F(MaidenRound, TheBoxTakesAFreeRoundsWinAsItsCountEnds) {
    for (const char* game : {"CrimsonMaiden", "MoonlitSpecter"}) {
        SCOPED_TRACE(game);
        Leave();
        Enter(game);
        Deal("free-games");
        Stake();
        PlayUntil("a paying free round's score", [] {
            return Slot().freeGame.bonusTime && Round().FreeGameRound >= 1 && Slot().LocalTotalWin > 0 &&
                   Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        const double before = Slot().freeGame.bonusWin;
        PlayUntil("the count", [] { return MainUser().ArtWinCredit() >= MainUser().GameWinCredit() - 1e-6; });
        Wait(0.1);
        ASSERT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>());
        ASSERT_GT(Slot().freeGame.bonusWin, before);
        EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(Slot().freeGame.bonusWin));
        PlayOut();
    }
}

// From the free game's opening the bet plane's win gives way to the free game's total, which counts up in half a second
// as each round's wins show, and stays through the end panel until the next base round's reels start.
TEST_F(MaidenRound, TheFreeGamesTotalStandsInForTheWinAndCountsUp) {
    const Text& win = *Slot().BetControllerKind.front()->planeManager->win;
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    EXPECT_FALSE(win.GetNode().ActiveInHierarchy());
    const auto shown = [this] { return TextOf("FreeTotalWin"); };
    PlayUntil("a free round's wins", [] { return Round().FreeGameRound >= 1 && Round().FreeGameTotalWin > 0; });
    const std::string before = shown();
    PlayUntil("the count-up", [&] { return shown() != before; });
    const double from = Time::Now();
    EXPECT_NE(shown(), ScoreText(Round().FreeGameTotalWin)) << "counting";
    PlayUntil("the total", [&] { return shown() == ScoreText(Round().FreeGameTotalWin); });
    EXPECT_NEAR(Time::Now() - from, 0.5, 0.1);
    EXPECT_FALSE(win.GetNode().ActiveInHierarchy());
    EXPECT_NE(Sight::Find("RoundWinText"), nullptr) << "the round's own win over the reels";
    EXPECT_EQ(TextOf("RoundWinText"), ScoreText(Slot().LocalTotalWin));
    PlayOut();
    EXPECT_EQ(shown(), ScoreText(Round().FreeGameTotalWin));
    EXPECT_FALSE(win.GetNode().ActiveInHierarchy()) << "until the next base round";
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(win.GetNode().ActiveInHierarchy());
    PlayOut();
}

// The roll ends a tenth after the fifteenth stop given, the opened reels' stops counted, while the last cells still
// stop: one opened reel leaves twelve stops after its end, two leave nine.
TEST_F(MaidenRound, TheRollEndsATenthAfterTheFifteenthStopTheOpenedReelsCounted) {
    for (const auto& [scenario, stops] : {std::pair{"open", 12}, {"open-twice", 9}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        PlayUntil("the opened reels' end", [] { return Slot().NowEndSpecialGame == maiden_line::Stage::Open; });
        const double opened = Time::Now();
        PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        EXPECT_NEAR(Time::Now() - opened, stops * 0.05 + 0.1, 0.04);
        PlayOut();
    }
    ExpectCreditSettled();
}

// At an extension's reel start the count shows the spins left before the added ones, and the opening brings the new
// count. One spin more leaves the count as it was: it shows the spins left at once.
TEST_F(MaidenRound, AnExtensionsReelStartCountsTheSpinsLeftBeforeMoreThanOneAdded) {
    for (const auto& [scenario, added, again] :
         {std::tuple{"free-games-extended-by-1", 1, false}, {"free-games-extended-by-2", 2, true}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
        const int granted = Round().FreeGameRoundTotal;
        PlayUntil("the extension's reels",
                  [granted] { return Round().FreeGameRoundTotal > granted && Slot()._S->Is<Slot_State_RollRun>(); });
        const int left = Round().FreeGameRoundTotal - Round().FreeGameRound;
        EXPECT_EQ(Slot().FreeGameAgain, again);
        EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(again ? left - added : left));
        PlayUntil("the new count", [this, left] { return TextOf("FreeSpinsLeft") == std::to_string(left); });
        PlayOut();
        EXPECT_FALSE(Slot().freeGame.bonusTime);
    }
    ExpectCreditSettled();
}

// The end panel takes the count of spins away while it shows; the next free game shows it again.
TEST_F(MaidenRound, TheEndPanelTakesTheCountAway) {
    Deal("free-games");
    Stake();
    PlayUntil("the end panel", [] { return GameAudio().IsSoundPlaying("CM_FreeGameEnd"); });
    EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr);
    PlayOut();
    Deal("free-games");
    Stake();
    PlayUntil("the next free game", [] { return Slot().freeGame.bonusTime; });
    EXPECT_NE(Sight::Find("FreeSpinsLeft"), nullptr);
    PlayOut();
    ExpectCreditSettled();
}

// The free game's song, already begun with the winning spin's reels, starts again with CrimsonMaiden's opening film,
// and once MoonlitSpecter's film has ended.
TEST_F(MaidenRound, TheFreeGamesSongStartsAgainWithItsFilmOrAfterIt) {
    for (const auto& [game, song, after] :
         {std::tuple{"CrimsonMaiden", "CM_FreeGameBGM", 0.0}, {"MoonlitSpecter", "MSO_FreeGameBGM", 1.8}}) {
        SCOPED_TRACE(game);
        Leave();
        TakeSeat(game);
        Deal("free-games");
        Stake();
        PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        SoundPlays plays;
        PlayUntil("the film", [] {
            const Node* film = Scenes::FindNode("FreeOpening", true);
            return film != nullptr && film->ActiveSelf();
        });
        const double from = Time::Now();
        PlayUntil("the song again", [&plays, song] { return plays.Of(AudioTag(song)) > 0; });
        EXPECT_NEAR(Time::Now() - from, after, 0.05);
        PlayOut();
        ExpectCreditSettled();
    }
}

// A base round's own win shows over the reels as a free round's does, until the next reel start; a round that wins
// nothing shows none.
TEST_F(MaidenRound, ABaseRoundsWinShowsOverTheReelsUntilTheNextReelStart) {
    Deal("win");
    Stake();
    PlayOut();
    ASSERT_GT(Slot().LocalTotalWin, 0);
    ASSERT_NE(Sight::Find("RoundWinText"), nullptr);
    EXPECT_EQ(TextOf("RoundWinText"), ScoreText(Slot().LocalTotalWin));
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr);
    PlayOut();
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr);
    ExpectCreditSettled();
}

// Turned upright, the reels stand further apart at 1.25 times their size and higher, with the effects over their cells,
// and the lines, their numbers and the round's win a little lower, 1.2 times as wide; lying again, as they were.
TEST_F(MaidenRound, TurnedUprightTheReelsAndTheirLinesStandAtTheirPlaces) {
    struct Layout {
        std::array<float, 5> x;
        float y, scale;
        Vec2 lines, linesScale;
    };
    const auto expectAt = [](const Layout& layout, const char* way) {
        const Node* bed = Scenes::FindNode("ReelBed", true);
        ASSERT_NE(bed, nullptr) << way;
        const auto scaleOnBed = [bed](const Node& node) {
            return Vec2(node.WorldScale().x / bed->WorldScale().x, node.WorldScale().y / bed->WorldScale().y);
        };
        const ReelSet& reels = *Slot().reels;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const Node& node = reels.ReelAt(cell).GetNode();  // a reel to each cell
            const Vec2 at = bed->ToLocal(node.ToWorld({}));
            const float rowY = reels.CellPosition(cell).y * layout.scale;
            EXPECT_NEAR(at.x, layout.x.at(kGrid.ReelOf(cell)), 0.01) << way << ", cell " << cell;
            EXPECT_NEAR(at.y, layout.y + rowY, 0.01) << way << ", cell " << cell;
            EXPECT_NEAR(scaleOnBed(node).x, layout.scale, 1e-4) << way;
            const Node& frame = *Scenes::FindNode(fmt::format("CellFrame{}", cell), true);
            const Vec2 framed = bed->ToLocal(frame.ToWorld({}));
            EXPECT_NEAR(framed.x, at.x, 0.01) << way << ", the frame of cell " << cell;
            EXPECT_NEAR(framed.y, at.y, 0.01) << way << ", the frame of cell " << cell;
        }
        for (const Node* layer :
             {reels.GetNode().FindChild("Lines"), reels.GetNode().FindChild("LineMarks"), &Slot().winShow->GetNode()}) {
            ASSERT_NE(layer, nullptr);
            const Vec2 at = bed->ToLocal(layer->ToWorld({}));
            EXPECT_NEAR(at.x, layout.lines.x, 0.01) << way << ", " << layer->name;
            EXPECT_NEAR(at.y, layout.lines.y, 0.01) << way << ", " << layer->name;
            EXPECT_NEAR(scaleOnBed(*layer).x, layout.linesScale.x, 1e-4) << way << ", " << layer->name;
            EXPECT_NEAR(scaleOnBed(*layer).y, layout.linesScale.y, 1e-4) << way << ", " << layer->name;
        }
    };
    const Layout lying{{-372, -186, 0, 186, 372}, 0, 1, {0, 0}, {1, 1}};
    const Layout upright{{-480, -235, 0, 235, 480}, 100, 1.25f, {1, 95}, {1.2f, 1.25f}};
    Wait(0.1);
    expectAt(lying, "lying");
    Deal("open");
    Stake();
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    expectAt(upright, "upright");
    Sys().SetGameOrientation(Orientation::Horizontal);
    Wait(0.1);
    expectAt(lying, "lying again");
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::maiden_line
