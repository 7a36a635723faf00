/*
 * Drives a real client through script lines with Do and checks the text that "sounds" and "layers"
 * give back. The fixture signs in and enters one game before each test. The tests then fix the
 * coming round with a "deal" line, so that the reports can be compared with known cues and nodes.
 */
#include "engine/Scenes.h"
#include "server/Dealer.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A script asks what was heard, and what of the scene is dimmed or hidden, in a real game.
class ReportsTest : public ClientTest {
protected:
    void SetUp() override {
        // Looked up before signing in, so that a build without this game's dealer skips the test
        // instead of failing in Enter.
        const auto dealers = server::BuiltDealers();
        if (std::ranges::none_of(dealers,
                                 [](const auto& dealer) { return std::ranges::count(dealer.kinds, kGame) > 0; })) {
            GTEST_SKIP() << "LadRegentHoard is not built";
        }
        SignIn();
        Enter("LadRegentHoard");
    }

    static constexpr GameKind kGame = GameKind::LadRegentHoard;
};

TEST_F(ReportsTest, SoundsTellsTheCuesOfEachStretchOnceAndTheSongsPlaying) {
    // Empties what signing in and entering have gathered, so that the next report opens with the
    // round's own cues.
    Do("sounds");
    Do("deal win");
    Do("play");
    const std::string round = Do("sounds");
    EXPECT_THAT(round, StartsWith("sounds: LRH_reelstart LRH_reelstop"));
    EXPECT_THAT(round, ContainsRegex("LRH_reelstop.* LRH_symbol_normal( |\n)")) << "the win's after the reels";
    EXPECT_THAT(round, HasSubstr("\nsongs: LRH_NormalGame_BGM\n"));
    EXPECT_EQ(Do("sounds"), "sounds:\nsongs: LRH_NormalGame_BGM\n") << "each cue is told once";

    Do("deal free-games");
    Do("stake");
    Do("play-out");
    EXPECT_THAT(Do("sounds"), HasSubstr("LRH_FreeGame_settlement"));
}

TEST_F(ReportsTest, LayersTellsTheDimmedCellsWhileAWinShowsAndWhatIsHidden) {
    Scenes::Find<SlotGame>()->winShow->dims = true;
    EXPECT_THAT(Do("layers"), Not(HasSubstr("Icon"))) << "at rest";
    EXPECT_THAT(Do("layers"), ContainsRegex("\nhidden [^ ]*Reels/WinShow/RoundWinText\n"));

    Do("deal win");
    Do("stake");
    // Stops in mid-round, while the win still shows; play-out would go on until the game is at
    // rest.
    Do("play-for 3");
    EXPECT_THAT(Do("layers"), ContainsRegex("\ndimmed [^ ]*Reels/Reel0/Result/Cell0/Face/Icon 0.40 1.00\n"));
    Do("play-out");
    Do("deal lose");
    Do("play");
    EXPECT_THAT(Do("layers"), Not(HasSubstr("Icon"))) << "the next spin clears them";
}

}  // namespace
}  // namespace gh
