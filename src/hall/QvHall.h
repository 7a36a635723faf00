// The controller of the hall scene, on the node "GameManager". It shows the sign-in plane until the login server has
// accepted the player, and then the main plane. The sign-in state lives in the player store, so it survives the
// reloads of this scene on the way back from a game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "hall/HallPages.h"
#include "hall/SignInForm.h"
#include "hall/links/DeepLinkRequest.h"
#include "net/protocol/GameKind.h"

namespace gh {

class AccountInfoInitSetting;
class AdsController;
class CategoryColumn;
class CustomerServiceCtrl;
class GameButtonManager;
class GameHall_UIManager;
class GamePlaneObj;
class LinkedGameManager;
class QvGameResourceManager;
class QvHallLogoCtrl;

// An entry button of the bottom bar; it lights up while its page is open.
struct PageButton {
    Ref<Node> node;
    Ref<Node> pressedMark;
};

class QvHall : public Component, public Singleton<QvHall> {
public:
    enum PlayerInfoTab { kNoTab = -1, kLotteryTab, kCheckInTab, kQuestTab, kMemberTab, kTabCount };

    HallPages pages;

    Ref<GameHall_UIManager> gameHall_UIManager;
    Ref<SignInForm> form;
    Ref<CategoryColumn> categories;
    Ref<gh::GameButtonManager> GameButtonManager;
    Ref<gh::LinkedGameManager> LinkedGameManager;
    Ref<AccountInfoInitSetting> accountInfoInitSetting;
    Ref<CustomerServiceCtrl> customerServiceCtrl;
    Ref<AdsController> adsCtrl;
    Ref<QvHallLogoCtrl> logoCtrl;

    Ref<Node> SingInPlane;
    Ref<Node> MainPlane;
    Ref<Node> AccountHelpButtons;  // register and forgot password
    Ref<Text> UserID;
    Ref<Text> DownloadTipTxt;
    std::vector<Ref<Node>> PaymentButtons;
    std::array<PageButton, kTabCount> playerInfoTabs;
    Ref<Node> checkInDueMark;
    Ref<Node> checkedInMark;
    PageButton promoButton;
    PageButton rankButton;

    // The sign-in button.
    void SignIn();
    void SuccessRegistered(const std::string& account, const std::string& password);
    // From a deep link; empty for none.
    const std::string& ReferralCode() const { return link_.ReferralCode; }

    // A PlayerInfoTab; each opens its page of the player-data panel.
    void ChoicePlayerInfo(int Index);
    // 0 opens the page; anything else only puts the button's light out.
    void ChoicePromoInfo(int Index);
    void ChoiceRankInfo(int Index);
    void CheckDaySign();
    // Entry 2 is today's number d, and entry d + 2 is "1" if the player has checked in today.
    void TakeCheckInRecord(const std::vector<std::string>& record);
    // Redraws the check-in tab from MainUser().DayCheck.
    void SceanDayCheck();
    // Asks the deposit gateway for the transactions of a fixed test period.
    void GetTransaction();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void TakeChangedPassword();
    void WatchCheckIn();
    void StepSignInState();
    void ShowSignInPlane();
    void FinishSignIn();
    void EnterMainPlane();
    void ShowOfferedPages();
    void ShowPromoButton();
    void SetDownloadTip(bool state, GameKind game);
    void SendSignIn(const std::string& account, const std::string& password, int demoType);

    // Deep links and demo play: links/QvHallLinks.cpp.
    void GetDeepLinkValue();
    void GameHallAutoSignIn();
    void SignInDemoAccount();
    void WatchDemoEnd();
    void DemoPlayEnter();
    void DeepLinkEnter();
    void DeepLinkEnterGame(int gameType);
    Routine DeepLinkCheckStatusLoading(Ref<GamePlaneObj> plane, Ref<QvGameResourceManager> button);

    bool IsMainPlae = false;  // the main plane has been set up since the last sign-in
    DeepLinkRequest link_;
    bool awaitingDemoSignIn_ = false;
    bool realAccountShown_ = false;
    RoutineHandle linkEntry_;
};

}  // namespace gh
