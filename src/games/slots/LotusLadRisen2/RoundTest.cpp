#include <set>

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/slots/LotusLadRisen2/Manager.h"
#include "games/slots/LotusLadRisen2/Paytable.h"
#include "games/slots/LotusLadRisen2/Sounds.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::lotus_lad_risen2 {
namespace {

class LotusLadRisen2Round : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LotusLadRisen2");
    }

    static LotusLadRisen2_QvGM& Slot() { return *Scenes::Find<LotusLadRisen2_QvGM>(); }
    static Node& Reels() { return Slot().reels->GetNode(); }
    static Node& WinText() { return Reels().Child("WinShow/RoundWinText"); }
    static bool Framed(int cell) { return Slot().reels->Front(cell).GetNode().Child("Frame").ActiveSelf(); }
    static bool Lit(int cell) { return Slot().lights.at(cell)->ActiveSelf(); }
    static int Paths() { return static_cast<int>(Reels().Child("Lines").Get<LineArt>().paths.size()); }
};

// The round's win is written in white, or in the colour of the number of StoneSage wilds that multiply it; each of them
// lights up, and only the cells of the winning lines are framed.
TEST_F(LotusLadRisen2Round, TheWinTakesTheColourOfItsStoneSagesWhichLightUp) {
    const std::map<int, Color> kColours{
        {2, {1, 0.92156863f, 0.015686275f, 1}}, {3, {0, 1, 0, 1}}, {4, {1, 0.31f, 0.43f, 1}}, {5, {0.5f, 0, 1, 1}}};
    for (const char* scenario : {"both-ways", "two-stone-sage", "three-stone-sage"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the win", [] { return !Slot().winShow->Lit().empty(); });
        const Board board = Symbols(SymbolsOf(Round().SlotInfo));
        const int stoneSages = static_cast<int>(std::ranges::count(board, StoneSageWild));
        ASSERT_TRUE(WinText().ActiveSelf());
        EXPECT_EQ(TextOf("RoundWinText"), ScoreText(MainUser().GameWinCredit()));
        EXPECT_EQ(WinText().Get<Text>().style.color, kColours.contains(stoneSages) ? kColours.at(stoneSages) : kWhite);
        EXPECT_EQ(WinText().Get<Text>().style.gradient, std::nullopt);
        Cells onLines;
        for (const Win& win : Slot().outcome.wins) onLines.insert(onLines.end(), win.cells.begin(), win.cells.end());
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            EXPECT_EQ(Framed(cell), std::ranges::count(onLines, cell) > 0) << "cell " << cell;
            EXPECT_EQ(Lit(cell), board[cell] == StoneSageWild) << "cell " << cell;
        }
        PlayOut();
        if (stoneSages > 0) {
            EXPECT_TRUE(Lit(static_cast<int>(std::ranges::find(board, StoneSageWild) - board.begin())))
                << "the lights stay until the next spin";
        }
        Deal("lose");
        Play();
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) EXPECT_FALSE(Lit(cell)) << "cell " << cell;
    }
}

