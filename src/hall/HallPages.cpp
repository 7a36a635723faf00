/*
 * Wires the hall's events to the pages that answer them. AddHallPages builds the pages and
 * subscribes them to HallPages, so a press in the hall raises an event and the page opens; when a
 * page closes, its own event comes back and puts out the hall's tab. SignedOut reaches all of
 * them, each closing or forgetting in its own way.
 */
#include "hall/HallPages.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "economy/payments/GameTradeRecord.h"
#include "economy/payments/StoredValueBase.h"
#include "economy/promotions/Cashback.h"
#include "economy/promotions/EventRanking.h"
#include "hall/QvHall.h"
#include "net/SocketController.h"
#include "player/BonusRewardController.h"
#include "player/ChangePageController.h"
#include "player/floating/DragControl.h"

namespace gh {
namespace {

// The panel and the floating buttons are taken from Instance(), so both must exist before this
// runs.
void ConnectPlayerData(QvHall& hall) {
    ChangePageController& panel = *ChangePageController::Instance();
    DragControl& floating = *DragControl::Instance();
    HallPages& pages = hall.pages;
    pages.OpenMyPlayerData.Subscribe(panel, &ChangePageController::OpneMyPlayerData);
    pages.FunctionFlagsArrived.Subscribe(panel, &ChangePageController::ChangePageButtonsActiveCtrl);
    pages.FunctionFlagsArrived.Subscribe(floating, &DragControl::FuncBtnsActiveCtrl);
    pages.ResetEnergyBar.Subscribe(floating, &DragControl::energyReset);
    pages.SignedOut.Subscribe(panel, &ChangePageController::CloseIfOpen);

    pages.CheckInRecordWanted.Subscribe([] { SocketController::SendGetSelfSignIn(MainUser().UniquelID); });
    // The answer comes later, through the socket's own event. A reply with an error leaves the
    // hall's record as it was; a good one is cut at the commas, "1,0,1" giving three pieces.
    SocketController::Get().GetSelfSignInDataCompleted.Subscribe(hall, [&hall](const GameData& reply) {
        if (reply.errorCode == ErrorCode::Ok) hall.TakeCheckInRecord(Split(reply.SignInData, ','));
    });
    panel.CheckedIn.Subscribe(hall, &QvHall::SceanDayCheck);
    panel.Closed.Subscribe(hall, [&hall] {
        hall.ChoicePlayerInfo(QvHall::kNoTab);
        hall.CheckDaySign();
    });
}

void AddPayments(Node& layer, Node& dialogs, HallPages& pages) {
    StoredValueBase& storedValue = StoredValueBase::Build(dialogs);
    pages.OpenStoredValue.Subscribe(storedValue, [&storedValue] { storedValue.SettingPage(0); });
    pages.SignedOut.Subscribe(storedValue, &StoredValueBase::Dismiss);

    GameTradeRecord& records = GameTradeRecord::Build(layer);
    // The tool list opens and closes the records through this node, without an event of their own.
    pages.TradeRecord = records.GetNode();
    pages.SignedOut.Subscribe(records, [&records] { records.SetActive(false); });
}

// Promotions and ranking differ only in the event that opens them and in the row of tabs they
// light, passed here as a member function of the hall.
void ConnectPromotion(PromotionPage& page, Event<>& opens, QvHall& hall, void (QvHall::*light)(int)) {
    opens.Subscribe(page, &PromotionPage::Open);
    hall.pages.SignedOut.Subscribe(page, &PromotionPage::Close);
    page.Closed.Subscribe(hall, [&hall, light] { (hall.*light)(QvHall::kNoTab); });
}

}  // namespace

void AddHallPages(Node& layer, Node& dialogs, QvHall& hall) {
    ConnectPlayerData(hall);
    hall.pages.SignedOut.Subscribe(BonusRewardController::Add(layer, {620, 258}), &BonusRewardController::Forget);
    AddPayments(layer, dialogs, hall.pages);
    ConnectPromotion(AddNode(layer, "PromoData").Stretch().Add<Cashback>(), hall.pages.OpenPromoData, hall,
                     &QvHall::ChoicePromoInfo);
    ConnectPromotion(AddNode(layer, "RankData").Stretch().Add<EventRanking>(), hall.pages.OpenRankData, hall,
                     &QvHall::ChoiceRankInfo);
}

}  // namespace gh
