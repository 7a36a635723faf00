/*
 * Builds its pop-ups hidden, then shows them on request or by the state of the game. The Show
 * methods switch the start bet, the bet limits and the unfinished game, while OnFrame refreshes
 * the figures of the first two as long as they are visible. The demo marks have no Show method:
 * OnFrame sets them each frame from the demo state, the screen's orientation, the seat and the
 * credit. Their buttons only raise LeaveDemo, and the leaving itself is left to whoever
 * subscribes.
 */
#include "lobby/tool/ToolNotices.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

constexpr TextStyle kLine = look::kBody.Sized(26);
constexpr Vec2 kLineSize = {480, 44};
constexpr int kPopUpOrder = 400;
constexpr Color kDemoTipColour = {0, 0, 0, 0.6f};
constexpr float kStartBetY = 220;
constexpr float kStartBetYLeYun = 250;
constexpr Vec2 kStartBetSize = {560, 80};
constexpr Vec2 kStartBetNumberSize = {300, 30};

// The smallest bet's figure stands in the gap that the picture's words leave for it in each language.
Vec2 StartBetNumberAt(TargetLanguage language) {
    if (IsChinese(language)) return {-70, -19};
    return language == TargetLanguage::Vietnamese ? Vec2{-4, -8} : Vec2{-10, -8};
}

// Both named kinds belong to the set, as well as those between them.
constexpr KindSet kNewestSlots = KindSet::Range(GameKind::TileTriumph, GameKind::HoardOfTolan);

// Where the demo tip stands on a landscape screen, from its middle.
Vec3 DemoTipAt(GameKind kind) {
    // The landscape tip of the fish games stands off to the left, which leaves room for the button
    // that BuildDemoMarks hangs on its right.
    if (kFishGames.Contains(kind)) return {-125, -245};
    if (kNewestSlots.Contains(kind)) return {0, -270};
    return {0, -280};
}

// Upright, the tip stands to the lower left of the middle, or in the newest slots just above the bottom edge.
void PlaceUprightDemoTip(Node& tip, GameKind kind) {
    const bool onBottom = kNewestSlots.Contains(kind);
    // The two places are measured from different origins: 59.5 is counted up from the bottom edge,
    // -445 down from the middle of the screen.
    const Vec2 at = onBottom ? Vec2{-260, 59.5f} : Vec2{-245, -445};
    const float edge = onBottom ? 0 : 0.5f;
    tip.anchors = Anchors::At({0.5f, edge});
    // The pivot follows the anchor, so in the newest slots 59.5 is the height of the tip's lower
    // side. Being 56 tall, the tip then reaches up to 115.5.
    tip.pivot = {0.5f, edge};
    tip.position = {at.x, at.y, 0};
}

}  // namespace

void ToolNotices::OnCreate() {
    startBet_ = AddNode(GetNode(), "JpInstruction", {0, kStartBetY});
    startBet_->SetActive(false);
    Image& picture = look::AddPanel(startBet_, "StartBetInfo", {}, kStartBetSize);
    look::AddLabel(picture, "Caption", Tr("help.start_bet"), {0, 21}, {520, 30}, look::kLabel.Sized(24));
    startBetText_ = AddText(startBet_, "StartBetInfoNumber", "", {}, kStartBetNumberSize, look::kGoldValue.Sized(26));
    BuildBetLimits();
    BuildUnfinishedGame();
    BuildDemoMarks();
    // Runs after the builders, which set three of these nodes. The two demo tips are not raised,
    // so they keep the order of the plane they hang on.
    for (const Ref<Node>& popUp : {startBet_, betLimits_, unfinished_, demoMask_}) {
        SetSorting(popUp, SortingLayer::Interact, kPopUpOrder);
    }
}

void ToolNotices::BuildBetLimits() {
    const look::Dialog dialog = look::AddDialog(GetNode(), "BetLimitInfo", Tr("tool.limits"), {560, 290});
    minimumBet_ = AddText(dialog.panel, "MinimumBet", "", {0, 40}, kLineSize, kLine);
    maximumBet_ = AddText(dialog.panel, "MaximumBet", "", {0, -15}, kLineSize, kLine);
    minimumTotal_ = AddText(dialog.panel, "MinimumTotalBet", "", {0, -70}, kLineSize, kLine);
    // The root's active flag is the only record of whether the limits are showing: ShowsBetLimits
    // reads it, and OnFrame stops refreshing the lines once it is off.
    betLimits_ = Hidden(*dialog.root);
}

void ToolNotices::BuildUnfinishedGame() {
    const look::Dialog dialog = look::AddDialog(GetNode(), "PreGameInfo", Tr("tool.unfinished"), {600, 320});
    look::AddLabel(dialog.panel, "Note", Tr("tool.unfinished_note"), {0, 50}, {520, 70});
    unfinishedBet_ = AddText(dialog.panel, "PreGameTotalBet", "", {0, -25}, kLineSize, kLine);
    unfinishedWin_ = AddText(dialog.panel, "PreGameWin", "", {0, -85}, kLineSize, look::kGoldValue);
    unfinished_ = Hidden(*dialog.root);
}

