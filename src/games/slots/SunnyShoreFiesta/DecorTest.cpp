#include "games/slots/SunnyShoreFiesta/Decor.h"

#include "tests/support/CoreTest.h"

namespace gh::sunny_shore_fiesta {
namespace {

class SunnyShoreFiestaDecor : public CoreTest {
protected:
    void StepFor(double seconds) {
        for (const double end = Time::Now() + seconds; Time::Now() < end - 1e-6;) engine.Step();
    }
};

// Four frames at two a second change every half second and come back to the first after the fourth; shown again,
// the animation starts over.
TEST_F(SunnyShoreFiestaDecor, AFlipBookKeepsItsRateAndStartsOverWhenShownAgain) {
    Node& node = AddImage(Scenes::Root(), "Flip", Sprite()).GetNode();
    auto& flips = node.Add<SunnyShoreFiestaSimpleAnimation>();
    flips.LogoAni = std::vector<Sprite>(4);
    flips.FramePerSecond = 2;
    engine.Step();
    std::vector<int> seen;
    for (int half = 0; half < 5; ++half) {
        StepFor(0.55);  // a little past each change
        seen.push_back(flips.Index());
    }
    EXPECT_EQ(seen, (std::vector{1, 2, 3, 0, 1}));
    node.SetActive(false);
    engine.Step();
    node.SetActive(true);
    engine.Step();
    EXPECT_EQ(flips.Index(), 0);
}

TEST_F(SunnyShoreFiestaDecor, TheOpacityFollowsItsCurveAndStartsOverWhenShownAgain) {
    Node& node = AddImage(Scenes::Root(), "Glow", Sprite()).GetNode();
    auto& glow = node.Add<SunnyShoreFiesta_AutoChangeAlpha>();
    glow.alphaCurve = Curve::Straight({{0, 0}, {1, 1}});
    StepFor(0.5);
    EXPECT_NEAR(node.alpha, 0.5, 0.05);
    node.SetActive(false);
    engine.Step();
    node.SetActive(true);
    engine.Step();
    EXPECT_LT(node.alpha, 0.05);
}

}  // namespace
}  // namespace gh::sunny_shore_fiesta
