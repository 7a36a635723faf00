#include <map>
#include <set>

#include "core/Stores.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "games/slots/PrizeGrizzly/Manager.h"
#include "games/slots/PrizeGrizzly/Sounds.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::prize_grizzly {
namespace {

class PrizeGrizzlyRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("PrizeGrizzly");
    }

    static SlotGame& Slot() { return *Scenes::Find<SlotGame>(); }
};

// The score follows the last reel after a quarter second of the state's clock, which the frames and the fixed steps
// both run: half as long on the wall clock.
TEST_F(PrizeGrizzlyRound, TheScoreFollowsTheLastReelAfterAQuarterSecondOfStateTime) {
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("the last reel", [] { return Slot().reels->AtRest(); }, kRoundTimeout);
    const double landed = Time::Now();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double wall = Time::Now() - landed;
    EXPECT_GT(wall, 0.25 / 2);
    EXPECT_LT(wall, 0.25 / 2 + 2 * Time::kFrame) << "0.25 s of state time";
    PlayOut();
    ExpectCreditSettled();
}

// The reels only stop on their symbols; a scatter moves first in the win show.
TEST_F(PrizeGrizzlyRound, AScatterLandsStill) {
    const ReelSet& reels = *Slot().reels;
    Deal("scatter-pair");
    Stake();
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    WaitUntil("the first reel to rest", [&] { return !reels.ReelAt(0).IsSpinning(); });
    ASSERT_EQ(reels.mResult.at(0), Scatter);
    const Animator* moves = reels.Cell(0).face->Find<Animator>();
    EXPECT_FALSE(moves != nullptr && moves->IsIn("Land"));
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(PrizeGrizzlyRound, ATreeIsChosenForAPlayerWhoWaits) {
    Deal("mini-game");
    Stake();
    WaitUntil("the trees", [] { return Sight::Find("Pick0") != nullptr; }, kRoundTimeout);
    Wait(30);
    EXPECT_NE(Sight::Find("Pick0"), nullptr);
    Wait(1.5);
    EXPECT_EQ(Sight::Find("Pick0"), nullptr);
    PlayOut();
    ExpectCreditSettled();
    Leave();
}

// The shadow under the falling bear comes faint with the honeycomb, darkens to full as the bear lands, and goes, faint
// again, as the forest fades; the honeycomb goes as the end message comes, the other trees' pots as the fade begins.
TEST_F(PrizeGrizzlyRound, TheFallingBearsShadowDarkensAsItLands) {
    constexpr float kFaint = 0.12941177f;
    const auto shadow = [] { return Sight::Find("FallShadow"); };
    for (int game = 0; game < 2; ++game) {
        Deal("mini-game");
        Stake();
        PlayUntil("the honeycomb", [&] { return shadow() != nullptr; });
        EXPECT_NEAR(shadow()->color.a, kFaint, 1e-6) << game;
        EXPECT_NE(Sight::Find("Bee"), nullptr);
        PlayUntil("the end message", [] { return Slot().banner->IsOpen(); });
        ASSERT_NE(shadow(), nullptr);
        EXPECT_EQ(shadow()->color.a, 1);
        EXPECT_EQ(Sight::Find("Bee"), nullptr) << "the honeycomb went with its bees";
        EXPECT_FALSE(Sight::FindAll("Pot").empty()) << "the other trees keep their pots through the end message";
        PlayUntil("the fade", [] { return !Slot().banner->IsOpen(); });
        Frame();
        EXPECT_EQ(shadow(), nullptr);
        EXPECT_NE(Sight::Find("Trunk"), nullptr) << "the forest fades";
        EXPECT_TRUE(Sight::FindAll("Pot").empty()) << "without the pots";
        EXPECT_NEAR(Scenes::FindNode("FallShadow", true)->color.a, kFaint, 1e-6);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The bear's climb, catch, bees, fall and daze are heard, except in the test mode.
TEST_F(PrizeGrizzlyRound, TheBearKeepsQuietInTheTestMode) {
    using enum PrizeGrizzly_Sound;
    for (const bool testMode : {false, true}) {
        SoundPlays plays;
        Slot().TsetStaticVar = testMode;
        Deal("mini-game");
        Stake();
        PlayOut();
        EXPECT_GT(plays.Of(PrizeGrizzly_Song::PZ_SmallGameBGM), 0) << "the mini game ran";
        for (const PrizeGrizzly_Sound sound : {PZ_SmallGame_bearclimb, PZ_SmallGame_bearcatch, PZ_SmallGame_bee,
                                               PZ_SmallGame_bearfall, PZ_SmallGame_beardaze}) {
            EXPECT_EQ(plays.Of(sound) == 0, testMode) << EnumName(sound) << " " << testMode;
        }
    }
}

// Each pot writes its share as the bear catches it, and the shares add up to the total less two bets; in a free spin
// the shares are of a third of the total and each is written with "*3", while the end message writes the whole total.
// A share is written rounded down to the cent, as every score is, so those written may come up to a cent a pot short.
TEST_F(PrizeGrizzlyRound, InAFreeSpinThePotsShareAThirdOfTheTotalAndWriteTimesThree) {
    for (const bool inFreeSpin : {false, true}) {
        Deal(inFreeSpin ? "mini-game-in-free-spin" : "mini-game");
        Stake();
        std::vector<std::string> written;
        bool bubbleUp = false;
        PlayUntil("the end message", [&] {
            const bool up = Sight::Find("Scoreboard") != nullptr;
            if (up && !bubbleUp) written.push_back(TextOf("PotScore"));
            bubbleUp = up;
            const Node* count = Sight::Find("EndCountDown");
            return count != nullptr && !count->Get<Text>().GetText().empty();
        });
        const auto& game = *Scenes::Find<PrizeGrizzly_MiniGame>();
        ASSERT_EQ(std::ssize(written), game.PotCount()) << inFreeSpin;
        double sum = 0;
        for (std::string text : written) {
            EXPECT_EQ(text.ends_with("*3"), inFreeSpin) << text;
            if (inFreeSpin) text.resize(text.size() - 2);
            std::erase(text, ',');
            sum += std::stod(text);
        }
        const double shared = Round().Bonus / (inFreeSpin ? kFreeMultiplier : 1) - 2 * MainUser().TotalBet;
        EXPECT_LE(sum, std::max(shared, 0.0) + 1e-9) << inFreeSpin;
        EXPECT_GT(sum, std::max(shared, 0.0) - 0.01 * game.PotCount()) << inFreeSpin;
        EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Round().Bonus));
        PlayOut();
        ExpectCreditSettled();
    }
}

// Under auto play the count-down shows from 10 down to 0, and a tree is chosen a second after the 0.
TEST_F(PrizeGrizzlyRound, AutoPlaysTreeCountDownRunsFromTenToZero) {
    Deal("mini-game");
    Tap("AutoButton");
    Stake();
    WaitUntil("the trees", [] { return Sight::Find("Pick0") != nullptr; }, kRoundTimeout);
    const auto shown = [] { return Sight::Find("PickCountDown")->Get<Text>().GetText(); };
    Wait(0.1);
    EXPECT_EQ(shown(), "10");
    Wait(10.2);
    EXPECT_EQ(shown(), "0");
    EXPECT_NE(Sight::Find("Pick0"), nullptr);
    Wait(0.9);
    EXPECT_EQ(Sight::Find("Pick0"), nullptr);
    PlayOut();
    ExpectCreditSettled();
}

// Taps are dropped for the score's first second, not the celebration's: after a full count-up the first tap in a
// celebration ends it.
TEST_F(PrizeGrizzlyRound, ATapInACelebrationAfterTheScoresFirstSecondEndsIt) {
    Deal("super-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    ASSERT_GT(Slot().AnimRunTime, 1) << "the count-up ran past the score's first second";
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(PrizeGrizzlyRound, TheCelebrationWritesTheWinWholeFromItsFirstFrame) {
    Deal("mega-win");
    Stake();
    WaitFor("BigWinText");
    EXPECT_EQ(TextOf("BigWinText"), ScoreText(Server().account().lastWin));
    PlayOut();
}

// The scatters are framed in cell order, as many as the reels that show one: a reel with two takes a later reel's turn.
TEST_F(PrizeGrizzlyRound, AReelWithTwoScattersTakesTheFrameOfALaterOne) {
    Deal("scatters-stacked");
    Stake();
    SlotGame& game = Slot();
    WaitUntil("the win", [&] { return !game.winShow->Lit().empty(); }, kRoundTimeout);
    ASSERT_EQ(game.outcome.scatters.cells, (Cells{0, 1, 6}));
    ASSERT_TRUE(game.outcome.scatters.isWin);
    const Cells& lit = game.winShow->Lit();
    EXPECT_EQ(std::ranges::count(lit, 0) + std::ranges::count(lit, 1), 2);
    EXPECT_EQ(std::ranges::count(lit, 6), 0) << "the third scatter stands on the second of two reels";
    PlayOut();
    ExpectCreditSettled();
}

// The reels stand at their own places across the window, not evenly.
TEST_F(PrizeGrizzlyRound, TheReelsStandAtTheirPlaces) {
    constexpr std::array<float, 5> kAt{-382, -189.5f, 3, 195.5f, 388};
    const ReelSet& reels = *Slot().reels;
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        EXPECT_FLOAT_EQ(reels.ReelAt(reel).GetNode().position.x, kAt.at(reel)) << reel;
    }
}

// Upright the reels stand further apart at 1.25 times their size, and higher on their bed, once the panel is refreshed;
// lying again, back at their places. Upright, a refresh leaves the free-spin box as it stands.
TEST_F(PrizeGrizzlyRound, TheReelsStandAtTheirPlacesLyingAndUpright) {
    struct Places {
        std::array<float, 5> x;
        float y, scale;
    };
    const Places lying{{-382, -189.5f, 3, 195.5f, 388}, 0, 1};
    const Places upright{{-480, -235, 0, 235, 480}, 100, 1.25f};
    const auto expectAt = [](const Places& places) {
        const Node* bed = Scenes::FindNode("ReelBed", true);
        ASSERT_NE(bed, nullptr);
        const ReelSet& reels = *Slot().reels;
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const Node& node = reels.ReelAt(reel).GetNode();
            const Vec2 at = bed->ToLocal(node.ToWorld({}));
            EXPECT_NEAR(at.x, places.x.at(reel), 0.01) << "reel " << reel;
            EXPECT_NEAR(at.y, places.y, 0.01) << "reel " << reel;
            EXPECT_NEAR(node.WorldScale().x / bed->WorldScale().x, places.scale, 1e-4) << "reel " << reel;
        }
        // The frame holds the reels, and the screen the frame.
        const Node& frame = reels.GetNode().Parent()->Child("Frame");
        const float half = reels.CellSize().x / 2;
        EXPECT_LE(frame.ToWorld({-frame.size.x / 2, 0}).x, reels.ReelAt(0).GetNode().ToWorld({-half, 0}).x);
        EXPECT_GE(frame.ToWorld({frame.size.x / 2, 0}).x, reels.ReelAt(4).GetNode().ToWorld({half, 0}).x);
        EXPECT_LE(frame.ToWorld({frame.size.x / 2, 0}).x, Screen::Size().x / 2 + 0.01f);
    };
    const auto turn = [this](bool turned) {
        UserInterfaceInfo().GameOientation = turned ? Orientation::Vertical : Orientation::Horizontal;
        Screen::SetPortrait(turned);
        Wait(0.5);
    };
    expectAt(lying);
    Deal("win");
    Stake();
    turn(true);
    PlayOut();
    expectAt(upright);

    // The free spins are tapped lying, as the spin button stands beyond an upright screen.
    turn(false);
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; });
    turn(true);
    const std::string spinsLeft = TextOf("FreeSpinsLeft");
    WaitUntil("the reels to stop", [] { return Slot().reels->AtRest(); }, kRoundTimeout);
    Wait(3);
    expectAt(upright);
    EXPECT_NE(Sight::Find("FreeGameBox"), nullptr) << "left up";
    EXPECT_EQ(TextOf("FreeSpinsLeft"), spinsLeft) << "and unwritten";

    turn(false);
    PlayUntil("the next refresh", [this, &spinsLeft] { return TextOf("FreeSpinsLeft") != spinsLeft; });
    expectAt(lying);
    PlayOut();
}

