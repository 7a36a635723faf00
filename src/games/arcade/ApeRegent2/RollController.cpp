/*
 * Rolls two strips to a pair of foes and starts the duel that may follow. ControllerOpen settles
 * both foes before it starts the strips, OnFrame waits until both have stopped, and EndRoll then
 * starts FightRun for equal foes or a super round. Duel or not, mRollState stays at WaitFightting
 * until Release is called. The round's kind and foes must stay unchanged while FightRun waits,
 * since it reads them after its pauses.
 */
#include "games/arcade/ApeRegent2/RollController.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/motion/Animator.h"
#include "games/arcade/ApeRegent2/Sounds.h"

namespace gh::ape_regent2 {
namespace {

constexpr int kDrawnFoes = 4;  // a test result's random foes: Spider to Wolf
constexpr int kLeftCycles = 5;
constexpr int kRightCycles = 7;

// Seconds until StoneSage leaps from the scenery, and from there to the duel.
constexpr double kMatchFly = 4, kMatchVersus = 1;
constexpr double kSuperFly = 6, kSuperVersus = 2;

// The foes that guard a prize, when a test result names none.
int GuardOf(GameType kind) {
    using enum GameType;
    // The range leans on the order of GameType, where 二連, 三連, 四連, 封神 and 七十二變 stand in a row; a
    // kind put between them would get Spider too.
    if (kind >= 二連 && kind <= 七十二變) return ToInt(EFighterlType::Spider);
    if (kind == 仙女散花 || kind == 縱橫四海 || kind == 四大天王) return ToInt(EFighterlType::Princess);
    return ToInt(kind == 連線彩金 ? EFighterlType::Wolf : EFighterlType::Dragon);
}

}  // namespace

RollController& RollController::AddTo(NodeArg parent, FightController& fight, UpSceneControl& upScene) {
    auto& roll = AddNode(parent, "Roll").Add<RollController>();
    roll.fight_ = fight;
    roll.upScene_ = upScene;
    const RollWindows windows = AddRollWindows(roll, kStripFoes);
    roll.lights_ = windows.lights;
    roll.leftRoll_ = windows.left;
    roll.rightRoll_ = windows.right;
    AddImage(roll, "Medallion", "Medallion", {}, {250, 250});
    AddImage(roll, "Sage", "Hero", {0, 6}, {180, 180}).GetNode().Add<Animator>(Clip("Idle", 1.6).Looping().Bob({0, 6}));
    roll.GetNode().Add<Animator>(Clip("Open", 0.3).Pop()).Add(Clip("Aside", 0.4).Zoom(1, 0.34f).Slide({}, {0, 112}));
    return roll;
}

void RollController::ControllerOpen(GameType kind, bool super, EFighterlType fighter,
                                    std::optional<std::pair<int, int>> rolled) {
    kind_ = kind;
    super_ = super;
    fighter_ = fighter;
    mRollState = RollState::StartSet;
    GetNode().Get<Animator>().Play("Open");
    ChooseFoes(rolled);
    LogDebug("Figter:{};{}", left_, right_);
    leftRoll_->StartSet(static_cast<EFighterlType>(left_), kLeftCycles);
    rightRoll_->StartSet(static_cast<EFighterlType>(right_), kRightCycles);
    mRollState = RollState::RollRun;
}

// The server's foes go before all else, then those that a test result names; the later branches
// choose foes only for a test round that names none.
void RollController::ChooseFoes(std::optional<std::pair<int, int>> rolled) {
    if (Sys().IsRealResult) {
        left_ = Round().LeftRollActor;
        right_ = Round().RightRollActor;
    } else if (rolled) {
        std::tie(left_, right_) = *rolled;
    } else if (super_) {
        left_ = Random::Range(0, kDrawnFoes);
        // A step of 1 to 3 among four foes can't come back to left_, so the strips differ: left_ 2
        // and step 3 give 5 % 4 = 1.
        right_ = (left_ + Random::Range(1, kDrawnFoes)) % kDrawnFoes;
    } else if (kind_ == GameType::一般獎) {
        // Two free draws may agree, and then an ordinary round has a duel as well.
        left_ = Random::Range(0, kDrawnFoes);
        right_ = Random::Range(0, kDrawnFoes);
    } else {
        left_ = right_ = GuardOf(kind_);
    }
}

void RollController::OnFrame() {
    // EndRoll moves the state on from RollRun, so it runs once for each roll.
    if (mRollState == RollState::RollRun && leftRoll_->IsEnd() && rightRoll_->IsEnd()) EndRoll();
}

void RollController::EndRoll() {
    mRollState = RollState::RollEnd;
    if (left_ == right_) {
        lights_->Get<Animator>().Play("FightLight_AwardBingo");
        GameAudio().PlaySound(ApeRegent2_Sound::Fight_Roll);
        StartRoutine(FightRun(true, kMatchFly, kMatchVersus));
    } else {
        if (super_) StartRoutine(FightRun(false, kSuperFly, kSuperVersus));
        lights_->Get<Animator>().Play("FightLight_Dis");
    }
    mRollState = RollState::WaitFightting;
}

std::pair<EFighterlType, bool> RollController::Opponent(bool same) const {
    // Against the strips' own foe StoneSage loses only in an ordinary round: two Wolf strips with
    // 一般獎 give {Wolf, false}, with any other kind {Wolf, true}.
    if (same) return {static_cast<EFighterlType>(left_), kind_ != GameType::一般獎};
    using enum EFighterlType;
    const bool fights = fighter_ == Spider || fighter_ == Dragon || fighter_ == Wolf || fighter_ == GoldenHorn ||
                        fighter_ == Crab || fighter_ == Bone || fighter_ == MoneyMonster;
    // Strips that differ leave the choice to fighter_; a foe outside the list above gives way to
    // Princess, and StoneSage is to win in either case.
    return {fights ? fighter_ : Princess, true};
}

Routine RollController::FightRun(bool same, double fly, double versus) {
    if (kind_ == GameType::點石成金) upScene_->PlayMoneyMonster();
    co_await Seconds(fly);
    upScene_->mMonKeyState = MonkeyState::ToFight;
    co_await Seconds(versus);

    GetNode().Get<Animator>().Play("Aside");
    if (Sys().IsRealResult) {
        fight_->ActionSetting(Round().PlayerFightMove, Round().EnemyFightMove);
    } else {
        fight_->ActionSetting(!same);
    }
    const auto [foe, sageWins] = Opponent(same);
    // A super round whose strips agree arrives with `same` true, so it is fought against the
    // strips' foe and the last argument is false.
    fight_->FightRun(foe, sageWins, !same && super_);
}

}  // namespace gh::ape_regent2
