/*
 * Prices a spin, checks that the credit covers it and carries a bought feature from the buy panel
 * to the bet that is sent. Purchase and DrawForTesters both arm a price with ArmPurchase; SendBet
 * and CreditDeducten then read it from `purchase`. The shown credit (ArtCredit) moves ahead of the
 * real one (CurCredit), and `prepaid_` records that a purchase has already left it.
 * `IndepGameLevel` holds the bought level until the purchase lapses or the game is over.
 */
#include "slot/kit/PurchaseGame.h"

#include "base/Numbers.h"
#include "engine/widgets/Button.h"
#include "net/SocketController.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/TestDraws.h"
#include "slot/celebration/Slot_ArtWinController.h"

namespace gh {
namespace {

constexpr int kBoughtMode = 1;
constexpr float kNoCreditTime = 2;

}  // namespace

double PurchaseGame::ExtraStake() const {
    return Room().GetBetUnitValue() * Room().GetExtraBetUnitValue();
}

double PurchaseGame::SpinPrice() const {
    return MainUser().TotalBet + (ExtraBetLevel() > 0 ? ExtraStake() : 0);
}

int PurchaseGame::ExtraBetLevel() const {
    // The stored index counts from 0 and the level from 1, so that 0 can mean no extra bet.
    return extraBet && UserInterfaceInfo().IsExtraBet ? MainUser().ExtraBetUnitIndex + 1 : 0;
}

void PurchaseGame::發出開始訊號() {
    if (HoldsSpins()) {
        return;
    }
    const bool affordable = CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(SpinPrice());
    // A free spin or an armed purchase goes on without the credit covering the spin's price;
    // Purchase has compared the credit with its own price before it asks for the spin.
    if (affordable || NextSpinIsFree() || IsBuySpin()) {
        SlotGame::發出開始訊號();
        return;
    }
    mBetController->IndepGameAutoReset();
    mBetController->ControlPanelButton(false);
    // No spin is under way, so the game is made ready again at once for another tap or another
    // bet.
    Flags().準備完成 = true;
    ShowNoCredit();
}

void PurchaseGame::ShowNoCredit() {
    banner->StartRoutine(
        banner->Show({.title = Tr("cascade.no_credit"), .note = Tr("cascade.no_credit_note")}, kNoCreditTime));
}

Routine PurchaseGame::Purchase(double price, std::function<Routine()> show) {
    Flags().準備完成 = false;
    ArmPurchase(price);
    // Must be set before the spin is asked for, or CreditDeducten would take the price off the
    // shown credit a second time.
    prepaid_ = true;
    MainUser().AddArtCredit(-price);
    MainUser().SetArtWinCredit(0);
    LocalUpdate();
    co_await show();

    Flags().準備完成 = true;
    // Undoes the steps above. With a credit of 1000 and a price of 800 the display fell to 200; it
    // is set back from CurCredit, not by adding the price, so it also takes in any change to the
    // credit during `show`.
    const auto lapse = [this] {
        ArmPurchase(0);
        prepaid_ = false;
        IndepGameLevel = 0;
        MainUser().SetArtCredit(MainUser().CurCredit());
        LocalUpdate();
    };
    if (CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(price)) {
        點擊命令();
    } else if (lapsedPurchaseSpinsPlain) {
        // The lapse comes first, so that the spin goes out with no purchase armed and its ordinary
        // price is taken off the shown credit.
        lapse();
        點擊命令();
        co_return;
    }
    // Still armed here means that the credit fell short or that the command did not get the spin
    // out.
    if (IsBuySpin()) {
        lapse();
    }
}

void PurchaseGame::DrawForTesters() {
    InterfaceInfomation& display = UserInterfaceInfo();
    const auto mixed = EBIFMixTest::Instance();
    const auto extraTest = ExtraBetTest::Instance();
    const auto buyTest = BuyIndepGameTest::Instance();
    // A game without the extra bet draws for the purchase alone.
    const bool drawsExtraBet = extraBet && !display.IsExtraBet;
    const bool mixedDrawn = drawsExtraBet && mixed;
    if (drawsExtraBet) {
        if (mixed) {
            mixed->RandomMixed();
        } else if (extraTest) {
            extraTest->RandomExtraBet();
        }
    }
    // Through a bought game the purchase is neither drawn nor its flag touched.
    if (IsBuySpin() || IndepGameLevel > 0) {
        return;
    }
    // The buy panel draws when the mixed one is missing or has drawn for the extra bet already.
    if (mixed && !mixedDrawn) {
        mixed->RandomMixed();
    } else if (buyTest) {
        buyTest->RandomBuyIndepGame();
    }
    // The exchange clears the panel's flag as it reads it, so one draw buys once. With a free spin
    // next, the draw is used up without a purchase.
    const bool drawn = (buyTest && std::exchange(display.IsBuyIndepGame, false)) || (mixed && mixed->TestIndepActive);
    if (drawn && !NextSpinIsFree()) {
        const std::vector<double> levels = BuyLevels();
        IndepGameLevel = Random::Range(1, std::ssize(levels) + 1);
        // Levels count from 1: at a total bet of 10 with levels {50, 100}, level 2 costs 10 x 100
        // = 1000. A game without levels takes the room's single multiple.
        const double price =
            MainUser().TotalBet * (levels.empty() ? Room().IndepGameBetMulti : levels.at(IndepGameLevel - 1));
        ArmPurchase(price);
        // The purchase lapses; the spin shows no bought level either.
        if (testersBuyOnlyWhatTheCreditCovers &&
            CorrectionPrecision(MainUser().CurCredit()) < CorrectionPrecision(price)) {
            IndepGameLevel = 0;
        }
    }
}

Routine PurchaseGame::CloseEndedFreeGame(const std::function<Routine()>& end) {
    if (FreeGameEnd()) {
        // The order matters to `end`: the free run is closed before its show, while `bonusTime`
        // and `IsPlaying` change after it, just before the state moves on. The bought level stays
        // as it is on this path, so the show can still read it.
        FreeRunEnd();
        co_await StartRoutine(end());
        freeGame.bonusTime = false;
        UserInterfaceInfo().IsPlaying = false;
        _S->NextStep();
    } else if (!CheckFreeGame()) {
        IndepGameLevel = 0;
    }
}

// The ready flag is still false on return, on both paths; the code that follows has to set it.
Routine PurchaseGame::CelebrateUntilClosed(double win, Button& close, const std::function<void()>& onBig) {
    constexpr float kVibrationGap = 0.05f;
    const int type = GetAwardShowType(win);
    const double end = Time::Now() + GetAwardShowTime(type);
    Flags().準備完成 = false;
    if (type < kFirstCelebratedType) {
        co_await Until([end] { return Time::Now() >= end; });
        co_return;
    }
    if (onBig) {
        onBig();
    }
    mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), win);
    close.SetActive(true);
    // The loop polls the button: whatever hides it ends the celebration, at the next pulse, up to
    // 0.05 seconds later.
    while (Time::Now() < end && close.GetNode().ActiveSelf()) {
        Vibrate();
        co_await Seconds(kVibrationGap);
    }
    close.SetActive(false);
    mBigWinArtController->StopShow();
}

Routine PurchaseGame::WaitServer() {
    // Draws before the base class takes over, so that a purchase drawn here is armed by then.
    DrawForTesters();
    return SlotGame::WaitServer();
}

void PurchaseGame::SendBet() {
    int extraBet = ExtraBetLevel();
    // The bet has one field for a level: a purchase sold in levels puts the bought level there, in
    // place of the extra bet's. Without levels, the extra bet's level goes along with the
    // purchase.
    if (purchase > 0 && !BuyLevels().empty()) {
        extraBet = IndepGameLevel;
    }
    const std::vector<double> bets{Room().GetBetUnitValue()};
    SocketController::SendActorBetUpdate(bets, extraBet, purchase > 0 ? kBoughtMode : 0, purchase);
}

double PurchaseGame::CreditDeducten() {
    // The exchange makes the exemption good for one spin. A purchase drawn for testers was not
    // prepaid, so its price leaves the shown credit here.
    if (!std::exchange(prepaid_, false)) {
        MainUser().AddArtCredit(purchase > 0 ? -purchase : -SpinPrice());
    }
    return MainUser().ArtCredit();
}

}  // namespace gh
