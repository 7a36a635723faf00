/*
 * Builds the jackpot page once and hands out its parts. Prepare chooses the pick game and its
 * scenery before each show, and the chosen game's Revealed event lights the matching jackpot in
 * rank.
 */
#include "slot/jackpot/JackpotPage.h"

#include "core/SysManager.h"
#include "engine/Scenes.h"

namespace gh {

JackpotPage& JackpotPage::Get() {
    Node& node = *Sys().JPGamePage;
    // The component on the node is itself the record that the page has been built.
    if (auto* page = node.Find<JackpotPage>()) return *page;
    JackpotPage& page = node.Add<JackpotPage>();
    page.Build();
    return page;
}

void JackpotPage::Build() {
    Node& page = GetNode();
    backdrop_ = AddBackdrop(Sys().Plane, "Backdrop", "JP_Backdrop");
    AddImage(page, "Title", "JP_Title", {0, 318});
    for (const float side : {-1, 1}) AddImage(Sys().JPTitle, "Lantern", "JP_Lantern", {side * 400, 322});
    rank = JPRankController::AddTo(page);
    cards_ = PickGame::AddTo(page, PickGame::Style::Cards);
    envelopes_ = PickGame::AddTo(page, PickGame::Style::RedEnvelopes);
    rank->AddResult(page);
    for (const auto& game : {cards_, envelopes_}) game->Revealed.Subscribe(*rank, &JPRankController::PlayJPFX);
    Scenes::Loaded().Subscribe(*this, [] { Sys().JPGameSwitch(false); });
}

PickGame& JackpotPage::Pick() const {
    // Read afresh on each call, so the setting must not change between Prepare and the end of the
    // show, or the callers would get the hidden game.
    return Sys().mainPlaneManagerSetting.IsRedEnvelopeTypeJP ? *envelopes_ : *cards_;
}

void JackpotPage::Prepare() {
    const bool envelopes = Sys().mainPlaneManagerSetting.IsRedEnvelopeTypeJP;
    cards_->SetActive(!envelopes);
    envelopes_->SetActive(envelopes);
    Sys().JPTitle->SetActive(envelopes);
    const bool festive = envelopes || Sys().mGameKind == GameKind::VRQ_EastwardTrek;
    backdrop_->SetSprite(festive ? "JP_FestiveBackdrop" : "JP_Backdrop");
    Pick().CardStart();
}

std::optional<PlayProbe::Tap> JackpotPage::NextTap() const {
    // While the prizes are being revealed neither holds: the pick is made and the exit is still
    // hidden, so there is nothing to tap.
    const Ref<Node> next = Pick().WaitsForPick() ? Ref<Node>(Pick().Prize(0).GetNode()) : rank->ExitButton();
    if (!next->ActiveInHierarchy()) return std::nullopt;
    return PlayProbe::Tap{.node = next, .point = {}};
}

}  // namespace gh
