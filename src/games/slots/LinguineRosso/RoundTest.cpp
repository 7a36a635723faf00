#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "devtools/drive/Sight.h"
#include "games/history/GameHistory.h"
#include "games/slots/LinguineRosso/Manager.h"
#include "games/slots/LinguineRosso/Sounds.h"
#include "games/slots/LinguineRosso/TomatoFigures.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/jackpot/State_JPAward.h"
#include "slot/kit/SlotGameStates.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::linguine_rosso {
namespace {

class LinguineRossoRound : public SlotRoundTest<LinguineRosso_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("LinguineRosso");
    }

    const UserGameAccountData& LastRow() { return Server().account().history[GameKind::LinguineRosso].back(); }

    // What the last round's feature won, in total bets, as its record says.
    int MultipleOfLastRow() { return std::stoi(Split(Split(LastRow().Result, ';').at(2), '_').at(1)); }

    static bool FeatureShows() { return Sight::Find("Features") != nullptr; }

    // The idle state has looked at the round and waits for the spin button.
    static bool WaitsForAPress() {
        const auto* reset = Slot()._S->As<SlotGame_State_Reset>();
        return reset != nullptr && reset->IsWaitingForTap();
    }
};

// The feature comes with the round that starts it: its respins stake nothing, and its win stays out of the credit until
// it settles. The round that starts it shows the server's whole win, each respin none; the feature's panel writes the
// lines alone until then, as a credit.
TEST_F(LinguineRossoRound, AFeatureIsStakedOnceAndItsWinWaitsForItsEnd) {
    Localization().TxtMoneyUnit = "$";
    const int dealt = RoundsDealt();
    Deal("respin-game");
    Stake();
    PlayUntil("the respin board", FeatureShows);
    const double win = MainUser().WinCredit();
    const int multiple = Round().FreeGameMultiplier;
    ASSERT_GT(win, 0);
    EXPECT_NEAR(Sight::ShownCredit(), Server().account().balance - win, 1e-6);
    const double lines = win - MainUser().TotalBet * Round().FreeGameMultiplier - MainUser().JPWinCredit;
    EXPECT_NEAR(MainUser().ArtWinCredit(), win, 1e-6) << "the round's win shows the server's, the feature's included";
    // The feature's panel shows the lines' win until the feature settles, then the whole win.
    const auto panelWin = [] {
        const Node* shown = Sight::Find("FreeGameWin");
        return shown != nullptr ? Sight::TextOf(*shown) : "";
    };
    EXPECT_NE(panelWin(), CreditText(win));
    EXPECT_TRUE(panelWin().starts_with("$")) << panelWin();
    PlayUntil("a respin", [] { return Slot().bonus.Totalspins > 0; });
    EXPECT_EQ(MainUser().ArtWinCredit(), 0) << "a respin starts with no win on show";
    EXPECT_NE(panelWin(), CreditText(win)) << "the feature's panel showed the whole win before the settlement";
    EXPECT_EQ(panelWin(), CreditText(lines));
    PlayUntil("the whole win on the feature's panel", [&] { return FeatureShows() && panelWin() == CreditText(win); });
    PlayUntil("the end of the feature", [] { return !FeatureShows(); });
    // The feature's show takes its kind from the feature's multiple over the whole win of the round that started it:
    // here 117 total bets of 0.25 over 29.25, (29.25 + 29.25) / 0.25 = 234 total bets, a show of kind 5 (200 and
    // more), where the win alone (117) would give kind 4. It writes the round's win.
    const double rate = RoundHalfEven((MainUser().TotalBet * multiple + win) / MainUser().TotalBet, 2);
    int type = 0;
    for (int kind = 0; kind < std::ssize(PLGameData::CelebrateBet); ++kind) {
        if (rate >= PLGameData::CelebrateBet[kind]) type = kind;
    }
    const Slot_ArtWinController& celebration = *Slot().mBigWinArtController;
    PlayUntil("the celebration, or the rest", [&] { return celebration.IsOpen || Game().IsAtRest(); });
    EXPECT_EQ(celebration.IsOpen ? celebration._WinKind : WinKind::None,
              type >= kFirstCelebratedType ? static_cast<WinKind>(type - 1) : WinKind::None)
        << "rate " << rate;
    if (multiple == 117 && std::abs(win - 29.25) < 1e-6) EXPECT_EQ(celebration._WinKind, WinKind::MegaWin);
    PlayOut();
    ExpectCreditSettled();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    // The win worked out here holds the lines and what the tomatoes won, as the server's does.
    EXPECT_NEAR(Slot().LocalWin(), win, 1e-6);
    EXPECT_GE(win, MultipleOfLastRow() * MainUser().TotalBet - 1e-6);

    // Every respin told the server that it had been shown: a seat taken up now has nothing left to show.
    KillClient();
    SignIn();
    TakeSeat("LinguineRosso");
    Wait(1);
    EXPECT_EQ(Sight::Find("BannerHeadline"), nullptr) << "a game end is missing";
    Leave();
}

// The respin game serves its tomatoes on plates, gold for a green one or a value of 10 and more, and its counter goes
// back to three without a sound of its own. Back on the main board the tomatoes stand free of their plates in front
// of the other symbols, which are faded.
TEST_F(LinguineRossoRound, TheFeaturesTomatoesStandOnPlatesUntilItSettles) {
    Deal("respin-game");
    Stake();
    PlayUntil("the respin board", FeatureShows);
    const Board trigger = SymbolsOf(Round().SlotInfo);
    const std::vector<int> values = Round().PlayerFightMove;
    const ReelSet& board = *Slot().boards[0]->reels;
    for (int cell = 0; cell < kCells; ++cell) {
        const int symbol = trigger[cell];
        const bool gold = symbol == Tomato_green || (symbol == Tomato_red && values[cell] >= 10);
        EXPECT_EQ(PlateOf(board.Cell(cell)), !IsTomato(symbol) ? 0 : gold ? 2 : 1) << cell;
    }
    bool reset = false;
    PlayUntil("the end of the feature", [&reset] {
        reset = reset || GameAudio().IsSoundPlaying(LinguineRosso_Sound::LGR_Bar_reset);
        return !FeatureShows();
    });
    EXPECT_FALSE(reset);
    const ReelSet& main = *Slot().reels;
    for (int cell = 0; cell < kCells; ++cell) {
        const bool tomato = IsTomato(main.mResult[cell]);
        EXPECT_EQ(PlateOf(main.Cell(cell)), 0) << cell;
        EXPECT_EQ(main.Cell(cell).Figure() != nullptr, tomato) << cell;
    }
    PlayOut();
    ExpectCreditSettled();
    Leave();
}

