// The win labels of RichesSage5's paths stand on the side of the reels away from the bet buttons.
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class RichesSage5Scores : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("RichesSage5");
    }

    // The texts of the shown labels, left of the middle and right of it.
    static std::pair<std::vector<std::string>, std::vector<std::string>> Shown() {
        std::pair<std::vector<std::string>, std::vector<std::string>> sides;
        for (Node* label : Scenes::FindNode("PathScores")->Children()) {
            if (!label->ActiveSelf()) continue;
            const std::string text = label->Child("Score").Get<Text>().GetText();
            (Screen::RectOf(*label).Centre().x < 0 ? sides.first : sides.second).push_back(text);
        }
        return sides;
    }
};

TEST_F(RichesSage5Scores, ShowEachWinningPathAwayFromTheBetButtonsAndGoWithTheNextSpin) {
    Deal("win");
    Play();
    auto [left, right] = Shown();
    EXPECT_FALSE(left.empty()) << "the bet buttons stand right, so the labels stand left";
    EXPECT_TRUE(right.empty());
    for (const std::string& text : left) EXPECT_GT(std::stod(text), 0) << "a label holds its path's win";

    UserInterfaceInfo().BetUIOientation = BetUIKind::Left;
    Deal("win");
    Play();
    std::tie(left, right) = Shown();
    EXPECT_TRUE(left.empty());
    EXPECT_FALSE(right.empty());

    Deal("lose");
    Play();
    std::tie(left, right) = Shown();
    EXPECT_TRUE(left.empty() && right.empty()) << "a spin without wins shows no label";
}

}  // namespace
}  // namespace gh
