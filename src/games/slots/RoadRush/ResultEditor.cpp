/*
 * Supplies boards laid out by cell number, and judges a board chosen cell by cell, writing the
 * result as text. Both use cells numbered row by row, which BoardCell turns into the places of the
 * reels' board. The editor hands out one board a call and keeps its place in GameListIndex. The
 * panel builds its widgets in OnCreate, then passes their values to the free functions CalCu and
 * ChangeValue, which do the arithmetic and touch no widget. Bets written in the panel go through
 * ParseBet, so the total and the judgement agree on what counts as a number.
 */
#include "games/slots/RoadRush/ResultEditor.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/Chance.h"
#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Build.h"

namespace gh::road_rush {
namespace {

constexpr int kRowLength = 5;

// Cell n of the rows, on the board of the reels.
int BoardCell(int number) {
    // Numbers start at 1, so one is taken off first: cell 8 gives 7, which is column 2 and row 1,
    // both counted from 0.
    return kGrid.Cell((number - 1) % kRowLength, (number - 1) / kRowLength);
}

// Indexed by symbol value. The panel's dropdowns list these names in this order and their index is
// used as the symbol, so an entry moved here changes which symbol a choice stands for.
constexpr std::string_view kNames[] = {"None", "方向盤", "輪胎",   "活塞",   "骰子", "火星塞", "加油站",
                                       "油桶", "綠卡車", "藍卡車", "红卡車", "Wild", "Scatter"};

// A whole number as written, with a sign or not and spaces around it, within 32 bits; or nothing.
std::optional<int> ParseBet(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    // from_chars takes a minus but no plus, so a leading plus is dropped first. In "+-5" it stays,
    // and the parse then refuses the text instead of reading -5.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    int bet = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bet);
    // A number past 32 bits sets the error; a tail such as the "a" of "12a" leaves the end short
    // of the text. Either gives nothing, never a part of the number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return bet;
}

// As a single-precision float is written in general form: seven significant digits at most, without trailing zeros,
// and in exponent form from ten million on.
std::string GeneralFloat(float value) {
    // Zero has no logarithm, so it must leave before the exponent is taken.
    if (value == 0) return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(value)))));
    if (exponent >= -5 && exponent < 7) return fmt::format("{:.7g}", value);
    // 12345678 becomes "1.234568e+07" here and leaves as "1.234568E+07". 20000000 becomes
    // "2.000000e+07"; its zeros and then the bare point are cut, which leaves "2E+07".
    std::string mantissa = fmt::format("{:.6e}", value);
    const std::size_t e = mantissa.find('e');
    std::string digits = mantissa.substr(0, e);
    const int power = std::stoi(mantissa.substr(e + 1));
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.ends_with('.')) digits.pop_back();
    }
    return fmt::format("{}E{}{:02}", digits, power < 0 ? '-' : '+', std::abs(power));
}

// The bet a path as the calculator reads it; what is no whole number throws.
int WholeBet(std::string_view text) {
    const std::optional<int> bet = ParseBet(text);
    if (!bet) throw std::invalid_argument(fmt::format("the bet a path \"{}\" is no whole number", text));
    return *bet;
}

std::string PrizeName(int symbol, int count) {
    // A run too short to have a prize reads as None too, so the scatter line can show a count of 1
    // or 2 without naming a prize that isn't paid.
    return AwardNumber(symbol, count) > 0 ? fmt::format("{}x{}", kNames[symbol], count) : "None";
}

// "左:方向盤x4(奖项倍率：20,Wild倍率:1)=>20", or the reading's None with the side's multiplier.
std::string Reading(std::string_view side, const Win* win, int multiplier) {
    return win ? fmt::format("{}:{}(奖项倍率：{},Wild倍率:{})=>{}\n", side, PrizeName(win->symbol, win->count),
                             FormatNumber(win->pay), FormatNumber(win->multiplier), FormatNumber(win->amount))
               : fmt::format("{}:None(奖项倍率：0,Wild倍率:{})=>0\n", side, multiplier);
}

}  // namespace

