#include <set>

#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/VastAzure/Manager.h"
#include "games/slots/VastAzure/Sounds.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/CellView.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::vast_azure {
namespace {

class VastAzureRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("VastAzure");
    }

    static VastAzure_QvGM_Test& Slot() { return *Scenes::Find<VastAzure_QvGM_Test>(); }
    int SpinsShown() { return std::stoi(TextOf("FreeSpinsLeft")); }
};

// The developer's room bets 1 to 25 a line on twenty-five lines, up to 150, and plays fifteen random symbols of
// its own, never a shell, in place of the dealt cells.
TEST_F(VastAzureRound, TheDevelopersRoomPlaysRandomBoardsWithoutShells) {
    Slot().TsetStaticVar = true;
    Sys().IsRealResult = false;
    bool differs = false;
    for (int round = 0; round < 3; ++round) {
        Stake();
        PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        const Board board = Slot().reels->mResult;
        ASSERT_EQ(std::ssize(board), kGrid.CellCount());
        for (const int symbol : board) {
            EXPECT_GE(symbol, 鯊魚);
            EXPECT_LE(symbol, 殺人鯨);
        }
        differs = differs || board != SymbolsOf(Round().SlotInfo);
        PlayOut();
    }
    EXPECT_TRUE(differs) << "the dealt cells were played";
    Slot().UseTestRoom();
    EXPECT_EQ(Room().LineMaxLimit, 25);
    EXPECT_DOUBLE_EQ(Room().MinRateLimit, 5);
    EXPECT_DOUBLE_EQ(Room().MaxRateLimit, 150);
    EXPECT_DOUBLE_EQ(Room().ConversionRaito, 100);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 20000);
}

