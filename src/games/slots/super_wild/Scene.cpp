#include "games/slots/super_wild/Scene.h"

#include "core/Stores.h"
#include "core/text/Phrase.h"
#include "core/ui/Look.h"
#include "engine/Build.h"
#include "engine/motion/Tween.h"
#include "games/slots/super_wild/BingoArt.h"
#include "games/slots/super_wild/Figure.h"
#include "games/slots/super_wild/History.h"
#include "games/slots/super_wild/States.h"
#include "slot/RoundFlags.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh::super_wild {
namespace {

// Five cells of 152 by 108.
constexpr Vec2 kWindow{760, 540};
constexpr float kCompassRadius = 58;
// The super wild's heads round its wheel, the arrows beyond them and the tails beyond those.
constexpr float kHeadRadius = 58;
constexpr float kArrowRadius = 76;
constexpr float kTailRadius = 90;
// A confirmed purchase holds the bet unit until its round, and any free game it opens, is over: the change-over's
// time, and the dialog's under it.
constexpr float kChangeOver = 0.5f;
constexpr float kDialogUnderChangeOver = 0.2f;

Vec2 Around(int direction, float radius) {
    const float radians = kAngles[direction] * 3.14159265f / 180;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// The wheel, and round it a tail, a head and an arrow for each direction.
void BuildSuperWild(Node& stage, SuperWildGame& game) {
    Node& wild = Hidden(AddNode(stage, "SuperWild", {}, game.reels->CellSize() * 1.15f));
    SuperWild_Figure& figure = wild.Add<SuperWild_Figure>();
    figure.mQvGM = game;
    for (int direction = 0; direction < kDirections; ++direction) {
        figure.arrowTails[direction] = Hidden(AddImage(wild, fmt::format("Tail{}", direction), "ArrowTail",
                                                       Around(direction, kTailRadius), {18, 18}))
                                           .GetNode();
    }
    figure.wheel = AddImage(wild, "Wheel", "Symbol11", {}, {100, 100}).GetNode();
    for (int direction = 0; direction < kDirections; ++direction) {
        Node& head =
            AddImage(wild, fmt::format("Head{}", direction), "ArrowOn", Around(direction, kHeadRadius), {26, 26})
                .GetNode();
        head.rotation = {0, 0, kAngles[direction] - 90};
        figure.arrowHeads[direction] = head;
        Node& arrow = Hidden(AddImage(wild, fmt::format("Arrow{}", direction), "Arrow", Around(direction, kArrowRadius),
                                      {56, 24}))
                          .GetNode();
        arrow.rotation = {0, 0, kAngles[direction]};
        figure.arrows[direction] = arrow;
    }
    game.superWild = wild;
    game.figure = figure;
}

void BuildPanel(Node& stage, SuperWildGame& game) {
    SuperWildPanel& panel = game.crl_Panel;

    // The level's arrows, round the hero.
    Node& compass = AddNode(stage, "Compass", game.variant.compassAt, {170, 170});
    AddImage(compass, "CompassBack", "CompassBack", {}, {168, 168});
    panel.hero = AddImage(compass, "Hero", "Hero", {}, {92, 92}).GetNode();
    panel.Arrows = LampRow::AddTo(compass, "Arrows", {},
                                  {.count = kDirections, .off = "ArrowOff", .on = "ArrowOn", .size = {34, 34}});
    for (int arrow = 0; arrow < kDirections; ++arrow) {
        Node& socket = panel.Arrows->Socket(arrow);
        const Vec2 at = Around(arrow, kCompassRadius);
        socket.position = {at.x, at.y, 0};
        socket.rotation = {0, 0, kAngles[arrow] - 90};
    }
    panel.Arrows->Show(1);
    look::AddLabel(compass, "LevelCaption", Tr("sw.arrows"), {0, 100}, {170, 28}, look::kLabel);

    // The three lamps that the free game's scatters light.
    Node& lamps = AddNode(stage, "Lamps", game.variant.lampsAt, {170, 90});
    look::AddLabel(lamps, "LampsCaption", Tr("sw.lamps"), {0, 30}, {170, 28}, look::kLabel);
    panel.mini = LampRow::AddTo(lamps, "Lamp", {0, -14},
                                {.count = kLamps, .off = "LampOff", .on = "LampOn", .size = {44, 44}, .pitch = 52});

    panel.Win = Hidden(AddImage(stage, "WinBox", "WinBox", {0, -kWindow.y / 2 + 44}, {380, 76})).GetNode();
    panel.win_Text = AddText(*panel.Win, "WinText", "", {}, {340, 60}, look::kGoldValue.Sized(44));

    panel.Black = Hidden(AddBox(stage, "Black", kBlack.WithAlpha(0.55f), {}, kWindow, 14)).GetNode();
    panel.Transition = Hidden(AddImage(stage, "Transition", "Transition", {}, kWindow + Vec2(60, 60))).GetNode();

    // The level-up wheel, over the reels.
    panel.Roaming = Hidden(AddNode(stage, "Roaming", {}, {420, 420}));
    AddBox(*panel.Roaming, "RoamingShade", kBlack.WithAlpha(0.5f), {}, kWindow, 14);
    panel.wheelFace = AddImage(*panel.Roaming, "Wheel", "Wheel", {0, 10}, {360, 360}).GetNode();
    AddImage(*panel.Roaming, "WheelPointer", "WheelPointer", {0, 192}, {56, 56});
    look::AddLabel(*panel.Roaming, "RoamingCaption", Tr("sw.level_up"), {0, 238}, {360, 50}, look::kTitle);
    panel.rLevel_Text = AddText(*panel.Roaming, "RoamingLevel", "", {0, 10}, {90, 60}, look::kGoldValue.Sized(44));
    panel.plus_Text = AddText(*panel.Roaming, "RoamingPlus", "", {0, -212}, {200, 64}, look::kGoldValue.Sized(56));

    // The super wild stands over the reels, the arrows and burns over it.
    BuildSuperWild(stage, game);
    Node& effects = AddNode(stage, "ArrowEffects");
    SuperWild_BingoArtControl& art = AddNode(stage, "BingoArt").Add<SuperWild_BingoArtControl>();
    art.mQvGM = game;
    art.effects = effects;
    game.bingoArtController = art;
}

}  // namespace

void BuildSuperWildScene(Node& scene, SuperWildGame& game) {
    Node& stage =
        BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Hero}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    BuildPanel(stage, game);
    BuyPanel& buy = AddBuyPanel(scene, game, game.variant.buyAt);
    // The dialog opens over the bet setting plane and the spin button, which stay as they were: an auto play armed and
    // not yet started still waits under it.
    buy.leavesBetPlane = true;
    buy.givesWayToArmedAuto = false;
    buy.onOpen.Subscribe(game, [&game] { game.關閉中獎動畫(); });
    buy.staysThroughPurchase = true;
    buy.readyThroughPurchase = true;
    buy.onConfirm.Subscribe(game, [&game, &buy] {
        game.crl_Panel.Transition->SetActive(true);
        game.After(kChangeOver, [&game] { game.crl_Panel.Transition->SetActive(false); });
        Round().FreeGameAction = false;
        Round().SCWild_X = 1;
        Flags().準備完成 = true;
        game.After(kDialogUnderChangeOver, [&buy] { buy.EndPurchase(); });
    });
    game.stateMachine = AddNode(scene, "StateMachine").Add<SuperWild_StateMachine>();
    // A round's win is written as the other amounts; the window's first opening during a round lists that round's
    // record till the round is over; the close button starts the list again; a reply without records leaves the page
    // at 0 of the count it gives, so the next page asks for page 1; the marks wait for a former list of records, the
    // last reply that came, drawn or not, and the mark of an end reached stays till the list stands between its ends;
    // a busy reply's five seconds stop with the window and run on once it is open again. A button beside the search
    // puts the period and the page size back to their first choices, the dates to today only as the period moves.
    HistoryDescriptor records = PanelledRecords(
        [plates = game.variant.historyPlates](const HistoryRow& row) { return ReadRecord(row, plates); });
    records.goldWins = false;
    records.firstOpeningListsRoundInPlay = true;
    records.closeResetsPage = true;
    records.turnsOnFromAnEmptyPage = true;
    records.formerListIsTheLastReply = true;
    records.marksStayTillTheMiddle = true;
    records.clockThroughClosing = true;
    records.resetButton = true;
    records.resetDatesWithPeriodOnly = true;
    GameHistory::AddTo(scene, std::move(records));
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays),
            FeaturesPage({{{SuperWild}, Tr("sw.help.super_wild"), Tr("sw.help.super_wild_text")},
                          {{Wild}, Tr("sw.help.wild"), Tr("sw.help.wild_text")},
                          {{Scatter},
                           Tr("slot.scatter"),
                           Tr("sw.help.scatter_text", kTriggerScatters, kFreeSpins, kLamps, kLevelUpSpins)}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace gh::super_wild
