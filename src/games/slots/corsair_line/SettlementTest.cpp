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

// The games whose free-game frame keeps a time of its own after the settlement.
class CorsairLineSettlementFrame : public CorsairLineSettlement {};

// The free game's frame stands from the settlement's opening, though the round is over first, and begins to fade 11 s
// after it.
TEST_P(CorsairLineSettlementFrame, TheFramesFadeBegins11SecondsAfterTheSettlementOpens) {
    constexpr double kFadeFrom = 11;
    const Node& frame = *Scenes::FindNode("FreeBackdrop", true);
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    EXPECT_TRUE(frame.ActiveSelf());
    WaitUntil("the frame's fading", [&] { return !frame.ActiveSelf() || frame.alpha < 1; });
    EXPECT_NEAR(Time::Now() - opened, kFadeFrom, 0.1);
    WaitUntil("its end", [&] { return !frame.ActiveSelf(); });
    PlayOut();
    ExpectCreditSettled();
}

const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorsairLineSettlement);
INSTANTIATE_TEST_SUITE_P(Built, CorsairLineSettlement,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::TarmacMonarchPlus, GameKind::AnchorOdyssey,
                                                            GameKind::ShinyChime})),
                         kKindName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorsairLineSettlementFrame);
INSTANTIATE_TEST_SUITE_P(Built, CorsairLineSettlementFrame,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::TarmacMonarchPlus, GameKind::ShinyChime,
                                                            GameKind::CorsairHoard})),
                         kKindName);

}  // namespace
}  // namespace gh