Board RoadRush_TestResultClass::ToBoard() const {
    Board board(kGrid.CellCount(), None);
    // The key alone decides the cell, whichever row's map holds it. If two maps hold the same
    // number, the later one in this list wins, and numbers off the grid are dropped.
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
    // Tested as floats, before the casts cut the fraction off: -0.5 is refused here, though as an
    // int it would be 0. Passing x < count also keeps the cut index inside the list.
    if (x >= 0 && x < count && y != x && y >= 0 && y < count) {
        Swap(TestResultClass, static_cast<int>(x), static_cast<int>(y));
    }
}

void RoadRush_ResultEditor::Swap(std::vector<RoadRush_TestResultClass>& list, int indexA, int indexB) {
    // at() throws on an index outside the list, so a direct caller needs no check of its own to
    // stay within bounds.
    std::swap(list.at(indexA), list.at(indexB));
}

std::optional<Board> RoadRush_ResultEditor::NextBoard() {
    if (TestResultClass.empty()) {
        return std::nullopt;
    }
    // The index and the list are both public and may have changed since the last round, so the
    // index is brought back into range. The empty list has to leave earlier, as the upper bound
    // would then be -1, below the lower one.
    GameListIndex = std::clamp(GameListIndex, 0, static_cast<int>(TestResultClass.size()) - 1);
    Board board = TestResultClass[GameListIndex].ToBoard();
    // With three entries the index runs 0, 1, 2 and then 0 again.
    GameListIndex = (GameListIndex + 1) % static_cast<int>(TestResultClass.size());
    return board;
}

TestCalculation CalCu(const std::array<int, 15>& cells, int lineCount, int lineBet, const PayTable& pays,
                      const std::function<int()>& draw) {
    Board board(kGrid.CellCount(), None);
    for (int number = 1; number <= kGrid.CellCount(); ++number) {
        board[BoardCell(number)] = cells[number - 1];
    }
    // Drawn once and used both for judging and for the text below. A second draw could print
    // multipliers other than those the wins were paid with.
    const Multipliers multipliers = DrawnMultipliers(board, lineCount, draw);
    const Judgement judged = Judge(board, pays, multipliers, lineBet, lineCount);
    TestCalculation result{.total = judged.outcome.Total()};
    result.text = fmt::format("LineWinInfomation:倍率:{};總押注{}\n", lineBet, lineBet * lineCount);
    // Finds the win of one line, or null when that line won nothing. The pointer leads into
    // `judged`, so it holds only while that stands unchanged.
    const auto find = [&](int line) -> const Win* {
        const auto win = std::ranges::find(judged.outcome.wins, line, &Win::line);
        return win == judged.outcome.wins.end() ? nullptr : &*win;
    };
    for (int path = 1; path <= std::min(lineCount, kPaths); ++path) {
        result.text += fmt::format("第{}条:\n", path) + Reading("左", find(path), multipliers.Of(path)) +
                       Reading("右", find(path + kPaths), multipliers.Of(path + kPaths));
    }
    const Scatters& scatters = judged.outcome.scatters;
    result.text += fmt::format("Scatter:{}({})=>{}\n", PrizeName(Scatter, scatters.Count()), FormatNumber(scatters.pay),
                               FormatNumber(scatters.amount));
    result.text += fmt::format("TotalWin:{}", FormatNumber(result.total));
    return result;
}

std::optional<std::string> ChangeValue(int lineCount, std::string_view lineBet) {
    // An empty field is no error: it gives an empty text, while nothing at all is kept for a bet
    // that can't be read.
    if (lineBet.empty()) return "";
    const std::optional<int> bet = ParseBet(lineBet);
    if (!bet) return std::nullopt;
    // Multiplied in 32 bits, which wrap as the bet grows past them.
    const auto total =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(lineCount) * static_cast<std::uint32_t>(*bet));
    return GeneralFloat(static_cast<float>(total));
}

namespace {

constexpr Vec2 kPanelSize{660, 680};
constexpr Vec2 kCellChoice{124, 40};
constexpr TextStyle kPanelText = look::kBody.Sized(15);
constexpr TextStyle kBreakdownText = look::kBody.Sized(12).Aligned(Align::Left, VAlign::Top);

}  // namespace

