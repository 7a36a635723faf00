// Buying a feature: a button with the price, and a dialog that asks before any money moves. AddBuyPanel gives one that
// is wired to a SlotGame's purchase.
//
// The nodes are "BuyButton", "BuyConfirm" and "BuyCancel".
#pragma once

#include <tuple>

#include "core/ui/Look.h"
#include "engine/motion/Skeleton.h"
#include "slot/kit/SlotGame.h"

namespace gh {

class BuyPanel : public Component {
public:
    // `at` is the place of the button, which is 160 x 104.
    static BuyPanel& AddTo(Node& scene, Slot_QvGM_Base& game, Vec2 at);

    // By default the total bet times the room's IndepGameBetMulti.
    std::function<double()> price;
    // From this amount on the price is written in thousands.
    double shortenFrom = 100'000;
    // While this holds the button is hidden: from a confirmed purchase through the series it bought, say. Without
    // it the button stays through a bought series, dimmed.
    std::function<bool()> hidden;
    // With the display's decimals and separators; otherwise as plain as the amount allows.
    bool formatPrice = true;
    // What the button reads in place of its price while this gives a text: a bought game's count, or nothing.
    std::function<std::optional<std::string>()> caption;
    // While this names a picture, the button wears it in place of its own, and its words give way to those of the
    // picture: the face of free spins running, say. The price, or the caption, is still written on it.
    std::function<std::optional<std::string>()> face;
    // The scale of the button's price for the length of what it reads, in characters: a factor on each of the two
    // axes, over the scale the text had when the panel started. The box widens and heightens in step, so that the
    // text is drawn smaller within the same space. Without it the text keeps its scale.
    std::function<Vec2(std::size_t length)> priceScale;
    // The scale of the dialog's price for the length of what it reads, in characters, given whenever the price, the
    // shown credit or the display of money changes while the dialog is open. Without it the price keeps its scale.
    std::function<float(std::size_t length)> dialogPriceScale;
    // Where set, the button's picture and its words take this tint while it can't be pressed, and its price stays as it
    // is; by default the whole button is drawn darker.
    std::optional<Color> lockedTint;
    // ...and so does its price.
    bool lockedTintsPrice = false;
    // With `lockedTintsPrice`, a caption written in place of the price keeps its colour: a count of its own, which the
    // button's tint leaves whole.
    bool captionKeepsItsColour = false;
    // Where set with `lockedTint`, the price takes this tint in its place while the button can't be pressed, and none
    // while it can: a price that fades where the picture greys.
    std::optional<Color> lockedPriceTint;
    // While this holds, a button that can't be pressed is drawn as one that can: through a bought series, say, where
    // it does nothing. By default it is dimmed. With `lockedTint`, it keeps the tints of a button that can be pressed.
    std::function<bool()> litWhileLocked;
    // The price is covered by the credit shown on the bet plane rather than by the player's credit: a win still
    // counting into it, or a price taken off it, counts as it is shown.
    bool coveredByShownCredit = false;
    // A condition of the game's own, on top of CanBuy's.
    std::function<bool()> offered;
    // Where set, whether the purchase lies in the room's range for buying, in place of the total bet's lying within
    // IndepMinRateLimit and IndepMaxRateLimit.
    std::function<bool()> inRange;
    // While this holds the game counts as at rest: for a last celebration that onOpen cuts short.
    std::function<bool()> windingUp;
    // While this holds the button can be pressed though the game is not at rest: through a paid round, where it opens
    // the dialog only while the spin button is ready, and leaves the bet plane and auto play as they stand. What the
    // dialog offers then is the game's to say.
    std::function<bool()> liveThroughRound;
    // The button can be pressed through every round and through auto play as it can at rest, wherever the credit
    // covers the price and the price lies in the room's range: opening the dialog does all it does at rest, and so
    // ends auto play. By default it is locked until the game is at rest.
    bool liveThroughPlay = false;
    // Opening the dialog closes only a big win's celebration; the round's wins stay on the reels. By default it
    // closes the whole win show.
    bool keepsWinShow = false;
    // Opening the dialog leaves the game as it stands: the win show, a celebration and the bet plane stay under it.
    bool opensOverTheGame = false;
    // Opening the dialog closes the win show but leaves the bet plane as it stands, open or shut.
    bool leavesBetPlane = false;
    // Opening the dialog while the bet setting plane is open leaves both setting planes as they stand, and auto play
    // too unless its count is being chosen; with the bet plane shut it closes them as usual.
    bool leavesAnOpenBetPlane = false;
    // Opening the dialog closes the setting planes only as a spin request does, and leaves auto play as it stands: a
    // count armed on the auto plane stays armed under the dialog and starts with the next spin. With
    // `leavesAnOpenBetPlane` an open bet plane stays open, the armed count with it. By default auto play is reset.
    bool keepsAutoPlay = false;
    // The button opens the dialog whenever the game is at rest, and the dialog greys out each price that the credit
    // doesn't cover, or every price while the total bet lies outside the room's range for buying. By default the
    // button itself is locked then.
    bool opensWhenShort = false;
    // The button is never locked: it opens the dialog whatever the game is doing, whatever the credit and the bet, and
    // a confirm goes through as one the credit covers. For a panel that only asks, and arms nothing itself.
    bool opensAnyTime = false;
    // The dialog stays up through a confirmed purchase, its confirm button lit but dead, until EndPurchase closes it.
    // By default it closes as the purchase is confirmed.
    bool staysThroughPurchase = false;
    // With it, the spin button is ready again as the purchase is confirmed, while the dialog still stands; by default
    // it stays dead until the dialog closes.
    bool readyThroughPurchase = false;
    // A confirm that the credit no longer covers does nothing and leaves the dialog up. By default it closes the
    // dialog as a cancel would.
    bool shortConfirmStaysOpen = false;
    // A confirm goes through whatever the credit, and a purchase that the credit no longer covers when its spin is
    // asked for goes out as a plain spin, the purchase dropped. By default a short confirm is a cancel, and a
    // purchase that lapses before its spin asks for none.
    bool shortPurchaseSpinsPlain = false;
    // While the dialog is up and the credit no longer covers the price, or the total bet has left the room's range for
    // buying, its confirm button is drawn at half and can't be pressed. By default it stays as it is.
    bool confirmLocksWhenShort = false;
    // With confirmLocksWhenShort, under a dialog that stays through the purchase the confirm button goes on taking
    // that colour, by the credit shown once the price has left it; it can't be pressed again either way.
    bool confirmGreysThroughPurchase = false;
    // While an auto play is armed and not yet started, the dialog gives way to it: it closes as a cancel would. Off,
    // the dialog stands over it, and the armed auto play waits under it.
    bool givesWayToArmedAuto = true;
    // Where above 0, a cancel or a confirm leaves the dialog to play its way out over these seconds before it goes, a
    // confirm with a knock first. The game is free of it at once, and nothing in it answers a tap meanwhile. By default
    // it goes at once.
    float closesOver = 0;
    // With `closesOver`, the spin button stays dead after a confirm until the dialog has played its way out, and comes
    // back then only where the purchase has not gone out meanwhile. By default it is free at once.
    bool holdsSpinThroughClosing = false;
    Event<> onOpen;
    Event<> onConfirm;
    Event<> onCancel;  // also when a confirmed purchase lapses before its spin goes out

