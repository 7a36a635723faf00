#include <set>

#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "games/slots/Tangy7/Manager.h"
#include "lobby/MainPlaneManager.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::tangy7 {
namespace {

class Tangy7Round : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Tangy7");
    }

    static Tangy7_QvGM& Slot() { return *Scenes::Find<Tangy7_QvGM>(); }
    static Color Tint(int cell) { return Slot().reels->Cell(cell).icon->GetNode().color; }
};

// The scatters' award dims the other cells to half strength and stays on through the free game's opening, which plays
// its song at once, its opening sound a second later and the pot's sound four and a half seconds after that; the first
// free spin clears the art.
TEST_F(Tangy7Round, TheScatterAwardStaysThroughTheFreeGamesOpening) {
    const Color half = Gray(1, 0.5f);
    Deal("free-games");
    Stake();
    SoundPlays plays;
    PlayUntil("the scatter award", [&] { return plays.Of(Tangy7_Sound::snd_scatter_hit) > 0; });
    const Cells scatters = Slot().bingoArtController->round.scatters;
    ASSERT_GE(std::ssize(scatters), 3);
    PlayUntil("the opening", [] { return Slot().crl_Panel->Shown(3); });
    const double opened = Time::Now();
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_EQ(Tint(cell), half) << "cell " << cell;
        const bool scatter = std::ranges::count(scatters, cell) > 0;
        EXPECT_EQ(Slot().reels->FrontCell(cell).Symbol() == Scatter, scatter) << "cell " << cell;
    }
    EXPECT_EQ(plays.Of(Tangy7_Song::bgm_bonus), 1) << "the free game's song comes in as the opening starts";
    PlayUntil("the opening sound", [&] { return plays.Of(Tangy7_Sound::snd_bonus_opening_1) > 0; });
    EXPECT_NEAR(Time::Now() - opened, 1, 0.1);
    PlayUntil("the pot's sound", [&] { return plays.Of(Tangy7_Sound::snd_multipot_hit_2) > 0; });
    EXPECT_NEAR(Time::Now() - opened, 5.5, 0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Tangy7_Song::bgm_bonus));
    PlayUntil("the first free spin", [] { return !Slot().reels->AtRest(); });
    for (int cell = 0; cell < kCells; ++cell) EXPECT_EQ(Tint(cell), kWhite) << "cell " << cell;
    PlayOut();
    ExpectCreditSettled();
}

// A scatter that has landed keeps its art over the window: landing on it again leaves the art as it stands, and the
// awards' dimming dims the reels beneath it but leaves it in full strength.
TEST_F(Tangy7Round, ALandedScattersArtStaysThroughALandingAgainAndTheAwardsDimming) {
    constexpr int kScatterCell = 5;
    Tangy7_BingoArtControl& art = *Slot().bingoArtController;
    art.round.symbols = Board(kCells, J);
    art.round.symbols[kScatterCell] = Scatter;
    art.round.page.clear();
    CellView& front = Slot().reels->FrontCell(kScatterCell);
    art.Appear(kScatterCell);
    ASSERT_EQ(front.Symbol(), Scatter);
    const Animator& landing = front.face->Get<Animator>();
    Wait(0.3);
    const float into = landing.NormalizedTime();
    art.Appear(kScatterCell);
    EXPECT_TRUE(landing.IsIn("Land"));
    EXPECT_GE(landing.NormalizedTime(), into) << "the landing started over";
    art.BBingo();
    EXPECT_EQ(front.Symbol(), Scatter);
    EXPECT_TRUE(front.icon->GetNode().ActiveSelf());
    EXPECT_EQ(Tint(kScatterCell), Gray(1, 0.5f));
}

