/*
 * Builds the hall's two edge bars and the row of jackpot buttons under the upper one. BuildBars
 * runs three builders over the same main plane, and as they add nodes they store references to the
 * pieces that change later, such as texts, marks and animators, in the hall, its screen manager
 * and its logo controller. Taps run the other way: they raise a page signal of the hall, call one
 * of its Choice methods, or open the jackpot dialog on a tab.
 */
#include "core/SysManager.h"
#include "core/ui/ScoreRatioDisplay.h"
#include "engine/motion/Animator.h"
#include "hall/GameHall_UIManager.h"
#include "hall/QvHall.h"
#include "hall/QvHallLogoCtrl.h"
#include "hall/panels/JackpotWinners.h"
#include "hall/scene/HallScene.h"
#include "hall/scene/Pieces.h"

namespace gh {
namespace {

using look::Tone;

constexpr Vec2 kBarSize{1366, 76};
// Half a bar is 38, so the top bar covers 308 to 384 and the bottom one, at -kBarY, mirrors it.
// The heights of the marquee, the jackpots and the download tip are plain numbers, to be moved by
// hand if these edges change.
constexpr float kBarY = 346;
// The hall logo is drawn at this share of its picture's size.
constexpr float kHallLogoScale = 0.48f;
constexpr Color kBarColor = Rgb(0x07030F, 0.72f);
constexpr Vec2 kEntrySize{170, 56};

Clip CoinClip() {
    // Seventeen steps over eight pictures: frame % 8 gives 0 to 7 twice and then 0 again, so the
    // coin ends on CoinSpin0, the picture it starts with. Unlike Sway and Pulse below, the clip
    // doesn't loop.
    std::vector<std::string> turn;
    for (int frame = 0; frame <= 16; ++frame) turn.push_back(fmt::format("CoinSpin{}", frame % 8));
    return Clip("CoinPlay", 1).Frames(turn).Hop(8);
}

void BuildTopBar(Node& plane, QvHall& hall) {
    GameHall_UIManager& screen = *hall.gameHall_UIManager;
    Image& bar = AddBox(plane, "HallTopPlane", kBarColor, {0, kBarY}, kBarSize);

    OnTap(AddButton(bar, "UserInfoButton", "Hall_Avatar", {-636, 0}, {64, 64}), hall,
          [&hall] { hall.pages.OpenMyPlayerData.Raise(0); });
    hall.UserID = AddText(bar, "UserID", "", {-526, 0}, {136, 40}, look::kValue.Sized(24).Aligned(Align::Left));
    hall.UserID->style.tags = false;

    Image& purse = AddImage(bar, "Purse", "Hall_Purse", {-316, 0}, {270, 48});
    screen.CoinAnimator = AddImage(purse, "Coin", "CoinSpin0", {-112, 0}, {44, 44}).GetNode().Add<Animator>(CoinClip());
    screen.creditText = AddText(purse, "CreditText", "", {4, 0}, {176, 38}, look::kGoldValue.Sized(27));
    Button& topUp = look::AddIconButton(purse, "TopUpButton", "Icon_Plus", {116, 0}, 44, Tone::Green);
    topUp.onClick.Subscribe(hall, [&hall] { hall.pages.OpenStoredValue.Raise(); });
    hall.PaymentButtons.push_back(topUp.GetNode());

    // The logo's place holds the brand's picture, whatever its size, at a little under half of it.
    Node& logoPlace = AddNode(bar, "HallLogoPlace");
    logoPlace.SetScale(kHallLogoScale);
    // Dividing by the scale cancels it: the box is about 667 by 150 inside the scaled place, and
    // so 320 by 72 on the bar.
    hall.logoCtrl->hallLogo = AddImage(logoPlace, "HallLogo", "", {}, Vec2(320, 72) / kHallLogoScale);
    hall.logoCtrl->LogoAnim = AddLogoShine(*hall.logoCtrl->hallLogo);
    AddText(bar, "ScoreRatio", "", {270, 0}, {190, 30}, look::kLabel).GetNode().Add<ScoreRatioDisplay>();

    Image& track = AddImage(plane, "MarqueeTrack", "Hall_MarqueeTrack", {0, 275}, {960, 36});
    AddImage(track, "Speaker", "Hall_Speaker", {-456, 0}, {28, 28});
}

void BuildJackpots(Node& plane, GameHall_UIManager& screen) {
    // One place for each entry of kJackpotLevels, so a new level needs a new place here. The gap
    // in the middle is for the total: the inner levels end at 160 from the centre and the total at
    // 134.
    constexpr std::array<float, 4> kLevelX{-466, -258, 258, 466};
    Node& row = AddNode(plane, "Jackpots", {0, 223});
    // The hall writes no figure of a level, only the total: each level is the way into its winners.
    for (int tab = 0; tab < std::ssize(kJackpotLevels); ++tab) {
        const JackpotLevel& level = kJackpotLevels[tab];
        Button& button =
            look::AddPill(row, fmt::format("Jackpot_{}", level.name), Tr(fmt::format("hall.jackpot.{}", level.name)),
                          {kLevelX[tab], 0}, {196, 50}, level.tone);
        // The same index picks the level here and the tab in the dialog. jackpotUI is read at the
        // tap, so it may be set after this row is built.
        OnTap(button, screen, [&screen, tab] { screen.jackpotUI->SendJPMessage(tab); });
    }
    // The total looks like the levels beside it, so it opens the winners too, at the first level.
    Button& total = AddButton(row, "Jackpot_Total", "", {}, {268, 54});
    screen.jackpotTotalTexts.push_back(
        look::AddJackpotPill(total, "JackpotTotal", Tr("hall.jackpot"), Tone::Gold, {}, {268, 54}));
    OnTap(total, screen, [&screen] { screen.jackpotUI->SendJPMessage(0); });
    // Read once, while building: the setting has to be in place by then, and a later change leaves
    // these emblems as they are.
    const char* emblem = Sys().mainPlaneManagerSetting.IsRedEnvelopeTypeJP ? "Hall_RedEnvelope" : "Hall_JackpotCrown";
    for (const int side : {-1, 1}) {
        AddImage(row, "Emblem", emblem, {side * 124, 2}, {54, 54})
            .GetNode()
            .Add<Animator>(Clip("Sway", 3).Looping().Sway(side * 8.f));
    }
}

// The name serves twice: "CheckIn" gives the node CheckInButton and the picture Hall_CheckIn. The
// label is a phrase key, translated here.
PageButton AddEntry(LinearLayout& row, std::string_view name, std::string_view label, QvHall& hall,
                    std::function<void()> open) {
    Button& button =
        AddPictureButton(row, fmt::format("{}Button", name), fmt::format("Hall_{}", name), Tr(label), {}, kEntrySize);
    OnTap(button, hall, std::move(open));
    return {button.GetNode(), AddChosenMark(button)};
}

void BuildBottomBar(Node& plane, QvHall& hall) {
    Image& bar = AddBox(plane, "HallDownPlane", kBarColor, {0, -kBarY}, kBarSize);
    hall.logoCtrl->HallDownPlaneLine = AddBox(bar, "Line", look::kGold, {0, kBarSize.y / 2}, {kBarSize.x, 2}).GetNode();

    // Entries stand in the order they are added. Seven of 170 take 1190 of the bar's 1366; an
    // eighth would make it 1360 before any gap.
    LinearLayout& row = AddRow(bar, "Entries", {}, 9);
    const auto addTab = [&](QvHall::PlayerInfoTab tab, std::string_view name, std::string_view label) {
        hall.playerInfoTabs.at(tab) = AddEntry(row, name, label, hall, [&hall, tab] { hall.ChoicePlayerInfo(tab); });
    };
    addTab(QvHall::kCheckInTab, "CheckIn", "hall.checkIn");
    addTab(QvHall::kQuestTab, "Quests", "hall.quests");
    addTab(QvHall::kLotteryTab, "Lottery", "hall.lottery");
    addTab(QvHall::kMemberTab, "Member", "hall.member");
    hall.promoButton = AddEntry(row, "Promotions", "hall.promotions", hall, [&hall] { hall.ChoicePromoInfo(0); });
    hall.rankButton = AddEntry(row, "Ranking", "hall.ranking", hall, [&hall] { hall.ChoiceRankInfo(0); });
    // The deposit page opens without a click, as it does after the sign-in.
    Button& deposit = AddPictureButton(row, "DepositButton", "Hall_Deposit", Tr("hall.deposit"), {}, kEntrySize);
    deposit.onClick.Subscribe(hall, [&hall] { hall.pages.OpenStoredValue.Raise(); });
    hall.PaymentButtons.push_back(deposit.GetNode());

    // The check-in entry must have been added above, since its marks become children of its node.
    Node& checkIn = *hall.playerInfoTabs[QvHall::kCheckInTab].node;
    constexpr Vec2 kMarkPosition{72, 20};
    // Both marks share one position, so whoever shows one has to hide the other. Until then the
    // due mark is the visible one.
    hall.checkInDueMark = AddImage(checkIn, "CheckInDue", "Hall_Due", kMarkPosition, {24, 24}).GetNode();
    hall.checkInDueMark->Add<Animator>(Clip("Pulse", 1.2).Looping().Pulse(0.2f));
    hall.checkedInMark = Hidden(AddImage(checkIn, "CheckedIn", "Hall_Done", kMarkPosition, {28, 28})).GetNode();

    Image& tip = Hidden(AddImage(plane, "DownloadTip", "Hall_Purse", {0, -302}, {460, 40}));
    hall.DownloadTipTxt = AddText(tip, "DownloadTipText", "", {}, {420, 30}, look::kBody.Sized(20));
}

}  // namespace

// Both gameHall_UIManager and logoCtrl are dereferenced while building, so the hall must hold them
// before this call.
void BuildBars(Node& mainPlane, QvHall& hall) {
    BuildTopBar(mainPlane, hall);
    BuildJackpots(mainPlane, *hall.gameHall_UIManager);
    BuildBottomBar(mainPlane, hall);
}

}  // namespace gh
