/*
 * Builds the honey-tree scene once, hidden, and plays it out each time a round brings a mini game.
 * Play splits a total decided beforehand over a few pots, waits for the player's tree and takes
 * the bear from branch to branch by scrolling the forest past it; the bear itself only moves
 * sideways to its tree. The list of shares is the common state: its length sets how many pots hang
 * and how many stops the climb has. Close must follow Play, as it clears the pots and resets the
 * shadow and the bear for the next time.
 */
#include "games/slots/PrizeGrizzly/MiniGame.h"

#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/slots/PrizeGrizzly/Rules.h"
#include "games/slots/PrizeGrizzly/Sounds.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotLayers.h"

namespace gh::prize_grizzly {
namespace {

using enum PrizeGrizzly_Sound;

// The side of the trunk.
constexpr float L = -1;
// The values are signs: they multiply the sideways offsets of branch, leaves and pot, and mirror
// the leaves.
constexpr float R = 1;

// The height is how far the forest scrolls down to bring the spot level with the bear, so y
// positions add kBearY to it.
struct HoneyPos {
    float height;
    float direction;
};

constexpr int kTrees = 5;
constexpr int kBranches = 8;
// The topmost branch is never climbed to; only the decoration on the other trees can hang there.
constexpr int kReachedBranches = 7;
// Each row must rise from left to right: the climb visits sorted branch indices and relies on a
// higher index being higher up.
constexpr HoneyPos kHoney[kTrees][kBranches] = {
    {{500, R}, {790, L}, {1140, R}, {1880, R}, {2080, L}, {2530, R}, {2915, L}, {3255, R}},
    {{600, R}, {1000, R}, {1260, L}, {1660, R}, {2390, L}, {2690, R}, {3040, L}, {3650, R}},
    {{350, R}, {745, L}, {1075, R}, {1475, R}, {2025, R}, {2825, R}, {3300, R}, {3800, L}},
    {{465, R}, {1200, L}, {1600, R}, {1890, R}, {2600, R}, {3100, L}, {3475, L}, {4070, L}},
    {{725, R}, {990, L}, {1680, L}, {2075, R}, {2385, L}, {2870, L}, {3260, R}, {4300, L}},
};

constexpr float kTreeGap = 262;
constexpr float kTreeHeight = 4800;
constexpr float kBearY = -130;
constexpr float kReach = 96;  // from a trunk's middle to its pots
constexpr float kClimbSpeed = 420;
constexpr float kFallSpeed = 6 * kClimbSpeed;
constexpr double kFadeTime = 1.5;
constexpr int kBetsKeptBack = 2;  // of the total, which no pot shows
// The shadow under the falling bear starts faint and darkens, by this much a second, once the bear is this near the
// ground.
constexpr float kFaintShadow = 0.12941177f;
// From faint to full takes about 0.44 s, while the last 40 units of the fall take under 0.02 s, so
// the shadow darkens mostly after the bear has landed.
constexpr float kShadowDarkening = 2;
constexpr float kNearGround = 40;

float TreeX(int tree) {
    // Centres the row on x = 0: the five trees stand at -524, -262, 0, 262 and 524.
    return (tree - (kTrees - 1) / 2.f) * kTreeGap;
}

// Distinct branches from the lowest up; the last is the honeycomb's.
std::vector<int> RandomHoneyPot(int count) {
    std::vector<int> branches;
    for (int branch = 0; branch < kReachedBranches; ++branch) {
        branches.push_back(branch);
    }
    // Shuffling the whole list and cutting it keeps the branches distinct. The count must not
    // exceed kReachedBranches, or the resize would pad the list with branch 0.
    Random::Source().Shuffle(branches);
    branches.resize(count);
    std::ranges::sort(branches);
    return branches;
}

void AddTree(Node& forest, int tree) {
    const float x = TreeX(tree);
    for (const HoneyPos& spot : kHoney[tree]) {
        const float y = kBearY + spot.height + 74;
        AddImage(forest, "Branch", "Branch", {x + spot.direction * 70.f, y}, {130, 22});
        AddImage(forest, "Leaves", "Leaves", {x + spot.direction * 104.f, y + 34}).GetNode().scale.x = spot.direction;
    }
    AddImage(forest, "Trunk", "Trunk", {x, kTreeHeight / 2 - 300}, {78, kTreeHeight});
}

}  // namespace

PrizeGrizzly_MiniGame& PrizeGrizzly_MiniGame::AddTo(Node& scene) {
    auto& game = AddCanvas(scene, "MiniGame", SortingLayer::Default, kFeatureOrder).Add<PrizeGrizzly_MiniGame>();
    game.root_ = Hidden(AddNode(game, "Climb").Stretch());
    game.BuildForest(*game.root_);
    // The board hangs on the scene, not under the hidden climb, so it can show while the forest
    // does not. Its five items match kTrees, since the picked index selects the row of kHoney.
    game.trees = PickBoard::AddTo(scene, {.title = Tr("pz.pick"),
                                          .sprites = {"Tree0", "Tree1", "Tree2", "Tree1", "Tree0"},
                                          .itemSize = {232, 340},
                                          .backdrop = "Glade"});
    AddImage(game.trees->root, "WaitingBear", "Bear", {0, -196}, {130, 130})
        .GetNode()
        .Add<Animator>(Clip("Wait", 1.2).Looping().Hop(12).Sway(4));
    return game;
}

void PrizeGrizzly_MiniGame::BuildForest(Node& root) {
    AddBackdrop(root, "Sky", "Sky");
    // Shadow and pots are children of the forest and scroll with it; the bear is a child of the
    // root and stays in view.
    forest_ = AddNode(root, "Forest");
    for (int tree = 0; tree < kTrees; ++tree) {
        AddTree(*forest_, tree);
    }
    AddImage(forest_, "Ground", "Ground", {0, -330}, {1500, 240});
    shadow_ = Hidden(AddImage(forest_, "FallShadow", "FallShadow", {0, kBearY - 80}, {150, 36})).GetNode();
    shadow_->color.a = kFaintShadow;
    pots_ = AddNode(forest_, "Pots");

    bear_ = AddNode(root, "Bear");
    Node& body = AddImage(bear_, "Body", "Bear").GetNode();
    Hidden(AddImage(body, "Stars", "Daze", {0, 84}));
    bearMoves_ = body.Add<Animator>();
    bearMoves_->Add(Clip("Idle", 1).On("Stars").SetActiveAt(0, false))
        .Add(Clip("Climb", 0.5).Looping().Sway(9).Hop(10, 2).Call(0, [this] { BearSound(PZ_SmallGame_bearclimb); }))
        .Add(Clip("L", 0.5).Along({{0, 0, 0}, {-56, 14, 0}, {0, 0, 0}}))
        .Add(Clip("R", 0.5).Along({{0, 0, 0}, {56, 14, 0}, {0, 0, 0}}))
        .Add(Clip("Stung", 1.2).Shake(12, 14))
        .Add(Clip("Fall", 0.5).Looping().Spin(1))
        .Add(Clip("Daze", 1).Looping().Sway(10).Squash().On("Stars").SetActiveAt(0, true));

    countDown = AddText(root, "EndCountDown", "", {0, -200}, {100, 60}, look::kValue.Sized(48));
    SetSorting(countDown, kBannerOrder + 1);
    // Hung on the bear's node rather than on its body, so the body's sway and spin leave the score
    // upright.
    scoreboard_ = Hidden(look::AddPanel(bear_, "Scoreboard", {0, 190}, {250, 84})).GetNode();
    scoreboard_->Add<Animator>(Clip("Show", 0.3).Pop());
    score_ = AddText(scoreboard_, "PotScore", "", {}, {220, 60}, look::kGoldValue.Sized(44));
}

Routine PrizeGrizzly_MiniGame::Play(double total, bool inFreeGame, bool testMode) {
    quiet_ = testMode;
    // Outside the free game, a total of 200 at a bet of 25 leaves 200 - 2 × 25 = 150 for the pots.
    // In it the total is divided first, as the scoreboard writes the factor behind each amount.
    const double shown = total / (inFreeGame ? kFreeMultiplier : 1) - kBetsKeptBack * MainUser().TotalBet;
    display_score = ScoreScatter(shown, Random::Range(2, 5), Random::Source());
    // Needs the shares drawn first, since PotCount reads their number; the one branch more is the
    // honeycomb's.
    const std::vector<int> branches = RandomHoneyPot(PotCount() + 1);
    GameAudio().PlaySong(PrizeGrizzly_Song::PZ_SmallGameBGM);
    co_await SelectTree();

    const int tree = trees->picked;
    pots_->DestroyChildren();
    for (int decoration = Random::Range(10, 21); decoration >= 0; --decoration) {
        // Adding 1 to 4 modulo 5 never gives the picked tree: from tree 3 it reaches 4, 0, 1 and
        // 2. The loop counts down through 0, so a draw of 10 hangs 11 pots.
        HangPot((tree + Random::Range(1, kTrees)) % kTrees, Random::Range(0, kBranches));
    }
    std::vector<Ref<Node>> hanging;
    for (const int branch : branches) {
        hanging.emplace_back(HangPot(tree, branch));
    }
    forest_->position.y = 0;
    bear_->position = Vec2(TreeX(tree), kBearY);
    shadow_->position.x = TreeX(tree);
    // Close leaves the root faded to 0, so without this a second mini game would be invisible.
    root_->alpha = 1;
    root_->SetActive(true);
    trees->Close();

    // One pass more than there are pots: the last takes the honeycomb and the fall.
    for (int pot = 0; pot <= PotCount(); ++pot) {
        const HoneyPos& spot = kHoney[tree][branches[pot]];
        bearMoves_->Play("Climb");
        co_await ScrollTo(spot.height, kClimbSpeed);
        bearMoves_->Play(spot.direction == R ? "R" : "L");
        // Half of the lean is its furthest point, so the pot vanishes just as the bear reaches it.
        co_await Seconds(bearMoves_->ClipLength() / 2);
        Routine grab = pot < PotCount() ? Catch(hanging[pot], display_score[pot], inFreeGame) : Fall(hanging[pot]);
        co_await grab;
    }
    hanging.back()->SetActive(false);  // the honeycomb goes as the end message comes
}

// Auto play waits less, and shows its count-down, which runs down to 0 and chooses a second after.
Routine PrizeGrizzly_MiniGame::SelectTree() {
    const bool automatic = UserInterfaceInfo().CheckAuto();
    // 30 seconds by hand and 10 in auto play, halved to 15 and 5 in quick play.
    const int count = (automatic ? 10 : 30) / (CheckQuick() ? 2 : 1);
    trees->Open();
    return trees->PickPastZero(count, automatic);
}

Node& PrizeGrizzly_MiniGame::HangPot(int tree, int branch) {
    const HoneyPos& spot = kHoney[tree][branch];
    return AddImage(pots_, "Pot", "Pot", {TreeX(tree) + spot.direction * kReach, kBearY + spot.height + 22}).GetNode();
}

Routine PrizeGrizzly_MiniGame::ScrollTo(float height, float speed) {
    // The time comes from the distance left, so the speed is the same for every gap: from 500 to
    // 790 at 420 a second takes about 0.69 s. An easing other than linear would break that.
    co_await Tweens::MoveY(*forest_, -height, std::abs(height + forest_->position.y) / speed).SetEase(Ease::Linear);
}

Routine PrizeGrizzly_MiniGame::Catch(Ref<Node> pot, double amount, bool inFreeGame) {
    constexpr double kScoreTime = 1.3;
    BearSound(PZ_SmallGame_bearcatch);
    pot->SetActive(false);
    score_->SetText(ScoreText(amount) + (inFreeGame ? "*3" : ""));
    scoreboard_->SetActive(true);
    co_await Seconds(kScoreTime);
    scoreboard_->SetActive(false);
}

// The last pot turns out to be the bees' own.
Routine PrizeGrizzly_MiniGame::Fall(Ref<Node> honeycomb) {
    // The same node changes its picture, so until this moment the honeycomb looks like any other
    // pot. The bees are its children and disappear with it.
    honeycomb->Get<Image>().SetSprite("Honeycomb");
    for (const float side : {-1.f, 1.f}) {
        AddImage(honeycomb, "Bee", "Bee", {side * 44, 30})
            .GetNode()
            .Add<Animator>(Clip("Buzz", 0.45).Looping().Bob({side * 50, 26}));
    }
    shadow_->SetActive(true);
    BearSound(PZ_SmallGame_bee);
    bearMoves_->Play("Stung");
    co_await bearMoves_->Finished();
    BearSound(PZ_SmallGame_bearfall);
    bearMoves_->Play("Fall");
    // Runs beside the scroll and may outlast it; the handle is kept so that Close can stop it.
    darkening_ = StartRoutine(DarkenShadow());
    co_await ScrollTo(0, kFallSpeed);
    BearSound(PZ_SmallGame_beardaze);
    bearMoves_->Play("Daze");
    // Daze loops and has no end to wait for, so one clip length is waited out instead.
    co_await Seconds(bearMoves_->ClipLength());
}

Routine PrizeGrizzly_MiniGame::DarkenShadow() {
    co_await Until([this] { return forest_->position.y >= -kNearGround; });
    while (shadow_->color.a < 1) {
        shadow_->color.a = std::min(shadow_->color.a + kShadowDarkening * Time::Delta(), 1.f);
        co_await NextFrame();
    }
}

void PrizeGrizzly_MiniGame::BearSound(PrizeGrizzly_Sound sound) const {
    if (!quiet_) {
        GameAudio().PlaySound(sound);
    }
}

// The pots on the other trees go at once; the forest fades without them.
Routine PrizeGrizzly_MiniGame::Close() {
    // Stopped before the alpha is reset, or a routine still running would darken the shadow again.
    darkening_.Stop();
    shadow_->color.a = kFaintShadow;
    shadow_->SetActive(false);
    pots_->DestroyChildren();
    co_await Tweens::Fade(*root_, 0, kFadeTime);
    // Idle also puts out the stars that Daze lit. It comes after the fade, so the bear stays dazed
    // until it is out of sight.
    bearMoves_->Play("Idle");
    root_->SetActive(false);
}

}  // namespace gh::prize_grizzly
