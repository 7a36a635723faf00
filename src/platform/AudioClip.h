// An encoded sound. It is decoded when an audio device first plays it, so runs without one never pay for that.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace gh {

class AudioClip {
public:
    // From the bytes of an Ogg file and its length in seconds.
    AudioClip(std::string ogg, float length) : ogg_(std::move(ogg)), length_(length) {}

    float Length() const { return length_; }

private:
    friend class AudioDevice;
    struct Samples;

    std::string ogg_;
    float length_ = 0;
    mutable std::shared_ptr<Samples> samples_;
};

}  // namespace gh
