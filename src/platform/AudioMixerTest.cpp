/*
 * The mixer is judged by the sound it gives: a tone made by formula is encoded as Ogg Vorbis in
 * memory, wrapped in clips, and mixed into buffers that the tests compare sample by sample. The
 * length stated to a clip decides whether it is held or streamed, so the same bytes serve as an
 * effect or a song. Held clips are decoded on a worker, so tests watch HeldBytes before they rely
 * on its samples. Apart from the last test, which starts a thread for the card, Mix runs on the
 * test's own thread.
 */
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

namespace gh {
namespace {

// Not a whole number of blocks: 66150 / 1024 is about 64.6, so at pitch 1 the tone ends, and a
// loop turns, inside a block.
constexpr std::size_t kToneFrames = 66150;  // a second and a half
constexpr std::size_t kBlock = 1024;        // what the card asks for at a time
// Seconds stated to AudioClip, on either side of AudioMixer::kLongestHeld, which is 5. The tone
// itself lasts 1.5 whichever is stated.
constexpr float kHeldLength = 1, kStreamedLength = 100;

// A rising tone, so that no stretch of it sounds like another; the right channel an octave above the left.
float Tone(std::size_t frame, int channel) {
    const double seconds = static_cast<double>(frame) / AudioMixer::kRate;
    // The sine's phase is pi * hertz * seconds, so the frequency heard at a moment is 100 + 300 *
    // seconds on the left: from 100 Hz up to 550 Hz at the end, and double that on the right.
    const double hertz = (200 + 300 * seconds) * (channel + 1);
    return static_cast<float>(0.5 * std::sin(std::numbers::pi * hertz * seconds));
}

// Builds a complete Ogg Vorbis file: three header packets, then the audio, gathered into pages.
// Vorbis is lossy, so what is decoded is near Tone but not equal to it.
std::string EncodedTone(int channels) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, AudioMixer::kRate, 0.4f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, 1);
    std::string bytes;
    // `next` is either ogg_stream_pageout, which gives only pages that are due, or
    // ogg_stream_flush, which forces out the rest. A page points into the stream's own memory, so
    // its bytes are copied before the next call.
    const auto takePages = [&](int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream, &page) != 0;) {
            bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Flushed, because in Ogg Vorbis the audio must begin on a new page after the headers.
    takePages(ogg_stream_flush);

    float** buffer = vorbis_analysis_buffer(&state, kToneFrames);
    for (std::size_t frame = 0; frame < kToneFrames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) buffer[channel][frame] = Tone(frame, channel);
    }
    // The second pass, with a count of 0, tells the encoder that the input is over, so that it
    // gives out its last blocks and marks the end of the stream.
    for (const int count : {static_cast<int>(kToneFrames), 0}) {
        vorbis_analysis_wrote(&state, count);
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet);) ogg_stream_packetin(&stream, &packet);
        }
        takePages(ogg_stream_pageout);
    }
    takePages(ogg_stream_flush);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    // Cleared last, because the encoder's state refers to it.
    vorbis_info_clear(&info);
    return bytes;
}

