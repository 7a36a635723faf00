// The lamp sprites over the reels, driven frame by frame in the game as it stands idle.
#include <set>

#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "engine/motion/Animator.h"
#include "games/slots/Sirocco/Manager.h"
#include "tests/support/ClientTest.h"

namespace gh::sirocco {
namespace {

class SiroccoLamps : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Sirrocco");
    }

    static Sirocco_QvGM& Slot() { return *Scenes::Find<Sirocco_QvGM>(); }
    static LampSpritePool& Pool() { return *Slot().LampSpritePool; }
    static Node& Sprite(int reel) {
        for (Node* node : Pool().GetNode().Children()) {
            if (node->ActiveSelf() && std::abs(node->position.x - ReelX(reel)) < 1) return *node;
        }
        throw std::runtime_error(fmt::format("no sprite on reel {}", reel));
    }
    static float ReelX(int reel) {
        const ReelSet& reels = *Slot().reels;
        return reels.CellPosition(reels.grid().Cell(reel, 0)).x - Pool().GetNode().position.x;
    }
    static float Scale() { return Slot().reels->CellSize().y / 136; }

    // The fall of a sprite that appears on row 0 of reel 0, frame by frame, once it has begun.
    std::vector<float> Fall() {
        Pool().ActiveLampSprite(0, 0);
        Frame();
        Node& sprite = Sprite(0);
        std::vector<float> steps;
        for (float last = sprite.position.y; Pool().CheckAnyCoroutine();) {
            Frame();
            if (last - sprite.position.y > 0.01f) steps.push_back((last - sprite.position.y) / Scale());
            last = sprite.position.y;
        }
        return steps;
    }
};

// The first fall keeps the speed that row 0 starts at; the same sprite, back from its slide out of the window, speeds
// up by 5 each frame.
TEST_F(SiroccoLamps, ASpriteFallsAtConstantSpeedUntilItsFirstAppearanceHasEnded) {
    const std::vector<float> first = Fall();
    ASSERT_GE(first.size(), 3u);
    for (std::size_t step = 0; step + 1 < first.size(); ++step) EXPECT_NEAR(first[step], 37.5f, 0.01f) << step;

    Pool().ReelRoll();
    Wait(0.5);
    ASSERT_EQ(Pool().ActiveCount(), 0);
    const std::vector<float> second = Fall();
    ASSERT_GE(second.size(), 3u);
    EXPECT_NEAR(second[0], 42.5f, 0.01f);
    EXPECT_NEAR(second[1], 47.5f, 0.01f);
}

// The fire slides through the walking flame: on with the flame's light while it walks, and on a little more as the
// flame fades at the next reel.
TEST_F(SiroccoLamps, TheFireSlidesThroughTheFlameAsASpriteWalks) {
    Pool().ActiveLampSprite(1, 3);
    Wait(0.5);
    Node& sprite = Sprite(1);
    const Image& flame = sprite.Child("Flame").Get<Image>();
    std::vector<gh::Sprite> flames;
    for (int frame = 0; frame < 8; ++frame) flames.push_back(FindSprite(fmt::format("LampFlame{}", frame)));
    Pool().ReelRoll();
    std::vector<float> walk;
    std::vector<long> shown;  // the flame's frame at each step
    while (flame.GetNode().ActiveSelf()) {
        walk.push_back(flame.textureOffset.x);
        shown.push_back(std::ranges::find(flames, flame.sprite) - flames.begin());
        EXPECT_FLOAT_EQ(flame.textureOffset.y, 0.02f);
        Frame();
    }
    ASSERT_GE(walk.size(), 30u);
    // At the reel's pitch from the next reel the light has not begun; at the next reel it is whole.
    EXPECT_NEAR(walk.front(), -0.06f, 0.05f);
    EXPECT_TRUE(std::ranges::is_sorted(walk));
    EXPECT_FLOAT_EQ(walk.back(), 0.29f);
    // The 24 steps of the fade, from 0.26 on.
    const auto fading = std::ranges::count_if(walk, [](float x) { return x > 0.26f; });
    EXPECT_EQ(fading, 24);
    // Each step of the walk shows the flame's next frame, the first again after the eighth; the fade keeps the last.
    const std::size_t walking = shown.size() - 24;
    EXPECT_EQ(shown.front(), 1);
    for (std::size_t step = 1; step < walking; ++step) EXPECT_EQ(shown[step], (shown[step - 1] + 1) % 8) << step;
    for (std::size_t step = walking; step < shown.size(); ++step) EXPECT_EQ(shown[step], shown[walking - 1]) << step;
}

// Off the first reel a sprite slides 300 left, whole, under the window's mask, which is off again once it has gone.
TEST_F(SiroccoLamps, ASpriteLeavingTheFirstReelSlidesOutUnderTheWindowsMask) {
    Pool().ActiveLampSprite(0, 3);
    Wait(0.5);
    Node& sprite = Sprite(0);
    const Mask& window = Pool().GetNode().Get<Mask>();
    EXPECT_FALSE(window.Enabled());
    const float x = sprite.position.x;
    Pool().ReelRoll();
    Frame();
    EXPECT_TRUE(window.Enabled());
    for (int frame = 0; frame < 13; ++frame) Frame();
    EXPECT_TRUE(sprite.ActiveSelf());
    EXPECT_FLOAT_EQ(sprite.alpha, 1) << "clipped, not faded";
    Frame();
    EXPECT_FALSE(sprite.ActiveSelf());
    EXPECT_NEAR((x - sprite.position.x) / (Slot().reels->CellPosition(4).x - Slot().reels->CellPosition(0).x) * 204,
                300, 0.5);
    EXPECT_FALSE(window.Enabled());
}

