/*
 * Builds the window with its body hidden, asks the server, and reveals the body when Take accepts
 * a reply. Open, Close and the reply handler treat window.root as the mark of an open page, so a
 * second Open or Close does nothing. Open subscribes before it calls Ask, so that even an
 * immediate reply finds its handler.
 */
#include "economy/promotions/PromotionPage.h"

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "net/SocketController.h"
#include "player/ChangePageController.h"

namespace gh {

void PromotionPage::Open() {
    if (window.root) return;
    layout = PageLayout::Current();
    BuildTogether([this] {
        window = PageWindow::Add(GetNode(), name_, layout);
        BuildPage();
    });
    SetSorting(window.root, SortingLayer::Sys, ChangePageController::kSortingOrder);
    window.body->SetActive(false);
    if (hidesBackWhileAsking_) window.panel->Get<Image>().SetEnabled(false);
    window.close->onClick.Subscribe(*this, &PromotionPage::Close);

    SocketController::Get().CommonInfoDataCompleted.Subscribe(*window.root, [this](const CommonInfoData& reply) {
        if (!window.root || !reply.Data || !Take(reply)) return;
        CancelAllInvokes();
        if (!keepsLoadTip_) Sys().SwitchLoadTip_B(false);
        window.body->SetActive(true);
        window.panel->Get<Image>().SetEnabled(true);
        CheckPage();
    });
    if (showsLoadTipWhileAsking_) Sys().SwitchLoadTip_B(true);
    // Giving up drops the tip and tells the player, but leaves the window and its subscription in
    // place: a good reply that comes late still fills the page.
    const auto giveUp = [this] {
        Sys().SwitchLoadTip_B(false);
        ShowNotice(*window.root, Tr("player.noResponse"));
    };
    if (!waitsUntilClosed_) After(kReplySeconds, giveUp, Clock::Real);
    Ask();
}

void PromotionPage::Close() {
    if (!window.root) return;
    CancelAllInvokes();
    StopAllRoutines();
    window.Remove();
    Sys().SwitchLoadTip_B(false);
    HallAudio().PlaySound(Sound::ButtonCancle);
    Closed.Raise();
}

void PromotionPage::OnDestroy() {
    if (window.root) Sys().SwitchLoadTip_B(false);
}

}  // namespace gh
