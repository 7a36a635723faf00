// The developers' auto-test panel of the fish games. While the game fires by itself, it steers the player's own gun so
// that a long run covers many kinds of fish and many angles: by time it locks the next chosen kind every so often, by
// rate the highest chosen kind in sight every frame, and by angle it turns the normal gun 15 degrees further every so
// often. Shooting, hits and wins go on as in play. It shows only when the setting "AutoTestSetting_Fish_Active" is on.
#pragma once

#include <array>
#include <vector>

#include "engine/Node.h"

namespace gh {
class InputField;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace gh

namespace gh::fish {

class FishGame;
class WeaponController;

class AutoTestSetting : public Component {
public:
    // The values of LockType and curLockType.
    static constexpr int kOff = 0, kByTime = 1, kByRate = 2, kByAngle = 3;
    static constexpr int kFishToggleCount = 16;
    static constexpr std::array<float, 13> GunAngle{-90, -75, -60, -45, -30, -15, 0, 15, 30, 45, 60, 75, 90};
    static constexpr int kDefaultInterval = 15;  // seconds

    // The fish-type number, in the game's own numbering, that a fish toggle locks; a crab or a king stands for its
    // whole group. And back, from a number to its toggle.
    static int GetLockFishIndex(int toggle);
    static int ToggleOf(int fishNumber);

    // At every start of the game, whether the panel is shown or not.
    void Init(FishGame& game);
    // ---- Bound to the panel's controls
    void ChioceLockType();
    void Setting();
    // The settings plane or the button that opens it, never both.
    void Switch(bool state);
    void All(bool state);
    void ResetTimer();
    void SetLockFishToggleIndex(int fishNumber);

    bool IsAutoTest = false;
    int LockType = kOff;     // chosen on the panel
    int curLockType = kOff;  // in force since the last Setting
    int curFishType = 0;     // a fish-type number
    int curLockFishToggleIndex = 0;
    double curAngle = 0;
    int curAngleIndex = 0;
    int gunAngle_IntervalTime = kDefaultInterval;
    int lockFish_IntervalTime = kDefaultInterval;
    std::vector<bool> LockFishState;

    void OnFrame() override;

private:
    friend class AutoTestSettingControl;

    // Its nodes are made at once, so that Init finds them even while the panel stays hidden.
    void Build();
    void AddModes(Node& plane);
    void AddIntervals(Node& plane);
    void AddFishToggles(Node& plane);
    void ShowSettingType();
    void GetMainPlayerLockFishAndAngle();
    void SetAngleIndex(double angle);
    void LockFishWithTime();
    void LockFishWithRate();
    void AngleWithTime();
    bool FindsFish(int toggle) const;
    void ChangeLockFish(int fishNumber) const;
    // The player's gun; null, with the error logged, before the player has a seat.
    WeaponController* Gun() const;

    float gunAngletimer = 0;
    float lockFishtimer = 0;
    Ref<FishGame> mCpGm;
    Ref<ToggleGroup> LockTypeToggleGroup;
    std::vector<Ref<Toggle>> modeToggles_;
    std::vector<Ref<Toggle>> LockFishToggle;
    Ref<Node> AutoTestPlaneObj, infoPlaneObj, GunAngle_TimeInputObj, LockFish_TimeInputObj, OpenButtonObj;
    Ref<Text> OpenButtonText, TypeText;
    Ref<InputField> GunAngle_IntervalTime_Input, LockFish_IntervalTime_Input;
};

// Opens the panel when a fish game starts.
class AutoTestSettingControl : public Component {
public:
    // Hidden until opened.
    static AutoTestSettingControl& AddTo(Node& parent);

    void AutoSettingOpen(bool isOpen, FishGame& game);

    Ref<Node> mAutoTestSettingObj;
    Ref<AutoTestSetting> mAutoTestSetting;
};

}  // namespace gh::fish
