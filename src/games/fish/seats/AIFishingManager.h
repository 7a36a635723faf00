// Auto fishing: the player picks the kinds to hunt and, if wanted, a number of shots. The lock then stays on the first
// chosen kind that is in sight, and the gun fires by itself.
#pragma once

#include <vector>

#include "engine/Node.h"
#include "games/fish/rules/Types.h"

namespace gh {
class Button;
class Text;
class Toggle;
}  // namespace gh

namespace gh::fish {

class AIFishingManager : public Component {
public:
    static constexpr int InitShootTimes = 3000, MinShootTimes = 100, MaxShootTimes = 100000, StepShootTimes = 100;

    bool IsAIFishing = false;

    void Open();
    void Close();
    void Confirm();
    void StopAIFishing();
    // One shot of the lock or lightning gun.
    void AutoShootCountting();

    void OnCreate() override;
    void OnFrame() override;

private:
    struct Card {
        EFishType fishType;
        Ref<Toggle> toggle;
        bool IsFishing = false;
    };

    void Build();
    void AddCard(Node& grid, EFishType type);
    void AddCounter(Node& panel);
    void ChooseAll(bool chosen);
    void StepShots(int direction);
    void RepeatHeldButton();

    std::vector<Card> cards_;
    int currentTimes_ = InitShootTimes;
    int autoCurrentTimes_ = InitShootTimes;
    float heldFor_ = 0;
    Ref<Node> plane_, remaining_;
    Ref<Text> shootTimesText_, remainingText_;
    Ref<Toggle> limit_;
    Ref<Button> increase_, reduce_;
};

}  // namespace gh::fish