// An all-of-a-kind board shows as its fifteen lines, with the line win's sound as well as its own, and the figure
// gives way to the big win's show over the all-of-a-kind scenery.
TEST_F(LotusLadRisen2Round, AnAllOfAKindBoardShowsItsFifteenLines) {
    Deal("all-of-a-kind");
    Stake();
    SoundPlays plays;
    PlayUntil("the win", [] { return !Slot().winShow->Lit().empty(); });
    EXPECT_EQ(Paths(), 15);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) EXPECT_TRUE(Framed(cell)) << "cell " << cell;
    EXPECT_EQ(plays.Of(LotusLadRisen2_Sound::LLR2_Bingo), 1);
    EXPECT_EQ(plays.Of(LotusLadRisen2_Sound::LLR2_AllKind), 1);
    EXPECT_TRUE(Slot().allOfKind->Get<Animator>().IsIn("Title"));
    if (const int slot = Slot().evaluation.change.slot; slot == Lotuslad || slot == Wild) {
        EXPECT_TRUE(Slot().character->ActiveSelf());
        EXPECT_TRUE(Slot().character->Get<Animator>().IsIn("fadeout")) << "the figure fades after a Lotuslad board";
    }
    EXPECT_TRUE(WinText().ActiveSelf());
    EXPECT_FALSE(Slot().bigWinBackdrop->ActiveSelf());
    PlayUntil("the big win", [] { return Slot().winShow->AwardEnd; });
    EXPECT_FALSE(WinText().ActiveSelf());
    EXPECT_TRUE(Slot().bigWinBackdrop->ActiveSelf()) << "the big win's show has the all-of-a-kind scenery";
    EXPECT_EQ(Slot().bigWinBackdrop->Get<Image>().sprite, FindSprite("AllOfKindBackdrop"));
    PlayOut();
    ExpectCreditSettled();
    Deal("lose");
    Play();
    EXPECT_FALSE(Slot().bigWinBackdrop->ActiveSelf()) << "until the next spin";
}

// Closing the win show, as the jackpot's show does before it starts, takes the lines and their frames away but leaves
// the round's win on the reels; the next spin takes it away as it starts.
TEST_F(LotusLadRisen2Round, TheRoundsWinOutlastsTheCloseOfItsShowUntilTheNextSpin) {
    Deal("both-ways");
    Stake();
    PlayOut();
    ASSERT_TRUE(WinText().ActiveSelf());
    const std::string shown = TextOf("RoundWinText");
    Slot().關閉中獎動畫();
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    EXPECT_EQ(Paths(), 0);
    EXPECT_TRUE(WinText().ActiveSelf());
    EXPECT_EQ(TextOf("RoundWinText"), shown);
    Deal("lose");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(WinText().ActiveSelf()) << "the spin's start takes it away";
    PlayOut();
}

// Any other big win's show stands over the normal scenery, which its close takes away again.
TEST_F(LotusLadRisen2Round, ABigWinShowsOverTheNormalScenery) {
    // Three StoneSage wilds multiply a line win into a big one.
    const auto big = [] { return Slot().winShow->AwardEnd && Slot().mBigWinArtController->IsOpen; };
    for (int spin = 0; spin < 40 && !big(); ++spin) {
        Deal("three-stone-sage");
        Stake();
        PlayUntil("the show", [&big] { return big() || Slot().IsAtRest(); });
    }
    ASSERT_TRUE(big());
    ASSERT_EQ(Slot().evaluation.change.slot, LotusLadRisen2_slotName::None);
    EXPECT_TRUE(Slot().bigWinBackdrop->ActiveSelf());
    EXPECT_EQ(Slot().bigWinBackdrop->Get<Image>().sprite, FindSprite("Backdrop"));
    PlayOut();
    ExpectCreditSettled();
    Deal("lose");
    Play();
    EXPECT_FALSE(Slot().bigWinBackdrop->ActiveSelf());
}

// A tap past the first second of a big win's celebration closes the whole show at once: the big win's art and its
// scenery, the all-of-a-kind title and the lit lines.
TEST_F(LotusLadRisen2Round, ATapPastTheFirstSecondClosesTheCelebrationWithItsArt) {
    Deal("all-of-a-kind");
    Stake();
    PlayUntil("the big win", [] { return Slot().winShow->AwardEnd; });
    Wait(1.2);
    Tap("SpinButton");
    Wait(0.2);
    EXPECT_FALSE(Slot().winShow->AwardEnd);
    EXPECT_FALSE(Slot().bigWinBackdrop->ActiveSelf());
    EXPECT_FALSE(Slot().allOfKind->ActiveSelf());
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    PlayOut();
    ExpectCreditSettled();
}

