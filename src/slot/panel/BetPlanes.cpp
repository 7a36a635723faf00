#include "slot/panel/BetPlanes.h"

#include <utility>

#include "core/Stores.h"
#include "core/text/Phrase.h"
#include "engine/motion/Animator.h"

namespace gh {
namespace {

// A tip fades in over half of it and out over the other half.
constexpr double kFadeTime = 3;

}  // namespace

void PlaneManager_H::ObjectChange() {
    const bool leftHand = UserInterfaceInfo().BetUIOientation == BetUIKind::Left;
    for (const auto& [node, x, leftShift] : handed_) node->position.x = leftHand ? leftShift - x : x;
    Info->MoneyUnitChange();
    settings->SettingInfo();
}

// The two planes share a place: the one opened last stands in front. A plane with an animator is told by its flag
// "IsOpen", and hides itself once it has closed; one that has not begun to open yet, or that nobody sees, goes at once.
void PlaneManager_H::SwitchPlane(Node& plane, bool isOpen) {
    auto* animator = plane.Find<Animator>();
    if (isOpen) {
        plane.SetActive(true);
        plane.SetAsLastSibling();
        if (animator) animator->SetBool("IsOpen", true);
        return;
    }
    if (!plane.ActiveSelf()) return;
    if (!animator || animator->IsIn("Closed") || !plane.ActiveInHierarchy()) return plane.SetActive(false);
    animator->SetBool("IsOpen", false);
}

void PlaneManager_H::SwitchBetSettingPlane(bool isOpen) {
    SwitchPlane(*BetSetting_Plane, isOpen);
}

void PlaneManager_H::SwitchAutoSettingPlane(bool isOpen) {
    SwitchPlane(*AutoSetting_Plane, isOpen);
}

void PlaneManager_H::OnEnable() {
    if (spin) spin->ExitSettingAuto();
    if (settings) settings->ClosePlanes();
}

void PlaneManager_H::HandChanged() {
    if (spin) spin->TakeOverSide();
}

void PlaneManager_V::ObjectChange() {
    Info->MoneyUnitChange();
    settings->SettingInfo();
    const bool leftHand = UserInterfaceInfo().BetUIOientation == BetUIKind::Left;
    BetSettingObject->position.x = BetSettingPosition.at(leftHand ? 1 : 0);
    AutoSettingObject->position.x = BetSettingPosition.at(leftHand ? 0 : 1);
    const Vec2 line = leftHand ? Left_B : Right_B;
    const Vec2 lineBet = leftHand ? Right_B : Left_B;
    LineObject->position = {line.x, line.y, LineObject->position.z};
    LineBetObject->position = {lineBet.x, lineBet.y, LineBetObject->position.z};
}

void PlaneManager_H_3rd::ObjectChange() {
    PlaneManager_H::ObjectChange();
    const InterfaceInfomation& display = UserInterfaceInfo();
    ButtonTipShow(display.IsPlaying, display.IsQuick, display.IsAuto);
}

void PlaneManager_H_3rd::HoldTips(bool held) {
    if (std::exchange(tipsHeld_, held) == held) return;
    if (held) {
        TipShowSeq.Kill();
        if (LightCircle) LightCircle->alpha = 0;
    }
    const InterfaceInfomation& display = UserInterfaceInfo();
    ButtonTipShow(display.IsPlaying, display.IsQuick, display.IsAuto);
}

void PlaneManager_H_3rd::ButtonTipShow(bool isPlay, bool isQuick, bool isAuto) {
    Node& quickTip = QuickTipText->GetNode();
    Node& autoTip = AutoTipText->GetNode();
    if (isPlay || isAuto || tipsHeld_) {
        quickTip.SetActive(false);
        autoTip.SetActive(false);
        return;
    }
    if (quickTip.ActiveSelf() == !isQuick && autoTip.ActiveSelf() && TipInit) return;

    TipShowSeq.Kill();
    QuickTipText->GetNode().alpha = AutoTipText->GetNode().alpha = LightCircle->alpha = 0;
    quickTip.SetActive(!isQuick);
    TipShowSeq = Tweens::Sequence(*this);
    if (quickTip.ActiveSelf()) AppendTip(*QuickTipText, "bet.tip.turbo");
    autoTip.SetActive(true);
    AppendTip(*AutoTipText, "bet.tip.tap");
    AppendTip(*AutoTipText, "bet.tip.hold");
    TipShowSeq.SetLoops(kForever);
    TipInit = true;
}

// Sets the words, then fades them in from transparent and out again; the light circle goes with the auto tip.
void PlaneManager_H_3rd::AppendTip(Text& text, const char* key) {
    const auto show = [this, &text](double progress) {
        text.GetNode().alpha = static_cast<float>(1 - std::abs(progress));
        if (&text == &*AutoTipText) LightCircle->alpha = text.GetNode().alpha;
    };
    TipShowSeq.AppendCallback([&text, key] { SetPhrase(text, Tr(key)); });
    TipShowSeq.Append(Tweens::Value(*this, -1, 1, kFadeTime, show).SetEase(Ease::Linear));
}

}  // namespace gh