// A scatter's art lasts only as long as its cell shows the scatter: a respin that lands another symbol there takes it
// away, so the awards' dimming does not bring it back, and the next spin clears the scatters that are still up.
TEST_F(Tangy7Round, AScattersArtGoesWhenItsCellNoLongerShowsIt) {
    constexpr int kScatterCell = 6;
    Tangy7_BingoArtControl& art = *Slot().bingoArtController;
    CellView& front = Slot().reels->FrontCell(kScatterCell);
    art.round.page = Board(kCells, J);
    Slot().reels->mResult = Board(kCells, J);
    Slot().reels->mResult[kScatterCell] = Scatter;
    art.Appear(kScatterCell);
    ASSERT_EQ(front.Symbol(), Scatter);
    Slot().reels->mResult[kScatterCell] = K;
    front.Show(0);
    art.Appear(kScatterCell);
    art.BBingo();
    EXPECT_NE(front.Symbol(), Scatter) << "a respin landed a K on the scatter's cell";
    art.IIingo();

    Deal("free-games");
    Stake();
    PlayUntil("the landed scatters", [] { return Slot().reels->AtRest() && Slot().count_Scatter >= kFewestScatters; });
    const Cells scatters = CellsWith(Slot().reels->mResult, Scatter);
    ASSERT_FALSE(scatters.empty());
    PlayUntil("the first free spin", [] { return !Slot().reels->AtRest(); });
    for (int cell : scatters) EXPECT_NE(Slot().reels->FrontCell(cell).Symbol(), Scatter) << "cell " << cell;
    PlayOut();
    ExpectCreditSettled();
}

// Through the ways' awards, the scatters that landed stand in full strength over the dimmed reels.
TEST_F(Tangy7Round, TheLandedScattersStandOverTheAwardsDimming) {
    int seen = 0;
    for (int round = 0; round < 40 && seen == 0; ++round) {
        Deal("win");
        Stake();
        PlayUntil("the awards", [] { return Slot().crl_Panel->Win->ActiveSelf() || Slot().IsAtRest(); });
        const RoundOnShow& shown = Slot().bingoArtController->round;
        if (Slot().crl_Panel->Win->ActiveSelf() && !shown.awards.empty() && !shown.scatters.empty() &&
            std::ssize(shown.scatters) < kFewestScatters) {
            for (int cell : shown.scatters) {
                EXPECT_EQ(Slot().reels->FrontCell(cell).Symbol(), Scatter) << "cell " << cell;
                EXPECT_EQ(Tint(cell), Gray(1, 0.5f)) << "cell " << cell;
            }
            ++seen;
        }
        PlayOut();
    }
    EXPECT_GT(seen, 0) << "no winning round landed a scatter";
    ExpectCreditSettled();
}

// Back in an unfinished free game, the game shows it as it stands: the free look, the count played of the total, the
// free games' win so far and a locked exit. (The server keeps the next free spin back, so that it stands still.)
TEST_F(Tangy7Round, AFreeGameLeftUnfinishedResumesWhereItStood) {
    Deal("free-games");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound == 2; });
    KillClient();
    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
    SignIn();
    TakeSeat("Tangy7");
    WaitUntil("the next free spin's bet", [] { return Flags().WaitServerLock; }, kRoundTimeout);
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_EQ(Slot().crl_Panel->free_Text->GetText(), fmt::format("2/{}", Round().FreeGameRoundTotal));
    EXPECT_TRUE(Slot().crl_Panel->free->ActiveInHierarchy());
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Round().FreeGameTotalWin);
    EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock);
}

// The free games' opening plays its own variant for 5, 7 and 10 games, and another for any other number.
TEST(Tangy7FreeStart, EachUsualTotalHasItsOpeningAndAnyOtherTheFirst) {
    for (const auto [total, variant] : {std::pair{5, 1}, {7, 2}, {10, 3}, {0, 0}, {6, 0}, {8, 0}, {15, 0}}) {
        EXPECT_EQ(FreeStartVariant(total), variant) << total;
    }
}