// Putting the wins out sets a sprite on one of the board's lamp reels looping its win; its walk at the next roll plays
// the win once, which ends the loop.
TEST_F(SiroccoLamps, PuttingTheWinsOutLoopsTheSpritesWinUntilItsNextWalk) {
    Pool().DisconnectionActiveLampSprite(2);
    Slot().SiroccoGM_ReSpinInfo.LampSprite_Position = {2};
    Slot().關閉中獎動畫();
    const Animator& animator = Sprite(2).Get<Animator>();
    EXPECT_TRUE(animator.IsIn("Win"));
    Pool().ReelRoll();
    EXPECT_TRUE(animator.IsIn("Idle"));
    Slot().SiroccoGM_ReSpinInfo.LampSprite_Position.clear();
    Wait(1.5);
}

// Collected lamps pop in from nothing and spent ones out to nothing, 4 a frame through 24 frames, or 8 through 12 once
// hurried; the latest go first, and no more than the row holds come or go.
TEST_F(SiroccoLamps, CollectedLampsPopInAndOutFrameByFrame) {
    CollectLampPool& lamps = *Slot().CollectLampPool;
    lamps.RemoveFroActivePool(lamps.Count());
    Wait(1);
    const auto side = [&lamps](int lamp) {
        const Node& image = lamps.Socket(lamp).Child("On");
        return image.ActiveSelf() ? image.size.x : -1;
    };
    lamps.AddToActivePool(lamps.Count() + 2);
    EXPECT_EQ(lamps.GetActivePoolCount(), lamps.Count());
    Frame();
    EXPECT_FLOAT_EQ(side(0), 4);
    for (int frame = 1; frame < 23; ++frame) Frame();
    EXPECT_FLOAT_EQ(side(7), 92);
    Frame();
    EXPECT_FLOAT_EQ(side(7), 96);

    lamps.RemoveFroActivePool(2);
    EXPECT_EQ(lamps.GetActivePoolCount(), 6);
    lamps.ActFaster();
    Frame();
    EXPECT_FLOAT_EQ(side(7), 88);
    EXPECT_FLOAT_EQ(side(5), 96);
    for (int frame = 1; frame < 12; ++frame) Frame();
    EXPECT_EQ(side(7), -1) << "hidden";
    Frame();
    EXPECT_EQ(side(6), -1) << "the pop that ended first set the rate back for the rest of its frame";

    lamps.RemoveFroActivePool(1);
    Frame();
    EXPECT_FLOAT_EQ(side(5), 92) << "at the single rate again";
    lamps.RemoveFroActivePool(10);
    EXPECT_EQ(lamps.GetActivePoolCount(), 0);
    Wait(1);
}

// A shown lamp plays its fifteen frames in turn, eight a second, and the first again after the last.
TEST_F(SiroccoLamps, ACollectedLampFlickersThroughItsFramesEightASecond) {
    CollectLampPool& lamps = *Slot().CollectLampPool;
    lamps.RemoveFroActivePool(lamps.Count());
    Wait(1);
    lamps.AddToActivePool(1);
    Wait(0.5);
    std::vector<gh::Sprite> frames;
    for (int frame = 0; frame < 15; ++frame) frames.push_back(FindSprite(fmt::format("CollectLamp{}", frame)));
    const Image& lamp = lamps.Socket(0).Child("On").Get<Image>();
    const auto shown = [&] { return std::ranges::find(frames, lamp.sprite) - frames.begin(); };
    std::vector<double> changes;
    for (long last = shown(); changes.size() < 20; Frame()) {
        ASSERT_LT(shown(), 15);
        if (shown() == last) continue;
        EXPECT_EQ(shown(), (last + 1) % 15);
        last = shown();
        changes.push_back(Time::Now());
    }
    EXPECT_NEAR((changes.back() - changes.front()) / (changes.size() - 1), 0.125, 0.005);
    lamps.RemoveFroActivePool(1);
    Wait(1);
}

// A trail curves through a point drawn about the middle of its way: half way it stands within 100 across and 25 up or
// down of that middle (a quarter of the draw's room each way), and no two trails take the same curve.
TEST_F(SiroccoLamps, ALightTrailCurvesThroughAPointDrawnAboutItsMiddle) {
    const Node& from = Slot().CollectLampPool->Socket(0);
    const Node& to = Slot().reels->Cell(6).GetNode();
    const Vec2 middle = (from.WorldPosition().XY() + to.WorldPosition().XY()) / 2;
    const float scale = Slot().reels->CellSize().y / 136;
    const float slack = (to.WorldPosition().XY() - from.WorldPosition().XY()).Length() / 30;
    std::set<float> across;
    for (int trail = 0; trail < 4; ++trail) {
        Tween flight = LightTrail(from, to, 1, scale);
        Wait(0.5);
        const Vec2 off = Scenes::FindNode("Flier")->position.XY() - middle;
        EXPECT_LE(std::abs(off.x), 100 * scale + slack);
        EXPECT_LE(std::abs(off.y), 25 * scale + slack);
        across.insert(off.x);
        Wait(0.6);
        EXPECT_FALSE(flight.IsActive());
    }
    EXPECT_GT(across.size(), 1u);
}

}  // namespace
}  // namespace gh::sirocco
