/*
 * Shows a player's deposits and withdrawals for a range of dates in a dialog with a query row, a
 * table and a pager. SendTradeMessage asks the server for the dates in the two pickers, and
 * TakeReply stores the whole list, so turning pages afterwards needs no further request. The pager
 * state is currentPage and lastPerPage, which FillRow uses to map a visible row to a record;
 * ShowPage sets the first and relies on the second. Opening the page clears the earlier result,
 * and closing it drops a search still waiting.
 */
#include "economy/payments/GameTradeRecord.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "net/SocketController.h"
#include "player/ui/Pieces.h"

namespace gh {
namespace {

struct Period {
    const char* key;
    int daysBack;
};
// The order is the order of the dropdown: OnEnable lists these as options, and TimeSelection takes
// the option's index back into this table.
constexpr Period kPeriods[] = {
    {"Today", 0}, {"Yesterday", 1}, {"Last 7 Days", 7}, {"Last 14 Days", 14}, {"Last 30 Days", 30}};
// Matches, in order, the two record options that OnEnable puts in resultPerPage. PerPage reads it
// by the chosen index, so 0 gives 50 and 1 gives 100.
constexpr std::array kPageSizes{50, 100};

struct Column {
    const char* name;
    float x;
    float width;
};
// A name here is also the name of the cell's node and part of its translation key. FillRow and
// ShowColumns find cells by it, so a renamed column must be renamed in FillRow too. The number of
// entries has to stay equal to kColumnCount.
constexpr Column kColumns[] = {
    {"Number", -430, 250}, {"Time", -160, 270}, {"Kind", 80, 180}, {"Status", 260, 170}, {"Amount", 450, 190}};
// Number and Time come before this index and have no check box; their entries in columnSwitches_
// stay empty, so loops over the switches must start here.
constexpr int kFirstSwitchedColumn = 2;

constexpr std::array<std::string_view, 2> kKinds{"Deposit", "Withdrawal"};
constexpr std::array<std::string_view, 7> kStatuses{"Pending",  "Initial",   "Failed",  "Expired",
                                                    "Approved", "Completed", "Rejected"};

Phrase Word(std::string_view key) {
    return Tr(fmt::format("GameTradeRecord.{}", key));
}

// Only listed words are looked up: "Approved" becomes the phrase for GameTradeRecord.Approved,
// while a value outside the list is shown just as the server sent it.
std::string Translated(std::span<const std::string_view> known, const std::string& sent) {
    return std::ranges::count(known, sent) > 0 ? Word(sent).Str() : sent;
}

void AddColumns(Node& row, bool titles) {
    for (const Column& column : kColumns) {
        look::AddLabel(row, column.name, titles ? Word(column.name) : "", {column.x, 0}, {column.width, 34},
                       titles ? look::kLabel.Sized(21) : look::kBody.Sized(20))
            .style.tags = false;
    }
}

}  // namespace

GameTradeRecord& GameTradeRecord::Build(Node& parent) {
    const look::Dialog dialog = look::AddDialog(parent, "TradeRecord", Tr("hall.records"), {1200, 580});
    // Hidden before the component is added, because OnEnable uses the dropdowns, pickers and rows
    // that the three build steps below create.
    dialog.root->SetActive(false);
    dialog.panel->position.y = -70;
    dialog.close->onClick.Subscribe([] { HallAudio().PlaySound(Sound::ButtonCancle); });
    auto& page = dialog.root->Add<GameTradeRecord>();
    page.BuildTable(*dialog.panel);
    page.BuildPager(*dialog.panel);
    page.BuildQuery(*dialog.panel);
    SocketController::Get().GetUserTransactionCompleted.Subscribe(page, &GameTradeRecord::TakeReply);
    return page;
}

void GameTradeRecord::BuildQuery(Node& panel) {
    constexpr float kY = 200;
    timePeriod = look::AddDropdown(panel, "TradePeriod", {}, {-455, kY}, {230, 52});
    // Choosing the period that is chosen already puts its dates back too.
    ButtonHooks::Get().onAnyClick.Subscribe(*this, [this](Button& button) {
        // The hook hears clicks on other buttons as well, so it keeps only those under this
        // dropdown whose name starts with "Option". The rest of the name must be the index:
        // "Option3" gives 3, which sets the start 14 days back.
        constexpr std::string_view kOption = "Option";
        const Node& node = button.GetNode();
        if (!node.IsUnder(timePeriod->GetNode()) || !node.name.starts_with(kOption)) return;
        TimeSelection(ParseInt(node.name.substr(kOption.size())).value());
    });
    StartTimeInput = InputDatrPicker::Add(panel, "TradeStart", {-214, kY});
    AddText(panel, "Dash", "~", {-88, kY}, {24, 40}, look::kBody);
    EndTimeInput = InputDatrPicker::Add(panel, "TradeEnd", {38, kY});
    resultPerPage = look::AddDropdown(panel, "TradePageSize", {}, {268, kY}, {206, 52});
    look::AddPill(panel, "TradeSearchButton", Word("Search"), {478, kY}, {184, 56})
        .onClick.Subscribe(*this, &GameTradeRecord::SendTradeMessage);
}

void GameTradeRecord::BuildTable(Node& panel) {
    elementTitle = AddNode(panel, "TradeTitles", {0, 146});
    AddColumns(*elementTitle, true);
    rows_ = RecycledList::Add(panel, "TradeList", {0, -42}, {1144, 336},
                              {.name = "Trade",
                               .height = 50,
                               .build =
                                   [](Node& row) {
                                       look::AddCard(row, "Card", {}, row.size);
                                       AddColumns(row, false);
                                   },
                               .fill = [this](Node& row, int item) { FillRow(row, item); }});
}

void GameTradeRecord::BuildPager(Node& panel) {
    constexpr float kY = -246;
    nickName = AddText(panel, "TradePlayer", "", {-420, kY}, {290, 40}, look::kValue.Sized(26).Aligned(Align::Left));
    nickName->style.tags = false;
    lastPage = look::AddIconButton(panel, "TradeLastPage", "Icon_Left", {-190, kY}, 54);
    lastPage->onClick.Subscribe(*this, [this] { TurnPage(-1); });
    pageText = AddText(panel, "TradePage", "", {-100, kY}, {110, 40}, look::kValue.Sized(28));
    nextPage = look::AddIconButton(panel, "TradeNextPage", "Icon_Right", {-10, kY}, 54);
    nextPage->onClick.Subscribe(*this, [this] { TurnPage(1); });

    for (int column = kFirstSwitchedColumn; column < kColumnCount; ++column) {
        const char* name = kColumns[column].name;
        Toggle& box = look::AddCheckBox(panel, fmt::format("Show{}", name), Word(name),
                                        {170 + 162 * (column - kFirstSwitchedColumn), kY}, {150, 36});
        // Ticked before the handler is attached and without notifying: ShowColumns reads the
        // switches of all the later columns, which are not yet stored while this loop runs.
        box.SetOnWithoutNotify(true);
        box.onValueChanged.Subscribe(*this, [this] {
            ShowColumns(*elementTitle);
            for (Node* row : rows_->GetNode().Get<ScrollView>().content->Children()) ShowColumns(*row);
        });
        columnSwitches_[column] = box;
    }
}

void GameTradeRecord::ShowColumns(Node& row) const {
    for (int column = kFirstSwitchedColumn; column < kColumnCount; ++column) {
        row.Child(kColumns[column].name).SetActive(columnSwitches_[column]->IsOn());
    }
}

// Turns a row of the page into an index in the whole list: on page 2 with 50 to a page, item 3 is
// record 53. It has to use lastPerPage, not the dropdown, which may have changed since the pages
// were laid out.
void GameTradeRecord::FillRow(Node& row, int item) const {
    const UserTransaction& record = records_.at((currentPage - 1) * lastPerPage + item);
    TextIn(row, "Number").SetText(record.TransactionNo);
    TextIn(row, "Time").SetText(record.TransactionTime);
    TextIn(row, "Kind").SetText(Translated(kKinds, record.TransactionType));
    TextIn(row, "Status").SetText(Translated(kStatuses, record.Status));
    TextIn(row, "Amount").SetText(FormatNumber(record.TransactionAmount, "N2"));
}

// Each opening starts from today's date, the smaller page size and an empty list, whose counter
// reads 0/0. The column check boxes are not touched and keep their state. The dropdown must be set
// before PerPage reads it, and lastPerPage before ShowPage divides by it.
void GameTradeRecord::OnEnable() {
    std::vector<std::string> periods;
    for (const Period& period : kPeriods) periods.push_back(Word(period.key).Str());
    timePeriod->SetOptions(periods);
    timePeriod->SetValueWithoutNotify(0);
    resultPerPage->SetOptions({Word("50 Records").Str(), Word("100 Records").Str()});
    resultPerPage->SetValueWithoutNotify(0);
    lastPerPage = PerPage();
    TimeSelection(0);
    nickName->SetText(MainUser().Nickname);
    records_.clear();
    ShowPage(0);
}

void GameTradeRecord::OnDisable() {
    // Takes the loading tip down only if a search of this page put it up. Clearing waiting_ also
    // makes TakeReply ignore an answer that arrives after closing.
    if (std::exchange(waiting_, false)) Sys().SwitchLoadTip(false);
}

// The end is today for every choice and only the start moves: index 2 puts it seven days earlier.
// It fills in the pickers but sends nothing; the search button does that.
void GameTradeRecord::TimeSelection(int index) {
    StartTimeInput->OutChange(Time::Date().AddDays(-kPeriods[index].daysBack));
    EndTimeInput->OutChange(Time::Date());
}

// The rows go at once; the page counter and the records held stay until the reply. A query that cannot be sent, or
// is refused, waits under the loading tip as an unanswered one does, until the page is closed or searched again.
void GameTradeRecord::SendTradeMessage() {
    static_cast<void>(SocketController::GetUserTransaction(MainUser().UniquelID, StartTimeInput->DateText(),
                                                           EndTimeInput->DateText()));
    rows_->Show(0);
    waiting_ = true;
    Sys().SwitchLoadTip(true);
}

void GameTradeRecord::TakeReply(const GameData& reply) {
    if (!IsRunning() || !waiting_ || reply.errorCode != ErrorCode::Ok) return;
    waiting_ = false;
    Sys().SwitchLoadTip(false);
    records_ = reply.usertransaction;
    // An empty period shows no rows and leaves the page counter as it was.
    if (records_.empty()) {
        currentPage = 0;
        return;
    }
    // The page size is taken from the dropdown here, before ShowPage, since the page count and the
    // record offsets are worked out from it.
    lastPerPage = PerPage();
    ShowPage(1);
}

int GameTradeRecord::PerPage() const {
    return kPageSizes.at(resultPerPage->GetValue());
}

int GameTradeRecord::MaxPage() const {
    // Rounds up, so a part-filled last page counts: 120 records at 50 give (120 + 49) / 50 = 3. No
    // records give 0.
    return (static_cast<int>(records_.size()) + lastPerPage - 1) / lastPerPage;
}

// The buttons do nothing past either end. A page size chosen since the list was built pages the records held anew,
// from the first page.
void GameTradeRecord::TurnPage(int step) {
    if (step > 0 ? currentPage >= MaxPage() : currentPage <= 1) return;
    // The step is dropped when the size has changed, as the old page number means nothing under
    // the new one. With 120 records on page 2 of 3, choosing 100 and pressing either arrow leads
    // to page 1 of 2.
    if (PerPage() != lastPerPage) {
        lastPerPage = PerPage();
        return ShowPage(1);
    }
    ShowPage(currentPage + step);
}

void GameTradeRecord::ShowPage(int page) {
    // The lower bound is applied first and the upper one last, so an empty list ends at page 0
    // rather than 1. currentPage is set before the rows are shown because FillRow reads it.
    currentPage = std::min(std::max(page, 1), MaxPage());
    const int first = std::max(currentPage - 1, 0) * lastPerPage;
    // The last page shows only what is left: page 3 of 120 records at 50 starts at 100 and shows
    // 20 rows, which keeps FillRow inside the list.
    rows_->Show(std::min(lastPerPage, static_cast<int>(records_.size()) - first));
    pageText->SetText(fmt::format("{}/{}", currentPage, MaxPage()));
}

}  // namespace gh
