/*
 * Runs the tool plane that lies over a lobby or a table: menu, exit, history and help buttons,
 * credit, bet figures and jackpot effects. After Initial has cleared the plane and waited, SetUp
 * shows it and, at a seat, SetUpSeat fills it and sets LoadGame, from which on OnFrame follows
 * jackpots and orientation. Two things are shared by most paths: the locks on the menu and exit
 * buttons, where roundHoldsExit_ remembers a round's own hold, and the bet plane in use, which
 * changes with the screen's orientation. ExitClick undoes the set-up and leaves the table or the
 * lobby.
 */
#include "lobby/MainPlaneManager.h"

#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/CreditDisplay.h"
#include "engine/Input.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Particles.h"
#include "lobby/help/Instruction.h"
#include "lobby/tool/ExitLock.h"
#include "lobby/tool/JackpotFigures.h"
#include "lobby/tool/ToolNotices.h"
#include "resources/LoadingPanel.h"

namespace gh {
namespace {

constexpr double kSetUpDelay = 0.1;
constexpr float kMenuFadeTime = 0.12f;
constexpr std::string_view kMenuMotion = "MenuMotion";
constexpr Vec2 kCentre = {0.5, 0.5};
constexpr Vec2 kTopLeft = {0, 1};
constexpr Vec2 kTopRight = {1, 1};
constexpr Vec2 kLandscapeHalf = Vec2(1366, 768) / 2;
constexpr double kLeYunExtraBet = 1.5;
// The line under the records window's title: yellow, from its upper-left corner.
constexpr Vec2 kHistoryHeaderSize = {475, 30};
constexpr Color kHistoryHeaderColour = {1, 1, 0, 1};
constexpr float kHistoryHeaderGap = 20;

// A lobby gets the same fixed traits whatever its game. At a seat the game's own traits count, and
// the bet limit button needs both the game and the system setting to allow it.
ToolPlaneTraits TraitsFor(GameKind kind, bool seated) {
    if (!seated) {
        return {.buttons = {.history = false, .help = false},
                .jackpotBar = JPPlaneType_enum::JpAward,
                .credit = ToolCredit::TopLeft};
    }
    ToolPlaneTraits traits = ToolPlaneTraitsOf(kind);
    traits.buttons.betLimit = traits.buttons.betLimit && Sys().mainPlaneManagerSetting.IsBetLimitInfoEnable;
    return traits;
}

// Not every plane has every text, so one that is missing is passed over.
void Write(const Ref<Text>& text, const std::string& words) {
    if (text) text->SetText(words);
}

void PlaceButton(Node& place, Vec2 anchor, Vec2 pivot, Vec3 at) {
    place.anchors = Anchors::At(anchor);
    place.pivot = pivot;
    // The depth stays the button's own; the z of the table entry is not used.
    place.position = {at.x, at.y, place.position.z};
}

}  // namespace

MainPlaneManager::MainPlaneManager(GameKind kind, bool seated)
    : kind_(kind), seated_(seated), traits_(TraitsFor(kind, seated)) {}

// Without a portrait plane the game has one layout, and its seat doesn't follow changes of the
// aspect ratio.
void MainPlaneManager::SetBetPlanes(Ref<PlaneManager> main, Ref<PlaneManager> portrait) {
    mainPlane_ = main;
    portraitPlane_ = portrait;
}

// --- Set-up ---

void MainPlaneManager::OnCreate() {
    Sys().Tool = tool_;
    // Fills the position tables that SetToolHV and SetToolAnchorHV read, so it must come before
    // the set-up routine.
    ToolPosSetting();
    ExitButton.Show(traits_.buttons.exit);
    OtherButton.Show(traits_.buttons.other);
}

void MainPlaneManager::OnStart() {
    if (historyObj) historyObj->SetActive(false);
    StartRoutine(Initial());
}

// Puts the plane back to its state before a seat. It serves both the start, through Initial, and
// the exit, so it must not count on a seat having been set up.
void MainPlaneManager::ExitTool() {
    Sys().ToolB(false);
    Sys().JPEffect->SetActive(false);
    Sys().ConnetBack = false;
    LoadGame = false;
    notices_->seatReady = false;
    OpenMenu(false);
    LockButton(false);
    Write(roomNumber_, FormatNumber(0, "D3"));
    if (roomFrame_) roomFrame_->SetActive(false);
}

Routine MainPlaneManager::Initial() {
    ExitTool();
    MuteSetting(MuteKind::Room);
    JpInstructionCtrl(false);
    // For this short time the plane stays cleared; the seat's data is read only afterwards, in
    // SetUp.
    co_await Seconds(kSetUpDelay);
    SetUp();
}

void MainPlaneManager::SetUp() {
    Sys().ToolB(showsBar);
    ShowSwitchIcons();
    // A game held upright has turned before this: its two buttons take their upright places.
    SetToolHV(seated_ && UserInterfaceInfo().GameOientation == Orientation::Vertical);
    if (seated_) SetUpSeat();
    MoneyUnitChange();
}

void MainPlaneManager::SetUpSeat() {
    Write(roomNumber_, FormatNumber(MainUser().RoomIndex, "D3"));
    notices_->ShowUnfinishedGame(Round().PreGameUnFinished);
    notices_->ShowBetLimits(traits_.buttons.betLimit);
    HVSwitch();
    if (portraitPlane_) {
        // HVSwitch has already chosen a plane, but before it set the aspect ratio; this pass
        // places the buttons by the category in force now.
        HVUIManagerSwitch(UserInterfaceInfo().GameOientation);
        Sys().OnAspectRatioChange.Resubscribe(*this, &MainPlaneManager::HVUIManagerSwitch);
    }
    // Set last, because OnFrame starts announcing jackpots and checking the orientation on it.
    LoadGame = true;
    notices_->seatReady = true;
}

// The window builds itself as it first opens. One without that title and line is left as it is.
void MainPlaneManager::DressHistoryHeader() {
    Node* title = historyObj ? historyObj->FindChild("HistorySheet/Title") : nullptr;
    Node* line = historyObj ? historyObj->FindChild("HistorySheet/Subtitle") : nullptr;
    if (title == nullptr || line == nullptr || line->Find<Text>() == nullptr) return;
    line->size = kHistoryHeaderSize;
    // Positions are centres, so the line starts one gap right of the title's right edge: for a
    // title at x 0 and 200 wide that is 100 + 20 + 237.5 = 357.5. The next line makes the two top
    // edges level.
    line->position.x = title->position.x + title->size.x / 2 + kHistoryHeaderGap + kHistoryHeaderSize.x / 2;
    line->position.y = title->position.y + title->size.y / 2 - kHistoryHeaderSize.y / 2;
    Text& text = line->Get<Text>();
    text.style = text.style.Colored(kHistoryHeaderColour).Aligned(Align::Left, VAlign::Top);
}

void MainPlaneManager::ShowSwitchIcons() {
    if (muteIcon_) muteIcon_->SetSprite(UserInterfaceInfo().IsMute ? "Icon_Mute" : "Icon_Sound");
    const bool leftHand = UserInterfaceInfo().BetUIOientation == BetUIKind::Left;
    // The icon is mirrored for the left hand instead of having a second sprite.
    if (handIcon_) handIcon_->GetNode().scale.x = leftHand ? -1 : 1;
}

void MainPlaneManager::JpInstructionCtrl(bool shown) {
    notices_->ShowStartBet(shown);
}

// --- Orientation ---

void MainPlaneManager::HVSwitch() {
    UIManagerSetting();
    Sys().SetAspectRatio(kind_);
    // The plane is one of the system's canvases, which keep the design size while a game lays itself out at another.
    Sys().SetResolutionAndMatch_Normal(GetNode().Get<CanvasScaler>());
}

void MainPlaneManager::UIManagerSetting() {
    if (historyButton_) historyButton_->looksLocked = false;
    // With two planes the orientation picks one. With only the main plane that one is used, and a
    // lobby given neither keeps mPlaneManager unset.
    if (portraitPlane_) return HVUIManagerSwitch(UserInterfaceInfo().GameOientation);
    if (mainPlane_) UseBetPlane(*mainPlane_);
}

// Needs both bet planes, since it hides one and shows the other. Landscape uses the fixed places
// from the screen's middle, other orientations the places from the top corners.
void MainPlaneManager::HVUIManagerSwitch(Orientation orientation) {
    const bool horizontal = orientation == Orientation::Horizontal;
    (horizontal ? portraitPlane_ : mainPlane_)->SetActive(false);
    if (horizontal) {
        SetToolHV(false);
    } else {
        SetToolAnchorHV(orientation == Orientation::Vertical);
    }
    UseBetPlane(horizontal ? *mainPlane_ : *portraitPlane_);
}

void MainPlaneManager::ToolPosSetting() {
    constexpr Vec3 kMenu = {0, 360, 0};
    // The fixed places are measured from the middle of the screen, the three HVChange tables from
    // the top corners.
    FixedToolBtnPos = {{-691, 390, 0}, {691, 390, 0}, kMenu, {-380, 666, 0}, {380, 666, 0}, kMenu};
    HVChangeToolBtnPos = {{0, 0, 0}, {0, 0, 0}, kMenu, {0, 0, 0}, {0, 0, 0}, kMenu};
    HVChangeToolBtnPos_4_3 = {{0, -120, 0}, {0, -120, 0}, kMenu, {120, 0, 0}, {-120, 0, 0}, kMenu};
    HVChangeToolBtnPos_16_10 = {{0, -30, 0}, {0, -30, 0}, kMenu, {30, 0, 0}, {-30, 0, 0}, kMenu};
}

// Both buttons from the middle of the screen.
void MainPlaneManager::SetToolHV(bool vertical) {
    const ToolBtnPosSetting& at = FixedToolBtnPos;
    PlaceButton(*OBtnRectransform, kCentre, kTopRight, vertical ? at.OtherBtnPosV : at.OtherBtnPosH);
    PlaceButton(*ExitBtnRectransform, kCentre, kTopLeft, vertical ? at.BackBtnPosV : at.BackBtnPosH);
    // The landscape place is the button's corner place; an upright one stands further in and lower.
    const Vec2 landscape = Vec2(at.OtherBtnPosH.x, at.OtherBtnPosH.y) - kLandscapeHalf;
    const Vec3 other = vertical ? at.OtherBtnPosV : at.OtherBtnPosH;
    // The menu moves as far as its button does from its landscape corner place. Landscape at 1366
    // by 768 gives (691, 390) - (683, 384) - (8, 6), no shift; upright at 768 by 1366 gives (380,
    // 666) - (384, 683) - (8, 6), which is 12 left and 23 down.
    HangMenu(Vec2(other.x, other.y) - Screen::Size() / 2 - landscape);
}

// Each button from its top corner, set in by the screen's shape alone. (The demo tips, which the flag is for, place
// themselves every frame.)
void MainPlaneManager::SetToolAnchorHV(bool) {
    const ToolBtnPosSetting* table = &HVChangeToolBtnPos;
    bool upright = false;
    // Wide and upright shapes of one ratio share a table: at 4:3 both buttons go 120 down, at 3:4
    // both go 120 inwards. Shapes not named here keep them right in the corners.
    switch (Sys().GetAspectCategory()) {
        case AspectCategory::Ratio16_10: table = &HVChangeToolBtnPos_16_10; break;
        case AspectCategory::Ratio10_16: table = &HVChangeToolBtnPos_16_10, upright = true; break;
        case AspectCategory::Ratio4_3: table = &HVChangeToolBtnPos_4_3; break;
        case AspectCategory::Ratio3_4: table = &HVChangeToolBtnPos_4_3, upright = true; break;
        default: break;
    }
    PlaceButton(*OBtnRectransform, kTopRight, kTopRight, upright ? table->OtherBtnPosV : table->OtherBtnPosH);
    PlaceButton(*ExitBtnRectransform, kTopLeft, kTopLeft, upright ? table->BackBtnPosV : table->BackBtnPosH);
    HangMenu({});
}

void MainPlaneManager::HangMenu(Vec2 shift) {
    menu_->position = {kMenuAt.x + shift.x, kMenuAt.y + shift.y, menu_->position.z};
}

// Makes the plane the one that the bet figures and Players() use. The hand and the open settings
// are applied again, because they may have changed while this plane was hidden.
void MainPlaneManager::UseBetPlane(PlaneManager& plane) {
    mPlaneManager = plane;
    Players().mUIManager = plane.Info;
    plane.SetActive(true);
    plane.SwitchLR(UserInterfaceInfo().IsBetSetting, UserInterfaceInfo().IsAutoSetting);
}

void MainPlaneManager::JpGameLockLandscapeLeft(bool locked, bool holdsButtons) {
    jackpotHoldsLandscape_ = locked;
    // The buttons can be held only together with landscape, so unlocking clears both flags
    // whatever holdsButtons says. CloseHis reads this one.
    jackpotHoldsButtons_ = locked && holdsButtons;
    if (locked) Sys().LandscapeLeftOrientation();
}

bool MainPlaneManager::HoldsLandscape() const {
    return jackpotHoldsLandscape_ || Instruction::IsOpen() || (historyObj && historyObj->ActiveSelf());
}

// --- Locks ---

void MainPlaneManager::LockButton(bool locked) {
    OtherButton.Lock(locked);
    const ExitRule rule = ExitRuleOf(kind_);
    if (locked) {
        OpenMenu(false);
        // Locks the button directly and not through IndepLockExit, so roundHoldsExit_ still tells
        // whether a round holds the exit by itself.
        ExitButton.Lock(true);
    } else if (!seated_ || MayLeave(rule)) {
        IndepLockExit(false);
    } else if (rule == ExitRule::FreeGameOrBankerRound) {
        // Under this rule an unlock that comes too early locks the exit; under the other rules the
        // exit keeps the state it had.
        ExitButton.Lock(true);
    }
}

void MainPlaneManager::LockExit(bool locked) {
    // A lock is always taken, but a release during a free game that forbids leaving is ignored.
    if (locked || MayLeave(ExitRule::FreeGame)) IndepLockExit(locked);
}

void MainPlaneManager::IndepLockExit(bool locked) {
    roundHoldsExit_ = locked;
    ExitButton.Lock(locked);
}

// --- Buttons ---

// Opening fades the menu in; closing here is at once, as when a lock, the help or the set-up closes it.
void MainPlaneManager::OpenMenu(bool open) {
    // A fade still running would go on writing alpha and could switch the menu off after it was
    // opened.
    StopRoutine(kMenuMotion);
    menuOpen_ = open;
    // Opened again while it fades out, it fades back in from where it is.
    menu_->alpha = open && menu_->ActiveSelf() ? menu_->alpha : open ? 0 : 1;
    menu_->SetActive(open);
    if (open) StartRoutine(FadeMenu(true), kMenuMotion);
}

// The player's own close: the menu fades out.
void MainPlaneManager::CloseMenu() {
    StopRoutine(kMenuMotion);
    menuOpen_ = false;
    StartRoutine(FadeMenu(false), kMenuMotion);
}

Routine MainPlaneManager::FadeMenu(bool in) {
    const float from = menu_->alpha;
    const float to = in ? 1 : 0;
    // The time shrinks with the way left to go: from alpha 0.5 to 1 it takes half of 0.12 seconds,
    // so reopening halfway keeps the same speed.
    const float length = kMenuFadeTime * std::abs(to - from);
    for (float time = 0; time < length; time += Time::Delta()) {
        menu_->alpha = from + (to - from) * time / length;
        co_await NextFrame();
    }
    // After a fade-out the menu is switched off with its alpha back at 1, so alpha alone doesn't
    // tell whether it is hidden; OpenMenu asks ActiveSelf for that.
    menu_->alpha = 1;
    menu_->SetActive(in);
}

void MainPlaneManager::PressedArt(const Ref<Button>& button, std::string_view name, bool lockedAfter) {
    if (!button || !tool_->ActiveInHierarchy()) return;
    // The name stands for one button: a second press restarts its routine, so the first one can't
    // end the pressed look too soon.
    StopRoutine(name);
    StartRoutine(ShowPressed(button, lockedAfter), name);
}

Routine MainPlaneManager::ShowPressed(Ref<Button> button, bool lockedAfter) {
    button->looksPressed = true;
    co_await Seconds(WaitTime);
    button->looksPressed = false;
    button->looksLocked = lockedAfter;
}

void MainPlaneManager::OtherPlaneButtonClick() {
    if (OtherButton.IsLock) return;
    const bool open = !menuOpen_;
    HallAudio().PlaySound(open ? Sound::ButtonClick : Sound::ButtonCancle);
    if (open) {
        OpenMenu(true);
    } else {
        CloseMenu();
    }
    PressedArt(OtherButton.button, "MenuButtonPressed");
}

void MainPlaneManager::HistoryButtonClick() {
    if (OtherButton.IsLock || !historyObj) return;
    Sys().LandscapeLeftOrientation();
    // The order matters: the window builds itself when it is first activated, and only then are
    // there a title and a line for DressHistoryHeader to find.
    historyObj->SetActive(true);
    PressedArt(historyButton_, "HistoryButtonPressed", true);
    DressHistoryHeader();
    HistoryReset.Raise();
    LockButton(true);
}

void MainPlaneManager::CloseHis() {
    // The window gives back only its own lock, not that of a round or a jackpot show which is still running.
    const bool roundHoldsExit = roundHoldsExit_;
    // This may clear roundHoldsExit_ through IndepLockExit, which is why it was copied first; the
    // next line puts the hold back. During a jackpot show that holds the buttons they stay locked.
    if (!jackpotHoldsButtons_) LockButton(false);
    if (roundHoldsExit) IndepLockExit(true);
    if (historyObj) historyObj->SetActive(false);
    PressedArt(historyButton_, "HistoryButtonPressed");
    HistoryReset.Raise();
}

void MainPlaneManager::MuteButtonClick() {
    if (OtherButton.IsLock) return;
    if (mutesHallOnly) {
        const bool mute = !UserInterfaceInfo().IsMute;
        UserInterfaceInfo().IsMute = mute;
        HallAudio().Player().Mute(mute);
        // The sound comes after the player is unmuted, so it can be heard; muting makes no sound.
        if (!mute) HallAudio().PlaySound(Sound::ButtonCancle);
    } else {
        MuteControlButton();
    }
    ShowSwitchIcons();
    PressedArt(muteButton_, "MuteButtonPressed");
}

void MainPlaneManager::InfoButtonClick() {
    PressedArt(helpButton_, "HelpButtonPressed");
    Sys().LandscapeLeftOrientation();
    Instruction::Instance()->InfomationSwitch();
    OpenMenu(false);
}

void MainPlaneManager::HandLRClick() {
    if (OtherButton.IsLock) return;
    HallAudio().PlaySound(Sound::ButtonClick);
    InterfaceInfomation& settings = UserInterfaceInfo();
    // The choice is kept in the shared settings, so it also holds when no bet plane is in use yet;
    // UseBetPlane applies it later.
    settings.BetUIOientation = settings.BetUIOientation == BetUIKind::Left ? BetUIKind::Right : BetUIKind::Left;
    ShowSwitchIcons();
    PressedArt(handButton_, "HandButtonPressed");
    if (!mPlaneManager) return;
    mPlaneManager->SwitchLR(settings.IsBetSetting, settings.IsAutoSetting);
    mPlaneManager->HandChanged();
}

void MainPlaneManager::AutoSettingClick() {
    if (OtherButton.IsLock) return;
    HallAudio().PlaySound(Sound::ButtonClick);
    InterfaceInfomation& settings = UserInterfaceInfo();
    settings.IsAutoSetting = !settings.IsAutoSetting;
    if (mPlaneManager) mPlaneManager->SwitchAutoSettingPlane(settings.IsAutoSetting);
    PressedArt(autoSettingButton_, "AutoSettingButtonPressed");
}

void MainPlaneManager::BetLimitInfoButtonClick() {
    HallAudio().PlaySound(Sound::ButtonClick);
    notices_->ShowBetLimits(!notices_->ShowsBetLimits());
}

void MainPlaneManager::ExitClick() {
    // The help and the player's data close even when the exit itself is locked and the click goes
    // no further.
    Instruction::InfomationClose();
    if (exitClosesPages) Sys().OnClosePlayerData.Raise();
    if (ExitButton.IsLock) return;

    // Must come before the orientation and ratio are reset, or that change could call
    // HVUIManagerSwitch and lay out the plane that is being left.
    Sys().OnAspectRatioChange.Unsubscribe(*this);
    Sys().SetGameOrientation(Orientation::Horizontal);
    Sys().SetAspectRatio();
    if (UserInterfaceInfo().IsQuick) PressedArt(ExitButton.button, "ExitButtonPressed");
    LoadingPanel::Instance()->LoadingSence();
    StopAllAudio();
    const bool seated = MainUser().InGameServer == Place::Seated;
    if (seated) {
        // A win still being celebrated at the seat ends with it.
        StopWinShow.Raise();
        Sys().SetGameOrientation(Orientation::Horizontal);
        // Arcade and fish games are left without laying the plane out again.
        if (!kArcadeGames.Contains(kind_) && !kFishGames.Contains(kind_)) HVSwitch();
    }
    notices_->ShowUnfinishedGame(false);
    ExitTool();
    if (seated) {
        Sys().ExitGame();
    } else if (MainUser().InGameServer == Place::Lobby) {
        HallAudio().PlaySound(Sound::Lobby_Exit);
        Sys().ExitGameServer();
    }

    DemoGameLeave();
    // ExitTool has just set this to false, so it can be set only after it. IsLinkLossNews reads it
    // and then doesn't report the link that goes down because the player left.
    Sys().ConnetBack = true;
    LogInfo("关闭游戏");
}

void MainPlaneManager::DemoGameLeave() {
    DemoModeState& demo = Players().DemoPlay.State;
    // Only a running demo game is marked as ended; other demo states stay as they are.
    if (demo == DemoModeState::DemoGame) demo = DemoModeState::DemoGameEnd;
}

// --- Every frame ---

LineAndResult MainPlaneManager::SetLineAndResult() {
    // The gh:: is needed: without it the method would call itself without end.
    LineAndResult bet = gh::SetLineAndResult();
    if (!UserInterfaceInfo().IsExtraBet) return bet;
    switch (Sys().mGameKind) {
        // With the extra bet on, a total of 10 becomes 15 here. The next three games add unit x
        // extra units, such as 0.5 x 20 = 10, and StoneSage adds that for each line: 0.5 x 9 x 2 =
        // 9.
        case GameKind::LeYunDaHao3: bet.totalBet *= kLeYunExtraBet; break;
        case GameKind::LuckyMaru3:
        case GameKind::TileGloryUltraSpread:
        case GameKind::HoardOfTolan: bet.totalBet += Room().GetBetUnitValue() * Room().GetExtraBetUnitValue(); break;
        case GameKind::StoneSage:
            bet.totalBet += Room().GetBetUnitValue() * MainUser().LineCount * Room().GetExtraBetUnitValue();
            break;
        default: break;
    }
    return bet;
}

void MainPlaneManager::MoneyUnitChange() {
    // The table and the lobby read different credits: ArtCredit at a seat, CurCredit otherwise.
    if (creditText_) creditText_->SetText(LimitedCreditText(seated_ ? MainUser().ArtCredit() : MainUser().CurCredit()));
    if (mPlaneManager) ShowBets();
}

// Needs mPlaneManager to be set; MoneyUnitChange checks that before calling.
void MainPlaneManager::ShowBets() const {
    const LineAndResult bet = SetLineAndResult();
    Write(mPlaneManager->lineValue, FormatNumber(bet.lineValue, "N0"));
    Write(mPlaneManager->betUnit, ScoreText(Room().GetBetUnitValue()));
    Write(mPlaneManager->totalBet, ScoreText(bet.totalBet));
    Write(mPlaneManager->win, ScoreText(MainUser().ArtWinCredit()));
}

void MainPlaneManager::AnnounceJackpotChanges() {
    const bool level = JackpotWatch::Get().LevelChanged();
    const bool share = JackpotWatch::Get().ShareChanged();
    // A new level and a new share each sound, even in the same frame.
    if (level && !GameAudio().IsSoundPlaying(Sound::WinBGM_01)) HallAudio().PlaySound(Sound::WinBGM_01);
    // Unlike the level's sound, this one plays even when the game's audio already has the same
    // sound running.
    if (share) HallAudio().PlaySound(Sound::WinBGM_01);

    Node& effect = *Sys().JPEffect;
    if (share || level) effect.SetActive(true);
    if (!effect.ActiveSelf()) return;
    Sys().JPEffectPostion();
    const Particles* sparks = effect.FindInChildren<Particles>();
    // The effect stays on while its particles run and goes off once they have stopped, or at once
    // if it has none.
    effect.SetActive(sparks != nullptr && !sparks->IsStopped());
}

// The help pages and the history cover the whole screen; the floating button would lie on them and open the player's
// panel over them. It comes back as they close.
void MainPlaneManager::KeepFloatingButtonOffPages() {
    const bool covered = Instruction::IsOpen() || (historyObj && historyObj->ActiveSelf());
    Node& button = *Sys().Icon;
    // Only a button that was showing is put away and remembered, so one that something else had
    // hidden doesn't appear when the pages close.
    if (covered && button.ActiveSelf()) {
        button.SetActive(false);
        floatingButtonPutAway_ = true;
    } else if (!covered && std::exchange(floatingButtonPutAway_, false)) {
        button.SetActive(true);
    }
}

void MainPlaneManager::OnFrame() {
    // While the tool plane is hidden nothing below runs, so the Escape key doesn't leave the game
    // then either.
    if (!tool_->ActiveSelf()) return;
    KeepFloatingButtonOffPages();
    MoneyUnitChange();
    if (LoadGame) {
        AnnounceJackpotChanges();
        if (!HoldsLandscape()) Sys().CheckGameOrientation();
    }
    if (Input::KeyDown(Key::Escape)) ExitClick();
}

}  // namespace gh
