// The bet planes as the tool plane drives them. Each holds one bet panel, whose parts change sides with the hand.
#pragma once

#include <array>

#include "engine/motion/Tween.h"
#include "lobby/PlaneManager.h"
#include "slot/panel/BetController.h"
#include "slot/panel/BetSettingController.h"

namespace gh {

class PlaneManager_H : public PlaneManager {
public:
    Ref<BetController> spin;
    Ref<BetSettingController> settings;
    Ref<Node> BetSetting_Plane;
    Ref<Node> AutoSetting_Plane;

    // The node, which stands where the right hand wants it, moves to the mirrored place for the left, and from there
    // `leftShift` further across.
    virtual void FollowHand(Node& node, float leftShift = 0) { handed_.push_back({node, node.position.x, leftShift}); }

    void ObjectChange() override;
    void SwitchBetSettingPlane(bool isOpen) override;
    void SwitchAutoSettingPlane(bool isOpen) override;

    // A plane taken into use, as the game opens or turns, starts with its panel out of the auto setting and both
    // pop-up planes closed.
    void OnEnable() override;
    void HandChanged() override;

protected:
    static void SwitchPlane(Node& plane, bool isOpen);

private:
    struct Handed {
        Ref<Node> node;
        float x;
        float leftShift;
    };
    std::vector<Handed> handed_;
};

// Upright there is one panel, which swaps the places of some of its parts for the hand: the bet and auto buttons,
// and the lines and line-bet steppers of its bet-setting plane. The spin and turbo buttons and the values stay.
class PlaneManager_V : public PlaneManager_H {
public:
    // Left_B and Right_B are places in the bet-setting plane, from its middle.
    static constexpr Vec2 Left_B{-114, -1.5};
    static constexpr Vec2 Right_B{128, -1.5};
    // The across-places of the bet and auto buttons, in that order for the right hand.
    static constexpr std::array<float, 2> BetSettingPosition{-232.1f, 218.1f};

    Ref<Node> BetSettingObject;
    Ref<Node> AutoSettingObject;
    Ref<Node> LineObject;
    Ref<Node> LineBetObject;

    void FollowHand(Node&, float) override {}
    void ObjectChange() override;
    // Upright there is one panel for both hands.
    void HandChanged() override {}
};

// The plane of the games with a button per bet. Between spins, tips about turbo and auto play fade in and out; they
// are brought up to date whenever the plane is, and hidden when that happens during a spin or with auto play on.
class PlaneManager_H_3rd : public PlaneManager_H {
public:
    Ref<Text> QuickTipText;
    Ref<Text> AutoTipText;
    Ref<Node> LightCircle;  // glows with the auto tip

    // These games have no hand switch.
    void FollowHand(Node&, float) override {}
    void ObjectChange() override;
    void OnEnable() override {}

    void ButtonTipShow(bool isPlay, bool isQuick, bool isAuto);
    // While held the tips and the light circle stay away, as they do through a spin: under a game's own panel, say.
    // Let go, they come back as the plane stands.
    void HoldTips(bool held);

private:
    void AppendTip(Text& text, const char* key);

    bool TipInit = false;
    bool tipsHeld_ = false;
    Tween TipShowSeq;
};

}  // namespace gh