void ToolNotices::BuildDemoMarks() {
    // Made without a place, as OnFrame positions both tips whenever the demo is on.
    demoTip_ = Hidden(AddBox(GetNode(), "DemoModeTip", kDemoTipColour, {}, {380, 30}, 15)).GetNode();
    look::AddLabel(demoTip_, "Mode", Tr("tool.demo"), {-110, 0}, {140, 28}, look::kLabel);
    look::AddLabel(demoTip_, "DemoLeaveTip", Tr("tool.demo_leave"), {70, 0}, {220, 28}, look::kBody.Sized(17));
    // The upright tip is narrower, its two lines one above the other, so that it stays on the screen.
    uprightDemoTip_ = Hidden(AddBox(GetNode(), "DemoModeTipUpright", kDemoTipColour, {}, {240, 56}, 15)).GetNode();
    look::AddLabel(uprightDemoTip_, "Mode", Tr("tool.demo"), {0, 13}, {220, 26}, look::kLabel);
    look::AddLabel(uprightDemoTip_, "DemoLeaveTip", Tr("tool.demo_leave"), {0, -13}, {220, 26}, look::kBody.Sized(17));
    // Only the landscape tip of the fish games carries a button. Centred at 300 and 200 wide, it
    // begins 10 to the right of the tip, whose half width is 190.
    if (kFishGames.Contains(kind_)) {
        look::AddPill(demoTip_, "RealModeButton", Tr("tool.demo_real"), {300, 0}, {200, 44})
            .onClick.Subscribe(*this, [this] { LeaveDemo.Raise(); });
    }

    // The dialog is made without a closing button, so the pill below is what it offers the player.
    const look::Dialog mask =
        look::AddDialog(GetNode(), "DemoMask", Tr("tool.demo"), {560, 280}, look::Closing::NoButton);
    look::AddLabel(mask.panel, "Note", Tr("tool.demo_over"), {0, 25}, {480, 70}, kLine);
    look::AddPill(mask.panel, "DemoLeaveButton", Tr("tool.demo_real"), {0, -65}, {280, 62})
        .onClick.Subscribe(*this, [this] { LeaveDemo.Raise(); });
    demoMask_ = Hidden(*mask.root);
}

void ToolNotices::ShowBetLimits(bool shown) {
    betLimits_->SetActive(shown && Sys().mainPlaneManagerSetting.IsBetLimitInfoEnable);
}

// Laid out each time it is shown: higher in LeYunDaHao3 while that game is played across.
void ToolNotices::ShowStartBet(bool shown) {
    startBet_->SetActive(shown);
    // Hiding needs no layout; the orientation and language are read afresh at the next showing, so
    // a change made while it is visible does not move it.
    if (!shown) return;
    const bool across = UserInterfaceInfo().GameOientation == Orientation::Horizontal;
    // Both conditions are needed for 250; the same game played upright stays at 220.
    startBet_->position = {0, kind_ == GameKind::LeYunDaHao3 && across ? kStartBetYLeYun : kStartBetY, 0};
    const Vec2 number = StartBetNumberAt(Localization().currentLanguage);
    startBetText_->GetNode().position = {number.x, number.y, 0};
}

void ToolNotices::ShowUnfinishedGame(bool shown) {
    unfinished_->SetActive(shown);
    // These two figures are written here and not in OnFrame, so the round must already hold them
    // when this is called.
    SetPhrase(*unfinishedBet_, Tr("tool.unfinished_bet", ScoreText(Round().PreGameTotalBet)));
    SetPhrase(*unfinishedWin_, Tr("tool.unfinished_win", ScoreText(Round().PreGameWin)));
}

void ToolNotices::OnFrame() {
    // Refreshed every frame while visible, so a threshold that changes after the showing still
    // reaches the screen.
    if (startBet_->ActiveSelf()) startBetText_->SetText(ScoreText(SpRank().HalfJPGetMinBet));
    if (ShowsBetLimits()) {
        SetPhrase(*minimumBet_, Tr("tool.min_per_line", ScoreText(Room().MinRateLimit)));
        SetPhrase(*maximumBet_, Tr("tool.max_per_line", ScoreText(Room().MaxRateLimit)));
        SetPhrase(*minimumTotal_, Tr("tool.min_total", ScoreText(Room().MinStartRateLimit)));
    }

    const bool demo = Players().DemoPlay.State == DemoModeState::DemoGame;
    const bool upright = Screen::IsPortrait();
    // In demo play exactly one of the two tips is active, and turning the screen swaps them on the
    // next frame.
    demoTip_->SetActive(demo && !upright);
    uprightDemoTip_->SetActive(demo && upright);
    // The credit counts as spent at 0 or below. Since this is set anew each frame, the mask goes
    // away by itself once the credit rises or the player leaves the seat.
    demoMask_->SetActive(demo && seatReady && MainUser().InGameServer == Place::Seated && MainUser().CurCredit() <= 0);
    if (demo) {
        demoTip_->position = DemoTipAt(kind_);
        PlaceUprightDemoTip(*uprightDemoTip_, kind_);
    }
}

}  // namespace gh
