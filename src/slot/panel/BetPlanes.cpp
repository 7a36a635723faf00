#include "slot/panel/BetPlanes.h"

#include "core/Stores.h"
#include "core/text/Phrase.h"

namespace gh {
namespace {

constexpr double kTipTime = 3;

}  // namespace

void PlaneManager_H::ObjectChange() {
    const float side = UserInterfaceInfo().BetUIOientation == BetUIKind::Left ? -1 : 1;
    for (const auto& [node, x] : handed_) node->position.x = side * x;
    Info->MoneyUnitChange();
    settings->SettingInfo();
}

void PlaneManager_H::SwitchBetSettingPlane(bool isOpen) {
    BetSetting_Plane->SetActive(isOpen);
}

void PlaneManager_H::SwitchAutoSettingPlane(bool isOpen) {
    AutoSetting_Plane->SetActive(isOpen);
    if (!isOpen) return;
    // The two planes stand in the same place.
    UserInterfaceInfo().IsBetSetting = false;
    SwitchBetSettingPlane(false);
}

void PlaneManager_H_3rd::OnFrame() {
    const InterfaceInfomation& display = UserInterfaceInfo();
    const bool busy = display.IsPlaying || display.CheckAuto() || display.FreeAuto;
    const Tips wanted = busy ? Tips::None : display.IsQuick ? Tips::Auto : Tips::TurboAndAuto;
    if (wanted != tips_) ButtonTipShow(wanted);
}

void PlaneManager_H_3rd::ButtonTipShow(Tips tips) {
    tips_ = tips;
    TipShowSeq.Kill();
    QuickTipText->GetNode().alpha = AutoTipText->GetNode().alpha = LightCircle->alpha = 0;
    if (tips == Tips::None) return;

    TipShowSeq = Tweens::Sequence(*this);
    if (tips == Tips::TurboAndAuto) AppendTip(*QuickTipText, "bet.tip.turbo");
    AppendTip(*AutoTipText, "bet.tip.tap");
    AppendTip(*AutoTipText, "bet.tip.hold");
    TipShowSeq.SetLoops(kForever);
}

void PlaneManager_H_3rd::AppendTip(Text& text, const char* key) {
    const auto show = [this, &text](double progress) {
        text.GetNode().alpha = static_cast<float>(1 - std::abs(progress));
        if (&text == &*AutoTipText) LightCircle->alpha = text.GetNode().alpha;
    };
    TipShowSeq.AppendCallback([&text, key] { SetPhrase(text, Tr(key)); });
    TipShowSeq.Append(Tweens::Value(*this, -1, 1, kTipTime, show).SetEase(Ease::Linear));
}

}  // namespace gh
