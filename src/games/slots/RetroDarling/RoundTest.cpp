// RetroDarling's stamps as the round shows them: a full counter writes each stamp's value on the lips that landed on
// it, and the free game's box counts its spins alone.
#include "engine/Scenes.h"
#include "games/slots/RetroDarling/Rules.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class RetroDarlingRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("RetroDarling");
    }
};

// The award reads every value followed by "*", a 1 too, which the stamp itself leaves blank.
TEST_F(RetroDarlingRound, AFullCounterWritesEveryStampsValueOnItsLips) {
    Deal("stamp-award-all");
    Stake();
    const auto& game = *Scenes::Find<SlotGame>();
    const Node& tags = game.reels->GetNode().Child("WinShow/Tags");
    WaitUntil("the awards", [&] { return tags.ChildCount() == retro_darling::kStamps; }, kRoundTimeout);
    std::vector<std::string> shown;
    for (const Node* tag : tags.Children()) {
        shown.push_back(tag->Get<Text>().GetText());
    }
    std::vector<std::string> values;
    for (const int value : Round().WheelInfo) {
        values.push_back(fmt::format("{}*", value));
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(values));
    EXPECT_THAT(values, testing::Contains("1*")) << "the deal holds a stamp of 1";
    PlayOut();
}

// A free game left with sticky wilds comes back with them: each stays on its cell, its stamp under a wild.
TEST_F(RetroDarlingRound, AFreeGameTakenUpAgainKeepsItsStickyWilds) {
    const auto stuck = [] {
        Cells cells;
        for (int stamp = 0; stamp < std::ssize(Round().LeftWild_X); ++stamp) {
            if (Round().LeftWild_X[stamp] == 1) {
                cells.push_back(retro_darling::kFirstStampCell + stamp);
            }
        }
        return cells;
    };
    Deal("sticky-wilds");
    Stake();
    PlayUntil("a sticky wild", [&] {
        return !stuck().empty() && Round().FreeGameAction && Round().FreeGameRound < Round().FreeGameRoundTotal;
    });
    const Cells cells = stuck();
    KillClient();
    SignIn();
    TakeSeat("RetroDarling");
    const auto& game = *Scenes::Find<SlotGame>();
    for (const int cell : cells) {
        EXPECT_EQ(game.reels->Front(cell).Symbol(), retro_darling::嘴唇_FreeGame) << "cell " << cell;
        const Node& stamp = *Sight::Find(fmt::format("Stamp{}", cell - retro_darling::kFirstStampCell));
        EXPECT_TRUE(stamp.Get<Image>().sprite == FindSprite("StampWild")) << "cell " << cell;
    }
    PlayOut();
}

TEST_F(RetroDarlingRound, TheFreeGamesBoxCountsItsSpinsAlone) {
    Deal("free-games-10");
    Stake();
    const Node& box = *Scenes::FindNode("FreeGameBox", true);
    WaitUntil("the free game", [&] { return box.ActiveInHierarchy(); }, kRoundTimeout);
    EXPECT_TRUE(box.Child("FreeSpinsLeft").ActiveSelf());
    EXPECT_FALSE(box.Child("FreeGameWin").ActiveSelf());
    EXPECT_FALSE(box.Child("FreeGameWinCaption").ActiveSelf());
    PlayOut();
}

}  // namespace
}  // namespace gh
