#include "games/slots/MightyDigger/Train.h"

#include "core/store/InterfaceInfomation.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/MightyDigger/Rules.h"

namespace gh::mighty_digger {
namespace {

constexpr Vec2 kCart{150, 104};
constexpr Vec2 kAward{74, 74};
constexpr Vec2 kDie{46, 46};
// Over a dice cart's dice, what they give.
constexpr Vec2 kPlate{116, 26};
constexpr float kPlateY = 70;
constexpr Vec2 kTunnel{170, 150};
constexpr float kMoveTime = 0.5f;
constexpr int kShakeFrames = 20;
// Over a cart, its effects: the star as its dice turn up, their roll as they shake, the fire of the grand jackpot.
constexpr Vec2 kEffect{180, 180};
constexpr float kEffectY = 20;
constexpr float kStarTime = 0.9f;
constexpr float kRollTime = 1.2f;
constexpr float kFireTime = 1.6f;
constexpr float kCountStep = 0.4f;  // the count on a cart's dice stepping down
// Under a cart blown up, on the rails, its win title as it starts to show its award.
constexpr Vec2 kTitle{150, 40};
constexpr float kTitleY = -58;
constexpr float kTitleTime = 0.6f;
constexpr float kFrameFlash = 0.6f;
// A pair of dice stands with its left die 14 to the left of the middle and its right die 17.5 to the right; a die alone
// stands 31.5 to the right.
constexpr float kLeftDieX = -14;
constexpr float kRightDieX = 17.5f;
constexpr float kLoneDieX = 31.5f;

// A cart's figure is written in the hand of its award: one for each amount award and each kind of dice.
TextStyle ValueStyle(int award) {
    const TextStyle value = look::kValue.Sized(30);
    switch (award) {
        case Ore: return value.Colored(Rgb(0xF2F5F8), Rgb(0x7D8A99));
        case Gold: return value.Colored(Rgb(0xFFE27A), Rgb(0xC9801E));
        case Small: return value.Colored(Rgb(0xC8FFF6), Rgb(0x1FA89A));
        case Medium: return value.Colored(Rgb(0xF1D6FF), Rgb(0x8E45C9));
        case Large: return value.Colored(Rgb(0xFFD2C2), Rgb(0xD23A22));
        case WinSpins: return value.Colored(Rgb(0xE2FFC4), Rgb(0x3FAE2A));
        case Multiplier: return value.Colored(Rgb(0xF4D8FF), Rgb(0x9B3FD6));
        case Wilds: return value.Colored(Rgb(0xFFF3B0), Rgb(0xE0A21A));
        default: return look::kGoldValue.Sized(30);
    }
}

std::string AwardSprite(int award) {
    return award >= Ore && award <= SuperBonus ? fmt::format("Award{}", award) : "AwardNone";
}

void SetFigure(Node& cart, const std::string& text) {
    Node& figure = cart.Child("Value");
    figure.Get<Text>().SetText(text);
}

}  // namespace

MineTrain& MineTrain::AddTo(NodeArg parent, const std::vector<float>& reelX, float y) {
    Node& root = AddNode(parent, "Train", {0, y});
    auto& train = root.Add<MineTrain>();
    train.x_ = reelX;
    train.y_ = y;
    const float pitch = reelX.size() > 1 ? reelX[1] - reelX[0] : kCart.x;
    AddImage(root, "Rails", "Rails", {0, -kCart.y / 2 + 6}, {pitch * (kReels + 1), 26});
    for (int i = 0; i < kTrainLength; ++i) {
        Node& cart = AddNode(root, fmt::format("Cart{}", i), {reelX.front() + pitch * (i - 1), 0}, kCart);
        AddImage(cart, "Glow", "CartGlow", {0, 6}, kCart + Vec2{30, 30}).GetNode().SetActive(false);
        AddImage(cart, "Award", "AwardNone", {0, 26}, kAward);
        AddImage(cart, "Body", "Cart", {0, -8}, kCart);
        Node& dice = AddNode(cart, "Dice", {0, 34});
        AddImage(dice, "Die0", "Die1", {kLeftDieX, 0}, kDie);
        AddImage(dice, "Die1", "Die1", {kRightDieX, 0}, kDie);
        AddImage(cart, "Plate", "AwardNone", {0, kPlateY}, kPlate);
        Node& value = AddText(cart, "Value", "", {0, -14}, {120, 40}, look::kGoldValue.Sized(30)).GetNode();
        value.Add<Animator>(Clip("Idle", 1)).Add(Clip("DiceTxtChange", kCountStep).Bob({0, 6}).Blink(1, 0.3f));
        // The dice's own layer: they turn up, roll out on their faces, and their count fades in again once the wilds
        // that they gave have landed.
        dice.Add<Animator>(Clip("Idle", 1))
            .Add(Clip("TwoDiceTurn", kStarTime).Flip(90, 0).Pulse(0.1f))
            .Add(Clip("TwoDiceRoll_small", kRollTime).Hop(18, 2).Squash(0.1f, 2))
            .Add(Clip("OneDiceRoll_small", kRollTime).Hop(18, 2).Squash(0.1f, 2))
            .Add(Clip("DiceTxtFadIn_wild_end", kStarTime).On(value).FadeIn().Pulse(0.15f))
            .Add(Clip("DiceTxtFadIn_wild_end2", kStarTime).On(value).FadeIn().Pulse(0.15f));
        Node& effect = AddImage(cart, "Effect", "CartStar", {0, kEffectY}, kEffect).GetNode();
        // Each goes out as it ends.
        effect.Add<Animator>(Clip("Idle", 1))
            .Add(Clip("DiceStar", kStarTime)
                     .Frames({"CartStar"})
                     .Pop()
                     .Spin(0.2f)
                     .Fade(Curve{{0, 1}, {0.6f, 1}, {1, 0}})
                     .SetActiveAt(kStarTime, false))
            .Add(Clip("DiceRoll", kRollTime)
                     .Frames({"CartRoll"})
                     .Spin(1)
                     .Pulse(0.1f, 3)
                     .Fade(Curve{{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}})
                     .SetActiveAt(kRollTime, false))
            .Add(Clip("Fire", kFireTime)
                     .Frames({"CartFire"})
                     .Squash(0.12f, 4)
                     .Fade(Curve{{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}})
                     .SetActiveAt(kFireTime, false));
        effect.SetActive(false);
        // The cart's frame flashes as its dynamite goes off, and again as the blast leaves it lit.
        Node& frame = AddImage(cart, "FrameEffect", "CartFrame", {0, -8}, kCart + Vec2{24, 24}).GetNode();
        frame.Add<Animator>(Clip("Idle", 1))
            .Add(Clip("MincartAwardBombEffect", kFrameFlash).Zoom(0.8f, 1.15f).Fade(Curve{{0, 1}, {0.6f, 1}, {1, 0}}))
            .Add(Clip("MincartAwardEffect", kFrameFlash).Pulse(0.1f).Fade(Curve{{0, 0}, {0.3f, 1}, {1, 0}}));
        frame.alpha = 0;
        frame.SetActive(false);
        Node& title = AddImage(cart, "DiceTitle", "CartWinTitle", {0, kTitleY}, kTitle).GetNode();
        title.Add<Animator>(Clip("Idle", 1)).Add(Clip("DiceWinTitle", kTitleTime).Pop());
        title.SetActive(false);
        // The cart opens on its award; its dice stand lit, shake, and fall on their faces.
        Node& leftDie = dice.Child("Die0");
        Node& rightDie = dice.Child("Die1");
        // It stands still until a blast or an award moves it.
        cart.Add<Animator>(Clip("Idle", 1))
            .Add(Clip("Blast", 0.6).Shake(9, 10))
            .Add(Clip("Glow", 1.2).Looping().On("Glow").Pulse(0.08f))
            // As it starts to show its award, the cart rocks in its glow, and a pair of dice rattles with it.
            .Add(Clip("Minecart_AwardAni", 0.8).Looping().Bob({0, 5}).On("Glow").Pulse(0.15f))
            .Add(Clip("Minecart_AwardAni_twoDice", 0.8)
                     .Looping()
                     .Bob({0, 5})
                     .On("Glow")
                     .Pulse(0.15f)
                     .On(leftDie)
                     .Shake(3, 4)
                     .On(rightDie)
                     .Shake(3, 4))
            .Add(Clip("Minecart_AwardEndAni", 0.5).Hop(26))
            .Add(Clip("Minecart_AwardDiceEndAni", 0.5).Hop(26))
            .Add(Clip("Minecart_AwardTwoDiceEndAni", 0.5).Hop(26))
            // Open on its award, as the seat is taken up with it owed: it stands in its glow.
            .Add(Clip("Minecart_AwardEndAni_Idle", 1.2).Looping().On("Glow").Pulse(0.08f))
            .Add(Clip("Minecart_AwardDiceAwardEndLoopAni", 1.2).Looping().On("Glow").Pulse(0.08f))
            .Add(Clip("Minecart_AwardTwoDiceAwardEndLoopAni", 1.2).Looping().On("Glow").Pulse(0.08f))
            .Add(Clip("TwoDiceShake", 0.5).Looping().On(leftDie).Shake(5, 6).On(rightDie).Shake(5, 6))
            .Add(Clip("Minecart_AwardDiceAwardAni", 0.6).Hop(12))
            .Add(Clip("Minecart_AwardTwoDiceAwardAni", 0.6).Hop(12));
        train.carts_.push_back(cart);
    }
    // The train comes out of a tunnel on the right and goes into one on the left; both puff as it moves.
    for (const auto& [name, x] :
         {std::pair{"TunnelIn", reelX.back() + pitch}, std::pair{"TunnelOut", reelX.front() - pitch}}) {
        Node& tunnel = AddImage(root, name, "Tunnel", {x, 10}, kTunnel).GetNode();
        tunnel.Add<Animator>(Clip("Idle", 1))
            .Add(Clip("Tunnel", kMoveTime).Squash(0.1f).Pulse(0.06f))
            .Then("Tunnel", "Idle");
        train.tunnels_.push_back(tunnel);
    }
    return train;
}

void MineTrain::Paint(const std::vector<int>& carts, const std::vector<int>& values) {
    for (int i = 0; i < kTrainLength; ++i) {
        const auto at = static_cast<std::size_t>(i);
        awards_[at] = at < carts.size() ? carts[at] : 0;
        PaintCart(*carts_[at], awards_[at], at < values.size() ? std::optional<int>(values[at]) : std::nullopt);
        carts_[at]->position.x = x_.front() + (x_.size() > 1 ? x_[1] - x_[0] : kCart.x) * (i - 1);
        carts_[at]->alpha = i == 0 ? 0 : 1;
    }
}

void MineTrain::PaintCart(Node& cart, int award, std::optional<int> number) {
    const int value = number.value_or(0);
    cart.Child("DiceTitle").SetActive(false);
    cart.Child("Award").Get<Image>().SetSprite(AwardSprite(award));
    Node& dice = cart.Child("Dice");
    dice.SetActive(IsDice(award));
    if (IsDice(award)) {
        const int count = DiceFor(value);
        dice.Child("Die0").SetActive(count == 2);
        dice.Child("Die1").position.x = count == 2 ? kRightDieX : kLoneDieX;
        // A die of the award's colour, before it rolls. A pair's right die is a picture of its own; one die alone is
        // the pair's left.
        const std::string face = fmt::format("Dice{}", award);
        dice.Child("Die0").Get<Image>().SetSprite(face);
        dice.Child("Die1").Get<Image>().SetSprite(count == 2 ? face + "Pair" : face);
    }
    cart.Child("Award").SetActive(!IsDice(award));
    cart.Child("Plate").SetActive(IsDice(award));
    if (IsDice(award)) {
        cart.Child("Plate").Get<Image>().SetSprite(fmt::format("Plate{}", award));
    }
    Text& figure = cart.Child("Value").Get<Text>();
    figure.style = ValueStyle(award);
    // An amount cart writes its number, whatever it is; one whose number the train lacks writes none.
    SetFigure(cart, IsAmount(award) && number ? fmt::format("{}", value) : "");
}

Routine MineTrain::Move(const std::vector<int>& carts, const std::vector<int>& values) {
    Paint(carts, values);
    for (const Ref<Node>& tunnel : tunnels_) {
        tunnel->Get<Animator>().Play("Tunnel");
    }
    const float pitch = x_.size() > 1 ? x_[1] - x_[0] : kCart.x;
    Tween last;
    for (int i = 0; i < kTrainLength; ++i) {
        Node& cart = *carts_[static_cast<std::size_t>(i)];
        Tweens::Kill(cart);  // a roll-in still under way
        const float to = cart.position.x;
        cart.position.x = to + pitch;
        cart.alpha = i == kTrainLength - 1 ? 0 : 1;
        last = Tweens::MoveX(cart, to, kMoveTime).SetEase(Ease::InOutQuad);
        if (i == 0 || i == kTrainLength - 1) {
            Tweens::Value(cart, cart.alpha, i == 0 ? 0 : 1, kMoveTime,
                          [&cart](double alpha) { cart.alpha = static_cast<float>(alpha); });
        }
    }
    co_await last;
}

Routine MineTrain::RollIn() {
    const float pitch = x_.size() > 1 ? x_[1] - x_[0] : kCart.x;
    Tween last;
    for (int i = 1; i < kTrainLength; ++i) {
        Node& cart = *carts_[static_cast<std::size_t>(i)];
        const float to = cart.position.x;
        cart.position.x = to + pitch;
        last = Tweens::MoveX(cart, to, kMoveTime).SetEase(Ease::InOutQuad);
        if (i == kTrainLength - 1) {
            cart.alpha = 0;
            Tweens::Value(cart, 0, 1, kMoveTime, [&cart](double alpha) { cart.alpha = static_cast<float>(alpha); });
        }
    }
    co_await last;
}

void MineTrain::Light(int reel, bool on) {
    Node& cart = CartOver(reel);
    cart.Child("Glow").SetActive(on);
    // Dice that stand lit go on with their own loop.
    Animator& animator = cart.Get<Animator>();
    if (on && !animator.IsIn("Minecart_AwardDiceAwardEndLoopAni") &&
        !animator.IsIn("Minecart_AwardTwoDiceAwardEndLoopAni")) {
        animator.Play("Glow");
    }
}

void MineTrain::LightNone() {
    for (int reel = 0; reel < kReels; ++reel) {
        Light(reel, false);
    }
}

Routine MineTrain::Explode(int reel) {
    Node& cart = CartOver(reel);
    Animator& animator = cart.Get<Animator>();
    animator.Play("Blast");
    co_await animator.Finished();
    Light(reel, true);
}

void MineTrain::FlashFrame(int reel, std::string_view clip) {
    Node& frame = CartOver(reel).Child("FrameEffect");
    frame.SetActive(true);
    frame.Get<Animator>().Play(clip);
}

void MineTrain::PlayAward(int reel) {
    CartOver(reel).Get<Animator>().Play("Minecart_AwardAni");
}

void MineTrain::StartAward(int reel) {
    Node& cart = CartOver(reel);
    Node& title = cart.Child("DiceTitle");
    title.SetActive(true);
    title.Get<Animator>().Play("DiceWinTitle");
    cart.Get<Animator>().Play(ShowsTwoDice(reel) ? "Minecart_AwardAni_twoDice" : "Minecart_AwardAni");
}

bool MineTrain::ShowsTwoDice(int reel) const {
    const Node& dice = CartOver(reel).Child("Dice");
    return dice.ActiveSelf() && dice.Child("Die0").ActiveSelf();
}

void MineTrain::ShowAward(int reel) {
    const int award = awards_.at(static_cast<std::size_t>(reel + 1));
    if (award == GrandJackpot || award == SuperBonus) {
        return;
    }
    Node& cart = CartOver(reel);
    const char* clip = !cart.Child("Dice").ActiveSelf() ? "Minecart_AwardEndAni"
                       : ShowsTwoDice(reel)             ? "Minecart_AwardTwoDiceEndAni"
                                                        : "Minecart_AwardDiceEndAni";
    cart.Get<Animator>().Play(clip);
}

void MineTrain::StandOnAward(int reel) {
    FlashFrame(reel, "MincartAwardEffect");
    Node& cart = CartOver(reel);
    if (!IsDice(awards_.at(static_cast<std::size_t>(reel + 1)))) {
        cart.Get<Animator>().Play("Minecart_AwardEndAni_Idle");
        return;
    }
    cart.Child("Dice").Get<Animator>().Play("TwoDiceTurn");
    cart.Get<Animator>().Play(ShowsTwoDice(reel) ? "Minecart_AwardTwoDiceAwardEndLoopAni"
                                                 : "Minecart_AwardDiceAwardEndLoopAni");
}

void MineTrain::TurnDice(int reel) {
    Node& cart = CartOver(reel);
    cart.Child("Dice").Get<Animator>().Play("TwoDiceTurn");
    cart.Get<Animator>().Play(ShowsTwoDice(reel) ? "Minecart_AwardTwoDiceAwardEndLoopAni"
                                                 : "Minecart_AwardDiceAwardEndLoopAni");
    PlayEffect(reel, "DiceStar");
}

Routine MineTrain::ShakeDice(int reel, float seconds) {
    CartOver(reel).Get<Animator>().Play("TwoDiceShake");
    Node& dice = CartOver(reel).Child("Dice");
    const auto face = [](int value) { return fmt::format("Die{}", value % kDieFaces + 1); };
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        dice.Child("Die1").Get<Image>().SetSprite(face(frame));
        dice.Child("Die0").Get<Image>().SetSprite(face(frame + 3));
        co_await Seconds(seconds / kShakeFrames);
    }
}

