// One round of the history at full size: a page for each of its steps, with the board and a table of what it won.
// The pages come one at a time, in the three panels of a RoundPager, or side by side in a SnapPager.
#pragma once

#include <array>

#include "games/history/HistoryPictures.h"
#include "games/history/SnapPager.h"
#include "lobby/HistoryPage.h"

namespace gh {

class SnapPager;

class HistoryDetail : public Component {
public:
    // With `plainTotalBet`, the total row's bet is a plain number rather than an amount in the player's money.
    static HistoryDetail& AddTo(Node& window, const std::array<Phrase, 4>& headings, bool panels = false,
                                bool plainTotalBet = false, bool snapping = false);

    Event<const HistoryRow&> PictureMissing;
    // Under a step without wins, a word that it won nothing.
    bool saysNoWin = true;
    // The record shown last, opened again, is only shown again: as it was left, scrolled where it was.
    bool keepsItsRecord = false;
    // Its title line names the record's serial number and time.
    bool namesItsRecord = true;
    // Its panels write the round's note (HistoryDescriptor::panelsWriteTheNote).
    bool panelsWriteTheNote = false;
    // Its panels' tables share each drag with the panels (HistoryDescriptor::panelTablesShareDrags).
    bool panelTablesShareDrags = false;
    // Its total row's bet is the list's bet text read back (HistoryDescriptor::totalBetAsListed).
    bool totalBetAsListed = false;
    // Its snapping view jumps to a step and locks the arrows it can't use (HistoryDescriptor::snapsAtOnce).
    bool snapsAtOnce = false;
    // Its snapping view's glide and arrows (HistoryDescriptor::snapRampPerSecond, snapArrowsFollowView).
    float snapRampPerSecond = 0;
    bool snapArrowsFollowView = false;
    bool snapGlides = true;              // HistoryDescriptor::snapGlides
    bool snapArrowsShowByView = false;   // HistoryDescriptor::snapArrowsShowByView
    bool snapTitleStays = false;         // HistoryDescriptor::snapTitleStays
    bool snapArrowsHide = false;         // HistoryDescriptor::snapArrowsHide
    bool snapBoardsAlone = false;        // HistoryDescriptor::snapBoardsAlone
    bool snapBoardsTitled = false;       // HistoryDescriptor::snapBoardsTitled
    bool snapLetGoStays = false;         // HistoryDescriptor::snapLetGoStays
    bool snapLoneStepArrowless = false;  // HistoryDescriptor::snapLoneStepArrowless
    float snapStartDelay = 0;            // HistoryDescriptor::snapStartDelay

    void Open(const HistoryRow& row, const HistoryRound& round);

private:
    void ShowStep(int index);
    void OpenPanels();
    void OpenSnapping();
    // The buttons of HistoryRound::pageButtons beside the arrows at `at`.
    void AddPageButtons(Node& page, SnapPager& pager, Vec2 at);
    // The last page drawn again where it stands.
    void RedrawLastPage(SnapPager& pager);
    void TurnPanels(int onPage);
    void DrawPanel(int panel, int index);
    // The step's title, marks, board (unless not `withBoard`) and table (unless not `withTable`), and with `swipe` the
    // pager below a board that is swiped to turn. False if a picture is missing.
    bool DrawPage(Node& page, int index, bool swipe, bool withBoard = true, bool withTable = true);
    // The boards alone side by side in a SnapPager, under the first step's title, marks and table, or each under its
    // own title and the marks beside the table (HistoryDescriptor::snapBoardsAlone, snapBoardsTitled).
    void OpenSnappingBoards();
    // Its arrows, and the pager started on the round's steps.
    void StartSnappingBoards(Node& page, SnapPager& pager, bool whole);
    // The first two steps on one page (HistoryRound::stepsTogether). False if a picture is missing.
    bool DrawTogether(Node& page);
    // Every step on one page (HistoryRound::stepsInARow). False if a picture is missing.
    bool DrawInARow(Node& page);
    bool AddTable(Node& page, const HistoryStep& step, Vec2 at, Vec2 size) const;
    void AddPager(Node& page, Vec2 at);
    Node& NewPage();

    std::array<Phrase, 4> headings_;
    bool panels_ = false;
    bool snapping_ = false;
    bool plainTotalBet_ = false;
    HistoryRow row_;
    bool drawn_ = false;
    HistoryRound round_;
    bool lastFree_ = false;  // the colour of the boards of the last record that set one
    int step_ = 0;
    Ref<Text> subtitle_;
    Ref<Node> body_;
    std::array<Ref<Node>, 3> panelNodes_;
    Ref<Node> previous_;
    Ref<Node> next_;
};

}  // namespace gh
