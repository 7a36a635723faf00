#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "games/slots/Tangy7/Manager.h"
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

}  // namespace
}  // namespace gh::tangy7
