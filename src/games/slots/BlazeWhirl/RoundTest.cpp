#include <map>
#include <set>

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/notices/Marquees.h"
#include "engine/Assets.h"
#include "engine/Scenes.h"
#include "engine/widgets/Image.h"
#include "games/slots/BlazeWhirl/Manager.h"
#include "slot/SlotStates.h"
#include "slot/kit/PrizeWheel.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::blaze_whirl {
namespace {

class BlazeWhirlRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("BlazeWhirl");
    }

    static BlazeWhirl_QvGM& Slot() { return *Scenes::Find<BlazeWhirl_QvGM>(); }
    static bool Framed(int cell) { return Slot().reels->Front(cell).GetNode().Child("Frame").ActiveSelf(); }
    static bool Playing(BlazeWhirl_Song song) { return GameAudio().IsSpecialSongPlaying(song); }
    void PlayToTheWinShow(const std::string& scenario) {
        Deal(scenario);
        Stake();
        PlayUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; });
    }
    // The cells that the wild pictures flying from the fire wheel in the first free round of the scenario land on.
    Cells WildsFlownIn(const std::string& scenario) {
        Deal(scenario);
        Stake();
        std::map<const Node*, Vec2> last;
        const auto track = [&last] {
            bool flying = false;
            for (const Node* node : Scenes::Current().Children()) {
                if (node->name == "Flier" && node->Child("Picture").Get<Image>().sprite == FindSprite("Symbol12")) {
                    last[node] = node->WorldPosition().XY();
                    flying = true;
                }
            }
            return flying;
        };
        PlayUntil("the wilds' flight", track);
        PlayUntil("the wilds' landing", [&] { return !track(); });
        Cells landed;
        for (const auto& [flier, at] : last) {
            for (int cell = 0; cell < classic::kCellCount; ++cell) {
                if ((at - Slot().flames.at(cell)->GetNode().WorldPosition().XY()).Length() < 40) {
                    landed.push_back(cell);
                }
            }
        }
        std::ranges::sort(landed);
        EXPECT_EQ(last.size(), landed.size()) << "a wild landed off its cell";
        return landed;
    }
};

// Under a win every cell turns see-through, not grey: the winning ones too, which play their symbols so. The next
// roll brings them all back.
TEST_F(BlazeWhirlRound, EveryCellFadesUnderAWin) {
    for (const char* scenario : {"cherry", "any-7-count", "nine-different"}) {
        SCOPED_TRACE(scenario);
        PlayToTheWinShow(scenario);
        ASSERT_FALSE(Slot().winShow->Lit().empty());
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, Gray(1, 0.6f)) << "cell " << cell;
        }
        PlayOut();
    }
    Deal("lose");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    for (int cell = 0; cell < classic::kCellCount; ++cell) {
        EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, kWhite) << "cell " << cell;
    }
    PlayOut();
}

// A line's cells only play their symbols, and its number stands out; the cells of a win anywhere on the grid, here four
// 7s, are framed as well.
TEST_F(BlazeWhirlRound, OnlyTheGridsAwardsFrameTheirCells) {
    const struct {
        const char* scenario;
        bool framed;
    } kCases[] = {{"cherry", false}, {"any-7-count", true}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.scenario);
        PlayToTheWinShow(each.scenario);
        ASSERT_FALSE(Slot().winShow->Lit().empty());
        const Node& marks = Slot().reels->GetNode().Child("LineMarks");
        for (const Win& win : Slot().outcome.wins) {
            if (win.line > 0) {
                EXPECT_GT(marks.Child(win.line - 1).scale.x, 1) << "the number of line " << win.line;
            }
        }
        for (int cell : Slot().winShow->Lit()) {
            const int symbol = Slot().reels->mResult.at(cell);
            EXPECT_EQ(Framed(cell), each.framed && (symbol == Red7 || symbol == Blue7)) << "cell " << cell;
        }
        PlayOut();
    }
}

// A count anywhere plays only the cells of its symbol, the 7s' counts only the Red7 and Blue7 cells: outside a free
// game a Wild that the count takes in stays still and unframed. Three Bells and a Wild pay Bell x4, 18 line bets; three
// Red7 and a Wild pay four 7s, 80.
TEST_F(BlazeWhirlRound, ACountsWildStaysStillOutsideAFreeGame) {
    const struct {
        const char* scenario;
        double rate;
        Cells cells;
    } kCases[] = {{"wild-count", 18, {1, 3, 5}}, {"wild-sevens", 80, {0, 1, 5}}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.scenario);
        Deal(each.scenario);
        Stake();
        PlayUntil("the win show",
                  [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && !Slot().winShow->Lit().empty(); });
        EXPECT_DOUBLE_EQ(Slot().outcome.Total(), each.rate * Room().GetBetUnitValue());
        Cells lit = Slot().winShow->Lit();
        std::ranges::sort(lit);
        EXPECT_EQ(lit, each.cells);
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            EXPECT_EQ(Framed(cell), std::ranges::count(each.cells, cell) > 0) << "cell " << cell;
        }
        PlayOut();
    }
}

