// The train of mine carts that rides over the reels: six carts, one just gone on the left and one over each reel.
// Each shows its award: an amount, a die or two under a plate of what they give, the grand jackpot or the super
// bonus. A cart blows up when a dynamite lands under it, and its dice roll to the server's total.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Build.h"
#include "engine/motion/Tween.h"
#include "games/slots/MightyDigger/Rules.h"

namespace gh::mighty_digger {

class MineTrain : public Component {
public:
    // Over the reels whose centres are at `reelX`, at the height `y` of `parent`.
    static MineTrain& AddTo(NodeArg parent, const std::vector<float>& reelX, float y);

    // The whole train as broadcast: entry 0 gone, entries 1 to 5 over the reels. Missing entries are plain carts.
    void Paint(const std::vector<int>& carts, const std::vector<int>& values);
    // The train moves one place to the left: what rode over reel 0 leaves and a new cart comes in on the right.
    Routine Move(const std::vector<int>& carts, const std::vector<int>& values);
    // As the scene opens, the carts over the reels pull in by one place to where they stand, the last out of the
    // tunnel on the right; the cart gone stays gone and neither tunnel puffs.
    Routine RollIn();

    // A cart that has been blown up glows until the feature is over.
    void Light(int reel, bool on);
    void LightNone();
    // The blast over a reel; the cart shakes open.
    Routine Explode(int reel);
    // The cart's frame flashes: "MincartAwardBombEffect" as its dynamite goes off, "MincartAwardEffect" as the blast
    // leaves it.
    void FlashFrame(int reel, std::string_view clip);
    // As its blast ends, the cart starts to show its award.
    void PlayAward(int reel);
    // Once the bomb has flown up to it, a blown-up cart shows its win title and starts to show its award.
    void StartAward(int reel);
    // A blown-up cart opens on its award: an amount's cart and a dice cart do, the grand jackpot's and the super
    // bonus's stand as they are.
    void ShowAward(int reel);
    // A cart whose award was owed when the seat was left stands open on it as the seat is taken up: its frame
    // flashes, and a dice cart's dice turn up and stand lit.
    void StandOnAward(int reel);
    // A dice cart's dice turn up, and stand lit.
    void TurnDice(int reel);
    bool ShowsTwoDice(int reel) const;
    // The dice of a dice cart shake for that long, showing any faces.
    Routine ShakeDice(int reel, float seconds);
    // They roll out and fall on faces that add up to `total`, which the cart then shows: as a multiplier ("X3") on a
    // multiplier cart. Of the pairs that show it, `draw` picks one.
    void ShowDice(int reel, int award, int total, int draw);
    // The count on a cart's dice fades in again, as the wilds that they gave land.
    void FadeInDiceText(int reel);
    // The count on a cart's dice fades out where it stands, as the cart's award is cleared.
    void FadeOutDiceText(int reel);
    // The count on a cart's dice, as a respin is used up.
    void ShowDiceText(int reel, const std::string& text);
    // The count steps down to `text`, as a respin is used up.
    void StepDiceText(int reel, const std::string& text);
    // An effect over a cart: "DiceStar" as its dice turn up, "DiceRoll" as they shake, "Fire" for the grand jackpot.
    void PlayEffect(int reel, std::string_view effect);

    Node& CartOver(int reel) const { return *carts_.at(reel + 1); }

private:
    void PaintCart(Node& cart, int award, std::optional<int> number);

    std::vector<Ref<Node>> carts_;
    std::vector<int> awards_ = std::vector<int>(kTrainLength);  // of each cart, as painted
    std::vector<Ref<Node>> tunnels_;                            // where the train comes in and where it goes
    std::vector<float> x_;
    float y_ = 0;
};

}  // namespace gh::mighty_digger
