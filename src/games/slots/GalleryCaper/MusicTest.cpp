// GalleryCaper's cues name their sounds by arithmetic on the enumeration's order: a level's pay sound and its end, a
// ruby count, a ruby voice and the scatter landing by the count of scatters so far.
#include "core/audio/SysAudioHelper.h"
#include "games/slots/GalleryCaper/Music.h"
#include "games/slots/GalleryCaper/Sounds.h"
#include "resources/LoadingPanel.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::gallery_caper {
namespace {

using enum GalleryCaper_Sound;
using Music = GalleryCaper_MusicMessage;

class GalleryCaperMusic : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("GalleryCaper");
    }
};

TEST_F(GalleryCaperMusic, EachLevelNamesItsOwnSound) {
    struct Case {
        void (*cue)();
        GalleryCaper_Sound heard;
    };
    const Case cases[] = {
        {[] { Music::NoramlAward(1, false); }, snd_payout_1},
        {[] { Music::NoramlAward(4, false); }, snd_payout_4},
        {[] { Music::OnRubyCount(1); }, snd_diamond_count_1},
        {[] { Music::OnRubyCount(4); }, snd_diamond_count_4},
        {[] { Music::RubyAward(1); }, voc_diamond},
        {[] { Music::RubyAward(4); }, voc_diamond_3},
        {[] { Music::OnScatterStop(1); }, snd_scatter_appear_1},
        {[] { Music::OnScatterStop(5); }, snd_scatter_appear_5},
    };
    for (const Case& each : cases) {
        SoundPlays plays;
        each.cue();
        EXPECT_EQ(plays.Of(each.heard), 1) << AudioTag(each.heard).name;
    }
}

// A free game counts its scatters on past five: the count's landing sound stays the fifth, never a hit or an ending
// that lies beyond it in the enumeration.
TEST_F(GalleryCaperMusic, AScatterPastTheFifthLandsWithTheFifthsSound) {
    SoundPlays plays;
    for (int count = 6; count <= 16; ++count) {
        Music::OnScatterStop(count);
    }
    EXPECT_EQ(plays.Of(snd_scatter_appear_5), 11);
    for (const GalleryCaper_Sound beyond :
         {snd_scatter_hit, snd_ultra_ending_1, snd_ultra_opening_1, snd_ultra_retriggered, snd_welcome, voc_diamond}) {
        EXPECT_EQ(plays.Of(beyond), 0) << AudioTag(beyond).name;
    }
}

// The welcome waits for the loading screen to go; heard over it, it would greet the player before the game shows.
class GalleryCaperStart : public ClientTest {};

TEST_F(GalleryCaperStart, TheWelcomeIsHeardOnceTheLoadingScreenHasGone) {
    SignIn();
    Object listener;
    std::vector<bool> overLoading;
    SysAudio::onPlay.Subscribe(listener, [&overLoading](const AudioInfo& info) {
        if (info.clip.name == AudioTag(snd_welcome).name) {
            const Ref<LoadingPanel> loading = LoadingPanel::Instance();
            overLoading.push_back(loading && loading->IsOpen());
        }
    });
    Enter("GalleryCaper");
    EXPECT_THAT(overLoading, testing::ElementsAre(false));
}

}  // namespace
}  // namespace gh::gallery_caper
