/*
 * Builds and runs a game's history window: filters, pager, list and detail view. A search or a
 * turned page goes through SendTimeMessage, which lets one query run at a time by the shared flag
 * HistoryPage::SearchType. OnFrame notices the stored reply by HistoryPage::getData, and ShowReply
 * reads its rows into records_, which the list and the detail view index. Queries given up are
 * remembered by their text, so that DropStaleReply can keep their late replies from being taken
 * for the current one. The descriptor functions at the top are presets of the settings that vary
 * all this from game to game.
 */
#include "games/history/GameHistory.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/ui/DatePicker.h"
#include "core/ui/Look.h"
#include "engine/draw/Screen.h"
#include "games/history/HistoryDetail.h"
#include "games/history/HistoryList.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"

namespace gh {
namespace {

// Days back from today, in the order of the dropdown: AddFilters names the choices from it and
// TimePeriodChange indexes it with the chosen one. The resets go back to entry 0.
constexpr std::array kPeriodDays{0, 1, 7, 14, 30};
constexpr std::array kPageSizes{50, 100};
constexpr double kTimeOut = 5;

// Places on the panel, one set for each orientation. AddFilters picks a set once, when the window
// is built.
struct FilterLayout {
    Vec2 period, pageSize, start, end, search, reset;
};
constexpr FilterLayout kLandscape{{-528, 258}, {-306, 258}, {-50, 258}, {214, 258}, {520, 258}, {375, 258}};
constexpr FilterLayout kPortrait{{-240, 548}, {-18, 548}, {-234, 484}, {30, 484}, {256, 484}, {150, 548}};

// Sees, closed or open, that the round in play is over.
class RoundInPlayWatch : public Component {
public:
    // Called each frame without a check, so it has to be set as soon as the component is added.
    std::function<void()> each;
    void OnFrame() override { each(); }
};

// The key that matches a reply to its query. SendTimeMessage and DropStaleReply must pass the same
// four values in the same order; two searches with equal filters and page have the same key.
std::string QueryText(std::string_view start, std::string_view end, int page, int pageSize) {
    return fmt::format("{} {} {} {}", start, end, page, pageSize);
}

}  // namespace

// Also the base of SmallGameLineSlotRecords and GoldLineSlotRecords, which copy it and override
// single settings, so a change here reaches both.
HistoryDescriptor LineSlotRecords(std::function<HistoryRound(const HistoryRow& row)> read) {
    return {.read = std::move(read),
            .marksTheEndReached = true,
            .marksStayTillTheMiddle = true,
            .goldWins = false,
            .busyWaitsOutTheClock = true,
            .busyThroughClosing = true,
            .holdsFirstOfEveryPage = true,
            .heldBackRoom = 55,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .filtersResetOnOpen = true,
            .detailNamesNoRecord = true,
            .rowHeight = 125,
            .pageSizeAtTheReply = true,
            .marksAfterAFormerList = true,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true,
            .topMarkOverRows = 3};
}

// The room for a held-back record comes to 125 - 70 = 55, the figure that LineSlotRecords writes
// out.
HistoryDescriptor PanelledRecords(std::function<HistoryRound(const HistoryRow& row)> read) {
    constexpr float kRowHeight = 125;
    constexpr float kHeldBackTakesOff = 70;
    return {.read = std::move(read),
            .panels = true,
            .marksTheEndReached = true,
            .busyWaitsOutTheClock = true,
            .busyThroughClosing = true,
            .holdsFirstOfEveryPage = true,
            .heldBackRoom = kRowHeight - kHeldBackTakesOff,
            .detailNamesNoRecord = true,
            .rowHeight = kRowHeight,
            .pageSizeAtTheReply = true,
            .marksAfterAFormerList = true,
            .turnsAtTheDrawnSize = true,
            .topMarkOverRows = 3};
}

// The room for a held-back record follows the row height: the lobby's rows of 88 leave 88 - 70 =
// 18.
HistoryDescriptor MachineHallRecords(std::function<HistoryRound(const HistoryRow& row)> read, float rowHeight) {
    constexpr float kHeldBackShare = 70;  // of a held-back record's row, taken off the list
    return {.read = std::move(read),
            .marksTheEndReached = true,
            .marksStayTillTheMiddle = true,
            .goldWins = false,
            .busyWaitsOutTheClock = true,
            .holdsFirstOfEveryPage = true,
            .heldPageWritesItsNumber = true,
            .heldPageCountsAsDrawn = true,
            .heldBackRoom = rowHeight - kHeldBackShare,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .detailNamesNoRecord = true,
            .rowHeight = rowHeight,
            .pageSizeAtTheReply = true,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true,
            .topMarkOverRows = 3,
            .firstOpeningListsRoundInPlay = true};
}

HistoryDescriptor MachineHallLobbyRecords(std::function<HistoryRound(const HistoryRow& row)> read) {
    constexpr float kRowHeight = 88;
    HistoryDescriptor records = MachineHallRecords(std::move(read), kRowHeight);
    records.resetButton = true;
    // The reset button then leaves hand-picked dates alone while the period already stands on its
    // first choice.
    records.resetDatesWithPeriodOnly = true;
    return records;
}

HistoryDescriptor SmallGameLineSlotRecords(std::function<HistoryRound(const HistoryRow& row)> read,
                                           bool busyThroughClosing) {
    HistoryDescriptor records = LineSlotRecords(std::move(read));
    records.goldWins = true;
    records.busyThroughClosing = busyThroughClosing;
    records.heldPageWritesItsNumber = true;
    records.heldPageCountsAsDrawn = true;
    records.filtersResetOnOpen = false;
    records.pageTextTurnsAtOnce = true;
    records.firstOpeningListsRoundInPlay = true;
    // ResetPage then counts the former list by the rows in the shared HistoryPage, not by this
    // window's own last reply.
    records.formerListIsTheLastReply = true;
    return records;
}

HistoryDescriptor GoldLineSlotRecords(std::function<HistoryRound(const HistoryRow& row)> read, float heldBackRoom) {
    HistoryDescriptor records = LineSlotRecords(std::move(read));
    records.goldWins = true;
    records.filtersResetOnOpen = false;
    records.heldBackRoom = heldBackRoom;
    records.plainTotalBet = true;
    records.totalBetAsListed = true;
    return records;
}

GameHistory& GameHistory::AddTo(Node& scene, HistoryDescriptor game) {
    // Made hidden and handed to MainPlaneManager, through which the close button shuts it again.
    Node& window = Hidden(AddCanvas(scene, "GameHistory", SortingLayer::Interact, kSortingOrder));
    MainPlaneManager::Instance()->historyObj = window;
    GameHistory& history = window.Add<GameHistory>(std::move(game));
    // The descriptor has been moved into the component, so the setting is read from there. The
    // watch sits on a node of its own in the scene, so that closing the window does not stop it.
    // It only ever clears listsRoundInPlay_: once the round that ran at creation is over, later
    // rounds in play are held back as usual.
    if (history.game_.firstOpeningListsRoundInPlay) {
        // The watch may outlive a window that the scene puts away.
        AddNode(scene, "RoundInPlayWatch").Add<RoundInPlayWatch>().each = [window = Ref<GameHistory>(history)] {
            if (window && !UserInterfaceInfo().IsPlaying) window->listsRoundInPlay_ = false;
        };
    }
    return history;
}

// --- The window ---

void GameHistory::OnCreate() {
    // Comes before the next line reads the flag: a game that clears it here starts with no round
    // in play to list.
    if (game_.clearsRoundInPlayWhenMade) UserInterfaceInfo().IsPlaying = false;
    listsRoundInPlay_ = game_.firstOpeningListsRoundInPlay && UserInterfaceInfo().IsPlaying;
    AddShade(GetNode(), "Shade", {0, 0, 0, 0.85f});
    const HistorySheet sheet = AddHistorySheet(GetNode(), "HistorySheet", Tr("history.title"), "HistoryCloseButton");
    sheet.close.onClick.Subscribe(*this, [this] {
        MainPlaneManager::Instance()->CloseHis();
        if (game_.closeResetsPage) ResetPage(Tr("history.hint"));
    });
    sheet.subtitle.SetText(MainUser().Nickname);

    list_ = HistoryList::AddTo(sheet.panel, !game_.noScrollMarks, game_.rowHeight);
    list_->marksTheEndReached = game_.marksTheEndReached;
    if (game_.marksAfterAFormerList || game_.marksNeedTheLastRow) {
        // Asked when the list wants to know, not fixed here, since both values change with each
        // reply. A condition whose setting is off counts as met.
        list_->marksAllowed = [this] {
            return (!game_.marksAfterAFormerList || heldAtReset_ > 0) && (!game_.marksNeedTheLastRow || lastRowListed_);
        };
    }
    list_->marksStay = game_.marksStayAfterAReply || game_.marksStayTillTheMiddle;
    list_->marksLive = !game_.marksStayAfterAReply;
    list_->topMarkOverRows = game_.topMarkOverRows;
    list_->endsAtAnyScroll = game_.marksAtAnyScroll;
    list_->headingsStay = game_.headingsStayOnToggle;
    list_->Opened.Subscribe(*this, &GameHistory::OpenDetail);
    // The list's rows are indices into records_, so the two have to change together, as they do in
    // ClearRows and ShowReply. A row with a missing picture is counted and logged.
    list_->fill = [this](int index, HistoryRowView& view) {
        const Record& record = records_.at(index);
        if (!view.Show(record.row, record.round, game_.goldWins, game_.listsScores))
            Misread(record.row, "a picture is missing");
    };
    notice_ = AddText(sheet.panel, "HistoryNotice", "", {0, -60}, {640, 80}, look::kNote.Sized(24));
    AddPager(sheet.panel);
    AddFilters(sheet.panel);
    // These two need the pickers, the list, the notice and the page text, so they follow the calls
    // that create them.
    TimePeriodChange(0);
    ResetPage(Tr("history.hint"));
    SocketController::Get().GetUserAccountDataCompleted.Subscribe(*this, &GameHistory::DropStaleReply);
    // OnEnable uses the detail view without a check, so it must exist before the window is first
    // opened.
    detail_ = HistoryDetail::AddTo(GetNode(), game_.headings, game_.panels, game_.plainTotalBet, game_.snapping);
    detail_->saysNoWin = !game_.quiet;
    detail_->keepsItsRecord = game_.detailKeepsItsRecord;
    detail_->namesItsRecord = !game_.detailNamesNoRecord;
    detail_->panelsWriteTheNote = game_.panelsWriteTheNote;
    detail_->panelTablesShareDrags = game_.panelTablesShareDrags;
    detail_->totalBetAsListed = game_.totalBetAsListed;
    detail_->snapsAtOnce = game_.snapsAtOnce;
    detail_->snapRampPerSecond = game_.snapRampPerSecond;
    detail_->snapArrowsFollowView = game_.snapArrowsFollowView;
    detail_->snapGlides = game_.snapGlides;
    detail_->snapArrowsShowByView = game_.snapArrowsShowByView;
    detail_->snapTitleStays = game_.snapTitleStays;
    detail_->snapArrowsHide = game_.snapArrowsHide;
    detail_->snapBoardsAlone = game_.snapBoardsAlone;
    detail_->snapBoardsTitled = game_.snapBoardsTitled;
    detail_->snapLetGoStays = game_.snapLetGoStays;
    detail_->snapLoneStepArrowless = game_.snapLoneStepArrowless;
    detail_->snapStartDelay = game_.snapStartDelay;
    detail_->PictureMissing.Subscribe(*this, [this](const HistoryRow& row) { Misread(row, "a picture is missing"); });
}

void GameHistory::AddFilters(Node& panel) {
    constexpr Vec2 kChoice{208, 52};
    const FilterLayout& at = Screen::IsPortrait() ? kPortrait : kLandscape;
    std::vector<std::string> periods, sizes;
    for (const int days : kPeriodDays) {
        periods.push_back(Tr(days == 0 ? "history.today" : days == 1 ? "history.day" : "history.days", days).Str());
    }
    for (const int rows : kPageSizes) sizes.push_back(Tr("history.perPage", rows).Str());

    period_ = look::AddDropdown(panel, "HistoryPeriod", periods, at.period, kChoice);
    period_->onValueChanged.Subscribe(*this, &GameHistory::TimePeriodChange);
    pageSize_ = look::AddDropdown(panel, "HistoryPageSize", sizes, at.pageSize, kChoice);
    start_ = DatePicker::Add(panel, "HistoryStartDate", at.start);
    // The calendar is wider than its picker, and must not leave the panel.
    start_->GetCalendar().GetNode().position.x += std::max(0.0f, (Calendar::kSize.x - panel.size.x) / 2 - at.start.x);
    AddText(panel, "Dash", "-", (at.start + at.end) / 2, {30, 40}, look::kBody);
    end_ = DatePicker::Add(panel, "HistoryEndDate", at.end);
    look::AddPill(panel, "HistorySearchButton", Tr("history.search"), at.search, {184, 56})
        .onClick.Subscribe(*this, &GameHistory::SearchResult);
    if (game_.resetButton) {
        look::AddIconButton(panel, "HistoryResetButton", "Icon_Refresh", at.reset, 54)
            .onClick.Subscribe(*this, &GameHistory::ResetFilters);
    }
}

void GameHistory::AddPager(Node& panel) {
    // Places count from the panel's middle, so this is 42 above its lower edge: a panel 600 high
    // gives 42 - 300 = -258.
    const float y = 42 - panel.size.y / 2;
    pageText_ = AddText(panel, "HistoryPageText", "", {0, y}, {130, 44}, look::kValue.Sized(28));
    look::AddIconButton(panel, "HistoryPreviousButton", "Icon_Left", {-104, y}, 54)
        .onClick.Subscribe(*this, &GameHistory::LastPage);
    look::AddIconButton(panel, "HistoryNextButton", "Icon_Right", {104, y}, 54)
        .onClick.Subscribe(*this, &GameHistory::NextPage);
}

// The filters, the list and its page stay as the player left them while the window was closed.
void GameHistory::OnEnable() {
    detail_->SetActive(false);
    if (game_.filtersResetOnOpen) ResetFilters();
    if (game_.datesResetOnOpen) ResetDates();
    // Resumes the clock of a wait cut short by closing, without the time spent shut: closed 2
    // seconds into a wait, the window has 3 of the 5 left when it opens again, however long that
    // takes. With no such wait the busy flag is cleared, as SendTimeMessage would otherwise refuse
    // to search.
    if (const std::optional<double> waited = std::exchange(waitedShut_, std::nullopt)) {
        askedAt_ = Time::UnscaledNow() - *waited;
    } else {
        HistoryPage::Get().SearchType = false;
    }
}

void GameHistory::OnDisable() {
    // Once this is false, OnFrame throws away a reply that still arrives instead of drawing it.
    const bool waited = std::exchange(waiting_, false);
    if (game_.filtersResetOnOpen) ResetFilters();
    if (game_.datesResetOnOpen) ResetDates();
    // A wait that has outlived its query's time still shows the loading tip.
    if (!askedAt_ && waited && game_.timeOutFreesTheSearchOnly && !game_.waitsSilently) Sys().SwitchLoadTip(false);
    if (!askedAt_) return;
    const bool keepsBusy = game_.busyThroughClosing && HistoryPage::Get().SearchType;
    // Where neither the busy flag nor the clock has to last through closing, the query is simply
    // given up.
    if (!keepsBusy && !game_.clockThroughClosing) return AbandonQuery();
    // Its reply is dropped, as that of a query that nothing waits for any more.
    if (!query_.empty()) abandoned_.push_back(std::exchange(query_, {}));
    // Keeps the length of the wait, not its start, so that OnEnable can set the clock going again
    // from there.
    waitedShut_ = Time::UnscaledNow() - *askedAt_;
    askedAt_.reset();
    if (!keepsBusy) HistoryPage::Get().SearchType = false;
    if (!game_.waitsSilently) Sys().SwitchLoadTip(false);
}

void GameHistory::TimePeriodChange(int index) {
    // One reading of the clock serves both pickers, so the span stays exact even around midnight.
    // Choice 2 sets the start 7 days before the end.
    const DateTime now = Time::Date();
    start_->OutChange(now.AddDays(-kPeriodDays.at(index)));
    end_->OutChange(now);
}

void GameHistory::ResetFilters() {
    // Read before the dropdown is overwritten. The values are then set without notice, so the
    // dates move only through the call below, and only where the setting allows it.
    const bool periodMoves = period_->GetValue() != 0;
    period_->SetValueWithoutNotify(0);
    pageSize_->SetValueWithoutNotify(0);
    if (periodMoves || !game_.resetDatesWithPeriodOnly) TimePeriodChange(0);
}

void GameHistory::ResetDates() {
    start_->RS();
    end_->RS();
}

void GameHistory::OpenDetail(int row) {
    detail_->Open(records_.at(row).row, records_.at(row).round);
}

// --- Asking ---

int GameHistory::PageSize() const {
    return kPageSizes.at(pageSize_->GetValue());
}

// The page's text stays until the new page has come; after a change of page size the search starts again.
void GameHistory::TurnPage(int direction) {
    const int wanted = page_ + direction;
    const bool fromAnEmptyPage = game_.turnsOnFromAnEmptyPage && direction > 0;
    // Page 0 means that no page is drawn, and turning from it is refused. With
    // turnsOnFromAnEmptyPage, going forward from 0 asks for page 1, provided that the last reply
    // told of at least one page.
    if ((page_ < 1 && !fromAnEmptyPage) || wanted < 1 || wanted > pageCount_) return;
    // Page numbers mean other records at another size: page 3 holds records 101 to 150 at 50 a
    // page, but 201 to 300 at 100. So the turn becomes a new search from page 1.
    if (PageSize() != (game_.turnsAtTheDrawnSize ? drawnPageSize_ : askedPageSize_)) return SendTimeMessage(1);
    if (HistoryPage::Get().SearchType && !game_.pagesTurnWhileAsking) return;
    // Without this, SendTimeMessage would find the busy flag set and return without asking.
    if (HistoryPage::Get().SearchType) AbandonQuery();
    // Moves the former list's count by one page size with each turn: at 50 a page, 30 becomes 80
    // on going back and 30 again on going forward. The scroll marks of games with
    // marksAfterAFormerList depend on it being above 0.
    if (direction < 0 && heldAtReset_ < PageSize()) heldAtReset_ += PageSize();
    if (direction > 0 && PageSize() < heldAtReset_) heldAtReset_ -= PageSize();
    // Set ahead of the reply, so further turns count from the wanted page. ShowReply replaces it
    // with the page that the reply names.
    page_ = wanted;
    SendTimeMessage(wanted, true);
    if (game_.pageTextTurnsAtOnce) pageText_->SetText(fmt::format("{}/{}", page_, pageCount_));
}

void GameHistory::SendTimeMessage(int page, bool turning) {
    HistoryPage& shared = HistoryPage::Get();
    // The flag is shared through HistoryPage, so while it is set a press on the search button does
    // nothing.
    if (shared.SearchType) return;
    shared.SearchType = true;
    // Clears a reply that was stored but not yet taken, which OnFrame would otherwise draw as the
    // answer to this query.
    shared.getData = false;
    // Kept because the player can pick another size while the reply is on its way.
    askedPageSize_ = PageSize();
    askedAt_ = Time::UnscaledNow();
    query_ = QueryText(start_->DateText(), end_->DateText(), page, askedPageSize_);
    waiting_ = true;
    // Turning clears the rows but keeps the page and the page count; a new search sets both back
    // to 0.
    if (turning) {
        ClearRows({});
    } else {
        // Counted before this query's reply replaces them.
        if (game_.marksStayAfterAReply) list_->marksLive = !shared.rows.empty();
        ResetPage({});
    }
    if (game_.asking) game_.asking();
    if (!game_.waitsSilently) Sys().SwitchLoadTip(true);
    SocketController::GetUserAccount(MainUser().UniquelID, start_->DateText(), end_->DateText(), page, askedPageSize_);
}

// Leaves waiting_ as it is, which is what lets a reply be drawn even after its time has run out.
void GameHistory::EndWait() {
    askedAt_.reset();
    HistoryPage::Get().SearchType = false;
    if (!game_.waitsSilently) Sys().SwitchLoadTip(false);
}

void GameHistory::AbandonQuery() {
    // The text is noted but query_ keeps it too. Until another query takes its place, a late reply
    // still matches and is drawn; after that, DropStaleReply finds it among the abandoned ones and
    // drops it.
    if (!query_.empty()) abandoned_.push_back(query_);
    EndWait();
}

// Replies have no number, but they repeat their query. The room has just stored this one.
void GameHistory::DropStaleReply(const GameData& reply) {
    if (!reply.useraccountdata) return;
    const UserAccountData& echo = *reply.useraccountdata;
    const std::string answered = QueryText(echo.StartTime, echo.EndTime, echo.CurrentPage, echo.DataUnitNum);
    // The erase runs first and takes out every copy of the text, even when the reply is then kept.
    // A query given up and asked again with the same text is answered by whichever reply comes
    // first, as both hold the same page of the same filters.
    if (std::erase(abandoned_, answered) > 0 && answered != query_) HistoryPage::Get().getData = false;
}

// A reply that comes after the time-out is still drawn, unless something else has been asked since.
void GameHistory::OnFrame() {
    HistoryPage& shared = HistoryPage::Get();
    // The flag is taken down even when nothing waits, so an unwanted reply cannot be picked up by
    // a later query.
    if (std::exchange(shared.getData, false) && waiting_) {
        EndWait();
        ShowReply();
    } else if (askedAt_ && !shared.SearchType && !game_.busyWaitsOutTheClock) {
        // The shared busy flag was cleared from elsewhere, so the wait ends here as well, without
        // an error.
        EndWait();
    } else if (askedAt_ && game_.timesOut && Time::UnscaledNow() - *askedAt_ >= kTimeOut &&
               game_.timeOutFreesTheSearchOnly) {
        // Only the search is freed: the loading tip stays up and the query is not noted as
        // abandoned. The tip goes when a reply comes or when the window closes, where OnDisable
        // sees to it.
        askedAt_.reset();
        shared.SearchType = false;
    } else if (askedAt_ && game_.timesOut && Time::UnscaledNow() - *askedAt_ >= kTimeOut) {
        AbandonQuery();
        if (!game_.waitsSilently) Sys().ErrorTipSwitch(ErrorMessage::ServerBusy);
    }
}

// --- Showing ---

void GameHistory::ClearRows(const Phrase& notice) {
    records_.clear();
    list_->SetCount(0);
    SetPhrase(*notice_, game_.quiet ? Phrase() : notice);
}

void GameHistory::ResetPage(const Phrase& notice) {
    // Taken before the next reply replaces either count, so it tells how many rows the list before
    // this search had been sent.
    heldAtReset_ = game_.formerListIsTheLastReply ? static_cast<int>(HistoryPage::Get().rows.size()) : lastReplyRows_;
    ClearRows(notice);
    page_ = pageCount_ = 0;
    pageText_->SetText("0/0");
}

// A reply without a record to list leaves the page's text as it was, 0/0 after a search.
void GameHistory::ShowReply() {
    const HistoryPage& reply = HistoryPage::Get();
    waiting_ = false;
    // The notice for an empty list goes up first and is taken down only once a record is listed,
    // so each early return below leaves it standing.
    ClearRows(Tr("history.empty"));
    lastReplyRows_ = static_cast<int>(reply.rows.size());
    page_ = 0;
    // The newest record would give away the round that is still being shown.
    const bool holds = reply.CurrentPage <= 1 || game_.holdsFirstOfEveryPage;
    // listsRoundInPlay_ lifts only the hold that comes from IsPlaying; a game's own holdsNewest
    // still holds the newest record back.
    const bool inPlay =
        (UserInterfaceInfo().IsPlaying && !listsRoundInPlay_) || (game_.holdsNewest && game_.holdsNewest());
    int first = inPlay && holds && !game_.showsRoundInPlay ? 1 : 0;
    // Rows past the page size are ignored: a reply of 100 rows at a size of 50 draws 50.
    const int count = std::min<int>(game_.pageSizeAtTheReply ? PageSize() : askedPageSize_, std::ssize(reply.rows));
    // Set even for a reply without rows, since TurnPage needs the page count to go on from page 0.
    if (game_.turnsOnFromAnEmptyPage) pageCount_ = reply.TotalPage;
    if (count < 1) return;
    // A newest record that the game leaves out of the list gives nothing away, so it is not held
    // back; the loop below then counts it among those left out.
    if (first == 1 && game_.leftOutBeforeRoundInPlay && Read(reply.rows[0]).hidden) first = 0;
    if (game_.pageSizeAtTheReply) askedPageSize_ = PageSize();
    page_ = reply.CurrentPage;
    pageCount_ = reply.TotalPage;
    // What the game leaves out is judged on the page as drawn: records past the page size are none of it.
    std::vector<HistoryRow> drawn;
    if (game_.hides) drawn.assign(reply.rows.begin(), reply.rows.begin() + count);
    // The page's only record is not to be shown. Its page and count are kept for turning, but the
    // text and the drawn size stay as they were, unless the game counts a held-back page as drawn.
    if (count == 1 && (first == 1 || (game_.hides && game_.hides(drawn, 0)))) {
        if (first == 1 && game_.heldPageWritesItsNumber) pageText_->SetText(fmt::format("{}/{}", page_, pageCount_));
        if (first == 1 && game_.heldPageCountsAsDrawn) drawnPageSize_ = askedPageSize_;
        return;
    }
    drawnPageSize_ = askedPageSize_;
    int leftOut = 0;
    for (int index = first; index < count; ++index) {
        if (game_.hides && game_.hides(drawn, index)) continue;
        HistoryRound round = Read(reply.rows[index]);
        // Ends up telling of the last record read, for the marksNeedTheLastRow condition. Records
        // that game_.hides takes out do not touch it, nor do they count towards leftOut.
        lastRowListed_ = !round.hidden;
        if (round.hidden) {
            ++leftOut;
        } else {
            records_.push_back({reply.rows[index], std::move(round)});
        }
    }
    pageText_->SetText(fmt::format("{}/{}", page_, pageCount_));
    if (!records_.empty()) SetPhrase(*notice_, {});
    // Three records left out at a row height of 125 keep 375 of room under the rows.
    const float leftOutRoom = game_.leftOutKeepTheirRoom ? static_cast<float>(leftOut) * list_->RowHeight() : 0;
    std::vector<float> heights;
    // Heights are listed one for each record, in the order of records_, and only for games with
    // tall rows; otherwise the list gets none.
    if (game_.tallRowHeight > 0) {
        for (const Record& record : records_) {
            heights.push_back(record.round.tallRow ? game_.tallRowHeight : list_->RowHeight());
        }
    }
    list_->SetCount(RowCount(), (first == 1 ? game_.heldBackRoom : 0) + leftOutRoom + game_.roomUnderRows,
                    std::move(heights));
}

// A record that the game's reader throws on becomes an empty round, so one bad record does not
// cost the player the rest of the page.
HistoryRound GameHistory::Read(const HistoryRow& row) {
    try {
        return game_.read(row);
    } catch (const std::exception& failure) {
        Misread(row, failure.what());
        return {};
    }
}

void GameHistory::Misread(const HistoryRow& row, std::string_view why) {
    ++misreadings_;
    LogWarning("History record {} cannot be shown ({}): {}", row.serialNO, why, row.result);
}

}  // namespace gh
