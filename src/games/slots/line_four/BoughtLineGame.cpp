#include "games/slots/line_four/BoughtLineGame.h"

#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"

namespace gh {

void BoughtLineGame::OnStart() {
    buyPanel->price = [this] { return Price(); };
    buyPanel->offered = [this] { return step_ == IndepGameStep::None && !IsBuySpin(); };
    buyPanel->onConfirm.Subscribe(*this, [this] { Buy(RoundRuns()); });
    LineFourGame::OnStart();
}

void BoughtLineGame::點擊命令() {
    if (step_ == IndepGameStep::Start && IsBuySpin() && !PurchaseGoesOut() && _S->Is<Slot_State_Reset>()) {
        DropPurchase();
        return;
    }
    LineFourGame::點擊命令();
}

double BoughtLineGame::Price() const {
    return Room().GetBetUnitValue() * (static_cast<double>(Room().LineMaxLimit) * Room().IndepGameBetMulti);
}

bool BoughtLineGame::PurchaseGoesOut() const {
    return PurchaseStands() && CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(Price());
}

bool BoughtLineGame::PriceStands() const {
    const double price = CorrectionPrecision(Price());
    const double multi = Room().IndepGameBetMulti;
    return CorrectionPrecision(MainUser().CurCredit()) >= price && price >= Room().IndepMinRateLimit * multi &&
           price <= Room().IndepMaxRateLimit * multi;
}

void BoughtLineGame::Buy(bool midRound) {
    if (!PriceStands()) {
        return;
    }
    Flags().準備完成 = spinReadyAtPurchase;
    // A round that is still out or being shown was dealt as a paid one and ends as one: its shown credit, win and
    // celebration, and its bonus game's settlement, are its own. The bought mode begins once it is over.
    modeAfterRound_ = midRound;
    if (!midRound) {
        Round().IndepGameMode = 1;
    }
    ArmPurchase(SentPrice());
    HoldTheSeat(true);
    step_ = IndepGameStep::Start;
    CheckBGM();
    StartRoutine(BeginSeries(midRound));
}

// The opening plays out, then the first spin goes out, by itself once the game is idle or at the player's tap. A
// purchase that no longer stands by then is dropped.
Routine BoughtLineGame::BeginSeries(bool midRound) {
    co_await StartRoutine(OpenSeries());
    // The idle state waits for the spin button to go live; a round still running readies it by itself.
    if (!midRound || !RoundRuns()) {
        Flags().準備完成 |= IsBuySpin();
    }
    if (!seriesStartsItself) {
        co_return;
    }
    co_await Until([this] { return IsIdle() || !IsBuySpin(); });
    if (PurchaseGoesOut()) {
        點擊命令();
    } else {
        DropPurchase();
    }
}

bool BoughtLineGame::RoundRuns() const {
    return !_S || !_S->Is<Slot_State_Reset>() || Flags().WaitServerLock || Flags().IsOpenGame;
}

void BoughtLineGame::OnIdle() {
    if (std::exchange(modeAfterRound_, false) && step_ == IndepGameStep::Start) {
        Round().IndepGameMode = 1;
    }
    LineFourGame::OnIdle();
}

void BoughtLineGame::DropPurchase() {
    modeAfterRound_ = false;
    ArmPurchase(0);
    step_ = IndepGameStep::None;
    Round().IndepGameMode = 0;
    HoldTheSeat(false);
    ChangeBg(false);
    CheckBGM();
    buyPanel->onCancel.Raise();
    Flags().準備完成 = true;
}

void BoughtLineGame::HoldTheSeat(bool held) {
    Round().IgnoreBetCheck = held;
    mBetController->ControlPanelButton(held);
    MainPlaneManager::Instance()->IndepLockExit(held);
    MainPlaneManager::Instance()->LockExit(held);
}

void BoughtLineGame::Resume() {
    GameInfoGlobal& store = Round();
    const bool restored = std::exchange(store.Prize, 0) != 0;
    if (!restored || store.IndepGameMode != 1 || store.IndepGameRestRound <= 0) {
        store.IndepGameMode = store.IndepGameThisRound = 0;
        store.IgnoreBetCheck = false;
        // Nor is a free game taken up: the series' rounds are the only ones of their kind.
        store.FreeGameAction = false;
        store.FreeGameRoundTotal = store.FreeGameRound = 0;
        return;
    }
    step_ = resumeBuysAgain ? IndepGameStep::Start : IndepGameStep::Playing;
    resuming_ = resumeBuysAgain;
    opened_ = false;
    HoldTheSeat(true);
    ChangeBg(true);
    MainUser().SetArtWinCredit(store.IndepGameWinAcc);
    LocalUpdate();
}

// The series taken up again opens first; the reset state then sends its next spin by itself.
Routine BoughtLineGame::BeforeSpin() {
    co_await LineFourGame::BeforeSpin();
    if (resuming_ && step_ == IndepGameStep::Start && !std::exchange(opened_, true)) {
        CheckBGM();
        co_await StartRoutine(OpenSeries());
    }
}

Routine BoughtLineGame::WaitServer() {
    const bool resumed = step_ == IndepGameStep::Start && std::exchange(resuming_, false);
    if (step_ == IndepGameStep::Start && (resumed || PurchaseGoesOut())) {
        step_ = IndepGameStep::Playing;
    }
    Routine wait = LineFourGame::WaitServer();
    if (resumed) {
        // Sent as the purchase; the series was paid for when it was bought, and its spin takes nothing off the
        // shown credit.
        purchase = SentPrice();
    }
    return wait;
}

void BoughtLineGame::StartRound() {
    ChangeBg(IsBought());
    LineFourGame::StartRound();
}

// A spin of the series starts from what the series has won so far.
void BoughtLineGame::RollStart() {
    LineFourGame::RollStart();
    if (IsBought() && Round().IndepGameThisRound != 1) {
        MainUser().SetArtWinCredit(Round().IndepGameWinAcc - GetWinCredit_OnlySlot());
    }
}

void BoughtLineGame::局數計數() {
    if (UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        --UserInterfaceInfo().AutoTime;
    }
    if (!IsBought()) {
        CreditDeducten();
    } else if (Round().IndepGameThisRound == 1) {
        MainUser().AddArtCredit(MainUser().TotalBet * -kSeriesTotalBets);
    }
}

void BoughtLineGame::EndSeries() {
    LeaveSeries();
    BuyAgainOrStop();
}

void BoughtLineGame::LeaveSeries() {
    step_ = IndepGameStep::None;
    Round().IndepGameMode = 0;
    HoldTheSeat(false);
    if (!backdropToNextRound) {
        ChangeBg(false);
    }
}

void BoughtLineGame::BuyAgainOrStop() {
    if (UserInterfaceInfo().IsBuyIndepGame && PriceStands()) {
        Buy();
        return;
    }
    // Buying again was asked for but can't be paid, or was not asked for: the series ends auto play.
    UserInterfaceInfo().IsBuyIndepGame = false;
    if (mBetController->NowMode == BetButtonMode::AutoStop) {
        mBetController->PanelButten();
    }
}

std::optional<PlayProbe::Tap> BoughtLineGame::NextFeatureTap() const {
    return IsBuySpin() && IsIdle() ? SpinButtonTap() : LineFourGame::NextFeatureTap();
}

}  // namespace gh
