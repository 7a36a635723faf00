#include "slot/panel/BetSettingController.h"

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Slot_QvGM_Base.h"

namespace gh {
namespace {

using enum GameKind;

constexpr double kPressedTime = 0.1;
// The lines and the bet between the steppers are written in grey.
constexpr Color kStepperNumber = Gray(145.0f / 255);

// Games in which a bought game holds the whole bet; in which SCWild_X 1 holds the level; and the whole bet.
constexpr KindSet kHeldByBoughtGame{Strongroom, SkyFalcon, SunnyShoreFiesta, GalleryCaper, RetroDarling, Wendimere};
constexpr KindSet kLevelHeldByFeature{
    NewSkyhall,     PayoutTorrent,          FrontierGulch, SunnyShore,     NovaLounge,      VenomFruit,
    ShireOutlaw,    FrontierGulchMultiPath, SilkWarrior,   CrimsonMaiden,  LinguineRosso,   LotusLadRisen2,
    FrontierGulch3, DuchessBloom,           AbyssHexer,    MoonlitSpecter, FrontierGulch3H, Tangy7,
    ShadowBlade,    GalleryCaper2,          MightyJoker};
constexpr KindSet kHeldByFeature{TabbyRanger, AnchorOdysseyPlus, Sirrocco};

bool GameHoldsBet(GameKind kind) {
    const GameInfoGlobal& round = Round();
    return (kind == PrairieBison && round.SpinsGameRound != round.SlotSmallGameLevel) ||
           (kind == SunWyrm && round.FreeGameAction) ||
           (kHeldByBoughtGame.Contains(kind) && round.IndepGameMode == 1) ||
           (kHeldByFeature.Contains(kind) && round.SCWild_X == 1);
}

bool GameHoldsLevel(GameKind kind) {
    return (kind == LusterTokens && Round().SlotSmallGameAction) ||
           (kLevelHeldByFeature.Contains(kind) && Round().SCWild_X == 1);
}

bool FreeSpinsRemain() {
    return Round().FreeGameRound != Round().FreeGameRoundTotal;
}

}  // namespace

BetLocks BetLocks::Now(bool lockAll) {
    const PLGameData& player = MainUser();
    const RoomGlobal& room = Room();
    const double total = CorrectionPrecision(player.TotalBet);
    const bool held = lockAll || GameHoldsBet(Sys().mGameKind);
    const bool atTop = held || total >= room.MaxRateLimit || total >= player.CurCredit();
    const bool atBottom = held || total <= room.MinRateLimit;
    const bool levelHeld = GameHoldsLevel(Sys().mGameKind);
    const bool linesFixed = room.LineMinLimit() == room.LineMaxLimit;
    // At the lowest level or line count the upper end is not looked at: a single bet unit leaves the plus free.
    const bool fewest = player.LineCount - 1 < room.LineMinLimit();
    const bool lowest = player.BetUnitIndex < 1;
    return {.moreLines = atTop || linesFixed || (!fewest && player.LineCount + 1 > room.LineMaxLimit),
            .fewerLines = atBottom || linesFixed || fewest,
            .higherBet = atTop || levelHeld || (!lowest && player.BetUnitIndex + 1 >= std::ssize(room.BetUnit)),
            .lowerBet = atBottom || levelHeld || lowest};
}

BetSettingController::BetSettingController(Slot_QvGM_Base& game) : game_(game) {}

void BetSettingController::OnCreate() {
    for (const Stepper* stepper :
         {static_cast<const Stepper*>(&LineInfo), static_cast<const Stepper*>(&LineCreditInfo)}) {
        if (stepper->mNumber) stepper->mNumber->GetNode().color = kStepperNumber;
    }
}

bool BetSettingController::SetLock() {
    const bool betIsOut = Flags().WaitServerLock || Flags().IsOpenGame;
    return !betIsOut && !UserInterfaceInfo().IsPlaying && !UserInterfaceInfo().CheckAuto();
}

bool BetSettingController::設定按鈕鎖() {
    return SetLock() && !FreeSpinsRemain();
}

// The sound is played by the hall's helper but looked for in the game's, which holds none of the panel's sounds: a
// quick second tap is heard again.
void BetSettingController::PlayUnlessPlaying(Sound sound) {
    if (!GameAudio().IsSoundPlaying(sound)) HallAudio().PlaySound(sound);
}

void BetSettingController::UpdateTotalBet() {
    MainUser().TotalBet = SetLineAndResult().totalBet;
    MainPlaneManager::Instance()->MoneyUnitChange();
}

void BetSettingController::押注變更訊號() {
    MainUser().SetArtWinCredit(0);
    game_->mBigWinArtController->StopShow();
    game_->押注變更();
}

// --- Keeping up to date ---

void BetSettingController::OnFrame() {
    if (Room().ResetLockBetSetting == 0 && !pressed_.IsRunning()) BetLockCheck(FreeSpinsRemain());
}

// Hidden with its bet plane, the panel puts its two pop-up planes back in their closed place, whatever their flags say:
// they open anew when the plane is taken into use again.
void BetSettingController::OnDisable() {
    if (!mPlaneManager) return;
    mPlaneManager->SwitchBetSettingPlane(false);
    mPlaneManager->SwitchAutoSettingPlane(false);
}

// The bet-setting plane stands as its flag says once the panel is brought up to date.
void BetSettingController::SettingInfo() {
    UpdateTotalBet();
    BetLockCheck(false);
    ShowSwitches();
    if (mPlaneManager) mPlaneManager->SwitchBetSettingPlane(UserInterfaceInfo().IsBetSetting);
    if (UserInterfaceInfo().CheckAuto()) MainPlaneManager::Instance()->LockButton(true);
}

void BetSettingController::ShowSwitches() {
    const InterfaceInfomation& display = UserInterfaceInfo();
    IsOpen.SetButton(display.IsBetSetting);
    IsQuick.SetOnOffButton(display.IsQuick);
    IsAuto.SetOnOffButton(display.IsAuto);
    IsExtraBet.SetOnOffButton(display.IsExtraBet);
}

void BetSettingController::BetLockCheck(bool lockAll) {
    Room().ResetLockBetSetting = 0;
    locks_ = BetLocks::Now(lockAll);
    LineInfo.NumerChange();
    LineInfo.JudgeButtonLock(locks_.fewerLines, locks_.moreLines);
    LineCreditInfo.NumerChange(Room().GetBetUnitValue());
    LineCreditInfo.JudgeButtonLock(locks_.lowerBet, locks_.higherBet);
}

// --- Planes and switches ---

void BetSettingController::BetPlaneClose() {
    if (std::exchange(UserInterfaceInfo().IsBetSetting, false)) PlayUnlessPlaying(Sound::Test_次數面板開關);
    mPlaneManager->SwitchBetSettingPlane(false);
    mPlaneManager->SwitchAutoSettingPlane(false);
    ShowSwitches();
}

void BetSettingController::OpenSwitch() {
    if (!SetLock()) return;
    InterfaceInfomation& display = UserInterfaceInfo();
    display.IsBetSetting = !display.IsBetSetting;
    display.IsAutoSetting = false;
    mPlaneManager->SwitchLR(display.IsBetSetting, false);
    HallAudio().PlaySound(Sound::Test_設定面板開關);
}

// The auto-count plane opens or closes; the bet-setting plane's flag drops while the plane itself is left as it stands,
// and the auto switch shows again what it holds.
void BetSettingController::OpenMixSwitch() {
    if (!SetLock()) return;
    InterfaceInfomation& display = UserInterfaceInfo();
    display.IsAutoSetting = !display.IsAutoSetting;
    mPlaneManager->SwitchAutoSettingPlane(display.IsAutoSetting);
    display.IsBetSetting = false;
    IsAuto.SetOnOffButton(display.IsAuto);
    PlayUnlessPlaying(Sound::Test_次數面板開關);
}

// The auto-count plane opens or closes and the bet button shows which; the bet-setting plane closes.
void BetSettingController::CloseSwitch() {
    if (!SetLock()) return;
    InterfaceInfomation& display = UserInterfaceInfo();
    display.IsAutoSetting = !display.IsAutoSetting;
    IsOpen.SetButton(display.IsAutoSetting ? 1 : 0);
    mPlaneManager->SwitchAutoSettingPlane(display.IsAutoSetting);
    display.IsBetSetting = false;
    mPlaneManager->SwitchBetSettingPlane(false);
    PlayUnlessPlaying(Sound::Test_次數面板開關);
}

// The planes close whatever their flags say; the sound is heard only when one of them was open.
void BetSettingController::ClosePlanes() {
    if (!SetLock()) return;
    InterfaceInfomation& display = UserInterfaceInfo();
    const bool wasOpen = display.IsBetSetting || display.IsAutoSetting;
    display.IsBetSetting = false;
    display.IsAutoSetting = false;
    mPlaneManager->SwitchBetSettingPlane(false);
    mPlaneManager->SwitchAutoSettingPlane(false);
    ShowSwitches();
    if (wasOpen) PlayUnlessPlaying(Sound::Test_次數面板開關);
}

void BetSettingController::QuickSwitch() {
    UserInterfaceInfo().IsQuick = !UserInterfaceInfo().IsQuick;
    ShowSwitches();
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
}

void BetSettingController::AutoSwitch() {
    UserInterfaceInfo().IsAuto = !UserInterfaceInfo().IsAuto;
    ShowSwitches();
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
}

void BetSettingController::ExtraBetSwitch() {
    InterfaceInfomation& display = UserInterfaceInfo();
    if (!display.IsExtraBetLock) display.IsExtraBet = !display.IsExtraBet;
    ShowSwitches();
    HallAudio().PlaySound(Sound::Test_設定快速遊戲);
}

void BetSettingController::SetMixButtonImage(Node& betPlaneObj) {
    Node* found = betPlaneObj.FindChild("AutoButton");
    Button* button = found ? found->Find<Button>() : nullptr;
    if (!button || !button->image) return LogError("無 MixSwitchButton");
    MixSwitchButton = *button;
    button->image->SetSprite("Bet_MixSwitch0");
    button->onPress.Subscribe(*this, [this] { MixSwitchButton->image->SetSprite("Bet_MixSwitch1"); });
    button->onRelease.Subscribe(*this, [this] { MixSwitchButton->image->SetSprite("Bet_MixSwitch0"); });
}

// --- The steppers ---

void BetSettingController::StepLines(int direction) {
    if (!設定按鈕鎖() || (direction > 0 ? locks_.moreLines : locks_.fewerLines)) return;
    Step(LineInfo, direction > 0, MainUser().LineCount + direction, MainUser().BetUnitIndex);
    HallAudio().PlaySound(Sound::Test_設定線數);
    押注變更訊號();
}

void BetSettingController::StepLevel(int direction) {
    if (!設定按鈕鎖() || (direction > 0 ? locks_.higherBet : locks_.lowerBet)) return;
    Step(LineCreditInfo, direction > 0, MainUser().LineCount, MainUser().BetUnitIndex + direction);
    HallAudio().PlaySound(Sound::Test_設定賠率);
    押注變更訊號();
}

// A step up beyond the lines or levels there are changes nothing; one down beyond them, or one up that the credit or
// the room's limit can't pay, only looks at the locks again.
void BetSettingController::Step(const Stepper& stepper, bool up, int lines, int level) {
    const RoomGlobal& room = Room();
    if (up && (lines > room.LineMaxLimit || level >= std::ssize(room.BetUnit))) return;
    if (!up && (lines < room.LineMinLimit() || level < 0)) return BetLockCheck(false);
    const double total = SetLineAndResult(lines, level).totalBet;
    if (up && (total > MainUser().CurCredit() || total > room.MaxRateLimit)) return BetLockCheck(false);
    MainUser().LineCount = lines;
    MainUser().BetUnitIndex = level;
    UpdateTotalBet();
    BetLockCheck(false);
    pressed_.Stop();
    pressed_ = StartRoutine(ShowPressed(stepper, up));
}

Routine BetSettingController::ShowPressed(Stepper stepper, bool up) {
    stepper.SetButton(up);
    co_await Seconds(kPressedTime);
}

}  // namespace gh