void MineTrain::ShowDice(int reel, int award, int total, int draw) {
    Node& cart = CartOver(reel);
    Node& dice = cart.Child("Dice");
    const bool two = ShowsTwoDice(reel);
    cart.Get<Animator>().Play(two ? "Minecart_AwardTwoDiceAwardAni" : "Minecart_AwardDiceAwardAni");
    cart.Get<Animator>().SetBool("wild", award == Wilds);
    dice.Get<Animator>().Play(two ? "TwoDiceRoll_small" : "OneDiceRoll_small");
    PlayEffect(reel, "DiceRoll");
    // The dice fall as the cart shows them, whatever the total would need.
    const std::optional<std::array<int, 2>> faces = FacesShown(total, two ? 2 : 1, draw);
    // Each kind of dice falls on faces of its own colour.
    const auto face = [award](int value) { return fmt::format("Die{}_{}", award, std::clamp(value, 1, kDieFaces)); };
    // With two dice the first face is on the left.
    if (faces) {
        dice.Child(two ? "Die0" : "Die1").Get<Image>().SetSprite(face((*faces)[0]));
        if (two) {
            dice.Child("Die1").Get<Image>().SetSprite(face((*faces)[1]));
        }
    }
    ShowDiceText(reel, award == Multiplier ? fmt::format("X{}", total) : fmt::format("{}", total));
}

