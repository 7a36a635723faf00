#include "games/slots/side_bonus/SideBonusGame.h"

#include "core/ui/Look.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotScene.h"
#include "slot/kit/UprightTitle.h"

namespace gh::side_bonus {
namespace {

constexpr float kStopGap = 0.5f;
constexpr float kTurboWait = 0.5f;
constexpr float kFlickerEvery = 0.1f;
// A side's settlement opens 1 s after its symbols light, rings 0.4 s later, stays 5 s (3 s in auto play), and the
// show goes on 1 s after it has closed.
constexpr float kSettleOpening = 1;
constexpr float kSettleRing = 0.4f;
constexpr float kSettleShown = 5;
constexpr float kSettleShownInAuto = 3;
constexpr float kSettleAfter = 1;
constexpr int kMostScattersHeld = 5;
constexpr Vec2 kPillSize{164, 56};
// Upright, the two values stand side by side between the title and the reels' frame.
constexpr Vec2 kLeftPillUpright{-180, 215};
constexpr Vec2 kRightPillUpright{180, 215};
constexpr float kNetAlpha = 0.6f;

// The frames of a win: a line symbol green, a wild yellow, a scatter red.
constexpr Color kLineFrame = Rgb(0x00FF00);
constexpr Color kWildFrame = Rgb(0xFFEB04);
constexpr Color kScatterFrame = Rgb(0xFF0000);

double Flicker(double low, double high) {
    return Random::Between(static_cast<float>(std::min(low, high)), static_cast<float>(std::max(low, high)));
}

}  // namespace

SideBonusGame::SideBonusGame(SideBonusLook look) : look_(look) {
    tick = Tick::FixedStep;
    rhythm.gap = kStopGap;
    rhythm.turboWait = kTurboWait;
    rhythm.holdLead = kStopGap;
    times.settle = 0.5f;
    times.opening = 4;
    times.highlight = 2;
    times.message = look.settlementShown;
    times.afterMessage = look.afterSettlement;
}

void SideBonusGame::BuildScene(Node& scene) {
    Node& stage =
        BuildSlotScene(scene, *this, {.reels = {.grid = kGrid, .plainSymbols = kLastLineSymbol}, .lines = kLines});
    AddLineMarks(*reels, kLines);
    if (look_.nets) {
        // Between the lanes' shade and the frame.
        Node& window = *reels->GetNode().Parent();
        Node& nets = AddNode(window, "Nets");
        nets.SetSiblingIndex(2);
        nets.alpha = kNetAlpha;
        for (int reel = 0; reel < reels->ReelCount(); ++reel) {
            const Node& node = reels->ReelAt(reel).GetNode();
            fishnet_BG.push_back(AddImage(nets, "Net", "Net", node.position.XY(), node.size));
        }
    }
    const std::vector<JackpotSpot> sides{
        {"LeftBonus", Tr("sbn.left"), look::Tone::Teal, [this] { return ShownLeft(); }},
        {"RightBonus", Tr("sbn.right"), look::Tone::Purple, [this] { return ShownRight(); }},
    };
    Node& left = AddJackpotBar(scene, {}, Axis::Horizontal, {sides[0]}, kPillSize);
    Node& right = AddJackpotBar(scene, {}, Axis::Horizontal, {sides[1]}, kPillSize);
    PlaceByOrientation(left, {{-kSideColumnX, -60}}, {kLeftPillUpright});
    PlaceByOrientation(right, {{kSideColumnX, -190}}, {kRightPillUpright});
    settlements_.Build(stage, left, right);
    BoxTakesTitleUpright(*freeGamePanel, scene.Child("Logo"));
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

void SideBonusGame::OnStart() {
    winShow->highlight = [this](CellView& view, int cell, bool on) { Highlight(view, cell, on); };
    SlotGame::OnStart();
}

void SideBonusGame::OnFrame() {
    SlotGame::OnFrame();
    FlickerOrShow();
}

// At most every tenth of a second, from the room's bounds.
void SideBonusGame::FlickerOrShow() {
    if (!flicker_) {
        shown_ = real_;
        return;
    }
    if (Time::Now() < nextFlicker_) {
        return;
    }
    nextFlicker_ = Time::Now() + kFlickerEvery;
    shown_.left = Flicker(Round().LBonus_L, Round().LBonus_U);
    shown_.right = Flicker(Round().RBonus_L, Round().RBonus_U);
}

// Three scatters open a free game; in one, any scatter brings the rounds the server adds.
bool SideBonusGame::WonFreeSpins() const {
    const int needed = freeGame.bonusTime ? 1 : kScattersToStart;
    return outcome.scatters.Count() >= needed && CheckFreeGame();
}

Routine SideBonusGame::OpenFreeGame() {
    co_await SlotGame::OpenFreeGame();
    FishnetBG_Change(true);
}

// The base song comes back with the settlement's sound.
Routine SideBonusGame::ShowSettlement() {
    FishnetBG_Change(false);
    GameAudio().PlaySong(cues.normalSong);
    co_await SlotGame::ShowSettlement();
}

// A finished free game is celebrated by what its free rounds won, and shows that with the spin that won them.
Routine SideBonusGame::Celebrate() {
    if (freeGame.bonusTime || !CheckFreeGame() || !IsLastFreeSpin()) {
        return SlotGame::Celebrate();
    }
    const int type = GetAwardShowType(freeGame.GameWin());
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, freeGame.bonusWin);
    return HoldCelebration(seconds);
}

void SideBonusGame::FishnetBG_Change(bool free) {
    for (const Ref<Image>& net : fishnet_BG) {
        net->SetSprite(free ? "FreeNet" : "Net");
    }
}

Routine SideBonusGame::ShowRetrigger() {
    GameAudio().PlaySound(cues.retrigger);
    freeGame.Recount();
    LocalUpdate();
    co_return;
}

void SideBonusGame::StartRound() {
    flicker_ = true;
    SlotGame::StartRound();
}

Outcome SideBonusGame::Evaluate(const Board& board) {
    const SideBonusValues values{Round().LBonus, Round().RBonus, Round().LBonusWin, Round().RBonusWin};
    SideBonusAward award = SideBonusCalculator(Room().MagnificationForm, look_.serverTable)
                               .AwardCal(board, stake, freeGame.bonusTime, values);
    // In a free game the sides are not judged, and keep the values of the spin before.
    if (!freeGame.bonusTime) {
        left_ = std::move(award.left);
        right_ = std::move(award.right);
        real_ = values;
    } else {
        left_.cells.clear();
        right_.cells.clear();
    }
    return std::move(award.outcome);
}

bool SideBonusGame::Anticipates(int reel) const {
    return !freeGame.bonusTime && reel >= 1 && FollowsScatters(reel) &&
           outcome.scatters.UpTo(reel) <= kMostScattersHeld;
}

void SideBonusGame::OnReelLanded(int reel) {
    flicker_ = false;
    SlotGame::OnReelLanded(reel);
}

void SideBonusGame::QuickResult() {
    flicker_ = false;
    SlotGame::QuickResult();
}

Routine SideBonusGame::ShowFeatures() {
    if (left_.IsWin() || right_.IsWin()) {
        Flags().準備完成 = false;  // a settlement runs its time
        GameAudio().PlaySound(lightning);
        winShow->ShowCells(left_.cells);
        winShow->ShowCells(right_.cells);
        settlements_.Place(left_, right_);
        co_await Seconds(kSettleOpening);
        settlements_.Open();
        co_await Seconds(kSettleRing);
        GameAudio().PlaySound(bonus);
        co_await Seconds(UserInterfaceInfo().CheckAuto() ? kSettleShownInAuto : kSettleShown);
        settlements_.Close();
        co_await Seconds(kSettleAfter);
        Flags().準備完成 = true;
    }
    co_await SlotGame::ShowFeatures();
}

// The plates and panels of the last spin go with its other marks.
void SideBonusGame::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    settlements_.Clear();
}

void SideBonusGame::Highlight(CellView& view, int cell, bool on) const {
    const int symbol = reels->mResult.at(cell);
    const Color frame = symbol == Wild ? kWildFrame : symbol == Scatter ? kScatterFrame : kLineFrame;
    view.Frame(on && symbol != L_Bonus && symbol != R_Bonus, frame);
    view.Pulse(on);
}

}  // namespace gh::side_bonus