// It stands until the first free spin clears the panel.
TEST_F(Tangy7Round, TheFreeGamesOpeningIsTheVariantOfItsTotal) {
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return Slot().crl_Panel->Shown(kFreeStartSlot); });
    const Animator& opening = Slot().crl_Panel->GOskeletons.at(kFreeStartSlot)->Get<Animator>();
    EXPECT_EQ(opening.StateName(), fmt::format("hit_{}", FreeStartVariant(Round().FreeGameRoundTotal)));
    PlayUntil("the end of the opening", [] { return !Slot().bingoArtController->bingoAnimPlay; });
    EXPECT_TRUE(Slot().crl_Panel->Shown(kFreeStartSlot));
    PlayUntil("the first free spin", [] { return !Slot().reels->AtRest(); });
    EXPECT_FALSE(Slot().crl_Panel->Shown(kFreeStartSlot));
    PlayOut();
    ExpectCreditSettled();
}

// In the awards' art, the wild multipliers of an award that holds fruit or wild marks are drawn over the other cells:
// those that landed and those that are carried as marks. Nothing else is.
TEST_F(Tangy7Round, TheAwardsWildMultipliersAreDrawnOverTheOtherCells) {
    Tangy7_BingoArtControl& art = *Slot().bingoArtController;
    RoundOnShow shown;
    shown.symbols = Board(kCells, J);
    shown.marks = Board(kCells, 0);
    for (int cell : {0, 4, 8}) shown.symbols[cell] = Cherry;
    shown.symbols[9] = Wildx3;
    shown.symbols[13] = Wildx2;  // in no award
    shown.marks[0] = Wildx2;
    shown.marks[4] = Lemon;
    shown.awards = {{.symbol = Cherry, .cells = {0, 4, 9}, .marked = {0, 4}, .reels = 3, .amount = 1}};
    art.round = shown;
    art.AwardAnimationStart();
    Wait(0.1);
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_EQ(art.Raised(cell), cell == 0 || cell == 9) << "cell " << cell;
    }
    // The next spin puts them back in line.
    Deal("lose");
    Stake();
    PlayUntil("the next spin", [] { return !Slot().reels->AtRest(); });
    for (int cell = 0; cell < kCells; ++cell) EXPECT_FALSE(art.Raised(cell)) << "cell " << cell;
    PlayOut();
}

// As an award that carries pots is shown, every pot mark of it flashes at once with the pots' sound, before the
// first pot's own show; the marks of other cells stay still.
TEST_F(Tangy7Round, AnAwardsPotMarksFlashTogetherAsItIsShown) {
    Tangy7_BingoArtControl& art = *Slot().bingoArtController;
    RoundOnShow shown;
    shown.symbols = Board(kCells, J);
    shown.marks = Board(kCells, 0);
    for (int cell : {0, 4, 8}) shown.symbols[cell] = Red7;
    shown.symbols[12] = Red7;  // in no award
    shown.marks[0] = MINI;
    shown.marks[8] = GRAND;
    shown.marks[12] = SMALL;
    shown.awards = {{.symbol = Red7, .cells = {0, 4, 8}, .pots = {0, 8}, .reels = 3, .amount = 1}};
    art.round = shown;
    art.IIingo();
    const auto focused = [](int cell) {
        const Node* mark = Slot().reels->FrontCell(cell).face->FindChild("Mark");
        return mark != nullptr && mark->Get<Animator>().IsIn("focus");
    };
    SoundPlays sounds;
    art.AwardAnimationStart();
    Wait(0.1);
    EXPECT_TRUE(focused(0));
    EXPECT_TRUE(focused(8));
    EXPECT_FALSE(focused(12));
    EXPECT_EQ(sounds.Of(Tangy7_Sound::snd_multipot_hit01), 1);
    EXPECT_FALSE(Slot().crl_Panel->Shown(4));  // the first pot's own show waits its second
    Wait(0.6);
    EXPECT_FALSE(focused(0));
    EXPECT_FALSE(focused(8));
    PlayUntil("the end of the awards' show", [&art] { return !art.bingoAnimPlay; });
}