// The frame comes up on each reel after the second reel with a shell, from the stop of the reel before it until its
// own landing, and the reels after the one on which the shells come to two are held 2 s. Two shells on the first
// reel come to two at once, so no reel is held there, but the frames still follow the second reel with a shell.
TEST_F(VastAzureRound, TheFramesFollowTheSecondReelWithAShellWhetherOrNotAReelIsHeld) {
    constexpr int kReels = 5;
    // Shells on the first two reels, and two shells on the first reel with one on the third.
    for (const char* scenario : {"anticipation", "two-shells-on-a-reel"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        const Board board = Slot().reels->mResult;
        // The frames follow the second reel that shows a shell; the reels are held after the one on which the
        // shells come to exactly two, unless that is the first.
        std::vector<int> shellsOn(kReels, 0);
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) shellsOn[kGrid.ReelOf(cell)] += board.at(cell) == 貝殼;
        int second = 0;
        for (int reel = 0, shells = 0; reel < kReels && shells < 2; ++reel) {
            shells += shellsOn[reel];
            if (shells == 2) second = reel;
        }
        std::vector<bool> framed(kReels, false);
        std::vector<bool> held(kReels, false);
        for (int reel = 1, shellReels = 0; reel < kReels; ++reel) {
            shellReels += shellsOn[reel - 1] > 0;
            framed[reel] = shellReels >= 2;
            held[reel] = second != 0 && reel > second;
        }
        std::vector<bool> seen(kReels, false);
        std::vector<bool> seenWhileLanding(kReels, false);
        std::vector<double> toldAt(kReels, -1);
        WaitUntil("the reels to rest", [&] {
            for (int reel = 0; reel < kReels; ++reel) {
                const Reel& shown = Slot().reels->ReelAt(reel);
                const bool frame = Scenes::FindNode(fmt::format("Reel{}Hint", reel)) != nullptr;
                seen[reel] = seen[reel] || frame;
                if (shown.IsToldToStop() && toldAt[reel] < 0) toldAt[reel] = Time::Now();
                if (frame && shown.IsToldToStop() && shown.IsSpinning()) seenWhileLanding[reel] = true;
            }
            return Slot().reels->AtRest();
        });
        EXPECT_EQ(seen, framed);
        EXPECT_EQ(seenWhileLanding, framed);
        for (int reel = 1; reel < kReels; ++reel) {
            EXPECT_NEAR(toldAt[reel] - toldAt[reel - 1], held[reel] ? 2 : 0.5, 0.03) << reel;
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// Every symbol runs past a rolling reel, the shell among them.
TEST_F(VastAzureRound, TheShellRunsPastRollingReels) {
    std::vector<Sprite> blurred;
    for (int symbol = 鯊魚; symbol <= 貝殼; ++symbol) blurred.push_back(BlurredSymbolSprite(symbol));
    std::set<int> ran;
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("the reels to rest", [&] {
        const ReelSet& reels = *Slot().reels;
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const Reel& strip = reels.ReelAt(reel);
            if (!strip.IsSpinning()) continue;
            for (int passer = 0; passer < strip.PasserCount(); ++passer) {
                if (!strip.PasserAt(passer).GetNode().ActiveSelf()) continue;
                const auto found = std::ranges::find(blurred, strip.PasserAt(passer).sprite);
                if (found != blurred.end()) ran.insert(鯊魚 + static_cast<int>(found - blurred.begin()));
            }
        }
        return reels.AtRest();
    });
    EXPECT_TRUE(ran.contains(貝殼)) << "no shell ran past";
    EXPECT_EQ(std::ssize(ran), kSymbolCount);
    PlayOut();
}

// The server counts the 15 new games with the spin that wins them; the box tells of them when their message closes.
TEST_F(VastAzureRound, ARetriggerSpinShowsFifteenGamesFewerUntilItsMessageCloses) {
    Deal("retrigger");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    const int total = Round().FreeGameRoundTotal;
    PlayUntil("the retrigger", [total] { return Round().FreeGameRoundTotal > total; });
    PlayUntil("its score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(Round().FreeGameRoundTotal, total + kRetriggerSpins);
    EXPECT_EQ(SpinsShown(), total - Round().FreeGameRound);
    PlayUntil("its message", [] { return Scenes::FindNode("BannerRoot") != nullptr; });
    // Over the spin's win show, which stays.
    ASSERT_TRUE(Slot().outcome.scatters.isWin);
    for (const int cell : Slot().outcome.scatters.cells) {
        EXPECT_TRUE(Slot().reels->Cell(cell).GetNode().Child("Frame").ActiveSelf()) << cell;
    }
    WaitUntilGone("BannerRoot");
    EXPECT_EQ(SpinsShown(), total + kRetriggerSpins - Round().FreeGameRound);
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    ExpectCreditSettled();
}

// A scene that opens while the server still runs a free game whose last spin has gone out takes it up, and the
// settlement closes it at once, with the free games' win beside the feature's.
TEST_F(VastAzureRound, AFreeGameTakenUpAfterItsLastSpinClosesWithItsSettlement) {
    Deal("free-games");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    PlayUntil(
        "the last free spin",
        [] { return Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal; }, 600);
    const int played = Round().FreeGameRound;
    const int multiplier = Round().FreeGameMultiplier;
    const double totalWin = Round().FreeGameTotalWin;
    const double featureWin = Round().FeatureWin;
    KillClient();
    SignIn();
    // The practice server ends a free game with its last spin; here it still holds it as the scene opens.
    afterFrame = [=](double) {
        if (!Scenes::Find<VastAzure_QvGM_Test>()) {
            Round().FreeGameAction = true;
            Round().FreeGameRound = Round().FreeGameRoundTotal = played;
            Round().FreeGameMultiplier = multiplier;
            Round().FreeGameTotalWin = totalWin;
            Round().FeatureWin = featureWin;
        }
    };
    TakeSeat("VastAzure");
    WaitUntil("the game", [] { return Scenes::Find<VastAzure_QvGM_Test>() != nullptr; });
    afterFrame = {};
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    WaitUntil("the settlement", [] { return Scenes::FindNode("BannerRoot") != nullptr; });
    EXPECT_EQ(TextOf("BannerValue"), ScoreText(totalWin - featureWin));
    WaitUntilGone("BannerRoot");
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(Round().FreeGameAction);
}

// Without auto play each free spin waits for the player's press, and a credit below the bet doesn't hold it back; with
// auto play on they go out by themselves.
TEST_F(VastAzureRound, AFreeSpinWaitsForAPressUnlessAutoPlayGoesOn) {
    const auto waiting = [] {
        return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成 &&
               !Flags().WaitServerLock && !Flags().IsOpenGame;
    };
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", waiting);
    const int played = Round().FreeGameRound;
    Wait(10);
    EXPECT_EQ(Round().FreeGameRound, played) << "no free spin went out by itself";
    EXPECT_TRUE(waiting());

    MainUser().SetCurCredit(0);
    Tap("SpinButton");
    WaitUntil("the pressed free spin", [played] { return Round().FreeGameRound > played; });

    UserInterfaceInfo().AutoStart_LOOP();
    WaitUntil("a free spin of auto play's", [played] { return Round().FreeGameRound > played + 1; }, 60);
    UserInterfaceInfo().AutoReset();
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    ExpectCreditSettled();
}

// The title plays for two seconds once the settlement has closed, while the next round may already be played; the free
// game's box and backdrop stay until it ends.
TEST_F(VastAzureRound, TheTitlePlaysAfterTheSettlementAndTheBaseLookComesBackWithItsEnd) {
    const auto shown = [](const char* node) {
        const Ref<Node> found = Scenes::FindNode(node, true);
        return found && found->ActiveInHierarchy();
    };
    Deal("free-games");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    PlayUntil("the title", [&] { return shown("FreeGameTitle"); });
    const double started = Time::Now();
    EXPECT_FALSE(shown("BannerRoot")) << "the settlement has closed";
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_TRUE(shown("FreeGameBox"));
    WaitUntil("the title's end", [&] { return !shown("FreeGameTitle"); });
    EXPECT_NEAR(Time::Now() - started, 2, 0.1);
    EXPECT_FALSE(shown("FreeGameBox"));
    PlayOut();
    ExpectCreditSettled();
}

// A win show leaves only the numbers of its winning lines beside the reels; the next round brings back all that are
// played.
TEST_F(VastAzureRound, AWinShowKeepsOnlyTheNumbersOfItsWinningLines) {
    const auto shownMarks = [] {
        std::vector<int> lines;
        const Node& marks = *Scenes::FindNode("LineMarks");
        for (int index = 0; index < marks.ChildCount(); ++index) {
            if (marks.Child(index).ActiveSelf()) lines.push_back(index + 1);
        }
        return lines;
    };
    Deal("wild-line");
    Stake();
    PlayUntil("the win show", [] { return MainUser().ArtWinCredit() > 0; });
    std::vector<int> winning;
    for (const Win& win : Slot().outcome.wins) winning.push_back(win.line);
    std::ranges::sort(winning);
    ASSERT_FALSE(winning.empty());
    EXPECT_EQ(shownMarks(), winning);
    PlayOut();
    EXPECT_EQ(shownMarks(), winning) << "until the next round";
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(std::ssize(shownMarks()), MainUser().LineCount);
    PlayOut();
}

// 8 free games at *15 are the shells *5 and *8: the first pick opens the second of them.
TEST_F(VastAzureRound, TheFirstPickOpensTheSecondAwardAndTheTotalsRollUpToTheServers) {
    Deal("pick-multipliers");
    Stake();
    PlayUntil("the shells", [] { return static_cast<bool>(Slot().shells->WaitingItem()); });
    Tap("Pick3");
    PlayFor(1);
    EXPECT_EQ(TextOf("Pick3/Label"), "*8");
    Tap("Pick0");
    PlayFor(1);
    EXPECT_EQ(TextOf("Pick0/Label"), "*5");
    EXPECT_EQ(TextOf("ShellSpins"), "8");
    EXPECT_EQ(TextOf("ShellRate"), "15");
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime && Slot().freeGame.spins < 8; });
    EXPECT_EQ(TextOf("FreeGameMultiplier"), "*15");
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    ExpectCreditSettled();
}

// Upright, the shells, their texts and the totals stand 49 higher at 0.68 of their size, over the same backdrop;
// lying again, back at the middle at their size.
TEST_F(VastAzureRound, TheShellsStandHigherAndSmallerUpright) {
    Deal("pick-free-games");
    Stake();
    PlayUntil("the shells", [] { return static_cast<bool>(Slot().shells->WaitingItem()); });
    ASSERT_TRUE(Scenes::FindNode("SmallGameManager"));
    const Node& picking = *Scenes::FindNode("SmallGameManager");
    for (const char* inside : {"Pick0", "Pick4", "PickTitle", "ShellTotals", "ShellCountDown"}) {
        EXPECT_EQ(Scenes::FindNode(inside)->Parent(), &picking) << inside;
    }
    EXPECT_NE(Scenes::FindNode("PickBackdrop")->Parent(), &picking);
    for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright ? "upright" : "lying");
        Sys().SetGameOrientation(upright ? Orientation::Vertical : Orientation::Horizontal);
        PlayFor(0.1);
        EXPECT_EQ(picking.position.x, 0);
        EXPECT_EQ(picking.position.y, upright ? 49 : 0);
        EXPECT_FLOAT_EQ(picking.scale.x, upright ? 0.68f : 1);
        EXPECT_FLOAT_EQ(picking.scale.y, upright ? 0.68f : 1);
    }
    PlayOut();
}

