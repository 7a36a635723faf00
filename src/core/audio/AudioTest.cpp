/*
 * Checks what reaches the audio sources when plays, stops and steps of the engine follow one
 * another. The first tests talk to the hall's player directly with records built here; later ones
 * go through the helpers by clip name. Fades and queues move only when the engine steps, so a
 * request and its effect are usually separated by Run or Step.
 */
#include <set>

#include "core/UIManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"
#include "platform/AudioClip.h"
#include "platform/Preferences.h"
#include "tests/support/CoreTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

class AudioTest : public CoreTest {
protected:
    // Each call makes a record of its own. The player tells records apart by address, so two with
    // the same clip name still count as two.
    static std::shared_ptr<AudioInfo> OneSecondSound() {
        auto info = std::make_shared<AudioInfo>();
        info->audioType = AudioInfo::AudioType::sound;
        info->clip = {std::make_shared<AudioClip>("", 1), 1, "beep"};
        return info;
    }

    // With a fade-in of one second and no offset, the level expected during it equals the seconds
    // played, such as 0.6 after 0.6 s.
    static std::shared_ptr<AudioInfo> LoopingSong() {
        auto info = OneSecondSound();
        info->audioType = AudioInfo::AudioType::music;
        info->loop = info->isFadeIn = info->isFadeOut = true;
        info->fadeInToMaxTime = info->fadeOutToMinTime = 1;
        return info;
    }

    static void LoadSharedSounds(SysAudioHelper& helper) {
        ASSERT_TRUE(helper.Load(GameKind::Hall, AssetPath("bundles/common.dat")));
    }

    // The player adds its music channel's source to the node before those for sounds, so the first
    // one found there is the music's.
    static AudioSource& MusicSource() { return Shown("HallAudio").Get<AudioSource>(); }

    SysAudio& player = HallAudio().Player();
};

// The first song's full volume is 1 - 0.2 = 0.8, so halfway through its fade-in the source stands
// at 0.4, and 0.75 s into its fade-out at 0.8 * 0.25 = 0.2. The second song starts once that fade
// is over, here between 0.75 and 1.1 s.
TEST_F(AudioTest, ANewSongWaitsForTheOldToFadeOut) {
    const auto first = LoopingSong();
    const auto second = LoopingSong();
    first->offsetVolume = -0.2f;
    player.PlayAudio(first);
    EXPECT_EQ(MusicSource().volume, 0);
    engine.Run(0.5);
    EXPECT_NEAR(MusicSource().volume, 0.4, 0.02);
    engine.Run(2);
    EXPECT_FLOAT_EQ(MusicSource().volume, 0.8f);

    player.PlayAudio(second);
    engine.Run(0.75);
    EXPECT_NEAR(MusicSource().volume, 0.2, 0.03);
    EXPECT_FALSE(player.IsPlaying(*second));
    engine.Run(0.35);
    EXPECT_TRUE(player.IsPlaying(*second));
    EXPECT_FALSE(player.IsPlaying(*first));
}

TEST_F(AudioTest, ASongPlayedOnTheChannelBeingFreedKeepsItAgainstTheWaitingOne) {
    const auto first = LoopingSong();
    const auto waiting = LoopingSong();
    const auto direct = LoopingSong();
    player.PlayAudio(first);
    engine.Run(1.5);
    player.PlayAudio(waiting);
    // Makes the pool choose the channel for the waiting song and begin the fade. The immediate
    // stop then leaves it idle, and the direct play takes it before the pool looks again.
    engine.Step();
    player.StopAudio(*first, false);
    player.PlayAudio(direct);

    engine.Run(2.5);
    EXPECT_TRUE(player.IsPlaying(*direct));
    EXPECT_FLOAT_EQ(MusicSource().volume, 1) << "the waiting song does not fade it out";
    EXPECT_FALSE(player.IsPlaying(*waiting));

    player.StopAudio(*direct, true);
    engine.Run(1.1);
    EXPECT_TRUE(player.IsPlaying(*waiting));
}