// The respins draw the symbols that land at half strength, until they end.
TEST_F(Tangy7Round, TheRespinsDrawTheLandedSymbolsAtHalfStrength) {
    Deal("respins");
    Stake();
    PlayUntil("the respins", [] { return Slot().crl_Panel->Shown(16); });
    PlayUntil("the first landing", [] { return Slot().reels->AtRest(); });
    PlayUntil("a respin", [] { return !Slot().reels->AtRest(); });
    PlayUntil("its landing", [] { return Slot().reels->AtRest(); });
    for (int cell = 0; cell < kCells; ++cell) EXPECT_EQ(Tint(cell), Gray(1, 0.5f)) << "cell " << cell;
    PlayOut();
    ExpectCreditSettled();
}

// Through the respins the red 7s stay in front: one that lands again on its cell makes no landing sound, and a reel
// sounds only when a red 7 lands on a cell that had none.
TEST_F(Tangy7Round, TheRespinsSoundOnlyTheRedSevensThatLandAnew) {
    Deal("respins");
    Stake();
    SoundPlays plays;
    std::array<bool, kCells> held{};
    int sounded = 0;
    int landings = 0;
    PlayUntil("the roll", [] { return !Slot().reels->AtRest(); });
    for (;;) {
        PlayUntil("a landing", [] { return Slot().reels->AtRest(); });
        const Board board = Slot().reels->mResult;
        int anew = 0;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const Cells cells = kGrid.CellsOf(reel);
            anew += std::ranges::any_of(cells, [&](int cell) { return board[cell] == Red7 && !held.at(cell); });
        }
        for (int cell = 0; cell < kCells; ++cell) held.at(cell) = held.at(cell) || board[cell] == Red7;
        EXPECT_EQ(plays.Of(Tangy7_Sound::snd_high_appear) - sounded, anew) << "landing " << landings;
        sounded = plays.Of(Tangy7_Sound::snd_high_appear);
        ++landings;
        if (Slot().pages.empty()) break;
        PlayUntil("a respin", [] { return !Slot().reels->AtRest(); });
    }
    EXPECT_GE(landings, 3);
    PlayOut();
    ExpectCreditSettled();
}

