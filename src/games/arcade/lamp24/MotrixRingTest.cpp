#include "core/Stores.h"
#include "engine/Assets.h"
#include "games/arcade/lamp24/Game.h"
#include "games/arcade/lamp24/States.h"
#include "tests/support/ClientTest.h"

namespace gh::lamp24 {
namespace {

class MotrixRingTest : public ClientTest {
protected:
    Lamp24Game& Sit() {
        SignIn();
        Enter("Motrix3D");
        return static_cast<Lamp24Game&>(Game());
    }
};

// The back lamps take the super bonus's set as its run starts and the normal set when the score board opens: each
// set frames the halos with its first picture, the ring's four outer corners with its second and the four of its
// middle with its third, and there is nothing behind the lamps.
TEST_F(MotrixRingTest, TheBackLampsFollowThePrize) {
    Lamp24Game& game = Sit();
    const auto expectSet = [&](int set) {
        EXPECT_EQ(game.ring->BackLampSet(), set);
        const auto& corners = game.ring->Corners();
        ASSERT_EQ(corners.size(), 8u);
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            EXPECT_EQ(corners[corner]->sprite, FindSprite(fmt::format("BackLamp{}", set * 3 + (corner < 4 ? 1 : 2))))
                << corner;
        }
        for (int lamp = 0; lamp < kLamps24; ++lamp) {
            EXPECT_EQ(game.ring->HaloOf(lamp).sprite, FindSprite(fmt::format("BackLamp{}", set * 3))) << lamp;
        }
        EXPECT_EQ(game.GetNode().FindDescendant("Plate"), nullptr) << "no plates behind the lamps";
    };
    Deal("super-bonus");
    Stake();
    PlayUntil("the award", [&] { return game._s.Is<State_OpenAward>(); });
    expectSet(0);
    PlayFor(1.1);
    expectSet(1);
    PlayUntil("the score board", [&] { return game.scoreBoard->GetNode().ActiveSelf(); });
    expectSet(0);
    PlayOut();
    ExpectCreditSettled();
}

// All prizes turn every lamp into the prize's icon, lamp by lamp from the one after the resting lamp, with its value;
// the back lamps turn with the last. The chase back gives each lamp its own picture again.
TEST_F(MotrixRingTest, AllPrizesShowTheirIconAndEachLampsValue) {
    Lamp24Game& game = Sit();
    Deal("all-prizes");
    Stake();
    PlayUntil("the award", [&] { return game._s.Is<State_OpenAward>(); });
    const int first = (Lamp24Game::RestingLamp() + 1) % kLamps24;
    const Sprite icon = FindSprite(AwardOf(GameType::AllPrizes));
    PlayFor(1.05);
    EXPECT_EQ(game.ring->PictureOf(first).sprite, icon);
    EXPECT_TRUE(game.ring->HighlightOn(first));
    EXPECT_EQ(game.ring->BackLampSet(), 0);
    PlayFor(1.92);
    EXPECT_EQ(game.ring->BackLampSet(), 2);
    const std::string value = std::to_string(game.record->AllPrizeMagnificationan);
    for (int lamp = 0; lamp < kLamps24; ++lamp) {
        EXPECT_EQ(game.ring->PictureOf(lamp).sprite, icon) << lamp;
        EXPECT_EQ(game.ring->ValueOf(lamp), value) << lamp;
    }
    PlayUntil("the sub-show", [&] { return game._s.Is<State_OASub>(); });
    PlayFor(9 + 1.92 + 0.1);
    for (int lamp = 0; lamp < kLamps24; ++lamp) {
        EXPECT_NE(game.ring->PictureOf(lamp).sprite, icon) << lamp;
        EXPECT_FALSE(game.ring->HighlightOn(lamp)) << lamp;
    }
    EXPECT_EQ(game.ring->BackLampSet(), 0);

    // Value k goes on lamp k + 1, so that lamp i shows the value of result i and lamp 0 that of result 24.
    std::vector<int> values;
    for (int result = 1; result <= kLamps24; ++result) values.push_back(100 + result);
    game.ring->SetAllPrizesValues(values);
    EXPECT_EQ(game.ring->ValueOf(1), "101");
    EXPECT_EQ(game.ring->ValueOf(23), "123");
    EXPECT_EQ(game.ring->ValueOf(0), "124");
    game.ring->SetAllPrizesValues({7});
    EXPECT_EQ(game.ring->ValueOf(1), "7");
    EXPECT_EQ(game.ring->ValueOf(2), "");
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::lamp24