// Every kind of change walks the StoneSage in as it starts and leaves him waiting at its end; only the Lotus Lad
// strikes, and only in a VeryBig change. A Lotuslad or wild board then fades both. Rising fireballs keep their size,
// falling ones grow tenfold.
TEST_F(LotusLadRisen2Round, TheFiguresAndTheFireballsOfEveryKindOfChange) {
    for (const auto& [scenario, strikes] :
         {std::pair{"change", false}, {"change-big", false}, {"change-very-big", true}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the change", [] { return Slot().changing; });
        const Animator& sage = Slot().stoneSage->Get<Animator>();
        const Animator& lad = Slot().lotusLad->Get<Animator>();
        std::set<std::string, std::less<>> sageStates;
        std::set<std::string, std::less<>> ladStates;
        float risen = 0;
        float fallen = 0;
        while (Slot().changing) {
            sageStates.emplace(sage.StateName());
            ladStates.emplace(lad.StateName());
            if (const Node* ball = Sight::Find("Fireball")) {
                float& largest = sageStates.contains("In") ? fallen : risen;
                largest = std::max(largest, ball->scale.x);
            }
            Wait(0.05);
        }
        EXPECT_TRUE(sageStates.contains("In"));
        EXPECT_EQ(sageStates, (std::set<std::string, std::less<>>{"In", "Wait"})) << "the change-card figure";
        EXPECT_EQ(ladStates.contains("攻擊"), strikes);
        EXPECT_TRUE(sage.IsIn("Wait")) << "once the change is over";
        const int slot = Slot().evaluation.change.slot;
        if (slot == Lotuslad || slot == Wild) {
            EXPECT_TRUE(Slot().character->Get<Animator>().IsIn("fadeout"));
        }
        if (risen > 0) EXPECT_FLOAT_EQ(risen, 1);
        if (fallen > 0) EXPECT_NEAR(fallen, 10, 0.01);
        EXPECT_GT(risen + fallen, 0) << "no fireball flew";
        PlayOut();
    }
}

// A cell's stop sounds as its own symbol comes onto its strip, before the cell has settled.
TEST_F(LotusLadRisen2Round, ACellsStopSoundsBeforeItSettles) {
    Deal("lose");
    Stake();
    SoundPlays plays;
    PlayUntil("the first stop", [&plays] { return plays.Of(LotusLadRisen2_Sound::LLR2_Stop) > 0; });
    EXPECT_TRUE(Slot().reels->ReelAt(0).IsSpinning()) << "the first cell has landed before its sound";
    PlayOut();
}

// Scatters that win free games animate without frames. The opening plays the engine and the free game's song and takes
// the figure away. The end panel takes the free game's box away at once and its scenery as it closes; the free game's
// song plays on through the panel and the celebration of the whole series, and the base game's comes back after them.
TEST_F(LotusLadRisen2Round, TheFreeGamesOpeningAndClosing) {
    constexpr double kFade = 1.2;  // a song starts once the one before has faded out
    const auto playing = [](LotusLadRisen2_Song song) { return GameAudio().IsSpecialSongPlaying(song); };
    Deal("free-games-7");
    Stake();
    PlayUntil("the scatters", [] { return !Slot().winShow->Lit().empty(); });
    for (const int cell : Slot().evaluation.scatters) EXPECT_FALSE(Framed(cell)) << "cell " << cell;
    SoundPlays plays;
    PlayUntil("the opening", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(WinText().ActiveSelf());
    EXPECT_EQ(plays.Of(LotusLadRisen2_Sound::LLR2_Motorcycle), 1);
    Wait(kFade);
    EXPECT_TRUE(playing(LotusLadRisen2_Song::LLR2_FreeGameBGM));
    PlayUntil("the end panel", [] { return !Slot().BonusTime && Slot().banner->IsOpen(); }, 600);
    EXPECT_FALSE(WinText().ActiveSelf());
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr) << "the free game's box goes as the end panel opens";
    EXPECT_NE(Sight::Find("FreeBackdrop"), nullptr) << "and its scenery as the panel closes";
    EXPECT_TRUE(playing(LotusLadRisen2_Song::LLR2_FreeGameBGM));
    PlayUntil("the celebration", [] { return !Slot().banner->IsOpen() && Slot().winShow->AwardEnd; });
    Wait(2 * kFade);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr);
    EXPECT_TRUE(playing(LotusLadRisen2_Song::LLR2_FreeGameBGM)) << "the free game's song stopped too soon";
    EXPECT_FALSE(playing(LotusLadRisen2_Song::LLR2_NormalGameBGM)) << "the base game's song came too soon";
    PlayUntil("the celebration's end", [] { return !Slot().winShow->AwardEnd; });
    PlayUntil("rest", [] { return Slot().IsAtRest(); });
    Wait(kFade);
    EXPECT_TRUE(playing(LotusLadRisen2_Song::LLR2_NormalGameBGM));
    ExpectCreditSettled();
}

