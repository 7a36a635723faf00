#include "base/Strings.h"
#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "games/history/GameHistory.h"
#include "games/slots/LinguineRosso/Manager.h"
#include "games/slots/LinguineRosso/Sounds.h"
#include "games/slots/LinguineRosso/TomatoFigures.h"
#include "slot/RoundChecks.h"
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
};

// The feature comes with the round that starts it: its respins stake nothing, and its win stays out of the credit
// until it settles, though the round's win shows it from the start.
TEST_F(LinguineRossoRound, AFeatureIsStakedOnceAndItsWinWaitsForItsEnd) {
    const int dealt = RoundsDealt();
    Deal("respin-game");
    Stake();
    PlayUntil("the respin board", FeatureShows);
    const double win = MainUser().WinCredit();
    ASSERT_GT(win, 0);
    EXPECT_NEAR(Sight::ShownCredit(), Server().account().balance - win, 1e-6);
    EXPECT_NEAR(MainUser().ArtWinCredit(), win, 1e-6) << "the round's win shows, the feature's included";
    // The feature's panel shows the lines' win until the feature settles, then the whole win.
    const auto panelWin = [] {
        const Node* shown = Sight::Find("FreeGameWin");
        return shown != nullptr ? Sight::TextOf(*shown) : "";
    };
    EXPECT_NE(panelWin(), ScoreText(win));
    PlayUntil("a respin", [] { return Slot().bonus.Totalspins > 0; });
    EXPECT_EQ(MainUser().ArtWinCredit(), 0) << "each respin starts the shown win from nothing";
    PlayUntil("the whole win on the feature's panel", [&] { return FeatureShows() && panelWin() == ScoreText(win); });
    PlayUntil("the end of the feature", [] { return !FeatureShows(); });
    // The feature is celebrated by its win as the board shows it, the lines and the tomatoes, each counted once.
    const int type = GetAwardShowType(win);
    const Slot_ArtWinController& celebration = *Slot().mBigWinArtController;
    PlayUntil("the celebration, or the rest", [&] { return celebration.IsOpen || Game().IsAtRest(); });
    EXPECT_EQ(celebration.IsOpen ? celebration._WinKind : WinKind::None,
              type >= kFirstCelebratedType ? static_cast<WinKind>(type - 1) : WinKind::None);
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
// of the other symbols, which are dimmed.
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
        EXPECT_EQ(main.Cell(cell).icon->GetNode().color == kWhite, tomato) << cell;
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

// A line win writes the round's win until a big win's show takes its place; the songs stop at once, without fading.
TEST_F(LinguineRossoRound, ALineWinWritesTheRoundsWinUntilABigWinsShowAndTheSongsStopAtOnce) {
    const Node& amount = Slot().reels->GetNode().Child("WinShow/RoundWinText");
    Deal("big-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    ASSERT_FALSE(Slot().outcome.wins.empty());
    EXPECT_TRUE(amount.ActiveSelf());
    EXPECT_EQ(amount.Get<Text>().GetText(), ScoreText(MainUser().GameWinCredit()));
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    Wait(0.1);
    EXPECT_FALSE(amount.ActiveSelf()) << "the big win's show in its place";
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(LinguineRosso_Song::LGR_NormalGameBGM)) << "not fading";
    PlayOut();
    ExpectCreditSettled();
}

// The settlement's board comes in with the feature's name; the multiple and the total are written 3.9 s later and stay
// until the board closes, 11.2 s into the ending.
TEST_F(LinguineRossoRound, AFeaturesSettlementWritesItsMultipleAsItIsStruck) {
    Deal("respin-game");
    Stake();
    PlayUntil("the settlement", [] { return !Slot().bonus.bonusTime && FeatureShows() && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    EXPECT_EQ(Sight::Find("BannerHeadline"), nullptr);
    WaitUntil("the multiple", [] { return Sight::Find("BannerHeadline") != nullptr; });
    EXPECT_NEAR(Time::Now() - opened, 5.9 - 2, 0.1);
    EXPECT_EQ(TextOf("BannerHeadline"), fmt::format("x{}", Slot().bonus.mutiplier));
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
    Wait(1.3);
    EXPECT_TRUE(FeatureShows()) << "the boards give way under it";
    PlayOut();
    EXPECT_TRUE(Slot().banner->IsOpen());
    EXPECT_EQ(Sight::Find("BannerShade"), nullptr) << "over the main board it stands unshaded";
    ExpectCreditSettled();
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_FALSE(Slot().banner->IsOpen());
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

}  // namespace
}  // namespace gh::linguine_rosso
