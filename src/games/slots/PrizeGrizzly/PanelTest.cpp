// The bet panel with steppers, played on this game.
#include <gmock/gmock.h>

#include "engine/Input.h"
#include "engine/Scenes.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class StepperPanel : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("PrizeGrizzly");
    }

    static bool Shows(const Node& node, std::string_view sprite) {
        const Sprite& shown = node.Get<Image>().sprite;
        const Sprite wanted = FindSprite(sprite);
        return shown.texture == wanted.texture && shown.uvMin == wanted.uvMin;
    }
};

// One of the oldest slots: its auto button keeps the panel's own picture, also while a finger is on it.
TEST_F(StepperPanel, TheAutoButtonKeepsThePanelsOwnPictureWhilePressed) {
    const Node& button = WaitFor("AutoButton");
    EXPECT_TRUE(Shows(button, "Bet_Loop"));
    const Vec2 point = *Input::FindTapPoint(button);
    Input::InjectPointerDown(point);
    Frame();
    EXPECT_TRUE(Shows(button, "Bet_Loop"));
    Input::InjectPointerUp(point);
    Frame();
    EXPECT_TRUE(Shows(button, "Bet_Loop"));
}

TEST_F(StepperPanel, TheLinesAndTheLineBetAreWrittenInGrey) {
    Tap("BetButton");
    for (const char* number : {"LinesText", "LineBetText"}) {
        EXPECT_EQ(WaitFor(number).color, Gray(145.0f / 255)) << number;
    }
}

}  // namespace
}  // namespace gh