// In free games the box tells the free games left alone, with neither their win nor their multiplier; the scenery
// comes as the transition ends and goes as the end panel closes, each at once.
TEST_F(LotusLadRisen2Round, TheFreeGamesBoxTellsTheGamesLeftAloneAndTheSceneryChangesAtOnce) {
    Deal("free-games-7");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    ASSERT_GT(Round().FreeGameMultiplier, 1);
    EXPECT_NE(Sight::Find("FreeSpinsLeft"), nullptr);
    EXPECT_EQ(Sight::Find("FreeGameBox")->scale.x, 1) << "the box comes up whole, with no pop";
    EXPECT_EQ(Sight::Find("FreeGameWin"), nullptr);
    EXPECT_EQ(TextOf("FreeGameMultiplier"), "");
    const Node* scenery = Sight::Find("FreeBackdrop");
    ASSERT_NE(scenery, nullptr);
    EXPECT_EQ(scenery->alpha, 1);
    PlayUntil("the end panel", [] { return !Slot().BonusTime && Slot().banner->IsOpen(); }, 600);
    PlayUntil("its closing", [] { return !Slot().banner->IsOpen(); });
    Wait(0.1);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr);
}

// A VeryBig change plays 24 s of the states' clock, which runs at twice the wall clock's pace, and taps don't cut it.
TEST_F(LotusLadRisen2Round, AChangeCannotBeSkippedAndEndsOnTheFinalBoard) {
    Deal("change-very-big");
    Stake();
    PlayUntil("the change", [] { return Slot().changing; });
    const double start = Time::Now();
    while (Slot().changing) {
        Slot().點擊命令();
        Wait(0.5);
    }
    EXPECT_NEAR(Time::Now() - start, 12, 1);
    EXPECT_EQ(Slot().evaluation.change.trantype, Trantype::VeryBig);
    EXPECT_EQ(Slot().reels->mResult, Symbols(SymbolsOf(Round().SlotInfo)));
    EXPECT_EQ(Sight::Find("Paytable"), nullptr) << "the strip is hidden while a board changes";
    PlayOut();
    ExpectCreditSettled();
}

// The strip writes every pay at the bet: a board all of one symbol in total bets, a line of five, four or three in line
// bets; the wild pays only a whole board or a line of five.
TEST_F(LotusLadRisen2Round, ThePayStripWritesEveryPayAtTheBet) {
    const double total = MainUser().TotalBet;
    const double line = total / MainUser().LineCount;
    EXPECT_EQ(TextOf("PaytableAll8"), KMark(2500 * total));
    EXPECT_EQ(TextOf("Paytable8x5"), KMark(1000 * line));
    EXPECT_EQ(TextOf("Paytable1x3"), KMark(2 * line));
    EXPECT_EQ(TextOf("Paytable9x5"), KMark(1500 * line));
    EXPECT_EQ(Sight::Find("Paytable9x4"), nullptr);
}