// A win anywhere on the grid plays its cells, and lights no row of the board of awards anywhere.
TEST_F(BlazeWhirlRound, AWinAnywhereLightsNoRowOfItsBoard) {
    for (const char* scenario : {"any-7-count", "nine-different", "nine-alike"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the win show",
                  [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && !Slot().winShow->Lit().empty(); });
        for (int key : kGridRows) {
            EXPECT_FALSE(Slot().gridBoard->GetNode().Child(fmt::format("Award{}", key)).Child("Light").ActiveSelf())
                << "row " << key;
        }
        PlayOut();
    }
}

// The BlazeWhirl in the centre plays and frames every BlazeWhirl of the grid, one off the centre too.
TEST_F(BlazeWhirlRound, TheTriggerPlaysEveryBlazeWhirlOfTheGrid) {
    PlayToTheWinShow("free-two-whirls");
    ASSERT_EQ(Slot().reels->mResult.at(0), BlazeWhirl);
    const Cells& lit = Slot().winShow->Lit();
    for (int cell : {0, 4}) {
        EXPECT_GT(std::ranges::count(lit, cell), 0) << "cell " << cell;
        EXPECT_TRUE(Framed(cell)) << "cell " << cell;
    }
    PlayOut();
}

// The help has the game's three pages, the pay table, the awards anywhere and the features, and then the jackpots'.
TEST_F(BlazeWhirlRound, TheHelpHasThreePagesOfItsOwn) {
    Tap("MenuButton");
    Tap("HelpButton");
    Wait(0.5f);
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 4");
}

// Four 7s off every line win alone, and sound as a Bar line does.
TEST_F(BlazeWhirlRound, SevensAnywhereHaveTheirSound) {
    SoundPlays plays;
    PlayToTheWinShow("any-7-count");
    ASSERT_TRUE(std::ranges::all_of(Slot().outcome.wins, [](const Win& win) { return win.line == 0; }));
    EXPECT_EQ(plays.Of(BlazeWhirl_Sound::BZ_Symbol_DiamondNew), 1);
    PlayOut();
}

// A big win's song plays on after its show, until the next spin starts and brings the game's song back.
TEST_F(BlazeWhirlRound, ABigWinsSongPlaysOnUntilTheNextSpin) {
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Playing(BlazeWhirl_Song::BZ_BigWin); });
    PlayOut();
    EXPECT_TRUE(Playing(BlazeWhirl_Song::BZ_BigWin));
    EXPECT_FALSE(Playing(BlazeWhirl_Song::BZ_BGM_Normal));
    Deal("lose");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("the game's song", [] { return Playing(BlazeWhirl_Song::BZ_BGM_Normal); });
    EXPECT_FALSE(Playing(BlazeWhirl_Song::BZ_BigWin));
    PlayOut();
}

// A free round's win shows in the round's own pill; the large figure over the reels stays away all through the free
// game.
TEST_F(BlazeWhirlRound, AFreeRoundsWinShowsOnlyInItsPill) {
    Deal("free-5");
    Stake();
    bool figure = false;
    bool pill = false;
    PlayUntil("the free game's end", [&] {
        figure = figure || Slot().winShow->GetNode().Child("RoundWinText").ActiveSelf();
        pill = pill || Slot().roundWin->IsIn("Shown");
        return pill && !Round().FreeGameAction;
    });
    EXPECT_TRUE(pill);
    EXPECT_FALSE(figure);
    PlayOut();
    ExpectCreditSettled();
}

// The opening turns the base game's song into the free game's, but leaves a win's song that plays in its place.
TEST_F(BlazeWhirlRound, TheOpeningLeavesAWinsSongPlaying) {
    for (const bool winSong : {false, true}) {
        SCOPED_TRACE(winSong ? "a win's song" : "the base game's song");
        Deal("free-5");
        Stake();
        PlayUntil("the opening", [] { return Slot().spinControl->IsIn("Z"); });
        if (winSong) {
            GameAudio().PlaySong(BlazeWhirl_Song::BZ_Symbol_AllSame);
        }
        PlayUntil("its end", [] { return !Slot().spinControl->IsIn("Z"); });
        Wait(1.5);  // the base game's song fades out first
        EXPECT_EQ(Playing(BlazeWhirl_Song::BZ_BGM_FreeGame), !winSong);
        EXPECT_EQ(Playing(BlazeWhirl_Song::BZ_Symbol_AllSame), winSong);
        PlayOut();
    }
}

