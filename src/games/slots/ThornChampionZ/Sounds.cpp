/*
 * Maps game events to clips and plays them. The choosers for reels, scatters and roses only return
 * a clip, while the functions in `music` start one through GameAudio(). Numbered runs are reached
 * by enum arithmetic, so their enumerators must stay adjacent and in order.
 */
#include "games/slots/ThornChampionZ/Sounds.h"

#include "engine/Time.h"

namespace gh::thorn_champion {

AudioTag ReelDelaySound(int scatters) {
    switch (scatters) {
        case 0:
        case 1: return {};
        case 3: return TCZ_reel_notify2;
        case 4: return TCZ_reel_notify3;
        // Two scatters come here, and so does any count outside 0 to 4.
        default: return TCZ_reel_notify1;
    }
}

ThornChampionZ_Sound ScatterAppearSound(int scatters) {
    constexpr int kOwnSounds = 5;
    if (scatters < 2 || scatters > kOwnSounds) {
        return TCZ_scatter_appear1;
    }
    // For 3 scatters this adds 2 to the first clip's value, giving TCZ_scatter_appear3.
    return static_cast<ThornChampionZ_Sound>(ToInt(TCZ_scatter_appear1) + scatters - 1);
}

ThornChampionZ_Sound BudAwardSound(TCZ_RoseType type, TCZ_AwardMode mode) {
    // Free games share the credit's branch.
    const bool jackpot = mode == TCZ_AwardMode::Jackpot;
    switch (type) {
        case TCZ_RoseType::BlueRose: return jackpot ? TCZ_bud_jackpot_blue : TCZ_bud_pot_blue;
        case TCZ_RoseType::RedRose: return jackpot ? TCZ_bud_jackpot_pink : TCZ_bud_pot_pink;
        case TCZ_RoseType::OrangeRose: return jackpot ? TCZ_bud_jackpot_red : TCZ_bud_pot_pink;
        case TCZ_RoseType::GoldenRose: return jackpot ? TCZ_bud_jackpot_golden : TCZ_bud_pot_golden;
        // Reached by None, whatever the mode.
        default: return TCZ_bud_jackpot_pink;
    }
}

namespace music {

void Play(ThornChampionZ_Sound sound) {
    GameAudio().PlaySound(sound);
}

void PlayAny(ThornChampionZ_Sound first, ThornChampionZ_Sound last) {
    // The upper bound is exclusive, so without the + 1 `last` would never be drawn.
    Play(static_cast<ThornChampionZ_Sound>(Random::Range(ToInt(first), ToInt(last) + 1)));
}

void Welcome() {
    Play(TCZ_welcome);
    PlayAny(TCZ_welcome_vo1, TCZ_welcome_vo4);
}

void NearMiss() {
    PlayAny(TCZ_nearmiss1, TCZ_nearmiss9);
}

void WinVoice() {
    // Draws 0 or 1; on 0 nothing plays.
    if (Random::Range(0, 2) == 1) {
        PlayAny(TCZ_winvo1, TCZ_winvo12);
    }
}

void BigWinVoice() {
    PlayAny(TCZ_bigwinvo1, TCZ_bigwinvo8);
}

void FreeEnter() {
    PlayAny(TCZ_board_free_enter_vo1, TCZ_board_free_enter_vo2);
}

void FreeExit() {
    PlayAny(TCZ_board_free_exit_vo1, TCZ_board_free_exit_vo2);
}

void RoseBloom() {
    PlayAny(TCZ_meter_show_vo1, TCZ_meter_show_vo4);
}

}  // namespace music
}  // namespace gh::thorn_champion
