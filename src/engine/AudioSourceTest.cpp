/*
 * Checks by unscaled time alone, with the time scale at zero, that a source ends, loops, pauses
 * and stops with its node.
 */
#include "engine/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "platform/AudioClip.h"

namespace gh {
namespace {

TEST(AudioSourceTest, KeepsTimeWithoutASoundCard) {
    Engine engine;
    AudioSource& source = Scenes::AddPersistent("Audio").Add<AudioSource>();
    source.clip = {std::make_shared<AudioClip>("", 2), 2, "song"};
    Time::SetScale(0);

    source.SetTime(1.5f);
    source.Play();
    engine.Run(0.4);
    EXPECT_TRUE(source.IsPlaying());
    engine.Run(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = source.mute = true;
    source.Play();
    // A 2-second loop run for 2.5 seconds stands at 0.5, and the paused second adds nothing to it.
    engine.Run(2.5);
    source.Pause();
    engine.Run(1);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.5, 0.02);

    source.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace gh