// The first reel's red 7s of the respins loop 1.5 s after they land.
TEST_F(Tangy7Round, TheRespinsRedSevensLoopAfterTheirLanding) {
    Deal("respins");
    Stake();
    PlayUntil("the roll", [] { return !Slot().reels->AtRest(); });
    auto looping = [](int cell) { return Slot().reels->FrontCell(cell).face->Get<Animator>().IsIn("Win"); };
    PlayUntil("the first reel", [&] { return Slot().crl_Panel->Shown(16); });
    const double landed = Time::Now();
    EXPECT_FALSE(looping(0));
    PlayUntil("the first reel's loop", [&] { return looping(0); });
    EXPECT_NEAR(Time::Now() - landed, 1.5, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// What runs past the window through the respins is drawn at half strength as well, and whole again after them.
TEST_F(Tangy7Round, TheRespinsDrawWhatRunsPastAtHalfStrength) {
    auto passers = [](Color color) {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const Reel& column = Slot().reels->ReelAt(reel);
            for (int passer = 0; passer < column.PasserCount(); ++passer) {
                if (column.PasserAt(passer).GetNode().color != color) return false;
            }
        }
        return true;
    };
    Deal("respins");
    Stake();
    PlayUntil("the respins", [] { return Slot().crl_Panel->Shown(16); });
    PlayUntil("the first landing", [] { return Slot().reels->AtRest(); });
    PlayUntil("a respin", [] { return !Slot().reels->AtRest(); });
    PlayUntil("the passers at half strength", [&] { return passers(Gray(1, 0.5f)); });
    PlayOut();
    Deal("lose");
    Stake();
    PlayUntil("a pass of every reel", [&] { return passers(kWhite); });
    PlayOut();
    ExpectCreditSettled();
}

// A red-7 change keeps none of its scatters: three of them among the final symbols get no scatter award and open
// no free game.
TEST_F(Tangy7Round, AChangeRoundsScattersAreNotAwarded) {
    Deal("red-7-change-scatters");
    Stake();
    SoundPlays plays;
    PlayOut();
    ASSERT_GE(std::ranges::count(Slot().reels->mResult, Scatter), kFewestScatters);
    EXPECT_EQ(plays.Of(Tangy7_Sound::snd_scatter_hit), 0);
    EXPECT_EQ(plays.Of(Tangy7_Sound::snd_bonus_opening_1), 0);
    EXPECT_FALSE(Slot().crl_Panel->free->ActiveSelf());
    ExpectCreditSettled();
}

// The respins' song comes in as the first reel's red 7s land, once the song before it has faded out, and stays.
TEST_F(Tangy7Round, TheRespinsSongComesInAsTheFirstReelLands) {
    auto sounding = [] {
        for (const auto& song : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
            if (song.name == EnumName(Tangy7_Song::bgm_respin) && !song.fadingOut) return true;
        }
        return false;
    };
    Deal("respins");
    Stake();
    PlayUntil("the first reel", [] { return Slot().crl_Panel->Shown(16); });
    const double landed = Time::Now();
    PlayUntil("the respins' song", sounding);
    EXPECT_LE(Time::Now() - landed, 1.2);
    for (int step = 0; step < 10; ++step) {
        Wait(0.2);
        EXPECT_TRUE(sounding()) << step * 0.2 << " s after it came in";
    }
    PlayOut();
    ExpectCreditSettled();
}

// The respins' award banner plays its swell over and over while the respins' win is counted.
TEST_F(Tangy7Round, TheRespinsAwardBannerLoops) {
    Deal("respins");
    Stake();
    PlayUntil("the award banner", [] { return Slot().crl_Panel->Shown(kRespinAwardSlot); });
    const Node& banner = *Slot().crl_Panel->GOskeletons.at(kRespinAwardSlot);
    Wait(1.5);
    float least = 2;
    float most = 0;
    for (int step = 0; step < 14 && banner.ActiveSelf(); ++step) {
        least = std::min(least, banner.scale.x);
        most = std::max(most, banner.scale.x);
        Wait(0.1);
    }
    EXPECT_GT(most - least, 0.01f) << "the banner stands still after its first pass";
    PlayOut();
    ExpectCreditSettled();
}

// A free spin counts itself on the counter as it stands; the total changes only as the opening of the added free games
// writes it, with the played count as it was.
TEST_F(Tangy7Round, AFreeSpinThatWinsMoreKeepsTheTotalUntilTheirOpening) {
    std::vector<std::string> counts;
    Deal("retrigger");
    Stake();
    PlayUntil("the end of the free games", [&] {
        const std::string& count = Slot().freeCounter->GetText();
        if (!count.empty() && (counts.empty() || counts.back() != count)) counts.push_back(count);
        return Slot().IsAtRest();
    });
    ASSERT_GE(std::ssize(counts), 3);
    int added = 0;
    for (int index = 1; index < std::ssize(counts); ++index) {
        const std::string& before = counts[index - 1];
        const std::string& now = counts[index];
        const std::string total = before.substr(before.find('/'));
        if (now.substr(now.find('/')) != total) {
            ++added;
            EXPECT_EQ(now.substr(0, now.find('/')), before.substr(0, before.find('/'))) << before << " to " << now;
        }
    }
    EXPECT_EQ(added, 1) << "the added free games";
    ExpectCreditSettled();
}

// Past its first second the spin button ends a celebration, even once the award art has let it go early, as a pots'
// show that ends beneath it does; a press within that second is not taken.
TEST_F(Tangy7Round, TheSpinButtonEndsACelebrationThatItsArtHasLetGo) {
    Tangy7_BingoArtControl& art = *Slot().bingoArtController;
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [&] { return art.AwardEnd; });
    const double started = Time::Now();
    art.AwardEnd = false;  // as the end of the award show under it leaves it
    Wait(0.5);
    EXPECT_FALSE(Flags().準備完成) << "the first second takes no press";
    Wait(0.7);
    Tap("SpinButton");
    PlayUntil("the round's end", [] { return Slot().IsAtRest(); });
    EXPECT_LT(Time::Now() - started, 2) << "the celebration held on to its time";
    ExpectCreditSettled();
}