// At the free game's end the base game's song takes over from the free game's; a win's song that plays in its place
// plays on until the next roll brings the base game's song back.
TEST_F(BlazeWhirlRound, TheFreeGamesEndLeavesAWinsSongPlaying) {
    for (const bool winSong : {false, true}) {
        SCOPED_TRACE(winSong ? "a win's song" : "the free game's song");
        Deal("free-5");
        Stake();
        PlayUntil("the settlement", [] { return Slot().banner->IsOpen(); });
        if (winSong) {
            GameAudio().PlaySong(BlazeWhirl_Song::BZ_Symbol_AllSame);
        }
        PlayUntil("the free game's end", [] { return !Round().FreeGameAction; });
        Wait(1.5);  // the song before fades out first
        EXPECT_EQ(Playing(BlazeWhirl_Song::BZ_BGM_Normal), !winSong);
        EXPECT_EQ(Playing(BlazeWhirl_Song::BZ_Symbol_AllSame), winSong);
        EXPECT_FALSE(Playing(BlazeWhirl_Song::BZ_BGM_FreeGame));
        PlayOut();
        if (winSong) {
            Deal("lose");
            Stake();
            PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
            WaitUntil("the base game's song", [] { return Playing(BlazeWhirl_Song::BZ_BGM_Normal); });
            PlayOut();
        }
    }
}

// The money-unit switch redraws both pay boards in the unit that the credit now shows.
TEST_F(BlazeWhirlRound, ThePayBoardsFollowTheMoneyUnit) {
    const double unit = Room().GetBetUnitValue();
    for (int flip = 0; flip < 2; ++flip) {
        const std::string before = Slot().lineBoard->Value(0).GetText();
        UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
        Wait(0.1);
        SCOPED_TRACE(UserInterfaceInfo().IsRate ? "in points" : "in money");
        EXPECT_NE(Slot().lineBoard->Value(0).GetText(), before);
        EXPECT_EQ(Slot().lineBoard->Value(0).GetText(), ScoreText(unit * kOddTable[0]));
        EXPECT_EQ(Slot().gridBoard->Value(九不同).GetText(), ScoreText(unit * AwardRate(九不同)));
    }
}

// Of three Feature cells only the first and the last burn. The cells that turn again are the pattern of the Feature
// cell that the second grid still holds (the middle one here, which the first two patterns leave alone).
TEST_F(BlazeWhirlRound, OnlyTheFirstAndTheLastFeatureCellBurn) {
    Deal("three-features");
    Stake();
    std::set<int> burnt;
    PlayUntil("the re-spin", [&] {
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            if (Slot().flames.at(cell)->IsIn("0")) {
                burnt.insert(cell);
            }
        }
        return !burnt.empty() && Slot()._S->Is<Slot_State_ScoreAnimation>() && !Slot().reels->AtRest();
    });
    std::set<int> turning;
    for (int cell = 0; cell < classic::kCellCount; ++cell) {
        if (Slot().reels->ReelAt(cell).IsSpinning()) {
            turning.insert(cell);
        }
    }
    EXPECT_EQ(burnt, (std::set<int>{0, 7}));
    EXPECT_EQ(turning, (std::set<int>{1, 2, 4, 5}));
    PlayOut();
    ExpectCreditSettled();
}

// The free game's total adds each free round's win as the server sent it, also where the win worked out here differs.
TEST_F(BlazeWhirlRound, TheFreeTotalAddsTheServersWinOfEachRound) {
    Deal("free-5");
    Stake();
    int round = -1;
    double before = 0;
    int checked = 0;
    PlayUntil("the free game's end", [&] {
        if (IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>() && Round().FreeGameRound != round) {
            round = Round().FreeGameRound;
            Slot().SeverTotalWin = Slot().LocalTotalWin + 0.5;
            before = Slot().freeGame.bonusWin;
        }
        if (round > 0 && Slot()._S->Is<Slot_State_ScoreAnimation>() && Slot().winShow->bingoAnimPlay &&
            checked < round) {
            EXPECT_NEAR(Slot().freeGame.bonusWin - before, Slot().SeverTotalWin, 1e-9) << "round " << round;
            checked = round;
        }
        return checked > 0 && !Round().FreeGameAction;
    });
    EXPECT_EQ(checked, Round().FreeGameRoundTotal);
    PlayOut();
}

