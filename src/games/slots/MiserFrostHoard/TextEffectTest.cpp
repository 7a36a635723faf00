/*
 * Checks the hue conversion against known colours, then runs the component in a stepped engine in
 * both of its modes. The fixture's Effect builds a half transparent text with the component on it,
 * and the tests watch that text's style from frame to frame. Random colours and a random starting
 * hue rule out fixed expectations there, so those tests compare times, or colours with earlier
 * ones.
 */
#include "games/slots/MiserFrostHoard/TextEffect.h"

#include "tests/support/WidgetTest.h"

namespace gh::miser_frost_hoard {
namespace {

constexpr float kNear = 1e-4f;

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, kNear);
    EXPECT_NEAR(actual.g, expected.g, kNear);
    EXPECT_NEAR(actual.b, expected.b, kNear);
    EXPECT_NEAR(actual.a, expected.a, kNear);
}

TEST(MiserFrostHoardTextEffect, AHueIsItsColourAtTheSaturationAndBrightnessGiven) {
    // The first six cases sit on the edges between the sides of the colour wheel. The seventh lies
    // inside one: saturation 0.5 and brightness 0.8 give a low of 0.4 and a falling red of 0.8 *
    // 0.75 = 0.6. The last has no saturation, so its hue must not show.
    const struct {
        float hue, saturation, value;
        Color expected;
    } cases[] = {
        {0, 1, 1, {1, 0, 0, 1}},
        {1.f / 6, 1, 1, {1, 1, 0, 1}},
        {1.f / 3, 1, 1, {0, 1, 0, 1}},
        {0.5f, 1, 1, {0, 1, 1, 1}},
        {2.f / 3, 1, 1, {0, 0, 1, 1}},
        {5.f / 6, 1, 1, {1, 0, 1, 1}},
        {0.25f, 0.5f, 0.8f, {0.6f, 0.8f, 0.4f, 1}},
        {0.7f, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& c : cases) {
        // Names the hue in a failure, since the checks in ExpectColor are the same lines for all
        // the cases.
        SCOPED_TRACE(c.hue);
        ExpectColor(ColorOfHue(c.hue, c.saturation, c.value), c.expected);
    }
}

class MiserFrostHoardTextEffectTest : public WidgetTest {
protected:
    MiserFrostHoard_TextEffect& Effect(bool rainbow) {
        Node& node = AddNode(screen, "Count");
        text = node.Add<Text>();
        // An alpha of a half tells a kept alpha from the 1 that ColorOfHue gives by default.
        text->style = text->style.Colored(kWhite.WithAlpha(0.5f));
        MiserFrostHoard_TextEffect& effect = node.Add<MiserFrostHoard_TextEffect>();
        effect.targetText = text;
        effect.rainbow = rainbow;
        return effect;
    }

    Ref<Text> text;
};

// Without the rainbow a new colour comes on the first frame and then every half second, the text's alpha kept.
TEST_F(MiserFrostHoardTextEffectTest, WithoutTheRainbowTheColourChangesTwiceASecondFromTheFirstFrame) {
    Effect(false);
    int changes = 0;
    Color last = text->style.color;
    const double start = Time::Now();
    std::vector<double> at;
    // Changes fall near 0, 0.5 and 1 second; the fourth, near 1.5, lies beyond the 1.2.
    while (Time::Now() - start < 1.2) {
        engine.Step();
        if (text->style.color != last) {
            at.push_back(Time::Now() - start);
            last = text->style.color;
            EXPECT_FLOAT_EQ(last.a, 0.5f);
            ++changes;
        }
    }
    // An assertion that stops the test, because the lines below index three times.
    ASSERT_EQ(changes, 3);
    EXPECT_LT(at[0], 2 * Time::kFrame);
    // A change lands on the first frame at or after the half second, hence one frame of tolerance.
    EXPECT_NEAR(at[1] - at[0], 0.5, Time::kFrame + 1e-6);
    EXPECT_NEAR(at[2] - at[1], 0.5, Time::kFrame + 1e-6);
}

// With the rainbow the hue turns by the hue speed a second: after five seconds at 0.2 it is where it began.
TEST_F(MiserFrostHoardTextEffectTest, TheRainbowTurnsTheHueByItsSpeed) {
    Effect(true);
    engine.Step();
    const Color first = text->style.color;
    EXPECT_FLOAT_EQ(first.a, 0.5f);
    engine.Run(2.5);
    const Color half = text->style.color;
    // Half a turn leads to the opposite hue, where at full saturation the three differences add up
    // to at least 2.
    EXPECT_GT(std::abs(half.r - first.r) + std::abs(half.g - first.g) + std::abs(half.b - first.b), 0.5f);
    engine.Run(2.5);
    ExpectColor(text->style.color, first);
}

}  // namespace
}  // namespace gh::miser_frost_hoard
