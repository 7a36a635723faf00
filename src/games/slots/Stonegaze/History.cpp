#include "games/slots/Stonegaze/History.h"

#include "base/Numbers.h"
#include "core/store/SysPlayerController.h"
#include "games/history/SlotRecords.h"
#include "games/slots/Stonegaze/Rules.h"

namespace gh::stonegaze {
namespace {

enum Piece { kCellsPiece, kCashPiece, kJackpotsPiece, kAwardsPiece, kLevelPiece, kFreePiece };
enum FreeField { kFreeKind, kFreeTotal = 2 };

constexpr float kCaptionedBoardRise = 10.7f;  // of the list's reel picture, beside a free game's caption
constexpr int kLastGemCode = 50;              // the gems' ways codes; their pictures are drawn larger in the table
constexpr float kGemScale = 1.25f;
// The box that a cell's cash or jackpot is written on, low over the symbol.
constexpr Vec2 kBoxShift{0, -0.24f};

// Where the box's text is drawn narrower as the amount grows long: in the list's small reels from 8 characters, in the
// detail's large ones from 9. The widths, from the shortest amount that is narrowed.
constexpr std::array kListBoxWidths{5 / 6.f, 4 / 6.f, 3 / 6.f, 2 / 6.f};
constexpr std::array kDetailBoxWidths{0.8f, 0.6f, 0.4f, 0.2f};
constexpr int kListBoxNarrowFrom = 8;
constexpr int kDetailBoxNarrowFrom = 9;

// The value-box total on its box, smaller as it grows long: from 6 characters, by a tenth a character down to 0.4.
float BoxTotalScale(const std::string& text) {
    constexpr int kNarrowFrom = 6;
    constexpr float kSmallest = 0.4f;
    const auto length = static_cast<int>(std::ssize(DecodeUtf8(text)));
    return length < kNarrowFrom ? 1 : std::max(kSmallest, 0.8f - 0.1f * static_cast<float>(length - kNarrowFrom));
}

std::string PictureOf(int symbol, int level) {
    return symbol == Stonegaze && level > 1 ? fmt::format("Symbol{}", 13 + level - 2) : fmt::format("Symbol{}", symbol);
}

std::string JackpotPicture(int kind) {
    return fmt::format("HistoryJackpot{}", kind);
}

template <std::size_t N>
float BoxWidth(const std::string& text, int narrowFrom, const std::array<float, N>& widths) {
    const auto length = std::ssize(DecodeUtf8(text));
    return length < narrowFrom ? 1 : widths[std::min<std::size_t>(length - narrowFrom, N - 1)];
}

// The reels at the heights they had, with the cash and the jackpot boxes on their cells; the cash is written whole, as
// every other amount of the records.
HistoryBoard BoardOf(const RecordText& parts, bool large) {
    const std::vector<int> cells = parts.Cut(kCellsPiece, ',').Ints();
    const RecordText cash = parts.Cut(kCashPiece, ',');
    const std::vector<int> jackpots = parts.Cut(kJackpotsPiece, ',').Ints();
    const int level = parts.Int(kLevelPiece);
    const Heights heights = HeightsOf(cells);
    HistoryBoard board{.heights = {heights.begin(), heights.end()}};
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < heights[reel]; ++row) {
            const int cell = kGrid.Cell(reel, row);
            HistoryCell& shown = board.cells.emplace_back();
            shown.sprite = cell < std::ssize(cells) ? PictureOf(cells[cell], level) : "";
            shown.overlayShift = kBoxShift;
            if (const double value = cash.Number(cell); value > 0) {
                shown.overlay = "HistoryCashBox";
                shown.text = HistoryText(value);
                shown.textWidth = large ? BoxWidth(shown.text, kDetailBoxNarrowFrom, kDetailBoxWidths)
                                        : BoxWidth(shown.text, kListBoxNarrowFrom, kListBoxWidths);
            }
            if (const Stonegaze_Jackpot kind = JackpotAt(jackpots, cell); kind != Stonegaze_Jackpot::None) {
                shown.overlay = JackpotPicture(static_cast<int>(kind) - 1);
                shown.text.clear();
            }
        }
    }
    return board;
}

// The cash boxes' total writes its amount on the box; a jackpot shows its own picture; a ways win its reels and its
// ways.
HistoryLine ReadAward(const RecordText& entry, const HistoryRow& row) {
    const int code = entry.Int(kWaysKey);
    const double win = entry.Number(kWaysWin);
    HistoryLine line;
    if (code == kCashCode) {
        line = {.icon = "HistoryCashBox", .iconText = HistoryText(win), .iconTextColor = kWhite, .win = win};
        line.iconTextScale = BoxTotalScale(line.iconText);
    } else if (code == kMiniCode || code == kMiniCode + 10 || code == kMiniCode + 20 || code == kMiniCode + 30) {
        line = {.icon = JackpotPicture((code - kMiniCode) / 10 + 1), .win = win};
    } else {
        line = WaysRow(entry, row);
        line.iconScale = code <= kLastGemCode ? kGemScale : 1;
        line.label = fmt::format("x{}", code % 10);
        line.count = fmt::format("NUM:{}", entry.Int(kWaysCount));
        line.odds = fmt::format("{}", entry.Number(kWaysOdds));
    }
    line.winWidth = HistoryWinWidth(win);
    return line;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin{.board = BoardOf(parts, true)};
    // The awards are listed from the last written to the first: the cash and the jackpots above the ways. The first
    // empty entry met ends the list, so a trailing "," lists none. One without its code or its win takes an empty row
    // and counts for nothing.
    const RecordText awards = parts.Cut(kAwardsPiece, ',');
    double won = 0;
    for (int index = awards.Count() - 1; index >= 0 && awards.Has(index); --index) {
        const RecordText fields(awards[index], '_');
        if (!fields.Has(kWaysKey) || !fields.Has(kWaysWin)) {
            spin.lines.push_back({.blank = true});
            continue;
        }
        spin.lines.push_back(ReadAward(fields, row));
        won += fields.Number(kWaysWin);
    }
    if (won > 0) spin.total = HistoryTotal{.bet = row.totalBet, .win = won, .winWidth = HistoryWinWidth(won)};
    HistoryRound round{.steps = {spin}};
    round.thumbnail = [board = BoardOf(parts, false)](Node& area) { DrawHistoryBoard(area, board); };
    const RecordText free = parts.Cut(kFreePiece, '_');
    if (free.Has(kFreeTotal + 1)) {
        NoteFreeSpin(round, free, kFreeTotal);
        round.listNoteRise = kCaptionedBoardRise;
    }
    // A free game's round and a bought one are drawn on the usual plate; the detail gives a round of another kind a
    // plate of its own.
    round.free = false;
    if (free.Has(kFreeKind) && free[kFreeKind] != "1" && free[kFreeKind] != "2") round.steps.front().free = true;
    if (free.Has(kFreeKind) && free[kFreeKind] == "2") round.marks.push_back(Tr("history.bought"));
    return round;
}

}  // namespace gh::stonegaze
