#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "games/slots/BlazeWhirl/Manager.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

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
};

// Under a win the cells that don't win turn see-through, not grey; the winning ones stay as they are.
TEST_F(BlazeWhirlRound, TheCellsThatDontWinFade) {
    PlayToTheWinShow("cherry");
    const Cells& lit = Slot().winShow->Lit();
    ASSERT_FALSE(lit.empty());
    for (int cell = 0; cell < classic::kCellCount; ++cell) {
        const Color expected = std::ranges::count(lit, cell) > 0 ? kWhite : Gray(1, 0.6f);
        EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, expected) << "cell " << cell;
    }
    PlayOut();
}

// A line's cells only play their symbols; the cells of a win anywhere on the grid, here four 7s, are framed as well.
TEST_F(BlazeWhirlRound, OnlyTheGridsAwardsFrameTheirCells) {
    const struct {
        const char* scenario;
        bool framed;
    } kCases[] = {{"cherry", false}, {"any-7-count", true}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.scenario);
        PlayToTheWinShow(each.scenario);
        ASSERT_FALSE(Slot().winShow->Lit().empty());
        for (int cell : Slot().winShow->Lit()) {
            const int symbol = Slot().reels->mResult.at(cell);
            EXPECT_EQ(Framed(cell), each.framed && (symbol == Red7 || symbol == Blue7)) << "cell " << cell;
        }
        PlayOut();
    }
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

}  // namespace
}  // namespace gh::blaze_whirl
