#include "core/text/CreditDisplay.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "tests/support/ClientTest.h"

namespace gh::duchess_bloom {
namespace {

class DuchessBloomRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("DuchessBloom");
    }
};

TEST_F(DuchessBloomRound, TheGoldRoseAwardIsWrittenInTheShownUnit) {
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    Deal("gold-rose");
    Stake();
    PlayUntil("the gold-rose award", [] { return Sight::Find("GoldFlowerScore") != nullptr; });
    EXPECT_EQ(TextOf("GoldFlowerScore"), ScoreText(Round().RBonus));
    PlayOut();
    ExpectCreditSettled();
}

// The developer's key replays the end of the free games' banners; a second press starts a second run beside the
// first, which still hides the total when its own time is up.
TEST_F(DuchessBloomRound, EachPressOfTheTestKeyRunsItsOwnSequence) {
    const auto shown = [](const char* view) {
        const Node* node = Sight::Find(view);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Input::InjectKey(Key::F9, true);
    Wait(0.1);
    Input::InjectKey(Key::F9, false);
    EXPECT_TRUE(shown("Transition17"));
    Wait(0.9);
    Input::InjectKey(Key::F9, true);
    Wait(0.1);
    Input::InjectKey(Key::F9, false);
    Wait(4.2);
    EXPECT_FALSE(shown("Transition17")) << "the first run hid it after five seconds";
}

}  // namespace
}  // namespace gh::duchess_bloom
