#include "hall/scene/HallScene.h"

#include "account/AccountInGui.h"
#include "account/Forms.h"
#include "core/SysManager.h"
#include "engine/Build.h"
#include "hall/GameHall_UIManager.h"
#include "hall/QvHall.h"
#include "hall/QvHallLogoCtrl.h"
#include "hall/games/GameButtonManager.h"
#include "hall/panels/AdsController.h"
#include "hall/panels/JackpotWinners.h"

namespace gh {

void BuildHallScene(Node& scene) {
    Node& manager = AddNode(scene, "GameManager");
    manager.Add<AccountInGui>();
    auto& hall = manager.Add<QvHall>();
    auto& screen = manager.Add<GameHall_UIManager>();
    screen.mQvHall = hall;
    hall.gameHall_UIManager = screen;
    hall.form = manager.Add<SignInForm>();
    hall.logoCtrl = manager.Add<QvHallLogoCtrl>();
    hall.categories = manager.Add<CategoryColumn>();
    hall.LinkedGameManager = manager.Add<LinkedGameManager>();
    hall.GameButtonManager = manager.Add<GameButtonManager>();
    hall.GameButtonManager->categories = hall.categories;

    // Back to front. Coming back from a game, the sign-in plane is never shown.
    hall.logoCtrl->HallBG = AddBackdrop(scene, "HallBG", "");
    hall.MainPlane = Hidden(AddNode(scene, "MainPlane").Stretch());
    Node& pages = AddNode(scene, "Pages").Stretch();
    hall.SingInPlane = Hidden(AddNode(scene, "SingInPlane").Stretch());
    // The marquees run along the main plane; the dialogs' dim covers them like the rest of the hall.
    Node& dialogs = AddNode(scene, "Dialogs").Stretch();
    SetSorting(dialogs, SortingLayer::Sys, SysOrder::kMarquees + 1);

    screen.jackpotUI = GameLobby_JPUIChange::Build(dialogs);
    screen.jackpotTotalTexts.push_back(screen.jackpotUI->totalText);
    screen.toolPanels.push_back(screen.jackpotUI->GetNode());

    BuildGamePlanes(*hall.MainPlane, hall);
    BuildBars(*hall.MainPlane, hall);
    Node& languagePanel = BuildTools(*hall.MainPlane, dialogs, hall);
    BuildSignInPlane(*hall.SingInPlane, dialogs, languagePanel, hall);
    AddHallPages(pages, dialogs, hall);
    screen.HistoryRecord.panel = hall.pages.TradeRecord;

    // After sign-in the deposit page, the adverts and the first sign-in's password panel may open in one frame. They
    // lie in that order, back to front: the panel that must be answered first is in front, and each of the others
    // has its own close.
    hall.adsCtrl = AdsController::Build(dialogs);
    hall.accountInfoInitSetting = AddFirstSignInPanel(dialogs);
    screen.toolPanels.push_back(hall.accountInfoInitSetting->GetNode());
}

}  // namespace gh