// A short clip is decoded on a worker, a few thousand frames at a time: waits for all of the tone in `channels`.
void WaitForSamples(const AudioMixer& mixer, int channels) {
    // 132300 bytes for one channel, 264600 for two. HeldBytes counts everything in the mixer, so
    // this shows a finished decode only while the tone is all that the mixer has been given.
    const std::size_t whole = kToneFrames * sizeof(std::int16_t) * static_cast<std::size_t>(channels);
    for (int wait = 0; wait < 5000 && mixer.HeldBytes() < whole; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failure here ends only this helper: the test is marked as failed, but its body runs on.
    ASSERT_GE(mixer.HeldBytes(), whole);
}

// The decoding worker may still hold a clip it has just finished for a moment; what it let go of is freed there.
std::size_t HeldOnceFreed(const AudioMixer& mixer, std::size_t bytes) {
    for (int wait = 0; wait < 5000 && mixer.HeldBytes() != bytes; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Returned even when the wait ran out, so that the caller's check shows what was still held.
    return mixer.HeldBytes();
}

// Block by block, as the card asks; `before` is told each block's number first.
std::vector<float> Render(AudioMixer& mixer, std::size_t blocks, const std::function<void(std::size_t)>& before = {}) {
    // Starts as zeros, which matters because Mix adds to what is there: where no voice sounds, the
    // result is exactly 0.
    std::vector<float> frames(blocks * kBlock * AudioMixer::kChannels);
    for (std::size_t block = 0; block < blocks; ++block) {
        if (before) before(block);
        mixer.Mix(frames.data() + block * kBlock * AudioMixer::kChannels, kBlock);
    }
    return frames;
}

std::size_t BlocksOf(double tones) {
    // Rounds up, so at least the asked length is heard: 1 tone is 65 blocks, or 66560 frames.
    return static_cast<std::size_t>(std::ceil(tones * kToneFrames / kBlock));
}

float Loudest(std::span<const float> frames) {
    float loudest = 0;
    for (const float value : frames) loudest = std::max(loudest, std::abs(value));
    return loudest;
}

struct Case {
    const char* name;
    int channels;
    float fromSeconds;
    float pitch;
    bool loop;
    double tones;  // how long to listen, in lengths of the tone
};

TEST(AudioMixerTest, ASongStreamedSoundsAsItWouldHeldWhole) {
    // Both cases without a loop run past the end, so the silence after it is compared too. The
    // last has 1.25 seconds left, which take about 2.1 at pitch 0.6, and is heard for 3.75.
    constexpr Case kCases[] = {
        {"loops", 1, 0, 1, true, 2.5},
        {"starts late and plays to its end", 1, 1, 1, false, 1},
        {"in stereo, pitched, from past its end round a loop", 2, 2.2f, 1.7f, true, 2},
        {"slower than written, once", 2, 0.25f, 0.6f, false, 2.5},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const std::string ogg = EncodedTone(test.channels);
        const AudioMixer::VoiceSettings settings{.pitch = test.pitch, .loop = test.loop};
        AudioMixer holding, streaming;
        const AudioClip held(ogg, kHeldLength), streamed(ogg, kStreamedLength);
        holding.Play(held, test.fromSeconds, settings);
        // Waited for before the first Mix, so that the held voice starts in the first block, as
        // the streamed one must for the two to line up.
        WaitForSamples(holding, test.channels);
        streaming.Play(streamed, test.fromSeconds, settings);

        const std::vector<float> whole = Render(holding, BlocksOf(test.tones));
        const std::vector<float> stream = Render(streaming, BlocksOf(test.tones));
        // Two silent buffers would also be equal.
        EXPECT_GT(Loudest(whole), 0.2f);
        ASSERT_EQ(whole.size(), stream.size());
        std::size_t differing = 0;
        // The tolerance is far below one step of a 16-bit sample, 1 / 32768 or about 0.00003, so
        // the two ways may not differ even by one step. Differences are counted to give one
        // failure, not thousands.
        for (std::size_t i = 0; i < whole.size(); ++i) differing += std::abs(whole[i] - stream[i]) > 1e-6f;
        EXPECT_EQ(differing, 0u);
    }
}

TEST(AudioMixerTest, ALoopComesRoundToItsStartAndAPlayOnceFallsSilent) {
    const std::string ogg = EncodedTone(2);
    const AudioClip song(ogg, kStreamedLength);
    AudioMixer mixer;
    mixer.Play(song, 0, {.loop = true});
    const std::vector<float> looped = Render(mixer, BlocksOf(2.2));
    const std::span<const float> first(looped.data(), kToneFrames * AudioMixer::kChannels);
    float worst = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Samples lie left and right in turn, so i / 2 is the frame and i % 2 the channel.
        worst = std::max(worst, std::abs(first[i] - Tone(i / AudioMixer::kChannels, i % AudioMixer::kChannels)));
    }
    EXPECT_LT(worst, 0.05f) << "the tone as it was written, left and right";
    const std::span<const float> again(looped.data() + first.size(), first.size());
    // Exact, so one frame lost or repeated where the loop turns would fail here.
    EXPECT_TRUE(std::ranges::equal(first, again));

    AudioMixer once;
    once.Play(song, 0, {});
    // 97 blocks are 99328 frames, which leaves 33178 after the tone's end to be silent.
    const std::vector<float> played = Render(once, BlocksOf(1.5));
    EXPECT_TRUE(std::ranges::equal(first, std::span(played).first(first.size())));
    EXPECT_EQ(Loudest(std::span(played).subspan(first.size())), 0);
}

TEST(AudioMixerTest, AFadeTakesEffectFromTheNextBlock) {
    const std::string ogg = EncodedTone(1);
    const AudioClip song(ogg, kStreamedLength);
    constexpr std::size_t kBlocks = 20;
    AudioMixer full, fading;
    full.Play(song, 0, {});
    const AudioMixer::VoiceId id = fading.Play(song, 0, {});
    // Falls from 1 at block 0 to 0.05 at block 19.
    const auto volumeAt = [](std::size_t block) { return 1 - static_cast<float>(block) / kBlocks; };

    const std::vector<float> loud = Render(full, kBlocks);
    const std::vector<float> faded =
        Render(fading, kBlocks, [&](std::size_t block) { fading.Update(id, {.volume = volumeAt(block)}); });
    // A block holds 2048 samples, so sample 5000 is in block 2 and must be at 0.9 of its full
    // loudness. The volume is constant within a block.
    for (std::size_t i = 0; i < loud.size(); ++i) {
        ASSERT_NEAR(faded[i], loud[i] * volumeAt(i / (kBlock * AudioMixer::kChannels)), 1e-6f) << "at " << i;
    }
}

TEST(AudioMixerTest, ASongHoldsAFewKilobytesAndLetsGoWhenStoppedOrOver) {
    const std::string ogg = EncodedTone(1);
    const AudioClip song(ogg, kStreamedLength), effect(ogg, kHeldLength);
    AudioMixer mixer;
    const std::size_t whole = kToneFrames * sizeof(std::int16_t);

    mixer.Play(effect, 0, {});
    WaitForSamples(mixer, 1);
    EXPECT_EQ(mixer.HeldBytes(), whole) << "an effect is held as 16-bit samples in its one channel";
    // Longer than the tone, so the effect's voice is over before the songs start and cannot be
    // heard in the silence checked below.
    const std::vector<float> heard = Render(mixer, BlocksOf(1.2));

    const AudioMixer::VoiceId looping = mixer.Play(song, 0, {.loop = true});
    const AudioMixer::VoiceId once = mixer.Play(song, 0.5f, {});
    // 59 blocks are 60416 frames. The song started at half a second has 44100 left, so it ends
    // within this stretch, while the other loops on.
    Render(mixer, BlocksOf(0.9));
    // Both songs together must stay under 33075 bytes.
    EXPECT_LT(mixer.HeldBytes() - whole, whole / 4);

    mixer.Stop(looping);
    EXPECT_EQ(Loudest(Render(mixer, BlocksOf(0.3))), 0) << "the one that plays once is over, the loop stopped";
    // The voice is over, so the settings reach nothing; the call gives the mixer a turn on the
    // main thread to let go of ended voices before the bytes are counted.
    mixer.Update(once, {});
    EXPECT_EQ(mixer.HeldBytes(), whole);
    EXPECT_GT(Loudest(heard), 0.2f);
}

TEST(AudioMixerTest, AnEffectGoesWithItsSceneOnceNoVoicePlaysItAndIsDecodedAgainWhenPlayedNext) {
    const std::string ogg = EncodedTone(1);
    const AudioClip effect(ogg, kHeldLength), other(ogg, kHeldLength);
    AudioMixer mixer;
    const std::size_t whole = kToneFrames * sizeof(std::int16_t);
    const AudioMixer::VoiceId playing = mixer.Play(effect, 0, {});
    WaitForSamples(mixer, 1);

    mixer.LetGoOfEffects();
    // The voice has not been mixed yet, so it still needs all of its samples.
    EXPECT_EQ(mixer.HeldBytes(), whole) << "still heard";
    const std::vector<float> heard = Render(mixer, BlocksOf(1.2));
    mixer.Update(playing, {});
    EXPECT_EQ(HeldOnceFreed(mixer, 0), 0u) << "over";

    mixer.Play(effect, 0, {});
    WaitForSamples(mixer, 1);
    EXPECT_EQ(mixer.HeldBytes(), whole);
    // Equal to the last bit, so the second decode gives the same samples and the voice again
    // starts in the first block.
    EXPECT_EQ(Render(mixer, BlocksOf(1.2)), heard) << "sounds as it did";

    // Let go of while it decodes, and the mixer gone before that ends: the worker frees it.
    mixer.Stop(mixer.Play(other, 0, {}));
    // No check follows: the test ends well if the mixer can be destroyed while the decode may
    // still be running.
    mixer.LetGoOfEffects();
}

TEST(AudioMixerTest, AnEffectPlayedAsItDecodesStartsFromItsBeginningAndPlaysWhole) {
    const std::string ogg = EncodedTone(2);
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looped" : "once");
        const AudioClip decoded(ogg, kHeldLength), decoding(ogg, kHeldLength);
        AudioMixer first, second;
        first.Play(decoded, 0, {.pitch = 1.3f, .loop = loop});
        WaitForSamples(first, 2);
        const std::vector<float> whole = Render(first, BlocksOf(2));
        // Mixed at once, and then at ten times the pace of a card.
        second.Play(decoding, 0, {.pitch = 1.3f, .loop = loop});
        // The 200 blocks beyond the compared length leave room for silence before the first
        // samples arrive; at 2 milliseconds or more each, that is at least 0.4 seconds.
        const std::vector<float> heard = Render(
            second, BlocksOf(2) + 200, [](std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });

        const std::size_t block = kBlock * AudioMixer::kChannels;
        std::size_t silent = 0;
        while (silent < heard.size() / block && Loudest(std::span(heard).subspan(silent * block, block)) == 0) {
            ++silent;
        }
        // Also keeps the span below within `heard`, which is just 200 blocks longer than `whole`.
        ASSERT_LT(silent, 200u) << "blocks before it began";
        // A voice that overtook the decoder and left a gap, or skipped ahead, would differ here.
        EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(silent * block, whole.size()), whole));
    }
}

