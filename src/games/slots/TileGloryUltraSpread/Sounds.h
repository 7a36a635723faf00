// The game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::tile_glory {

// Names the game's songs, its sound effects and the suits of its tiles as three separate enums,
// with no logic of its own. Songs stand apart from effects, so a value's type tells which of the
// two it is.
GH_ENUM(TileGloryUltraSpread_Song, TGUS_bgm_none, TGUS_bgm_normal, TGUS_bgm_bonus);
// The spelling follows the clips that content.json makes, trriger and supperscatter included, so a
// name changes here only together with its clip.
GH_ENUM(TileGloryUltraSpread_Sound, TGUS_snd_card_allbingo_Man, TGUS_snd_card_allbingo_Woman, TGUS_snd_card_bingo,
        TGUS_snd_card_bingo_2, TGUS_snd_card_bingo_3, TGUS_snd_card_bingo_4, TGUS_snd_card_bingo_character,
        TGUS_snd_card_bingo_dot, TGUS_snd_card_bingo_bamboo, TGUS_snd_card_bingo_dragon, TGUS_snd_card_bingo_to_wild,
        TGUS_snd_coin_rise, TGUS_snd_reel_stop, TGUS_snd_odds_double, TGUS_snd_odds_triple, TGUS_snd_odds_quad,
        TGUS_snd_odds_penta, TGUS_snd_odds_sextuple, TGUS_snd_odds_tentimes, TGUS_snd_two_bamboo, TGUS_snd_five_bamboo,
        TGUS_snd_two_dot, TGUS_snd_three_dot, TGUS_snd_five_dot, TGUS_snd_eight_character, TGUS_snd_white_dragon,
        TGUS_snd_green_dragon, TGUS_snd_red_dragon, TGUS_snd_gong_voice, TGUS_snd_scatter_appear,
        TGUS_snd_scatter_trriger, TGUS_snd_ready_hand, TGUS_snd_prepare_scatter2, TGUS_snd_freegame_start2,
        TGUS_snd_freegame_supperscatter, TGUS_snd_freegame_dragon, TGUS_snd_freegame_end3, TGUS_snd_buy_indepgame,
        TGUS_snd_click_buypanel);

// The suits, for the sound of a step whose winning tiles share one.
GH_ENUM(TileGloryUltraSpread_SymbolType, None, 萬, 筒, 條, 三元);

}  // namespace gh::tile_glory
