/*
 * Runs the request-and-wait cycle that the tabs share. A wait resets one flag of PanelFlags() and
 * suspends until a reply handler sets it to GetData, while BeginWait and EndWait lock and free the
 * page around it. Claim adds the shared reward record and a timer that frees the page before the
 * claim itself is answered.
 */
#include "player/PanelPage.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "net/SocketController.h"
#include "player/ChangePageController.h"

namespace gh {

void PanelPage::BeginWait(bool checked) {
    Sys().SwitchLoadTip_B(true);
    GetNode().GetOrAdd<InputGroup>().interactable = false;
    if (!checked) return;
    // Finished checks are dropped here, so the list doesn't grow with each request.
    std::erase_if(responseChecks_, [](const RoutineHandle& check) { return !check.IsRunning(); });
    responseChecks_.push_back(ChangePageController::Instance()->StartResponseCheck());
}

void PanelPage::StopResponseChecks() {
    for (RoutineHandle& check : responseChecks_) check.Stop();
    responseChecks_.clear();
}

void PanelPage::EndWait() {
    Sys().SwitchLoadTip_B(false);
    GetNode().GetOrAdd<InputGroup>().interactable = true;
}

Routine PanelPage::WaitForData(MyPlayerDataEnum& flag, bool checked) {
    flag = MyPlayerDataEnum::NoResponse;
    BeginWait(checked);
    co_await Until([&flag] { return flag == MyPlayerDataEnum::GetData; });
    // Marks the reply as consumed: the flag is then neither pending nor new.
    flag = MyPlayerDataEnum::GetDataEnd;
    EndWait();
}

Routine PanelPage::WaitForReply(MyPlayerDataEnum& flag, bool underTip) {
    flag = MyPlayerDataEnum::None;
    if (underTip) Sys().SwitchLoadTip_B(true);
    co_await Until([&flag] { return flag == MyPlayerDataEnum::GetData; });
    if (underTip) Sys().SwitchLoadTip_B(false);
}

Routine PanelPage::Claim(RewardType type, int rewardUid, bool underTip) {
    RewardClass& reward = MyPlayerData::Get().rewardClass;
    // Emptied first, because a claim answered without a result leaves this record untouched.
    reward = {};
    PanelFlags().Reward = MyPlayerDataEnum::NoResponse;
    if (underTip) {
        BeginWait();
        // An earlier claim's timer would otherwise free the page in the middle of this one.
        claimWait_.Stop();
        claimWait_ = After(kReplySeconds, [this] { EndWait(); }, Clock::Real);
    }
    SocketController::SendGetReward(type, MainUser().UniquelID, rewardUid);
    // The five-second check clears the mark, and a late answer sets it again.
    co_await Until([] { return PanelFlags().Reward == MyPlayerDataEnum::GetData; });
    PanelFlags().Reward = MyPlayerDataEnum::None;
    if (reward.rewardType != type) reward = {};
}

void PanelPage::EndClaimWait() {
    // Once the timer has run, the page is already free, and the loading tip may belong to another
    // wait.
    if (!claimWait_.IsRunning()) return;
    claimWait_.Stop();
    EndWait();
}

Node& PanelPage::AddStage() {
    Node& stage = AddNode(*this, "Stage");
    SetSorting(stage, ChangePageController::kSortingOrder + 1);
    stage.SetWorldPosition({});
    return stage;
}

}  // namespace gh
