/*
 * Copies server replies into the shared MyPlayerData record and reports them through flags that
 * the waiting tabs poll. AddRewardSocket subscribes one handler to each reply event. A handler
 * first sorts out errors, then stores the data, and raises its flag last, because a waiting
 * routine reads the record once it sees the flag. The handlers keep no state of their own, so a
 * later reply works on what an earlier one stored.
 */
#include "player/RewardInGui.h"

#include "base/Strings.h"
#include "net/SocketController.h"
#include "player/MyPlayerData.h"

namespace gh::RewardInGui {
namespace {

// Besides answering, it marks the flag on an error. It therefore stands first in the handlers'
// conditions, ahead of the test for missing data.
bool Failed(const GameData& reply, MyPlayerDataEnum& flag) {
    if (reply.errorCode != ErrorCode::Ok) flag = MyPlayerDataEnum::NoResponse;
    return reply.errorCode != ErrorCode::Ok;
}

void GetSelfGamedataCompletedHandler(const GameData& reply) {
    if (Failed(reply, PanelFlags().Memebereck) || !reply.userData) return;
    MemberRecord& member = MyPlayerData::Get().memberInfo_Self;
    member.sexual = reply.userData->Sex;
    member.nameText = reply.userData->Nickname;
    // A reply without ranks leaves those of an earlier reply in place.
    if (reply.userRankStru) member.tempUserData_Self = reply.userRankStru;
    // Success is announced by the record's own getData; the flag in PanelFlags() is written here
    // on an error alone.
    member.getData = true;
}

void GetSelfDayMissiondataCompletedHandler(const GameData& reply) {
    if (Failed(reply, PanelFlags().Quest)) return;
    // The flag isn't touched here, so a request marked NoResponse stays marked.
    if (!reply.dayMissionInfo || !reply.dayMissionInfo->playerDayMissionInfo) return;
    MyPlayerData::Get().quest = *reply.dayMissionInfo;
    PanelFlags().Quest = MyPlayerDataEnum::GetData;
}

// Tickets of all named issues are appended to one list, while the issue, prizes and times are
// those of the last one visited. The caller has to clear the list first.
void StoreIssues(const UserLottoTicketData& issues, LotteryTicket& record) {
    for (const auto& [issue, phase] : issues.userLottoTicketData) {
        if (issue.empty()) continue;
        record.Issue = issue;
        record.Prev_ISSNID = issues.Prev_ISSNID;
        record.Next_ISSNID = issues.Next_ISSNID;
        record.FirstPrize = phase.FirstPrize;
        record.SecondPrize = phase.SecondPrize;
        record.ThirdPrize = phase.ThirdPrize;
        record.ClosureTime = phase.ClosureTime;
        record.CurrentTime = phase.CurrentTime;
        for (const LottoTicketData& ticket : phase.lottoTicketData) record.lotteryDetials.push_back(ticket);
    }
}

void GetSelfLottoTicketdataCompletedHandler(const GameData& reply) {
    if (Failed(reply, PanelFlags().Lottery)) return;
    LotteryTicket& record = MyPlayerData::Get().lotteryTicket;
    record.lotteryDetials.clear();
    // A reply without ticket data still counts as an answer: the list is then empty, and the issue
    // and its prizes stay as they were.
    if (reply.userLottoTicketData) StoreIssues(*reply.userLottoTicketData, record);
    PanelFlags().Lottery = MyPlayerDataEnum::GetData;
}

void SetSelfLottoTicketdataCompletedHandler(const GameData& reply) {
    if (Failed(reply, PanelFlags().Lottery) || !reply.setLottoTicketNumber) return;
    MyPlayerData::Get().lotteryTicket.TicketMessage = reply.setLottoTicketNumber->Result;
    LogInfo("{}", *reply.setLottoTicketNumber->Result);
    // The ticket query raises this same flag, so a wait on it ends with whichever of the two
    // replies comes first.
    PanelFlags().Lottery = MyPlayerDataEnum::GetData;
}

void GetRewardCompletedHandler(const GameData& reply) {
    if (Failed(reply, PanelFlags().Reward)) return;
    // Without a result the records keep the last one, and the claim is still answered.
    if (!reply.RewardResult) {
        PanelFlags().Reward = MyPlayerDataEnum::GetData;
        return;
    }
    const auto reward = RewardClass::Read(reply.rewardType, reply.RewardResult);
    // Neither the record nor the flag changes, so a waiting claim goes on waiting.
    if (!reward) return LogWarning("A reward can't be read: {}", *reply.RewardResult);
    MyPlayerData::Get().rewardClass = *reward;
    PanelFlags().Reward = MyPlayerDataEnum::GetData;
}

void GetSelfSignInDataCompletedHandler(const GameData& reply) {
    // dayCheck has an enum of its own, so Failed can't mark it.
    if (reply.errorCode != ErrorCode::Ok) {
        PanelFlags().dayCheck = MyPlayerData_Enum::DayCheck::NoResponse;
    } else if (reply.SignInData) {
        // Year, month and today fill indexes 0 to 2, so the mark of day d stands at index d + 2:
        // day 1 at 3, day 31 at 33.
        MyPlayerData::Get().SignInDataList = Split(reply.SignInData, ',');
        PanelFlags().dayCheck = MyPlayerData_Enum::DayCheck::GetSignIN_Data;
    }
}

}  // namespace

void AddRewardSocket(const Object& owner) {
    SocketController& net = SocketController::Get();
    net.GetSelfGamedataCompleted.Subscribe(owner, &GetSelfGamedataCompletedHandler);
    net.GetSelfDayMissiondataCompleted.Subscribe(owner, &GetSelfDayMissiondataCompletedHandler);
    net.GetSelfLottoTicketdataCompleted.Subscribe(owner, &GetSelfLottoTicketdataCompletedHandler);
    net.SetSelfLottoTicketdataCompleted.Subscribe(owner, &SetSelfLottoTicketdataCompletedHandler);
    net.GetRewardCompleted.Subscribe(owner, &GetRewardCompletedHandler);
    net.GetSelfSignInDataCompleted.Subscribe(owner, &GetSelfSignInDataCompletedHandler);
}

}  // namespace gh::RewardInGui
