/*
 * Plays the jackpot show as a chain of steps kept in status_: the mask fades, the player picks,
 * the amount is asked for and counted up, and the show closes. Start locks and turns the screen
 * and takes prize_ from WonPrize; Update then moves the chain on from frame to frame. The server's
 * reply arrives outside the chain and writes JPWinCredit, and the waiting step goes on once that
 * is above zero. JP關閉 releases the locks and hands the game back to its reset state.
 */
#include "slot/jackpot/State_JPAward.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/jackpot/JackpotPage.h"

namespace gh {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr double kEndHold = 1;
constexpr int kFramesBetweenGameEnds = 51;

// The tables that the show must keep going.
bool IsAtSharedTable() {
    return kArcadeGames.Contains(Sys().mGameKind);
}

void TurnScreen(Orientation orientation) {
    Sys().SetGameOrientation(orientation);
    if (!IsAtSharedTable()) MainPlaneManager::Instance()->HVSwitch();
}

// Callers read gameInfo and userData without checking them again, so both must be there as well as
// an Ok code.
bool CarriesAmount(const GameData& reply) {
    return reply.errorCode == ErrorCode::Ok && reply.gameInfo && reply.userData;
}

// The player has left the show. A round that is being shown ends on the real credit by itself.
void CreditLateAmount(const GameData& reply) {
    if (!CarriesAmount(reply)) return;
    MainUser().SetCurCredit(reply.userData->Balnce);
    if (!UserInterfaceInfo().IsPlaying) MainUser().SetArtCredit(MainUser().CurCredit());
}

}  // namespace

void State_JPAward::Start() {
    LogInfo("进入jp奖项表演");
    since_ = Time::Now();
    Sys().Mask->MaskSwitch(kFadeTime, kFadeTime);
    if (LocksToolButtons()) MainPlaneManager::Instance()->LockButton(true);
    Sys().SetGameOrientation(Orientation::Horizontal);
    MainPlaneManager::Instance()->JpGameLockLandscapeLeft(true, LocksToolButtons());
    if (!IsAtSharedTable()) MainPlaneManager::Instance()->HVSwitch();
    JackpotPage::Get().Prepare();
    prize_ = WonPrize();
    LogInfo("JP Bonus:{}", EnumName(prize_));
}

void State_JPAward::Update(float) {
    // A second call within the same frame returns here, so the table's game ends are counted in
    // frames and not in ticks.
    if (std::exchange(lastFrame_, Time::FrameCount()) == Time::FrameCount()) return;
    KeepTableGoing();

    JackpotPage& page = JackpotPage::Get();
    JPRankController& panel = *page.rank;
    // The request is taken down whatever the step, so one raised before the pick has ended is
    // dropped and not kept for later. Accepted, it closes the show in this same call, through the
    // End case below.
    if (std::exchange(panel.強制跳離, false) && status_ > JPAwartStatus::CardShow && status_ < JPAwartStatus::End) {
        status_ = JPAwartStatus::End;
    }

    switch (status_) {
        case JPAwartStatus::ScreenMask: return StepMask();
        case JPAwartStatus::CardShow:
            if (!page.Pick().IsEnd) return;
            status_ = JPAwartStatus::InfomationSetting;
            panel.OfferExit();
            return 傳送獎項分數();
        case JPAwartStatus::InfomationSetting:
            // A named jackpot waits here for the reply. A money prize asks for nothing and goes on
            // with the JPWinCredit that is already there.
            if (MainUser().JPWinCredit <= 0) return;
            status_ = JPAwartStatus::CrossMoney;
            return panel.JPAwardCrossMoney();
        case JPAwartStatus::CrossMoney:
            // The clock is set anew until the panel has finished, so the one second of kEndHold
            // runs from the end of the count.
            if (!panel.IsEnd) since_ = Time::Now();
            if (Time::Now() - since_ >= kEndHold) status_ = JPAwartStatus::End;
            return;
        // Closed is set before the call, so that the closing runs once.
        case JPAwartStatus::End: status_ = JPAwartStatus::Closed; return JP關閉();
        case JPAwartStatus::Closed: return;
    }
}

void State_JPAward::StepMask() {
    const double time = Time::Now() - since_;
    // The page is switched on at 0.5 s, and the pick opens at 1 s. After a long frame both happen
    // in one call, still in that order.
    if (time >= kFadeTime && !std::exchange(pageShown_, true)) Sys().JPGameSwitch(true);
    if (time < 2 * kFadeTime) return;
    JackpotPage::Get().Pick().JPOpen(prize_);
    status_ = JPAwartStatus::CardShow;
}

void State_JPAward::KeepTableGoing() {
    if (!IsAtSharedTable() || Room().state != GameStateCode::GetAllRoomPlayerDone) return;
    // Sent on the first waiting frame, then on the 52nd, the 103rd and so on.
    if (gameEndWaitCount_++ % kFramesBetweenGameEnds == 0) SocketController::SendActorGameEnd(true);
}

void State_JPAward::傳送獎項分數() {
    if (!IsNamedJackpot(prize_)) return;
    // An amount left from earlier would pass the wait for JPWinCredit before the reply came.
    MainUser().JPWinCredit = 0;
    // The tool plane stands for the game's scene, since the reply may come after this state has ended.
    const Object& scene = *MainPlaneManager::Instance();
    auto& replied = SocketController::Get().GetJPCompleted;
    // Drops a subscription left by an earlier show, so that one reply is not handled twice.
    replied.Unsubscribe(scene);
    replied.Once(scene, [show = Ref<State_JPAward>(*this)](const GameData& data) {
        const bool awaited = show && show->status_ == JPAwartStatus::InfomationSetting;
        awaited ? show->GetJPCompletedHandler(data) : CreditLateAmount(data);
    });
    SocketController::GetJPPoint(MainUser().JPKind);
}

void State_JPAward::GetJPCompletedHandler(const GameData& data) {
    if (!CarriesAmount(data)) {
        LogWarning("The jackpot's amount was refused: {}", EnumName(data.errorCode));
        return JackpotPage::Get().rank->ExitJpShow();
    }
    PLGameData& player = MainUser();
    player.JPKind = data.gameInfo->JPType;
    // This is what lets Update leave InfomationSetting.
    player.JPWinCredit = data.gameInfo->JPPoint;
    player.JPAllOut = data.gameInfo->AllGetJP;
    player.SetCurCredit(data.userData->Balnce);
    LogInfo(" 中JP總餘額 {}", player.CurCredit());
}

void State_JPAward::JP關閉() {
    JackpotPage::Get().rank->JP關閉();
    if (LocksToolButtons()) MainPlaneManager::Instance()->LockButton(false);
    Manager.ToResetState();
    TurnScreen(kPortraitGames.Contains(Sys().mGameKind) ? Orientation::Vertical : Orientation::Horizontal);
    MainPlaneManager::Instance()->JpGameLockLandscapeLeft(false);
}

std::optional<PlayProbe::Tap> State_JPAward::NextTap() const {
    return JackpotPage::Get().NextTap();
}

}  // namespace gh
