/*
 * Builds the tab with the player's own name and latest listed awards, and fills it from a server
 * reply. The request and the display meet in the shared `memberInfo_Self` record: sending clears
 * it, and a routine waits for its `getData` flag before it writes the texts. The rows are made
 * once, hidden, and reused for each reply.
 */
#include "player/tabs/MemberInfo.h"

#include "core/AwardRecord.h"
#include "core/Stores.h"
#include "net/SocketController.h"

namespace gh {
namespace {

constexpr int kRowCount = 5;
// The game's name stands two blanks in from its column, and the time five blanks short of its end.
constexpr std::string_view kGameIndent = "  ";
constexpr std::string_view kTimeTail = "     ";

// Serves the headings and the record rows alike, so their columns line up. `ShowRecord` finds the
// cells by these three names.
void AddColumns(Node& row, const Phrase& game, const Phrase& award, const Phrase& time, const TextStyle& style) {
    const Vec2 column{row.size.x / 3 - 16, row.size.y - 8};
    look::AddLabel(row, "Game", game, {-row.size.x / 3, 0}, column, style);
    look::AddLabel(row, "Award", award, {}, column, style);
    look::AddLabel(row, "Time", time, {row.size.x / 3, 0}, column, style);
}

}  // namespace

PanelPage& MemberInfo::Build(Node& page, PageLayout layout) {
    auto& tab = page.Add<MemberInfo>();
    // Kept because `ShowRecord` shortens the time in portrait.
    tab.layout_ = layout;
    Image& card = look::AddCard(page, "Member", layout({-425, 0}, {0, 305}), layout({300, 500}, {690, 330}));
    look::AddLabel(card, "Title", Tr("1201"), layout({0, 206}, {0, 126}), {270, 46}, look::kTitle.Sized(32));
    tab.userName = AddText(card, "MemberName", "", layout({0, 40}, {0, 0}), layout({276, 48}, {640, 48}), look::kValue);
    tab.userName->style.tags = false;

    const Vec2 size = layout({838, 500}, {690, 598});
    Image& well = look::AddWell(page, "Records", layout({156, 0}, {0, -171}), size);
    const float top = size.y / 2;
    look::AddLabel(well, "Heading", Tr("1202"), {0, top - 40}, {400, 46}, look::kTitle.Sized(32));
    AddColumns(AddNode(well, "Columns", {0, top - 90}, {size.x - 20, 36}), Tr("member.game"), Tr("member.award"),
               Tr("lobby.time"), look::kLabel);
    // The 120 leaves room for the heading and the column titles. In a well 500 high each row gets
    // (500 - 120) / 5 = 76, of which the card fills 70.
    const float step = (size.y - 120) / kRowCount;
    for (int i = 0; i < kRowCount; ++i) {
        const Vec2 at{0, top - 112 - step * (i + 0.5f)};
        Node& row = Hidden(look::AddCard(well, fmt::format("WinRecord{}", i), at, {size.x - 20, step - 6})).GetNode();
        AddColumns(row, "", "", "", look::kBody);
        tab.winRecords_self.emplace_back(row);
    }
    return tab;
}

// Shown again, the tab is cleared before it asks.
void MemberInfo::SendMessageToServer() {
    userName->SetText("");
    for (const Ref<Node>& row : winRecords_self) row->SetActive(false);
    // Clears `getData` as well. It has to happen before the request and the routine, or the wait
    // would end at once on the previous reply.
    MyPlayerData::Get().memberInfo_Self = {};
    // Its mark is the claims': unanswered, it closes nothing, and the five seconds clear it.
    PanelFlags().Reward = MyPlayerDataEnum::NoResponse;
    SocketController::SendGetSelfGameData(MainUser().UniquelID);
    StartRoutine(SetWinRec_Self());
}

// Holds a reference to the shared record, so it sees the reply arrive there. The wait has no time
// limit of its own.
Routine MemberInfo::SetWinRec_Self() {
    const MemberRecord& member = MyPlayerData::Get().memberInfo_Self;
    BeginWait();
    co_await Until([&member] { return member.getData; });
    EndWait();

    // Zero selects the one label, and any other value the other.
    const bool woman = member.sexual == 0;
    userName->SetText(member.nameText + " / " + Tr(woman ? "1204" : "1203").Str());
    const auto& records = member.tempUserData_Self;
    // Records past the fifth are dropped; with fewer, the remaining rows stay hidden from the
    // clearing.
    for (std::size_t i = 0; i < std::min(records.size(), winRecords_self.size()); ++i) {
        ShowRecord(*winRecords_self[i], records[i]);
    }
}

void MemberInfo::ShowRecord(Node& row, const UserRankStru& record) const {
    const std::string& time = record.BuildTime;
    row.SetActive(true);
    // A game the hall does not know leaves the row as it was, its time included.
    if (const auto texts = DescribeAward(record.GameName, record.RankType, record.RankData)) {
        TextIn(row, "Game").SetText(fmt::format("{}{}", kGameIndent, texts->name));
        TextIn(row, "Award").SetText(texts->detail);
        // Portrait keeps what stands before the first blank. A time without a blank is shown
        // whole, as `find` then returns `npos`.
        TextIn(row, "Time")
            .SetText(fmt::format("{}{}", layout_.portrait ? time.substr(0, time.find(' ')) : time, kTimeTail));
    } else {
        LogInfo("No award texts for {}", *record.GameName);
    }
}

}  // namespace gh