void MineTrain::FadeInDiceText(int reel) {
    CartOver(reel).Child("Dice").Get<Animator>().Play(ShowsTwoDice(reel) ? "DiceTxtFadIn_wild_end"
                                                                         : "DiceTxtFadIn_wild_end2");
}

void MineTrain::FadeOutDiceText(int reel) {
    const Node& value = CartOver(reel).Child("Value");
    const Text& count = value.Get<Text>();
    if (count.GetText().empty()) {
        return;
    }
    // It fades over the track, where the cart stood, whatever the train does meanwhile.
    const Vec3 at = CartOver(reel).position + value.position;
    Node& out = AddText(GetNode(), "DiceTextOut", count.GetText(), {at.x, at.y}, value.size, count.style).GetNode();
    out.Add<Animator>(Clip("DiceTxtFadeOut", kStarTime).FadeOut()).Play("DiceTxtFadeOut");
    out.DestroyAfter(kStarTime);
}

void MineTrain::ShowDiceText(int reel, const std::string& text) {
    SetFigure(CartOver(reel), text);
}

void MineTrain::StepDiceText(int reel, const std::string& text) {
    ShowDiceText(reel, text);
    CartOver(reel).Child("Value").Get<Animator>().Play("DiceTxtChange");
}

void MineTrain::PlayEffect(int reel, std::string_view effect) {
    Node& node = CartOver(reel).Child("Effect");
    node.SetActive(true);
    node.Get<Animator>().Play(effect);
}

}  // namespace gh::mighty_digger
