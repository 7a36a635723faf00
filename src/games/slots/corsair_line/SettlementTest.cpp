// The settlement of a free game in the games of the line that bring the song back as it closes and keep the free
// game's box up behind it.
#include <optional>

#include "base/Strings.h"
#include "games/slots/corsair_line/CorsairLineGame.h"
#include "slot/RoundChecks.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh {
namespace {

constexpr double kMessage = 6;
constexpr double kBoxTime = 12;
constexpr double kMargin = 0.3;

class CorsairLineSettlement : public SlotRoundTest<CorsairLineGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }

    static bool BoxUp() { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); }
};

// The game's song starts as the settlement opens and again from its beginning as it closes six seconds later; the
// free game's box stays up behind the closed settlement until the round is over, and at the latest until twelve
// seconds after the opening.
TEST_P(CorsairLineSettlement, TheSongStartsAgainAsItClosesAndTheBoxStaysUntilTheRoundIsOver) {
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin", [] { return IsLastFreeSpin(); });
    SoundPlays plays;
    const AudioTag song = Slot().cues.normalSong;
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    const double start = Time::Now();
    EXPECT_EQ(plays.Of(song), 1) << "as the settlement opens";
    EXPECT_TRUE(BoxUp());
    Wait(kMessage - kMargin);
    EXPECT_EQ(plays.Of(song), 1) << "too soon";
    WaitUntil("the settlement's closing", [] { return !Slot().banner->IsOpen(); });
    Wait(0.1);
    EXPECT_EQ(plays.Of(song), 2) << "as the settlement closes";
    bool heldBehind = false;
    std::optional<double> goneAt;
    WaitUntil(
        "the round's end",
        [&] {
            const bool scoring = Slot()._S->Is<Slot_State_ScoreAnimation>();
            if (scoring && Time::Now() < start + kBoxTime - kMargin) {
                heldBehind = true;
                if (!BoxUp() && !goneAt) goneAt = Time::Now() - start;
            }
            return !scoring;
        },
        60);
    EXPECT_TRUE(heldBehind) << "the round ended with the settlement";
    EXPECT_FALSE(goneAt) << "gone while the round goes on, " << goneAt.value_or(0) << " s in";
    PlayOut();
    EXPECT_FALSE(BoxUp());
    ExpectCreditSettled();
}

const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorsairLineSettlement);
INSTANTIATE_TEST_SUITE_P(Built, CorsairLineSettlement,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::TarmacMonarchPlus, GameKind::AnchorOdyssey,
                                                            GameKind::ShinyChime})),
                         kKindName);

}  // namespace
}  // namespace gh
