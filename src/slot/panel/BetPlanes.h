// The bet planes as the tool plane drives them. Each holds one bet panel, whose parts change sides with the hand.
#pragma once

#include "engine/motion/Tween.h"
#include "lobby/PlaneManager.h"
#include "slot/panel/BetSettingController.h"

namespace gh {

class PlaneManager_H : public PlaneManager {
public:
    Ref<BetSettingController> settings;
    Ref<Node> BetSetting_Plane;
    Ref<Node> AutoSetting_Plane;

    // The node, which stands where the right hand wants it, moves to the mirrored place for the left.
    virtual void FollowHand(Node& node) { handed_.emplace_back(node, node.position.x); }

    void ObjectChange() override;
    void SwitchBetSettingPlane(bool isOpen) override;
    void SwitchAutoSettingPlane(bool isOpen) override;

private:
    std::vector<std::pair<Ref<Node>, float>> handed_;
};

// Upright, it differs only in its nodes.
using PlaneManager_V = PlaneManager_H;

// The plane of the games with a button per bet. Between spins, tips about turbo and auto play fade in and out.
class PlaneManager_H_3rd : public PlaneManager_H {
public:
    Ref<Text> QuickTipText;
    Ref<Text> AutoTipText;
    Ref<Node> LightCircle;  // glows with the auto tip

    // These games have no hand switch.
    void FollowHand(Node&) override {}
    void OnFrame() override;

private:
    enum class Tips { None, Auto, TurboAndAuto };

    void ButtonTipShow(Tips tips);
    void AppendTip(Text& text, const char* key);

    Tips tips_ = Tips::None;
    Tween TipShowSeq;
};

}  // namespace gh