// The songs are cut, not faded: the base game's as the free game's title rings, both as a big win's loop starts.
TEST_F(PrizeGrizzlyRound, TheSongsAreCutAsTheFreeGamesTitleAndABigWinBegin) {
    using enum PrizeGrizzly_Song;
    using enum PrizeGrizzly_Sound;
    const auto sounding = [](PrizeGrizzly_Song song) {
        const auto now = GameAudio().Player().SoundingNow(AudioInfo::AudioType::music);
        return std::ranges::any_of(now, [&](const auto& each) { return each.name == EnumName(song); });
    };
    SoundPlays plays;
    Deal("free-games");
    Stake();
    WaitUntil("the title", [&] { return plays.Of(PZ_FreeGame_title) > 0; }, kRoundTimeout);
    EXPECT_FALSE(sounding(PZ_NormalGameBGM)) << "neither playing nor fading out";
    PlayOut();
    ExpectCreditSettled();

    plays.Clear();
    Deal("mega-win");
    Stake();
    WaitUntil("the big win", [&] { return plays.Of(PZ_megawin) > 0; }, kRoundTimeout);
    EXPECT_FALSE(sounding(PZ_NormalGameBGM));
    EXPECT_FALSE(sounding(PZ_FreeGameBGM));
    PlayOut();
    ExpectCreditSettled();
}

