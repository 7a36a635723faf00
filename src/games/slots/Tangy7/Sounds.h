// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"
#include "games/slots/ring/RingGame.h"

namespace gh::tangy7 {

GH_ENUM(Tangy7_Song, bgm_bonus, bgm_normal_reel, bgm_respin);
GH_ENUM(Tangy7_Sound, snd_bigwin, snd_bonus_ending_1, snd_bonus_opening_1, snd_bonus_opening_2, snd_change_high,
        snd_coin, snd_high_appear, snd_high_lock, snd_high_stack, snd_multiple_1, snd_multipot_hit, snd_multipot_hit_2,
        snd_payout_1, snd_payout_1_end, snd_payout_2, snd_payout_2_end, snd_payout_3, snd_payout_3_end, snd_reel_fast_1,
        snd_reel_spin_1, snd_reel_spin_2, snd_reel_spin_3, snd_reel_stop, snd_respin_ending, snd_scatter_appear_1,
        snd_scatter_appear_2, snd_scatter_appear_3, snd_scatter_appear_4, snd_scatter_appear_5, snd_scatter_hit,
        snd_mini, snd_minor, snd_major, snd_ultra, snd_grand, snd_welcome, voc_awesome, voc_bigwin, voc_double,
        voc_penta, voc_quadra, voc_triple, snd_multipot_hit01, snd_multipot_hit02, NMini, NSmall, NMedium, NUltra,
        NGrand, NBIG);

// Every sound plays the first time it is asked for in a round. Asked for again with `one`, it is left alone while it
// still plays.
class Tangy7_MusicMessage {
public:
    void EffectMusic(Tangy7_Sound sound, bool one = true) {
        auto& played = SoundBools.at(ToInt(sound));
        if (!played || !one || !GameAudio().IsSoundPlaying(sound)) {
            played = true;
            GameAudio().PlaySound(sound);
        }
    }
    void SongBoolsRest() { SoundBools.fill(false); }

    int ScatterNumber = 0;  // scatters that have landed in this roll

private:
    std::array<bool, 50> SoundBools{};
};

}  // namespace gh::tangy7
