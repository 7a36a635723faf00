// The game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"
#include "core/audio/SysAudioHelper.h"

namespace gh::mighty_joker {

GH_ENUM(MightyJoker_Song, MJ_MG_BGM, MJ_FG_BGM, MJ_Party_BGM);
GH_ENUM(MightyJoker_Sound, MJ_A_en, MJ_AddSpin, MJ_BigJoker, MJ_Club_en, MJ_Combo1, MJ_Combo2, MJ_Combo3, MJ_Combo4,
        MJ_Diamond_en, MJ_DrawCard, MJ_DrawSingleCard, MJ_FadeOut, MJ_FG_BankerWin, MJ_FG_Click, MJ_FG_CollectCard,
        MJ_FG_Deal01, MJ_FG_Deal02, MJ_FG_End, MJ_FG_GoldCard, MJ_FG_Multiple, MJ_FG_PlayerWin, MJ_FG_Ring, MJ_FG_Round,
        MJ_FG_Shuffle, MJ_FG_Start, MJ_FlipCard, MJ_freegame_board_voice1_en, MJ_freegame_board_voice2_en, MJ_Heart_en,
        MJ_J_en, MJ_K_en, MJ_Opening, MJ_Q_en, MJ_Rate2_en, MJ_Rate3_en, MJ_Rate4_en, MJ_Rate5_en, MJ_Rate6_en,
        MJ_Rate10_en, MJ_scatter_hit_voice_en, MJ_NearWin, MJ_PlayerWin1, MJ_PlayerWin2, MJ_prewin_voice1_en,
        MJ_prewin_voice2_en, MJ_RewardBlink, MJ_Scatter_rotate, MJ_Scatter1, MJ_Scatter2, MJ_Scatter3, MJ_Spade_en,
        MJ_Spin, MJ_Win3Card_1_en, MJ_Win3Card_2_en, MJ_Win3Card_3_en);

using enum MightyJoker_Song;
using enum MightyJoker_Sound;

// The sound board: one operation per event of the game, each naming its clip.
namespace sound {

void StopBGM();
// The n-th scatter of a spin has landed; the third also calls out.
void ScatterSE(int landed);
// A step won with one card alone.
void SingleAwardVoice(int card);
// A step won with several cards: one of three calls.
void MultiplyAwardVoice();
void ComboSE(int combo);
// The ladder has climbed to this value.
void MultiplyVoice(int value);

}  // namespace sound
}  // namespace gh::mighty_joker