TEST(AudioMixerTest, TheCardMixesOnItsOwnThreadWhileVoicesComeAndGo) {
    const std::string ogg = EncodedTone(2);
    const AudioClip song(ogg, kStreamedLength), effect(ogg, kHeldLength);
    AudioMixer mixer;
    std::vector<AudioMixer::VoiceId> playing{mixer.Play(effect, 0, {})};
    WaitForSamples(mixer, 2);
    const std::size_t effectBytes = mixer.HeldBytes();
    std::atomic<bool> done = false;
    std::thread card([&] {
        std::vector<float> block(kBlock * AudioMixer::kChannels);
        while (!done) mixer.Mix(block.data(), kBlock);
    });
    for (int round = 0; round < 100; ++round) {
        playing.push_back(mixer.Play(song, 0.01f * static_cast<float>(round), {.loop = round % 2 == 0}));
        playing.push_back(mixer.Play(effect, 0, {.pitch = 1.5f}));
        // Every voice is set to loop, even those started to play once, so from here on they end
        // only by Stop.
        for (const AudioMixer::VoiceId id : playing) mixer.Update(id, {.volume = 0.5f, .loop = true});
        // Keeps at most 12 voices, stopping the oldest first, so that starts, changes and stops
        // all fall while the card's thread mixes.
        while (playing.size() > 12) {
            mixer.Stop(playing.front());
            playing.erase(playing.begin());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    for (const AudioMixer::VoiceId id : playing) mixer.Stop(id);
    done = true;
    card.join();
    // Called after the join, when the card's thread can no longer be using a voice, to give the
    // mixer a last turn to let go of the stopped ones.
    mixer.Stop(0);
    EXPECT_EQ(mixer.HeldBytes(), effectBytes) << "every song let go, and the effect held";
}

}  // namespace
}  // namespace gh
