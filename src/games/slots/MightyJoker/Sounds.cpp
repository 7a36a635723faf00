/*
 * Turns the round's counts, cards and multipliers into sound cues, mostly picked from small fixed
 * tables; nothing is remembered between calls, so the caller decides when a cue is due.
 */
#include "games/slots/MightyJoker/Sounds.h"

#include <array>

#include "core/Stores.h"
#include "engine/Time.h"
#include "games/slots/MightyJoker/Rules.h"

namespace gh::mighty_joker::sound {

void StopBGM() {
    GameAudio().StopSong(MJ_MG_BGM);
    GameAudio().StopSong(MJ_FG_BGM);
}

void ScatterSE(int landed) {
    constexpr std::array kLandings{MJ_Scatter1, MJ_Scatter2, MJ_Scatter3};
    // Zero must leave here: 0 - 1 would wrap as an unsigned index and at() would throw.
    if (landed <= 0) {
        return;
    }
    // Past the third, the last landing sound repeats: 5 gives min(5, 3) - 1 = 2, MJ_Scatter3.
    GameAudio().PlaySound(kLandings.at(std::min<std::size_t>(landed, kLandings.size()) - 1));
    if (landed == 3) {
        GameAudio().PlaySound(MJ_scatter_hit_voice_en);
    }
}

void SingleAwardVoice(int card) {
    constexpr std::array kCalls{MJ_Diamond_en, MJ_Club_en, MJ_Heart_en, MJ_Spade_en,
                                MJ_J_en,       MJ_Q_en,    MJ_K_en,     MJ_A_en};
    if (IsCard(card)) {
        // The table must keep the order of the card codes from Diamond up.
        GameAudio().PlaySound(kCalls.at(card - Diamond));
    }
}

void MultiplyAwardVoice() {
    constexpr std::array kCalls{MJ_Win3Card_1_en, MJ_Win3Card_2_en, MJ_Win3Card_3_en};
    GameAudio().PlaySound(kCalls.at(Random::Range(0, static_cast<int>(kCalls.size()))));
}

void ComboSE(int combo) {
    constexpr std::array kRises{MJ_Combo1, MJ_Combo2, MJ_Combo3};
    GameAudio().PlaySound(combo >= 1 && combo <= 3 ? kRises.at(combo - 1) : MJ_Combo4);
}

void MultiplyVoice(int value) {
    struct Call {
        int value;
        MightyJoker_Sound sound;
    };
    constexpr std::array kCalls{Call{2, MJ_Rate2_en}, Call{3, MJ_Rate3_en}, Call{4, MJ_Rate4_en},
                                Call{5, MJ_Rate5_en}, Call{6, MJ_Rate6_en}, Call{10, MJ_Rate10_en}};
    // A value with no call of its own, such as 1, stays silent.
    if (const auto call = std::ranges::find(kCalls, value, &Call::value); call != kCalls.end()) {
        GameAudio().PlaySound(call->sound);
    }
}

}  // namespace gh::mighty_joker::sound
