/*
 * Shows six leaderboards through one set of nodes: a title row, a recycled list and the player's
 * own row. Take puts a successful reply into the RankInfo store, CheckPage then opens the first
 * board, and ToggleEvent switches to any other. The table kBoards describes what differs between
 * the boards, and its index ties together the tabs, chioceIndex and the row colours. Rows are
 * filled on demand from curRankInfoElement, so the chosen index and the entries must be in place
 * before the list is shown.
 */
#include "economy/promotions/EventRanking.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "engine/draw/Screen.h"
#include "net/SocketController.h"

namespace gh {
namespace {

// Every row is built with this many value cells, and ValueTexts switches off those a board does
// not use.
constexpr int kMostValues = 4;
constexpr int kMedals = 3;
constexpr Color kEvenRow = Rgb(0xF3EFFF);

// One board as data. The member pointers let the same code read any of the lists in RankDataInfo.
// A column name is both the phrase key of its title and the choice of format, and its position is
// the index into an entry's Info.
struct Leaderboard {
    const char* name;
    RankDataInfo::Board RankDataInfo::* entries;
    RankDataInfo::OwnEntry RankDataInfo::* own;
    Color oddRow;
    std::array<std::string_view, kMostValues> columns;  // "Odds" and "GameName" apart, they are amounts
};

using R = RankDataInfo;
// The order here is the order of the tabs and the meaning of chioceIndex. A name also goes into
// the tab's node, its phrase and its sprite, as in "Economy_Tiger". In `columns` the used names
// come first without gaps, as ValueTexts counts on that.
constexpr Leaderboard kBoards[] = {
    {"Dragon", &R::DragonInfo, &R::DragonInfo_Self, Rgb(0xFFC9B8), {"TotalWin"}},
    {"Tiger", &R::TigerInfo, &R::TigerInfo_Self, Rgb(0xFFE2A0), {"TotalBet"}},
    {"TopWin", &R::TopWinInfo, &R::TopWinInfo_Self, Rgb(0xBFF0C4), {"Win", "Bet", "GameName"}},
    {"TopOdds", &R::TopOddsInfo, &R::TopOddsInfo_Self, Rgb(0xBBDDFF), {"Odds", "Win", "Bet", "GameName"}},
    {"DailyTopWin", &R::DailyTopWinInfo, &R::DailyTopWinInfo_Self, Rgb(0xB4F0EA), {"Win", "Bet"}},
    {"DailyTopOdds",
     &R::DailyTopOddsInfo,
     &R::DailyTopOddsInfo_Self,
     Rgb(0xE2C8FF),
     {"Odds", "Win", "Bet", "GameName"}},
};

Phrase Word(std::string_view key) {
    return Tr(fmt::format("Rank.{}", key));
}

// A game name comes from the entry itself, in the current language, and not from Info. For other
// columns a missing or unreadable number gives "-", so a short Info list does no harm.
std::string ValueText(std::string_view column, const RankInfoElement& entry, std::size_t index) {
    if (column == "GameName") return entry.GetGameName(Localization().currentLanguage);
    const auto number = index < entry.Info.size() ? ParseDouble(entry.Info[index]) : std::nullopt;
    if (!number) return "-";
    return column == "Odds" ? FormatNumber(UserInterfaceInfo().RoundDownPoint(*number, 1), "0.0") : ScoreText(*number);
}

std::string DetailText(const RankDataInfo& event) {
    constexpr std::string_view kTime = "MM/dd/yyyy HH:mm:ss";
    const auto label = [](std::string_view key) {
        return fmt::format("<color=\"#EEB21C\">{}</color>", Word(key).Str());
    };
    return fmt::format("{} : {} ~ {} \n{} : {}  \n{} : {} {}", label("EventDate"), event.RankEventDateSt.Format(kTime),
                       event.RankEventDateEnd.Format(kTime), label("EventName"),
                       event.GetRankEventName(Localization().currentLanguage), label("ParticipatingGame"),
                       event.RankEventGameData.size(), Word("Game").Str());
}

// Shares the right of the row among the board's columns, and gives their texts.
std::vector<Text*> ValueTexts(Node& row, const Leaderboard& board) {
    constexpr float kShare = 0.68f;
    // Slots that a board leaves out are empty, and counting them gives the number of columns in
    // use. Those must be the first ones, because the loop switches cells on by index.
    const auto count = kMostValues - std::ranges::count(board.columns, "");
    const float width = row.size.x * kShare / count;
    std::vector<Text*> texts;
    for (int column = 0; column < kMostValues; ++column) {
        Node& cell = row.Child(fmt::format("Value{}", column));
        cell.SetActive(column < count);
        // Positions run from the middle of the row. In a row 864 wide with three columns, each
        // gets 195.84, and the centres lie at -57.6, 138.24 and 334.08, so the last one ends at
        // 432, the right edge.
        cell.position.x = row.size.x * (0.5f - kShare) + width * (column + 0.5f);
        cell.size.x = width - 10;
        if (column < count) texts.push_back(&cell.Get<Text>());
    }
    return texts;
}

// A value text is written smaller the longer it is, and smaller again on an upright screen.
float ValueSize(std::string_view text) {
    struct Step {
        std::size_t fromLength;
        float landscape, portrait;
    };
    constexpr Step kSteps[] = {{20, 15, 10}, {18, 20, 12}, {15, 20, 15}, {12, 23, 20}, {0, 25, 20}};
    // Counts characters, not bytes: a Chinese name of 6 characters takes 18 bytes and would
    // otherwise be written at the size meant for 18.
    const std::size_t length = DecodeUtf8(text).size();
    // The steps go from long to short and the first match wins, so 16 characters give 20 in
    // landscape and 15 in portrait. The last step starts at 0 and matches every length, which is
    // why the result can be used without a check.
    const Step& step = *std::ranges::find_if(kSteps, [length](const Step& s) { return length >= s.fromLength; });
    return Screen::IsPortrait() ? step.portrait : step.landscape;
}

}  // namespace

// Works on decoded characters, so one of several bytes becomes a single star. Two characters keep
// only the first, "A*"; three or four keep one at each end, "A*C"; from five on two are kept,
// "AB*DE". An empty name or a single character stays as it is.
std::string MaskName(std::string_view name) {
    std::u32string letters = DecodeUtf8(name);
    const std::size_t length = letters.size();
    const std::size_t keptAtStart = length < 5 ? 1 : 2;
    const std::size_t keptAtEnd = length < 3 ? 0 : keptAtStart;
    for (std::size_t i = keptAtStart; i + keptAtEnd < length; ++i) letters[i] = U'*';
    return EncodeUtf8(letters);
}

void EventRanking::BuildPage() {
    Node& body = *window.body;
    AddImage(window.head, "Trophy", "Hall_Ranking", layout({-520, -14}, {-170, 0}), {76, 76});
    look::AddLabel(window.head, "Title", Tr("hall.ranking"), layout({-400, -14}, {}), {170, 56}, look::kTitle);
    EventRankingDetailInfo = AddText(body, "EventRankingDetailInfo", "", layout({110, 282}, {0, 420}),
                                     layout({780, 86}, {670, 100}), look::kBody.Sized(20).Aligned(Align::Left));

    const Vec2 tabSize = layout({250, 66}, {222, 56});
    GridLayout& tabs =
        AddGrid(body, "BtnGroup", layout({-450, -12}, {0, 300}), layout.portrait ? 3 : 1, tabSize, {12, 14});
    auto& group = tabs.GetNode().Add<ToggleGroup>();
    // Refs from an earlier build have to go, because ToggleEvent finds a tab by the index of its
    // board.
    toggles.clear();
    for (int index = 0; const Leaderboard& board : kBoards) {
        Toggle& tab = look::AddTab(tabs, fmt::format("{}Tab", board.name), Word(board.name), {}, tabSize,
                                   fmt::format("Economy_{}", board.name));
        tab.SetGroup(group);
        // The leaderboards change without a sound.
        tab.onClick.Subscribe(*this, [this, chosen = index++] { ToggleEvent(chosen); });
        toggles.emplace_back(tab);
    }

    const Vec2 list = layout({880, 376}, {690, 580});
    const Vec2 at = layout({135, 2}, {0, -106});
    const Vec2 rowSize{list.x - 16, 52};
    // Behind the titles, the list and the own row, in the colour of the leaderboard on show.
    Background = AddBox(body, "RankBackground", kWhite, at - Vec2(0, 10), list + Vec2(24, 120), 18);
    titles_ = AddNode(body, "Titles", at + Vec2(0, list.y / 2 + 20), rowSize);
    // The titles are built like a row of entries, so that ValueTexts places both by the same rule
    // and each title stands over its column. The back is then hidden and the entry style replaced.
    BuildRow(*titles_);
    titles_->Child("Back").SetActive(false);
    for (Text* text : titles_->FindAllInChildren<Text>()) text->style = look::kLabel;
    SetPhrase(TextIn(*titles_, "Rank"), Word("Rank"));
    SetPhrase(TextIn(*titles_, "Name"), Word("Player"));

    rows_ = RecycledList::Add(body, "RankList", at, list,
                              {.name = "RankRow",
                               .height = 58,
                               .build = [this](Node& row) { BuildRow(row); },
                               .fill =
                                   [this](Node& row, int item) {
                                       // Read when the list asks for a row, hence from the board
                                       // chosen at that moment. Names of others are masked here,
                                       // before FillRow sees them.
                                       const RankInfoElement& entry = curRankInfoElement.at(item);
                                       FillRow(row, entry, MaskName(entry.Name), false);
                                   }});
    MyEventRanking = AddNode(body, "MyEventRanking", at - Vec2(0, list.y / 2 + 36), rowSize);
    BuildRow(*MyEventRanking);
}

void EventRanking::BuildRow(Node& row) const {
    TextStyle style = look::kBody.Sized(layout.portrait ? 20 : 25);
    // Player names are shown in these texts, and markup inside a name must not take effect.
    style.tags = false;
    const Vec2 rankAt{row.size.x * -0.44f, 0};
    AddBox(row, "Back", kWhite, {}, row.size, 12);
    Hidden(AddImage(row, "Medal", "", rankAt, {48, 48}));
    AddText(row, "Rank", "", rankAt, {row.size.x * 0.1f, 44}, style);
    AddText(row, "Name", "", {row.size.x * -0.28f, 0}, {row.size.x * 0.2f, 44}, style);
    // The cells start without width or place; ValueTexts gives them both once the board, and so
    // the number of columns, is known.
    for (int column = 0; column < kMostValues; ++column)
        AddText(row, fmt::format("Value{}", column), "", {}, {0, 46}, style);
}

void EventRanking::Ask() {
    SocketController::SendGetRankResult(MainUser().UniquelID);
}

// A failed reply gives false just as one for another command does, and leaves the stored ranking
// as it was.
bool EventRanking::Take(const CommonInfoData& reply) {
    if (reply.Command != "GetRankResult") return false;
    LogInfo("收到排行榜結果: {}", reply.Type == 0 ? "成功" : "失敗");
    if (reply.Type == 0) Players().RankInfo.SetRankInfo(reply.Data);
    return reply.Type == 0;
}

void EventRanking::CheckPage() {
    EventRankingDetailInfo->SetText(DetailText(Players().RankInfo.rankDataInfo));
    ToggleEvent(0);
}

void EventRanking::ToggleEvent(int index) {
    const RankDataInfo& event = Players().RankInfo.rankDataInfo;
    const Leaderboard& board = kBoards[index];
    // Set before the list and the own row are filled, since FillRow takes colours and columns from
    // the board at this index.
    chioceIndex = index;
    // Needed for the call from CheckPage, where no click has marked the tab.
    toggles.at(index)->SetOnWithoutNotify(true);
    for (int column = 0; Text * title : ValueTexts(*titles_, board))
        SetPhrase(*title, Word(board.columns.at(column++)));

    constexpr float kBackgroundAlpha = 0.3f;
    Background->GetNode().color = board.oddRow.WithAlpha(kBackgroundAlpha);
    // Has to precede Show, whose rows are filled from this list by index.
    curRankInfoElement = event.*board.entries;
    rows_->Show(static_cast<int>(curRankInfoElement.size()));
    const RankDataInfo::OwnEntry& own = event.*board.own;
    MyEventRanking->SetActive(own.has_value());
    if (own) FillRow(*MyEventRanking, *own, "MyRank", true);  // the same word in every language
}

// Sets every part of the row each time, because a recycled row may still show another entry, with
// its medal, colours and text sizes.
void EventRanking::FillRow(Node& row, const RankInfoElement& entry, const std::string& name, bool own) const {
    const Leaderboard& board = kBoards[chioceIndex];
    const bool medal = entry.Rank >= 1 && entry.Rank <= kMedals;
    // Stripes follow the rank and not the place in the list, so entries of equal rank share a
    // colour.
    row.Child("Back").color = own ? Rgb(0x8A3FD6) : entry.Rank % 2 != 0 ? board.oddRow : kEvenRow;
    row.Child("Medal").SetActive(medal);
    if (medal) row.Child("Medal").Get<Image>().SetSprite(fmt::format("Economy_Medal{}", entry.Rank));
    // Rank 2 shows its medal and no number, 12 shows "12", and anything below 1 shows "-".
    TextIn(row, "Rank").SetText(medal ? "" : entry.Rank < 1 ? "-" : std::to_string(entry.Rank));
    TextIn(row, "Name").SetText(name);
    for (std::size_t column = 0; Text * value : ValueTexts(row, board)) {
        value->SetText(ValueText(board.columns.at(column), entry, column));
        // The size depends on the length of the finished text, so it is set after it.
        value->style.size = ValueSize(value->GetText());
        ++column;
    }
    for (Text* text : row.FindAllInChildren<Text>(true)) text->style.color = own ? kWhite : kBlack;
}

}  // namespace gh