// A button at the left edge opens and closes the panel; the cells stand as on the reels, row by row.
void RoadRush_TestReult::OnCreate() {
    Node& root = GetNode();
    const std::vector<std::string> symbols(std::begin(kNames), std::end(kNames));
    Node& panel = Hidden(AddBox(root, "CalculatorPanel", Gray(0, 0.88f), {}, kPanelSize, 14)).GetNode();
    panel.Get<Image>().blocksPointer = true;
    for (int number = 1; number <= kGrid.CellCount(); ++number) {
        const int column = (number - 1) % kRowLength, row = (number - 1) / kRowLength;
        // Columns are 130 apart and centred on the middle one, rows 48 apart going down: cell 1
        // stands at (-260, 300) and cell 15 at (260, 204).
        const Vec2 at{(column - 2) * (kCellChoice.x + 6), 300 - row * (kCellChoice.y + 8)};
        mDropdownList.emplace_back(look::AddDropdown(panel, fmt::format("Cell{}", number), symbols, at, kCellChoice));
    }
    std::vector<std::string> counts;
    // Starts at 0 so that an entry's index equals the count it shows; CalCu and ChangeValue read
    // the index as the number of paths.
    for (int count = 0; count <= kPaths; ++count) counts.push_back(std::to_string(count));
    AddText(panel, "LineCountLabel", "Lines", {-270, 150}, {80, 40}, kPanelText);
    LineCount = look::AddDropdown(panel, "LineCount", counts, {-170, 150}, {100, 40});
    LineCount->SetValueWithoutNotify(kPaths);
    AddText(panel, "LineBetLabel", "Bet", {-60, 150}, {60, 40}, kPanelText);
    LineBet = look::AddField(panel, "LineBet", "", {40, 150}, {120, 40}, InputKind::Integer);
    BetTotal = AddText(panel, "BetTotal", "", {150, 150}, {90, 40}, kPanelText);
    look::AddPill(panel, "CalCu", "CalCu", {260, 150}, {100, 44}).onClick.Subscribe(*this, &RoadRush_TestReult::CalCu);
    mTextObject = AddText(panel, "Breakdown", "", {0, -90}, {620, 440}, kBreakdownText);
    // Either change recomputes the total from both widgets and writes BetTotal, so these are
    // hooked up only once all three exist.
    LineCount->onValueChanged.Subscribe(*this, [this](int) { ChangeValue(); });
    LineBet->onValueChanged.Subscribe(*this, [this](const std::string&) { ChangeValue(); });

    Button& open = look::AddPill(root, "CalculatorButton", "Calc", {-(kPanelSize.x / 2) - 60, 0}, {100, 44});
    open.onClick.Subscribe(panel, [&panel] { panel.SetActive(!panel.ActiveSelf()); });
}

// A bet that is no whole number ends the tap with an error and leaves the breakdown and the player's win as they were.
void RoadRush_TestReult::CalCu() {
    std::array<int, 15> cells{};
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) cells[cell] = mDropdownList[cell]->GetValue();
    const int lineCount = LineCount->GetValue();
    const PayTable& pays = PaysOf(Room().MagnificationForm);
    // Throws before anything is written, which is what keeps the old breakdown and win in place.
    // An empty field throws here as well.
    const int bet = WholeBet(LineBet->GetText());
    // The member of the same name hides the free function, hence the namespace in front.
    const TestCalculation result = road_rush::CalCu(
        cells, lineCount, bet, pays, [] { return Random::Range(kLeastDrawnMultiplier, kMostDrawnMultiplier + 1); });
    mTextObject->SetText(result.text);
    MainUser().SetWinCredit(result.total);
}

// A bet that is no whole number ends with an error and leaves the total bet as it was.
void RoadRush_TestReult::ChangeValue() {
    const std::string& text = LineBet->GetText();
    if (text.empty()) return;
    // Called only for its throw. Once it passes, the free ChangeValue, which parses the same text
    // the same way, is sure to return a value to dereference.
    WholeBet(text);
    BetTotal->SetText(*road_rush::ChangeValue(LineCount->GetValue(), text));
}

}  // namespace gh::road_rush
