#include "games/slots/RoadRush/ResultEditor.h"

#include <charconv>

#include "base/Numbers.h"

namespace gh::road_rush {
namespace {

constexpr int kRowLength = 5;

// Cell n of the rows, on the board of the reels.
int BoardCell(int number) {
    return kGrid.Cell((number - 1) % kRowLength, (number - 1) / kRowLength);
}

constexpr std::string_view kNames[] = {"None", "方向盤", "輪胎",   "活塞",   "骰子", "火星塞", "加油站",
                                       "油桶", "綠卡車", "藍卡車", "红卡車", "Wild", "Scatter"};

std::string PrizeName(int symbol, int count) {
    return AwardNumber(symbol, count) > 0 ? fmt::format("{}x{}", kNames[symbol], count) : "None";
}

// "左:方向盤x4(奖项倍率：20,Wild倍率:1)=>20", or the reading's None.
std::string Reading(std::string_view side, const Win* win) {
    return win ? fmt::format("{}:{}(奖项倍率：{},Wild倍率:{})=>{}\n", side, PrizeName(win->symbol, win->count),
                             FormatNumber(win->pay), FormatNumber(win->multiplier), FormatNumber(win->amount))
               : fmt::format("{}:None(奖项倍率：0,Wild倍率:1)=>0\n", side);
}

}  // namespace

Board RoadRush_TestResultClass::ToBoard() const {
    Board board(kGrid.CellCount(), None);
    for (const SlotDictionary* row : {&SecondLine, &FirstLine, &ThirdLine}) {
        for (const auto& [number, symbol] : *row) {
            if (number >= 1 && number <= kGrid.CellCount()) board[BoardCell(number)] = symbol;
        }
    }
    return board;
}

void RoadRush_ResultEditor::Change() {
    const auto [x, y] = lookAtPoint;
    const float count = static_cast<float>(TestResultClass.size());
    if (x >= 0 && x < count && y != x && y >= 0 && y < count) {
        Swap(TestResultClass, static_cast<int>(x), static_cast<int>(y));
    }
}

void RoadRush_ResultEditor::Swap(std::vector<RoadRush_TestResultClass>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

std::optional<Board> RoadRush_ResultEditor::NextBoard() {
    if (TestResultClass.empty()) {
        return std::nullopt;
    }
    GameListIndex = std::clamp(GameListIndex, 0, static_cast<int>(TestResultClass.size()) - 1);
    Board board = TestResultClass[GameListIndex].ToBoard();
    GameListIndex = (GameListIndex + 1) % static_cast<int>(TestResultClass.size());
    return board;
}

TestCalculation CalCu(const std::array<int, 15>& cells, int lineCount, int lineBet, const PayTable& pays) {
    Board board(kGrid.CellCount(), None);
    for (int number = 1; number <= kGrid.CellCount(); ++number) {
        board[BoardCell(number)] = cells[number - 1];
    }
    const Judgement judged = Judge(board, pays, {}, lineBet, lineCount);
    TestCalculation result{.total = judged.outcome.Total()};
    result.text = fmt::format("LineWinInfomation:倍率:{};總押注{}\n", lineBet, lineBet * lineCount);
    const auto find = [&](int line) -> const Win* {
        const auto win = std::ranges::find(judged.outcome.wins, line, &Win::line);
        return win == judged.outcome.wins.end() ? nullptr : &*win;
    };
    for (int path = 1; path <= std::min(lineCount, kPaths); ++path) {
        result.text += fmt::format("第{}条:\n", path) + Reading("左", find(path)) + Reading("右", find(path + kPaths));
    }
    const Scatters& scatters = judged.outcome.scatters;
    result.text += fmt::format("Scatter:{}({})=>{}\n", PrizeName(Scatter, scatters.Count()), FormatNumber(scatters.pay),
                               FormatNumber(scatters.amount));
    result.text += fmt::format("TotalWin:{}", FormatNumber(result.total));
    return result;
}

std::string ChangeValue(int lineCount, std::string_view lineBet) {
    if (lineBet.empty()) {
        return "";
    }
    int bet = 0;
    std::from_chars(lineBet.data(), lineBet.data() + lineBet.size(), bet);
    return FormatNumber(static_cast<float>(lineCount * bet));
}

}  // namespace gh::road_rush
