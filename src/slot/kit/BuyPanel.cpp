/*
 * Sells a round: a button opens a dialog, and confirming it raises onConfirm, which AddBuyPanel
 * turns into an armed purchase and, if asked, a spin after a delay. OnFrame works out prices,
 * locks and tints afresh from the panel's options, so changes of bet or credit show without being
 * announced. Flags().準備完成 is held down while the dialog is open and given back by Close, or by
 * ReleaseSpin when the spin is held through the closing fade. Open, OnFrame, Close and EndClosing
 * therefore have to agree on that flag.
 */
#include "slot/kit/BuyPanel.h"
#include "base/Strings.h"
#include "engine/draw/Canvas.h"
#include "engine/motion/Tween.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "slot/panel/BetPanels.h"

namespace gh {
namespace {

std::string PriceText(double price, bool formatted, double shortenFrom) {
    return UserInterfaceInfo().CreditConvertRatioForText_Symbol(price, formatted, true, shortenFrom);
}

}  // namespace

BuyPanel& BuyPanel::AddTo(Node& scene, Slot_QvGM_Base& game, Vec2 at) {
    BuyPanel& panel = AddCanvas(scene, "BuyPanel", SortingLayer::Interact).Add<BuyPanel>();
    panel.game_ = game;
    panel.button = AddButton(scene, "BuyButton", "Slot_BuyButton", at, {160, 104});
    // The button has a sorting of its own, but it stays off until OnLateFrame needs it over a
    // celebration.
    SetSorting(panel.button, SortingLayer::UI, kBetBarOrder).overrideSorting = false;
    look::AddLabel(panel.button, "BuyCaption", Tr("slot.buy"), {0, 19}, {132, 44}, look::kButtonText.Sized(22));
    panel.buttonPrice_ = AddText(panel.button, "BuyPrice", "", {0, -23}, {132, 34}, look::kGoldValue.Sized(27));

    panel.dialog = look::AddDialog(panel.GetNode(), "BuyDialog", Tr("slot.buy"), {600, 380}, look::Closing::NoButton);
    Node& card = *panel.dialog.panel;
    look::AddLabel(card, "BuyQuestion", Tr("slot.buy_question"), {0, 80}, {520, 60}, look::kBody.Sized(26));
    panel.dialogPrice_ = AddText(card, "BuyDialogPrice", "", {0, 0}, {520, 80}, look::kTitle.Sized(64));
    Button& cancel = look::AddPill(card, "BuyCancel", Tr("slot.cancel"), {-130, -115}, {220, 66}, look::Tone::Red);
    Button& confirm = look::AddPill(card, "BuyConfirm", Tr("slot.buy_confirm"), {130, -115}, {220, 66});
    panel.dialog.root->SetActive(false);

    panel.button->onClick.Subscribe(panel, &BuyPanel::Open);
    cancel.onClick.Subscribe(panel, &BuyPanel::Cancel);
    confirm.onClick.Subscribe(panel, &BuyPanel::Confirm);
    return panel;
}

// Without spinAfter the purchase is armed and no spin is started from here.
BuyPanel& AddBuyPanel(Node& scene, SlotGame& game, Vec2 at, std::optional<float> spinAfter) {
    BuyPanel& panel = BuyPanel::AddTo(scene, game, at);
    panel.offered = [&game] { return !game.IsBuySpin(); };
    panel.onConfirm.Subscribe(game, [&game, &panel, spinAfter] {
        // The price is read during the confirm, while the chosen level still stands.
        game.ArmPurchase(panel.Price());
        if (spinAfter) {
            game.After(*spinAfter, [&game, &panel] {
                // The player may have tapped the spin button meanwhile. A purchase that no longer stands, because the
                // bet was changed or the credit fell short, is dropped: it never turns into a spin nobody asked for.
                if (game.PurchaseStands()) {
                    game.點擊命令();
                } else if (game.IsBuySpin()) {
                    game.ArmPurchase(0);
                    if (panel.shortPurchaseSpinsPlain) {
                        // The count of paid rounds tells whether the tap really started a spin. If
                        // it did, there is nothing to release or cancel.
                        const int paid = game.PaidRounds();
                        game.點擊命令();
                        if (game.PaidRounds() > paid) {
                            return;
                        }
                    }
                    panel.ReleaseSpin();
                    panel.onCancel.Raise();
                }
            });
        }
    });
    return panel;
}

// Replaces the single question and price by a card for each multiple. The list must not be empty,
// since the price is then read from offers_.
void BuyPanel::OfferLevels(std::vector<double> multiples) {
    constexpr float kRoom = 560;
    Node& panel = *dialog.panel;
    for (const char* single : {"BuyQuestion", "BuyDialogPrice", "BuyConfirm"}) {
        panel.Child(single).SetActive(false);
    }
    panel.Child("BuyCancel").position = {0, -136};

    // Two levels get a pitch of 280 with centres at -140 and 140; three get about 187 with centres
    // at -187, 0 and 187.
    const float pitch = kRoom / multiples.size();
    const float width = pitch - 50;
    for (int index = 0; index < std::ssize(multiples); ++index) {
        Image& card = look::AddCard(panel, "BuyOffer", {(index + 0.5f) * pitch - kRoom / 2, 22}, {pitch - 16, 220});
        look::AddLabel(card, "BuyLevel", Tr("slot.buy_level", index + 1), {0, 74}, {width, 36}, look::kLabel.Sized(26));
        Text& cost = AddText(card, "BuyLevelPrice", "", {0, 18}, {width, 60}, look::kTitle.Sized(48));
        const std::string name = index == 0 ? "BuyConfirm" : fmt::format("BuyConfirm{}", index + 1);
        Button& confirm = look::AddPill(card, name, Tr("slot.buy_confirm"), {0, -62}, {width, 62});
        confirm.onClick.Subscribe(*this, [this, index] {
            // The level is set just for the length of the confirm, so that Price() gives the
            // chosen offer to the listeners. Afterwards the button shows the first level's price
            // again.
            level = index;
            Confirm();
            level = 0;
        });
        offers_.push_back({multiples[index], cost, confirm});
    }
    price = [this] { return MainUser().TotalBet * offers_.at(level).multiple; };
}

double BuyPanel::Price() const {
    // A price function set by the game or by OfferLevels goes before the room's multiple of the
    // bet.
    return price ? price() : MainUser().TotalBet * Room().IndepGameBetMulti;
}

bool BuyPanel::BetInRange() const {
    if (inRange) {
        return inRange();
    }
    const double bet = CorrectionPrecision(MainUser().TotalBet);
    // Both limits are themselves allowed.
    return bet >= Room().IndepMinRateLimit && bet <= Room().IndepMaxRateLimit;
}

bool BuyPanel::Covers(double price) const {
    const double credit = coveredByShownCredit ? MainUser().ArtCredit() : MainUser().CurCredit();
    // A credit exactly equal to the price covers it.
    return CorrectionPrecision(credit) >= CorrectionPrecision(price);
}

bool BuyPanel::IsAffordable() const {
    return Covers(Price()) && BetInRange();
}

bool BuyPanel::CanBuy() const {
    // This option skips the tests of rest, credit and bet range, and leaves `offered` alone to
    // decide.
    if (opensAnyTime) {
        return !offered || offered();
    }
    const bool seated = MainPlaneManager::Instance() && MainPlaneManager::Instance()->LoadGame;
    // Three things must hold: the moment is right, the price is affordable unless the dialog may
    // open when short, and the game offers it. An unset `offered` counts as yes.
    return (AtRest() || (liveThroughPlay && seated) || (liveThroughRound && liveThroughRound())) &&
           (opensWhenShort || IsAffordable()) && (!offered || offered());
}

void BuyPanel::OnFrame() {
    const std::string text = PriceText(Price(), formatPrice, shortenFrom);
    // The caption stands in for the price on the button; the dialog keeps the real price.
    const std::optional<std::string> instead = caption ? caption() : std::nullopt;
    buttonPrice_->SetText(instead.value_or(text));
    FitPrice(buttonPrice_->GetText());
    dialogPrice_->SetText(text);
    if (dialogPriceScale) {
        // The scale is worked out again on a change of price, shown credit or rate display while
        // the dialog is open, not on every frame.
        const std::tuple seen{Price(), MainUser().ArtCredit(), UserInterfaceInfo().IsRate};
        if (std::exchange(priceSeen_, seen) != seen && IsOpen()) {
            const float scale = dialogPriceScale(DecodeUtf8(text).size());
            dialogPrice_->GetNode().scale = {scale, scale, 1};
        }
    }
    if (hidden) {
        button->GetNode().SetActive(!hidden());
    }
    if (face) {
        Image& picture = button->GetNode().Get<Image>();
        // The button's own picture is kept before the first change, so that it can come back when
        // `face` gives none.
        if (!ownFace_) {
            ownFace_ = picture.sprite;
        }
        const std::optional<std::string> worn = face();
        if (worn) {
            picture.SetSprite(*worn);
        } else {
            picture.SetSprite(*ownFace_);
        }
        button->GetNode().Child("BuyCaption").SetActive(!worn);
    }
    button->interactable = CanBuy();
    if (litWhileLocked) {
        button->dimsWhenLocked = !litWhileLocked();
    }
    if (lockedTint) {
        // The tint takes the place of the button's own dimming, so the two do not darken it
        // together.
        button->dimsWhenLocked = false;
        const bool lit = button->interactable || (litWhileLocked && litWhileLocked());
        const Color tint = lit ? kWhite : *lockedTint;
        button->GetNode().color = tint;
        button->GetNode().Child("BuyCaption").color = tint;  // the words are part of the button's picture
        // The price follows its own tint if there is one, and otherwise the button's if
        // lockedTintsPrice is set.
        if (lockedPriceTint) {
            buttonPrice_->GetNode().color = lit ? kWhite : *lockedPriceTint;
        } else if (lockedTintsPrice) {
            buttonPrice_->GetNode().color = instead && captionKeepsItsColour ? kWhite : tint;
        }
    }
    for (const Offer& offer : offers_) {
        offer.price->SetText(PriceText(MainUser().TotalBet * offer.multiple, formatPrice, shortenFrom));
        // With opensWhenShort the dialog may be open on a bet out of range, so the range is tested
        // here as well as the credit.
        offer.button->interactable = Covers(MainUser().TotalBet * offer.multiple) && (!opensWhenShort || BetInRange());
    }
    if (opensWhenShort && offers_.empty()) {
        dialog.panel->Child("BuyConfirm").Get<Button>().interactable = IsAffordable();
    }
    // During a purchase the confirm button is left as Confirm set it, unless it is to grey with
    // the credit. It stays locked in either case.
    if (confirmLocksWhenShort && offers_.empty() && (!purchasing_ || confirmGreysThroughPurchase)) {
        constexpr float kShortTint = 0.5f;
        Button& confirm = dialog.panel->Child("BuyConfirm").Get<Button>();
        const bool affordable = IsAffordable();
        confirm.interactable = affordable && !purchasing_;
        confirm.dimsWhenLocked = false;
        confirm.GetNode().color = affordable ? kWhite : Gray(kShortTint);
    }
    if (IsOpen() && !(readyThroughPurchase && purchasing_)) {
        Flags().準備完成 = false;  // the idle state may have begun under the dialog
    }
    // Auto play that is armed under the open dialog cancels it.
    if (givesWayToArmedAuto && IsOpen() && game_->mBetController->AllMode == BetButtonMode::AutoStart) {
        Cancel();
    }
}

// A celebration stays up until the next spin; a live button stands clear of its shade from the frame it opens in,
// after the round's routines have run.
void BuyPanel::OnLateFrame() {
    button->GetNode().Get<Canvas>().overrideSorting = button->interactable && game_->mBigWinArtController->IsOpen;
}

void BuyPanel::FitPrice(std::string_view shown) {
    if (!priceScale) {
        return;
    }
    Node& node = buttonPrice_->GetNode();
    // The first shape is kept and the factors are applied to it, because this runs every frame and
    // would otherwise shrink the price further each time.
    if (!priceShape_) {
        priceShape_.emplace(node.scale, node.size);
    }
    const auto& [scale, size] = *priceShape_;
    // Counts characters and not bytes: "€100" is 4, though it takes 6 bytes in UTF-8.
    const Vec2 factor = priceScale(DecodeUtf8(shown).size());
    node.scale = {scale.x * factor.x, scale.y * factor.y, scale.z};
    node.size = {size.x / factor.x, size.y / factor.y};
}

bool BuyPanel::AtRest() const {
    return game_->IsAtRest() || (windingUp && windingUp());
}

void BuyPanel::Open() {
    if (!CanBuy()) {
        return;
    }
    // True when liveThroughRound alone keeps the button live. Such an opening needs 準備完成 and
    // leaves the bet controls untouched.
    const bool midRound = !opensAnyTime && !liveThroughPlay && !AtRest();
    if (midRound && !Flags().準備完成) {
        return;
    }
    if (midRound) {
        game_->關閉中獎動畫();
    } else if (!opensOverTheGame) {
        if (keepsWinShow) {
            game_->mBigWinArtController->StopShow();
        } else {
            game_->關閉中獎動畫();
        }
        BetController& bets = *game_->mBetController;
        // The options go in order: an open bet plane that may stay, then auto play that is kept,
        // then the usual reset of the plane.
        if (leavesAnOpenBetPlane && UserInterfaceInfo().IsBetSetting) {
            // An auto count still being chosen is dropped: while it stands the dialog closes itself.
            if (bets.AllMode == BetButtonMode::AutoStart && !keepsAutoPlay) {
                bets.IndepGameAutoReset();
            }
        } else if (keepsAutoPlay) {
            bets.發出開始訊號();
        } else if (!leavesBetPlane) {
            bets.BetPlaneCloseReset();
        }
    }
    Flags().準備完成 = false;
    // A closing fade still running is finished now, or its end would hide the dialog that is about
    // to open.
    if (closing_) {
        EndClosing();
    }
    dialog.root->SetActive(true);
    onOpen.Raise();
}

void BuyPanel::Cancel() {
    // OnFrame and Confirm call this too, so onCancel is raised just for a dialog that was open.
    if (IsOpen()) {
        Close();
        onCancel.Raise();
    }
}

void BuyPanel::Confirm() {
    // A second tap during the fade would otherwise buy again.
    if (closing_) {
        return;
    }
    // Tested again at the tap, since the credit or the bet may have changed since the dialog
    // opened.
    if (!opensAnyTime && !shortPurchaseSpinsPlain && !IsAffordable()) {
        if (!shortConfirmStaysOpen) {
            Cancel();
        }
        return;
    }
    if (staysThroughPurchase) {
        Button& confirm = dialog.panel->Child("BuyConfirm").Get<Button>();
        confirm.interactable = false;
        confirm.dimsWhenLocked = false;
        // Set before the listeners run, so that one which calls EndPurchase at once is not
        // overruled afterwards.
        purchasing_ = true;
        onConfirm.Raise();
        return;
    }
    // Closing comes first, so a listener that spins at once finds 準備完成 already raised, unless the
    // spin is held.
    Close(true);
    onConfirm.Raise();
}

void BuyPanel::EndPurchase() {
    if (IsOpen()) {
        Close();
    }
}

void BuyPanel::Close(bool confirmed) {
    purchasing_ = false;
    if (closesOver > 0) {
        closing_ = true;
        if (confirmed) {
            Tweens::PunchScale(*dialog.panel, {0.08f, 0.08f, 0}, closesOver / 2, 4);
        }
        Tweens::Fade(*dialog.root, 0, closesOver).OnComplete([this] { EndClosing(); });
    } else {
        dialog.root->SetActive(false);
    }
    // Undoes the lock that Confirm put on the button, for the next opening.
    if (staysThroughPurchase) {
        Button& confirm = dialog.panel->Child("BuyConfirm").Get<Button>();
        confirm.interactable = true;
        confirm.dimsWhenLocked = true;
    }
    // The hold needs a confirm, a fade and the option together; otherwise 準備完成 is raised right
    // away.
    holdingSpin_ = confirmed && closesOver > 0 && holdsSpinThroughClosing;
    Flags().準備完成 = !holdingSpin_;
}

// Reached from the end of the fade or from Open cutting it short, so the scale and alpha are put
// back by hand in case the tweens stopped halfway.
void BuyPanel::EndClosing() {
    Tweens::Kill(*dialog.root);
    Tweens::Kill(*dialog.panel);
    dialog.panel->scale = {1, 1, 1};
    dialog.root->alpha = 1;
    dialog.root->SetActive(false);
    closing_ = false;
    ReleaseSpin();
}

void BuyPanel::ReleaseSpin() {
    // The hold is cleared whatever follows, but 準備完成 is raised only if the game still stands in
    // its reset state with no server lock and no open game. Otherwise a round under way would be
    // marked ready.
    if (std::exchange(holdingSpin_, false) && !Flags().WaitServerLock && !Flags().IsOpenGame && game_->_S &&
        game_->_S->Is<Slot_State_Reset>()) {
        Flags().準備完成 = true;
    }
}

BuyButtonArt::BuyButtonArt(Skeleton& art, BuyPanel& panel) : art_(art), panel_(panel) {
    art_->Add(Clip("on", 1.2).Looping().Pulse(0.04f)).Add(Clip("off", 0.3)).Add(Clip("click", 0.3).Squash(0.1f));
    panel.button->onClick.Subscribe(*this, [this] {
        // The click plays once and the idle loop is queued behind it.
        art_->SetAnimation(0, "click", false);
        art_->AddAnimation(0, "on", true);
    });
}

void BuyButtonArt::OnFrame() {
    // An open dialog counts as live, so the art does not go dark when the button locks beneath it.
    const bool live = panel_->button->interactable || panel_->IsOpen();
    // The clips are switched on a change alone, since starting one each frame would hold it at its
    // beginning.
    if (std::exchange(live_, live) == live) return;
    if (*live_) {
        art_->SetAnimation(0, "on", true);
    } else {
        // Clears the loop that a click may have queued before the "off" clip plays.
        art_->ClearTrack(0);
        art_->SetAnimation(0, "off", false);
    }
}

}  // namespace gh
