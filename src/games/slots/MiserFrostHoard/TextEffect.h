// A text that runs through the colours: round the hues with the clock, or, with `rainbow` off, a new colour of chance
// every `changeInterval`. The respin box's count wears it.
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"

namespace gh::miser_frost_hoard {

// The colour of a hue, a saturation and a brightness, each from 0 to 1.
Color ColorOfHue(float hue, float saturation, float value, float alpha = 1);

class MiserFrostHoard_TextEffect : public Component {
public:
    Ref<Text> targetText;
    bool rainbow = true;
    float hueSpeed = 0.2f;  // turns of the hue a second
    float saturation = 1;
    float valueBrightness = 1;
    float changeInterval = 0.5f;  // seconds between colours of chance
    bool randomAlpha = false;     // each colour takes an alpha of chance, else the text keeps its own

    void OnStart() override;
    void OnFrame() override;

private:
    float AlphaOf() const;

    double lastChange = 0;
    float hueOffset = 0;
};

}  // namespace gh::miser_frost_hoard
