// The round's last hold, after the score's shows and before the game end goes to the server: in some games a press
// that is still recorded ends it at once, in the others the hold runs out.
#include <algorithm>

#include "engine/Time.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh {
namespace {

// Long enough to tell a hold that runs out from a show that a held press hurries through; the state's clock of some
// games runs at double speed.
constexpr float kLongHold = 90;

struct EndHold {
    GameKind kind;
    bool takesPress;
};

class RoundEndHold : public SlotRoundTest<SlotGame>, public testing::WithParamInterface<EndHold> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam().kind));
    }

    // The rounds that the client has told the server it has shown.
    int GameEnds() {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                                   ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode));
    }
};

// The player keeps pressing through the whole score: the round ends as its shows allow, or only once the hold is over.
TEST_P(RoundEndHold, APressStillRecordedEndsTheHoldOrNot) {
    const float hold = std::exchange(Slot().times.endHold, kLongHold);
    const int ends = GameEnds();
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const double start = Time::Now();
    WaitUntil(
        "the game end",
        [&] {
            if (Slot()._S->Is<Slot_State_ScoreAnimation>()) Flags().跳過滾動紀錄 = true;
            return GameEnds() > ends;
        },
        2 * kLongHold);
    const double seconds = Time::Now() - start;
    Slot().times.endHold = hold;
    if (GetParam().takesPress) {
        EXPECT_LT(seconds, kLongHold / 2) << "the press was kept waiting for the hold";
    } else {
        EXPECT_GE(seconds, kLongHold / 2) << "the press cut the hold short";
    }
    PlayOut();
    ExpectCreditSettled();
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RoundEndHold);
INSTANTIATE_TEST_SUITE_P(Built, RoundEndHold,
                         testing::ValuesIn(BuiltAmong<EndHold>({
                             {GameKind::PayoutTorrent, true},
                             {GameKind::FairwayRally, true},
                             {GameKind::RichesSage2, true},
                             {GameKind::RichesSage5, true},
                             {GameKind::StoneSage, true},
                             {GameKind::Mighty8, true},
                             {GameKind::SunnyShore, true},
                             {GameKind::NovaLounge, true},
                             {GameKind::TimberFiesta, true},
                             {GameKind::HarborSkipper, true},
                             {GameKind::FrontierGulchMultiPath, true},
                             {GameKind::PorpoiseLagoon, true},
                             {GameKind::QuiverCub, true},
                             {GameKind::AnchorOdysseyPlus, true},
                             {GameKind::VastAzure, true},
                             {GameKind::LinguineRosso, true},
                             {GameKind::Nova97, false},
                             {GameKind::JaguarNight, false},
                         })),
                         [](const testing::TestParamInfo<EndHold>& each) {
                             return std::string(EnumName(each.param.kind));
                         });

}  // namespace
}  // namespace gh
