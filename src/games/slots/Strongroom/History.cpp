#include "games/slots/Strongroom/History.h"

#include "core/ui/Look.h"
#include "games/history/HistoryPictures.h"
#include "games/history/SlotRecords.h"
#include "games/slots/Strongroom/Rules.h"

namespace gh::strongroom {
namespace {

enum Field { kCells, kLineWins, kBonusBoards, kBonusLines, kBought };
enum LineWin { kMainLine, kMainUnread, kMainOdds, kMainWin };
enum BonusLine { kLine, kKey, kOdds, kWin, kWilds };
enum BonusBoard { kBoardUnread, kBoardCells, kBoardKind };

// The wheel's awards as a bonus board notes them: the four wild multipliers, both wins doubled, and a spin more.
constexpr int kWinsDoubled = 5;
constexpr int kSpinAgain = 6;

std::string Odds(double odds) {
    return FormatNumber(odds, "N0");
}

// An entry fills its line only when its first two fields and its win are there; otherwise its line stands empty, and
// adds nothing to the total.
bool Fills(const RecordText& entry, int first, int second, int win) {
    return entry.Has(first) && entry.Has(second) && entry.Has(win);
}

// A bonus line that its wilds made, or that the doubled wins paid, is marked by the wheel's award and priced by the
// game's own table; the wilds' award is counted by its wilds.
HistoryLine BonusLineRow(const RecordText& win, int kind, const HistoryRow& row) {
    if (!Fills(win, kLine, kKey, kWin)) {
        return {.blank = true};
    }
    HistoryLine line = PayLineRow(kGrid, kLines, win.Int(kLine), Odds(win.Number(kOdds)), row, win.Number(kWin));
    if (win.Int(kWilds) <= 0 && kind != kWinsDoubled) {
        return line;
    }
    const int key = win.Int(kKey);
    line.odds = Odds(kPays.Pay(key / 10, key % 10));
    if (kind >= 1 && kind < kWinsDoubled) {
        line.badges.push_back(fmt::format("Symbol{}", static_cast<int>(Wildx2) + kind - 1));
        line.label = Phrase(fmt::format("╳{}", win.Int(kWilds)));
    } else if (kind == kWinsDoubled) {
        line.badges.push_back("HistoryWinsDoubled");
    }
    return line;
}

// The list's main board and wheel boards, two by two, each under its title at its own place (0 the main board's, 1 to
// 3 the wheels'); a bought game's on the bought colour.
HistoryPainter TitledBoards(std::vector<HistoryBoard> boards, std::vector<Phrase> titles, std::vector<int> places,
                            bool bought) {
    return [boards = std::move(boards), titles = std::move(titles), places = std::move(places), bought](Node& area) {
        constexpr float kTitleShare = 0.26f;  // of a board's place
        const Vec2 half = area.size * 0.5f;
        for (int board = 0; board < std::ssize(boards); ++board) {
            const int number = places[board];
            const Vec2 at{(number % 2 == 0 ? -0.5f : 0.5f) * half.x, (number < 2 ? 0.5f : -0.5f) * half.y};
            Node& place = AddNode(area, fmt::format("Board{}", number), at, half * 0.96f);
            const float strip = place.size.y * kTitleShare;
            const Vec2 boardSize{place.size.x, place.size.y - strip};
            DrawHistoryBoard(AddNode(place, "Cells", {0, -strip / 2}, boardSize), boards[board], bought);
            look::AddLabel(place, "Title", titles[board], {0, boardSize.y / 2}, {place.size.x, strip},
                           look::kGoldValue.Sized(strip * 0.85f));
        }
    };
}

// A bought record's total bet is its price, a hundred total bets, whatever the room's multiple.
constexpr double kPriceInTotalBets = 100;

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const bool bought = parts.Cut(kBought, '_').Count() > 1;
    HistoryStep base = BoardStep(parts, kCells, kGrid);
    for (const RecordText& win : parts.Entries(kLineWins)) {
        base.lines.push_back(
            Fills(win, kMainLine, kMainUnread, kMainWin)
                ? PayLineRow(kGrid, kLines, win.Int(kMainLine), Odds(win.Number(kMainOdds)), row, win.Number(kMainWin))
                : HistoryLine{.blank = true});
    }
    HistoryRound round;
    round.steps.push_back(std::move(base));

    const RecordText boards = parts.Cut(kBonusBoards, '/');
    const RecordText lines = parts.Cut(kBonusLines, '/');
    // Each wheel's board keeps its wheel's place in the list's row, whatever the wheels before it hold.
    std::vector<int> places{0};
    for (int spin = 0; spin < boards.Count(); ++spin) {
        const RecordText board = boards.Cut(spin, ':');
        if (!board.Has(kBoardCells)) {
            continue;
        }
        const int kind = std::clamp(board.Int(kBoardKind), 0, kSpinAgain);
        HistoryStep step{.title = fmt::format("Wheel_{}", spin + 1),
                         .board = HistoryBoard::Of(board.Cut(kBoardCells, ',').Ints(), kGrid.Reels(), kGrid.MaxRows())};
        for (const RecordText& win : lines.Cut(spin, ':').Entries(1)) {
            step.lines.push_back(BonusLineRow(win, kind, row));
        }
        round.steps.push_back(std::move(step));
        places.push_back(spin + 1);
    }
    // With wheels, a bought game's main board is titled too and every board takes the bought colour; without, the
    // board is drawn as any other. The titles, the colours and the detail's buy arrow are all that mark a bought game.
    const bool wheels = round.steps.size() > 1;
    if (bought && wheels) {
        round.steps[0].title = "Wheel";
        round.free = true;
        // The detail's buy arrow.
        round.detailMarks.push_back(Tr("history.bought"));
    }
    if (bought) {
        TotalBought(round, row.totalBet, kPriceInTotalBets);
    }
    // The list shows the main board and the wheels' together, each under its title.
    if (wheels) {
        std::vector<HistoryBoard> boards;
        std::vector<Phrase> titles;
        for (const HistoryStep& step : round.steps) {
            boards.push_back(step.board);
            titles.push_back(step.title);
        }
        round.thumbnail = TitledBoards(std::move(boards), std::move(titles), std::move(places), round.free);
    }
    // A wheel's list ends in a total of its own when it won, without a bet, in a bought game too.
    for (auto wheel = round.steps.begin() + 1; wheel != round.steps.end(); ++wheel) {
        double win = 0;
        for (const HistoryLine& line : wheel->lines) {
            win += line.win.value_or(0);
        }
        wheel->total = win > 0 ? std::optional(HistoryTotal{.win = win}) : std::nullopt;
    }
    return round;
}

}  // namespace gh::strongroom