// If the stop left the pool's choice of channel behind, `playing` would not be asked to fade, and
// as it loops, `next` would wait for ever.
TEST_F(AudioTest, AfterAllStopANewSongReplacesThePlayingOneAgain) {
    const auto first = LoopingSong();
    const auto dropped = LoopingSong();
    player.PlayAudio(first);
    player.PlayAudio(dropped);
    engine.Step();
    player.AllStop();

    const auto playing = LoopingSong();
    const auto next = LoopingSong();
    player.PlayAudio(playing);
    engine.Run(0.5);
    player.PlayAudio(next);
    engine.Run(1.2);
    EXPECT_TRUE(player.IsPlaying(*next)) << "the channel freed before the stop is not still awaited";
    EXPECT_FALSE(player.IsPlaying(*dropped));
}

TEST_F(AudioTest, FadesKeepToTheRealClockButSkipALongGap) {
    const auto song = LoopingSong();
    // Gives the clock its first reading. A first step counts as 0 whatever its length, which would
    // hide the effect of the 5 s gap.
    engine.Step();
    player.PlayAudio(song);
    engine.Step(5);
    EXPECT_EQ(MusicSource().volume, 0) << "a return from the background counts for nothing";
    engine.Step(0.6);
    EXPECT_NEAR(MusicSource().volume, 0.6, 0.01) << "a slow frame counts whole";

    // At scale 0 the steps count as 0 but still move the last reading on, so the paused second is
    // not added later: 0.6 + 0.5 is held at 1.
    Time::SetScale(0);
    engine.Run(1);
    Time::SetScale(1);
    EXPECT_NEAR(MusicSource().volume, 0.6, 0.01) << "a paused game holds its fades";
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(MusicSource().volume, 1);
}

TEST_F(AudioTest, VolumesAndStartPlacesStayWithinBounds) {
    struct Case {
        float offsetVolume, startPlayTime, volume, startsAt;
    };
    // 1 + 0.5 is held at 1. In a clip of one second a start at 5 is pulled back to 0.99, and one
    // at -2 becomes 0.
    for (const Case& test : {Case{-0.3f, -2, 0.7f, 0}, Case{0.5f, 5, 1, 0.99f}, Case{0, 0.4f, 1, 0.4f}}) {
        const auto song = LoopingSong();
        song->isFadeIn = false;
        song->offsetVolume = test.offsetVolume;
        song->startPlayTime = test.startPlayTime;
        player.PlayAudio(song);
        EXPECT_FLOAT_EQ(MusicSource().volume, test.volume) << test.offsetVolume;
        EXPECT_NEAR(MusicSource().GetTime(), test.startsAt, 1e-4) << test.startPlayTime;
        // Frees the only music channel; otherwise the next case's song would be queued and the
        // source would still show this one.
        player.AllStop();
    }

    const auto song = LoopingSong();
    player.PlayAudio(song);
    engine.Run(0.3);
    EXPECT_NEAR(MusicSource().volume, 0.3, 0.02);
    // The fade-out line falls from 1, not from the current 0.3: after 0.5 s it is at 0.5 and
    // changes nothing, after 0.8 s it is at 0.2 and takes over.
    player.StopAudio(*song, true);
    engine.Run(0.5);
    EXPECT_NEAR(MusicSource().volume, 0.3, 0.02) << "a fade-out keeps a lower level until its line passes below";
    engine.Run(0.3);
    EXPECT_NEAR(MusicSource().volume, 0.2, 0.02);

    EXPECT_EQ(player.SetTotalVolume(1.7f), 1);
    EXPECT_EQ(player.SetTotalVolume(-1), 0);
    EXPECT_EQ(MusicSource().volume, 0);
}

TEST_F(AudioTest, TheHallMusicStartsAtOneOfTheGivenPlaces) {
    std::set<float> places;
    HallAudio().SetBGMStartPlayTime("12.5_30_word");
    // The part that is no number counts as 0, which is the third place. Sixty picks make it very
    // unlikely that one of three never comes up.
    for (int pick = 0; pick < 60; ++pick) places.insert(HallAudio().GetRandomBGMStartPlayTime());
    EXPECT_THAT(places, testing::ElementsAre(0, 12.5f, 30));

    HallAudio().SetBGMStartPlayTime("");
    EXPECT_EQ(HallAudio().GetRandomBGMStartPlayTime(), 0);
}

