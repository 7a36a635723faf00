// How the slots whose free game hands its song back at a set time do so: the free game's song stops a set time into
// the closing, and the base game's starts a set time into it. Songs fade out over a second.
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

struct Closing {
    GameKind game;
    const char* scenario;
    const char* freeSong;
    const char* normalSong;
    float stop, start;  // seconds into the closing, which begins as the settlement opens
};

constexpr Closing kClosings[] = {
    {GameKind::StoneSage, "free-games", "SS_bgm_FreeGame", "SS_bgm_Normal", 0, 7},
    {GameKind::FrontierGulchMultiPath, "free-games-x5", "FGMP_bgm_freegame", "FGMP_bgm_normal", 1.5f, 1.5f},
    {GameKind::MightyDigger, "free-games", "MD_FreeGame_BGM", "MD_NormalGame_BGM", 7.3f, 7.3f},
};

constexpr double kFade = 1;
constexpr double kMargin = 0.3;

std::vector<Closing> Built() {
    std::vector<Closing> built;
    for (const Closing& closing : kClosings) {
        if (!BuiltKindsAmong({closing.game}).empty()) built.push_back(closing);
    }
    return built;
}

class FreeGameClosing : public ClientTest, public testing::WithParamInterface<Closing> {};

TEST_P(FreeGameClosing, HandsTheSongBackOnTime) {
    const Closing& closing = GetParam();
    const auto playing = [](const char* song) { return GameAudio().IsSpecialSongPlaying(song); };
    SignIn();
    Enter(std::string(EnumName(closing.game)));
    Deal(closing.scenario);
    Stake();
    PlayUntil("a free spin", [] { return IsFreeSpin(); });
    EXPECT_TRUE(playing(closing.freeSong));
    const SlotGame& slot = *Scenes::Find<SlotGame>();
    PlayUntil("the closing", [&] { return IsLastFreeSpin() && slot.banner->IsOpen(); });
    const double start = Time::Now();
    const auto waitUntil = [&](double seconds) { Wait(start + seconds - Time::Now()); };
    if (closing.stop > kMargin) {
        waitUntil(closing.stop - kMargin);
        EXPECT_TRUE(playing(closing.freeSong)) << "the free game's song stopped too soon";
    }
    waitUntil(closing.stop + kFade + kMargin);
    EXPECT_FALSE(playing(closing.freeSong)) << "the free game's song played on";
    if (closing.start > closing.stop + kFade + kMargin) {
        EXPECT_FALSE(playing(closing.normalSong)) << "the base game's song came too soon";
        waitUntil(closing.start - kMargin);
        EXPECT_FALSE(playing(closing.normalSong)) << "the base game's song came too soon";
    }
    waitUntil(std::max(closing.start, closing.stop + static_cast<float>(kFade)) + kMargin);
    EXPECT_TRUE(playing(closing.normalSong)) << "the base game's song did not come back";
    PlayOut();
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Games, FreeGameClosing, testing::ValuesIn(Built()),
                         [](const auto& info) { return std::string(EnumName(info.param.game)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FreeGameClosing);

}  // namespace
}  // namespace gh
