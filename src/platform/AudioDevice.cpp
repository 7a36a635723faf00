/*
 * Opens the sound card through SDL_mixer and hooks the engine's own AudioMixer in as the post-mix
 * step, which SDL calls on its audio thread for each block.
 */
#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"

namespace gh {
namespace {

constexpr int kBufferFrames = 1024;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The final 0 allows no change of format, so the callback can rely on floats at the
        // mixer's rate and channel count.
        if (Mix_OpenAudioDevice(AudioMixer::kRate, AUDIO_F32SYS, AudioMixer::kChannels, kBufferFrames, nullptr, 0) ==
            0) {
            return std::unique_ptr<AudioDevice>(new AudioDevice);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogWarning("Playing without sound: {}", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice() {
    const auto mix = [](void* mixer, Uint8* stream, int bytes) {
        static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                             static_cast<std::size_t>(bytes) / (sizeof(float) * AudioMixer::kChannels));
    };
    Mix_SetPostMix(mix, &mixer_);
}

AudioDevice::~AudioDevice() {
    // Unhooked first, so that no callback reaches mixer_ while it is being destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace gh