// The odds rounds of free-5, x2 then x3, write their factor as a figure beside the art's "×".
TEST_F(BlazeWhirlRound, AnOddsRoundWritesItsFactorAlone) {
    Deal("free-5");
    Stake();
    std::vector<std::string> factors;
    PlayUntil("the free game's end", [&] {
        if (Slot().oddsPop->ActiveSelf() && (factors.empty() || factors.back() != Slot().oddsPopText->GetText())) {
            factors.push_back(Slot().oddsPopText->GetText());
        }
        return !Round().FreeGameAction;
    });
    EXPECT_EQ(factors, (std::vector<std::string>{"2", "3"}));
    PlayOut();
}

// A free round of one ray with two wild cells: both rays fall, but only the first wild cell's reel stops early.
TEST_F(BlazeWhirlRound, OneRayFallsOnBothWildCellsAndStopsTheFirst) {
    Deal("free-rays");
    Stake();
    const auto raysShown = [] {
        return std::ranges::count_if(Slot().rays, [](const Ref<Node>& ray) { return ray->ActiveSelf(); });
    };
    PlayUntil("the rays", [&] { return raysShown() > 0; });
    EXPECT_EQ(raysShown(), 2);
    const Cells wilds = CellsWith(Slot().reels->mResult, Wild);
    ASSERT_EQ(wilds.size(), 2);
    PlayUntil("the rays' end", [&] { return raysShown() == 0; });
    EXPECT_FALSE(Slot().reels->ReelAt(wilds[0]).IsSpinning());
    EXPECT_TRUE(Slot().reels->ReelAt(wilds[1]).IsSpinning());
    PlayOut();
    ExpectCreditSettled();
}

// The wilds that the fire wheel places fly from it onto their cells: one ray's to the last wild cell, two rays' to the
// first and to the last. Both grids hold two wild cells.
TEST_F(BlazeWhirlRound, OneRaysWildFliesToTheLastWildCell) {
    const Cells landed = WildsFlownIn("free-rays");
    EXPECT_EQ(landed, Cells{CellsWith(Slot().reels->mResult, Wild).back()});
}

TEST_F(BlazeWhirlRound, TwoRaysWildsFlyToBothWildCells) {
    const Cells landed = WildsFlownIn("free-10");
    EXPECT_EQ(landed, CellsWith(Slot().reels->mResult, Wild));
}

// Turbo and auto play are off from the trigger's round to the end of the last free round, its celebration included,
// and come back only then. The counters of rounds and wins show once the round wheel's result has stood.
TEST_F(BlazeWhirlRound, TurboAndAutoComeBackOnlyAfterTheLastFreeRound) {
    Tap("TurboButton");
    Deal("free-5");
    Tap("AutoButton");
    Stake();
    const Node& counter = Slot().roundsLeft->GetNode();
    PlayUntil("the round wheel", [] { return Slot().roundWheel->GetNode().ActiveInHierarchy(); });
    EXPECT_FALSE(counter.ActiveInHierarchy());
    PlayUntil("the first free round", [] { return IsFreeSpin(); });
    EXPECT_TRUE(counter.ActiveInHierarchy());
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    PlayUntil("the free game's closing", [] { return !Round().FreeGameAction; });
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_TRUE(UserInterfaceInfo().IsQuick);
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
    PlayOut();
    ExpectCreditSettled();
}

// The wheel turns freely for its first tenth of a second, then drops back onto its eased turn, which sets out from
// where the wheel stood as the turn began.
TEST_F(BlazeWhirlRound, TheWheelDropsBackFromItsSpinUpOntoTheEasedTurn) {
    Deal("free-10");
    Stake();
    PlayUntil("the round wheel", [] { return Slot().roundWheel->GetNode().ActiveInHierarchy(); });
    const PrizeWheel& disc = Slot().roundWheel->GetNode().Child("Wheel").Get<PrizeWheel>();
    const float start = disc.Angle();
    std::vector<float> turned;  // from the start, frame by frame
    PlayUntil("the turn's first frames", [&] {
        const float way = std::fmod(std::fmod(disc.Angle() - start, 360.f) + 360, 360.f);
        if (!turned.empty() || way > 0) {
            turned.push_back(way);
        }
        return turned.size() >= 12;
    });
    // The first frame on which the wheel stands less far on than on the one before.
    const auto drop = std::ranges::adjacent_find(turned, std::greater<>());
    ASSERT_NE(drop, turned.end()) << "the wheel never dropped back";
    EXPECT_LE(drop - turned.begin(), 6) << "the spin-up lasts a tenth of a second";
    EXPECT_GT(*drop, 30) << "the spin-up";
    EXPECT_LT(*(drop + 1), 26) << "the first eased step from the start";
    PlayOut();
    ExpectCreditSettled();
}

