/*
 * Drives the lobby bonus from the PanelFlags().Bonus mark, which OnFrame polls. Any mark but None
 * shows the button to a signed-in player, GetData lets a click send the claim, and GetDataEnd
 * starts GetBonus, which shows the amount, flies the coins and ends in PayOut. PayOut settles the
 * credit and calls Forget, which sets the mark back to None so that the same bonus is not paid
 * again.
 */
#include "player/BonusRewardController.h"

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/MoneyController.h"
#include "engine/motion/Animator.h"
#include "net/SocketController.h"
#include "player/MyPlayerData.h"
#include "player/shows/RunningCredit.h"
#include "player/ui/Pieces.h"

namespace gh {
namespace {

constexpr double kAmountAloneSeconds = 0.2;
constexpr const char* kClaimPending = "ClaimPending";

}  // namespace

BonusRewardController& BonusRewardController::Add(Node& parent, Vec2 at) {
    auto& bonus = AddNode(parent, "LobbyBonus", at).Add<BonusRewardController>();
    Button& button = Hidden(AddButton(bonus, "BonusButton", "Player_Bonus", {}, {76, 76}));
    button.GetNode().Add<Animator>(Clip("Beckon", 1.4).Looping().During(0, 0.7).Sway(9, 2).Pulse());
    button.onClick.Subscribe(bonus, &BonusRewardController::BonusBtnClick);
    look::AddLabel(button, "Label", Tr("player.bonus"), {0, -34}, {100, 26}, look::kGoldValue.Sized(20));
    bonus.BonusBtn = button;
    bonus.credit = Hidden(AddText(bonus, "BonusAmount", "", {-30, -84}, {180, 56}, look::kGoldValue.Sized(44)));
    bonus.mMoneyController = AddNode(bonus, "Coins").Add<MoneyController>();
    return bonus;
}

// An amount that arrived while the hall was away is in the balance that the game server sent.
void BonusRewardController::OnStart() {
    // Dropped before OnFrame can start the coins, or the amount would be added on top of that
    // balance.
    if (PanelFlags().Bonus == MyPlayerDataEnum::GetDataEnd) Forget();
}

void BonusRewardController::OnFrame() {
    const bool shown = MainUser().LoginStatus && PanelFlags().Bonus != MyPlayerDataEnum::None;
    // Compared before SetActive below, so the sound plays once as the button appears, not on each
    // frame.
    if (shown && !BonusBtn->GetNode().ActiveSelf()) HallAudio().PlaySound(Sound::Star);
    BonusBtn->SetActive(shown);
    // The mark stays at GetDataEnd while the coins fly; without the IsRunning check each frame
    // would start another routine.
    if (shown && PanelFlags().Bonus == MyPlayerDataEnum::GetDataEnd && !shower_.IsRunning()) {
        shower_ = StartRoutine(GetBonus());
    }
}

void BonusRewardController::OnDestroy() {
    // A visible amount means that GetBonus has begun and not yet paid, so leaving midway still
    // credits the bonus.
    if (credit->GetNode().ActiveSelf()) PayOut();
}

void BonusRewardController::BonusBtnClick() {
    if (PanelFlags().Bonus != MyPlayerDataEnum::GetData || IsInvoking(kClaimPending)) return;
    HallAudio().PlaySound(Sound::Star);
    if (SocketController::SendReceiveLobbyBonusData(MainUser().UniquelID)) {
        // The callback is empty: the pending call itself blocks further clicks until kReplySeconds
        // have passed. A request that could not be sent sets no block, so the player can click
        // again at once.
        Invoke(kClaimPending, kReplySeconds, [] {}, Clock::Real);
    }
}

Routine BonusRewardController::GetBonus() {
    // Remembered so that PayOut can tell whether the balance changed during the animation.
    creditAtReply_ = MainUser().CurCredit();
    credit->SetText(CreditText(PanelFlags().bonusRewardClass.bonusReward));
    credit->SetActive(true);
    co_await Seconds(kAmountAloneSeconds);
    co_await MoneyBuild(*mMoneyController, GetNode());
    PayOut();
}

void BonusRewardController::PayOut() {
    // A balance that the server has sent since its reply holds the bonus already.
    if (MainUser().CurCredit() == creditAtReply_) {
        // With 500 at the reply and a bonus of 20, an unchanged 500 becomes 520; a balance that
        // has already moved to 520 is left alone.
        MainUser().SetCurCredit(creditAtReply_ + PanelFlags().bonusRewardClass.bonusReward);
    }
    MainUser().SetArtCredit(MainUser().CurCredit());
    // Must come last, as it clears the amount read above and stops the routine that may be running
    // this.
    Forget();
}

void BonusRewardController::Forget() {
    shower_.Stop();
    credit->SetActive(false);
    PanelFlags().bonusRewardClass = {};
    PanelFlags().Bonus = MyPlayerDataEnum::None;
}

}  // namespace gh
