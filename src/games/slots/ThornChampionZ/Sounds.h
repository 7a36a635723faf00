// The game's clips, as content.json makes them, and the choices among them: which notice, landing or prize sound an
// event takes, and which of a run of voices speaks.
#pragma once

#include "base/Enum.h"
#include "core/audio/SysAudioHelper.h"
#include "games/slots/ThornChampionZ/Rules.h"

namespace gh::thorn_champion {

GH_ENUM(ThornChampionZ_Song, TCZ_bgm_base, TCZ_bgm_free);
GH_ENUM(ThornChampionZ_Sound, TCZ_welcome, TCZ_reel_roll, TCZ_reel_stop, TCZ_reel_notify1, TCZ_reel_notify2,
        TCZ_reel_notify3, TCZ_scatter_appear1, TCZ_scatter_appear2, TCZ_scatter_appear3, TCZ_scatter_appear4,
        TCZ_scatter_appear5, TCZ_scatter_show, TCZ_bud_appear, TCZ_bud_change_blue, TCZ_bud_change_pink,
        TCZ_bud_change_red, TCZ_bud_change_golden, TCZ_bud_pot_blue, TCZ_bud_pot_golden, TCZ_bud_pot_pink,
        TCZ_bud_jackpot_blue, TCZ_bud_jackpot_golden, TCZ_bud_jackpot_pink, TCZ_bud_jackpot_red, TCZ_dianchang,
        TCZ_flower_pre, TCZ_flower_show_blue, TCZ_flower_show_pink, TCZ_flower_show_red, TCZ_flower_show_golden,
        TCZ_board_roseleft, TCZ_board_goldenrose, TCZ_jiesuan_jackpot, TCZ_jackpot_mini_vo2, TCZ_jackpot_minor_vo2,
        TCZ_jackpot_major_vo2, TCZ_jackpot_mega_vo2, TCZ_jackpot_grand_vo2, TCZ_jackpot_close, TCZ_win_base,
        TCZ_win_base_end, TCZ_win_small, TCZ_win_small_end, TCZ_bigwin, TCZ_free_jiesuan_res_free,
        TCZ_board_free_enter_open, TCZ_board_free_enter_close, TCZ_guodu, TCZ_board_free_exit_open,
        TCZ_board_free_exit_close, TCZ_board_free_extra, TCZ_board_free_extra_fly, TCZ_board_free_extra_res,
        TCZ_meter_fly, TCZ_meter_levelup, TCZ_meter_res, TCZ_meter_show, TCZ_welcome_vo1, TCZ_welcome_vo2,
        TCZ_welcome_vo3, TCZ_welcome_vo4, TCZ_nearmiss1, TCZ_nearmiss2, TCZ_nearmiss3, TCZ_nearmiss4, TCZ_nearmiss5,
        TCZ_nearmiss6, TCZ_nearmiss7, TCZ_nearmiss8, TCZ_nearmiss9, TCZ_board_free_enter_vo1, TCZ_board_free_enter_vo2,
        TCZ_board_free_exit_vo1, TCZ_board_free_exit_vo2, TCZ_meter_show_vo1, TCZ_meter_show_vo2, TCZ_meter_show_vo3,
        TCZ_meter_show_vo4, TCZ_winvo1, TCZ_winvo2, TCZ_winvo3, TCZ_winvo4, TCZ_winvo5, TCZ_winvo6, TCZ_winvo7,
        TCZ_winvo8, TCZ_winvo9, TCZ_winvo10, TCZ_winvo11, TCZ_winvo12, TCZ_bigwinvo1, TCZ_bigwinvo2, TCZ_bigwinvo3,
        TCZ_bigwinvo4, TCZ_bigwinvo5, TCZ_bigwinvo6, TCZ_bigwinvo7, TCZ_bigwinvo8);

using enum ThornChampionZ_Song;
using enum ThornChampionZ_Sound;

// What an opened rose shows: a credit, a jackpot or free games.
enum class TCZ_AwardMode { Credit = 1, Jackpot, FreeGames };

// The notice of a held reel, by the scatters before it: none for one or none, the higher notices for three and four.
AudioTag ReelDelaySound(int scatters);
// A landing scatter's sound, by the scatters up to its reel: two to five have their own.
ThornChampionZ_Sound ScatterAppearSound(int scatters);
// An opened rose's sound, by its colour and what it shows. A red rose's credit sounds as a pink one's.
ThornChampionZ_Sound BudAwardSound(TCZ_RoseType type, TCZ_AwardMode mode);

namespace music {

void Play(ThornChampionZ_Sound sound);
// One of the run from `first` to `last`, at random.
void PlayAny(ThornChampionZ_Sound first, ThornChampionZ_Sound last);

// The greeting and one of its four voices.
void Welcome();
// A round that stops with two scatters: one of nine.
void NearMiss();
// One voice in two rounds.
void WinVoice();
void BigWinVoice();
void FreeEnter();
void FreeExit();
// As the full meter blooms.
void RoseBloom();

}  // namespace music
}  // namespace gh::thorn_champion