// The pointer rests as the last frame of the turn flicked it. A landing 20 degrees past a border is reached 1.8 short
// of it, where close to the target the pointer leans back 8 degrees; 21 past, it stands upright; and past the middle
// and back, it has relaxed.
TEST_F(BlazeWhirlRound, ThePointerRestsAsTheTurnsLastFrameLeftIt) {
    BlazeWheel& wheel = *Slot().roundWheel;
    Slot().wheelPanel->SetActive(true);
    wheel.GetNode().SetActive(true);
    const Node& pointer = wheel.GetNode().Child("Wheel").Child("Pointer");
    const struct {
        WheelTarget target;
        float rests;
    } cases[] = {{{30 + 350}, -8}, {{30 + 351}, 0}, {{90 + 372, 90 + 360}, 0}};
    for (const auto& each : cases) {
        const RoutineHandle turn = wheel.StartRoutine(wheel.Turn(each.target));
        PlayUntil("the landing", [&] { return !turn.IsRunning(); });
        EXPECT_FLOAT_EQ(pointer.rotation.z, each.rests) << each.target.endAngle;
    }
}

// Each free round after the first is asked for half a second after the one before has ended.
TEST_F(BlazeWhirlRound, AFreeRoundStartsHalfASecondAfterTheLastHasEnded) {
    Deal("free-5");
    Stake();
    PlayUntil("the first free round", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    PlayUntil("its end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    const int dealt = RoundsDealt();
    PlayFor(0.45);
    EXPECT_FALSE(Flags().WaitServerLock || Flags().IsOpenGame);
    EXPECT_EQ(RoundsDealt(), dealt);
    PlayUntil("the next free round", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, 1);
    PlayOut();
    ExpectCreditSettled();
}

// Auto play with a count, turned on within a free game, counts its free rounds down, but they cost nothing.
TEST_F(BlazeWhirlRound, CountedAutoPlayCountsFreeRoundsThatCostNothing) {
    Deal("free-5");
    Stake();
    PlayUntil("the first free round", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    PlayUntil("the wait for the next", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 10;
    const double credit = MainUser().ArtCredit();
    PlayUntil("the next free round", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(UserInterfaceInfo().AutoTime, 9);
    EXPECT_EQ(MainUser().ArtCredit(), credit);
    UserInterfaceInfo().AutoReset();
    PlayOut();
}

// The free total that the counter shows starts from the client's figure of the trigger's win, whatever the server's.
TEST_F(BlazeWhirlRound, TheFreeTotalStartsFromTheClientsTriggerWin) {
    Deal("free-5");
    Stake();
    PlayUntil("the trigger's score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    PlayUntil("the trigger's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    const double client = Slot().LocalTotalWin;
    Slot().SeverTotalWin = client + 0.5;
    PlayUntil("the first free round", [] { return Slot().freeGame.bonusTime; });
    EXPECT_NEAR(Slot().freeGame.bonusWin, client, 1e-9);
    EXPECT_NEAR(Slot().freeGame.FeatureWin, client, 1e-9);
    PlayOut();
}

// The big BlazeWhirl art takes the centre's place as its reel is told to stop, not once it has landed, and the
// centre's symbol comes back with the opening's third step.
TEST_F(BlazeWhirlRound, TheCentresArtComesAsItsReelIsToldToStop) {
    Deal("free-5");
    Stake();
    const Node& centre = Slot().reels->ReelAt(kCentre).GetNode();
    PlayUntil("the centre's glow", [] { return Slot().centreGlow->ActiveSelf(); });
    PlayUntil("the centre's art", [] { return Slot().centreArt->ActiveSelf(); });
    EXPECT_TRUE(Slot().reels->ReelAt(kCentre).IsSpinning());
    EXPECT_EQ(centre.alpha, 0);
    PlayUntil("the opening's third step", [] { return !Slot().centreArt->ActiveSelf(); });
    EXPECT_EQ(centre.alpha, 1);
    PlayOut();
}

// A press while the reels turn for the round that opens the free game stops nothing, the centre still waiting for its
// BlazeWhirl, but it is taken: the spin button goes dead and the skip is noted. A free round's reels take no press.
TEST_F(BlazeWhirlRound, APressOnTheWayToTheFreeGameIsTakenWithoutStoppingIt) {
    Deal("free-5");
    Stake();
    PlayUntil("the trigger's roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    PlayFor(0.3);
    ASSERT_TRUE(Flags().準備完成);
    Slot().點擊命令();
    EXPECT_FALSE(Flags().準備完成);
    EXPECT_TRUE(Flags().跳過滾動紀錄);
    EXPECT_TRUE(Slot().reels->ReelAt(0).IsSpinning() || Slot().reels->ReelAt(kCentre).IsSpinning());
    PlayUntil("the centre's glow", [] { return Slot().centreGlow->ActiveSelf(); });
    EXPECT_TRUE(Slot().reels->ReelAt(kCentre).IsSpinning());

    PlayUntil("the first free round", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    PlayFor(0.3);
    ASSERT_TRUE(Flags().準備完成);
    Slot().點擊命令();
    EXPECT_TRUE(Flags().準備完成);
    EXPECT_FALSE(Flags().跳過滾動紀錄);
    PlayOut();
}

// A round with a Feature symbol holds 9 s of the state's clock (4.5 s) and then ends: the re-spin's show does not
// hold the end back.
TEST_F(BlazeWhirlRound, AFeatureRoundEndsWhenItsTimeIsUp) {
    Deal("feature");
    Stake();
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double start = Time::Now();
    PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_NEAR(Time::Now() - start, 4.5, 0.1);
    PlayOut();
}

// A fresh seat holds no grid: cells 0 to 7 take random faces of Cherry to Blue7, and the corner 8 keeps the scene's.
TEST_F(BlazeWhirlRound, AFreshSeatKeepsTheScenesFaceInTheLastCorner) {
    const Board& faces = Slot().reels->mResult;
    ASSERT_EQ(std::ssize(faces), classic::kCellCount);
    EXPECT_EQ(faces[8], Red7);
    std::set<int> seen;
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_GE(faces[cell], Cherry) << "cell " << cell;
        EXPECT_LE(faces[cell], Blue7) << "cell " << cell;
        seen.insert(faces[cell]);
    }
    EXPECT_GT(seen.size(), 1u);
}

// A re-spin that wins nothing, after a first grid that won, leaves every cell that doesn't light up dimmed: the round
// has won.
TEST_F(BlazeWhirlRound, AReSpinWithoutWinsAfterAWinDimsItsCells) {
    for (int round = 0; round < 40; ++round) {
        Deal("feature-after-win");
        Stake();
        PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        double first = 0;
        for (const Win& win : Slot().outcome.wins) {
            first += win.amount;
        }
        const bool wanted = first > 0 && Slot().outcome.extra == 0;
        PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
        if (!wanted) {
            continue;
        }
        const Cells& lit = Slot().winShow->Lit();
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            if (std::ranges::count(lit, cell) == 0) {
                EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, Gray(1, 0.6f)) << "cell " << cell;
            }
        }
        return;
    }
    FAIL() << "no re-spin lost after a first grid that won";
}

// The wins come up as the reels' stop ends: 0.67 s after the centre is told to stop, the last of 0.2 s steps round
// it; after a quick stop 0.2 s after the press.
TEST_F(BlazeWhirlRound, TheWinsComeUpAsTheStopEnds) {
    constexpr double kStopEnd = 0.2 + 7 * 0.2 + 0.2 + 0.67;
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "a quick stop" : "the stop in turn");
        Deal("cherry");
        Stake();
        PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        double start = Time::Now();
        if (quick) {
            PlayFor(0.5);
            Slot().點擊命令();
            start = Time::Now();
        }
        PlayUntil("the wins", [] { return Slot().winShow->bingoAnimPlay; });
        EXPECT_NEAR(Time::Now() - start, quick ? 0.2 : kStopEnd, 0.05);
        PlayOut();
    }
}

// A quick stop starts the Feature fire at the press, while the wins come up 0.2 s later.
TEST_F(BlazeWhirlRound, AQuickStopBurnsTheFeatureCellsAtThePress) {
    Deal("feature");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    PlayFor(0.5);
    Slot().點擊命令();
    const auto [first, last] = FeatureCells(Slot().reels->mResult);
    ASSERT_TRUE(first);
    PlayFor(0.05);
    EXPECT_TRUE(Slot().flames.at(*first)->IsIn("0"));
    EXPECT_FALSE(Slot().winShow->bingoAnimPlay);
    PlayOut();
}

// The line board's amounts shrink as they grow longer: five letters or fewer to 0.75, six to 0.7, seven or eight to
// 0.6 wide and 0.62 high, more to 0.5 wide.
TEST_F(BlazeWhirlRound, TheLinePaysShrinkWithTheirLength) {
    const struct {
        double unit;
        int row;
        const char* text;
        Vec2 scale;
    } kCases[] = {{0.1, 1, "20.00", {0.75f, 0.75f}},   {0.1, 0, "100.00", {0.7f, 0.7f}},
                  {1, 1, "200.00", {0.7f, 0.7f}},      {1, 0, "1,000.00", {0.6f, 0.62f}},
                  {100, 7, "1,600.00", {0.6f, 0.62f}}, {100, 0, "100,000.00", {0.5f, 0.62f}}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.text);
        Room().BetUnit = {each.unit};
        MainUser().BetUnitIndex = 0;
        Slot().押注變更();
        const Text& text = Slot().lineBoard->Value(each.row);
        ASSERT_EQ(text.GetText(), each.text);
        EXPECT_FLOAT_EQ(text.GetNode().scale.x, each.scale.x);
        EXPECT_FLOAT_EQ(text.GetNode().scale.y, each.scale.y);
    }
}

// The odds rounds of free-5, x2 then x3, write the line board's amounts multiplied as plain figures.
TEST_F(BlazeWhirlRound, AnOddsRoundWritesTheLinePaysAsPlainFigures) {
    ASSERT_DOUBLE_EQ(Room().GetBetUnitValue(), 0.1);
    Deal("free-5");
    Stake();
    std::vector<std::pair<std::string, std::string>> written;
    PlayUntil("the free game's end", [&] {
        if (Slot().oddFree->ActiveSelf()) {
            const std::pair texts{Slot().lineBoard->Value(0).GetText(), Slot().lineBoard->Value(7).GetText()};
            if (written.empty() || written.back() != texts) {
                written.push_back(texts);
            }
        }
        return !Round().FreeGameAction;
    });
    EXPECT_EQ(written, (std::vector<std::pair<std::string, std::string>>{{"200", "3.2"}, {"300", "4.8"}}));
    PlayOut();
    EXPECT_EQ(Slot().lineBoard->Value(0).GetText(), "100.00");
}

// When a whole-grid award's title closes, every cell's show stops and the dimming stays.
TEST_F(BlazeWhirlRound, ATitlesEndStopsTheCellsShow) {
    Deal("nine-alike");
    Stake();
    PlayUntil("the title over the lit cells", [] { return Slot().banner->IsOpen() && Framed(0); });
    PlayUntil("the title's end", [] { return !Slot().banner->IsOpen(); });
    for (int cell = 0; cell < classic::kCellCount; ++cell) {
        EXPECT_FALSE(Framed(cell)) << "cell " << cell;
        EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, Gray(1, 0.6f)) << "cell " << cell;
    }
    PlayOut();
}

// The opening's third step closes the award art, the won lines' numbers too, and leaves the cells dimmed under the
// trigger's win.
TEST_F(BlazeWhirlRound, TheOpeningClosesTheAwardsButKeepsTheDimming) {
    for (int round = 0; round < 10; ++round) {
        Deal("free-5");
        Stake();
        PlayUntil("the opening", [] { return Slot().spinControl->IsIn("Z"); });
        const bool won = Slot().LocalTotalWin > 0;
        Node& mark = Slot().reels->GetNode().Child("LineMarks").Child(0);
        mark.scale.x = mark.scale.y = 1.45f;  // as a won line's number stands out
        PlayUntil("the third step", [] { return !Slot().centreArt->ActiveSelf(); });
        EXPECT_EQ(mark.scale.x, 1);
        EXPECT_TRUE(Slot().winShow->Lit().empty());
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, won ? Gray(1, 0.6f) : kWhite) << "cell " << cell;
        }
        PlayOut();
        if (won) {
            return;
        }
    }
    FAIL() << "no trigger won";
}

