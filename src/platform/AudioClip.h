// An encoded sound. Nothing is decoded until an audio device plays it, so runs without one never pay for that. A short
// clip is then held decoded for as long as the clip lives; a long one, a song, is decoded as it plays.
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
    mutable std::shared_ptr<Samples> samples_;
};

}  // namespace gh
