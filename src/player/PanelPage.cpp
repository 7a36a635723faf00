#include "player/PanelPage.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "net/SocketController.h"
#include "player/ChangePageController.h"

namespace gh {

void PanelPage::BeginWait(bool checked) {
    Sys().SwitchLoadTip_B(true);
    GetNode().GetOrAdd<InputGroup>().interactable = false;
    if (checked) ChangePageController::Instance()->StartResponseCheck();
}

void PanelPage::EndWait() {
    Sys().SwitchLoadTip_B(false);
    GetNode().GetOrAdd<InputGroup>().interactable = true;
}

Routine PanelPage::WaitForData(MyPlayerDataEnum& flag, bool checked) {
    flag = MyPlayerDataEnum::NoResponse;
    BeginWait(checked);
    co_await Until([&flag] { return flag == MyPlayerDataEnum::GetData; });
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
    reward = {};
    PanelFlags().Reward = MyPlayerDataEnum::NoResponse;
    ChangePageController::Instance()->ClaimSent();
    if (underTip) BeginWait();
    SocketController::SendGetReward(type, MainUser().UniquelID, rewardUid);
    // The five-second check clears the mark.
    co_await While([] { return PanelFlags().Reward == MyPlayerDataEnum::NoResponse; });
    PanelFlags().Reward = MyPlayerDataEnum::None;
    if (reward.rewardType != type) reward = {};
    if (underTip) EndWait();
}

Node& PanelPage::AddStage() {
    Node& stage = AddNode(*this, "Stage");
    SetSorting(stage, ChangePageController::kSortingOrder + 1);
    stage.SetWorldPosition({});
    return stage;
}

}  // namespace gh
