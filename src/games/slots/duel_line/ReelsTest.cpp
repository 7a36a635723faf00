// The reels of the three duel line slots: when each stops, and what it sounds.
#include <map>

#include "engine/Scenes.h"
#include "games/slots/duel_line/DuelLineGame.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh::duel_line {
namespace {

class DuelLineReels : public ClientTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }

    static DuelLineGame& Slot() { return *Scenes::Find<DuelLineGame>(); }

    // What one spin sounds from its start sound: when each reel's stop sounds, and each scatter sound with its count.
    struct Heard {
        std::vector<double> stops;
        std::vector<std::pair<double, std::string>> scatters;
    };
    // Plays the scenario out and returns what the spin numbered `freeSpin` of it sounded (0: the paid one).
    Heard HearSpin(const std::string& scenario, int freeSpin = 0) {
        std::map<int, Heard> spins;
        Heard* heard = nullptr;
        double start = 0;
        Object listener;
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            const DuelLineGame& slot = Slot();
            if (info.clip.name == slot.cues.reelStart.name) {
                start = Time::Now();
                heard = &spins[Round().FreeGameRound];
            } else if (heard && info.clip.name == slot.cues.reelStop.name) {
                heard->stops.push_back(Time::Now() - start);
            } else if (heard && info.clip.name.find("scatter_appear_") != std::string::npos) {
                heard->scatters.emplace_back(Time::Now() - start, info.clip.name.substr(info.clip.name.size() - 1));
            }
        });
        Deal(scenario);
        Stake();
        PlayUntil("the series' end", [this] { return !CheckFreeGame() && Game().IsAtRest(); }, 600);
        return spins[freeSpin];
    }

    static DuelEdition Edition() {
        switch (GetParam()) {
            case GameKind::ShadowBlade: return DuelEdition::ShadowBlade;
            case GameKind::FrontierGulch3H: return DuelEdition::FrontierGulch3H;
            default: return DuelEdition::FrontierGulch3;
        }
    }

    static void ExpectTimes(const std::vector<double>& heard, const std::vector<double>& expected) {
        ASSERT_EQ(heard.size(), expected.size());
        for (std::size_t at = 0; at < heard.size(); ++at) {
            EXPECT_NEAR(heard[at], expected[at], 0.04) << "at " << at;
        }
    }
};

// Reels stop 0.3 s apart, each held once two scatters show: FrontierGulch3 for 0.5 + 1.3 s, FrontierGulch3H for
// 0.5 + 0.3 + 1.3 s and ShadowBlade for 0.5 + 2.5 s. ShadowBlade sounds a scatter 0.25 s after its reel's stop, which
// holds back no reel.
TEST_P(DuelLineReels, TwoScattersHoldTheReelsAfterThem) {
    const Heard heard = HearSpin("anticipation");
    const std::map<DuelEdition, std::vector<double>> stops{
        {DuelEdition::FrontierGulch3, {0.3, 0.6, 2.4, 4.2, 6.0}},
        {DuelEdition::FrontierGulch3H, {0.3, 0.6, 2.7, 4.8, 6.9}},
        {DuelEdition::ShadowBlade, {0.3, 0.6, 3.6, 6.6, 9.6}},
    };
    ExpectTimes(heard.stops, stops.at(Edition()));
    const double late = Edition() == DuelEdition::ShadowBlade ? 0.25 : 0;
    ASSERT_EQ(heard.scatters.size(), 2u);
    EXPECT_NEAR(heard.scatters[0].first, 0.3 + late, 0.04);
    EXPECT_NEAR(heard.scatters[1].first, 0.6 + late, 0.04);
    EXPECT_EQ(heard.scatters[1].second, "2");
}

// In free spins FrontierGulch3H and ShadowBlade give each reel 0.2 s more; FrontierGulch3 keeps its pace. The free
// spin's scatters lie on reels 0, 1 and 4.
TEST_P(DuelLineReels, FreeSpinsStopTheirReelsLater) {
    const Heard heard = HearSpin("retrigger", 3);
    const std::map<DuelEdition, std::vector<double>> stops{
        {DuelEdition::FrontierGulch3, {0.3, 0.6, 2.4, 4.2, 6.0}},
        {DuelEdition::FrontierGulch3H, {0.5, 1.0, 3.3, 5.6, 7.9}},
        {DuelEdition::ShadowBlade, {0.5, 1.0, 4.2, 7.4, 10.6}},
    };
    ExpectTimes(heard.stops, stops.at(Edition()));
    ASSERT_EQ(heard.scatters.size(), 3u);
    EXPECT_EQ(heard.scatters[2].second, "3");
}

// In turbo the reels stop together 0.2 s after the start, with one stop sound and one scatter sound for all of them.
TEST_P(DuelLineReels, TurboStopsTheReelsTogether) {
    Tap("TurboButton");
    ASSERT_TRUE(CheckQuick());
    const Heard heard = HearSpin("anticipation");
    ExpectTimes(heard.stops, {0.2});
    ASSERT_EQ(heard.scatters.size(), 1u);
    EXPECT_NEAR(heard.scatters[0].first, Edition() == DuelEdition::ShadowBlade ? 0.45 : 0.2, 0.04);
    EXPECT_EQ(heard.scatters[0].second, "2");
}

const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DuelLineReels);
INSTANTIATE_TEST_SUITE_P(Built, DuelLineReels,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::ShadowBlade, GameKind::FrontierGulch3H,
                                                            GameKind::FrontierGulch3})),
                         kKindName);

}  // namespace
}  // namespace gh::duel_line