// A pick's 9 s start as the shell before opens, while its award is still joining the totals, and the award page
// opens 3 s after the second. Untouched, each shell opens itself when its time runs out; touched, the second may
// follow the first at once.
TEST_F(VastAzureRound, EachPickHasNineSecondsFromTheOneBeforeAndTheAwardPageFollowsInThree) {
    const auto opened = [](int count) { return [count] { return std::ssize(Slot().shells->Left()) == 5 - count; }; };
    const auto awardPage = [] { return Scenes::FindNode("BannerRoot") != nullptr; };
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "touched" : "untouched");
        Deal("pick-free-games");
        Stake();
        PlayUntil("the shells", [] { return static_cast<bool>(Slot().shells->WaitingItem()); });
        const double shown = Time::Now();
        WaitUntilGone("BannerRoot");  // the intro's, as it fades
        double first = 0;
        double second = 0;
        if (touched) {
            Tap("Pick2");
            first = Time::Now();
            Wait(0.2);
            ASSERT_TRUE(Slot().shells->WaitingItem()) << "the second pick waits for the first award";
            Tap("Pick4");
            WaitUntil("the second shell", opened(2), 1);
            second = Time::Now();
            EXPECT_NEAR(second - first, 0.2, 0.1);
        } else {
            WaitUntil("the first shell", opened(1), 12);
            first = Time::Now();
            WaitUntil("the second shell", opened(2), 12);
            second = Time::Now();
            EXPECT_NEAR(first - shown, 9, 0.1);
            EXPECT_NEAR(second - first, 9, 0.1);
        }
        WaitUntil("the award page", awardPage, 6);
        EXPECT_NEAR(Time::Now() - second, 3, 0.1);
        for (const int shell : Slot().shells->Left()) {
            EXPECT_EQ(Slot().shells->Item(shell).GetNode().alpha, 1) << "an unopened shell stays as it stood";
        }
        // Both awards have joined the totals, the second while the first was still climbing.
        EXPECT_EQ(TextOf("ShellSpins"), std::to_string(Round().FreeGameRoundTotal));
        EXPECT_EQ(TextOf("ShellRate"), std::to_string(Round().FreeGameMultiplier));
        PlayOut();
        ExpectCreditSettled();
    }
}