// The retriggering spin's scatters pay, but its wild reels outshine them, and the free game's win leaves them out.
TEST_F(PrizeGrizzlyRound, FreeSpinsWaitForATapNeedNoCreditAndSettleWithoutTheRetriggersScatters) {
    Deal("retrigger-with-scatters");
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    Wait(8);
    EXPECT_EQ(Round().FreeGameRound, 0);

    const double wonBefore = Slot().freeGame.FeatureWin;
    Server().account().balance = 0;
    MainUser().SetCurCredit(0);
    // The added spins are counted on the panel while the message is up.
    const std::string more = Tr("slot.more_free_spins").Str();
    PlayUntil("the retrigger", [&] { return Slot().banner->IsOpen() && TextOf("BannerTitle") == more; });
    EXPECT_EQ(Slot().freeGame.spins, Round().FreeGameRoundTotal - Round().FreeGameRound);
    const double outshone = Slot().outcome.scatters.amount;
    ASSERT_GT(outshone, 0);
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_GE(Round().FreeGameRoundTotal, 2 * kFreeSpins);
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(wonBefore + Server().account().balance - outshone));
}

// The free game's win holds the lines and scatters of the spin that won it and of every free spin, and the mini games
// played within it; the mini game that the winning spin brought, and the prize of the last free spin, which plays none,
// stay out of it, though the server pays them.
TEST_F(PrizeGrizzlyRound, OnlyTheMiniGamesOfTheFreeSpinsCountInTheFreeGamesWin) {
    for (const bool onLastSpin : {false, true}) {
        Deal(onLastSpin ? "mini-game-on-last-free-spin" : "free-games-with-mini-game");
        Stake();
        PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
        const double triggerWin = MainUser().GameWinCredit() - Round().Bonus;
        EXPECT_NEAR(Slot().freeGame.FeatureWin, triggerWin, 1e-6) << onLastSpin;
        EXPECT_EQ(onLastSpin, Round().Bonus == 0);
        const double before = Server().account().balance;
        PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
        const double lastPrize = onLastSpin ? Round().Bonus : 0;
        EXPECT_EQ(onLastSpin, lastPrize > 0);
        EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(triggerWin + Server().account().balance - before - lastPrize));
        PlayOut();
    }
}

