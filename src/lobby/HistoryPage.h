// The page of past rounds that the game server sent last. The open room, or machine lobby, fills it; the history
// window asks for it and draws it.
#pragma once

#include <string>
#include <vector>

#include "base/Shared.h"
#include "net/protocol/GameData.h"

namespace gh {

struct HistoryRow {
    std::string serialNO;
    std::string logTime;
    double startBlance = 0;
    double totalBet = 0;
    double totalWin = 0;
    double endBalance = 0;
    std::string result;
    std::string jptype;
    std::string jpwin;

    // The pieces of the row's PlayInfo. A game fills those of its HistoryLayout.
    std::string bet;
    std::string lines;
    std::string jpBonusWin;
    std::string betLevel;
    std::string betUnit;
    std::string odds;
    std::string jpWin;
    std::string bonusWin;
    std::string bingoWin;
    std::string lottoWin;
    std::string weaponType;
    std::string specialAward;
    std::string extraInfo;
};

struct HistoryPage : Shared<HistoryPage> {
    std::vector<HistoryRow> rows;
    int TotalPage = 0;
    int CurrentPage = 0;
    bool getData = false;     // a page has arrived; the window clears it
    bool SearchType = false;  // a query is out; the window sets and clears it, and a busy reply clears it too
};

// How a game's PlayInfo is cut into columns.
struct HistoryLayout {
    using Column = std::string HistoryRow::*;
    enum class Extra {
        None,
        AfterJackpot,  // the jackpot piece may end in "!" and the extra bet
        WholeText,
    };

    // What goes to the log: the word and the number of records on arrival, whatever the error, and the number alone
    // once the page is read (or, for one game, before each record).
    enum class Logs {
        Arrival,
        ArrivalAndRead,
        ArrivalAndEmptyPage,  // the number alone only for a page without records
        Read,
        EachRecord,
        None,
    };

    std::vector<Column> pieces;  // in the order sent; a null one is skipped
    Extra extraInfo = Extra::None;
    bool tellsBusy = true;  // a busy server gets a tip instead of silence
    Logs logs = Logs::Arrival;
    const char* arrivalWord = "get  ";
    // Stored for each piece that a record's PlayInfo lacks, or all of them when it has none.
    const char* missingPiece = "0";
};

HistoryLayout HistoryLayoutOf(GameKind kind);

// Takes a reply to SocketController::GetUserAccount. One with an error leaves the page as it was.
void ReadHistoryPage(const GameData& reply, const HistoryLayout& layout);

}  // namespace gh