// The reels' stop sounds once, as the ninth cell lands; a Feature re-spin's cells land without it, and the re-spin's
// end sounds it once more.
TEST_F(BlazeWhirlRound, TheStopSoundsOnceForTheReelsAndOnceForTheReSpin) {
    SoundPlays plays;
    Deal("feature");
    Stake();
    PlayOut();
    EXPECT_EQ(plays.Of(BlazeWhirl_Sound::BZ_reelstop), 2);
}

// A money-unit switch in an odds round writes the line board as the bet pays it, the factor left out.
TEST_F(BlazeWhirlRound, TheMoneyUnitSwitchWritesThePlainLinePays) {
    Deal("free-5");
    Stake();
    PlayUntil("the x2 round's board", [] { return Slot().lineBoard->Value(0).GetText() == "200"; });
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    PlayFor(0.1);
    EXPECT_EQ(Slot().lineBoard->Value(0).GetText(), ScoreText(Room().GetBetUnitValue() * kOddTable[0]));
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    PlayOut();
}

// The settlement stands whole for 3 s, then takes 3 s to go; the base game is back once it has gone.
TEST_F(BlazeWhirlRound, TheSettlementStandsThreeSecondsAndTakesThreeToGo) {
    Deal("free-5");
    Stake();
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    const Node& shown = Slot().banner->GetNode().Child("BannerRoot");
    Wait(2.9);
    EXPECT_TRUE(Slot().banner->IsOpen());
    EXPECT_FLOAT_EQ(shown.alpha, 1);
    Wait(1.6);
    EXPECT_FALSE(Slot().banner->IsOpen()) << "it closes from 3 s on";
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_GT(shown.alpha, 0);
    EXPECT_LT(shown.alpha, 1);
    EXPECT_TRUE(Round().FreeGameAction);
    PlayUntil("the free game's end", [] { return !Round().FreeGameAction; });
    EXPECT_NEAR(Time::Now() - opened, 6, 0.1);
    EXPECT_FALSE(shown.ActiveSelf());
    PlayOut();
}