// A free spin that brings the mini game raises the shown credit by the bet as it starts; one without keeps it.
TEST_F(PrizeGrizzlyRound, AFreeSpinWithTheMiniGameRaisesTheShownCreditByTheBet) {
    for (const bool miniGame : {true, false}) {
        Deal(miniGame ? "mini-game-in-free-spin" : "free-games");
        Stake();
        PlayUntil("the first free spin's idle", [] {
            return Slot().freeGame.bonusTime && Round().FreeGameRound == 0 && Slot()._S->Is<Slot_State_Reset>() &&
                   Flags().準備完成;
        });
        const double before = MainUser().ArtCredit();
        PlayUntil("the first free spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        ASSERT_EQ(Round().Bonus > 0, miniGame);
        EXPECT_NEAR(MainUser().ArtCredit(), before + (miniGame ? MainUser().TotalBet : 0), 1e-6) << miniGame;
        PlayOut();
        ExpectCreditSettled();
    }
}

// Ordinary cells are framed in yellow, wilds and scatters in red, and each line writes its own score; the other lines'
// marks go out while the winning ones blink. The show's end stops the blink where it stands: the winning marks keep the
// state of its last change until the idle after the round, which lights the marks of the lines played again, after a
// round without a line win too.
TEST_F(PrizeGrizzlyRound, AWinFramesItsCellsAndBlinksOnlyTheWinningLinesMarks) {
    Deal("wild");
    Stake();
    SlotGame& game = Slot();
    WaitUntil("the win", [&] { return !game.winShow->Lit().empty(); });
    ASSERT_FALSE(game.outcome.wins.empty());
    EXPECT_EQ(game.reels->GetNode().Child("WinShow/Tags").ChildCount(), std::ssize(game.outcome.wins))
        << "each line writes its own score";
    for (int cell : game.winShow->Lit()) {
        const bool special = game.reels->mResult.at(cell) >= Wild;
        EXPECT_EQ(game.reels->Front(cell).GetNode().Child("Frame").color, special ? Rgb(0xFF0000) : Rgb(0xFFEB04))
            << "cell " << cell;
    }
    const Node& marks = *static_cast<PrizeGrizzly_QvGM&>(game).lineNumber;
    std::set<int> winning;
    for (const Win& win : game.outcome.wins) winning.insert(win.line - 1);
    const auto alphas = [&] {
        std::set<float> seen;
        for (int line : winning) seen.insert(marks.Child(line).alpha);
        return seen;
    };
    // Sampled until the show ends, which stops the blink where it stands.
    std::set<float> blinked;
    std::set<float> last = alphas();
    while (game.winShow->bingoAnimPlay || game.winShow->AwardEnd) {
        for (int line = 0; line < marks.ChildCount(); ++line) {
            if (!winning.contains(line)) EXPECT_EQ(marks.Child(line).alpha, 0) << "line " << line + 1;
        }
        last = alphas();
        blinked.insert(last.begin(), last.end());
        Wait(0.01f);
    }
    EXPECT_EQ(blinked, (std::set<float>{0, 1})) << "the winning marks blink";
    ASSERT_EQ(last.size(), 1u) << "the winning marks blink together";
    const int frozen = *last.begin() == 1 ? static_cast<int>(winning.size()) : 0;
    const auto lit = [&] {
        int count = 0;
        for (int line = 0; line < marks.ChildCount(); ++line) count += marks.Child(line).alpha == 1 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(lit(), frozen) << "the winning marks stay as the blink last left them, to the round's end";
    PlayOut();
    EXPECT_EQ(lit(), MainUser().LineCount) << "the idle lights the marks of the lines played";
    for (const char* scenario : {"scatters-stacked", "lose"}) {
        Deal(scenario);
        Stake();
        PlayOut();
        EXPECT_EQ(lit(), MainUser().LineCount) << scenario << ": a round without a line win, at its idle";
    }
}

// A highlight that runs its whole time stops the blink after its eighth change, at 1.75 s of 2: the winning marks stand
// out from there, through the big win's celebration, until the idle lights the played ones again.
TEST_F(PrizeGrizzlyRound, AWholeHighlightTimeLeavesTheWinningMarksOut) {
    Deal("big-win");
    Stake();
    SlotGame& game = Slot();
    WaitUntil("the win", [&] { return game.winShow->bingoAnimPlay; });
    const double start = Time::Now();
    const Node& marks = *static_cast<PrizeGrizzly_QvGM&>(game).lineNumber;
    const auto lit = [&] {
        int count = 0;
        for (const Win& win : game.outcome.wins) count += marks.Child(win.line - 1).alpha == 1 ? 1 : 0;
        return count;
    };
    ASSERT_FALSE(game.outcome.wins.empty());
    WaitUntil("the highlight's end", [&] { return !game.winShow->bingoAnimPlay; });
    EXPECT_NEAR(Time::Now() - start, game.times.highlight, 0.1) << "the whole highlight time";
    EXPECT_EQ(lit(), 0);
    Wait(1);
    EXPECT_EQ(lit(), 0) << "they blink no more";
    PlayOut();
    EXPECT_EQ(lit(), std::ssize(game.outcome.wins)) << "lit again at the idle";
}

// The winning lines' marks blink until the show ends, which stops them as they stand: a show that ends while they are
// out leaves them out until the next spin closes it.
TEST_F(PrizeGrizzlyRound, TheMarksStopBlinkingAsTheyStandWhenTheShowEnds) {
    Deal("wild");
    Stake();
    SlotGame& game = Slot();
    WaitUntil("the win", [&] { return !game.winShow->Lit().empty(); });
    const Node& marks = *static_cast<PrizeGrizzly_QvGM&>(game).lineNumber;
    const int line = game.outcome.wins.front().line - 1;
    WaitUntil("the mark out", [&] { return marks.Child(line).alpha == 0; });
    game.winShow->EndAnimState();
    Wait(0.6);
    EXPECT_EQ(marks.Child(line).alpha, 0) << "it stays as the blink left it";
    PlayOut();
}

// Lines whose runs cross on a cell write their scores apart: each on a cell of its own line, no two on one cell.
TEST_F(PrizeGrizzlyRound, LinesThroughOneCellWriteTheirScoresOnCellsOfTheirOwn) {
    Deal("wild");
    Stake();
    SlotGame& game = Slot();
    WaitUntil("the win", [&] { return !game.winShow->Lit().empty(); });
    const std::vector<Win>& wins = game.outcome.wins;
    ASSERT_FALSE(game.outcome.scatters.isWin);
    std::map<int, int> runsThrough;
    for (const Win& win : wins) {
        for (int cell : win.cells) ++runsThrough[cell];
    }
    ASSERT_TRUE(std::ranges::any_of(runsThrough, [](const auto& entry) { return entry.second > 1; }))
        << "no two runs cross on a cell";
    const Node& tags = game.reels->GetNode().Child("WinShow/Tags");
    ASSERT_EQ(tags.ChildCount(), std::ssize(wins));
    const Vec2 size = game.reels->CellSize();
    std::set<int> used;
    for (int index = 0; index < tags.ChildCount(); ++index) {
        const Vec2 at = tags.Child(index).position.XY();
        std::optional<int> place;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const Vec2 centre = game.reels->CellPosition(cell);
            if (std::abs(at.x - centre.x) < size.x / 2 && std::abs(at.y - centre.y) < size.y / 2) place = cell;
        }
        ASSERT_TRUE(place) << "score " << index << " stands on no cell";
        EXPECT_TRUE(std::ranges::count(kLines.at(wins[index].line - 1), *place)) << "line " << wins[index].line;
        EXPECT_TRUE(used.insert(*place).second) << "two scores on cell " << *place;
    }
}

// The box slides in from the right as the opening ends and back out as the settlement closes, in half a second each
// way, 2 s before the free game ends; it shows the spins and the win, and no multiplier.
TEST_F(PrizeGrizzlyRound, TheFreeSpinBoxSlidesInFromTheOpeningsEndAndOutAsTheSettlementCloses) {
    constexpr double kSlide = 0.5;
    Deal("free-games");
    Stake();
    const auto box = [] { return Sight::Find("FreeGameBox"); };
    WaitUntil("the opening", [] { return Slot().freeGame.bonusTime && Slot().banner->IsOpen(); }, kRoundTimeout);
    EXPECT_EQ(box(), nullptr);
    WaitUntil("the opening's end", [] { return !Slot().banner->IsOpen(); });
    Wait(0.1);
    ASSERT_NE(box(), nullptr);
    const float sliding = box()->position.x;
    EXPECT_GT(sliding, 0) << "still on its way in from the right";
    EXPECT_EQ(box()->scale.x, 1) << "it slides, and does not pop";
    Wait(kSlide);
    EXPECT_EQ(box()->position.x, 0);
    const Node* multiplier = Sight::Find("FreeGameMultiplier");
    EXPECT_TRUE(!multiplier || Sight::TextOf(*multiplier).empty());
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->position.x, 0);
    WaitUntil("the settlement's closing", [] { return !Slot().banner->IsOpen(); });
    Wait(0.1);
    ASSERT_NE(box(), nullptr) << "on its way out";
    EXPECT_GT(box()->position.x, 0);
    Wait(kSlide);
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_EQ(box(), nullptr);
    PlayOut();
    ExpectCreditSettled();
}

// A seat taken again in the middle of free spins has the box slide in 3 s after the scene has started.
TEST_F(PrizeGrizzlyRound, AResumedFreeGameSlidesItsBoxInAfterTheOpeningsTime) {
    Deal("free-games");
    Stake();
    PlayUntil("the third free spin", [] { return Round().FreeGameRound == 3; });
    KillClient();
    SignIn();
    TakeSeat("PrizeGrizzly");
    WaitUntil("the game", [] { return Scenes::Find<SlotGame>() != nullptr && Slot().freeGame.bonusTime; });
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr);
    WaitUntil("the box", [] { return Sight::Find("FreeGameBox") != nullptr; }, 3.2);
    EXPECT_GT(Sight::Find("FreeGameBox")->position.x, 0) << "sliding in";
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::prize_grizzly