// The count of the last pick stands until the next second's tick ends the picking, at 0 when the time ran out; the
// award page then writes the server's multiplier as the panel does.
TEST_F(VastAzureRound, TheLastPicksCountStandsASecondAndTheAwardPageWritesTheMultiplierWithAStar) {
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "touched" : "untouched");
        Deal("pick-mixed");
        Stake();
        PlayUntil("the shells", [] { return static_cast<bool>(Slot().shells->WaitingItem()); });
        std::string standing = "0";
        if (touched) {
            Tap("Pick1");
            Wait(6.5);  // 2.5 s left of the second pick's
            standing = TextOf("ShellCountDown");
            ASSERT_EQ(standing, "3");
            Tap("Pick3");
        } else {
            WaitUntil("the second shell", [] { return std::ssize(Slot().shells->Left()) == 3; }, 20);
        }
        Wait(0.1);
        EXPECT_EQ(TextOf("ShellCountDown"), standing);
        Wait(0.8);
        EXPECT_EQ(TextOf("ShellCountDown"), standing);
        Wait(0.2);
        EXPECT_EQ(TextOf("ShellCountDown"), "");
        WaitUntil("the award page", [] { return Scenes::FindNode("BannerRoot") != nullptr; }, 3);
        EXPECT_EQ(TextOf("BannerHeadline"), std::to_string(Round().FreeGameRoundTotal));
        EXPECT_EQ(TextOf("BannerValue"), "*" + std::to_string(Round().FreeGameMultiplier));
        PlayOut();
        ExpectCreditSettled();
    }
}

// Winning sea creatures, wilds and shells move; winning cards only light up.
TEST_F(VastAzureRound, WinningCreaturesMoveAndWinningCardsOnlyLight) {
    bool creatureWon = false;
    for (int round = 0; round < 8 && !creatureWon; ++round) {
        Deal(round % 2 == 0 ? "big-win" : "win");
        Stake();
        WaitUntil("the win",
                  [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && !Slot().winShow->Lit().empty(); });
        Wait(0.1);
        for (const int cell : Slot().winShow->Lit()) {
            CellView& view = Slot().reels->Front(cell);
            const int symbol = view.Symbol();
            const bool creature = symbol >= 鯊魚 && symbol <= 熱帶魚;
            creatureWon = creatureWon || creature;
            const Animator* animator = view.face->Find<Animator>();
            EXPECT_EQ(animator && animator->IsIn("Win"), creature || symbol == 殺人鯨 || symbol == 貝殼)
                << "cell " << cell << ", symbol " << symbol;
        }
        PlayOut();
    }
    EXPECT_TRUE(creatureWon) << "no win of a sea creature";
}

