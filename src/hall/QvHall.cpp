/*
 * Runs the hall as a state machine kept in Players().mState, which OnFrame steps from Reset to
 * SignIn to MainPlane. Sending a sign-in only stores the account and asks the server; success is
 * noticed by polling MainUser().LoginStatus, after which FinishSignIn and, a frame later,
 * EnterMainPlane set up the hall. Buttons reach the panels through the events in pages. The
 * check-in runs beside this: WatchCheckIn asks once per sign-in, TakeCheckInRecord reads the
 * answer into DayCheck, and SceanDayCheck draws it.
 */
#include "hall/QvHall.h"

#include "account/AccountInfoInitSetting.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "hall/GameHall_UIManager.h"
#include "hall/QvHallLogoCtrl.h"
#include "hall/games/CategoryColumn.h"
#include "hall/games/GameButtonManager.h"
#include "hall/links/LinkedGameManager.h"
#include "hall/panels/AdsController.h"
#include "hall/panels/CustomerServiceCtrl.h"
#include "net/SocketController.h"

namespace gh {
namespace {

constexpr int kDayCheckNotAsked = -1;
constexpr double kCheckInQueryDelay = 0.05;
constexpr const char* kCheckInQuery = "CheckDaySign";
// Turns a PlayerInfoTab into a page number: the lottery tab, 0, opens page 2. ShowOfferedPages
// indexes its flags by the same numbers, so their order there must match.
constexpr std::array<int, QvHall::kTabCount> kPageOfTab{2, 0, 1, 3};

}  // namespace

void QvHall::OnCreate() {
    GetDeepLinkValue();
    CarouselMarqueeManager::MarqueeADD(Players().AnnoInfo.announcePostTable, 0);
    ShowMarquees(true);
    if (!MainUser().LoginStatus) {
        // A signed-in player keeps both values, so coming back from a game does not ask for the
        // check-in record again.
        MainUser().DayCheck = kDayCheckNotAsked;
        // The hall that was left may have moved on to SignIn in its last frame; this one has yet to show the form.
        Players().mState = Choice_State::Reset;
    }
    SceanDayCheck();
    GameButtonEvents::Get().DownloadTip.Subscribe(*this, &QvHall::SetDownloadTip);
}

void QvHall::OnStart() {
    SocketController::SendGet();
    Sys().ErrorGameTip_Clear();
    Sys().SetAspectRatio();
    Sys().Setting(GameKind::Hall);
    HallAudio().PlaySong(Song::MainMusic, HallAudio().GetRandomBGMStartPlayTime());
    logoCtrl->SetHallLogo(Localization().BuildSprite);

    GameButtonManager->Init();
    LinkedGameManager->Init(GameButtonManager->maintainController);
    for (const auto& plane : categories->planeObjs) plane->RestoreScrollPosition();
    UserInterfaceInfo().AutoReset();
    if (MainUser().InGameServer == Place::SignedOut) GameHallAutoSignIn();
}

void QvHall::OnFrame() {
    if (Players().ModifyPwdOK) TakeChangedPassword();
    WatchCheckIn();
    WatchDemoEnd();
    StepSignInState();
    GetDeepLinkValue();
}

// Clearing ModifyPwdOK hands a change to the form once; left set, it would overwrite the password
// field every frame.
void QvHall::TakeChangedPassword() {
    form->PasswordChanged(Players().PassWord);
    Players().ChahgePassWord.clear();
    Players().ModifyPwdOK = false;
}

// DayCheck is -1 for not asked, 0 for asked or not checked in, and 1 for checked in. While signed
// out it is held at -1 and the pending query is cancelled, so the next sign-in asks afresh.
void QvHall::WatchCheckIn() {
    if (!MainUser().LoginStatus) {
        MainUser().DayCheck = kDayCheckNotAsked;
        CancelInvoke(kCheckInQuery);
        StopAllRoutines();
        categories->StopAllRoutines();
    } else if (MainUser().DayCheck == kDayCheckNotAsked) {
        // Set before the query goes out: left at -1, the next frame would schedule it again.
        MainUser().DayCheck = 0;
        Invoke(kCheckInQuery, kCheckInQueryDelay, [this] { CheckDaySign(); });
    }
}

void QvHall::StepSignInState() {
    const bool signedIn = MainUser().LoginStatus;
    switch (Players().mState) {
        case Choice_State::Reset: ShowSignInPlane(); break;
        case Choice_State::SignIn:
            if (signedIn) {
                FinishSignIn();
            } else {
                GameHallAutoSignIn();
            }
            break;
        case Choice_State::MainPlane:
            if (!signedIn) break;
            // IsMainPlae is also false in a freshly loaded hall, so a player who is still signed
            // in gets the full setup once; later frames do only the lighter checks below.
            if (!IsMainPlae) {
                EnterMainPlane();
                break;
            }
            DemoPlayEnter();
            DeepLinkEnter();
            ShowPromoButton();
            break;
        case Choice_State::Create: break;
    }
}

// The stored category is chosen behind the form too, so that its versions are asked for before the sign-in.
void QvHall::ShowSignInPlane() {
    categories->ChooseStoredCategory(true);
    SingInPlane->SetActive(true);
    MainPlane->SetActive(false);
    AccountHelpButtons->SetActive(!awaitingDemoSignIn_);
    logoCtrl->SetHallLogo(Localization().BuildSprite);
    Sys().RewardIcon(false);
    IsMainPlae = false;
    Players().mState = Choice_State::SignIn;
}

// Reads the account from the fields, which is why SuccessRegistered fills them first. It is
// remembered when sent, not when accepted.
void QvHall::SignIn() {
    const std::string account = form->account->GetText();
    const std::string password = form->password->GetText();
    form->RememberAccount(account, password);
    SendSignIn(account, password, 0);
    if (Players().DemoPlay.State == DemoModeState::RealGameEnter) {
        Players().DemoPlay.State = DemoModeState::RealGame;
        Players().DeepLinkInfo.State = DeepLinkModeState::Disable;
    }
}

// FinishSignIn reads AccountID back after the server has accepted. The load tip goes up only if
// the request went out, and FinishSignIn takes it down.
void QvHall::SendSignIn(const std::string& account, const std::string& password, int demoType) {
    Players().AccountID = account;
    Players().PassWord = password;
    const bool sent = SocketController::SendLoginRequest(account, password, Localization().BuildSprite, demoType);
    Sys().SwitchLoadTip(sent);
    HallAudio().PlaySound(Sound::Lobby_Enter);
}

void QvHall::SuccessRegistered(const std::string& account, const std::string& password) {
    form->Fill(account, password);
    SignIn();
}

// Runs once per sign-in, since it moves the state on. The main plane stays hidden until the next
// frame's step finds IsMainPlae false.
void QvHall::FinishSignIn() {
    awaitingDemoSignIn_ = false;
    Sys().SwitchLoadTip(false);
    Players().NomalSignin(Players().AccountID);
    accountInfoInitSetting->Init();
    adsCtrl->OpenAdvertisingPage();
    if (Players().PaymentInfo.PaymentFg == 1) pages.OpenStoredValue.Raise();
    Players().mState = Choice_State::MainPlane;
}

void QvHall::EnterMainPlane() {
    MarqueeManager::AddGreeting();
    UserID->SetText(MainUser().Nickname);
    SingInPlane->SetActive(false);
    MainPlane->SetActive(true);
    pages.ResetEnergyBar.Raise();
    customerServiceCtrl->CustomerServiceSetting();
    GameButtonManager->ShowBetRanges();
    GameButtonManager->SetRankIcon();
    LinkedGameManager->SetLinkedGameBtns();
    for (const auto& plane : categories->planeObjs) plane->scrollViewFocusCtrl->ScrollResize();
    categories->Arrange();
    ShowOfferedPages();
    SceanDayCheck();
    gameHall_UIManager->CloseToolList();
    form->ClearUnlessRemembered();
    IsMainPlae = true;

    DemoPlayEnter();
    DeepLinkEnter();
    // Left out while a deep link's entry is under way, since the stored category would replace the
    // plane on show.
    if (!linkEntry_.IsRunning()) categories->ChooseStoredCategory();
}

void QvHall::ShowOfferedPages() {
    for (const auto& button : PaymentButtons) button->SetActive(Players().PaymentInfo.PaymentFg == 1);

    const MyPlayerDataInfomation& offered = Players().MyPlayerDataInfo;
    const std::array flags{offered.CheckDayFg, offered.QuestFg, offered.LotteryFg, offered.MachineInfoFg};
    pages.FunctionFlagsArrived.Raise(flags);
    for (std::size_t tab = 0; tab < playerInfoTabs.size(); ++tab) {
        playerInfoTabs[tab].node->SetActive(flags.at(kPageOfTab[tab]) != 0);
    }
    ShowPromoButton();
    rankButton.node->SetActive(Players().RankInfo.rankDataInfo.RankStat == 1);
}

// Both flags must be 1. This is repeated each frame once the main plane is set up, so the button
// follows later changes of either.
void QvHall::ShowPromoButton() {
    const PromoInfo& promotions = Players().PromoInfo;
    promoButton.node->SetActive(promotions.PromoInfoFg == 1 && promotions.RebateInfo.RebateStat == 1);
}

void QvHall::SetDownloadTip(bool state, GameKind game) {
    DownloadTipTxt->GetNode().Parent()->SetActive(state);
    if (state) SetPhrase(*DownloadTipTxt, Tr("hall.downloading", Tr(fmt::format("GameName_{}", game))));
}

// kNoTab, -1, matches no tab, so it puts every light out and opens nothing.
void QvHall::ChoicePlayerInfo(int Index) {
    for (int tab = 0; tab < kTabCount; ++tab) playerInfoTabs.at(tab).pressedMark->SetActive(tab == Index);
    SceanDayCheck();
    if (Index >= 0 && Index < kTabCount) pages.OpenMyPlayerData.Raise(kPageOfTab.at(Index));
}

void QvHall::ChoicePromoInfo(int Index) {
    promoButton.pressedMark->SetActive(Index == 0);
    if (Index == 0) pages.OpenPromoData.Raise();
}

void QvHall::ChoiceRankInfo(int Index) {
    rankButton.pressedMark->SetActive(Index == 0);
    if (Index == 0) pages.OpenRankData.Raise();
}

void QvHall::CheckDaySign() {
    pages.CheckInRecordWanted.Raise();
}

// With 33 entries and entry 2 reading "5", the flag is entry 7. A short record, a number that does
// not parse, a day of 31 here, or a flag other than "0" and "1" leaves DayCheck as it was; the
// marks are redrawn in any case.
void QvHall::TakeCheckInRecord(const std::vector<std::string>& record) {
    constexpr int kTodayEntry = 2;
    const auto today = std::ssize(record) > kTodayEntry ? ParseInt(record[kTodayEntry]) : std::nullopt;
    // Entry d + 2 is today's, whatever d is, as long as the record has it.
    if (today && *today + kTodayEntry >= 0 && *today < std::ssize(record) - kTodayEntry) {
        const std::string& flag = record.at(static_cast<std::size_t>(*today + kTodayEntry));
        if (flag == "0" || flag == "1") MainUser().DayCheck = flag == "1" ? 1 : 0;
    }
    SceanDayCheck();
}

// Not asked, -1, counts as due until a record says otherwise.
void QvHall::SceanDayCheck() {
    checkedInMark->SetActive(MainUser().DayCheck == 1);
    checkInDueMark->SetActive(MainUser().DayCheck != 1);
}

void QvHall::GetTransaction() {
    SocketController::SendGetVnpayTransactionList(MainUser().UniquelID, "2023-04-01", "2023-04-10");
}

}  // namespace gh