// A seat taken up in the middle of a feature shows what it won, once, and stakes nothing.
TEST_F(LinguineRossoRound, ASeatTakenUpInAFeatureShowsItsWinOnce) {
    Deal("four-board");
    Stake();
    PlayUntil("the four boards", FeatureShows);
    // Its reels turn golden symbols.
    PlayUntil("a golden symbol turning past", [] {
        for (int cell = 0; cell < kCells; ++cell) {
            const Reel& reel = Slot().boards[0]->reels->ReelAt(cell);
            if (!reel.IsSpinning()) continue;
            for (int passer = 0; passer <= reel.Rows(); ++passer) {
                for (int symbol = Gratin; symbol <= Badge; ++symbol) {
                    if (reel.PasserAt(passer).sprite == FindSprite(fmt::format("Gold{}", symbol))) return true;
                }
            }
        }
        return false;
    });
    const int dealt = RoundsDealt();
    const int multiple = MultipleOfLastRow();
    KillClient();
    SignIn();
    TakeSeat("LinguineRosso");
    EXPECT_EQ(TextOf("BannerHeadline"), fmt::format("x{}", multiple));
    EXPECT_EQ(TextOf("BannerTitle"), Tr("slot.total_win").Str()) << "the recap names no feature";
    EXPECT_EQ(TextOf("BannerNote"), CreditText(MainUser().TotalBet * multiple));
    const Animator* strike = Sight::Find("BannerHeadline")->Find<Animator>();
    ASSERT_NE(strike, nullptr);
    EXPECT_TRUE(strike->IsIn("hit1") || strike->IsIn("hit2")) << strike->StateName();
    WaitUntilGone("BannerHeadline");
    EXPECT_EQ(Round().FreeGameMultiplier, 0);
    ExpectCreditSettled();
    Leave();

    TakeSeat("LinguineRosso");
    Wait(1);
    EXPECT_EQ(Sight::Find("BannerHeadline"), nullptr) << "the recap played again";
    EXPECT_EQ(RoundsDealt(), dealt);
    Leave();
}

// The recap follows the multiple in the store alone: a scene opened with one plays it, the feature marked in play or
// not, and the exit stays open meanwhile. Its total is a credit.
TEST_F(LinguineRossoRound, TheRecapFollowsTheStoresMultipleAndLeavesTheExitOpen) {
    Leave();
    Localization().TxtMoneyUnit = "$";
    Round().FreeGameAction = false;
    Round().FreeGameMultiplier = 7;
    TakeSeat("LinguineRosso");
    EXPECT_EQ(TextOf("BannerHeadline"), "x7");
    EXPECT_EQ(TextOf("BannerNote"), CreditText(MainUser().TotalBet * 7));
    EXPECT_TRUE(TextOf("BannerNote").starts_with("$")) << TextOf("BannerNote");
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    EXPECT_EQ(Round().FreeGameMultiplier, 0);
    WaitUntilGone("BannerHeadline");
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    Leave();
}

// The recap goes in three steps: its title, multiple and total go as its backdrop starts to, its card a second later,
// and the rest of it a second after that.
TEST_F(LinguineRossoRound, TheRecapGoesInThreeSteps) {
    Leave();
    Round().FreeGameAction = false;
    Round().FreeGameMultiplier = 5;
    TakeSeat("LinguineRosso");
    ASSERT_NE(Sight::Find("BannerHeadline"), nullptr);
    WaitUntilGone("BannerHeadline");
    EXPECT_EQ(Sight::Find("BannerNote"), nullptr) << "the total goes with the multiple";
    EXPECT_NE(Sight::Find("BannerCard"), nullptr) << "the card stays";
    Wait(0.9);
    EXPECT_NE(Sight::Find("BannerCard"), nullptr);
    EXPECT_EQ(Sight::Find("BannerShade"), nullptr) << "the backdrop has gone out";
    Wait(0.2);
    EXPECT_EQ(Sight::Find("BannerCard"), nullptr) << "a second after the title";
    EXPECT_NE(Sight::Find("BannerRoot"), nullptr) << "the rest stays a second more";
    Wait(1);
    EXPECT_EQ(Sight::Find("BannerRoot"), nullptr);
    Leave();
}

