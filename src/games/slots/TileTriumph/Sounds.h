// The game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::tile_triumph {

// TT_bgm_none is an entry of its own beside the two songs, so that playing no song can be asked
// for like any other.
GH_ENUM(TileTriumph_Song, TT_bgm_none, TT_bgm_normal, TT_bgm_bonus);
// The clips from TT_snd_two_bamboo on follow the tile numbers of Rules.h from 1 to 7, but
// TT_snd_fat stands between those of tiles 7 and 8. Adding a tile number to the first clip thus
// fits up to 發財 and misses 紅中.
GH_ENUM(TileTriumph_Sound, None, TT_snd_bonus_intro, TT_snd_bonus_again, TT_snd_card_bingo_to_wild, TT_snd_card_text,
        TT_snd_coin_rise, TT_snd_dragon_appear, TT_snd_freegame_end, TT_snd_reel_fast, TT_snd_reel_spin,
        TT_snd_reel_stop, TT_snd_reel_stop1, TT_snd_reel_stop2, TT_snd_reel_stop3, TT_snd_reel_stop4, TT_snd_reel_stop5,
        TT_snd_reel_stop5_Middle, TT_snd_reel_stop5_Loudly, TT_snd_scatter_appear_1, TT_snd_scatter_appear_2,
        TT_snd_scatter_appear_3, TT_snd_scatter_appear_4, TT_snd_scatter_appear_5, TT_snd_scatter_trriger,
        TT_snd_wild_hit, TT_snd_two_bamboo, TT_snd_five_bamboo, TT_snd_three_dot, TT_snd_five_dot,
        TT_snd_eight_character, TT_snd_white_dragon, TT_snd_green_dragon, TT_snd_fat, TT_snd_red_dragon,
        TT_snd_gold_dragon, TT_snd_well_done, TT_snd_great, TT_snd_amazing, TT_snd_Excellent, TT_snd_get_freegame,
        TT_snd_get_freegame_again, TT_snd_you_win, TT_snd_big_win, TT_snd_mega_win, TT_snd_super_win,
        TT_snd_buy_indepgame, TT_snd_click_buyPanel);

// The praise of a step's longest way, and of a free game won.
GH_ENUM(TileTriumph_BingoSound, None, 做得好, 好極了, 了不起, 不可思議, 恭喜獲得免費遊戲, 再次獲得免費遊戲);

}  // namespace gh::tile_triumph
