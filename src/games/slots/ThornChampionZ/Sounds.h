// The game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"
#include "core/audio/SysAudioHelper.h"

namespace gh::thorn_champion {

GH_ENUM(ThornChampionZ_Song, TCZ_bgm_base, TCZ_bgm_free);
GH_ENUM(ThornChampionZ_Sound, TCZ_welcome, TCZ_reel_roll, TCZ_reel_stop, TCZ_reel_notify1, TCZ_reel_notify2,
        TCZ_reel_notify3, TCZ_scatter_appear1, TCZ_scatter_show, TCZ_bud_appear, TCZ_bud_change_blue,
        TCZ_bud_change_pink, TCZ_bud_change_red, TCZ_bud_change_golden, TCZ_dianchang, TCZ_flower_pre,
        TCZ_flower_show_blue, TCZ_flower_show_pink, TCZ_flower_show_red, TCZ_flower_show_golden, TCZ_board_roseleft,
        TCZ_board_goldenrose, TCZ_jiesuan_jackpot, TCZ_jackpot_mini_vo2, TCZ_jackpot_minor_vo2, TCZ_jackpot_major_vo2,
        TCZ_jackpot_mega_vo2, TCZ_jackpot_grand_vo2, TCZ_jackpot_close, TCZ_win_base, TCZ_win_base_end, TCZ_win_small,
        TCZ_win_small_end, TCZ_bigwin, TCZ_free_jiesuan_res_free, TCZ_board_free_enter_open, TCZ_board_free_enter_close,
        TCZ_guodu, TCZ_board_free_exit_open, TCZ_board_free_exit_close, TCZ_board_free_extra, TCZ_board_free_extra_fly,
        TCZ_board_free_extra_res, TCZ_meter_fly, TCZ_meter_levelup, TCZ_meter_res, TCZ_meter_show);

using enum ThornChampionZ_Song;
using enum ThornChampionZ_Sound;

}  // namespace gh::thorn_champion