TEST_F(AudioTest, TheTwentyFirstSoundTakesTheFirstChannel) {
    std::vector<std::shared_ptr<AudioInfo>> sounds;
    for (int count = 0; count <= SysAudio::kSoundChannels; ++count) {
        player.PlayAudio(sounds.emplace_back(OneSecondSound()));
    }
    EXPECT_FALSE(player.IsPlaying(*sounds.back()));
    // The queue is served only in an update. These records have no fade-out, so the first channel
    // ends at once and changes hands within this step.
    engine.Step();
    EXPECT_TRUE(player.IsPlaying(*sounds.back()));
    EXPECT_FALSE(player.IsPlaying(*sounds[0]));
    EXPECT_TRUE(player.IsPlaying(*sounds[1]));
}

TEST_F(AudioTest, RepeatsRunOutOrEndWithAllStop) {
    const auto sound = OneSecondSound();
    player.PlayAudio(sound, 3);
    // Three plays of one second end at 3 s, so the last is still going at 2.8 s and over at 3.2 s.
    engine.Run(2.8);
    EXPECT_TRUE(player.IsPlaying(*sound));
    engine.Run(0.4);
    EXPECT_FALSE(player.IsPlaying(*sound));

    player.PlayAudio(sound, 3);
    player.AllStop();
    engine.Step();
    EXPECT_FALSE(player.IsPlaying(*sound));

    player.PlayAudio(sound, 3);
    // Without a fade-out this ends all three plays. The channel still holds the record, so the
    // second stop reaches it although it is idle.
    player.StopAudio(*sound, true);
    player.StopAudio(*sound, false);
    EXPECT_FALSE(player.IsPlaying(*sound)) << "stopping an idle channel must not start its next play";
}

TEST_F(AudioTest, TheHelperPlaysByNameOnceItHasABundle) {
    GameAudio().PlaySound_Loop("Click");
    EXPECT_FALSE(GameAudio().IsSoundPlaying("Click"));

    LoadSharedSounds(GameAudio());
    GameAudio().PlaySound_Loop("Click");
    engine.Run(3);
    EXPECT_TRUE(GameAudio().IsSoundPlaying("Click"));
    GameAudio().StopSound("Click");
    // Plays the same record as the loop before it, so it has to clear the loop flag to come to an
    // end.
    GameAudio().PlaySound("Click");
    engine.Run(3);
    EXPECT_FALSE(GameAudio().IsSoundPlaying("Click"));

    const ExpectedErrors missing("音效檔遺失:Nothing");
    GameAudio().PlaySound("Nothing");
    // The first request left a null record under the name, so this one finds it and logs nothing.
    GameAudio().PlaySound("Nothing");
    EXPECT_EQ(missing.Count(), 1);
    EXPECT_FALSE(GameAudio().Load(GameKind::Tangy7, AssetPath("IP.txt")));
}

TEST_F(AudioTest, AnUnloadedGameLetsGoOfItsClips) {
    LoadSharedSounds(GameAudio());
    GameAudio().PlaySong("Click");
    GameAudio().PlaySound("Click");
    engine.Run(0.1);
    const std::weak_ptr<AudioClip> clip = GameAudio().GetAudioInfo("Click", MusicType::EffectMusic)->clip.clip;
    GameAudio().Unload();
    EXPECT_TRUE(clip.expired()) << "the channels and their sources would hold its samples";
}

TEST_F(AudioTest, HallAndRoomsRememberTheirOwnMuteSwitch) {
    struct Screen : UIManager {
        void MoneyUnitChange() override {}
        void ExitHome() override {}
    } screen;

    screen.MuteSetting(MuteKind::Room);
    screen.MuteControlButton();
    EXPECT_EQ(Prefs().GetString("UserSetting_IsMute_Room"), "True");
    LoadSharedSounds(HallAudio());
    HallAudio().Player().SysAudioReset();
    EXPECT_TRUE(MusicSource().mute);

    screen.MuteSetting(MuteKind::Hall);
    EXPECT_FALSE(MusicSource().mute);
    screen.MuteSetting(MuteKind::Room);
    EXPECT_TRUE(GameAudio().Player().IsMute());
}

}  // namespace
}  // namespace gh
