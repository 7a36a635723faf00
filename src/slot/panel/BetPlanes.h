// The bet planes as the tool plane drives them. Each holds one bet panel, whose parts change sides with the hand.
#pragma once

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
    // Set where the tool plane shows the credit for the right hand: this box stands in for it only for the left.
    Ref<Node> creditForLeftHand;

    // The node, which stands where the right hand wants it, moves to the mirrored place for the left.
    virtual void FollowHand(Node& node) { handed_.emplace_back(node, node.position.x); }

    void ObjectChange() override;
    void SwitchBetSettingPlane(bool isOpen) override;
    void SwitchAutoSettingPlane(bool isOpen) override;

    // A plane taken into use, as the game opens or turns, starts with its panel out of the auto setting and both
    // pop-up planes closed.
    void OnEnable() override;

private:
    std::vector<std::pair<Ref<Node>, float>> handed_;
};

// Upright, it differs only in its nodes.
using PlaneManager_V = PlaneManager_H;

// The plane of the games with a button per bet. Between spins, tips about turbo and auto play fade in and out; they
// are brought up to date whenever the plane is, and hidden when that happens during a spin or with auto play on.
class PlaneManager_H_3rd : public PlaneManager_H {
public:
    Ref<Text> QuickTipText;
    Ref<Text> AutoTipText;
    Ref<Node> LightCircle;  // glows with the auto tip

    // These games have no hand switch.
    void FollowHand(Node&) override {}
    void ObjectChange() override;
    void OnEnable() override {}

    void ButtonTipShow(bool isPlay, bool isQuick, bool isAuto);

private:
    void AppendTip(Text& text, const char* key);

    bool TipInit = false;
    Tween TipShowSeq;
};

}  // namespace gh
