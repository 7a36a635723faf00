/*
 * Plays the game's clips and songs through the shared GameAudio. Where a clip depends on a count,
 * the function turns the count into a zero-based index and PlayNth picks from a run of
 * neighbouring enum values. Multipliers go through ScattersFor first, so songs and opening clips
 * follow the same table as the rules. The payout and coin functions look at what is playing and
 * swap it for its closing clip.
 */
#include "games/slots/JesterPrizeRiot/Sounds.h"

#include "games/slots/JesterPrizeRiot/Rules.h"

namespace gh::jester_prize_riot::music {
namespace {

// One of the clips from `first` to `last`; the reel stop stands in for an index beyond them.
void PlayNth(JesterPrizeRiot_Sound first, JesterPrizeRiot_Sound last, int index) {
    // The check comes before the cast, so a count that is too low or too high can't pick an
    // unrelated clip.
    const bool listed = index >= 0 && index <= ToInt(last) - ToInt(first);
    Play(listed ? static_cast<JesterPrizeRiot_Sound>(ToInt(first) + index) : JPR_snd_reel_stop);
}

}  // namespace

void Play(JesterPrizeRiot_Sound sound) {
    GameAudio().PlaySound(sound);
}

void FreeGameBGM(int multiplier) {
    // A multiplier outside the table gives 0 scatters and leaves the current song alone; 5 gives 4
    // scatters and so the second bonus song.
    if (const int scatters = ScattersFor(multiplier); scatters > 0) {
        GameAudio().PlaySong(static_cast<JesterPrizeRiot_Song>(ToInt(JPR_bgm_bonus_1) + scatters - kScattersToStart));
    }
}

void Idle() {
    Play(JPR_snd_bridge);
    GameAudio().PlaySong(JPR_bgm_nospin);
}

void StopBGM() {
    // Going through the whole enum covers a song added later without a change here.
    for (const JesterPrizeRiot_Song song : EnumValues<JesterPrizeRiot_Song>()) {
        GameAudio().StopSong(song);
    }
}

// Two scatters give index 0, three give 1, four give 2, and five give 5 - 3 = 2, the same clip as
// four. With fewer than two the index is negative and the reel stop sounds.
void ReelDelay(int scatters) {
    // The fifth scatter has no clip of its own.
    PlayNth(JPR_snd_reel_spin_delay_1, JPR_snd_reel_spin_delay_3, scatters - (scatters == kMostScatters ? 3 : 2));
}

void ScatterAppear(int scatters) {
    PlayNth(JPR_snd_scatter_appear_1, JPR_snd_scatter_appear_5, scatters - 1);
}

// Each set holds three clips for 3, 4 and 5 scatters: with 4, the index is 1 and picks
// JPR_snd_multi_4 or JPR_snd_multi_41.
void FreeGameAwardAnimPlay(bool extra, int scatters) {
    PlayNth(extra ? JPR_snd_multi_2 : JPR_snd_multi_21, extra ? JPR_snd_multi_9 : JPR_snd_multi_91,
            scatters - kScattersToStart);
}

void FreeGameOpening(int multiplier) {
    // An unknown multiplier makes the index 0 - 3 = -3, which falls back to the reel stop.
    PlayNth(JPR_snd_bonus_opening_1, JPR_snd_bonus_opening_3, ScattersFor(multiplier) - kScattersToStart);
}

void SlotAwardSound(int symbol) {
    switch (symbol) {
        case Rabbit: return Play(JPR_snd_rabbit);
        case Seal: return Play(JPR_snd_seal);
        case Bear: return Play(JPR_snd_bear);
        case Elephant: return Play(JPR_snd_elephant);
        case Magician: return Play(JPR_snd_high);
        case Scatter: return Play(JPR_snd_scatter_hit);
        // J, Q, K, A and Logo end up here.
        default: return Play(JPR_snd_reel_stop);
    }
}

void PayoutSoundEnd() {
    constexpr std::pair<JesterPrizeRiot_Sound, JesterPrizeRiot_Sound> kPayouts[] = {
        {JPR_snd_payout_1, JPR_snd_payout_1_end},
        {JPR_snd_payout_2, JPR_snd_payout_2_end},
        {JPR_snd_payout_3, JPR_snd_payout_3_end},
        {JPR_snd_payout_4, JPR_snd_payout_4_end}};
    // Only the first payout found playing is ended; with none playing, nothing sounds.
    for (const auto& [payout, end] : kPayouts) {
        if (GameAudio().IsSoundPlaying(payout)) {
            GameAudio().StopSound(payout);
            Play(end);
            // The comparison relies on the enum's order: payouts 3 and 4 end the coin loop as
            // well, 1 and 2 leave it running.
            if (payout >= JPR_snd_payout_3) {
                CoinEnd();
            }
            return;
        }
    }
}

void CoinEnd() {
    if (GameAudio().IsSoundPlaying(JPR_snd_coin_loop)) {
        GameAudio().StopSound(JPR_snd_coin_loop);
        Play(JPR_snd_coin_pop);
    }
}

}  // namespace gh::jester_prize_riot::music
