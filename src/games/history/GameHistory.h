// The history window of every game: a period to search, pages of past rounds, and the detail of each. A game's scene
// adds it with one line, and says only how a record reads:
//
//     HistoryRound ReadRecord(const HistoryRow& row) {
//         const RecordText parts(row.result, ';');
//         HistoryStep spin{.board = HistoryBoard::Of(parts.Cut(0, ',').Ints(), 5, 3)};
//         for (const RecordText& win : parts.Entries(1)) {
//             spin.lines.push_back({.path = kLines.at(win.Int(0)), .odds = win[2], .bet = ParseDouble(row.bet),
//                                   .win = win.Number(3)});
//         }
//         return {.steps = {spin}};
//     }
//
//     GameHistory::AddTo(scene, {.read = ReadRecord});
//
// It opens from the tool plane's "HistoryButton" (or MainPlaneManager::HistoryButtonClick) and closes with
// "HistoryCloseButton". Ready texts: history.ways {0}, .scatter, .free, .respin, .bonus, .jackpot, .bought
// and .extraBet.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "games/history/HistoryRound.h"
#include "games/history/RecordText.h"
#include "lobby/HistoryPage.h"

namespace gh {

struct GameData;

class DatePicker;
class Dropdown;
class HistoryDetail;
class HistoryList;
class Text;

struct HistoryDescriptor {
    // It may throw on a record that makes no sense: that row then has its amounts, but no picture and no wins.
    std::function<HistoryRound(const HistoryRow& row)> read{};
    // Leaves out more of a page than the round in play, such as the free spins that are still to be shown.
    std::function<bool(const std::vector<HistoryRow>& page, int index)> hides{};
    // Over the detail's table; those left empty read "Award", "Odds", "Bet" and "Win".
    std::array<Phrase, 4> headings{};
    // The detail shows its steps in three panels side by side, the previous, the current and the next, that the
    // player drags or steps with the arrows. Each panel is titled by its step alone: the round's note is left to
    // the list, and the titles carry what it says.
    bool panels = false;
    // The detail's steps lie side by side in one view that the player drags or steps with the arrows; let go, it
    // glides to the nearest step. A step's painter finds the SnapPager above it to learn where the view comes to rest.
    bool snapping = false;
    // With snapping: a step or a let-go puts the view on its step at once, with no glide, and the arrows change only
    // then, not through a drag; an arrow with no step to go to stays in sight, locked, and with one step both do.
    bool snapsAtOnce = false;
    // With snapping: the glide moves each frame by t x this of what is left, t the seconds since it began, so that at
    // 4 it is there in a quarter of a second; at 0, a tenth of what is left.
    float snapRampPerSecond = 0;
    // With snapping: the arrows follow the view as it moves, at each end only the one that leads away from it.
    bool snapArrowsFollowView = false;
    // With snapping: a let-go glides to the nearest step, and the arrows step. Off, the view stays where it is let go,
    // as a plain swipe leaves it, and the arrows only show which way more lies.
    bool snapGlides = true;
    // With snapsAtOnce and snapArrowsFollowView: the arrows show by where the view stands alone, a lone step's next
    // arrow too, and are locked where no step lies their way from the step they turn from.
    bool snapArrowsShowByView = false;
    // With snapping: the steps' titles are one text over the view, which turns to the title of the step that the
    // arrows step from as soon as that changes, through a drag too. Off, each title moves with its step.
    bool snapTitleStays = false;
    // With snapsAtOnce: an arrow with no step to go to goes, as it does with a glide, rather than staying locked.
    bool snapArrowsHide = false;
    // With snapping: only the boards lie side by side, in a view of the board's own size that the player drags; the
    // first step's title, the round's marks and the table stand beside it and stay as the boards turn.
    bool snapBoardsAlone = false;
    // With snapBoardsAlone: each board carries its step's title and the round's marks over it, and they move with it;
    // the table alone stays.
    bool snapBoardsTitled = false;
    // With snapping: a let-go leaves the view where it stands and the arrows as they were: they step from the step
    // that they last turned to.
    bool snapLetGoStays = false;
    // With snapping: a round of one step has no arrows.
    bool snapLoneStepArrowless = false;
    // With snapping: the view stands still at its start, the arrows hidden, for so many seconds after the detail
    // opens, and only then takes its steps and shows the next arrow.
    float snapStartDelay = 0;
    // With panels: each panel writes the round's note over its board, as a single page does.
    bool panelsWriteTheNote = false;
    // With panels: a drag over a panel's table turns the panels while it runs sideways and scrolls the table while it
    // runs up or down, movement by movement. Off, the way it starts decides for the whole drag.
    bool panelTablesShareDrags = false;
    // The detail's total row gives the bet as a plain number, not in the player's money.
    bool plainTotalBet = false;
    // The detail's total row gives the bet that the list's row writes, read back as a number: in the history's money,
    // cut to its decimals.
    bool totalBetAsListed = false;
    // The list shows no marks over and under it for the rows that are scrolled out of view.
    bool noScrollMarks = false;
    // The list scrolled to its end shows the mark at that end, under the last row or over the first; otherwise the
    // mark at the other end, towards the rows scrolled out of view.
    bool marksTheEndReached = false;
    // With marksTheEndReached: an end's mark stays as the list is scrolled to the other end, both going only between
    // the ends; and the marks show only in a search made after a reply that held records.
    bool marksStayAfterAReply = false;
    // With marksTheEndReached: an end's mark stays as the list is scrolled to the other end, both going only between
    // the ends; they show whenever the list holds rows.
    bool marksStayTillTheMiddle = false;
    // The list writes a round's win in gold when it won something; off, in white as the other amounts.
    bool goldWins = true;
    // The list writes a row's balances, bet and win as the game writes its scores, not as history amounts.
    bool listsScores = false;
    // The window says nothing of what it lacks: no hint before the first search, no note that a period has no rounds,
    // and no word under a round of the detail that won nothing; the list stays empty and the pages read 0/0. Off, it
    // writes all three.
    bool quiet = true;
    // The list shows the newest record even while its round is being played.
    bool showsRoundInPlay = false;
    // Besides a round in play, the newest record is held back while this says so; empty, nothing else holds it.
    std::function<bool()> holdsNewest;
    // A busy reply frees the search at once but ends no wait: once the query's five seconds are out, the busy tip
    // comes again, unless it still shows.
    bool busyWaitsOutTheClock = false;
    // A query unanswered for five seconds frees the search and says that the server is busy. Off, the window waits
    // with its loading tip until a reply comes or it is closed; a busy reply still frees the search.
    bool timesOut = true;
    // No loading tip while a query is out, and no busy tip when it goes unanswered: the window only waits.
    bool waitsSilently = false;
    // A query that is out as the window closes keeps the search busy: open again, the window waits out the rest of
    // its time before it may search, and then says that the server is busy. Its reply is not drawn.
    bool busyThroughClosing = false;
    // The round in play holds back the first record of whatever page is drawn, not of the first page alone.
    bool holdsFirstOfEveryPage = false;
    // A reply whose only record the round in play holds back still writes its page's number, as a drawn page does.
    bool heldPageWritesItsNumber = false;
    // With turnsAtTheDrawnSize: such a reply counts as a page drawn at its size, so the pages turn on at it.
    bool heldPageCountsAsDrawn = false;
    // The list keeps this much room below its rows when the round in play has held back a record: what is left of
    // that record's row once the list has taken its share off.
    float heldBackRoom = 0;
    // A query that is out as the window closes frees the search, but its five seconds stop with the window and run on
    // when it is opened again: unless a search has been made meanwhile, the window then says that the server is busy.
    // Its reply is not drawn. Meant with busyWaitsOutTheClock, which keeps the clock running once the search is free.
    bool clockThroughClosing = false;
    // The window's close button also starts the list again: its rows go, and the pages read 0/0.
    bool closeResetsPage = false;
    // Each opening and closing puts both dates back to today, and the period and the page size to their first
    // choices.
    bool filtersResetOnOpen = false;
    // Each opening and closing puts both dates back to today; the period and the page size stay as they were.
    bool datesResetOnOpen = false;
    // A button beside the search puts the period and the page size back to their first choices, and the dates to
    // today with them.
    bool resetButton = false;
    // With resetButton: the dates go back to today only as the period goes back to its first choice; a period that
    // stands there already leaves the dates as they were picked.
    bool resetDatesWithPeriodOnly = false;
    // A page turn writes the new page's number at once, before its records come.
    bool pageTextTurnsAtOnce = false;
    // The detail of the record shown last, opened again, is only shown again, as it was left.
    bool detailKeepsItsRecord = false;
    // The detail writes no serial number and time of its record over its table; the list's row gives them.
    bool detailNamesNoRecord = false;
    // The page arrows turn while a query is out: that query's reply is no longer waited for, and the new page's is.
    // A search still waits for the query's end.
    bool pagesTurnWhileAsking = false;
    // A record that the game's reading leaves out of the list keeps its row's height, empty, under the rows.
    bool leftOutKeepTheirRoom = false;
    // A first record that the game's reading leaves out is passed over before the round in play could hold it back:
    // that page then holds nothing back, and the next record is listed.
    bool leftOutBeforeRoundInPlay = false;
    // The marks over and under the list show only for a page whose last record the game's reading lists.
    bool marksNeedTheLastRow = false;
    // The height of a row of the list, upright or not; 0 is the screen's own.
    float rowHeight = 0;
    // The height of the rows of records whose reading asks for a tall one (HistoryRound::tallRow); 0, as the others.
    float tallRowHeight = 0;
    // The list's content is this much taller than its rows, once a reply has drawn them.
    float roomUnderRows = 0;
    // A reply is drawn at the page size chosen when it comes, which later page turns then keep; otherwise at the size
    // it was asked with.
    bool pageSizeAtTheReply = false;
    // The marks over and under the list wait for a former list: the list that a search, or the close button, starts
    // again shows them only if the reply before it held records. Turning back a page when that reply held fewer than a
    // page lets them show; turning on when it held more than a page keeps them only while it holds more still.
    bool marksAfterAFormerList = false;
    // With marksAfterAFormerList: the former list is the last reply that came, drawn or not, as one that came while
    // the window was closed; otherwise the last reply drawn.
    bool formerListIsTheLastReply = false;
    // A page turn goes on at the page size that the page on show was drawn at, and otherwise starts the search again;
    // a reply that draws no row, as one whose only record the round in play holds back (unless
    // heldPageWritesItsNumber), leaves that size as it was.
    bool turnsAtTheDrawnSize = false;
    // A reply without records leaves the page at 0 of the page count it gives, so the next-page arrow asks for page 1
    // while that count is above 0; otherwise the arrows do nothing till a page has been drawn.
    bool turnsOnFromAnEmptyPage = false;
    // Where set, the marks go by the ends of the scroll alone: the one under the list shows once its last row is
    // scrolled to, however little the list scrolls, and the one over it at its top only when the list holds more
    // rows than this. Unset, either shows only when half a row or more lies out of view beyond the other end.
    std::optional<int> topMarkOverRows;
    // Unset topMarkOverRows: the marks show at the ends however little the list scrolls, not only with half a row or
    // more out of view beyond the other end.
    bool marksAtAnyScroll = false;
    // The column switches hide the rows' columns and leave the headings over the list as they are.
    bool headingsStayOnToggle = false;
    // The window's first opening during a round lists that round's record from then on, until the round is over.
    bool firstOpeningListsRoundInPlay = false;
    // Made, the window clears the flag of a round in play, which a game played before may have left set.
    bool clearsRoundInPlayWhenMade = false;
    // A query's five seconds out only free the search: no busy tip, the loading tip stays, and its reply is still
    // drawn when it comes, until the window closes or another search is made.
    bool timeOutFreesTheSearchOnly = false;
    // Told as each query goes out, a search's or a page turn's: for a game that leaves records out by how the round
    // stood as it asked.
    std::function<void()> asking;
};

// The records window of the line slots that wait out a query's five seconds: a busy reply frees the search while the
// query's clock runs on, a closing keeps the search busy, the round in play is held back on every page and leaves 55 of
// its 125 under the list, the filters go back to their first choices as the window opens and closes, its close button
// starts the list again, a reply is drawn at the page size chosen as it comes, the wins are written as the other
// amounts, and the marks show at the end reached once a former list held records, each staying till the list stands
// between the ends.
HistoryDescriptor LineSlotRecords(std::function<HistoryRound(const HistoryRow& row)> read);

// The records window of the slots whose record pages through its screens or respins in three panels: a busy reply and
// a closing keep the search busy, the round in play is held back on every page and takes 70 of its 125 off the list,
// a reply is drawn at the page size chosen as it comes and a turn after a change of size searches again, the marks
// show at the end reached once a former list held records, the one over the list only over more than three rows, and
// the detail writes nothing of its record over its pages.
HistoryDescriptor PanelledRecords(std::function<HistoryRound(const HistoryRow& row)> read);

// The records window of the machine-hall slots: rows `rowHeight` apart; the round in play holds back the first record
// of every page and takes 70 of its row off the list; a busy reply and a closing are waited out on the query's clock;
// the close button starts the list again; a reply is drawn at the page size chosen as it comes, and the pages turn at
// the size of the last page drawn or held back, or from an empty page; the marks show the end reached; the first
// opening during a round lists that round's record; the wins are written as the other amounts; and the detail writes
// nothing of its record over its table.
HistoryDescriptor MachineHallRecords(std::function<HistoryRound(const HistoryRow& row)> read, float rowHeight);

// The same window as the machine halls' lobbies show it: rows 88 apart, and a button that puts the period and the page
// size back, and the dates with the period only where it moves.
HistoryDescriptor MachineHallLobbyRecords(std::function<HistoryRound(const HistoryRow& row)> read);

// The records window of the line slots with small games and jackpots. As LineSlotRecords, it waits out a query's five
// seconds, holds the round in play back on every page, leaving 55 of its 125 under the list, draws a reply at the page
// size chosen as it comes and turns at the size drawn, and shows the marks at the end reached once a former list held
// records (the last reply that came, drawn or not), and its close button starts the list again; but the period, the
// dates and the page size stay through a closing, a win is written in gold, a page turn writes its number at once, and
// a page whose only record is held back writes its number too and is drawn at its size. Opened for the first time
// during a round, it lists that round's record till the round is over. A query out as the window closes keeps the
// search busy only where `busyThroughClosing` says so; otherwise its clock runs on once the window is opened again.
HistoryDescriptor SmallGameLineSlotRecords(std::function<HistoryRound(const HistoryRow& row)> read,
                                           bool busyThroughClosing);

// The records window of the line slots whose wins are written in gold and whose filters stay through a closing. As
// LineSlotRecords, it waits out a query's five seconds, a busy reply's too, holds the round in play back on every page,
// draws a reply at the page size chosen as it comes and turns at the size drawn, shows the marks at the end reached
// once a former list held records, and its close button starts the list again; the record held back leaves
// `heldBackRoom` under the rows, and the detail's total row gives the bet that the list writes, as a plain number.
HistoryDescriptor GoldLineSlotRecords(std::function<HistoryRound(const HistoryRow& row)> read, float heldBackRoom);

class GameHistory : public Component {
public:
    static constexpr int kSortingOrder = 480;  // on the Interact layer

