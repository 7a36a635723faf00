#include "games/slots/FairwayRally/History.h"

#include "base/Numbers.h"
#include "core/Stores.h"
#include "games/history/SlotRecords.h"
#include "games/slots/FairwayRally/Rules.h"

namespace gh::fairway {
namespace {

// The pay table holds whole numbers, written plain: "2000".
std::string PayText(double pay) {
    return FormatNumber(pay);
}

constexpr int kFirstAnimalAward = 地鼠 * 10;
constexpr float kDetailLine = 120;  // of the detail's rows

// The seated room's pay table, as the server sent it; ours where it has no such award.
double RoomRate(int award) {
    const auto sent = Room().MagnificationForm.find(award);
    return sent == Room().MagnificationForm.end() ? AwardRate(award) : sent->second;
}

// An animal's run, among the lines or on its own: its picture and the reels it lay on, "× 3", with neither odds nor
// bet.
HistoryLine AnimalRow(int award, double win) {
    return {.icon = fmt::format("Symbol{}", award / 10), .label = Phrase(fmt::format("× {}", award % 10)), .win = win};
}

// An award on a line: the line's picture alone, the room's pay of the award, the bet and the win; an animal's run as
// one on its own.
HistoryLine AwardRow(int line, int award, double bet, double win) {
    if (award >= kFirstAnimalAward) return AnimalRow(award, win);
    return {.path = RowsOf(FiveByThree(), FairwayLines().at(line - 1)),
            .odds = PayText(RoomRate(award)),
            .bet = bet,
            .win = win};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin{.board = HistoryBoard::Of(parts.Cut(0, ',').Ints(), kReels, 3)};
    spin.lineHeight = kDetailLine;
    // Room for every place of the line awards, the two fields read as one list with a "," between them, and of the
    // straights: an empty field is a place of its own.
    const auto places = [&parts](int field) { return std::max(parts.Cut(field, ',').Count(), 1); };
    spin.tableLength = static_cast<float>(places(1) + places(2) + places(3)) * kDetailLine;
    const double lineBet = ParseDouble(row.bet).value_or(0);
    // The line awards' two fields read as one list, whose empty entries are passed over.
    for (int field : {1, 2}) {
        const RecordText awards = parts.Cut(field, ',');
        for (int index = 0; index < awards.Count(); ++index) {
            if (!awards.Has(index)) continue;
            const RecordText entry = awards.Cut(index, '_');
            spin.lines.push_back(AwardRow(entry.Int(0), entry.Int(1), lineBet, entry.Number(2)));
        }
    }
    // A straight is shown on the first line, on the bet of every line played.
    const double allLines = lineBet * ParseDouble(row.lines).value_or(0);
    for (const RecordText& entry : parts.Entries(3)) {
        spin.lines.push_back(AwardRow(1, entry.Int(0), allLines, entry.Number(1)));
    }
    return {.steps = {spin}};
}

}  // namespace gh::fairway
