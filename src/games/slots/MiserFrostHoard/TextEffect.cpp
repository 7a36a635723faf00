/*
 * Gives a text new colours as the frames pass. OnStart draws a random starting hue and sets the
 * last change one interval back; OnFrame then turns the hue with the clock through ColorOfHue or,
 * without the rainbow, draws random channels once the interval is over. Both ways take their alpha
 * from AlphaOf, and without a target text the frames change nothing.
 */
#include "games/slots/MiserFrostHoard/TextEffect.h"

#include <cmath>

#include "base/Log.h"
#include "engine/Time.h"

namespace gh::miser_frost_hoard {

Color ColorOfHue(float hue, float saturation, float value, float alpha) {
    // The hue wraps, so 1 is red again like 0. Hue 0.25 gives sector 1.5: side 1, halfway through,
    // where red falls while green stays full.
    const float sector = std::fmod(hue, 1.f) * 6;
    const int side = static_cast<int>(sector) % 6;
    const float within = sector - std::floor(sector);
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * within);
    const float rising = value * (1 - saturation * (1 - within));
    switch (side) {
        case 0: return {value, rising, low, alpha};
        case 1: return {falling, value, low, alpha};
        case 2: return {low, value, rising, alpha};
        case 3: return {low, falling, value, alpha};
        case 4: return {rising, low, value, alpha};
        default: return {value, low, falling, alpha};
    }
}

void MiserFrostHoard_TextEffect::OnStart() {
    if (!targetText) {
        LogWarning("ColorfulUIText: targetText 未設定");
    }
    // The first colour of chance comes at once.
    lastChange = -changeInterval;
    hueOffset = Random::Between(0, 1);
}

float MiserFrostHoard_TextEffect::AlphaOf() const {
    return randomAlpha ? Random::Between(0, 1) : targetText->style.color.a;
}

void MiserFrostHoard_TextEffect::OnFrame() {
    if (!targetText) {
        return;
    }
    const double now = Time::Now();
    if (rainbow) {
        // The remainder is taken in double before narrowing, so the hue stays smooth however large
        // the clock grows.
        const float hue = static_cast<float>(std::fmod(now * hueSpeed + hueOffset, 1.0));
        targetText->style = targetText->style.Colored(ColorOfHue(hue, saturation, valueBrightness, AlphaOf()));
    } else if (now - lastChange >= changeInterval) {
        // Counted from this frame, not from the moment the change was due, so a late frame pushes
        // the later changes back.
        lastChange = now;
        const Color chance{Random::Between(0, 1), Random::Between(0, 1), Random::Between(0, 1), AlphaOf()};
        targetText->style = targetText->style.Colored(chance);
    }
}

}  // namespace gh::miser_frost_hoard