    // Hidden, and handed to the tool plane. Its nodes are made when it is first opened.
    static GameHistory& AddTo(Node& scene, HistoryDescriptor game);
    explicit GameHistory(HistoryDescriptor game) : game_(std::move(game)) {}

    // These three do nothing while a query is out. After a change of page size, paging starts again from page 1.
    void SearchResult() { SendTimeMessage(1); }
    void LastPage() { TurnPage(-1); }
    void NextPage() { TurnPage(1); }

    int RowCount() const { return static_cast<int>(records_.size()); }
    void OpenDetail(int row);
    // How many times a record could not be read, or named a picture that the game doesn't have.
    int Misreadings() const { return misreadings_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Record {
        HistoryRow row;
        HistoryRound round;
    };

    void AddFilters(Node& panel);
    void AddPager(Node& panel);
    void TimePeriodChange(int index);
    void ResetFilters();
    void ResetDates();
    int PageSize() const;
    void TurnPage(int direction);
    // A page turn keeps the page's text until its reply; a search starts the list again at 0/0.
    void SendTimeMessage(int page, bool turning = false);
    void EndWait();
    void AbandonQuery();
    void DropStaleReply(const GameData& reply);
    void ClearRows(const Phrase& notice);
    void ResetPage(const Phrase& notice);
    void ShowReply();
    HistoryRound Read(const HistoryRow& row);
    void Misread(const HistoryRow& row, std::string_view why);

    HistoryDescriptor game_;
    bool listsRoundInPlay_ = false;  // with firstOpeningListsRoundInPlay, till the round in play is over
    std::vector<Record> records_;
    int page_ = 0;
    int pageCount_ = 0;
    int askedPageSize_ = 0;               // of the last query
    int drawnPageSize_ = 0;               // of the last page that drew rows, with turnsAtTheDrawnSize
    int lastReplyRows_ = 0;               // the records of the last reply drawn
    bool lastRowListed_ = true;           // of the page drawn last, with marksNeedTheLastRow
    int heldAtReset_ = 0;                 // lastReplyRows_ when the list was last started again, and turned since
    bool waiting_ = false;                // for the reply of the last query, while the window is open
    std::optional<double> askedAt_;       // while a query is out
    std::optional<double> waitedShut_;    // how long it had been out as the window closed, with busyThroughClosing
    std::string query_;                   // the last one sent
    std::vector<std::string> abandoned_;  // those whose reply was not waited for
    int misreadings_ = 0;

    Ref<Dropdown> period_;
    Ref<Dropdown> pageSize_;
    Ref<DatePicker> start_;
    Ref<DatePicker> end_;
    Ref<Text> pageText_;
    Ref<Text> notice_;
    Ref<HistoryList> list_;
    Ref<HistoryDetail> detail_;
};

}  // namespace gh