// A whole-grid award on the last free round: its title stands ten of the state's seconds (5 s), then the settlement
// takes its place, and the celebration of the free game's total starts ten of the state's seconds later, while the
// settlement (6 s) still closes; the round itself ends only once the settlement has gone.
TEST_F(BlazeWhirlRound, ATitleOnTheLastFreeRoundCelebratesBeforeTheSettlementHasGone) {
    Deal("free-alike-end");
    Stake();
    PlayUntil("the last free round", [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    PlayUntil("the title", [] { return Slot().banner->IsOpen(); });
    const double title = Time::Now();
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    EXPECT_NEAR(Time::Now() - title, 10, 0.1);
    EXPECT_TRUE(Slot().banner->GetNode().Child("BannerRoot").ActiveSelf()) << "the settlement still closes";
    PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_FALSE(Slot().banner->IsOpen());
    EXPECT_FALSE(Round().FreeGameAction);
    PlayOut();
    ExpectCreditSettled();
}

// Taken up again during a free round, the free game comes back with its marquees at their free-game place and the fire
// wheel up; once it is over the marquees go back to their place over the plain game.
TEST_F(BlazeWhirlRound, AResumedFreeRoundComesBackWithItsMarqueesAndFireWheel) {
    const auto height = [] { return MarqueeManager::Instance()->GetNode().position.y; };
    const float plain = height();
    Deal("free-5");
    Stake();
    PlayUntil("a free round", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; }, 120);
    KillClient();
    SignIn();
    TakeSeat("BlazeWhirl");
    ASSERT_TRUE(Round().FreeGameAction);
    EXPECT_NE(height(), plain) << "the marquees stand where the free game has them";
    EXPECT_TRUE(Slot().fireWheel->GetNode().ActiveInHierarchy());
    PlayOut();
    EXPECT_FLOAT_EQ(height(), plain);
    ExpectCreditSettled();
}

// A free game taken up again with turbo still on plays its rounds without it, and turbo stays off after the free game:
// the setting the player had before the series began is not known to the seat that takes it up.
TEST_F(BlazeWhirlRound, AResumedFreeGameSwitchesTurboOffForGood) {
    Deal("free-5");
    Stake();
    PlayUntil("a free round", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; }, 120);
    KillClient();
    SignIn();
    UserInterfaceInfo().IsQuick = true;  // as a sign-in again in the same run of the app keeps it
    TakeSeat("BlazeWhirl");
    ASSERT_TRUE(Round().FreeGameAction);
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    PlayUntil("the free game's closing", [] { return !Round().FreeGameAction; });
    PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    PlayOut();
    ExpectCreditSettled();
}

// Upright, the win lines are drawn 1.2 times as wide and 1.25 times as tall, 95 higher and a point right, from the
// first refresh of the panel after the screen turns: the next round's reset. Lying again, back at their own size.
TEST_F(BlazeWhirlRound, UprightTheWinLinesStandLargerAndHigherFromTheNextReset) {
    const Node& lines = Slot().reels->GetNode().Child("Lines");
    const auto expectLines = [&lines](Vec3 at, Vec3 scale) {
        EXPECT_EQ(lines.position, at);
        EXPECT_EQ(lines.scale, scale);
    };
    expectLines({}, {1, 1, 1});
    PlayToTheWinShow("wild-line");
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    expectLines({}, {1, 1, 1});
    PlayUntil("the next reset", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    Wait(0.1);
    expectLines({1, 95, 0}, {1.2f, 1.25f, 1});
    Sys().SetGameOrientation(Orientation::Horizontal);
    Deal("lose");
    Stake();
    PlayOut();
    expectLines({}, {1, 1, 1});
}

}  // namespace
}  // namespace gh::blaze_whirl
