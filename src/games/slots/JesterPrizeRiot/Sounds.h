// The game's clips, as content.json makes them, and those that are chosen by a rule.
#pragma once

#include "base/Enum.h"
#include "core/audio/SysAudioHelper.h"

namespace gh::jester_prize_riot {

// The three bonus songs must stay together and in this order, since FreeGameBGM adds the scatters
// above three to the first.
GH_ENUM(JesterPrizeRiot_Song, JPR_bgm_bonus_1, JPR_bgm_bonus_2, JPR_bgm_bonus_3, JPR_bgm_normal_reel, JPR_bgm_nospin);
// Order matters here. The opening, spin delay, scatter appear and both multi sets are picked by
// their distance from the first clip, so a name put inside a set shifts the choice.
// JPR_snd_payout_3 and JPR_snd_payout_4 must also stay after JPR_snd_payout_1 and
// JPR_snd_payout_2.
GH_ENUM(JesterPrizeRiot_Sound, JPR_snd_bear, JPR_snd_bonus_ending_1, JPR_snd_bonus_opening_1, JPR_snd_bonus_opening_2,
        JPR_snd_bonus_opening_3, JPR_snd_bonus_retriggered, JPR_snd_boxcoin, JPR_snd_bridge, JPR_snd_buy,
        JPR_snd_buy_close, JPR_snd_buy_open, JPR_snd_coin_loop, JPR_snd_coin_pop, JPR_snd_elephant, JPR_snd_high,
        JPR_snd_hit_1, JPR_snd_mega_reel, JPR_snd_mega_stop, JPR_snd_multi_2, JPR_snd_multi_4, JPR_snd_multi_9,
        JPR_snd_multi_21, JPR_snd_multi_41, JPR_snd_multi_91, JPR_snd_paybox, JPR_snd_paybox_gold, JPR_snd_payout_1,
        JPR_snd_payout_1_end, JPR_snd_payout_2, JPR_snd_payout_2_end, JPR_snd_payout_3, JPR_snd_payout_3_end,
        JPR_snd_payout_4, JPR_snd_payout_4_end, JPR_snd_rabbit, JPR_snd_reel, JPR_snd_reel_fast_1, JPR_snd_reel_spin_1,
        JPR_snd_reel_spin_2, JPR_snd_reel_spin_delay_1, JPR_snd_reel_spin_delay_2, JPR_snd_reel_spin_delay_3,
        JPR_snd_reel_stop, JPR_snd_scatter_appear_1, JPR_snd_scatter_appear_2, JPR_snd_scatter_appear_3,
        JPR_snd_scatter_appear_4, JPR_snd_scatter_appear_5, JPR_snd_scatter_hit, JPR_snd_seal, JPR_snd_welcome);

using enum JesterPrizeRiot_Song;
using enum JesterPrizeRiot_Sound;

namespace music {

void Play(JesterPrizeRiot_Sound sound);

// Takes the multiplier itself, 3, 5 or 10, not a scatter count.
void FreeGameBGM(int multiplier);
// Plays the bridge clip and starts the song for when no spin runs.
void Idle();
void StopBGM();
// `scatters` are those on the reels so far, or those collected in the free game.
void ReelDelay(int scatters);
// Counts from 1: the first scatter plays the first clip.
void ScatterAppear(int scatters);
// `extra` chooses between two sets of clips, `scatters` the clip within the set.
void FreeGameAwardAnimPlay(bool extra, int scatters);
void FreeGameOpening(int multiplier);
void SlotAwardSound(int symbol);
// Can be called at any time, as it acts only on a payout clip that is playing.
void PayoutSoundEnd();
// The closing pop sounds only if the loop was running.
void CoinEnd();

}  // namespace music
}  // namespace gh::jester_prize_riot
