// An encoded sound. Nothing is decoded until an audio device plays it, so runs without one never pay for that. A short
// clip is then held decoded until the scene goes, or while a voice plays it; a long one, a song, is decoded as it
// plays.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace gh {

class AudioClip {
public:
    // From the bytes of an Ogg file and its length in seconds.
    AudioClip(std::string ogg, float length)
        : ogg_(std::make_shared<const std::string>(std::move(ogg))), length_(length) {}

    float Length() const { return length_; }

private:
    friend class AudioMixer;
    struct Samples;

    std::shared_ptr<const std::string> ogg_;  // shared with the voices that stream it
    float length_ = 0;
    mutable std::weak_ptr<Samples> samples_;  // held by the device and by the voices that play them
};

}  // namespace gh
