// Writes the conversion between the money unit and the score unit, such as "1 USD = 100 pts", into its node's text.
// It hides the node unless the setting "ScoreRatioEnabled" is on; the settings "ScoreRatioLeftValue", "...LeftUnit",
// "...RightValue" and "...RightUnit" give the two sides.
#pragma once

#include "engine/Component.h"

namespace gh {

class ScoreRatioDisplay : public Component {
public:
    void OnCreate() override;
};

}  // namespace gh
