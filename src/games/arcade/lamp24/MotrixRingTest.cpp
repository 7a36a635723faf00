#include "core/Stores.h"
#include "engine/Assets.h"
#include "games/arcade/lamp24/Game.h"
#include "games/arcade/lamp24/States.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh::lamp24 {
namespace {

class MotrixRingTest : public ClientTest {
protected:
    void SetUp() override {
        if (!BuildsAll({GameKind::Corvane, GameKind::MightyNugget, GameKind::Motrix3D})) {
            GTEST_SKIP() << "the rings of 24 lamps are tested with Corvane, MightyNugget and Motrix3D built together";
        }
        ClientTest::SetUp();
    }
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

// A shot's blink takes the frames over the main lamp and the lamps shot so far away and back, half a second each,
// while their halos stay lit. The last shot's song starts as the third lit half of its blink ends, 6 s into the shot.
TEST_F(MotrixRingTest, TheShotsBlinkTheirFramesAndTheLastStartsItsSongAfterThreeBlinks) {
    Lamp24Game& game = Sit();
    const auto songs = [&] {
        int playing = 0;
        for (const AudioTag& song : game.row.cues.specialSongs) playing += GameAudio().IsSpecialSongPlaying(song);
        return playing;
    };
    Deal("shoot-light");
    Stake();
    PlayUntil("the sub-show", [&] { return game._s.Is<State_OASub>(); });
    const RoundRecord record = *game.record;
    ASSERT_GE(record.subLamp.size(), 2u);
    const int main = record.mainLamp.back();
    const auto frameOf = [&](int lamp) {
        return game.ring->GetNode().FindDescendant(fmt::format("Lamp{}", lamp))->FindDescendant("Blink")->ActiveSelf();
    };
    const auto expectBlink = [&](int shot, bool on) {
        for (int lamp = 0; lamp < kLamps24; ++lamp) {
            const bool blinking = lamp == main || std::find(record.subLamp.begin(), record.subLamp.begin() + shot,
                                                            lamp) != record.subLamp.begin() + shot;
            EXPECT_EQ(game.ring->IsLit(lamp), blinking) << lamp;
            if (blinking) EXPECT_EQ(frameOf(lamp), on) << lamp;
        }
    };
    const int last = static_cast<int>(record.subLamp.size());
    for (int shot = 1; shot <= last; ++shot) {
        SCOPED_TRACE(shot);
        const std::string entry = fmt::format("Shot{}", shot);
        PlayUntil(entry, [&] { return Sight::Find(entry) != nullptr; });
        PlayFor(0.25);
        expectBlink(shot, false);
        PlayFor(0.5);
        expectBlink(shot, true);
    }
    // The last shot is 3.75 s in: its third lit half ends at 6 s.
    PlayFor(2.1);
    EXPECT_EQ(songs(), 0);
    PlayFor(0.3);
    EXPECT_EQ(songs(), 1);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::lamp24