TEST_F(LotusLadRisen2Round, FreeGamesAreSevenFourteenOrTwentyOneAndCostNothing) {
    for (const auto& [scenario, games] : {std::pair{"free-games-7", 7}, {"free-games-14", 14}, {"free-games-21", 21}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the transition", [] { return Slot().banner->IsOpen(); });
        EXPECT_EQ(Sight::FindTappable("ExitButton"), nullptr) << "the round that wins them holds the exit";
        ASSERT_NE(Slot().banner->Headline(), nullptr);
        EXPECT_EQ(Slot().banner->Headline()->GetText(), std::to_string(games)) << "the free games won, and no more";
        EXPECT_EQ(Sight::Find("BannerNote"), nullptr);
        PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
        EXPECT_GE(Round().FreeGameRoundTotal, games);
        EXPECT_EQ(Sight::Find("Paytable"), nullptr) << "the strip is hidden in free games";
        const double balance = Server().account().balance;
        const auto rounds = Server().account().history[GameKind::LotusLadRisen2].size();
        PlayUntil("a free spin at rest", [] { return Round().FreeGameRound > 0 && Slot().reels->AtRest(); });
        EXPECT_EQ(Sight::FindTappable("ExitButton"), nullptr) << "the free spins hold the exit";
        PlayOut();
        EXPECT_FALSE(Slot().BonusTime);
        EXPECT_EQ(TextOf("PaytableAll8"), KMark(2500 * MainUser().TotalBet)) << "and back after them";
        EXPECT_GE(Server().account().history[GameKind::LotusLadRisen2].size(), rounds + games);
        EXPECT_GE(Server().account().balance, balance) << "no free game was charged";
        ExpectCreditSettled();
        Wait(1);
        EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
    }
}

// Free games left unfinished go on as the seat is taken again: their box, scenery and song, the spins still to play,
// the win so far, no strip and the exit held.
TEST_F(LotusLadRisen2Round, UnfinishedFreeGamesResumeAsTheSeatIsTakenAgain) {
    Deal("free-games-7");
    Stake();
    PlayUntil("a free spin", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; }, 600);
    KillClient();
    SignIn();
    TakeSeat("LotusLadRisen2");
    ASSERT_TRUE(Round().FreeGameAction);
    ASSERT_NE(Round().FreeGameRoundTotal, Round().FreeGameRound);
    const int left = Round().FreeGameRoundTotal - Round().FreeGameRound;
    const double won = Round().FreeGameTotalWin;
    Wait(1.5);
    EXPECT_TRUE(Slot().BonusTime);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(left));
    EXPECT_EQ(MainUser().ArtWinCredit(), won);
    EXPECT_EQ(Sight::Find("Paytable"), nullptr);
    EXPECT_NE(Sight::Find("FreeGameBox"), nullptr);
    EXPECT_NE(Sight::Find("FreeBackdrop"), nullptr);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(LotusLadRisen2_Song::LLR2_FreeGameBGM));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(LotusLadRisen2_Song::LLR2_NormalGameBGM));
    EXPECT_EQ(Sight::FindTappable("ExitButton"), nullptr);
    PlayOut();
    EXPECT_FALSE(Slot().BonusTime);
    ExpectCreditSettled();
}

// The end panel's game win narrows from nine characters on: 1.4 less 0.05 a character; the total is the series' own.
TEST(LotusLadRisen2EndPanel, TheGameWinNarrowsAsItGrowsLong) {
    for (const auto& [text, scale] : {std::pair{"1,234.56", 1.0f},
                                      {"12,345.67", 0.95f},
                                      {"123,456.78", 0.9f},
                                      {"12,345,678.9", 0.8f},
                                      {"", 1.0f}}) {
        EXPECT_FLOAT_EQ(GameWinWidthScale(text), scale) << text;
    }
    const BannerText panel = EndPanelText(0.3, 0.1);
    ASSERT_EQ(panel.rows.size(), 2u);
    EXPECT_EQ(panel.rows[0].value, ScoreText(0.3 - 0.1));
    EXPECT_EQ(panel.rows[0].valueWidthScale, GameWinWidthScale(panel.rows[0].value));
    EXPECT_EQ(panel.rows[1].valueWidthScale, 1) << "the feature win keeps its width";
    EXPECT_EQ(panel.headline.Str(), ScoreText(0.3));
}