// A line win writes the round's win, whole from the start, until a big win's show takes its place; the songs stop at
// once, without fading.
TEST_F(LinguineRossoRound, ALineWinWritesTheRoundsWinWholeUntilABigWinsShowAndTheSongsStopAtOnce) {
    const Node& amount = Slot().reels->GetNode().Child("WinShow/RoundWinText");
    Deal("win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    ASSERT_FALSE(Slot().outcome.wins.empty());
    EXPECT_TRUE(amount.ActiveSelf());
    EXPECT_EQ(amount.Get<Text>().GetText(), ScoreText(MainUser().GameWinCredit()));
    EXPECT_NEAR(MainUser().ArtWinCredit(), MainUser().GameWinCredit(), 1e-6) << "not counted up";
    PlayOut();
    ExpectCreditSettled();

    Deal("big-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "the celebration comes at once";
    EXPECT_FALSE(amount.ActiveSelf()) << "the big win's show in its place";
    EXPECT_NEAR(MainUser().ArtWinCredit(), MainUser().GameWinCredit(), 1e-6);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(LinguineRosso_Song::LGR_NormalGameBGM)) << "not fading";
    PlayOut();
    ExpectCreditSettled();
}

// A winning line fades the other symbols, but not the values written over the tomatoes.
TEST_F(LinguineRossoRound, AWinningLineLeavesTheTomatoesValuesUnfaded) {
    for (int round = 0; round < 20; ++round) {
        Deal("win");
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        Wait(0.1);
        const ReelSet& reels = *Slot().reels;
        for (int cell = 0; cell < kCells; ++cell) {
            if (!IsTomato(reels.mResult[cell]) || reels.Cell(cell).label->GetText().empty()) continue;
            EXPECT_EQ(reels.Cell(cell).label->GetNode().color, kWhite) << cell;
            PlayOut();
            return;
        }
        PlayOut();
    }
    GTEST_SKIP() << "no winning round with a valued tomato was dealt";
}

// The round that starts a feature shows its lines only for its short hold: the feature's opening follows half a
// second after its show starts, even when lines won.
TEST_F(LinguineRossoRound, ATriggerRoundsLinesGiveWayToTheOpeningAfterHalfASecond) {
    for (int round = 0; round < 12; ++round) {
        Deal("four-board");
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        if (Slot().outcome.wins.empty()) {
            PlayOut();
            continue;
        }
        const double shown = Time::Now();
        WaitForState<Slot_State_Reset>();
        EXPECT_NEAR(Time::Now() - shown, 0.5 + 0.1, 0.1);
        PlayOut();
        ExpectCreditSettled();
        return;
    }
    GTEST_SKIP() << "no trigger round with a line win was dealt";
}

// The counter comes in as the respins are won and stands at 3; each respin takes its number out and, 0.3 s later,
// stands at the one below, but for the last; the ending takes the counter out. Each step has its sound.
TEST_F(LinguineRossoRound, TheRespinCounterCountsDownNumberByNumber) {
    struct Played {
        std::string clip;
        double at;
    };
    std::vector<Played> played;
    const auto watch = [&played] {
        const std::string clip(Slot().respinCounter->Playing());
        if (Slot().respinCounter->GetNode().ActiveSelf() && (played.empty() || played.back().clip != clip)) {
            played.push_back({clip, Time::Now()});
        }
    };
    const SoundPlays plays;
    Deal("respin-three-empty");
    Stake();
    PlayUntil("the end of the feature", [&] {
        watch();
        return played.size() > 1 && !FeatureShows();
    });
    std::vector<std::string> clips;
    for (const Played& step : played) clips.push_back(step.clip);
    EXPECT_THAT(clips, testing::ElementsAre("appear", "3_loop", "3_out", "2_loop", "2_out", "1_loop", "1_out", "out"));
    ASSERT_EQ(played.size(), 8u);
    EXPECT_NEAR(played[3].at - played[2].at, 0.3, 0.05);
    EXPECT_EQ(plays.Of(LinguineRosso_Sound::LGR_Bar_in), 1);
    EXPECT_EQ(plays.Of(LinguineRosso_Sound::LGR_Bar_countdown), 3);
    EXPECT_EQ(plays.Of(LinguineRosso_Sound::LGR_Bar_out), 1);
    PlayOut();
}

// The respin game counts its respins on its counter alone, its panel writing only the feature's win; the four boards'
// count of respins comes with them, after a respin game too.
TEST_F(LinguineRossoRound, TheRespinGameCountsItsRespinsOnItsCounterAlone) {
    for (const char* scenario : {"respin-game", "four-board-in-respin"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the first respin", [] { return Slot().bonus.bonusTime && Slot().bonus.Totalspins == 1; });
        EXPECT_NE(Sight::Find("FreeGameWin"), nullptr);
        EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr);
        EXPECT_EQ(Sight::Find("FreeSpinsLeftCaption"), nullptr);
        if (std::string_view(scenario) == "four-board-in-respin") {
            PlayUntil("the four boards' first respin",
                      [] { return Slot().bonus.smallbonusTime && Slot().bonus.Totalspins == 1; });
            EXPECT_NE(Sight::Find("FreeSpinsLeft"), nullptr);
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// A respin that lands a tomato brings the 3 back in, and it stands again 0.3 s later, even when the next respin has
// taken it out by then.
TEST_F(LinguineRossoRound, ARespinThatLandsATomatoBringsTheThreeBackIn) {
    std::vector<std::string> clips;
    Deal("respin-game");
    Stake();
    PlayUntil("the end of the feature", [&clips] {
        const std::string clip(Slot().respinCounter->Playing());
        if (clips.empty() || clips.back() != clip) clips.push_back(clip);
        return clips.size() > 2 && !FeatureShows();
    });
    const auto in = std::ranges::find(clips, "3_appear");
    ASSERT_NE(in, clips.end());
    EXPECT_NE(std::find(in, clips.end(), "3_loop"), clips.end());
    EXPECT_EQ(clips.back(), "out") << fmt::format("{}", fmt::join(clips, " "));
    PlayOut();
}

// The respin game's message stands over the counter's coming and the tomatoes' stop show, a second, and goes as the
// respins begin with the game's own song.
TEST_F(LinguineRossoRound, TheRespinGamesMessageGoesAsTheRespinsBegin) {
    Deal("respin-game");
    Stake();
    PlayUntil("the opening's message", [] { return Slot().banner->IsOpen(); });
    PlayUntil("the counter", [] { return Slot().respinCounter->GetNode().ActiveSelf(); });
    const double counted = Time::Now();
    EXPECT_TRUE(Slot().banner->IsOpen());
    WaitUntil("the message gone", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - counted, 1, 0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(LinguineRosso_Song::LGR_FreeGameBGM));
    PlayOut();
    ExpectCreditSettled();
}

// The respin game's settlement loses its backdrop 9.2 s into the ending, its multiple standing until the board closes
// 2 s later.
TEST_F(LinguineRossoRound, TheRespinSettlementsBackdropGoesBeforeItsMultiple) {
    Deal("respin-game");
    Stake();
    PlayUntil("the ending", [] { return Slot().bonus.Totalspins > 0 && !Slot().bonus.bonusTime; });
    const double ending = Time::Now();
    WaitUntil("the board's backdrop going",
              [] { return Slot().banner->GetNode().Child("BannerRoot/BannerCard/Panel").alpha < 1; });
    EXPECT_NEAR(Time::Now() - ending, 9.2, 0.1);
    EXPECT_TRUE(Slot().banner->IsOpen());
    EXPECT_NE(Sight::Find("BannerHeadline"), nullptr);
    WaitUntil("the settlement's board closed", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - ending, 11.2, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// Every respin of the four boards turns all twenty reels: a closed board's too, under its cover.
TEST_F(LinguineRossoRound, AClosedBoardTurnsUnderItsCover) {
    Deal("four-board");
    Stake();
    PlayUntil("a respin's roll", [] { return Slot().bonus.Totalspins > 0 && Slot()._S->Is<Slot_State_RollRun>(); });
    const auto closed =
        std::ranges::find_if(Slot().closedCovers, [](const Ref<Node>& cover) { return cover->ActiveSelf(); });
    ASSERT_NE(closed, Slot().closedCovers.end());
    const ReelSet& reels = *Slot().boards.at(closed - Slot().closedCovers.begin())->reels;
    EXPECT_FALSE(reels.AtRest());
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_TRUE(reels.AtRest()) << "the show waits for it";
    PlayOut();
    ExpectCreditSettled();
}

// A respin frames its board while it turns, until a tenth of the state's clock after it rests; the held tomatoes'
// columns get no frames of their own.
TEST_F(LinguineRossoRound, ARespinFramesItsBoardWhileItTurns) {
    Deal("respin-game");
    Stake();
    PlayUntil("a respin's roll", [] { return Slot().bonus.Totalspins > 0 && Slot()._S->Is<Slot_State_RollRun>(); });
    const Node& frame = *Slot().respinFrames[0];
    EXPECT_TRUE(frame.ActiveInHierarchy());
    WaitUntil("the board at rest", [] { return Slot().boards[0]->reels->AtRest(); });
    const double rested = Time::Now();
    WaitUntil("the frame gone", [&frame] { return !frame.ActiveInHierarchy(); });
    EXPECT_NEAR(Time::Now() - rested, 0.05, 0.05);
    EXPECT_EQ(Sight::Find("ColumnFrame"), nullptr);
    EXPECT_EQ(Sight::Find("LastCellFrame"), nullptr);
    PlayOut();
    ExpectCreditSettled();
}

// A respin's reels sound their stop as they land, not as they are told to stop.
TEST_F(LinguineRossoRound, ARespinsReelsSoundTheirStopAsTheyLand) {
    Deal("four-board");
    Stake();
    PlayUntil("a respin's roll", [] { return Slot().bonus.Totalspins > 0 && Slot()._S->Is<Slot_State_RollRun>(); });
    const SoundPlays plays;
    std::vector<const Reel*> turning;
    for (const Ref<HoldBoard>& board : Slot().boards) {
        for (int cell = 0; cell < kCells; ++cell) {
            if (board->reels->ReelAt(cell).IsSpinning()) turning.push_back(&board->reels->ReelAt(cell));
        }
    }
    const auto landed = [&turning] {
        return std::ranges::any_of(turning, [](const Reel* reel) { return !reel->IsSpinning(); });
    };
    bool early = false;
    WaitUntil("the first landing", [&] {
        early = early || (plays.Of(LinguineRosso_Sound::LGR_reelstop) > 0 && !landed());
        return landed();
    });
    EXPECT_FALSE(early);
    EXPECT_EQ(plays.Of(LinguineRosso_Sound::LGR_reelstop), 1);
    PlayOut();
    ExpectCreditSettled();
}

// On the four boards a winning scatter lights on the state's clock, a second of it after the respin's show starts, or
// after the stop show of the tomatoes that the respin landed.
TEST_F(LinguineRossoRound, AFourBoardScatterLightsASecondOfTheStatesClockAfterTheRespin) {
    Deal("four-board");
    Stake();
    PlayUntil("the four boards", [] { return Slot().bonus.smallbonusTime; });
    // The red tomatoes of a board in a block of the server's lists; block 0 is the main board's, all colours.
    const auto tomatoesOf = [](int block, int board) {
        int count = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            const int symbol = block == 0
                                   ? (board == 0 ? SymbolsOf(Round().SlotInfo).at(cell) : 0)
                                   : Round().EnemyFightMove.at((block - 1) * kFourBoardCells + board * kCells + cell);
            count += block == 0 ? IsTomato(symbol) : symbol == Tomato_red;
        }
        return count;
    };
    for (int respin = 1; respin <= kFourBoardRespins; ++respin) {
        PlayUntil("a respin's show",
                  [respin] { return Slot().bonus.Totalspins == respin && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        const double shown = Time::Now();
        bool landed = false;
        for (int board = 0; board < kBoards; ++board)
            landed |= tomatoesOf(respin, board) > tomatoesOf(respin - 1, board);
        SoundPlays plays;
        const auto bell = [&plays] {
            return plays.Of(LinguineRosso_Sound::LGR_symbol_bellhit1) +
                   plays.Of(LinguineRosso_Sound::LGR_symbol_bellhit2);
        };
        WaitUntil("the bell, or the next respin",
                  [&] { return bell() > 0 || !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        if (bell() == 0) continue;
        EXPECT_NEAR(Time::Now() - shown, (landed ? 1 : 0) + 0.5, 0.1) << "respin " << respin;
        PlayOut();
        ExpectCreditSettled();
        return;
    }
    FAIL() << "no scatter opened a board";
}

// A feature's respins follow one another by themselves, from the opening to the ending, without a press and without a
// request, whatever the credit has come to.
TEST_F(LinguineRossoRound, RespinsFollowOneAnotherByThemselves) {
    for (const char* scenario : {"respin-game", "four-board"}) {
        Deal(scenario);
        Stake();
        const int dealt = RoundsDealt();
        WaitUntil("the feature's boards", FeatureShows, 60);
        WaitUntil("the first respin, by itself", [] { return Slot().bonus.Totalspins == 1; }, 30);
        const double credit = MainUser().CurCredit();
        MainUser().SetCurCredit(0);
        WaitUntil("the second respin, by itself", [] { return Slot().bonus.Totalspins == 2; }, 30);
        MainUser().SetCurCredit(credit);
        WaitUntil("the end of the feature, by itself", [] { return !FeatureShows(); }, 120);
        PlayOut();
        EXPECT_EQ(RoundsDealt(), dealt) << scenario;
        ExpectCreditSettled();
    }
}

// The round store keeps the jackpot kind of the round that starts a feature through all its respins: none of them, and
// not the feature's own show either, ends in the jackpot show.
TEST_F(LinguineRossoRound, NoJackpotIsShownAfterAFeaturesRespins) {
    for (const char* scenario : {"respin-game", "four-board"}) {
        Deal(scenario);
        Stake();
        PlayUntil("the first respin", [] { return Slot().bonus.Totalspins == 1; });
        MainUser().JPKind = JpAward::MINOR;
        bool shown = false;
        PlayUntil("the end of the feature", [&] {
            shown = shown || Slot()._S->Is<State_JPAward>();
            return !FeatureShows() && WaitsForAPress();
        });
        MainUser().JPKind = JpAward::None;
        EXPECT_FALSE(shown) << scenario;
        PlayOut();
    }
}

// Counted auto play loses a spin at each respin, as at a spin, and the respin takes no stake.
TEST_F(LinguineRossoRound, EachRespinCountsAgainstCountedAutoPlay) {
    Deal("respin-game");
    Stake();
    WaitUntil("the feature's boards", FeatureShows, 60);
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 20;
    const double shown = Sight::ShownCredit();
    WaitUntil("the second respin", [] { return Slot().bonus.Totalspins == 2; }, 60);
    EXPECT_EQ(UserInterfaceInfo().AutoTime, 18);
    EXPECT_NEAR(Sight::ShownCredit(), shown, 1e-6);
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

// A closed board waits in "stay"; a scatter on board 0 announces board 1 with "hit1", one on a later board announces
// the next with "hit2". A scatter that lands appears and stays 0.3 s later; one that opens a board is struck with
// "hit", with no win frame.
TEST_F(LinguineRossoRound, AScatterAnnouncesTheBoardItOpensByItsPlace) {
    Deal("four-board");
    Stake();
    PlayUntil("the four boards", [] { return Slot().bonus.smallbonusTime && Slot().closedCovers[1]->ActiveSelf(); });
    std::array<std::string, kBoards> announced;
    bool framed = false;
    std::string struck;                        // what a scatter that opens a board plays
    std::map<const CellView*, double> landed;  // scatters that appeared, since when
    bool stays = false;
    PlayUntil("the end of the four boards", [&] {
        for (int number = 1; number < kBoards; ++number) {
            const Node& cover = *Slot().closedCovers[number];
            if (!cover.ActiveInHierarchy()) continue;
            const std::string_view clip = cover.Get<Animator>().StateName();
            if (clip != "stay") announced[number] = clip;
        }
        for (const Ref<HoldBoard>& board : Slot().boards) {
            for (int cell = 0; cell < kCells; ++cell) {
                const CellView& view = board->reels->Cell(cell);
                if (view.Symbol() != Scatter) continue;
                framed |= view.GetNode().Child("Frame").ActiveSelf();
                const Animator* moves = view.face->Find<Animator>();
                const std::string_view clip = moves != nullptr ? moves->StateName() : "";
                if (clip == "appear") landed.try_emplace(&view, Time::Now());
                if (clip == "stay" && landed.contains(&view)) {
                    stays = true;
                    EXPECT_NEAR(Time::Now() - landed[&view], 0.3, 0.05);
                    landed.erase(&view);
                }
                if (clip == "hit" || clip == "Win") struck = clip;
            }
        }
        return !Slot().bonus.smallbonusTime;
    });
    ASSERT_FALSE(announced[1].empty()) << "no scatter opened a board";
    for (int number = 1; number < kBoards; ++number) {
        if (!announced[number].empty()) EXPECT_EQ(announced[number], number == 1 ? "hit1" : "hit2") << number;
    }
    EXPECT_FALSE(framed);
    EXPECT_TRUE(stays) << "a landed scatter appears, then stays";
    EXPECT_EQ(struck, "hit");
    PlayOut();
    ExpectCreditSettled();
}

// The symbols that turn past are the main board's own, sharp, and blurred only on the respin game's board.
TEST_F(LinguineRossoRound, ReelsTurnSharpSymbolsExceptInTheRespinGame) {
    // Whether a turning reel of the board shows a symbol of 1 to 8 sharp (true) or blurred (false).
    const auto turningPicture = [](const ReelSet& board) -> std::optional<bool> {
        for (int index = 0; index < board.ReelCount(); ++index) {
            const Reel& reel = board.ReelAt(index);
            if (!reel.IsSpinning()) continue;
            for (int passer = 0; passer < reel.PasserCount(); ++passer) {
                for (int symbol = Gratin; symbol <= Badge; ++symbol) {
                    const Sprite shown = reel.PasserAt(passer).sprite;
                    if (shown == TryFindSprite(fmt::format("Symbol{}_Blur", symbol))) return false;
                    if (shown == FindSprite(fmt::format("Symbol{}", symbol))) return true;
                }
            }
        }
        return std::nullopt;
    };
    std::set<bool> base;
    Deal("lose");
    Stake();
    PlayUntil("the reels at rest", [&] {
        if (const auto sharp = turningPicture(*Slot().reels)) base.insert(*sharp);
        return Game().IsAtRest();
    });
    EXPECT_EQ(base, std::set<bool>{true}) << "the main board turns its symbols sharp";

    std::set<bool> respins;
    Deal("respin-game");
    Stake();
    PlayUntil("the end of the feature", [&] {
        if (Slot().bonus.bonusTime) {
            if (const auto sharp = turningPicture(*Slot().boards[0]->reels)) respins.insert(*sharp);
        }
        return Slot().bonus.Totalspins > 2;
    });
    EXPECT_EQ(respins, std::set<bool>{false}) << "the respin game's board turns them blurred";
    PlayOut();
    ExpectCreditSettled();
}

// The boards change places at once, and the background with them: as the four boards' opening shows them they stand
// in their places over the four boards' background, and the main board is back over its own 1.2 s after the ending's
// message comes up.
TEST_F(LinguineRossoRound, TheFourBoardsChangePlacesAtOnce) {
    const auto backgroundUp = [] {
        const Node& scenery = *Slot().freeGamePanel->scenery;
        return scenery.ActiveSelf() && scenery.alpha == 1;
    };
    const auto backgroundDown = [] { return !Slot().freeGamePanel->scenery->ActiveSelf(); };
    Deal("four-board");
    Stake();
    PlayUntil("the four boards", [] { return Slot().bonus.smallbonusTime && FeatureShows(); });
    EXPECT_TRUE(backgroundUp());
    const auto scaleOf = [](int board) { return Slot().boards[board]->reels->GetNode().Parent()->scale.x; };
    const float shown = scaleOf(0);
    EXPECT_LT(shown, 1);
    EXPECT_EQ(shown, scaleOf(1));
    Wait(1);
    EXPECT_EQ(scaleOf(0), shown);
    PlayUntil("the ending's message", [] {
        return Slot().bonus.spins == 0 && GameAudio().IsSoundPlaying(LinguineRosso_Sound::LGR_FreeGame_BGchange);
    });
    const double message = Time::Now();
    EXPECT_TRUE(backgroundUp());
    WaitUntil("the main board", [] { return !FeatureShows(); });
    EXPECT_NEAR(Time::Now() - message, 1.2, 0.1);
    EXPECT_TRUE(backgroundDown());
    PlayOut();
    ExpectCreditSettled();
}

// The respin that fills the board goes straight to the respin game's ending: its new tomatoes get no stop show.
TEST_F(LinguineRossoRound, TheRespinThatFillsTheBoardGoesStraightToTheEnding) {
    Deal("respin-full-board");
    Stake();
    PlayUntil("the respin game", [] { return Slot().bonus.bonusTime; });
    const int respins = static_cast<int>(Round().WheelInfo.size()) / kCells;
    ASSERT_EQ(std::ranges::count_if(BoardAt(Round().WheelInfo, respins - 1, kCells), IsTomato), kCells);
    const SoundPlays plays;
    double shown = -1;
    PlayUntil("the ending", [&] {
        if (shown < 0 && Slot().bonus.Totalspins == respins && Slot()._S->Is<Slot_State_ScoreAnimation>()) {
            shown = Time::Now();
        }
        return plays.Of(LinguineRosso_Sound::LGR_Bar_out) > 0;
    });
    ASSERT_GE(shown, 0);
    EXPECT_NEAR(Time::Now() - shown, 0, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// In auto play the round that starts a feature, like any plain round that shows tomatoes, holds a second of the
// state's clock before the feature's opening.
TEST_F(LinguineRossoRound, InAutoPlayATriggerRoundHoldsItsTomatoesASecondOfTheStatesClock) {
    Deal("four-board");
    Stake();
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 5;
    WaitForState<Slot_State_ScoreAnimation>();
    const double shown = Time::Now();
    WaitForState<Slot_State_Reset>();
    EXPECT_NEAR(Time::Now() - shown, 0.5 + 0.5, 0.1);
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

// So does the feature's last round once its ending has left the feature, its board holding the feature's tomatoes:
// from the end of its celebration to the next reset state. The states step on every frame and on every fixed step,
// so a second of their clock passes in half a second.
TEST_F(LinguineRossoRound, InAutoPlayAFeaturesLastRoundHoldsItsTomatoesASecondOfTheStatesClock) {
    for (const char* scenario : {"respin-game", "four-board"}) {
        Deal(scenario);
        Stake();
        PlayUntil("the feature", FeatureShows);
        PlayUntil("the feature's celebration", [] { return Slot().mBigWinArtController->IsOpen; });
        UserInterfaceInfo().Auto = true;
        UserInterfaceInfo().AutoTime = 5;
        // The state's clock starts again as the celebration's hold ends.
        double clock = Slot().AnimRunTime;
        double holdStarts = 0;
        WaitUntil(
            "the next reset state",
            [&] {
                if (Slot()._S->Is<Slot_State_Reset>()) return true;
                if (Slot().AnimRunTime < clock) holdStarts = Time::Now();
                clock = Slot().AnimRunTime;
                return false;
            },
            60);
        ASSERT_GT(holdStarts, 0) << scenario;
        EXPECT_NEAR(Time::Now() - holdStarts, 0.5, 0.05) << scenario;
        UserInterfaceInfo().AutoReset();
        PlayOut();
        ExpectCreditSettled();
    }
}

// Two yellow tomatoes up to a reel are announced 0.6 s after that reel is told to stop, not after it has landed; the
// anticipation frame of a reel stays until the reel has landed.
TEST_F(LinguineRossoRound, YellowTomatoesAreAnnouncedAMomentAfterTheirReelIsToldToStop) {
    Deal("four-board");
    Stake();
    WaitForState<Slot_State_RollRun>();
    const Reel& second = Slot().reels->ReelAt(1);
    WaitUntil("the second reel told to stop", [&second] { return second.IsToldToStop(); });
    const double told = Time::Now();
    const CellView& yellow = Slot().reels->Cell(4);
    WaitUntil("the announcement", [&yellow] {
        return yellow.Figure() != nullptr && yellow.Figure()->Data() == TomatoFigure(kYellow, TomatoPhase::Announced);
    });
    EXPECT_NEAR(Time::Now() - told, 0.6, 0.05);
    // The third holds the count up: its anticipation frame comes up, and goes only as it lands.
    const Reel& third = Slot().reels->ReelAt(2);
    WaitUntil("the third reel told to stop", [&third] { return third.IsToldToStop(); });
    EXPECT_NE(Sight::Find("Reel2Hint"), nullptr);
    WaitUntil("the third reel to land", [&third] { return !third.IsSpinning(); });
    EXPECT_EQ(Sight::Find("Reel2Hint"), nullptr);
    PlayOut();
    ExpectCreditSettled();
}

// A tomato comes in on its reel as its picture alone, and its value is written over it as the reel lands.
TEST_F(LinguineRossoRound, ATomatosValueIsWrittenAsItsReelLands) {
    Deal("four-board");
    Stake();
    WaitForState<Slot_State_RollRun>();
    const std::vector<int>& values = Round().PlayerFightMove;
    const Reel& first = Slot().reels->ReelAt(0);
    const CellView& yellow = Slot().reels->Cell(1);
    bool early = false;
    WaitUntil("the first reel to land", [&] {
        early = early || (first.IsSpinning() && !yellow.label->GetText().empty());
        return first.IsToldToStop() && !first.IsSpinning();
    });
    EXPECT_FALSE(early);
    EXPECT_EQ(yellow.label->GetText(), values.at(1) > 1 ? fmt::format("x{}", values.at(1)) : "");
    PlayOut();
    ExpectCreditSettled();
}

// A seat taken up again shows the last result's pictures on the reels, its tomatoes without their values.
TEST_F(LinguineRossoRound, TheLastResultStandsWithoutTheTomatoesValues) {
    Deal("respin-game");
    Stake();
    PlayUntil("the respin board", FeatureShows);
    KillClient();
    SignIn();
    TakeSeat("LinguineRosso");
    Wait(0.1);
    ASSERT_EQ(Slot().reels->mResult, SymbolsOf(Round().SlotInfo));
    ASSERT_GT(std::ranges::count_if(Slot().reels->mResult, IsTomato), 0);
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_TRUE(Slot().reels->Cell(cell).label->GetText().empty()) << cell;
    }
    WaitUntilGone("BannerHeadline");
    Leave();
}

// The settlement's board comes in with the feature's name; the multiple and the total, a credit, are written 3.9 s
// later and stay until the board closes, 11.2 s into the ending; the multiple is struck in one of two manners.
TEST_F(LinguineRossoRound, AFeaturesSettlementWritesItsMultipleAsItIsStruck) {
    Localization().TxtMoneyUnit = "$";
    Deal("respin-game");
    Stake();
    PlayUntil("the settlement", [] { return !Slot().bonus.bonusTime && FeatureShows() && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    EXPECT_EQ(Sight::Find("BannerHeadline"), nullptr);
    WaitUntil("the multiple", [] { return Sight::Find("BannerHeadline") != nullptr; });
    EXPECT_NEAR(Time::Now() - opened, 5.9 - 2, 0.1);
    EXPECT_EQ(TextOf("BannerHeadline"), fmt::format("x{}", Slot().bonus.mutiplier));
    EXPECT_EQ(TextOf("BannerValue"), CreditText(MainUser().TotalBet * Slot().bonus.mutiplier));
    EXPECT_TRUE(TextOf("BannerValue").starts_with("$")) << TextOf("BannerValue");
    // It is struck in one of two manners.
    const Animator* strike = Sight::Find("BannerHeadline")->Find<Animator>();
    ASSERT_NE(strike, nullptr);
    EXPECT_TRUE(strike->IsIn("hit1") || strike->IsIn("hit2")) << strike->StateName();
    WaitUntil("the board closed", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 11.2 - 2, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// The four boards' opening message stands until their first respin. Their ending takes the count of respins away as
// its board comes in, 2 s in; the board's backdrop goes 9.2 s in and its words 2 s later. The ending's message comes up
// 13.2 s in, with its sound, the boards give way 1.2 s later, and the message stands until the next round starts.
TEST_F(LinguineRossoRound, TheFourBoardsMessagesStandUntilTheNextRound) {
    Deal("four-board");
    Stake();
    PlayUntil("the opening's message", [] { return Slot().bonus.smallbonusTime && Slot().banner->IsOpen(); });
    bool closedEarly = false;
    PlayUntil("the first respin", [&closedEarly] {
        closedEarly |= Slot().bonus.Totalspins == 0 && !Slot().banner->IsOpen();
        return Slot().bonus.Totalspins == 1;
    });
    EXPECT_FALSE(closedEarly);
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayUntil("the settlement",
              [] { return Slot().bonus.smallbonusTime && Slot().bonus.spins == 0 && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr);
    EXPECT_NE(Sight::Find("FreeGameWin"), nullptr);
    // The board is drawn anew as its win is struck.
    WaitUntil("the board's backdrop going",
              [] { return Slot().banner->GetNode().Child("BannerRoot/BannerCard/Panel").alpha < 1; });
    EXPECT_NEAR(Time::Now() - opened, 9.2 - 2, 0.1);
    EXPECT_NE(Sight::Find("BannerHeadline"), nullptr);
    WaitUntil("the settlement's board closed", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 11.2 - 2, 0.1);
    SoundPlays plays;
    WaitUntil("the message", [] { return Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 13.2 - 2, 0.1);
    EXPECT_EQ(plays.Of(LinguineRosso_Sound::LGR_FreeGame_BGchange), 1);
    Wait(1.1);
    EXPECT_TRUE(FeatureShows()) << "the boards give way under it, 1.2 s after it comes up";
    PlayOut();
    EXPECT_TRUE(Slot().banner->IsOpen());
    EXPECT_EQ(Sight::Find("BannerShade"), nullptr) << "over the main board it stands unshaded";
    ExpectCreditSettled();
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_FALSE(Slot().banner->IsOpen());
}

// In both features' endings the boards and the scene behind them step back as the ending strikes its multiple, 5.9 s
// in, and come forward again as the settlement's backdrop goes, 9.2 s in.
TEST_F(LinguineRossoRound, TheFeatureBoardsStepBackWhileTheirMultipleIsStruck) {
    const auto boardsIn = [](std::string_view state) { return Slot().features->Get<Animator>().IsIn(state); };
    const auto sceneIn = [](std::string_view state) {
        return Slot().freeGamePanel->scenery->Get<Animator>().IsIn(state);
    };
    struct Ending {
        const char* scenario;
        bool (*settles)();
    };
    const Ending endings[] = {
        {"four-board",
         [] { return Slot().bonus.smallbonusTime && Slot().bonus.spins == 0 && Slot().banner->IsOpen(); }},
        {"respin-game", [] { return !Slot().bonus.bonusTime && FeatureShows() && Slot().banner->IsOpen(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.scenario);
        Deal(ending.scenario);
        Stake();
        PlayUntil("the settlement", ending.settles);
        const double opened = Time::Now();
        Wait(5.9 - 2 - 0.15);
        EXPECT_TRUE(boardsIn("Rest")) << Slot().features->Get<Animator>().StateName();
        WaitUntil("the boards stepping back", [&] { return boardsIn("HardSpinGameOut"); });
        EXPECT_NEAR(Time::Now() - opened, 5.9 - 2, 0.1);
        EXPECT_TRUE(sceneIn("HardSpinGameOut_slot"));
        WaitUntil("the boards coming forward", [&] { return boardsIn("HardSpinGameIn"); });
        EXPECT_NEAR(Time::Now() - opened, 9.2 - 2, 0.1);
        EXPECT_TRUE(sceneIn("HardSpinGameIn_slot"));
        PlayOut();
        ExpectCreditSettled();
    }
}

// A four-board game that opens in the respin game leaves the respin game's song playing until its own comes in.
TEST_F(LinguineRossoRound, TheRespinGamesSongPlaysOnUntilTheFourBoardsOwn) {
    Deal("four-board-in-respin");
    Stake();
    PlayUntil("the four boards' opening", [] { return Slot().bonus.smallbonusTime; });
    Wait(1.5);  // longer than a song's fade
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(LinguineRosso_Song::LGR_FreeGameBGM));
    WaitUntil("the four boards' song",
              [] { return GameAudio().IsSpecialSongPlaying(LinguineRosso_Song::LGR_SmallGameBGM); });
    PlayOut();
    ExpectCreditSettled();
}

// A feature's song plays on through the show after its ending, a celebration silencing only the normal game's and the
// respin game's; the normal game's song comes back with the next round's idle, not before.
TEST_F(LinguineRossoRound, TheFeaturesSongLastsUntilTheIdleAfterIt) {
    for (const auto& [scenario, song] : {std::pair{"four-board", LinguineRosso_Song::LGR_SmallGameBGM},
                                         std::pair{"respin-game", LinguineRosso_Song::LGR_FreeGameBGM}}) {
        Deal(scenario);
        Stake();
        PlayUntil("the feature", FeatureShows);
        PlayUntil("the end of the feature", [] { return !FeatureShows(); });
        bool normalSong = false;
        bool featureSong = true;
        PlayUntil("the rest", [&] {
            const bool scoring = Slot()._S->Is<Slot_State_ScoreAnimation>();
            const bool big = Slot().mBigWinArtController->IsOpen;
            normalSong |= scoring && GameAudio().IsSpecialSongPlaying(LinguineRosso_Song::LGR_NormalGameBGM);
            // The four boards' song is not one that a celebration stops.
            if (scoring && (!big || song == LinguineRosso_Song::LGR_SmallGameBGM)) {
                featureSong &= GameAudio().IsSpecialSongPlaying(song);
            }
            return Game().IsAtRest();
        });
        EXPECT_FALSE(normalSong) << scenario;
        EXPECT_TRUE(featureSong) << scenario;
        Wait(1.5);  // longer than a song's fade
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(LinguineRosso_Song::LGR_NormalGameBGM)) << scenario;
        ExpectCreditSettled();
    }
}

// A tap stops a feature's reels at once, on every board in play, as it stops the main board's: they only land.
TEST_F(LinguineRossoRound, ATapStopsTheReelsOfARespinAtOnce) {
    for (const char* scenario : {"respin-game", "four-board"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("a respin's roll", [] { return Slot().bonus.Totalspins > 0 && Slot()._S->Is<Slot_State_RollRun>(); });
        const auto atRest = [] {
            return std::ranges::all_of(Slot().boards,
                                       [](const Ref<HoldBoard>& board) { return board->reels->AtRest(); });
        };
        ASSERT_FALSE(atRest());
        const double tapped = Time::Now();
        Slot().mBetController->BetClick();
        WaitUntil("the reels to rest", atRest);
        // The landing alone; left to themselves the reels rest a second or more later.
        EXPECT_LT(Time::Now() - tapped, 0.7);
        PlayOut();
    }
    ExpectCreditSettled();
}

// While a feature is still being played, the history leaves out the round that started it; once it has settled, the
// round is listed.
TEST_F(LinguineRossoRound, TheHistoryLeavesOutTheRoundWhoseFeatureIsStillPlayed) {
    Deal("lose");
    Play();
    const std::string earlier = LastRow().SerialNo;
    Deal("respin-game");
    Stake();
    PlayUntil("the round's show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    PlayUntil("the respin game's opening", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    ASSERT_FALSE(UserInterfaceInfo().IsPlaying);
    const auto search = [this] {
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
        Tap("HistorySearchButton");
        Wait(0.2);
    };
    search();
    const GameHistory& window = *Scenes::Find<GameHistory>(true);
    ASSERT_EQ(window.RowCount(), 1);
    EXPECT_EQ(TextOf("HistoryRow0/serial"), earlier);
    Tap("HistoryCloseButton");
    PlayOut();
    search();
    EXPECT_EQ(window.RowCount(), 2);
    Tap("HistoryCloseButton");
}

// Without the server the game plays the store's test board and pays it itself.
TEST_F(LinguineRossoRound, OfflineItPlaysTheTestBoardAndPaysItsLines) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    const double credit = MainUser().CurCredit();
    Stake();
    // It celebrates, but without the celebration's sound.
    bool heard = false;
    PlayUntil("the game to come to rest", [this, &heard] {
        heard = heard || GameAudio().IsSoundPlaying(LinguineRosso_Sound::LGR_megawin);
        return Game().IsAtRest();
    });
    EXPECT_FALSE(heard);
    EXPECT_EQ(RoundsDealt(), dealt);
    // Every cell holds a mille-feuille: each of the 25 lines pays 100 line bets.
    EXPECT_NEAR(Slot().LocalWin(), 100 * MainUser().TotalBet, 1e-6);
    EXPECT_NEAR(MainUser().CurCredit(), credit + 100 * MainUser().TotalBet, 1e-6);
}

// A feature's ending leaves its boards for the main board with every picture of it see-through, as a winning line fades
// them, the tomatoes' values unfaded; it stays so through the show after the feature and clears as the next round
// starts.
TEST_F(LinguineRossoRound, AFeatureLeavesTheMainBoardFadedUntilTheNextRound) {
    static constexpr Color kSeeThrough = Gray(1, 75 / 255.f);
    for (const char* scenario : {"four-board", "respin-game"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the feature", FeatureShows);
        PlayUntil("the main board", [] { return !FeatureShows(); });
        const ReelSet& main = *Slot().reels;
        const auto faded = [&main] {
            for (int cell = 0; cell < kCells; ++cell) {
                if (main.Cell(cell).icon->GetNode().color != kSeeThrough) return false;
                if (main.Cell(cell).label->GetNode().color != kWhite) return false;
            }
            return true;
        };
        EXPECT_TRUE(faded());
        PlayUntil("the feature's celebration", [] { return Slot().mBigWinArtController->IsOpen; });
        EXPECT_TRUE(faded());
        PlayOut();
        ExpectCreditSettled();
        Deal("lose");
        Stake();
        WaitForState<Slot_State_RollRun>();
        for (int cell = 0; cell < kCells; ++cell) EXPECT_EQ(main.Cell(cell).icon->GetNode().color, kWhite) << cell;
        PlayOut();
    }
}

// The four boards' panel writes the round's lines, without the feature's win or the jackpot, from the round's show on,
// before the opening; the count of respins joins it with the boards, 4.4 s into the opening. After the ending it writes
// the whole win, and stands until the next round starts.
TEST_F(LinguineRossoRound, TheFourBoardsPanelWritesItsWinFromTheTriggerRoundsShow) {
    const auto panelWin = [] {
        const Node* shown = Sight::Find("FreeGameWin");
        return shown != nullptr ? std::optional(Sight::TextOf(*shown)) : std::nullopt;
    };
    Deal("four-board");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.05);
    const double lines =
        MainUser().WinCredit() - MainUser().TotalBet * Round().FreeGameMultiplier - MainUser().JPWinCredit;
    EXPECT_EQ(panelWin(), CreditText(lines)) << "the trigger round's show";
    EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr);
    PlayUntil("the opening", [] { return Slot().bonus.smallbonusTime; });
    const double opened = Time::Now();
    EXPECT_EQ(panelWin(), CreditText(lines));
    EXPECT_FALSE(Slot().freeGamePanel->scenery->ActiveSelf()) << "the background changes with the boards";
    WaitUntil("the count of respins", [] { return Sight::Find("FreeSpinsLeft") != nullptr; });
    EXPECT_NEAR(Time::Now() - opened, 2.7 + 1.7, 0.1);
    PlayUntil("the main board", [] { return Slot().bonus.Totalspins > 0 && !FeatureShows(); });
    const double whole = MainUser().WinCredit() - MainUser().JPWinCredit;
    EXPECT_EQ(panelWin(), CreditText(whole));
    EXPECT_EQ(Sight::Find("FreeSpinsLeft"), nullptr);
    PlayOut();
    EXPECT_EQ(panelWin(), CreditText(whole)) << "until the next round";
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(panelWin(), std::nullopt);
    PlayOut();
}

// Through a feature the spin button is lit only while a respin's reels turn: not through a respin's show, nor through
// the ending, which lights it again as it leaves its last step, 17.4 s in (4.2 s after its message).
TEST_F(LinguineRossoRound, TheSpinButtonRestsDarkThroughTheFeaturesShows) {
    const auto lit = [] { return !Slot().mBetController->isLock; };
    Deal("four-board");
    Stake();
    PlayUntil("the four boards' first respin", [] { return Slot().bonus.Totalspins == 1; });
    double scoring = -1;
    double litInShow = 0;
    bool litInRoll = false;
    PlayUntil("the ending's message", [&] {
        const bool score = Slot()._S->Is<Slot_State_ScoreAnimation>();
        if (!score) scoring = -1;
        if (score && scoring < 0) scoring = Time::Now();
        // The score state opens lit for a frame, as it is entered; its show puts the button out.
        if (score && lit() && Time::Now() - scoring > 0.05) litInShow = Time::Now();
        litInRoll |= Slot()._S->Is<Slot_State_RollRun>() && lit();
        return GameAudio().IsSoundPlaying(LinguineRosso_Sound::LGR_FreeGame_BGchange);
    });
    EXPECT_TRUE(litInRoll) << "a tap stops a respin's reels";
    EXPECT_EQ(litInShow, 0) << "lit in a show, " << litInShow;
    const double message = Time::Now();
    WaitUntil("the button lit", lit, 10);
    EXPECT_NEAR(Time::Now() - message, 17.4 - 13.2, 0.1);
    EXPECT_FALSE(FeatureShows());
    PlayOut();
    ExpectCreditSettled();
}

// The show after a feature takes a tap at once: the score state's first second is long past when it starts. Closing it
// lights the faded board again only where the last lines counted on it won: a respin counts none, and the four
// boards count none of their own.
TEST_F(LinguineRossoRound, TheShowAfterAFeatureTakesATapAtOnce) {
    for (const char* scenario : {"four-board", "respin-game"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        const bool lines = !Slot().outcome.wins.empty() && std::string_view(scenario) == "four-board";
        PlayUntil("the feature", FeatureShows);
        PlayUntil("the feature's celebration", [] { return Slot().mBigWinArtController->IsOpen; });
        Wait(0.05);  // the button lights with the ending's last step, as the celebration starts
        Slot().mBetController->BetClick();
        Wait(0.1);
        EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
        for (int cell = 0; cell < kCells; ++cell) {
            EXPECT_EQ(Slot().reels->Cell(cell).icon->GetNode().color == kWhite, lines) << cell;
        }
        PlayOut();
        ExpectCreditSettled();
    }
}
}  // namespace
}  // namespace gh::linguine_rosso
