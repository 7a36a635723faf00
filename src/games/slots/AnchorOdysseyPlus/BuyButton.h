// The buy button's own dress, over the kit's button. From the purchase until its watch game is over the button wears
// a bought game's face in a gold border, with a fire glow ("BuyFG"). While the watch game runs it is drawn live but
// takes no tap, and it follows the grid's frame in as the rope adds rows ("BuyFreeMove" 0 to 3).
#pragma once

#include "engine/motion/Animator.h"
#include "slot/kit/BuyPanel.h"

namespace gh::anchor_odyssey_plus {

class BuyButton : public Component {
public:
    enum class ButtonState { None, in_1, in_2, in_3 };

    // `follow` gives how far the grid's frame has come in on each side once `step` rows have been added.
    static BuyButton& AddTo(BuyPanel& panel, std::function<float(int step)> follow);

    // The bought face, or the button's usual one with its price.
    void ShowBought(bool on);
    // The fire glow alone, as under the result board of a watch game that was cut off.
    void Glow(bool on);
    // The watch game begins: the button is drawn live, though it still takes no tap.
    void OnEnterFG();
    // It ends: the button is dimmed again whenever it can't be pressed, and its price decides.
    void OnExitFG();
    // Drawn dimmed, as a button that can't be pressed: a won watch game's.
    void Lock();
    // The grid's size: `None` at three rows, `in_1` to `in_3` for each row added. Other values do nothing.
    void BuyFreeButton(ButtonState state);

    int Move() const { return move_->GetInteger("BuyFreeMove"); }
    bool ShowsBought() const { return glow_->GetBool("BuyFG"); }
    bool DrawnLive() const { return !panel_->button->dimsWhenLocked; }

private:
    Ref<BuyPanel> panel_;
    Ref<Animator> move_;
    Ref<Animator> glow_;
    Ref<Node> border_;
};

}  // namespace gh::anchor_odyssey_plus
