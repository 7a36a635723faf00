/*
 * Reads the settings once, in OnCreate, so a setting that changes later does not reach the text
 * that is already written.
 */
#include "core/ui/ScoreRatioDisplay.h"

#include "base/Numbers.h"
#include "engine/Node.h"
#include "engine/widgets/Text.h"
#include "platform/AppResources.h"

namespace gh {

void ScoreRatioDisplay::OnCreate() {
    if (!BoolSetting("ScoreRatioEnabled")) {
        SetActive(false);
        return;
    }
    GetNode().Get<Text>().SetText(fmt::format(
        "{} {} = {} {}", FormatNumber(NumberSetting("ScoreRatioLeftValue", 1)), TextSetting("ScoreRatioLeftUnit"),
        FormatNumber(NumberSetting("ScoreRatioRightValue", 1)), TextSetting("ScoreRatioRightUnit")));
}

}  // namespace gh
