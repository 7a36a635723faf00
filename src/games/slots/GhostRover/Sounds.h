// The game's clips, as content.json makes them, and the ways of choosing among them.
#pragma once

#include <map>

#include "base/Enum.h"
#include "core/audio/SysAudioHelper.h"

namespace gh::ghost_rover {

GH_ENUM(GhostRover_Song, bgm_base, bgm_free1, bgm_free2, bgm_respin, bgm_wheel);
GH_ENUM(GhostRover_Sound, None, bigwin_vo1, bigwin_vo2, board_free_enter_close, board_free_enter_open,
        board_free_enter_vo1, board_free_enter_vo2, board_free_enter_vo3, board_free_exit_close, board_free_exit_open,
        board_free_exit_vo1, board_free_exit_vo2, board_free_exit_vo3, board_free_exit_vo5, board_respin_enter_close,
        board_respin_enter_open, board_respin_enter_vo1, board_respin_enter_vo2, board_respin_exit_vo1,
        board_respin_exit_vo2, bonus_appear, bonus_show, bonus_wild_appear, dianchang, jackpot_board,
        jackpot_board_close, jackpot_board_multi, jackpot_grand_vo1, jackpot_major_vo1, jackpot_mini_vo1,
        jackpot_minor_vo1, meter_levelup1, meter_levelup2, meter_levelup3, meter_levelup4, meter_levelup5, meter_res1,
        meter_res2, meter_show1, meter_show2, meter_show3, nearmiss1, nearmiss2, nearmiss3, nearmiss4, nearmiss5,
        nearmiss6, reel_notify1, reel_stop, respin_board_1, respin_board_2, respin_board_3, respin_board_4,
        respin_board_5, respin_board_appear, respin_board_change, respin_bonus_change, respin_boost_show,
        respin_boost_start, respin_fly, respin_grand_show, respin_jackpot_jiesuan, respin_jackpot_res, respin_lizheng,
        respin_multi_added_x2, respin_multi_added_x3, respin_multi_added_x4, respin_multi_added_x5, respin_notify,
        respin_pots_added, respin_pots_jiesuan, respin_pots_res, respin_reel_full, respin_reset_3, respin_wheel_spin,
        respin_wheel_stop, respin_wheel_vo1, respin_wheel_vo2, scatter_appear, scatter_collect, scatter_res,
        sticky_wild_appear, sticky_wild_lizheng, welcome, welcome_vo1, welcome_vo2, welcome_vo3, welcome_vo4,
        wild_appear, wild_to_bonus, winvo1, winvo2, winvo3, winvo4, winvo5, winvo6, winvo7, winvo8);

using enum GhostRover_Song;
using enum GhostRover_Sound;

namespace music {

void Play(GhostRover_Sound sound);
// Of the clips from `first` to `last`: one at random; the one of that number, counted from 1, if there is one.
void PlayAny(GhostRover_Sound first, GhostRover_Sound last);
void PlayNumber(GhostRover_Sound first, GhostRover_Sound last, int number);

// Unless it is playing already.
void BGMCtrl(GhostRover_Song song);
// The base game's song, or one of the free game's two.
void PlayGameSong(bool freeGame);

// For symbols that land together.
class OncePerFrame {
public:
    void Play(GhostRover_Sound sound);

private:
    std::map<GhostRover_Sound, double> playedAt_;
};

}  // namespace music
}  // namespace gh::ghost_rover
