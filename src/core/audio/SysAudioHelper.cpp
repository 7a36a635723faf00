/*
 * Turns clip names into records and plays them on a SysAudio, one for the hall and one for the
 * open game. Plays and stops go through Find, which loads a clip on first use and keeps one record
 * per name and kind, so a setting made for one play is still there for the next unless that play
 * sets it anew. LoadSong has to come after Load, which begins by clearing records and song
 * numbers. One pump component steps both players.
 */
#include "core/audio/SysAudioHelper.h"

#include <algorithm>
#include <array>

#include "base/Math.h"
#include "base/Strings.h"
#include "core/audio/GameMusic.h"
#include "core/store/SysPlayerController.h"
#include "core/traits/Families.h"
#include "engine/AudioSource.h"
#include "engine/Scenes.h"

namespace gh {
namespace {

constexpr float kSongFadeTime = 1;
constexpr float kSoundFadeOutTime = 0.5f;
// Compared with the whole clip name, case included. Other sounds get no fade-out and end at once
// when a fade is asked for.
constexpr std::array<std::string_view, 3> kFadingSounds{"EffScoreBoard", "Luiho", "electric_loop"};
constexpr int kFirstFightSong = 6;
constexpr int kLastFightSong = 9;
constexpr std::array kFireWorks{Sound::FireWork1, Sound::FireWork2, Sound::FireWork3};

AudioInfo MakeRecord(std::string_view name, SoundClip clip, MusicType type) {
    AudioInfo info;
    info.clip = std::move(clip);
    if (type == MusicType::BGM) {
        info.loop = true;
        info.isFadeIn = true;
        info.fadeInToMaxTime = kSongFadeTime;
        info.isFadeOut = true;
        info.fadeOutToMinTime = kSongFadeTime;
        return info;
    }
    info.audioType = AudioInfo::AudioType::sound;
    if (std::ranges::find(kFadingSounds, name) != kFadingSounds.end()) {
        info.isFadeIn = true;
        info.isFadeOut = true;
        info.fadeOutToMinTime = kSoundFadeOutTime;
    }
    return info;
}

// Nothing else here steps the players; without it fades, repeats and queues would stand still.
class AudioPump : public Component {
public:
    void OnFrame() override {
        HallAudio().Player().Update();
        GameAudio().Player().Update();
    }
};

struct AudioHelpers : Shared<AudioHelpers> {
    AudioHelpers() : AudioHelpers(Scenes::AddPersistent("Audio")) {}
    explicit AudioHelpers(Node& node) : hall(node.AddChild("HallAudio")), game(node.AddChild("GameAudio")) {
        node.Add<AudioPump>();
        // Can be looked up only now, as the initializer of `game` is what adds this child.
        gameCarrier = node.Child("GameAudio");
    }

    // The player adds its music channel's source first. Null once the node has gone.
    AudioSource* GameMusicSource() const { return gameCarrier ? gameCarrier->Find<AudioSource>() : nullptr; }

