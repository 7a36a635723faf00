/*
 * Shows another player's name, sex and award records. SetMemberInfo opens the popup and asks the
 * server, and ShowReply fills it in; a reply with an error, or one that comes while it is closed,
 * changes nothing.
 */
#include "lobby/machines/MemberPopup.h"

#include "core/AwardRecord.h"
#include "net/SocketController.h"

namespace gh {

MemberPopup& MemberPopup::AddTo(Node& parent) {
    const look::Dialog dialog = look::AddDialog(parent, "MemberInfo", Tr("1201"), kSize);
    MemberPopup& popup = dialog.root->Add<MemberPopup>();
    popup.BuildList(dialog, Tr("1202"), Tr("lobby.time"));
    // Which records the list holds, between its heading and its last column.
    look::AddLabel(dialog.panel, "MemberRange", Tr("1209"), {50, 115}, {180, 32}, look::kLabel.Sized(22));
    popup.userName_ = AddText(dialog.panel, "MemberName", "", {60, 190}, {580, 60}, look::kValue.Aligned(Align::Left));
    // Nicknames are text from players: with tags off, markup typed into a name shows as plain
    // characters.
    popup.userName_->style.tags = false;
    look::AddPill(dialog.panel, "MemberOkButton", Tr("tool.ok"), {0, -234}).onClick.Subscribe(popup, [&popup] {
        popup.SetActive(false);
    });
    return popup;
}

void MemberPopup::SetMemberInfo(int userUid) {
    userName_->SetText("");
    Open();
    SocketController::SendGetOtherGameData(userUid);
}

void MemberPopup::ShowReply(const GameData& reply) {
    if (!IsOpen() || reply.errorCode != ErrorCode::Ok) return;
    // A player without awards shows the name line over an empty list.
    EndWait();
    const bool woman = reply.userData->Sex == 0;
    userName_->SetText(*reply.userData->Nickname + " / " + Tr(woman ? "1204" : "1203").Str());
    for (const UserRankStru& record : reply.userRankStru) {
        const std::optional<AwardTexts> texts = DescribeAward(record.GameName, record.RankType, record.RankData);
        // The first record without words ends the list, and those after it are not shown.
        // MachineInfo instead keeps an empty-worded row. The game comes from each record, as one
        // player's awards can span several games.
        if (!texts) break;
        AddRecord(texts->name, texts->detail, record.BuildTime);
    }
}

}  // namespace gh
