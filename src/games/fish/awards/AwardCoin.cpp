/*
 * Plays coin awards out of a pool of reusable bursts. PoolUse resets a burst and starts Play,
 * which shows the amount, then sets PlayCoinAnim and lets the coins out one after another. From
 * then on OnFrame takes each coin through its steps until all have arrived, pays the seat if asked
 * to, and hands the burst back to the pool. Beside that, KeepOffTitles lifts amounts that would
 * stand on a title, both when a burst starts and when a title comes up later.
 */
#include "games/fish/awards/AwardCoin.h"

#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/draw/Painter.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/awards/LabelRoom.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/seats/FishUIManager.h"
#include "games/fish/seats/SeatPanel.h"
#include "lobby/MainPlaneManager.h"

namespace gh::fish {
namespace {

constexpr int kBursts = 50, kFountains = 8;
constexpr int kFewestCoins = 2, kMostCoins = 9;
constexpr double kCountTime = 1, kFountainTime = 1.6;
constexpr float kLabelScale = 0.8f, kPulsedLabelScale = 1.1f;
constexpr float kLongestGap = 0.05f;
// The jump is measured on a screen 1080 high.
constexpr float kJumpScale = 768.f / 1080;
// Comes to about 71 units. At kJumpSpeed the way up takes 0.25 seconds, and at kFallSpeed the way
// down 0.2.
constexpr float kSpread = 100 * kJumpScale, kJumpHeight = 100 * kJumpScale;
constexpr float kJumpSpeed = 400 * kJumpScale, kFallSpeed = 500 * kJumpScale;
constexpr float kMoveSpeed = 20 * kUnit;
constexpr int kCoinFrames = 8;
constexpr float kFramesPerSecond = 18;

constexpr TextStyle kOwnWin = look::kTitle.Sized(46);
constexpr TextStyle kOthersWin = look::kTitle.Sized(36).Colored(kWhite, Rgb(0x9DB8D0));

}  // namespace

Routine AwardCoinManager::Play(AwardText text) {
    Node& label = text_->GetNode();
    const bool hasText = text == AwardText::Pulse || text == AwardText::CountUp;
    // A burst is used again and again, so tweens left on the label from its last use are dropped
    // before the scale and text are set.
    Tweens::Kill(label);
    label.SetActive(hasText);
    label.SetScale(kLabelScale);
    text_->style = isGolden_ ? kOwnWin : kOthersWin;
    text_->SetText(Score(win));
    // Four legs of 0.4 seconds fill kAwardTextTime exactly, and as their number is even the label
    // ends at the scale it began with.
    if (text == AwardText::Pulse)
        Tweens::Scale(label, kPulsedLabelScale, kAwardTextTime / 4).SetLoops(4, LoopType::Yoyo);
    // Counting takes 1 second of the 1.6 that the amount shows, so the full amount stands still
    // for the last 0.6.
    if (text == AwardText::CountUp) {
        if (!Game().edition.burstCountsAtItsSize) label.SetScale(1.3f);
        Tweens::Value(label, 0, win, kCountTime, [this](double amount) { text_->SetText(Score(amount)); });
    }
    // Kinds without an amount wait 0 seconds and go on to the coins.
    co_await Seconds(hasText ? kAwardTextTime : 0);

    label.SetActive(false);
    if (Game().edition.burstSoundsCoinJump) MusicMessage::CoinJump(1);
    // Gives 2 to 9 coins. The count is fixed before PlayCoinAnim is set, because OnFrame compares
    // the arrivals with it.
    coinCount_ = Random::Range(kFewestCoins, kMostCoins + 1);
    PlayCoinAnim = true;
    while (std::ssize(coins_) < coinCount_) {
        const Vec2 start{Random::Between(-kSpread, kSpread), Random::Between(-kSpread, kSpread)};
        coins_.push_back({.start = start, .position = start});
        co_await Seconds(Random::Between(0, kLongestGap));
    }
}

bool AwardCoinManager::IsOutOfSight() const {
    return Game().edition.offScreenBurstsKeepTheirAmount && !kField.Contains(GetNode().position.XY());
}

Rect AwardCoinManager::LabelArea() const {
    const Vec2 size(text_->PreferredWidth(), text_->PreferredHeight());
    // Takes at least the scale of a pulse's peak, so a label measured at 0.8 still has room when
    // it swells to 1.1. A larger scale, such as the 1.3 of a count, is used as it is.
    const float largest = std::max(text_->GetNode().scale.x, kPulsedLabelScale);
    return Rect::Around(text_->GetNode().WorldPosition().XY(), size * largest);
}

std::vector<float> AwardCoinManager::CoinHeights() const {
    std::vector<float> heights;
    for (const Coin& coin : coins_) heights.push_back(coin.position.y - coin.start.y);
    return heights;
}

bool AwardCoinManager::IsDrawn(const Coin& coin) const {
    // An arrived coin vanishes at once, or in some editions waits at the seat until the whole
    // burst is done.
    return coin.step != Step::End || Game().edition.arrivedCoinsWaitAtTheSeat;
}

int AwardCoinManager::DrawnCoinCount() const {
    return static_cast<int>(std::ranges::count_if(coins_, [this](const Coin& coin) { return IsDrawn(coin); }));
}

int AwardCoinManager::ArrivedCoinCount() const {
    return static_cast<int>(std::ranges::count_if(coins_, [](const Coin& coin) { return coin.step == Step::End; }));
}

void AwardCoinManager::LiftLabel(float lift, double seconds) {
    Node& label = text_->GetNode();
    // The slide belongs to the burst and not to the label, so ending it leaves the label's own
    // pulse or count running.
    Tweens::Kill(*this);  // a slide under way stops where it is
    if (seconds <= 0) {
        label.position.y += lift;
        return;
    }
    const auto slide = [&label](double y) { label.position.y = static_cast<float>(y); };
    Tweens::Value(*this, label.position.y, label.position.y + lift, seconds, slide).SetEase(Ease::OutQuad);
}

void AwardCoinManager::Advance(Coin& coin, float dt) const {
    coin.age += dt;
    if (coin.shrinking >= 0) coin.shrinking += dt;
    // MoveTowards stops exactly on the goal and does not overshoot, which is why comparing with ==
    // is enough to tell arrival.
    const auto reach = [&](Vec2 goal, float speed) {
        coin.position = MoveTowards(coin.position, goal, speed * dt);
        return coin.position == goal;
    };
    switch (coin.step) {
        case Step::Jump:
            if (reach(coin.start + Vec2(0, kJumpHeight), kJumpSpeed)) coin.step = Step::Landing;
            break;
        case Step::Landing: {
            // A hovering coin stops at once, or after one step of its fall.
            if (isStay_ && !Game().edition.coinsHoverBelowTheTop) {
                coin.step = Step::Stay;
                break;
            }
            // Every call moves the coin one step down. A hovering coin takes just one such step
            // before it stays, while the others repeat this until they are back at their start.
            const bool landed = reach(coin.start, kFallSpeed);
            if (isStay_) {
                coin.step = Step::Stay;
            } else if (landed) {
                // Only a coin that has landed begins to shrink. One that hovered goes from Stay to
                // Move and keeps its size.
                coin.shrinking = 0;
                coin.step = Step::Move;
            }
            break;
        }
        case Step::Stay:
            if (!isStay_) coin.step = Step::Move;
            break;
        case Step::Move:
            // Coins are placed relative to the burst's node, so the node's position is taken off
            // the target.
            if (reach(target_ - GetNode().position.XY(), kMoveSpeed)) coin.step = Step::End;
            break;
        case Step::End: break;
    }
}

void AwardCoinManager::OnFrame() {
    if (!PlayCoinAnim) return;
    int arrived = 0;
    for (Coin& coin : coins_) {
        Advance(coin, Time::Delta());
        arrived += coin.step == Step::End;
    }
    // Compares with the number planned and not with the coins already out. Otherwise a burst whose
    // first coins arrive early could end while Play is still adding more.
    if (arrived < coinCount_) return;
    if (updateCredit_) Game().mBetPlaneController->Panel(Seat).UpdateScore(win);
    PlayCoinAnim = false;
    pool_->PoolRecovery(*this);
}

void AwardCoinManager::Draw(Painter& painter) {
    const std::vector<Sprite>& frames = isGolden_ ? pool_->golden_ : pool_->silver_;
    for (const Coin& coin : coins_) {
        if (!IsDrawn(coin)) continue;
        // Every coin counts its own age, so coins let out at different times spin out of step. At
        // an age of 0.5 seconds the ninth step wraps round to frame 1.
        const Sprite& frame = frames[static_cast<int>(coin.age * kFramesPerSecond) % kCoinFrames];
        painter.DrawQuad(frame, coin.position, frame.size * (1 - Eased(Ease::InQuad, coin.shrinking)), 0);
    }
}

void AwardCoinObjPool::OnCreate() {
    // Draw picks frames by a remainder of kCoinFrames, so both lists must hold that many.
    for (int frame = 0; frame < kCoinFrames; ++frame) {
        golden_.push_back(FindSprite(fmt::format("Sea_Gold{}", frame)));
        silver_.push_back(FindSprite(fmt::format("Sea_Silver{}", frame)));
    }
    // The pool and the text are set once for each node. Whatever changes between awards is reset
    // in PoolUse.
    bursts_ = AddObjectPool(GetNode(), "Bursts", kBursts, [this](Node& node) {
        auto& burst = node.Add<AwardCoinManager>();
        burst.pool_ = *this;
        burst.text_ = AddText(node, "AwardText", "", {}, {320, 70});
        SetSorting(burst.text_, order::kCoins + 1);
    });
    fountains_ = AddObjectPool(GetNode(), "Fountains", kFountains, [](Node& node) {
        node.Add<Particles>(ParticleStyle{.sprite = "Sea_Gold1",
                                          .burst = 34,
                                          .life{0.8f, 1.4f},
                                          .speed{160, 520},
                                          .size{30, 52},
                                          .spin{-400, 400},
                                          .gravity = 420,
                                          .drag = 0.7f});
    });
}

AwardCoinManager& AwardCoinObjPool::PoolUse(int seat, double win, Vec2 start, bool updateCredit, AwardText text,
                                            std::optional<Vec2> target) {
    // The amount stays readable when its fish dies at the edge, and the coins start where it died.
    constexpr float kMargin = 50;
    const Rect readable = kField.Grown(-kMargin);
    auto& burst = bursts_->PoolUse().Get<AwardCoinManager>();
    Tweens::Kill(burst);
    burst.GetNode().position = start;
    // The label's place is relative to the burst, hence the subtraction. A fish that dies 30
    // inside the right edge gets its label 20 to the left, as the readable area ends 50 inside.
    burst.text_->GetNode().position =
        Vec2(std::clamp(start.x, readable.min.x, readable.max.x), std::clamp(start.y, readable.min.y, readable.max.y)) -
        start;
    if (burst.IsOutOfSight() || Game().edition.burstAmountsStayAtTheCatch) burst.text_->GetNode().position = {};
    burst.Seat = seat;
    burst.win = win;
    // Keeps OnFrame away from the burst until Play has let the new coins out.
    burst.PlayCoinAnim = false;
    burst.coins_.clear();
    burst.target_ = target.value_or(Game().mBetPlaneController->Panel(seat).CreditPosition());
    burst.updateCredit_ = updateCredit;
    burst.isStay_ = text == AwardText::Stay;
    burst.isGolden_ = Game().Seat(seat).IsMain();
    burst.StartRoutine(burst.Play(text));
    // Comes after Play is started, since the label's area is measured from the text and scale that
    // Play sets.
    if (text == AwardText::Pulse || text == AwardText::CountUp) KeepOffTitles(burst);
    return burst;
}

void AwardCoinObjPool::GoldenCoinEFX(Vec2 position, int layer) {
    Node& fountain = fountains_->PoolUse();
    fountain.position = position;
    SetSorting(fountain, layer);
    // The fountain goes back after 1.6 seconds, when even its longest-lived coins, at 1.4, are
    // gone.
    fountains_->PoolRecovery(fountain, kFountainTime);
}

void AwardCoinObjPool::MoveLabelsOffTitles() {
    constexpr double kSlideTime = 0.25;
    for (const std::unique_ptr<Node>& node : bursts_->GetNode().ChildList()) {
        auto& burst = node->Get<AwardCoinManager>();
        // The pool's children include idle bursts and bursts whose amount is already hidden, and
        // these are passed over.
        if (burst.text_->GetNode().ActiveInHierarchy()) KeepOffTitles(burst, kSlideTime);
    }
}

void AwardCoinObjPool::KeepOffTitles(AwardCoinManager& burst, double slideTime) const {
    if (burst.IsOutOfSight() || Game().edition.burstAmountsStayAtTheCatch) return;
    std::vector<Rect> covered;
    for (const auto& addAreas : Game().titleAreas) addAreas(covered);
    const Rect label = burst.LabelArea();
    // Only titles decide whether the label has to move. Panels, the jackpot bar and other labels
    // are added afterwards, so they limit where it may go but never set it moving.
    if (IsClear(label, covered)) return;
    AddDrawnAreas(Game().mBetPlaneController->GetNode(), covered);
    AddDrawnAreas(Game().mUIManager->GetNode(), covered);
    const auto* tool = MainPlaneManager::Instance().Get();
    if (tool != nullptr && tool->JpAward) AddDrawnAreas(*tool->JpAward, covered);
    for (const std::unique_ptr<Node>& node : bursts_->GetNode().ChildList()) {
        const auto& other = node->Get<AwardCoinManager>();
        // The burst's own label is left out, or it would count as an obstacle to itself.
        if (&other != &burst && other.text_->GetNode().ActiveInHierarchy()) covered.push_back(other.LabelArea());
    }
    burst.LiftLabel(ClearShift(label, covered, kField), slideTime);
}

bool AwardCoinObjPool::IsFlyingTo(int seat) const {
    return std::ranges::any_of(bursts_->GetNode().ChildList(), [seat](const std::unique_ptr<Node>& burst) {
        // An idle burst still holds the seat of its last award, so only active ones count. A burst
        // that is still showing its amount counts too.
        return burst->ActiveSelf() && burst->Get<AwardCoinManager>().Seat == seat;
    });
}

}  // namespace gh::fish
