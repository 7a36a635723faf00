/*
 * Turns game events into sounds and songs on GameAudio. Sounds go through a few small helpers that
 * skip None, avoid doubling a sound that is still playing, or pick one of several neighbouring
 * enum values. Songs go through PlaySong and StopSong, and the Jukebox remembers which numbered
 * scene song was asked for last so that the next change can stop it. Boss and special songs are
 * not recorded there, so whoever starts one has to end it with the same type or index.
 */
#include "games/fish/MusicMessage.h"

#include <algorithm>
#include <initializer_list>

#include "base/Shared.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Time.h"

namespace gh::fish::MusicMessage {
namespace {

using enum FishSound;
using enum FishSong;

constexpr int kSceneSongs = 10;
// Song numbers count from 1. Songs 7 to 9 belong to the RockSkull scene and 10 to the Vampire
// scene.
constexpr int kFirstSkeletonSong = 7, kVampireSong = 10;

struct Jukebox : Shared<Jukebox> {
    // Kept between 1 and kSceneSongs by PlayNormalBGM. The FishSong values of the scene songs
    // start at 0, hence the - 1 wherever this is turned into a song.
    int currentNormalBGM = 1;
};

// Its sound is one of `variants` neighbours.
struct CatchSound {
    // Both ends are included and compared by enum value, so reordering EFishType can change which
    // fish an entry covers.
    EFishType first, last;
    FishSound sound;
    int variants = 1;
};
// Dead plays each entry that matches and does not stop at the first, so two ranges that overlap
// would sound together. A type that no entry covers makes no sound.
constexpr CatchSound kCatchSounds[] = {
    {EFishType::KillerWhale, EFishType::KillerWhale, Tidelord_GetKillerWhale1, 3},
    {EFishType::GoldenWhale, EFishType::GoldenWhale, Tidelord_GetGoldenWhale},
    {EFishType::GaintClownFish, EFishType::GaintPufferFish, Tidelord_GetBigFish},
    {EFishType::BoomCrab, EFishType::BoomCrab, Tidelord_GetCrab_Bomb1, 3},
    {EFishType::RainbowGunCrab, EFishType::RainbowGunCrab, Tidelord_GetCrab_RainbowGun1, 3},
    {EFishType::DrillCrab, EFishType::DrillCrab, Tidelord_GetCrab_Drill1, 3},
    {EFishType::HammerCrab, EFishType::HammerCrab, Tidelord_GetCrab_Hammer},
    {EFishType::WheelCrab, EFishType::WheelCrab, Tidelord_GetBigFish_BossCoin},
    {EFishType::King_Crocodile, EFishType::King_Crocodile, Tidelord_Boss_GetCrocodile},
    {EFishType::King_SpiderCrab, EFishType::King_SpiderCrab, Tidelord_Boss_GetSpiderCrab},
    {EFishType::King_DragonTurtle, EFishType::King_ThunderDragon, Tidelord_Boss_GetDragon},
    {EFishType::King_Mermaid, EFishType::King_Mermaid, Tidelord_Boss_GetMermaid},
    {EFishType::King_AnglerFish, EFishType::King_AnglerFish, Tidelord_Boss_GetLantrenFish},
    {EFishType::King_RedDragon, EFishType::King_RedDragon, Tidelord_Boss_GetRedDragon},
    {EFishType::King_Phoenix, EFishType::King_Phoenix, Tidelord_Boss_GetPhoenix},
    {EFishType::King_Octopus, EFishType::King_Octopus, Tidelord_Boss_GetOctopus},
    {EFishType::King_RockSkull, EFishType::King_RockSkull, Tidelord_Boss_GetSkeleton},
    {EFishType::King_Vampire, EFishType::King_Vampire, Tidelord_Boss_GetVampire},
    {EFishType::King_GhostShip, EFishType::King_GhostShip, Tidelord_Boss_GetGhostship},
    {EFishType::King_GoldenSpiderCrab, EFishType::King_GoldenSpiderCrab, Tidelord_Boss_GetSpiderCrab},
    {EFishType::King_IceDragon, EFishType::King_IceDragon, Tidelord_Boss_GetDragon},
    {EFishType::King_Poseidon, EFishType::King_Poseidon, Tidelord_Boss_GetPoseidon},
};

struct BossSongs {
    EFishType king;
    FishSong start, end;
};
// A king without an entry falls back to the Normal songs in GetBossOutBGMName.
constexpr BossSongs kBossSongs[] = {
    {EFishType::King_FireDragon, Tidelord_BossOut_FireDragon_BGM_Start, Tidelord_BossOut_FireDragon_BGM_End},
    {EFishType::King_ThunderDragon, Tidelord_BossOut_ThunderDragon_BGM_Start, Tidelord_BossOut_ThunderDragon_BGM_End},
    {EFishType::King_RedDragon, Tidelord_BossOut_RedDragon_BGM_Start, Tidelord_BossOut_RedDragon_BGM_End},
    {EFishType::King_Phoenix, Tidelord_BossOut_Phoenix_BGM_Start, Tidelord_BossOut_Phoenix_BGM_End},
    {EFishType::King_RockSkull, Tidelord_BossOut_Skeleton_BGM_Start, Tidelord_BossOut_Skeleton_BGM_End},
    {EFishType::King_Vampire, Tidelord_BossOut_Vampire_BGM_Start, Tidelord_BossOut_Vampire_BGM_Start},
    {EFishType::King_GhostShip, Tidelord_BossOut_Ghostship_BGM_Start, Tidelord_BossOut_Ghostship_BGM_End},
};

bool IsPlaying(FishSound sound) {
    return GameAudio().IsSoundPlaying(sound);
}

void Play(FishSound sound) {
    if (sound != None) GameAudio().PlaySound(sound);
}

void PlayAlone(FishSound sound) {
    if (!IsPlaying(sound)) Play(sound);
}

void Stop(FishSound sound) {
    GameAudio().StopSound(sound);
}

FishSound Neighbour(FishSound first, int offset) {
    // Relies on the variants standing next to each other in FishSound: a sound put between them
    // would be played in place of one of them.
    return static_cast<FishSound>(ToInt(first) + offset);
}

void PlayOneOf(FishSound first, int count) {
    // Relies on Range leaving out its upper bound: a count of 3 gives offsets 0 to 2, and a count
    // of 1 gives the first sound itself.
    Play(Neighbour(first, Random::Range(0, count)));
}

// The entry at `index`, or `otherwise` beyond the list.
void PlayEntry(std::initializer_list<Cue> cues, int index, FishSound otherwise = None) {
    (index >= 0 && index < std::ssize(cues) ? cues.begin()[index] : Cue{otherwise})();
}

void PlaySong(FishSong song) {
    SysAudioHelper& audio = GameAudio();
    // Asking again for a song that is already playing leaves it running and does not start it
    // over.
    if (audio.IsSpecialSongPlaying(song)) return;
    // A song that finds the channel free, because the one before it was cut off, takes it at once. The songs asked
    // for before it would wait for that channel for good, and leave this song playing over the scenes and kings
    // that come after: they are over, and the song asked for last is the one heard.
    if (audio.IsMusicChannelFree()) audio.DropWaitingSongs();
    audio.PlaySong(song);
}

void StopSong(FishSong song) {
    GameAudio().StopSong(song, false);
}

void SwitchSpecialSong(FishSong song, bool isEnd) {
    // The end does not bring back the scene song that played before; a new one is drawn.
    if (!isEnd) return PlaySong(song);
    StopSong(song);
    PlayRandomSceneSong();
}

}  // namespace

void Cue::operator()() const {
    Play(sound);
    // A cue with one sound leaves the second as None, which Play skips.
    Play(second);
}

void SoloCue::operator()() const {
    PlayAlone(sound);
}

void SwitchCue::operator()(bool on) const {
    on ? PlayAlone(sound) : Stop(sound);
}

void EitherCue::operator()(bool on) const {
    Play(on ? whenOn : whenOff);
}

void CountCue::operator()(bool on) const {
    // The running count is stopped first so that it does not sound on under its ending.
    if (!on) Stop(count);
    Play(on ? count : ending);
}

void JPLightningKeep(bool state) {
    state ? GameAudio().PlaySound_Loop(Tidelord_JP_LightningKeep) : Stop(Tidelord_JP_LightningKeep);
}

void CoinJump(int type) {
    if (type == 1) return PlayAlone(Tidelord_CoinJump_a);
    // Types 2 to 4 become entries 0 to 2, so type 3 plays the c sound. Any other type, such as 0
    // or 5, gets the a sound, and there it may overlap itself, unlike for type 1.
    PlayEntry({{Tidelord_CoinJump_b}, {Tidelord_CoinJump_c}, {Tidelord_CoinJump_a_big}}, type - 2, Tidelord_CoinJump_a);
}

void GetFish_Count(int type) {
    if (type == 1) return PlayAlone(Tidelord_GetFish_Count_a);
    PlayEntry({{Tidelord_GetFish_Count_b}, {Tidelord_GetFish_Count_c}, {Tidelord_GetFish_Count_d}}, type - 2,
              Tidelord_GetFish_Count_a);
}

void GetFish_CountSingle(int type) {
    // Type 1 becomes index -1, which lies outside the list and so gives the a sound.
    PlayEntry({{Tidelord_GetFish_CountSingle_b}, {Tidelord_GetFish_CountSingle_c}, {Tidelord_GetFish_CountSingle_d}},
              type - 2, Tidelord_GetFish_CountSingle_a);
}

void GetFish_CountEnd(int type) {
    Play(type == 2 ? Tidelord_GetFish_CountEnd2 : Tidelord_GetFish_CountEnd);
}

void AwardTitle_Main_JellyFish(int type) {
    if (type >= 1 && type <= 3) PlayAlone(Neighbour(Tidelord_AwardTitle_Main1_Jellyfish, type - 1));
}

void AwardTitle_Start(EFishType type) {
    switch (type) {
        case EFishType::BoomCrab: return Play(Tidelord_AwardTitle_Start_Bomb);
        case EFishType::DrillCrab: return Play(Tidelord_AwardTitle_Start_Drill);
        case EFishType::HammerCrab: return Play(Tidelord_AwardTitle_Start_Hammer);
        case EFishType::JellyFish: return Play(Tidelord_AwardTitle_Start_JellyFish);
        default: return;
    }
}

void AwardTitle_Result() {
    Play(Random::Source().OneIn(3) ? Tidelord_AwardTitle1_Result : Tidelord_AwardTitle_Result);
}

void Boss_RockSkull_3AttackHit(int index) {
    // Indexes 0 to 3 give the four sounds from 01 on; any other index, negative ones too, gives
    // 05.
    Play(index >= 0 && index <= 3 ? Neighbour(Tidelord_Boss_Skeleton_3attack_01, index)
                                  : Tidelord_Boss_Skeleton_3attack_05);
}

void Boss_RockSkull_StartHit() {
    PlayOneOf(Tidelord_Boss_Voice_Skeleton_RndStartHit_01, 4);
}

void Boss_Vampire_Move(int index) {
    Play(index >= 0 && index <= 4 ? Neighbour(Tidelord_Boss_Vampire_coffin_01, index)
                                  : Tidelord_Boss_Voice_Vampire_move_01);
}

void Boss_Vampire_Slot(int index) {
    // Step 2 starts the loop and only step 3 stops it here, so a sequence that breaks off in
    // between leaves the stopping to others. Steps outside 0 to 4 are silent.
    if (index == 3) Stop(Tidelord_Boss_Vampire_slot_loop_01);
    PlayEntry({{Tidelord_Boss_Voice_Vampire_Revenge_01, Tidelord_Boss_Vampire_slot_start_01},
               {Tidelord_Boss_Vampire_slot_in_01},
               {Tidelord_Boss_Vampire_slot_loop_01},
               {Tidelord_Boss_Vampire_slot_stop_01, Tidelord_Boss_Vampire_number_zoom_01},
               {Tidelord_Boss_Vampire_slot_back_01}},
              index);
}

void Boss_Vampire_UI(int index) {
    PlayEntry({{Tidelord_Boss_Vampire_UI_in_01},
               {Tidelord_Boss_Vampire_smoke_01, Tidelord_Boss_Vampire_UI_open_01},
               {Tidelord_Boss_Vampire_UI_move_01},
               {Tidelord_Boss_Vampire_UI_close_01}},
              index);
}

void Boss_Poseidon_Wave(int index) {
    if (index >= 1 && index <= 3) Play(Neighbour(Tidelord_Boss_Poseidon_Wave1, index - 1));
}

void CrabWheel_Roll(int type) {
    if (type == 1) {
        Stop(Tidelord_Crab_Wheel_Roll_Stop);
        PlayAlone(Tidelord_Crab_Wheel_Roll_Start);
    } else if (type == 2) {
        // The loop waits until neither the start nor the stop sound is playing. A request made too
        // early is dropped, not queued, so the caller has to keep asking with type 2; repeats do
        // no harm, since PlayAlone leaves a running loop as it is.
        const bool isBusy = IsPlaying(Tidelord_Crab_Wheel_Roll_Start) || IsPlaying(Tidelord_Crab_Wheel_Roll_Stop);
        if (!isBusy) PlayAlone(Tidelord_Crab_Wheel_Roll_Loop);
    } else if (type == 3) {
        Stop(Tidelord_Crab_Wheel_Roll_Loop);
        PlayAlone(Tidelord_Crab_Wheel_Roll_Stop);
    }
}

void CrabBomb_Ex() {
    PlayOneOf(Tidelord_Crab_Bomb_Ex01, 3);
}

void CrabDrill_Hit() {
    PlayOneOf(Tidelord_Crab_Drill_Hit, 2);
}

void Dead(EFishType type) {
    for (const CatchSound& entry : kCatchSounds) {
        if (type < entry.first || type > entry.last) continue;
        PlayOneOf(entry.sound, entry.variants);
        // The count's end is added only for a boss that has an entry in the table, since this line
        // is reached only on a match.
        if (BossRange(type)) GetFish_CountEnd(1);
    }
}

void PlayNormalBGM(int number) {
    int& current = Jukebox::Get().currentNormalBGM;
    // The old song must be stopped before the number is overwritten, or there would be no record
    // of which one to stop. A number outside 1 to 10, such as 0 or 11, then becomes 1.
    StopSong(static_cast<FishSong>(current - 1));
    current = number >= 1 && number <= kSceneSongs ? number : 1;
    PlaySong(static_cast<FishSong>(current - 1));
}

void PlayRandomSceneSong() {
    // Draws 0 to 6, and PlayNormalBGM turns 0 into 1, so song 1 answers two of the seven draws.
    // The songs from 7 on are left to their own scenes.
    PlayNormalBGM(Random::Range(0, kFirstSkeletonSong));
}

FishSong GetBossOutBGMName(EFishType type, bool isEnd) {
    for (const BossSongs& songs : kBossSongs) {
        if (songs.king == type) return isEnd ? songs.end : songs.start;
    }
    // The Normal end song is kept for bosses: a type outside BossRange gets the start song even
    // when isEnd is set.
    return isEnd && BossRange(type) ? Tidelord_BossOut_Normal_BGM_End : Tidelord_BossOut_Normal_BGM_Start;
}

void PlayBossOutBGM(EFishType type, bool isEnd) {
    // Looks up the start song from the type again, so the end has to be called with the same type
    // as the start.
    if (isEnd) StopSong(GetBossOutBGMName(type, false));
    PlaySong(GetBossOutBGMName(type, isEnd));
}

void BgSwitchBGM(bool on) {
    // Switching off only stops this song. The scene song stopped when it began is not resumed, so
    // the caller has to ask for one.
    if (!on) return StopSong(Tidelord_BgSwitch_BGM);
    StopSong(static_cast<FishSong>(Jukebox::Get().currentNormalBGM - 1));
    PlaySong(Tidelord_BgSwitch_BGM);
}

void TransitionalBossScene(SceneType scene, bool keepsSongForPlainScenes) {
    constexpr SceneType kCued[] = {SceneType::FireDragon, SceneType::IceDragon, SceneType::RedDragon,
                                   SceneType::RockSkull,  SceneType::Vampire,   SceneType::GhostShip,
                                   SceneType::IcePhoenix};
    // With the flag set, a scene such as Octopus returns here and the current song plays on;
    // without it, the same scene gets a new random song but no sound. The list names the same
    // scenes as the switch below, and one added only there would stay silent whenever the flag is
    // set.
    if (keepsSongForPlainScenes && std::ranges::count(kCued, scene) == 0) return;
    if (scene == SceneType::RockSkull) {
        PlayNormalBGM(Random::Range(kFirstSkeletonSong, kVampireSong));
    } else if (scene == SceneType::Vampire) {
        PlayNormalBGM(kVampireSong);
    } else {
        PlayRandomSceneSong();
    }
    switch (scene) {
        case SceneType::FireDragon:
        case SceneType::IceDragon: return Play(Tidelord_Boss_GetDragon);
        case SceneType::RedDragon: return Play(Tidelord_Boss_RedDragon_Roar);
        case SceneType::RockSkull: return Cue{Tidelord_Boss_SkeletonTitle, Tidelord_Boss_SkeletonUp}();
        case SceneType::Vampire: Play(Tidelord_Boss_VampireTitle); return PlayOneOf(Tidelord_Boss_Voice_VampireUp1, 2);
        case SceneType::GhostShip: return Play(Tidelord_Boss_Ghostship_move_01);
        case SceneType::IcePhoenix: return Play(Tidelord_Boss_Phoenix_AttackEnd);
        default: return;
    }
}

void PlayBuddhaBGM(int index, bool isEnd) {
    // Index 0 picks the first song and any other index the second. The end must pass the same
    // index, as it stops only the song that index names.
    SwitchSpecialSong(index == 0 ? Tidelord_Buddha_BGM_01 : Tidelord_Buddha_BGM_02, isEnd);
}

void MoonRabbit_BGM(bool isEnd) {
    SwitchSpecialSong(Tidelord_MoonRabbit_BGM, isEnd);
}

}  // namespace gh::fish::MusicMessage
