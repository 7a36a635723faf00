#include "slot/panel/BetPanels.h"

#include <type_traits>

#include "core/SysManager.h"
#include "core/traits/ToolPlane.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Slot_QvGM_Base.h"
#include "slot/Slot_UIManager.h"
#include "slot/panel/BetController_3rd.h"
#include "slot/panel/BetPlanes.h"
#include "slot/panel/BetSettingController_3rd.h"

namespace gh {
namespace {

// Games whose steppers are called "Level" and "Play".
constexpr KindSet kLevelAndPlayGames{GameKind::SunnyPoult, GameKind::ProsPerOak, GameKind::LeYunDaHao3,
                                     GameKind::SkyFalcon,  GameKind::Tangy7,     GameKind::FrontierGulchMultiPath,
                                     GameKind::SunWyrm};
// The slots numbered from LusterTokens to MightyJoker. The auto button of their landscape panel wears the language's
// mix-switch pictures, one at rest and one while pressed, and only that panel's spin button has a turbo picture of
// auto play running. The oldest slots and those numbered after keep the panel's own auto picture.
constexpr KindSet kNumberedSlots = KindSet::Range(GameKind::LusterTokens, GameKind::MightyJoker) - kArcadeGames -
                                   kFishGames - KindSet{GameKind::DazUdida};
constexpr float kAutoHoldTime = 0.6f;
constexpr float kPlaneWidth = 470;
constexpr float kRowHeight = 76;

struct Place {
    Vec2 at, size;
};

// From the middle of the screen's bottom edge, for the right hand.
struct BarLayout {
    const char* name;
    Vec2 size;
    float valuesX;  // the three boxes move together
    Place credit, totalBet, win;
    Place bet, turbo, autoPlay, spin;
    Vec2 plane;  // the middle of a pop-up plane's bottom edge
    // The turbo and auto tips stay inside the bar, where no game's reels or art reach.
    float tipY;
    float tipSize;
};

constexpr BarLayout kLandscape{.name = "H_Plane",
                               .size = {1366, kBetBarHeight},
                               .valuesX = -226,
                               .credit = {{-292, 56}, {282, 76}},
                               .totalBet = {{-14, 56}, {234, 76}},
                               .win = {{278, 56}, {310, 76}},
                               .bet = {{280, 56}, {76, 76}},
                               .turbo = {{368, 56}, {76, 76}},
                               .autoPlay = {{456, 56}, {76, 76}},
                               .spin = {{592, 84}, {156, 156}},
                               .plane = {268, kBetBarHeight + 8},
                               .tipY = 105,  // between the button row's top and the bar's top edge
                               .tipSize = 16};
constexpr BarLayout kPortrait{.name = "V_Plane",
                              .size = {768, kBetBarHeightPortrait},
                              .valuesX = 0,
                              .credit = {{-246, 246}, {252, 76}},
                              .totalBet = {{-6, 246}, {208, 76}},
                              .win = {{240, 246}, {264, 76}},
                              .bet = {{-200, 102}, {100, 100}},
                              .turbo = {{302, 102}, {100, 100}},
                              .autoPlay = {{178, 102}, {100, 100}},
                              .spin = {{0, 102}, {184, 184}},
                              .plane = {0, kBetBarHeightPortrait + 8},
                              .tipY = 28,  // below the button row
                              .tipSize = 20};
// The steppers' portrait plane moves its bet and auto buttons to its own places for the hand; its turbo button stands
// clear of both.
constexpr BarLayout kPortraitSteppers{.name = "V_Plane",
                                      .size = kPortrait.size,
                                      .valuesX = 0,
                                      .credit = kPortrait.credit,
                                      .totalBet = kPortrait.totalBet,
                                      .win = kPortrait.win,
                                      .bet = {{PlaneManager_V::BetSettingPosition[0], 102}, {96, 96}},
                                      .turbo = {{324, 102}, {96, 96}},
                                      .autoPlay = {{PlaneManager_V::BetSettingPosition[1], 102}, {96, 96}},
                                      .spin = kPortrait.spin,
                                      .plane = kPortrait.plane,
                                      .tipY = kPortrait.tipY,
                                      .tipSize = kPortrait.tipSize};
constexpr float kPortraitPlaneWidth = 520;

Button& AddBarButton(Node& bar, std::string_view name, const char* sprite, const Place& place) {
    return AddButton(bar, name, sprite, place.at, place.size);
}

// What the two designs have in common.
struct Bar {
    const BarLayout& layout;
    PlaneManager_H& plane;
    Node& node;
    Button& bet;
    Button& turbo;
    Button& autoPlay;
    Button& spin;
    // The pop-up planes slide up as they open and down as they close; those of the plane with a button per bet are
    // shown and hidden at once.
    bool popUpsSlide;
};

bool ShowsToolCredit(const BarLayout& layout) {
    return &layout == &kLandscape && ToolPlaneTraitsOf(Sys().mGameKind).credit == ToolCredit::BottomLeft;
}

// How much further across the left hand's buttons and pop-ups stand than the mirror puts them: beside the tool
// plane's credit, where the tool plane shows one in the corner.
float LeftShiftOf(const BarLayout& layout) {
    constexpr float kBesideToolCredit = 300;
    return ShowsToolCredit(layout) ? kBesideToolCredit : 0;
}

void AddValues(PlaneManager_H& plane, const BarLayout& layout) {
    Node& values = AddNode(plane, "Values", {layout.valuesX, 0});
    plane.FollowHand(values);
    Text& credit = look::AddValueBox(values, "CreditText", Tr("bet.credit"), layout.credit.at, layout.credit.size);
    plane.totalBet =
        look::AddValueBox(values, "TotalBetText", Tr("bet.total"), layout.totalBet.at, layout.totalBet.size);
    plane.win = look::AddValueBox(values, "WinText", Tr("bet.win"), layout.win.at, layout.win.size);
    plane.win->style = plane.win->style.Colored(look::kGoldLight, look::kGoldDeep);

    auto& info = values.Add<Slot_UIManager>();
    info.NumberText = {credit};
    plane.Info = info;
    Node& creditBox = *credit.GetNode().Parent();
    // LotusLadRisen's bar places its credit from the top of the box as it starts: the box hangs from there.
    if (Sys().mGameKind == GameKind::LotusLadRisen) {
        creditBox.pivot = {0.5f, 1};
        creditBox.position.y += layout.credit.size.y / 2;
    }
    creditBox.Add<Button>().onClick.Subscribe(info, &UIManager::MoneyUnitButton);
    // The tool plane's credit stands in the bar's bottom-left corner, for either hand.
    if (ShowsToolCredit(layout)) creditBox.SetActive(false);
}

template <class Plane>
Bar AddBar(Node& canvas, const BarLayout& layout) {
    Node& node = AddNode(canvas, layout.name);
    node.anchors = Anchors::At({0.5, 0});
    Plane& plane = node.Add<Plane>();
    AddImage(node, "Back", "Bet_Bar", {0, layout.size.y / 2}, layout.size).blocksPointer = true;
    AddValues(plane, layout);
    const Bar bar{layout,
                  plane,
                  node,
                  AddBarButton(node, "BetButton", "Bet_Coins0", layout.bet),
                  AddBarButton(node, "TurboButton", "Bet_Turbo0", layout.turbo),
                  AddBarButton(node, "AutoButton", "Bet_Auto0", layout.autoPlay),
                  AddBarButton(node, "SpinButton", "Bet_Spin", layout.spin),
                  !std::is_same_v<Plane, PlaneManager_H_3rd>};
    for (Button* button : {&bar.bet, &bar.turbo, &bar.autoPlay, &bar.spin}) {
        plane.FollowHand(button->GetNode(), LeftShiftOf(layout));
    }
    return bar;
}

// A stepper plane's pop-up rises into place and fades in as its flag "IsOpen" is set, and sinks and fades out as it is
// cleared, hiding itself at the end; one that is closing may be opened again.
void AddOpenAndClose(Node& panel) {
    constexpr double kSlideTime = 0.16;
    constexpr Vec2 kDrop{0, -24};
    panel.Add<Animator>()
        .Add(Clip("Closed", kSlideTime).Fade(0, 0))
        .Add(Clip("Open", kSlideTime).Slide(kDrop, {}).FadeIn())
        .Add(Clip("Close", kSlideTime).Slide({}, kDrop, Ease::InQuad).FadeOut().SetActiveAt(kSlideTime, false))
        .When(kAnyState, "Open", IsTrue("IsOpen"))
        .When("Open", "Close", IsFalse("IsOpen"));
}

// Returns the panel, whose children are placed from its middle.
Node& AddPopUp(const Bar& bar, std::string_view name, Vec2 size) {
    Node& panel = Hidden(look::AddPanel(bar.node, name, bar.layout.plane, size)).GetNode();
    panel.pivot = {0.5, 0};
    if (bar.popUpsSlide) AddOpenAndClose(panel);
    bar.plane.FollowHand(panel, LeftShiftOf(bar.layout));
    return panel;
}

Node& AddCaption(Node& panel, const char* key, float y, std::string_view name = "Caption") {
    return look::AddLabel(panel, name, Tr(key), {-140, y}, {136, 56}, look::kLabel.Sized(23).Aligned(Align::Left))
        .GetNode();
}

// The buttons are called `name` + "Minus" and "Plus".
template <class Owner>
std::pair<Ref<Image>, Ref<Image>> AddMinusAndPlus(Node& panel, const std::string& name, Vec2 at, float reach,
                                                  Owner& owner, void (Owner::*less)(), void (Owner::*more)()) {
    Button& minus = AddButton(panel, name + "Minus", "Bet_Minus", at - Vec2(reach, 0));
    Button& plus = AddButton(panel, name + "Plus", "Bet_Plus", at + Vec2(reach, 0));
    minus.onClick.Subscribe(owner, less);
    plus.onClick.Subscribe(owner, more);
    return {minus.image, plus.image};
}

template <class Spin, class Settings>
std::pair<Spin&, Settings&> AddControllers(const Bar& bar, Slot_QvGM_Base& game, int turboLevels) {
    Settings& settings = bar.node.Add<Settings>(game);
    settings.mPlaneManager = bar.plane;
    settings.IsQuick = {bar.turbo.image, NumberedSprites("Bet_Turbo", turboLevels)};
    bar.plane.settings = settings;
    bar.turbo.onClick.Subscribe(settings, &Settings::QuickSwitch);

    Spin& spin = bar.spin.GetNode().Add<Spin>(game);
    spin.planeManager = bar.plane;
    bar.plane.spin = spin;
    bar.spin.onRelease.Subscribe(spin, &Spin::BetClick);
    return {spin, settings};
}

// --- The design with steppers and a slider ---

// Where a stepper plane has no turbo picture of auto play running, turbo shows that of normal speed. The portrait
// plane shows its turbo quick stop with the picture of auto play running: the turbo one in the numbered slots, and
// the one of normal speed in the others.
TurboFaces StepperTurboFaces(bool portrait, GameKind kind) {
    const bool numbered = kNumberedSlots.Contains(kind);
    if (!portrait) return numbered ? TurboFaces{} : TurboFaces{.running = "Bet_Running"};
    return {.running = "Bet_Running", .quickStop = numbered ? "Bet_RunningTurbo" : "Bet_Running"};
}

void AddStepperPlane(const Bar& bar, BetSettingController& settings, bool extraBet) {
    using Settings = BetSettingController;
    const int rows = extraBet ? 3 : 2;
    Node& panel = AddPopUp(bar, "BetSettingPlane", {kPlaneWidth, rows * kRowHeight + 36});
    bar.plane.BetSetting_Plane = panel;

    float y = (rows - 1) * kRowHeight / 2;
    const auto addRow = [&](Stepper& stepper, const std::string& name, const char* caption, auto less, auto more) {
        AddCaption(panel, caption, y);
        stepper.mNumber = look::AddValueBox(panel, name + "Text", {}, {72, y}, {150, 54});
        std::tie(stepper.ReduceButton, stepper.AddButton) =
            AddMinusAndPlus(panel, name, {72, y}, 112, settings, less, more);
        y -= kRowHeight;
    };
    const bool levels = kLevelAndPlayGames.Contains(Sys().mGameKind);
    addRow(settings.LineInfo, "Lines", levels ? "bet.level" : "bet.lines", &Settings::LineInfoReduce,
           &Settings::LineInfoAdd);
    addRow(settings.LineCreditInfo, "LineBet", levels ? "bet.play" : "bet.lineBet", &Settings::LineBetInfoReduce,
           &Settings::LineBetInfoAdd);
    if (!extraBet) return;

    AddCaption(panel, "bet.extra", y);
    Button& extra = AddButton(panel, "ExtraBetSwitch", "Bet_Off", {72, y});
    extra.onClick.Subscribe(settings, &Settings::ExtraBetSwitch);
    settings.IsExtraBet = {extra.image};
}

void AddSliderPlane(const Bar& bar, BetController& spin, BetSettingController& settings) {
    constexpr float kLastCount = 6;
    Node& panel = AddPopUp(bar, "AutoSettingPlane", {kPlaneWidth, 280});
    bar.plane.AutoSetting_Plane = panel;

    AddCaption(panel, "bet.autoPlay", 92);
    Button& autoSwitch = AddButton(panel, "AutoSwitch", "Bet_On", {140, 92});
    autoSwitch.onClick.Subscribe(settings, &BetSettingController::AutoSwitch);
    settings.IsAuto = {autoSwitch.image};

    // The label goes with the count: endless play shows the endless mark alone.
    spin.AutoTimeString = AddCaption(panel, "bet.spins", 26, "AutoCountCaption");
    spin.mAutoTime = look::AddValueBox(panel, "AutoCountText", {}, {134, 26}, {150, 54}).GetNode();
    spin.LoopImage = AddImage(panel, "AutoEndless", "Bet_Endless", {134, 26}).GetNode();

    Slider& slider = look::AddSlider(panel, "AutoSlider", {0, -44}, 250);
    slider.maxValue = kLastCount;
    slider.wholeNumbers = true;
    slider.onValueChanged.Subscribe(spin, &BetController::ScrollbarAutoTime);
    spin.mScrollbar = slider;
    std::tie(spin.AutoDecrease, spin.AutoAdd) = AddMinusAndPlus(
        panel, "Auto", {0, -44}, 182, spin, &BetController::AutoTimeDecrease, &BetController::AutoTimeAdd);
    look::AddLabel(panel, "Hint", Tr("bet.autoHint"), {0, -102}, {420, 32}, look::kNote);
}

// Upright, the lines and the line bet stand side by side, and change sides with the hand.
void AddPortraitStepperPlane(const Bar& bar, BetSettingController& settings, bool extraBet) {
    using Settings = BetSettingController;
    constexpr float kExtraRowY = -84;
    auto& plane = static_cast<PlaneManager_V&>(bar.plane);
    Node& panel = AddPopUp(bar, "BetSettingPlane", {kPortraitPlaneWidth, extraBet ? 250.0f : 150.0f});
    plane.BetSetting_Plane = panel;

    const bool levels = kLevelAndPlayGames.Contains(Sys().mGameKind);
    const auto addColumn = [&](Stepper& stepper, const std::string& name, const char* caption, Vec2 at, auto less,
                               auto more) -> Node& {
        Node& column = AddNode(panel, name + "Object", at);
        look::AddLabel(column, "Caption", Tr(caption), {0, 38}, {220, 34}, look::kLabel.Sized(22));
        stepper.mNumber = look::AddValueBox(column, name + "Text", {}, {0, -14}, {100, 54});
        std::tie(stepper.ReduceButton, stepper.AddButton) =
            AddMinusAndPlus(column, name, {0, -14}, 84, settings, less, more);
        return column;
    };
    plane.LineObject = addColumn(settings.LineInfo, "Line", levels ? "bet.level" : "bet.lines", PlaneManager_V::Right_B,
                                 &Settings::LineInfoReduce, &Settings::LineInfoAdd);
    plane.LineBetObject = addColumn(settings.LineCreditInfo, "LineBet", levels ? "bet.play" : "bet.lineBet",
                                    PlaneManager_V::Left_B, &Settings::LineBetInfoReduce, &Settings::LineBetInfoAdd);
    if (!extraBet) return;

    AddCaption(panel, "bet.extra", kExtraRowY);
    Button& extra = AddButton(panel, "ExtraBetSwitch", "Bet_Off", {72, kExtraRowY});
    extra.onClick.Subscribe(settings, &Settings::ExtraBetSwitch);
    settings.IsExtraBet = {extra.image};
}

BetController& AddStepperPanel(Node& canvas, const BarLayout& layout, Slot_QvGM_Base& game,
                               const BetPanelOptions& options) {
    const bool portrait = &layout == &kPortraitSteppers;
    const Bar bar = portrait ? AddBar<PlaneManager_V>(canvas, layout) : AddBar<PlaneManager_H>(canvas, layout);
    const auto controllers = AddControllers<BetController, BetSettingController>(bar, game, 2);
    BetController& spin = controllers.first;
    BetSettingController& settings = controllers.second;
    spin.turboFaces = StepperTurboFaces(portrait, Sys().mGameKind);
    settings.IsOpen = {bar.bet.image, NumberedSprites("Bet_Coins", 2)};
    // The turbo button keeps its picture; the switch on it reads ON or OFF in the player's language.
    const float switchY = -layout.turbo.size.y / 2 + 8;
    settings.IsQuick = {AddImage(bar.turbo, "TurboOnOff", "Bet_Off", {0, switchY}, {layout.turbo.size.x * 0.8f, 0})};
    spin.mAutoPlayTime = AddText(bar.spin, "AutoLeftText", "", {0, 12}, {110, 60}, look::kValue.Sized(52));
    spin.LoopImage02 = AddImage(bar.spin, "AutoLoop", "Bet_Endless", {0, 14}, {88, 0}).GetNode();
    const bool extraBet = options.extraBet || Sys().mGameKind == GameKind::LeYunDaHao3;
    if (portrait) {
        auto& plane = static_cast<PlaneManager_V&>(bar.plane);
        plane.BetSettingObject = bar.bet.GetNode();
        plane.AutoSettingObject = bar.autoPlay.GetNode();
        AddPortraitStepperPlane(bar, settings, extraBet);
    } else {
        AddStepperPlane(bar, settings, extraBet);
        if (kNumberedSlots.Contains(Sys().mGameKind)) {
            settings.SetMixButtonImage(bar.node);
        } else {
            bar.autoPlay.image->SetSprite("Bet_Loop");
        }
    }
    AddSliderPlane(bar, spin, settings);

    bar.bet.onClick.Subscribe(spin, &BetController::ExitSettingAuto);
    bar.bet.onClick.Subscribe(settings, &BetSettingController::OpenSwitch);
    bar.autoPlay.onClick.Subscribe(spin, &BetController::ControllAutoPanel);
    // Choosing auto play turns its switch on, and closing the plane again turns it off; the plane then shows it.
    bar.autoPlay.onClick.Subscribe(settings, [] {
        InterfaceInfomation& display = UserInterfaceInfo();
        if (BetSettingController::SetLock()) display.IsAuto = !display.IsAutoSetting;
    });
    bar.autoPlay.onClick.Subscribe(settings, &BetSettingController::OpenMixSwitch);
    return spin;
}

// --- The design with a button per bet and per count ---

// A column beside the bet buttons, the mirror of their last column; its levels stand to the left of the buttons and
// its explanation above it.
ExtraBetController& AddExtraBet(const Bar& bar, const BetPanelOptions& options) {
    // A column as wide as a bet column's background, hung from the middle of its top.
    constexpr Vec2 kColumn{BetSettingController_3rd::kCell.x + 10, 196};
    constexpr Vec2 kNote{400, 92};
    Node& panel = look::AddPanel(bar.plane.BetSetting_Plane, "ExtraBetPlane", {}, kColumn).GetNode();
    panel.pivot = {0.5, 1};
    ExtraBetController* extra = nullptr;
    if (options.extraBetLevels) {
        auto& multi = bar.node.Add<MultiExtraBetController>();
        Node& levels = look::AddPanel(bar.plane.BetSetting_Plane, "ExtraBetLevels", {-4, 0}, {}).GetNode();
        levels.anchors = Anchors::At({0, 1});
        levels.pivot = {1, 1};
        multi.MultiExtraBetPlaneBg = levels;
        extra = &multi;
    } else {
        extra = &bar.node.Add<ExtraBetController>();
    }
    extra->ExtraBetPlane = panel;

    Button& info = look::AddIconButton(panel, "ExtraBetInfoButton", "Icon_Info", {0, 60}, 48);
    look::AddLabel(panel, "Caption", Tr("bet.extra"), {0, 8}, {136, 40}, look::kLabel.Sized(23));
    Button& onOff = AddButton(panel, "ExtraBetSwitch", "Bet_Off", {0, -52});
    info.onClick.Subscribe(*extra, &ExtraBetController::ExtraBetInfoSwitch);
    onOff.onClick.Subscribe(*extra, &ExtraBetController::ExtraBetSwitch);

    Image& note = Hidden(look::AddCard(panel, "ExtraBetInfoPlane", {0, 8}, kNote));
    note.GetNode().anchors = Anchors::At({1, 1});
    note.GetNode().pivot = {1, 0};
    const Phrase words = options.extraBetInfo.IsEmpty() ? Tr("bet.extraInfo") : options.extraBetInfo;
    look::AddLabel(note, "Words", words, {}, kNote - Vec2(24, 12), look::kBody.Sized(19));
    extra->ExtraBetInfoPlane = note.GetNode();

    Node& totalBox = *bar.plane.totalBet->GetNode().Parent();
    Image& mark = AddImage(totalBox, "ExtraBetMark", "Bet_ExtraMark0", totalBox.size / 2 - Vec2(22, 6));
    extra->IsExtraBet = {onOff.image};
    extra->ExtraBetIcon = {mark, NumberedSprites("Bet_ExtraMark", 2)};
    extra->BetIcon = {bar.bet.image, NumberedSprites("Bet_Coins", 2)};
    return *extra;
}

void AddCountPlane(const Bar& bar, BetController_3rd& spin, BetSettingController_3rd& settings) {
    using Spin = BetController_3rd;
    Node& panel = AddPopUp(bar, "AutoSettingPlane", {kPlaneWidth, 324});
    bar.plane.AutoSetting_Plane = panel;

    AddCaption(panel, "bet.spins", 110);
    InputField& field = look::AddField(panel, "AutoCountInput", {}, {72, 110}, {130, 54}, InputKind::Digits);
    field.characterLimit = Spin::AutoInputCharacterLimit;
    field.View().style = look::kValue.Aligned(Align::Left);
    field.onEndEdit.Subscribe(spin, &Spin::AutoTimeInputEndEditButton);
    spin.AutoInputField = field;
    spin.LoopImage = AddImage(panel, "AutoEndless", "Bet_Endless", {72, 110}).GetNode();
    field.onValueChanged.Subscribe(spin, [&spin] { spin.LoopImage->SetActive(false); });
    std::tie(spin.AutoDecrease, spin.AutoAdd) =
        AddMinusAndPlus(panel, "Auto", {72, 110}, 112, spin, &Spin::AutoTimeDecrease, &Spin::AutoTimeAdd);

    GridLayout& grid = AddGrid(panel, "Counts", {0, 6}, 5, {78, 54}, {8, 8});
    for (const int count : Spin::AutoTimesArray) {
        const bool endless = count == Spin::kEndless;
        Button& button = AddButton(grid, fmt::format("Count{}", count), "Bet_Cell", {}, {78, 54},
                                   endless ? "" : std::to_string(count), look::kButtonText.Sized(25));
        if (endless) AddImage(button, "Endless", "Bet_Endless", {}, {48, 0});
        button.onClick.Subscribe(spin, [&spin, count] { spin.AutoTimeButton(count); });
    }

    Button& cancel =
        look::AddPill(panel, "AutoCancelButton", Tr("bet.cancel"), {-108, -110}, {196, 58}, look::Tone::Red);
    Button& confirm = look::AddPill(panel, "AutoConfirmButton", Tr("bet.confirm"), {108, -110}, {196, 58});
    cancel.onClick.Subscribe(settings, &BetSettingController_3rd::BetPlaneClose);
    confirm.onClick.Subscribe(settings, &BetSettingController_3rd::BetPlaneClose);
    confirm.onClick.Subscribe(spin, &Spin::AutoClick);
}

void AddTips(const Bar& bar) {
    auto& plane = static_cast<PlaneManager_H_3rd&>(bar.plane);
    const auto addTip = [&](std::string_view name, const Place& button) -> Text& {
        constexpr float kWidth = 176;
        const float x = std::min(button.at.x - 32, bar.layout.size.x / 2 - 130);
        Text& tip = AddText(bar.node, name, "", {x, bar.layout.tipY}, {kWidth, bar.layout.tipSize + 2},
                            look::kButtonText.Sized(bar.layout.tipSize));
        bar.plane.FollowHand(tip.GetNode());
        return tip;
    };
    plane.QuickTipText = addTip("QuickTip", bar.layout.turbo);
    plane.AutoTipText = addTip("AutoTip", bar.layout.autoPlay);
    Image& light = AddImage(bar.autoPlay, "LightCircle", "Bet_Halo", {}, bar.layout.autoPlay.size * 1.4f);
    light.GetNode().alpha = 0;
    plane.LightCircle = light.GetNode();
}

BetController& AddButtonPanel(Node& canvas, const BarLayout& layout, Slot_QvGM_Base& game,
                              const BetPanelOptions& options) {
    const Bar bar = AddBar<PlaneManager_H_3rd>(canvas, layout);
    const auto [spin, settings] =
        AddControllers<BetController_3rd, BetSettingController_3rd>(bar, game, options.turboLevels);
    settings.IsAuto = {bar.autoPlay.image, NumberedSprites("Bet_Auto", 3)};
    spin.mAutoPlayTime = AddText(bar.autoPlay, "AutoLeftText", "", {}, layout.autoPlay.size * 0.72f, look::kValue);
    AddTips(bar);

    bar.plane.BetSetting_Plane = AddPopUp(bar, "BetSettingPlane", {});
    settings.BetButtonBaseRoot = AddNode(bar.plane.BetSetting_Plane, "Bets");
    if (options.extraBet || options.extraBetLevels) settings.extraBet = AddExtraBet(bar, options);
    AddCountPlane(bar, spin, settings);

    bar.bet.onClick.Subscribe(settings, &BetSettingController_3rd::BetSetting_PlaneSwitch);
    bar.autoPlay.holdTime = kAutoHoldTime;
    bar.autoPlay.onHold.Subscribe(settings, &BetSettingController_3rd::AutoSetting_PlaneSwitch);
    bar.autoPlay.onClick.Subscribe(spin, &BetController_3rd::AutoClick);
    return spin;
}

}  // namespace

void BuildBetPanels(Node& scene, Slot_QvGM_Base& game, const BetPanelOptions& options) {
    const GameKind kind = Sys().mGameKind;
    Node& canvas = AddCanvas(scene, "BetPanels", SortingLayer::UI, kBetBarOrder);
    const bool flat = kFlatBetGames.Contains(kind);
    const auto addPanel = flat ? AddButtonPanel : AddStepperPanel;
    const BarLayout& portrait = flat ? kPortrait : kPortraitSteppers;

    std::vector<Ref<BetController>> buttons{
        addPanel(canvas, kPortraitGames.Contains(kind) ? portrait : kLandscape, game, options)};
    Ref<PlaneManager> turned;
    if (kDeviceFollowingGames.Contains(kind)) {
        buttons.emplace_back(addPanel(canvas, portrait, game, options));
        turned = buttons.back()->planeManager;
        turned->SetActive(false);
    }

    for (const auto& button : buttons) {
        button->BetControllers_三組 = buttons;
        for (const auto& other : buttons) {
            button->mBetSettingController.push_back(other->planeManager.As<PlaneManager_H>()->settings);
        }
    }
    game.BetControllerKind = {buttons.front(), buttons.front(), buttons.back()};
    MainPlaneManager::Instance()->SetBetPlanes(buttons.front()->planeManager, turned);
}

}  // namespace gh
