/*
 * Picks sprites and texts for the widgets that a panel has wired, from the caller's arguments or,
 * for the lines, from the stored line value.
 */
#include "slot/panel/FeatureButtons.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "core/Stores.h"

namespace gh {

std::vector<Sprite> NumberedSprites(std::string_view name, int count) {
    std::vector<Sprite> sprites;
    for (int index = 0; index < count; ++index) sprites.push_back(FindSprite(fmt::format("{}{}", name, index)));
    return sprites;
}

void OnOff_UI::SetOnOffButton(bool flag) const {
    if (ButtonImage) ButtonImage->SetSprite(flag ? "Bet_On" : "Bet_Off");
}

void OnOff_UI::SetButton(int index) const {
    if (!ButtonImage) return;
    // A bool converts to 0 or 1, so a plain switch needs two pictures. With two, index 2 logs an
    // error and the old picture stays.
    if (index < 0 || index >= std::ssize(ArtSprite)) return LogError("ArtSprite : {} Out of List", index);
    ButtonImage->SetSprite(ArtSprite[index]);
}

void Stepper::JudgeButtonLock(bool left, bool right) const {
    ReduceButton->SetSprite(left ? "Bet_MinusLocked" : "Bet_Minus");
    AddButton->SetSprite(right ? "Bet_PlusLocked" : "Bet_Plus");
}

// The pressed picture stays until another call replaces it, such as JudgeButtonLock.
void Stepper::SetButton(bool IsAdd) const {
    (IsAdd ? AddButton : ReduceButton)->SetSprite(IsAdd ? "Bet_PlusPressed" : "Bet_MinusPressed");
}

void IR_UI::NumerChange() const {
    mNumber->SetText(FormatNumber(SetLineAndResult().lineValue));
}

void IRDB_UI::NumerChange(double score) const {
    mNumber->SetText(ScoreText(score));
}

}  // namespace gh
