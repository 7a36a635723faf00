#include "hall/HallPages.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "hall/QvHall.h"
#include "net/SocketController.h"
#include "player/BonusRewardControler.h"
#include "player/ChangePageController.h"
#include "player/floating/DragControll.h"

namespace gh {
namespace {

void ConnectPlayerData(QvHall& hall) {
    ChangePageController& panel = *ChangePageController::Instance();
    DragControll& floating = *DragControll::Instance();
    HallPages& pages = hall.pages;
    pages.OpenMyPlayerData.Subscribe(panel, &ChangePageController::OpneMyPlayerData);
    pages.FunctionFlagsArrived.Subscribe(panel, &ChangePageController::ChangePageButtonsActiveCtrl);
    pages.FunctionFlagsArrived.Subscribe(floating, &DragControll::FuncBtnsActiveCtrl);
    pages.ResetEnergyBar.Subscribe(floating, &DragControll::energyReset);
    pages.SignedOut.Subscribe(panel, &ChangePageController::CloseMyPlayerData);

    pages.CheckInRecordWanted.Subscribe([] { SocketController::SendGetSelfSignIn(MainUser().UniquelID); });
    SocketController::Get().GetSelfSignInDataCompleted.Subscribe(hall, [&hall](const GameData& reply) {
        if (reply.errorCode == ErrorCode::Ok) hall.TakeCheckInRecord(Split(reply.SignInData, ','));
    });
    panel.CheckedIn.Subscribe(hall, &QvHall::SceanDayCheck);
    panel.Closed.Subscribe(hall, [&hall] {
        hall.ChoicePlayerInfo(QvHall::kNoTab);
        hall.CheckDaySign();
    });
}

}  // namespace

void AddHallPages(Node& layer, QvHall& hall) {
    ConnectPlayerData(hall);
    hall.pages.SignedOut.Subscribe(BonusRewardControler::Add(layer, {620, 258}), &BonusRewardControler::Forget);
}

}  // namespace gh
