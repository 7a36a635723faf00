/*
 * Plays a bonus whose total is known before it starts: SplitThrows turns it into targets and odds,
 * and the player's taps only decide when each ball flies. AddTo builds the dojo hidden, and Play
 * runs it from intro to settlement, clearing the last bonus first. Play alternates WaitForThrow
 * and Throw; the button's handler signals the former through thrown_, and Throw adds each share to
 * totalOdds_, from which the settlement is worked out.
 */
#include "games/slots/FistForm/Throws.h"

#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/slots/FistForm/Sounds.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotLayers.h"

namespace gh::fist_form {
namespace {

using enum FistForm_Song;
using enum FistForm_Sound;

constexpr int kFirstOdds = 2;
constexpr double kShare = 0.7;

// Moments counted from the start of the intro, not lengths. Play waits out the differences (0.3,
// 0.9, 0.8 and 0.6 seconds), so they must stay in rising order.
constexpr double kIntroMusicAt = 0.3;
constexpr double kReadyAt = 1.2;
constexpr double kGoAt = 2;
constexpr double kIntroEnd = 2.6;
constexpr double kFlight = 0.6;
// Both the length of the Hit clip and Throw's wait after starting it, so the scoreboard changes
// once the hit has played.
constexpr double kHitShow = 0.8;
constexpr double kAfterLastThrow = 3;
constexpr double kSettlementTime = 7;

constexpr Vec2 kTargetSize{128, 128};
constexpr float kTargetPitch = 168;
constexpr Vec2 kButtonAt{500, -70};

// Targets count from 1, in two rows of four centred on x = 0: target 1 is at (-252, 120), target 8
// at (252, -20).
Vec2 TargetAt(int target) {
    const int index = target - 1;
    return {(index % 4 - 1.5f) * kTargetPitch, index < 4 ? 120.f : -20.f};
}

std::string OddsText(int odds) {
    return "*" + std::to_string(odds);
}

}  // namespace

ThrowPlan SplitThrows(int total, Chance& chance) {
    ThrowPlan plan;
    std::vector<int> free;
    for (int target = 1; target <= kTargets; ++target) {
        free.push_back(target);
    }
    // Drawn without putting back, so no target comes up twice. The value is copied before erase
    // makes the iterator invalid. kThrows must not exceed kTargets, or free runs empty.
    for (int index = 0; index < kThrows; ++index) {
        const auto taken = free.begin() + chance.Range(0, static_cast<int>(free.size()));
        plan.targets.push_back(*taken);
        free.erase(taken);
    }
    int left = total;
    for (int index = 0; index < kThrows - 1; ++index) {
        // With 100 left the bound is 70 and the throw takes 2 to 69; if it takes 40, the next has
        // 60 left and a bound of 42. With 5 left the bound is 3 and only 2 fits; with 4 it is 2,
        // and the throw gets 0.
        const int below = static_cast<int>(std::floor(kShare * left));
        const int odds = below > kFirstOdds ? chance.Range(kFirstOdds, below) : 0;
        plan.odds.push_back(odds);
        left -= odds;
    }
    // Taking whatever is left keeps the sum exact despite the rounding down above.
    plan.odds.push_back(left);
    return plan;
}

FistForm_BonusGameManager& FistForm_BonusGameManager::AddTo(Node& scene, twin_shape::TwinShapeGame& game) {
    auto& bonus = AddCanvas(scene, "BonusGame", SortingLayer::Default, kFeatureOrder).Add<FistForm_BonusGameManager>();
    bonus.game_ = game;
    Node& root = Hidden(AddNode(bonus, "Dojo").Stretch());
    bonus.root_ = root;
    AddBackdrop(root, "Wall", "BonusBackdrop");
    AddImage(root, "Title", "BonusTitle", {0, 228}, {440, 92});
    for (int target = 1; target <= kTargets; ++target) {
        Node& spot = AddImage(root, fmt::format("Target{}", target), "Target", TargetAt(target), kTargetSize).GetNode();
        spot.Add<Animator>().Add(Clip("Idle", 1)).Add(Clip("Hit", kHitShow).Shake(10, 6).Pulse(0.2f));
        AddText(spot, "Odds", "", {0, 0}, {140, 60}, look::kGoldValue.Sized(40));
        // Filled in target order, so target n is entry n - 1, as Throw expects.
        bonus.targets_.emplace_back(spot);
    }
    Node& board = look::AddPanel(root, "Scoreboard", {0, -160}, {680, 84}).GetNode();
    for (int index = 0; index < kThrows; ++index) {
        AddImage(board, "Slot", "ScoreSlot", {(index - 2.f) * 124, 0}, {110, 60});
        bonus.scores_.emplace_back(
            AddText(board, fmt::format("Score{}", index), "", {(index - 2.f) * 124, 0}, {110, 56}, look::kValue));
    }
    bonus.odd_ = AddText(root, "Odd", "*0", {-440, -160}, {150, 70}, look::kGoldValue.Sized(46));
    bonus.throwScore_ = AddText(root, "ThrowScore", "", {500, 110}, {200, 80}, look::kGoldValue.Sized(60));
    look::AddLabel(root, "ThrowsLeftCaption", Tr("ff.throws_left"), {-500, 110}, {220, 40}, look::kLabel);
    bonus.throwsLeft_ = AddText(root, "ThrowsLeft", "5", {-500, 60}, {120, 60}, look::kValue.Sized(52));
    Button& button = AddButton(root, "ThrowButton", "ThrowButton", kButtonAt, {140, 140});
    button.onClick.Subscribe(bonus, [&bonus] { bonus.thrown_ = true; });
    button.GetNode().Add<Animator>(Clip("Ready", 0.9).Looping().Pulse(0.06f));
    bonus.throwButton_ = button.GetNode();
    bonus.ball_ = Hidden(AddImage(root, "Ball", "Ball", kButtonAt, {64, 64})).GetNode();

    Node& settlement = Hidden(look::AddPanel(root, "Settlement", {0, 40}, {620, 300})).GetNode();
    settlement.Add<Animator>(Clip("Show", 0.4).Pop());
    look::AddLabel(settlement, "Caption", Tr("ff.bonus_total"), {0, 70}, {560, 60}, look::kGoldValue.Sized(44));
    bonus.settlementWin_ = AddText(settlement, "Win", "0", {0, -40}, {560, 90}, look::kGoldValue.Sized(72));
    bonus.settlement_ = settlement;
    return bonus;
}

// Clears what the last bonus left, including the settlement panel, which Play leaves active under
// the hidden root.
void FistForm_BonusGameManager::Reset() {
    for (const Ref<Text>& score : scores_) {
        score->SetText("");
    }
    for (const Ref<Node>& target : targets_) {
        target->Child("Odds").Get<Text>().SetText("");
        target->Get<Animator>().Play("Idle");
    }
    odd_->SetText("*0");
    throwScore_->SetText("");
    throwsLeft_->SetText(std::to_string(kThrows));
    settlementWin_->SetText("0");
    settlement_->SetActive(false);
    totalOdds_ = 0;
}

Routine FistForm_BonusGameManager::Play(int total) {
    game_->CloseSongs();
    GameAudio().PlaySound(FreeGame_Start);
    Reset();
    // The whole split is drawn before the first tap, so the timing of taps can't change it.
    const ThrowPlan plan = SplitThrows(total, Random::Source());
    throwButton_->SetActive(false);
    root_->SetActive(true);

    co_await Seconds(kIntroMusicAt);
    game_->CloseSongs();
    GameAudio().PlaySong(BonusGame_Start);
    co_await Seconds(kReadyAt - kIntroMusicAt);
    GameAudio().PlaySound(Ready);
    co_await Seconds(kGoAt - kReadyAt);
    GameAudio().PlaySound(GO);
    co_await Seconds(kIntroEnd - kGoAt);
    GameAudio().PlaySong(BonusGame);
    throwButton_->SetActive(true);

    for (int index = 0; index < kThrows; ++index) {
        co_await WaitForThrow();
        co_await Throw(index, plan);
    }
    throwButton_->SetActive(false);
    co_await Seconds(kAfterLastThrow);
    // Has to follow the last throw: only then does totalOdds_ equal total. With a total bet of 10
    // and a total of 30, the bonus adds 300.
    settlementWin_->SetText(ScoreText(GetWinCredit_OnlySlot() + MainUser().TotalBet * totalOdds_));
    settlement_->SetActive(true);
    co_await Seconds(kSettlementTime);
    game_->CloseSongs();
    GameAudio().PlaySong(BonusGame_End);
    root_->SetActive(false);
}

// Lowers the flag before waiting, so a tap made while the previous ball was in flight doesn't fire
// the next one. waiting_ is up only in here, so WaitingButton offers the button just while a tap
// counts.
Routine FistForm_BonusGameManager::WaitForThrow() {
    thrown_ = false;
    waiting_ = true;
    co_await twin_shape::WaitForStep(thrown_);
    waiting_ = false;
}

Routine FistForm_BonusGameManager::Throw(int index, const ThrowPlan& plan) {
    const int target = plan.targets[index];
    const int odds = plan.odds[index];
    throwsLeft_->SetText(std::to_string(kThrows - index - 1));
    throwScore_->SetText(OddsText(odds));
    GameAudio().PlaySound(ThrowBall);
    ball_->position = kButtonAt;
    ball_->SetActive(true);
    const Vec2 at = TargetAt(target);
    co_await Tweens::Jump(*ball_, Vec3(at.x, at.y, 0), 120, 1, kFlight);
    ball_->SetActive(false);
    GameAudio().PlaySound(BallHit);
    Node& spot = *targets_[target - 1];
    spot.Child("Odds").Get<Text>().SetText(OddsText(odds));
    spot.Get<Animator>().Play("Hit");
    co_await Seconds(kHitShow);

    scores_[index]->SetText(std::to_string(odds));
    // Added after the hit has shown, so the sum and the game's progress don't run ahead of the
    // ball.
    totalOdds_ += odds;
    odd_->SetText(OddsText(totalOdds_));
    game_->ShowBonusProgress(totalOdds_);
}

}  // namespace gh::fist_form
