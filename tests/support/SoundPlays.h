// Counts the songs and sounds that the client asks for from its creation on, each start again included:
//
//     SoundPlays plays;
//     Play(2);
//     EXPECT_EQ(plays.Of(MyGame_Song::Normal), 0) << "the song started again";
#pragma once

#include <map>
#include <string>

#include "base/Object.h"
#include "core/audio/SysAudio.h"
#include "core/audio/SysAudioHelper.h"

namespace gh {

class SoundPlays : public Object {
public:
    SoundPlays() {
        SysAudio::onPlay.Subscribe(*this, [this](const AudioInfo& info) { ++plays_[info.clip.name]; });
    }
    int Of(const AudioTag& tag) const {
        const auto found = plays_.find(tag.name);
        return found != plays_.end() ? found->second : 0;
    }
    void Clear() { plays_.clear(); }

private:
    std::map<std::string, int> plays_;
};

}  // namespace gh
