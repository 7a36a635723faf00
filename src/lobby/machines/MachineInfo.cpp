/*
 * Shows one machine's counts and awards and passes on what the player chooses to do with the seat.
 * AddTo builds the popup once; SetMachineNo then points it at a seat, opens it and sends the
 * request, and ShowReply fills it when the answer comes. The seat in key_ links these steps, since
 * both buttons report it.
 */
#include "lobby/machines/MachineInfo.h"

#include "base/Numbers.h"
#include "core/AwardRecord.h"
#include "core/traits/ToolPlane.h"
#include "net/SocketController.h"

namespace gh {

MachineInfo& MachineInfo::AddTo(Node& parent, GameKind kind) {
    const look::Dialog dialog = look::AddDialog(parent, "MachineInfo", Tr("lobby.machine_info"), kSize);
    MachineInfo& info = dialog.root->Add<MachineInfo>(kind);
    info.BuildList(dialog, Tr("1209"), Tr("1208"));
    info.machineNo_ = look::AddValueBox(dialog.panel, "MachineNo", Tr("1205"), {-246, 185}, {234, 80});
    info.rollCounts_ = look::AddValueBox(dialog.panel, "RollCounts", Tr("1206"), {0, 185}, {234, 80});
    info.winCounts_ = look::AddValueBox(dialog.panel, "WinCounts", Tr("1207"), {246, 185}, {234, 80});

    const bool specialPrizes = kMultiSeatGames.Contains(kind) && kind != GameKind::QuirkyLemur;
    look::AddLabel(dialog.panel, "Conditions", Tr(specialPrizes ? "1210" : "1235"), {0, -188}, {700, 28}, look::kNote);
    info.enter_ = look::AddPill(dialog.panel, "EnterButton", Tr("lobby.enter"), {0, -244}, {280, 66});
    info.seePlayer_ =
        look::AddPill(dialog.panel, "SeePlayerButton", Tr("lobby.member"), {0, -244}, {280, 66}, look::Tone::Blue);
    // Reads key_ at the tap, so one subscription serves each seat shown. This button leaves the
    // popup open, whereas the other closes it before raising its event.
    info.enter_->onClick.Subscribe(info, [&info] { info.SeatChosen.Raise(info.key_); });
    info.seePlayer_->onClick.Subscribe(info, [&info] {
        info.SetActive(false);
        info.PlayerChosen.Raise(info.key_);
    });
    return info;
}

void MachineInfo::SetMachineNo(SeatKey key, bool havePlayer) {
    key_ = key;
    machineNo_->SetText(fmt::format("{:03}", key.room));
    // Emptied so that the last machine's counts don't stand under the new number during the wait.
    rollCounts_->SetText("");
    winCounts_->SetText("");
    // The two buttons share one place, so exactly one of them may be active.
    enter_->SetActive(!havePlayer);
    seePlayer_->SetActive(havePlayer);
    // Opened before the request goes out, because ShowReply drops a reply that finds the popup
    // closed.
    Open();
    SocketController::SendGetMachineGameData(key.room);
}

void MachineInfo::ShowReply(const GameData& reply) {
    if (!IsOpen() || !reply.machineGameData) return;
    // A machine without award records shows its counts over an empty list.
    EndWait();
    rollCounts_->SetText(FormatNumber(reply.machineGameData->AllRunCount));
    winCounts_->SetText(FormatNumber(reply.machineGameData->PrizeCount));
    // Each record has the row of its place in the list: one the game has no words for keeps its row and its count.
    for (const MachineRankStru& record : reply.machineRankStru) {
        const AwardTexts texts = DescribeAward(kind_, record.RankType, record.RankData).value_or(AwardTexts{});
        AddRecord(texts.name, texts.detail, FormatNumber(record.RankCount));
    }
}

}  // namespace gh