    // In place of the one price, a card with its own button per level: "BuyConfirm", "BuyConfirm2" and so on. Each
    // costs its multiple of the total bet.
    void OfferLevels(std::vector<double> multiples);
    int level = 0;  // from 0; during onConfirm, the one chosen

    double Price() const;
    // The credit covers the price, and the total bet lies in the room's range for buying.
    bool IsAffordable() const;
    // The game is at rest, the credit covers the price, and the total bet lies within the room's limits for buying.
    bool CanBuy() const;
    // The total bet lies within the room's range for buying (or `inRange` holds).
    bool BetInRange() const;
    bool IsOpen() const { return dialog.root->ActiveSelf() && !closing_; }
    // While it is open, auto play is reset and the spin button is dead.
    void Open();
    void Cancel();
    // The purchase's show is over: a dialog that stayed up for it closes.
    void EndPurchase();
    // A spin button held through a confirm's closing comes back, unless the purchase has gone out.
    void ReleaseSpin();

    Ref<Button> button;
    look::Dialog dialog;

    void OnFrame() override;
    void OnLateFrame() override;

private:
    bool AtRest() const;
    bool Covers(double price) const;
    void FitPrice(std::string_view shown);
    void Confirm();
    void Close(bool confirmed = false);
    void EndClosing();

    Ref<Slot_QvGM_Base> game_;
    Ref<Text> buttonPrice_;
    std::optional<Sprite> ownFace_;                    // the button's picture when no face is worn
    std::optional<std::pair<Vec3, Vec2>> priceShape_;  // the button price's scale and size when it started
    std::tuple<double, double, bool> priceSeen_{};     // the price, the shown credit and the display when last seen
    Ref<Text> dialogPrice_;
    bool closing_ = false;      // playing its way out
    bool purchasing_ = false;   // staying up through a confirmed purchase
    bool holdingSpin_ = false;  // after a confirm, the spin button waits for the closing's end

    struct Offer {
        double multiple;
        Ref<Text> price;
        Ref<Button> button;
    };
    std::vector<Offer> offers_;
};

// A buy button's art, on the button's node: "on" round and round while the button can be pressed, and under the open
// panel; its track cleared and "off" once as it locks; "click" as it is pressed, with "on" again after it.
class BuyButtonArt : public Component {
public:
    BuyButtonArt(Skeleton& art, BuyPanel& panel);

    void OnFrame() override;

private:
    Ref<Skeleton> art_;
    Ref<BuyPanel> panel_;
    std::optional<bool> live_;
};

// Confirming arms the game's purchase. The spin is asked for `spinAfter` seconds later; without it, by the spin button.
BuyPanel& AddBuyPanel(Node& scene, SlotGame& game, Vec2 at, std::optional<float> spinAfter = 0.5f);

}  // namespace gh
