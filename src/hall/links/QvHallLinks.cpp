// QvHall's side of deep links, and of the demo play that one can start: the link's demo account plays the game, and on
// leaving it the player is asked to sign in for real and enters the same game again.
#include "core/Stores.h"
#include "hall/GameHall_UIManager.h"
#include "hall/QvHall.h"
#include "hall/games/CategoryColumn.h"
#include "hall/links/LinkedGameManager.h"
#include "resources/LoadingPanel.h"

namespace gh {
namespace {

constexpr int kDemoSignInType = 2;
constexpr float kProgressAtSignIn = 0.1f;

void EndDemoPlay() {
    Players().DemoPlay = {};
}

void DropLink() {
    Players().DeepLinkInfo.State = DeepLinkModeState::Disable;
}

void CloseLoadingPanel() {
    if (auto panel = LoadingPanel::Instance(); panel && panel->IsOpen()) panel->CloseLoad();
}

}  // namespace

void QvHall::GetDeepLinkValue() {
    const std::string address = std::exchange(Players().DeepLinkInfo.deeplinkURL, {});
    DemoMode& demo = Players().DemoPlay;
    if (address.empty() || demo.State != DemoModeState::Disable) return;
    // The hall keeps what the links of this visit asked for: a later link sets only the fields it names.
    const auto request = ParseDeepLink(address, link_);
    if (!request) return;

    link_ = *request;
    Players().DeepLinkInfo.State = DeepLinkModeState::Enable;
    if (!link_.StartsDemo()) return;
    demo.State = DemoModeState::DemoSignIn;
    demo.RealAccount = link_.Account;
    demo.DemoAccount = link_.DemoAccount;
    demo.DemoPassword = link_.DemoPassword;
    demo.GameType = link_.GameType;
}

void QvHall::GameHallAutoSignIn() {
    const DemoMode& demo = Players().DemoPlay;
    if (demo.State == DemoModeState::RealGameEnter) {
        if (demo.RealAccount.empty()) {
            EndDemoPlay();
        } else if (!std::exchange(realAccountShown_, true)) {
            form->ShowAccount(demo.RealAccount);
        }
    } else if (demo.State == DemoModeState::DemoSignIn || demo.State == DemoModeState::DemoReSignIn) {
        SignInDemoAccount();
    } else if (Players().DeepLinkInfo.State == DeepLinkModeState::Enable) {
        if (link_.Account.empty()) {
            DropLink();
        } else {
            form->ShowAccount(link_.Account);
            Players().DeepLinkInfo.State = DeepLinkModeState::Enable_MainPlane;
        }
    }
}

void QvHall::SignInDemoAccount() {
    DemoMode& demo = Players().DemoPlay;
    if (demo.DemoAccount.empty() || demo.DemoPassword.empty()) {
        EndDemoPlay();
        return;
    }
    if (auto panel = LoadingPanel::Instance()) {
        panel->LoadingSence();
        if (demo.GameType != 0) panel->SetLoadingProgress(kProgressAtSignIn);
    }
    SendSignIn(demo.DemoAccount, demo.DemoPassword, kDemoSignInType);
    form->Fill(demo.DemoAccount, demo.DemoPassword);
    AccountHelpButtons->SetActive(false);
    awaitingDemoSignIn_ = true;
    demo.State = DemoModeState::DemoGameEnter;
    DropLink();
}

// A refused sign-in ends demo play from outside the hall.
void QvHall::WatchDemoEnd() {
    if (Players().DemoPlay.State != DemoModeState::Disable) return;
    EndDemoPlay();
    if (!std::exchange(awaitingDemoSignIn_, false)) return;
    CloseLoadingPanel();
    AccountHelpButtons->SetActive(true);
}

void QvHall::DemoPlayEnter() {
    DemoMode& demo = Players().DemoPlay;
    switch (demo.State) {
        case DemoModeState::DemoGameEnd:
            gameHall_UIManager->ExitHome();
            demo.State = DemoModeState::RealGameEnter;
            realAccountShown_ = false;
            break;
        case DemoModeState::DemoGameEnter:
            DeepLinkEnterGame(demo.GameType);
            demo.State = DemoModeState::DemoGame;
            break;
        case DemoModeState::RealGame:
            DeepLinkEnterGame(demo.GameType);
            EndDemoPlay();
            break;
        default: break;
    }
}

void QvHall::DeepLinkEnter() {
    const DeepLinkModeState state = Players().DeepLinkInfo.State;
    if (state == DeepLinkModeState::Disable) return;

    if (Players().DemoPlay.State == DemoModeState::DemoSignIn) {
        gameHall_UIManager->ExitHome();
        Players().DemoPlay.State = DemoModeState::DemoReSignIn;
    } else if (link_.Account == Players().AccountID) {
        DeepLinkEnterGame(std::exchange(link_.GameType, 0));
        // An outside game opens once: a later link that names none does not open it again.
        if (const std::string outside = std::exchange(link_.H5LinkedGameInfo, {}); !outside.empty()) {
            LinkedGameManager->DeepLinkEnterH5Game(outside);
        }
    } else if (state == DeepLinkModeState::Enable) {
        // The link waits for the sign-in step, which asks for its account.
        gameHall_UIManager->ExitHome();
        return;
    }
    DropLink();
}

void QvHall::DeepLinkEnterGame(int gameType) {
    if (gameType == 0) return;
    for (const auto& plane : categories->planeObjs) {
        for (const auto& button : plane->Buttons()) {
            if (ToInt(button->mServer) != gameType) continue;
            linkEntry_ = StartRoutine(DeepLinkCheckStatusLoading(plane, button));
            return;
        }
    }
    CloseLoadingPanel();
}

Routine QvHall::DeepLinkCheckStatusLoading(Ref<GamePlaneObj> plane, Ref<QvGameResourceManager> button) {
    co_await categories->ChoiceGameKind(plane->PlaneIndex);
    co_await NextFrame();
    // A game under maintenance is asked for all the same, and the server's refusal closes the panel.
    button->DeepLinkLoading();
    plane->KeepInView(*button);
    co_await NextFrame();
}

}  // namespace gh
