/*
 * Sets up rooms, writes a spin's result as delimited text and arranges boards for scenarios. The
 * two text functions split the wins between them: one takes those on lines, the other the board
 * awards.
 */
#include "games/slots/classic/Dealer.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace gh::server {

RoomInfo ClassicRoom(int lines, const std::string& betUnits) {
    RoomInfo room = DefaultRoom(lines);
    room.LineMinLimit = 1;
    room.BetUnit = betUnits;
    // The first unit in the list, 1 in "1_2_5", becomes the default bet and both lower limits, so
    // it must parse as a number.
    room.DefaultBet = ParseDouble(Split(betUnits, '_').front()).value();
    room.MinRateLimit = room.DefaultBet;
    room.MinStartRateLimit = room.DefaultBet;
    return room;
}

std::string CellsAndLinesText(const Spin& spin) {
    std::string text = ListText(spin.board) + ';';
    for (const Win& win : spin.outcome.wins) {
        if (win.line > 0) {
            text +=
                fmt::format("{}_{}_{}_{},", win.line, PayKey(win.symbol, win.count), win.pay, FormatNumber(win.amount));
        }
    }
    return text;
}

std::string BoardAwardsText(const Spin& spin) {
    std::string text;
    for (const Win& win : classic::BoardAwards(spin.outcome)) {
        text += fmt::format("{}_{}_{},", win.symbol, win.pay, FormatNumber(win.amount));
    }
    return text;
}

Scenario::Arrange Fill(int symbol) {
    return FillFrom({symbol});
}

Scenario::Arrange FillFrom(const classic::Group& group) {
    Board board;
    for (int cell : classic::AllCells()) {
        // A short group repeats over the cells: with three symbols, cells 0, 3 and 6 get the
        // first. It must not be empty, as its size is the divisor.
        board.push_back(group[cell % group.size()]);
    }
    return PutBoard(board);
}

}  // namespace gh::server