    SysAudioHelper hall;
    SysAudioHelper game;
    Ref<Node> gameCarrier;
};

}  // namespace

bool SysAudioHelper::Load(GameKind kind, const std::filesystem::path& musicBundle) {
    // Clears the old records first; otherwise they would answer for clips of the same name in the
    // new bundle.
    Unload();
    // In a game with fight songs, 0 to 5 are the bet songs and 6 to 9 the fight songs; in others
    // the fight songs count from 0.
    fightStartIndex_ = kFightSongGames.Contains(kind) ? kFirstFightSong : 0;
    player_.SysAudioReset();
    player_.Mute(UserInterfaceInfo().IsMute);
    return player_.LoadAssetBundle(musicBundle);
}

void SysAudioHelper::Unload() {
    // Only for the game's helper, since reloading the hall must leave the game's music volume
    // alone.
    if (this == &GameAudio()) SetGameMusicVolume(1);  // a game left while its music was turned down
    player_.UnloadAudioBundle();
    songs_.clear();
    sounds_.clear();
    songNames_.clear();
}

void SysAudioHelper::LoadSong(const EnumTable& songs) {
    for (const EnumTable::Entry& song : songs.Entries()) {
        songNames_.emplace(song.value, song.name);
        Find(song.name, MusicType::BGM);
    }
}

void SysAudioHelper::LoadSound(const EnumTable& sounds) {
    for (const EnumTable::Entry& sound : sounds.Entries()) {
        if (sound.name != "None") {
            Find(sound.name, MusicType::EffectMusic);
        }
    }
}

std::shared_ptr<AudioInfo> SysAudioHelper::Find(const AudioTag& tag, MusicType type) {
    // Returns before an entry is made, so a request without a bundle does not mark the name as
    // missing for later.
    if (!IsLoaded() || tag.name.empty()) {
        return nullptr;
    }
    const auto [record, isNew] = (type == MusicType::BGM ? songs_ : sounds_).try_emplace(tag.name);
    // A clip that is not found leaves its null entry in the map, so the error is logged once per
    // name and kind until Unload clears it.
    if (isNew) {
        if (SoundClip clip = player_.LoadAudioClip(tag.name)) {
            record->second = std::make_shared<AudioInfo>(MakeRecord(tag.name, std::move(clip), type));
        } else {
            LogError("{}{}", type == MusicType::BGM ? "主音樂檔遺失:" : "音效檔遺失:", tag.name);
        }
    }
    return record->second;
}

void SysAudioHelper::PlayAudio(const AudioTag& tag, MusicType type, float startPlayTime) {
    if (const auto record = Find(tag, type)) {
        // A song keeps its looping, while a sound loses what PlaySound_Loop may have set on the
        // same record.
        record->loop = type == MusicType::BGM && record->loop;
        record->startPlayTime = startPlayTime;
        player_.PlayAudio(record);
    }
}

void SysAudioHelper::PlaySound(const AudioTag& tag, int playTimes) {
    if (const auto record = Find(tag, MusicType::EffectMusic)) {
        record->loop = false;
        player_.PlayAudio(record, playTimes);
    }
}

void SysAudioHelper::PlaySound_Loop(const AudioTag& tag) {
    if (const auto record = Find(tag, MusicType::EffectMusic)) {
        record->loop = true;
        player_.PlayAudio(record);
    }
}

void SysAudioHelper::StopAudio(const AudioTag& tag, MusicType type, bool fadeOutStop) {
    if (const auto record = Find(tag, type)) {
        player_.StopAudio(*record, fadeOutStop);
    }
}

void SysAudioHelper::DropWaitingSong(const AudioTag& tag) {
    if (const auto record = Find(tag, MusicType::BGM)) {
        player_.DropWaiting(*record);
    }
}

bool SysAudioHelper::IsPlaying(const Records& records, const AudioTag& tag) const {
    // Looks in the map without Find, so a question loads and logs nothing. The entry is null for a
    // clip found missing.
    const auto record = records.find(tag.name);
    return record != records.end() && record->second && player_.IsPlaying(*record->second);
}

bool SysAudioHelper::IsSoundPlaying(const AudioTag& tag) const {
    return IsPlaying(sounds_, tag);
}

bool SysAudioHelper::IsSpecialSongPlaying(const AudioTag& tag) const {
    return IsPlaying(songs_, tag);
}

bool SysAudioHelper::IsSongPlayingOnOrWaiting(const AudioTag& tag) const {
    const auto record = songs_.find(tag.name);
    return record != songs_.end() && record->second && player_.IsPlayingOnOrWaiting(*record->second);
}

void SysAudioHelper::SetVolume(const AudioTag& tag, float value) {
    // The name doesn't tell whether it is a song or a sound.
    for (const MusicType type : {MusicType::BGM, MusicType::EffectMusic}) {
        if (const auto record = Find(tag, type)) {
            // Stored as the difference from full volume: 0.3 becomes -0.7, and 1 plus that gives
            // 0.3 again.
            record->offsetVolume = value - 1;
        }
    }
}

void SysAudioHelper::PlayRandomBetSong() {
    PlaySongNumber(Random::Range(0, fightStartIndex_));
}

void SysAudioHelper::PlayRandomFightSong() {
    // The upper end is left out, so with a start at 6 this picks 6 to 9.
    PlaySongNumber(Random::Range(fightStartIndex_, kLastFightSong + 1));
}

void SysAudioHelper::PlaySongNumber(int number) {
    // A number is known only after LoadSong; until then, or if the enum has no such value, nothing
    // plays.
    if (const auto name = songNames_.find(number); name != songNames_.end()) {
        PlaySong(name->second);
    }
}

void SysAudioHelper::SetBGMStartPlayTime(std::string_view text) {
    startPlayTimes_.clear();
    for (const std::string& part : Split(text, '_')) {
        // A part that is no number is kept as 0: "12.5_30_word" gives 12.5, 30 and 0.
        startPlayTimes_.push_back(static_cast<float>(ParseDouble(part).value_or(0)));
    }
}

float SysAudioHelper::GetRandomBGMStartPlayTime() const {
    // The list starts out with a single 0, so there is a place to pick before any are set.
    return Random::Source().Pick(startPlayTimes_);
}

SysAudioHelper& HallAudio() {
    return AudioHelpers::Get().hall;
}

SysAudioHelper& GameAudio() {
    return AudioHelpers::Get().game;
}

void SetGameMusicVolume(float volume) {
    // Kept on the source and not in the helper, so once the source has gone this does nothing and
    // the volume reads as 1.
    if (AudioSource* music = AudioHelpers::Get().GameMusicSource()) music->volumeFactor = Clamp01(volume);
}

float GameMusicVolume() {
    const AudioSource* music = AudioHelpers::Get().GameMusicSource();
    return music != nullptr ? music->volumeFactor : 1;
}

void MuteAllAudio(bool mute) {
    HallAudio().Player().Mute(mute);
    GameAudio().Player().Mute(mute);
}

void StopAllAudio() {
    // By its defaults AllStop also empties the queues and allows playing again if that was held.
    HallAudio().Player().AllStop();
    GameAudio().Player().AllStop();
}

void MainSoundController::PlayFireWorkSound() {
    HallAudio().PlayAudio(Random::Source().Pick(kFireWorks), MusicType::EffectMusic);
}

void MainSoundController::CloseFireWorkSound() {
    // Which of the three was picked is not remembered, so all are stopped.
    for (const Sound fireWork : kFireWorks) {
        HallAudio().StopSound(fireWork);
    }
}

void MainSoundController::PlayMoneySound() {
    // Loops until CloseMoneySound stops it.
    HallAudio().PlaySound_Loop(Sound::MoneySound);
}

void MainSoundController::CloseMoneySound() {
    HallAudio().StopSound(Sound::MoneySound);
}

void MainSoundController::PlayJPSound() {
    HallAudio().PlaySound_Loop(Sound::JPLight);
}

void MainSoundController::CloseJPSound() {
    HallAudio().StopSound(Sound::JPLight);
}

}  // namespace gh
