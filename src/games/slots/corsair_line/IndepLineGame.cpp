#include "games/slots/corsair_line/IndepLineGame.h"

#include "lobby/MainPlaneManager.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh {
namespace {

constexpr float kNextSpinDelay = 0.5f;
constexpr float kUnguarded = -1;  // below any time a celebration has run

// Keeps the game's skip guard at a value for as long as it lives.
struct SkipGuardAs {
    float& guard;
    float was;
    SkipGuardAs(float& guard, float value) : guard(guard), was(std::exchange(guard, value)) {}
    ~SkipGuardAs() { guard = was; }
};

}  // namespace

void decode::BoughtAndFreeGame(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    store.IndepGameMode = info.GameMode;
    store.IndepGameThisRound = info.IndepGameThisRound;
    store.IndepGameRestRound = info.IndepGameRestRound;
    if (info.FreeGameAction == 0 || info.FreeGameAction == 1) {
        store.FreeGameAction = info.FreeGameAction == 1;
    }
    store.FreeGameRound = info.FreeGameRound;
    store.FreeGameRoundTotal = info.FreeGameTotalRound;
}

void IndepLineGame::UseTestRoom() {
    constexpr int kTestLines = 9;
    offline::UseSeatedTestRoom(kTestLines);
}

Routine IndepLineGame::SendPurchaseAndWait() {
    Round().SlotInfo.clear();
    Flags().WaitServerLock = true;
    SendBet();
    co_await Until([this] { return HasResult(); });
    Flags().IsOpenGame = true;
    Flags().WaitServerLock = false;
}

int IndepLineGame::SpinsLeft() {
    return IsBought() ? Round().IndepGameRestRound : Round().FreeGameRoundTotal - Round().FreeGameRound;
}

void IndepLineGame::OnStart() {
    buyFreeSpin->offered = [this] { return !IsBuySpin(); };
    buyFreeSpin->onConfirm.Subscribe(*this, [this] {
        confirmedInShow_ = purchaseKeepsTurbo && !IsIdle();
        Buy(buySpinAfter);
        Flags().準備完成 = false;
        if (purchaseShow) {
            After(*purchaseShow, [this] { Flags().準備完成 |= IsBuySpin(); });
        }
    });
    CorsairLineGame::OnStart();
}

// The player's next tap on the spin button sends it, unless it goes out by itself.
void IndepLineGame::Buy(std::optional<float> sendAfter) {
    ArmPurchase(buyFreeSpin->Price());
    Round().IndepGameMode = 1;
    HoldTheSeat(true);
    if (sendAfter) {
        StartRoutine(SendPurchase(*sendAfter));
    }
}

// A purchase that no longer stands, because the bet was changed or the credit fell short, is dropped.
Routine IndepLineGame::SendPurchase(float after) {
    co_await Seconds(after);
    co_await Until([this] {
        // Held from the confirmation, the spin button is freed only once the round is over, for the purchase to take
        // it in the same frame.
        Flags().準備完成 |= !purchaseShow && IsBuySpin() && _S->Is<Slot_State_Reset>();
        return IsIdle() || !IsBuySpin();
    });
    if (PurchaseStands()) {
        點擊命令();
    } else if (IsBuySpin()) {
        ArmPurchase(0);
        buyFreeSpin->onCancel.Raise();
    }
}

// While it is held the player can not leave and needs no credit, and a bought game (a won one too, by default) holds
// the bet unit.
void IndepLineGame::HoldTheSeat(bool held) {
    const bool holdsBetUnit = IsBought() || wonFeatureHoldsBetUnit;
    heldWithoutBetUnit_ = held && !holdsBetUnit;
    Round().SCWild_X = held && holdsBetUnit ? 1 : 0;
    Round().IgnoreBetCheck = held && freeGame.bonusTime;
    mBetController->ControlPanelButton(held);
    MainPlaneManager::Instance()->IndepLockExit(held || UserInterfaceInfo().CheckAuto());
}

// Prize marks a feature that came with the seat; without it the store holds what an earlier visit left.
void IndepLineGame::Resume() {
    const bool restored = std::exchange(Round().Prize, 0) != 0;
    if (!restored || !IsFeatureRound() || SpinsLeft() <= 0) {
        Round().IndepGameMode = Round().IndepGameThisRound = Round().SCWild_X = 0;
        Round().FreeGameAction = Round().IgnoreBetCheck = false;
        return;
    }
    if (IsBought()) {
        BeginFeature(Round().IndepGameFeatureWin, Round().IndepGameWinAcc);
        if (resumedBoughtLocksExitAfter > 0) {
            MainPlaneManager::Instance()->IndepLockExit(false);
            After(resumedBoughtLocksExitAfter, [] { MainPlaneManager::Instance()->IndepLockExit(IsBought()); });
        }
    } else {
        BeginFeature(Round().FeatureWin, Round().FreeGameTotalWin);
    }
    // A bought game whose rounds are the player's leaves turbo and auto play as they stand.
    if (!boughtSpinsWaitForTap || !IsBought()) {
        ChangeQuickImg();
    }
    if (resumedFeatureForgetsTurbo) {
        ifquick = ifauto = false;
        autotimes = 0;
    }
    LocalUpdate();
}

void IndepLineGame::BeginFeature(double featureWin, double winSoFar) {
    freeGame = {.bonusTime = true, .spins = SpinsLeft(), .FeatureWin = featureWin, .bonusWin = winSoFar};
    HoldTheSeat(true);
}

