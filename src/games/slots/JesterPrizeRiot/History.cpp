#include "games/slots/JesterPrizeRiot/History.h"

#include "base/Numbers.h"
#include "core/Stores.h"
#include "games/history/SlotRecords.h"
#include "games/slots/JesterPrizeRiot/Rules.h"

namespace gh::jester_prize_riot {
namespace {

enum Part { kCells, kValues, kWins, kFreeGame };
enum FreeField { kType, kScatters, kTotal, kPlayed };
constexpr int kBoughtType = 2;
constexpr double kTenths = 10;
constexpr const char* kSilverFrame = "SilverFrame";
constexpr const char* kGoldenFrame = "GoldenFrame";
constexpr float kStrongroomIconScale = 0.8f;
// The frame stands this much below the value written over it, in a picture of the detail's height.
constexpr float kStrongroomIconDrop = 4;
constexpr float kDetailIconHeight = 58;
// The lines' table allows this much for each win entry, and this much more under them.
constexpr float kDetailLine = 112;
constexpr float kRoomUnderLines = 336;
// A total from this amount is written smaller.
constexpr double kLargeTotal = 1'000'000;
constexpr float kLargeTotalScale = 0.8f;
// The list's row of a free spin lifts its cells a little, over its counts.
constexpr float kFreeRowRise = 10.7f;

// The free game's multiplier, as the lines and the detail's board show it.
std::string MultiplierPicture(int multiplier) {
    return fmt::format("Times{}", multiplier);
}

// The strongroom's line takes the silver frame of the board's cells as its picture, a little below its place, and
// writes its value in white over it, where the frame's middle would stand.
HistoryLine ReadStrongroom(const RecordText& entry) {
    return {.icon = kSilverFrame,
            .iconScale = kStrongroomIconScale,
            .iconShift = {0, -kStrongroomIconDrop},
            .iconText = "x" + FormatNumber(entry.Number(kWaysOdds) / kTenths),
            .iconTextHeight = kStrongroomIconDrop / kDetailIconHeight,
            .iconTextColor = kWhite,
            .odds = entry[kWaysCount],
            .win = entry.Number(kWaysWin),
            .winWidth = HistoryWinWidth(entry.Number(kWaysWin))};
}

// "x3   NUM:12": three reels, twelve ways.
HistoryLine ReadWays(const RecordText& entry, const HistoryRow& row) {
    HistoryLine line = WaysRow(entry, row);
    line.label = fmt::format("x{}   NUM:{}", entry.Int(kWaysKey) % 10, entry.Int(kWaysCount));
    line.odds = FormatNumber(entry.Number(kWaysOdds));
    line.winWidth = HistoryWinWidth(entry.Number(kWaysWin));
    return line;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(kFreeGame, '_');
    const int multiplier = MultiplierFor(free.Int(kScatters));

    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    spin.tableLength = ListedLength(parts, {kWins}, kDetailLine) + kRoomUnderLines;
    const RecordText values = parts.Cut(kValues, ',');
    for (int cell = 0; cell < std::ssize(spin.board.cells); ++cell) {
        if (const double value = values.Number(cell) / kTenths; value > 0) {
            spin.board.cells[cell].overlay = ExBonusOf(value) == JPR_ExBonus::Normal ? kSilverFrame : kGoldenFrame;
            spin.board.cells[cell].text = "X" + FormatNumber(value);
        }
    }
    for (const RecordText& entry : parts.Entries(kWins)) {
        HistoryLine line = entry.Int(kWaysKey) == kStrongroomKey ? ReadStrongroom(entry) : ReadWays(entry, row);
        if (multiplier > 0 && free.Int(kPlayed) != 0) {
            line.badges.push_back(MultiplierPicture(multiplier));
        }
        spin.lines.push_back(std::move(line));
    }
    double won = 0;
    for (const HistoryLine& line : spin.lines) won += line.win.value_or(0);
    if (won > 0) {
        spin.total =
            HistoryTotal{.bet = row.totalBet, .win = won, .winScale = won >= kLargeTotal ? kLargeTotalScale : 1};
    }

    HistoryRound round{.steps = {spin}};
    if (free.Has(kType)) {
        round.listRise = kFreeRowRise;
        NoteFreeSpin(round, free, kTotal);
        // A free spin's board stands on the same plate as any other.
        round.free = false;
        if (free.Int(kType) == kBoughtType) {
            round.marks.push_back(Tr("history.bought"));
        }
        // The list's row has the counts and the bought mark; the multiplier's picture is the detail's alone.
        if (multiplier > 0) {
            round.detailMarkPictures.push_back(MultiplierPicture(multiplier));
        }
    }
    return round;
}

namespace {

bool& FreeGameAsked() {
    static bool asked = false;
    return asked;
}

}  // namespace

void NoteFreeGameAsked() {
    FreeGameAsked() = Round().FreeGameAction;
}

// The spin counts are read as the page is drawn: the records after the newest that share its serial number, up to as
// many as the free game has still to play.
bool IsUnplayedFreeSpin(const std::vector<HistoryRow>& page, int index) {
    const auto sharesSerial = [&page](const HistoryRow& row) { return row.serialNO == page.front().serialNO; };
    if (!FreeGameAsked() || Round().FreeGameRoundTotal == 0 || index == 0 || !sharesSerial(page.at(index))) {
        return false;
    }
    return index <= std::ranges::count_if(page, sharesSerial) - 1 - Round().FreeGameRound;
}

}  // namespace gh::jester_prize_riot
