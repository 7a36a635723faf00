// The slots whose title is in two pieces: through a whole free game the title stays up, and its back is hidden exactly
// while the free game's box is up, lettering and all shown again once the box has gone.
#include "engine/Scenes.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

std::vector<GameKind> Built() {
    return BuiltKindsAmong({GameKind::ShinyChime, GameKind::TarmacMonarchPlus, GameKind::JaguarNight,
                            GameKind::HarborSkipper, GameKind::SunnyShore, GameKind::TimberFiesta, GameKind::NovaLounge,
                            GameKind::VastAzure});
}

class TitleInPieces : public ClientTest, public testing::WithParamInterface<GameKind> {};

TEST_P(TitleInPieces, ItsBackGivesWayToTheFreeGamesBox) {
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    const SlotGame& slot = *Scenes::Find<SlotGame>();
    const Node* found = Scenes::FindNode("Logo");
    ASSERT_NE(found, nullptr);
    const Node& title = *found;
    ASSERT_EQ(title.ChildCount(), 2);
    const Node& back = title.Child(0);
    const Node& lettering = title.Child(1);
    const Node& box = slot.freeGamePanel->GetNode().Child("FreeGameBox");
    EXPECT_TRUE(back.ActiveSelf());
    Deal("free-games");
    Stake();
    int frames = 0, boxFrames = 0, mismatches = 0;
    bool titleGone = false;
    PlayUntil("the free game's end", [&] {
        ++frames;
        boxFrames += box.ActiveSelf() ? 1 : 0;
        mismatches += back.ActiveSelf() == box.ActiveSelf() ? 1 : 0;
        titleGone |= !title.ActiveSelf() || !lettering.ActiveSelf();
        return boxFrames > 0 && !box.ActiveSelf() && !slot.freeGame.bonusTime;
    });
    EXPECT_GT(boxFrames, 0);
    EXPECT_LT(boxFrames, frames);
    EXPECT_EQ(mismatches, 0) << "the back was up with the box, or down without it";
    EXPECT_FALSE(titleGone) << "the lettering stays up throughout";
    EXPECT_TRUE(back.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Games, TitleInPieces, testing::ValuesIn(Built()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TitleInPieces);

}  // namespace
}  // namespace gh
