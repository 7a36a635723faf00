// The sound events of the fish games. Game code names an event, never a clip: `MusicMessage::Gun_Shoot()`,
// `MusicMessage::Gun_Lightning(true)`.
#pragma once

#include "games/fish/Sounds.h"
#include "games/fish/rules/Types.h"

namespace gh::fish::MusicMessage {

// Plays one sound, or two together.
struct Cue {
    // A cue holds sounds and nothing else, no handle to what it started, so it can't later stop or
    // adjust one particular play.
    FishSound sound;
    // Cues that name one sound leave this at None: Gun_Shoot has only Tidelord_GunShoot, while
    // Boss_RedDragon_DragonBall fills in both. The initialisers go by position, so a member put
    // before this one would shift those of the two-sound cues.
    FishSound second = FishSound::None;
    // It has to be const, since the events below are constexpr objects and are called directly.
    void operator()() const;
};

// Plays unless it is playing.
struct SoloCue {
    // With only the sound to go by, the cue can't tell which event started a play. Two events that
    // name the same sound can therefore hold each other back.
    FishSound sound;
    void operator()() const;
};

// On: plays unless it is playing. Off: stops it.
struct SwitchCue {
    // Off names the sound, not a play of it. Where another event uses the same sound, as
    // Electricity and CrabHammer_Lightning do, an off from one concerns the other as well.
    FishSound sound;
    void operator()(bool on) const;
};

// Plays one sound for on, and another for off.
struct EitherCue {
    // Both members have the same type and are filled by position, so swapped initialisers would
    // still compile. `GunSwitch(true)` takes the first, Tidelord_GunSwitch_On, and
    // `GunSwitch(false)` the second. Where off must also cut the first sound, CountCue is the type
    // that does so.
    FishSound whenOn, whenOff;
    void operator()(bool on) const;
};

// Off cuts the count short, and plays its ending.
struct CountCue {
    // The counting sound comes first and its ending second: `CoinCount(false)` cuts
    // Tidelord_CoinCount and plays Tidelord_CoinStop.
    FishSound count, ending;
    void operator()(bool on) const;
};

// Each event is an object whose call operator does the work, so `Gun_Shoot()` reads like a
// function call. The type sets both the arguments and the behaviour: Cue and SoloCue take nothing,
// the other three take a bool. Changing a Cue to a SwitchCue stops its callers from compiling, but
// changing it to a SoloCue compiles unnoticed and drops the calls that come while the sound plays.
inline constexpr Cue Gun_Shoot{FishSound::Tidelord_GunShoot};
inline constexpr Cue Gun_LockTarget{FishSound::Tidelord_GunShoot_LockTarget};
inline constexpr Cue Gun_Boom{FishSound::Tidelord_GunBoom};
inline constexpr Cue Gun_Tiger{FishSound::Tidelord_GunTiger};
inline constexpr Cue FreeBullet{FishSound::Tidelord_FreeBullet};
inline constexpr Cue BetSwitch{FishSound::Tidelord_BetSwitch};
inline constexpr Cue MaxBetSwitch{FishSound::Tidelord_MaxBetSwitch};
inline constexpr Cue AddScore_GetWhale{FishSound::Tidelord_GetWhale_End};
inline constexpr Cue BossCoinJump{FishSound::Tidelord_GetBigFish_BossCoin};
inline constexpr Cue StarAward{FishSound::Tidelord_AwardTitle_Star};
inline constexpr Cue AwardTitle_SpecialFish{FishSound::Tidelord_AwardTitle_SpecialFish};
inline constexpr Cue CrabDrill_AddGunMove{FishSound::Tidelord_Crab_Drill_AddGunMove};
inline constexpr Cue CrabDrill_Shoot{FishSound::Tidelord_Crab_Drill_Shoot};
inline constexpr Cue CrabDrill_ReadyBomb{FishSound::Tidelord_Crab_Drill_ReadyBomb};
inline constexpr Cue CrabDrill_Bomb{FishSound::Tidelord_Crab_Drill_Bomb};
inline constexpr Cue CrabDrill_Bound{FishSound::Tidelord_Crab_Drill_Bound};
inline constexpr Cue CrabHammer_Attack{FishSound::Tidelord_Crab_Hammer_Attack};
inline constexpr Cue CrabHammer_StandBy{FishSound::Tidelord_Crab_Hammer_StandBy};
inline constexpr Cue CrabHammer_Wave{FishSound::Tidelord_Crab_Hammer_Wave};
inline constexpr Cue CrabRainbowGun_Shoot{FishSound::Tidelord_Crab_RainbowGun_Shoot};
inline constexpr Cue CrabWheel_Max{FishSound::Tidelord_Crab_Wheel_Max};
inline constexpr Cue CrabWheel_MaxAward{FishSound::Tidelord_Crab_Wheel_MaxAward};
inline constexpr Cue CrabWheel_Score{FishSound::Tidelord_Crab_Wheel_Score};
inline constexpr Cue Boss_Explos{FishSound::Tidelord_Boss_Explos};
inline constexpr Cue Boss_Crocodile_Bite{FishSound::Tidelord_Boss_Crocodile_Bite};
inline constexpr Cue Boss_Crocodile_Frog{FishSound::Tidelord_Boss_Crocodile_Frog};
inline constexpr Cue Boss_Crocodile_Splash{FishSound::Tidelord_Boss_Crocodile_Splash};
// A SoloCue among the plain cues: a second tip that comes while the first still sounds does not
// start it again.
inline constexpr SoloCue Tip{FishSound::Tidelord_Tip};
inline constexpr Cue CrocodileSceneOP{FishSound::Tidelord_Scene_CrocodileOP};
// Shares its sound with Boss_Phoenix_Attack, so replacing that sound changes both events.
inline constexpr Cue Boss_DragonTurtle_SpinStop{FishSound::Tidelord_Boss_Phoenix_Attack};
inline constexpr Cue Boss_Mermaid_Kiss{FishSound::Tidelord_Boss_Mermaid_Kiss};
inline constexpr Cue Boss_Mermaid_Attack{FishSound::Tidelord_Boss_Mermaid_Attack};
inline constexpr Cue Boss_Phoenix_Count{FishSound::Tidelord_Boss_Phoenix_Count};
inline constexpr Cue Boss_Phoenix_CountEnd{FishSound::Tidelord_Boss_Phoenix_CountEnd};
inline constexpr Cue Boss_Phoenix_CountSingle{FishSound::Tidelord_Boss_Phoenix_CountSingle};
inline constexpr Cue Boss_Phoenix_Attack{FishSound::Tidelord_Boss_Phoenix_Attack};
// The phoenix's death and the ice phoenix's attack, Boss_icePhoenix_Attack, use this one sound.
inline constexpr Cue Boss_Phoenix_Dead{FishSound::Tidelord_Boss_Phoenix_AttackEnd};
inline constexpr Cue Boss_Phoenix_Fly{FishSound::Tidelord_Boss_Phoenix_Fly};
inline constexpr Cue Boss_RedDragon_Roar{FishSound::Tidelord_Boss_RedDragon_Roar};
inline constexpr Cue Boss_RedDragon_Result{FishSound::Tidelord_Boss_RedDragon_Result};
inline constexpr Cue Boss_RedDragon_OutFire{FishSound::Tidelord_Boss_RedDragon_OutFire};
inline constexpr Cue Boss_ThunderDragon_Explode{FishSound::Tidelord_Boss_ThunderDragon_Explode};
inline constexpr Cue Boss_ThunderDragon_ExplodeEnd{FishSound::Tidelord_Boss_ThunderDragon_ExplodeEnd};
inline constexpr Cue Boss_icePhoenix_Attack{FishSound::Tidelord_Boss_Phoenix_AttackEnd};
inline constexpr Cue Boss_icePhoenix_Shoot{FishSound::Tidelord_Boss_IcePhoenix_Shoot};
inline constexpr Cue Boss_icePhoenix_Explos{FishSound::Tidelord_Boss_IcePhoenix_IceExplos};
inline constexpr Cue Boss_RockSkull_Fire{FishSound::Tidelord_Boss_Skeleton_Fire};
inline constexpr Cue Boss_RockSkull_Collect{FishSound::Tidelord_Boss_Skeleton_collect};
inline constexpr Cue Boss_GhostShip_Move{FishSound::Tidelord_Boss_Ghostship_move_01};
inline constexpr Cue Boss_GhostShip_AttackEnd{FishSound::Tidelord_Boss_Ghostship_attackend_01};
// Three events name Tidelord_CritKingSquid_Coin: this one, SpecialFish_CritKingSquid_Coin and
// Boss_Coin. The first two start it at every call, and Boss_Coin only when it is not playing.
inline constexpr Cue Boss_Coin_Repeat{FishSound::Tidelord_CritKingSquid_Coin};
inline constexpr Cue Boss_GoldenSpiderCrab_ChangeType{FishSound::Tidelord_Boss_GoldenSpiderCrab_ChangeType};
inline constexpr Cue Boss_GoldenSpiderCrab_FinalTitle{FishSound::Tidelord_Boss_GoldenSpiderCrab_FinalTitle};
inline constexpr Cue Boss_GoldenSpiderCrab_Ball{FishSound::Tidelord_Boss_GetGoldenSpiderCrab_Ball};
inline constexpr Cue Boss_GetGoldenSpiderCrab_Star{FishSound::Tidelord_Boss_GetGoldenSpiderCrab_Star};
inline constexpr Cue Boss_GetGoldenSpiderCrab_DeductHP{FishSound::Tidelord_Boss_GetGoldenSpiderCrab_DeductHP};
inline constexpr Cue SpecialFish_GeneralLobster_Coin{FishSound::Tidelord_GeneralLobster_Coin};
inline constexpr Cue SpecialFish_GeneralLobster_Explos{FishSound::Tidelord_GeneralLobster_Explos};
inline constexpr Cue SpecialFish_GeneralLobster_Magic{FishSound::Tidelord_GeneralLobster_Magic};
inline constexpr Cue SpecialFish_CritKingSquid_Coin{FishSound::Tidelord_CritKingSquid_Coin};
inline constexpr Cue SpecialFish_CritKingSquid_Spalsh{FishSound::Tidelord_CritKingSquid_Spalsh};
inline constexpr Cue SpecialFish_CritKingSquid_ReadySpalsh{FishSound::Tidelord_CritKingSquid_ReadySpalsh};
inline constexpr Cue AwardTitle_LightningChain{FishSound::Tidelord_AwardTitle_LightningChain};
inline constexpr Cue SpecialFish_Vortex_Main{FishSound::Tidelord_Vortex_Main};
inline constexpr Cue AwardTitle_Vortex{FishSound::Tidelord_AwardTitle_Vortex};
inline constexpr Cue SpecialFish_Buddha_Catch{FishSound::Tidelord_Buddha_Catch};
inline constexpr Cue SpecialFish_Buddha_Dig{FishSound::Tidelord_Buddha_Dig};
inline constexpr Cue SpecialFish_Buddha_Draw_Coin{FishSound::Tidelord_Buddha_Draw_Coin};
inline constexpr Cue SpecialFish_Buddha_ShowBag{FishSound::Tidelord_Buddha_Show_Bag};
inline constexpr Cue SpecialFish_Buddha_UICombine{FishSound::Tidelord_Buddha_UICombine};
inline constexpr Cue SpecialFish_Buddha_UIConmbineImpact{FishSound::Tidelord_Buddha_Light};
inline constexpr Cue AwardTitle_Buddha{FishSound::Tidelord_Buddha_Title};
// Despite the BGM in its name this is a FishSound played by a Cue, not a FishSong, so the song
// functions at the end of this header don't deal with it.
inline constexpr Cue JpWin{FishSound::Tidelord_JP_BGM};
inline constexpr Cue JpBorn{FishSound::Tidelord_JP_Born};
inline constexpr Cue JPLightningBoom{FishSound::Tidelord_JP_LightningBoom};
inline constexpr Cue JPMoneyTextJump{FishSound::Tidelord_JP_MoneyTextJump};
inline constexpr Cue BuddhaPalm_Attack{FishSound::Tidelord_BuddhaPalm_Attack};
inline constexpr Cue BuddhaPalm_Count{FishSound::Tidelord_BuddhaPalm_Count};
inline constexpr Cue BuddhaPalm_Full{FishSound::Tidelord_BuddhaPalm_Full};
inline constexpr Cue BuddhaPalm_Use{FishSound::Tidelord_BuddhaPalm_Use};
inline constexpr Cue SpecialAward_Appear{FishSound::Tidelord_SpecialAward_Appear};
inline constexpr Cue SpecialAward_Result{FishSound::Tidelord_SpecialAward_Result};
inline constexpr Cue MoonRabbit_Chioce{FishSound::Tidelord_MoonRabbit_Chioce};
inline constexpr Cue MoonRabbit_Get{FishSound::Tidelord_MoonRabbit_Get};
inline constexpr Cue DragonBoat_Award{FishSound::Tidelord_DragonBoat_Award};
inline constexpr Cue DragonBoat_BigAward{FishSound::Tidelord_DragonBoat_BigAward};
inline constexpr Cue DanceLion_Award{FishSound::Tidelord_DanceLion_Award};
inline constexpr Cue DanceLion_Award2{FishSound::Tidelord_DanceLion_Award2};
// From here on come the cues that fill in `second`; one call starts both sounds.
inline constexpr Cue Boss_RedDragon_DragonBall{FishSound::Tidelord_Boss_RedDragon_DragonBall_Explode,
                                               FishSound::Tidelord_Boss_RedDragon_DragonBall_Scale};
inline constexpr Cue Boss_RedDragon_FinalAttack{FishSound::Tidelord_Boss_RedDragon_FinalAttack,
                                                FishSound::Tidelord_Boss_RedDragon_FinalAttack_Explode};
inline constexpr Cue Boss_RockSkull_RockOn{FishSound::Tidelord_Boss_Skeleton_banner,
                                           FishSound::Tidelord_Boss_Voice_Skeleton_RockOn};
inline constexpr Cue Boss_RockSkull_AwakenEnd{FishSound::Tidelord_Boss_Skeleton_happy,
                                              FishSound::Tidelord_Boss_Voice_Skeleton_end};

// Calls that come in quick succession are heard as one: three of them during a single play of the
// sound start it once.
inline constexpr SoloCue AddScore{FishSound::Tidelord_AddScore};
inline constexpr SoloCue CrabDrill_Fly{FishSound::Tidelord_Crab_Drill_Fly};
inline constexpr SoloCue CrabWheel_Roll_Next{FishSound::Tidelord_Crab_Wheel_Roll_Next};
inline constexpr SoloCue Electricity{FishSound::Tidelord_LightningBall_Electricity};
inline constexpr SoloCue Boss_RedDragon_BreatheFire{FishSound::Tidelord_Boss_RedDragon_BreatheFire};
// Boss_Coin_Repeat with the same sound but without overlap; choose between the two by whether
// coins that come close together should each be heard.
inline constexpr SoloCue Boss_Coin{FishSound::Tidelord_CritKingSquid_Coin};

// On may be repeated while the state lasts, since a sound that is playing is left alone. Whoever
// turns it on must also see to the off, on every way out of that state, if the sound is to be cut.
inline constexpr SwitchCue Gun_Lightning{FishSound::Tidelord_GunShoot_Lacer};
// The bomb's warning: it has to go on sounding through every hop and fuse until the last burst,
// which the table test checks frame by frame.
inline constexpr SwitchCue AwardTitle_Main_Bomb{FishSound::Tidelord_AwardTitle_Main_Bomb};
// A drill that fires by itself leaves this sound playing past its shot, and the table test expects
// that, so an off at the moment of the shot would break it.
inline constexpr SwitchCue CrabDrill_ReadyShoot{FishSound::Tidelord_Crab_Drill_ReadyShoot};
inline constexpr SwitchCue CrabHammer_Lightning{FishSound::Tidelord_LightningBall_Electricity};
// A catch must not switch this off: the spin sound that is under way then plays out.
inline constexpr SwitchCue Boss_DragonTurtle_Spin{FishSound::Tidelord_Boss_DragonTurtle_Spin};

inline constexpr EitherCue GunSwitch{FishSound::Tidelord_GunSwitch_On, FishSound::Tidelord_GunSwitch_Off};
inline constexpr EitherCue Boss_RockSkull_Appear{FishSound::Tidelord_Boss_Skeleton_in,
                                                 FishSound::Tidelord_Boss_Skeleton_out};
inline constexpr EitherCue SpecialFish_LightningChain_Circ{FishSound::Tidelord_LightningChain_Circ,
                                                           FishSound::Tidelord_LightningChain_CircEnd};
inline constexpr EitherCue SpecialFish_LightningChain_Shoot{FishSound::Tidelord_LightningChain_Shoot,
                                                            FishSound::Tidelord_LightningChain_ShootEnd};
inline constexpr EitherCue SpecialFish_Buddha_Declare{FishSound::Tidelord_Buddha_Declare_Show,
                                                      FishSound::Tidelord_Buddha_Declare_Close};
// The bool picks one of two variants here: true plays Tidelord_Buddha_Draw_Carp_01 and false plays
// 02. Boss events such as Boss_RockSkull_Appear use it for coming and going instead.
inline constexpr EitherCue SpecialFish_Buddha_Draw_Carp{FishSound::Tidelord_Buddha_Draw_Carp_01,
                                                        FishSound::Tidelord_Buddha_Draw_Carp_02};
inline constexpr EitherCue SpecialFish_Buddha_Draw_Dragon{FishSound::Tidelord_Buddha_Draw_Dragon_01,
                                                          FishSound::Tidelord_Buddha_Draw_Dragon_02};
inline constexpr EitherCue SpecialAward_Loop{FishSound::Tidelord_SpecialAward_Loop,
                                             FishSound::Tidelord_SpecialAward_Loop_End};

// Every on needs its off when the counting is over, since the off is what brings the ending sound.
inline constexpr CountCue CoinCount{FishSound::Tidelord_CoinCount, FishSound::Tidelord_CoinStop};
inline constexpr CountCue Boss_Vampire_Slot_Count{FishSound::Tidelord_Boss_Vampire_slot_count_loop_02,
                                                  FishSound::Tidelord_Boss_Vampire_slot_count_end_02};
inline constexpr CountCue Boss_Vampire_UI_Count{FishSound::Tidelord_Boss_Vampire_UI_count_loop_01,
                                                FishSound::Tidelord_Boss_Vampire_UI_count_end_01};

// Events that don't fit one of the five cue types are ordinary functions. They are called in the
// same way, so an event can change from one form to the other without a change to its callers, as
// long as its arguments stay the same.
void JPLightningKeep(bool state);
void CoinJump(int type);
void GetFish_Count(int type);
void GetFish_CountSingle(int type);
void GetFish_CountEnd(int type);
void AwardTitle_Main_JellyFish(int type);
// Takes the fish's kind, not the number by which a table's server knows it. An int doesn't convert
// to EFishType, so such a number has to be translated first.
void AwardTitle_Start(EFishType type);
void AwardTitle_Result();
void Boss_RockSkull_3AttackHit(int index);
void Boss_RockSkull_StartHit();
void Boss_Vampire_Move(int index);
void Boss_Vampire_Slot(int index);
void Boss_Vampire_UI(int index);
void Boss_Poseidon_Wave(int index);
// 1 starts, 2 keeps it rolling, 3 stops.
void CrabWheel_Roll(int type);
// The caller can't say which sound is meant. A bomb's bursts are heard as Tidelord_Crab_Bomb_Ex01,
// Ex02 or Ex03, so the table test adds up all three to count them.
void CrabBomb_Ex();
void CrabDrill_Hit();
// The catch sound of a fish.
void Dead(EFishType type);

// Scene songs count from 1 to 10; any other number is the first.
void PlayNormalBGM(int number);
void PlayRandomSceneSong();
// Gives the song without playing it, so that other code can ask whether it has been heard.
FishSong GetBossOutBGMName(EFishType type, bool isEnd);
// Called twice for one awakening: with false for its song, then with true for its closing one. For
// King_RedDragon these are Tidelord_BossOut_RedDragon_BGM_Start and
// Tidelord_BossOut_RedDragon_BGM_End. The bool runs against that of BgSwitchBGM, where true is the
// beginning. The scene's song doesn't come back by this call; PlayNormalBGM asks for it
// afterwards.
void PlayBossOutBGM(EFishType type, bool isEnd);
// The song and cue of a change to this scene. A scene without a cue of its own changes the song, unless it keeps it.
void TransitionalBossScene(SceneType scene, bool keepsSongForPlainScenes = false);
// On: the current scene song stops, and the song of a change of scene plays. Off: that song stops.
void BgSwitchBGM(bool on);
void PlayBuddhaBGM(int index, bool isEnd);
void MoonRabbit_BGM(bool isEnd);

}  // namespace gh::fish::MusicMessage
