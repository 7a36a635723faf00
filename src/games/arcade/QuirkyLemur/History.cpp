#include "games/arcade/QuirkyLemur/History.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/arcade/QuirkyLemur/Rules.h"
#include "games/arcade/pairs/PairRecord.h"
#include "games/history/RecordText.h"

namespace gh::quirky_lemur {
namespace {

enum Field { kFirst, kSecond, kJackpot };

// An empty entry is monkey 0.
std::vector<int> Monkeys(const RecordText& parts, int field) {
    const RecordText entries = parts.Cut(field, ',');
    std::vector<int> monkeys;
    for (int entry = 0; entry < std::max(1, entries.Count()); ++entry) monkeys.push_back(entries.Int(entry));
    return monkeys;
}

bool Holds(const std::vector<int>& monkeys, int monkey) {
    return std::ranges::find(monkeys, monkey) != monkeys.end();
}

}  // namespace

RecordRank RankOf(const std::string& result) {
    const RecordText parts(result, ';');
    RecordRank rank{.first = Monkeys(parts, kFirst), .second = Monkeys(parts, kSecond)};
    if (rank.first.size() == 1 && rank.second.size() == 1 && rank.second[0] < rank.first[0]) {
        std::swap(rank.first[0], rank.second[0]);
    }
    std::ranges::sort(rank.first);
    std::ranges::sort(rank.second);
    rank.text = Join(rank.first, "") + "-" + Join(rank.second, "");
    return rank;
}

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordRank rank = RankOf(row.result);
    const int jackpot = RecordText(row.result, ';').Int(kJackpot);
    std::vector<int> winners;
    for (int pair = 0; pair < kPairs; ++pair) {
        const auto [x, y] = kPairMonkeys[pair];
        const bool wins = (Holds(rank.first, x) && (Holds(rank.first, y) || Holds(rank.second, y))) ||
                          (Holds(rank.first, y) && Holds(rank.second, x));
        if (wins) winners.push_back(pair);
    }

    // The detail has no picture: its head is the rank, the total odds and the tag, over the pairs' table.
    HistoryStep step{.total = HistoryTotal{row.totalBet, row.totalWin}};
    step.lines = pair_race::PairLines(row, winners, jackpot, "QL_Pair");
    int odds = 0;
    for (HistoryLine& line : step.lines) {
        const int multiplier = std::stoi(line.odds);
        // The stake is read, and the win worked, in single precision.
        if (line.bet) line.bet = static_cast<float>(*line.bet);
        if (line.lit && line.bet) {
            line.win = static_cast<float>(*line.bet) * static_cast<float>(multiplier) *
                       static_cast<float>(std::max(1, jackpot));
        }
        if (line.lit) odds += multiplier;
        if (jackpot > 0) line.odds += fmt::format(" ×{}", jackpot);
    }

    // The list shows the rank alone.
    HistoryRound round{.steps = {std::move(step)},
                       .note = rank.text,
                       .thumbnail = PictureRow({}, Phrase(rank.text)),
                       .listBare = true};
    // The total odds are written as the bare number.
    round.marks.push_back(Phrase(std::to_string(odds)));
    if (jackpot >= 1) {
        // The label and, beneath it, the multiple.
        round.marks.push_back(Phrase("Jackpot"));
        round.marks.push_back(Phrase(fmt::format("X{}", jackpot)));
    } else if (rank.first.size() > 1 || rank.second.size() >= 2) {
        round.marks.push_back(Phrase("Multiplex"));
    }
    return round;
}

}  // namespace gh::quirky_lemur