// The wild's call comes with a winning line that the killer whale is part of, beside the other win's sound, and not
// with a win of the shells alone.
TEST_F(VastAzureRound, AWinningLineWithTheWildCallsTheWild) {
    for (const auto& [scenario, calls] : {std::pair{"wild-line", 1}, std::pair{"two-shell-reels", 0}}) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        Stake();
        PlayOut();
        EXPECT_EQ(plays.Of(VastAzure_Sound::Wild), calls);
        EXPECT_EQ(plays.Of(VastAzure_Sound::OtherBingo), calls);
    }
}

// A song that a cue stops ends at once, with no fade-out under what comes next: the base game's song at a big win
// and as the shell game is triggered, the shell game's song as its award page comes up.
TEST_F(VastAzureRound, TheCuesStopTheirSongsWithoutAFade) {
    struct Case {
        const char* scenario;
        VastAzure_Sound cue;
        VastAzure_Song song;
    };
    for (const Case& c : {Case{"big-win", VastAzure_Sound::MegaWin, VastAzure_Song::BGM_NormalGame},
                          Case{"pick-free-games", VastAzure_Sound::BonusIn, VastAzure_Song::BGM_NormalGame},
                          Case{"pick-free-games", VastAzure_Sound::BonusOver, VastAzure_Song::BonusBGM}}) {
        SCOPED_TRACE(AudioTag(c.cue).name);
        SoundPlays plays;
        Deal(c.scenario);
        Stake();
        PlayUntil("the cue", [&] { return plays.Of(c.cue) > 0; });
        for (const SysAudio::Sounding& song : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
            EXPECT_NE(song.name, AudioTag(c.song).name) << (song.fadingOut ? "fading out" : "playing");
        }
        PlayOut();
    }
}

// The celebration's time counts from the score's start, the count-up included: without auto play it is 0.4 s short,
// and the round ends 0.1 s after it.
TEST_F(VastAzureRound, TheCelebrationEndsItsTimeAfterTheScoresStart) {
    Deal("big-win");
    Stake();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double scoreStart = Time::Now();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    const int type = GetAwardShowType(Slot().SeverTotalWin);
    ASSERT_GE(type, 3);
    WaitUntil("the next idle", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 60);
    EXPECT_NEAR(Time::Now() - scoreStart, PLGameData::CelebrateTimeUnite[0].at(type) - 0.4 + 0.1, 0.1);
    PlayOut();
}

// The skip counts from the score's start, not from the celebration's: the count-up runs first, so a tap just after
// the celebration has begun, past the score's first second, closes it at once.
TEST_F(VastAzureRound, ATapPastTheScoresFirstSecondClosesTheCelebrationAtOnce) {
    Deal("big-win");
    Stake();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double scoreStart = Time::Now();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    const double celebrationStart = Time::Now();
    constexpr double kGuard = 1;
    Wait(std::max(0.3, kGuard + 0.1 - (celebrationStart - scoreStart)));
    ASSERT_LT(Time::Now() - celebrationStart, kGuard) << "the tap must come within the celebration's first second";
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen) << "the celebration plays on";
    PlayOut();
    ExpectCreditSettled();
}

// Every winning line writes its own amount, and the shells theirs, lines that end on one cell too.
TEST_F(VastAzureRound, EachWinningLineWritesItsOwnAmount) {
    bool sharedCell = false;
    for (int round = 0; round < 8 && !sharedCell; ++round) {
        Deal(round % 2 == 0 ? "big-win" : "win");
        Stake();
        WaitUntil("the win",
                  [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && !Slot().winShow->Lit().empty(); });
        const Outcome& outcome = Slot().outcome;
        std::multiset<std::string> expected;
        std::set<int> lastCells;
        for (const Win& win : outcome.wins) {
            expected.insert(ScoreText(win.amount));
            sharedCell = sharedCell || !lastCells.insert(win.cells.back()).second;
        }
        if (outcome.scatters.isWin) expected.insert(ScoreText(outcome.scatters.amount));
        std::multiset<std::string> written;
        for (const Text* tag : Slot().reels->GetNode().Child("WinShow/Tags").FindAllInChildren<Text>(true)) {
            written.insert(tag->GetText());
        }
        EXPECT_EQ(written, expected);
        PlayOut();
    }
    EXPECT_TRUE(sharedCell) << "no two lines that end on one cell";
}

}  // namespace
}  // namespace gh::vast_azure
