#include "games/slots/PrairieBison/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/PrairieBison/Rules.h"

namespace gh::prairie_bison {
namespace {

enum Part { kCells = 0, kWins = 1, kRespin = 2, kJackpot = 3, kFree = 4 };
enum LineField { kNumber = 0, kKey = 1, kOdds = 2, kWin = 3, kTimes = 4 };
enum RespinField { kWidth = 0, kFirstReel = 1, kArt = 2, kRespins = 3 };

// The frames and their colours are the reels' own in play: the rope round held reels, the free game's round its reel.
constexpr Color kRopeColor = Rgb(0xE8C07A);
constexpr Color kFreeFrameColor = Rgb(0xFFB347);
// The list's small reels stand this much higher over the free game's counts and the respin's mark.
constexpr float kMarkedBoardRise = 14.5f;
constexpr float kRespinMarkX = 44.5f;
constexpr float kRespinTitleAlone = 1.8f;

// A bonus and a Buffalo_B stand out over their neighbours, as on the reels.
Vec2 PictureScale(int symbol) {
    if (symbol == Buffalo_B) return {1.3f, 1.3f};
    if (symbol == Bonus) return {1.3f, 2};
    return {1, 1};
}

// The great buffalo over the run of reels it holds, with the wild's mark when it came of Buffalo_B; or else, in a
// free game, its frame round the middle reel.
std::optional<HistoryCover> CoverOf(const RecordText& respin, bool freeSpin) {
    const int width = respin.Int(kWidth);
    if (width > 1) {
        const int first = respin.Int(kFirstReel);
        const int reel = first >= 1 && first <= kAllReels - 1 ? first - 1 : 0;
        return HistoryCover{.reel = std::min(reel, kAllReels - std::min(width, kAllReels)),
                            .reels = std::min(width, kAllReels),
                            .frame = "Slot_HoldFrame",
                            .frameColor = kRopeColor,
                            .figure = "HerdB",
                            .mark = respin.Int(kArt) == Buffalo_B ? fmt::format("Symbol{}", Buffalo_B) : ""};
    }
    if (freeSpin) {
        return HistoryCover{
            .reel = kMiddleReel, .frame = "Slot_HoldFrame", .frameColor = kFreeFrameColor, .figure = "HerdB"};
    }
    return std::nullopt;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(kFree, '_');
    const RecordText respin = parts.Cut(kRespin, '_');
    const bool bigWild = respin.Has(kWidth) && respin[kWidth] != "1";
    const bool respins = respin.Has(kRespins) && respin[kRespins] != "0";
    // The buffalo of the respin part decides the line rows' big-wild mark, where the part is there.
    const int art = respin.Int(kArt);

    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    const std::vector<int> symbols = parts.Cut(kCells, ',').Ints();
    for (std::size_t cell = 0; cell < std::min(spin.board.cells.size(), symbols.size()); ++cell) {
        spin.board.cells[cell].scale = PictureScale(symbols[cell]);
    }
    for (const RecordText& entry : parts.Entries(kWins)) {
        if (!entry.Has(kNumber) || !entry.Has(kKey) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            continue;  // an entry short of its values has no row; the list goes on
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(kLines)));
        HistoryLine paid = PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin));
        const int times = entry.Int(kTimes);
        bool marked = times >= 2;
        if (times >= 2) {
            paid.label = fmt::format("X{}", times);
        }
        if (art == Buffalo_B || art == Buffalo_A) {
            marked = art == Buffalo_B;
        }
        if (marked) {
            paid.badges.push_back(fmt::format("Symbol{}", static_cast<int>(Buffalo_B)));
        }
        spin.lines.push_back(std::move(paid));
    }
    const RecordText jackpot = parts.Cut(kJackpot, ',');
    if (jackpot.Has(0)) {
        spin.lines.push_back({.label = Tr("pb.grand"), .win = jackpot.Number(0)});
    }

    const bool freeSpin = free.Has(1) && free[1] != "0";
    // The total of a free spin or of a round with a respin has no bet of its own.
    double won = 0;
    for (const HistoryLine& line : spin.lines) {
        won += line.win.value_or(0);
    }
    if (won > 0) {
        const bool betless = freeSpin || respins;
        spin.total = HistoryTotal{.bet = betless ? 0 : row.totalBet, .win = won, .zeroBetShown = !betless};
    }

    if (const std::optional<HistoryCover> cover = CoverOf(respin, free.Has(0) && freeSpin)) {
        spin.board.covers.push_back(*cover);
    }

    // The list leaves the cells under a frame to it; the detail shows them too.
    HistoryBoard listed = spin.board;
    for (std::size_t cell = 0; cell < std::min(listed.cells.size(), symbols.size()); ++cell) {
        if (symbols[cell] == Buffalo_Wild) listed.cells[cell] = {};
    }
    // The detail writes the free game's counts in brackets as its title, the list without.
    if (free.Has(0)) {
        spin.title = fmt::format("({}-{})", free[0], free[1]);
    }
    // The reels keep their one background in a free spin too: its frame round the middle reel tells it.
    HistoryRound round{.steps = {spin}};
    round.thumbnail = [listed = std::move(listed)](Node& area) { DrawHistoryBoard(area, listed); };
    if (free.Has(0)) {
        round.listNote = fmt::format("{}-{}", free[0], free[1]);
    }
    // The detail's respin title stands over the middle of the board, larger where no free game's counts stand above.
    if (bigWild && respin[kRespins] != "0") {
        round.marks.push_back(Tr("pb.history.respin"));
        round.detailMarksScale = free.Has(0) ? 1 : kRespinTitleAlone;
    }
    // Under the small reels, which rise to make room for them: the respin's mark to the right of the middle, with the
    // free game's counts before it, or alone in the middle.
    round.listMarksUnder = true;
    round.listMarkX = kRespinMarkX;
    if (!round.listNote.empty() || !round.marks.empty()) round.listInset = kMarkedBoardRise;
    return round;
}

}  // namespace gh::prairie_bison