// A tap in the first second of the free game's closing celebration is not taken; a later one ends it, and starts no
// spin.
TEST_F(LotusLadRisen2Round, ATapEndsTheFreeGamesCelebrationAfterItsFirstSecond) {
    Deal("free-games-7");
    Stake();
    PlayUntil("the celebration", [] { return !Slot().banner->IsOpen() && Slot().winShow->AwardEnd; }, 600);
    const int dealt = RoundsDealt();
    Slot().點擊命令();
    Wait(0.2);
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "the first second";
    Wait(1);
    Slot().點擊命令();
    Wait(0.2);
    EXPECT_FALSE(Slot().winShow->AwardEnd);
    PlayUntil("rest", [] { return Slot().IsAtRest(); });
    EXPECT_EQ(RoundsDealt(), dealt) << "the tap asked for no spin";
    ExpectCreditSettled();
}

// Without the server the store's test board is played and paid by the game itself, and changes nothing from an earlier
// spin's landed board; the scatter switch starts the free game's counts once.
TEST_F(LotusLadRisen2Round, OfflineItPlaysTheTestBoardAndPaysItself) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().chk_ScatterAward = true;
    // The board as an earlier spin landed, before it changed.
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) Round().SlotInfo_Frist[cell] = 2;
    const int dealt = RoundsDealt();
    const double credit = MainUser().CurCredit();
    Play();
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_TRUE(Round().SlotInfo_Frist.empty()) << "the earlier spin's landed board was kept";
    EXPECT_EQ(Slot().reels->mResult, Symbols(SymbolsOf(Round().SlotInfo)));
    EXPECT_GT(Slot().LocalWin(), 0) << "a board of one symbol";
    EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
    EXPECT_NEAR(MainUser().CurCredit(), credit + Slot().LocalWin(), 1e-6);
    EXPECT_FALSE(Slot().chk_ScatterAward);
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameMultiplier, 1);
    Sys().IsRealResult = true;
}

// With the off-line switch a tap plays the listed board at once: nothing is asked of the server and no credit moves,
// while the board's own win is shown. Fifteen Lotuslad codes pay Lotuslad's all-of-a-kind award, 2500 total bets.
TEST_F(LotusLadRisen2Round, OffTheLineATapPlaysTheListedBoard) {
    Slot().Ting = true;
    Slot().cResult = Board(kGrid.CellCount(), 1);
    const int dealt = RoundsDealt();
    const double credit = MainUser().CurCredit();
    const double bet = MainUser().TotalBet;
    PlayUntil("rest", [] { return Slot().IsAtRest(); });
    ASSERT_TRUE(TryTap(Game().NextStakeTap()));
    PlayUntil("the off-line spin", [] { return !Slot()._S->Is<Slot_State_Reset>(); });
    PlayUntil("rest", [] { return Slot().IsAtRest(); });
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_EQ(Slot().reels->mResult, Board(kGrid.CellCount(), Lotuslad));
    EXPECT_NEAR(Slot().LocalWin(), 2500 * bet, 1e-6);
    EXPECT_NEAR(MainUser().ArtWinCredit(), 2500 * bet, 1e-6);
    EXPECT_EQ(MainUser().CurCredit(), credit);
    ExpectCreditSettled();
}

// The help's page number stands 290 below the middle of its window, above the arrows at its foot.
TEST_F(LotusLadRisen2Round, TheHelpPageNumberStands290BelowTheMiddle) {
    EXPECT_EQ(HelpPageNumberFromTheMiddle(), Vec2(0, -290));
}

}  // namespace
}  // namespace gh::lotus_lad_risen2
