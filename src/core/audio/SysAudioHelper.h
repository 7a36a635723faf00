// Songs and sounds by tag. The hall and the open game each have a helper, which can be called at any time and is
// silent while it has no music bundle:
//
//     HallAudio().PlaySound(Sound::ButtonClick);
//     GameAudio().PlaySong(Tangy7_Song::Main);
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudio.h"
#include "net/protocol/GameKind.h"

namespace gh {

enum class MusicType { BGM, EffectMusic };

// Names a clip: a member of a GH_ENUM, or its name. An empty name, or a number that names no member, plays nothing.
struct AudioTag {
    AudioTag() = default;
    template <NamedEnum E>
    AudioTag(E tag) : name(DescribeEnum(tag).NameOf(ToInt(tag)).value_or("")) {}
    AudioTag(const char* clipName) : name(clipName) {}
    AudioTag(std::string_view clipName) : name(clipName) {}
    AudioTag(const std::string& clipName) : name(clipName) {}

    std::string name;
};

// Songs loop and fade in and out over a second. A clip that the bundle lacks is a logged error.
class SysAudioHelper {
public:
    explicit SysAudioHelper(Node& carrier) : player_(carrier) {}

    SysAudio& Player() { return player_; }

    // Starts afresh with the music bundle of `kind`, muted if the player has chosen so. False when it cannot be read.
    bool Load(GameKind kind, const std::filesystem::path& musicBundle);
    void Unload();
    bool IsLoaded() const { return player_.HasBundle(); }

    // Clips are found on first use. These look for all of an enum's at once; the random songs need LoadSong.
    void LoadSong(const EnumTable& songs);
    void LoadSound(const EnumTable& sounds);
    template <NamedEnum E>
    void LoadSong() {
        LoadSong(DescribeEnum(E()));
    }
    template <NamedEnum E>
    void LoadSound() {
        LoadSound(DescribeEnum(E()));
    }

    // The start time stays with the clip for later plays.
    void PlayAudio(const AudioTag& tag, MusicType type, float startPlayTime = 0);
    void PlaySong(const AudioTag& tag, float startPlayTime = 0) { PlayAudio(tag, MusicType::BGM, startPlayTime); }
    void PlaySound(const AudioTag& tag, int playTimes = 1);
    void PlaySound_Loop(const AudioTag& tag);

    void StopAudio(const AudioTag& tag, MusicType type, bool fadeOutStop = false);
    void StopSong(const AudioTag& tag, bool fadeOutStop = true) { StopAudio(tag, MusicType::BGM, fadeOutStop); }
    void StopSound(const AudioTag& tag, bool fadeOutStop = false) {
        StopAudio(tag, MusicType::EffectMusic, fadeOutStop);
    }

    // A song asked for while the one before it fades out is asked for no more; one on the channel plays on.
    void DropWaitingSong(const AudioTag& tag);
    // Every song that waits for the music channel is asked for no more.
    void DropWaitingSongs() { player_.DropWaiting(AudioInfo::AudioType::music); }
    // A song asked for now plays at once.
    bool IsMusicChannelFree() const { return player_.HasIdleChannel(AudioInfo::AudioType::music); }

    bool IsSoundPlaying(const AudioTag& tag) const;
    bool IsSpecialSongPlaying(const AudioTag& tag) const;
    // Playing on, not fading out, or asked for and waiting for the music channel while the song before it fades out.
    bool IsSongPlayingOnOrWaiting(const AudioTag& tag) const;
    // Null when there is no such clip.
    AudioInfo* GetAudioInfo(const AudioTag& tag, MusicType type) { return Find(tag, type).get(); }
    // From 0 to 1, for later plays of the song or sound of that name.
    void SetVolume(const AudioTag& tag, float value);

    // The lamp-ring games' songs: those numbered below the game's first fight song, and from there to 9.
    void PlayRandomBetSong();
    void PlayRandomFightSong();

    // Seconds joined by "_": the places at which the hall's music may start.
    void SetBGMStartPlayTime(std::string_view text);
    float GetRandomBGMStartPlayTime() const;

private:
    using Records = std::map<std::string, std::shared_ptr<AudioInfo>>;

    std::shared_ptr<AudioInfo> Find(const AudioTag& tag, MusicType type);
    bool IsPlaying(const Records& records, const AudioTag& tag) const;
    void PlaySongNumber(int number);

    SysAudio player_;
    Records songs_;  // by clip name; null for a clip found missing
    Records sounds_;
    std::map<int, std::string> songNames_;
    int fightStartIndex_ = 0;
    std::vector<float> startPlayTimes_{0};
};

SysAudioHelper& HallAudio();
SysAudioHelper& GameAudio();

// Both players at once.
void MuteAllAudio(bool mute);
void StopAllAudio();

// The hall's sounds around a win celebration.
namespace MainSoundController {

void PlayFireWorkSound();
void CloseFireWorkSound();
void PlayMoneySound();
void CloseMoneySound();
void PlayJPSound();
void CloseJPSound();

}  // namespace MainSoundController
}  // namespace gh
