/*
 * Gathers the names of played sounds as the audio system announces them, and on request joins them
 * to the songs that both players sound at that moment.
 */
#include "devtools/drive/Hearing.h"

#include "base/Strings.h"
#include "core/audio/SysAudioHelper.h"

namespace gh {
namespace {

std::string Line(std::string_view title, const std::vector<std::string>& names) {
    return fmt::format("{}:{}{}\n", title, names.empty() ? "" : " ", Join(names, " "));
}

}  // namespace

Hearing::Hearing() {
    SysAudio::onPlay.Subscribe(*this, [this](const AudioInfo& info) {
        if (info.audioType == AudioInfo::AudioType::sound) heard_.push_back(info.clip.name);
    });
}

std::string Hearing::Report() {
    std::vector<std::string> songs, fading;
    for (SysAudioHelper* helper : {&HallAudio(), &GameAudio()}) {
        for (const auto& song : helper->Player().SoundingNow(AudioInfo::AudioType::music)) {
            (song.fadingOut ? fading : songs).push_back(song.name);
        }
    }
    // The exchange leaves heard_ empty, so a cue is told once, while a song is told for as long as
    // it plays.
    return Line("sounds", std::exchange(heard_, {})) + Line("songs", songs) +
           (fading.empty() ? "" : Line("fading", fading));
}

}  // namespace gh