// The free games' congratulation, with their total, stays up after they end, until the next spin.
TEST_F(Tangy7Round, TheFreeGamesCongratulationStaysUntilTheNextSpin) {
    Deal("free-games");
    Stake();
    PlayUntil("the end of the free games", [] { return Slot().IsAtRest(); });
    Tangy7_PanelControl& panel = *Slot().crl_Panel;
    EXPECT_TRUE(panel.Shown(2));
    EXPECT_TRUE(panel.Shown(15));
    EXPECT_EQ(panel.FreeScore->GetText(), ScoreText(Round().FreeGameTotalWin));
    Deal("lose");
    Stake();
    PlayUntil("the next spin", [] { return !Slot().reels->AtRest(); });
    EXPECT_FALSE(panel.Shown(2));
    EXPECT_FALSE(panel.Shown(15));
    PlayOut();
    ExpectCreditSettled();
}

// The free games' backdrop comes in whole with their counter, and goes with it as they end, each at once.
TEST_F(Tangy7Round, TheFreeBackdropChangesWithTheCounterAtOnce) {
    Tangy7_PanelControl& panel = *Slot().crl_Panel;
    ASSERT_TRUE(panel.freeScenery);
    const Node& backdrop = *panel.freeScenery;
    Deal("free-games");
    Stake();
    PlayUntil("the counter", [&] { return panel.free->ActiveSelf(); });
    EXPECT_TRUE(backdrop.ActiveSelf());
    EXPECT_FLOAT_EQ(backdrop.alpha, 1);
    PlayUntil("the counter goes", [&] { return !panel.free->ActiveSelf(); });
    EXPECT_FALSE(backdrop.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

TEST(Tangy7FreeCount, AFreeSpinAddsOneToThePlayedCountItFinds) {
    EXPECT_EQ(NextFreeCount("2/5", "x"), "3/5");
    EXPECT_EQ(NextFreeCount("9/12", "x"), "10/12");
    EXPECT_EQ(NextFreeCount("", "1/5"), "1/5");
    EXPECT_EQ(NextFreeCount("5", "6/5"), "6/5");
}

// A pot's payout banner stays up after its six seconds, through the rest of the awards' show.
TEST_F(Tangy7Round, APotsPayoutStaysUpAfterItsShow) {
    Deal("jackpot-label");
    Stake();
    auto payout = [] {
        for (int slot = 9; slot <= 13; ++slot) {
            if (Slot().crl_Panel->Shown(slot)) return slot;
        }
        return 0;
    };
    PlayUntil("the payout", [&] { return payout() > 0; });
    const int slot = payout();
    PlayUntil("the end of the awards' show", [] { return !Slot().bingoArtController->bingoAnimPlay; });
    EXPECT_TRUE(Slot().crl_Panel->Shown(slot));
    PlayOut();
    ExpectCreditSettled();
}

// The developers' test room: bet units 1 to 20 at a rate of 100, up to 10 lines, and a credit of 20000.
TEST_F(Tangy7Round, TheTestRoomHasTenLinesAndItsOwnCredit) {
    Tangy7_QvGM::UseTestRoom();
    EXPECT_EQ(Room().LineMaxLimit, 10);
    EXPECT_DOUBLE_EQ(Room().ConversionRaito, 100);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 20000);
}

}  // namespace
}  // namespace gh::tangy7
