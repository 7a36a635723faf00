#include "games/arcade/GrandGallop/History.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/arcade/GrandGallop/Rules.h"
#include "games/arcade/pairs/PairRecord.h"
#include "games/history/RecordText.h"

namespace gh::grand_gallop {
namespace {

enum Part { kFirst, kSecond, kJackpot };

std::vector<int> Horses(const RecordText& parts, int part) {
    std::vector<int> horses = parts.Cut(part, ',').Ints();
    std::erase(horses, 0);
    std::ranges::sort(horses);
    return horses;
}

// The second places as the record writes them, where an empty field still counts one horse, numbered 0.
std::vector<int> SecondAsWritten(const RecordText& parts) {
    const RecordText list = parts.Cut(kSecond, ',');
    std::vector<int> horses;
    for (int index = 0; index < std::max(list.Count(), 1); ++index) horses.push_back(list.Int(index));
    std::ranges::sort(horses);
    return horses;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const std::vector<int> first = Horses(parts, kFirst), second = Horses(parts, kSecond);
    const int jackpot = parts.Int(kJackpot);
    const std::vector<int> winners = WinningPairs(first, second);

    // The list shows the pair of the first of each place, as the players call the result; with two first and no
    // second, the pair of the two first.
    std::vector<std::string> pictures;
    const auto shownPair = first.empty() ? std::nullopt : PairOf(first[0], second.empty() ? first.back() : second[0]);
    if (shownPair) pictures.push_back(fmt::format("GG_Pair{}", *shownPair));
    // The totals line has only the total stake, written even when it is 0, and the total win.
    HistoryStep step{.total = HistoryTotal{.bet = row.totalBet, .win = row.totalWin, .zeroBetShown = true, .odds = ""}};

    step.lines = pair_race::PairLines(row, winners, jackpot, "GG_Pair");
    // The picture is the list's alone: the detail is the table of the pairs, with the dead heat and the jackpot
    // multiple as badges over it.
    HistoryRound round{.steps = {std::move(step)}, .thumbnail = PictureRow(pictures), .marksInDetail = true};
    // A tie in either place: three horses or more placed, with the placings as "first-second". A record without
    // second places ends in "-0".
    if (const std::vector<int> placedSecond = SecondAsWritten(parts); first.size() + placedSecond.size() >= 3) {
        round.marks.push_back(Tr("gallop.dead_heat", Join(first, ",") + "-" + Join(placedSecond, ",")));
    }
    if (jackpot >= 1) round.marks.push_back(Phrase(fmt::format("JP X {}", jackpot)));
    return round;
}

}  // namespace gh::grand_gallop