// Nothing is held once the feature is over, or a purchase has lapsed or opened none.
void IndepLineGame::OnIdle() {
    if (std::exchange(confirmedInShow_, false) && IsBuySpin()) {
        ChangeQuickImg();
        StartRoutine(SendPurchase(kNextSpinDelay));
    }
    if ((Round().SCWild_X == 1 || heldWithoutBetUnit_) && !freeGame.bonusTime && !IsBuySpin()) {
        Round().IndepGameMode = 0;
        HoldTheSeat(false);
    }
}

Routine IndepLineGame::BeforeSpin() {
    if (SpinsByItself()) {
        Flags().準備完成 = false;
        co_await Seconds(kNextSpinDelay);
    }
}

bool IndepLineGame::SpinsByItself() const {
    return freeGame.bonusTime && !BoughtRoundsWait();
}

bool IndepLineGame::NextSpinIsFree() const {
    return CorsairLineGame::NextSpinIsFree() || (BoughtRoundsWait() && SpinsLeft() > 0);
}

void IndepLineGame::StartRound() {
    featureRound_ = IsFeatureRound();
    CorsairLineGame::StartRound();
    stake.multiplier = 1;
    freeGame.spins = SpinsLeft();
    LocalUpdate();
}

void IndepLineGame::局數計數() {
    if (!freeGame.bonusTime) {
        CorsairLineGame::局數計數();
    } else if (BoughtRoundsWait() && UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        --UserInterfaceInfo().AutoTime;
    }
}

double IndepLineGame::CreditDeducten() {
    if (purchase <= 0 || !boughtRoundTakesBets) {
        return CorsairLineGame::CreditDeducten();
    }
    MainUser().AddArtCredit(-*boughtRoundTakesBets * MainUser().TotalBet);
    return MainUser().ArtCredit();
}

Routine IndepLineGame::ShowScore() {
    // A purchase confirmed while a round of the normal game is shown begins with the next round.
    if (!featureRound_) {
        // The server has the last word on whether a feature still runs.
        freeGame.bonusTime = false;
        LocalUpdate();
        co_await CorsairLineGame::ShowScore();
        co_return;
    }
    const bool first = !freeGame.bonusTime;
    const bool countsUp = closingCountsUp && SpinsLeft() <= 0;
    const bool holdsWin = countsUp || (closingHoldsWin && SpinsLeft() <= 0);
    ShowWins();
    freeGame.BonusWinAdd(LocalTotalWin);
    Flags().跳過滾動紀錄 = false;
    if (!holdsWin) {
        SettleWin();
    }
    if (first) {
        BeginFeature(LocalTotalWin, LocalTotalWin);
    }

    if (SpinsLeft() > 0 && first) {
        Flags().準備完成 = false;
        co_await OpenFeature();
        if ((!purchaseKeepsTurbo && !boughtSpinsWaitForTap) || !IsBought()) {
            ChangeQuickImg();
        }
    } else if (SpinsLeft() <= 0) {
        const bool bought = IsBought();
        LocalUpdate();
        RoutineHandle countUp;
        if (countsUp) {
            countUp = StartRoutine(CountUpByFrame());
        }
        co_await CloseFeature();
        if (countsUp) {
            countUp.Stop();
        }
        if (holdsWin) {
            SettleWin();
        }
        freeGame.bonusTime = false;
        Round().FreeGameAction = Round().IgnoreBetCheck = false;
        LocalUpdate();
        CheckBGM();
        EndStep();
        const SkipGuardAs guard(times.skipGuard, totalSkipsAtOnce ? kUnguarded : times.skipGuard);
        if (bought && boughtTotalHeld > 0) {
            const int type = GetAwardShowType(freeGame.bonusWin);
            const float seconds = boughtTotalHeld + GetAwardShowTime(type);
            CelebratAnim_Start(type, seconds, freeGame.bonusWin);
            co_await HoldCelebration(seconds);
        } else {
            co_await CelebrateWin(freeGame.bonusWin);
        }
        if (bought && UserInterfaceInfo().IsBuyIndepGame) {
            Buy(rebuySpinAfter ? rebuySpinAfter : buySpinAfter);
        } else if (bought) {
            mBetController->IndepGameAutoReset();
        } else if (!first) {
            GiveBackTurboAndAuto();
        }
    } else if (CelebratesFeatureSpin()) {
        EndStep();
        co_await CelebrateOwnWin();
    }
    LocalUpdate();
    co_await HoldEnd();
}

Routine IndepLineGame::CountUpByFrame() {
    while (!CheckArtWinCredit(false, times.countUpSlow)) {
        co_await NextFrame();
    }
}

void IndepLineGame::ChangeQuickImg() {
    InterfaceInfomation& display = UserInterfaceInfo();
    ifquick = std::exchange(display.IsQuick, false);
    ifauto = display.CheckAuto();
    autotimes = display.AutoTime;
    mBetController->IndepGameAutoReset();
    mBetController->SwitchTurbo();
}

void IndepLineGame::GiveBackTurboAndAuto() {
    UserInterfaceInfo().IsQuick |= ifquick;
    if (ifauto) {
        UserInterfaceInfo().IsAuto = true;
        mBetController->FreeGameEndAutoRun(autotimes);
    }
    mBetController->SwitchTurbo();
}

std::optional<PlayProbe::Tap> IndepLineGame::NextFeatureTap() const {
    return IsBuySpin() && IsIdle() ? SpinButtonTap() : CorsairLineGame::NextFeatureTap();
}

}  // namespace gh
