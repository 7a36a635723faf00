#include <cmath>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/history/SlotRecords.h"
#include "games/slots/side_bonus/SideBonusGame.h"
#include "rooms/DecoderSteps.h"
#include "slot/kit/HelpPages.h"

namespace gh::side_bonus {
namespace {

enum LineField { kNumber = 0, kOdds = 2, kWin = 3, kWilds = 4 };
enum SideField { kSideKey = 0, kSideWin = 1 };
enum ScatterField { kScatterKey = 0, kScatterOdds = 1, kScatterWin = 2 };
enum Part { kCells, kLineWins, kLeft, kRight, kScatters, kFreeGame };

// A line entry of all its fields, each empty or a number that can stand there: a line the game has, whole odds and a
// wild flag.
bool Readable(const RecordText& entry) {
    if (entry.Count() <= kWilds) return false;
    const auto whole = [&entry](int field, double low, double high) {
        if (!entry.Has(field)) return true;
        const std::optional<double> number = ParseDouble(entry[field]);
        return number && *number == std::floor(*number) && *number >= low && *number <= high;
    };
    constexpr double kAny = 1e15;
    return whole(kNumber, 1, static_cast<double>(std::ssize(kLines))) && whole(kOdds, -kAny, kAny) &&
           whole(kWilds, -kAny, kAny) && (!entry.Has(kWin) || ParseDouble(entry[kWin]));
}

// A figure that is a whole number.
std::optional<int> WholeNumber(const std::string& text) {
    const std::optional<double> number = ParseDouble(text);
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

// False where the reading stops at a figure that is no number.
bool ReadSide(HistoryStep& spin, const RecordText& side, int symbol, const RecordReading& reading) {
    if (!side.Has(kSideKey) || !side.Has(kSideWin)) return true;
    const std::optional<int> key = WholeNumber(side[kSideKey]);
    const std::optional<double> win = ParseDouble(side[kSideWin]);
    if (reading.stopsAtUnreadableEntry && (!key || !win)) return false;
    const int count = (reading.stopsAtUnreadableEntry ? *key : side.Int(kSideKey)) - PayKey(symbol, 0);
    spin.lines.push_back(SymbolCountRow(symbol,
                                        reading.sideCountAsRecorded ? count : std::clamp(count, 0, kMostBonusSymbols),
                                        "-", side.Number(kSideWin)));
    return true;
}

// False where the reading stops at a figure that is no number.
bool ReadScatters(HistoryStep& spin, const RecordText& scatters, const std::string& suffix,
                  const RecordReading& reading) {
    if (!reading.stopsAtUnreadableEntry) {
        if (scatters.Has(kScatterWin) && scatters.Int(kScatterKey) - PayKey(Scatter, 0) > 1) {
            spin.lines.push_back(SymbolCountRow(Scatter, scatters.Int(kScatterKey) - PayKey(Scatter, 0),
                                                scatters[kScatterOdds] + suffix, scatters.Number(kScatterWin)));
        }
        return true;
    }
    if (!scatters.Has(kScatterKey)) return true;
    const std::optional<int> key = WholeNumber(scatters[kScatterKey]);
    if (!key) return false;
    if (*key - PayKey(Scatter, 0) <= 1) return true;
    const std::optional<int> odds = WholeNumber(scatters[kScatterOdds]);
    const std::optional<double> win = ParseDouble(scatters[kScatterWin]);
    if (!odds || !win) return false;
    spin.lines.push_back(SymbolCountRow(Scatter, *key - PayKey(Scatter, 0), fmt::format("{}", *odds) + suffix, *win));
    return true;
}

}  // namespace

// The sides' values and wins come in the jackpot fields.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    GameInfoGlobal& store = Round();
    store.LBonus = round.gameInfo->JpGrand;
    store.RBonus = round.gameInfo->JpMajor;
    store.LBonusWin = round.gameInfo->JpMinor;
    store.RBonusWin = round.gameInfo->JpMini;
    decode::LogFreeGame(round);
    decode::FreeGame(round, decode::kCounting);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

std::vector<HelpPage> Help(ServerTableSizes sizes, std::string_view prefix) {
    const auto pays = [sizes] { return SideBonusCalculator(Room().MagnificationForm, sizes).Pays(); };
    const auto text = [prefix](std::string_view what) { return Tr(fmt::format("{}.{}", prefix, what)); };
    return {PayTablePage(pays, Tr("slot.help.line_and_scatter_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), text("wild")},
                          {{Scatter}, Tr("slot.scatter"), text("scatter")},
                          {{L_Bonus, R_Bonus}, Tr("sbn.sides"), Tr("sbn.sides.text", kMostBonusSymbols)}}),
            LinesPage(kGrid, kLines)};
}

// "cells;line_key_odds_win_wilds,...;left key_win;right key_win;scatter key_odds_win;total_played"
HistoryRound ReadRecord(const HistoryRow& row, RecordReading reading) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(kFreeGame, '_');
    // A free spin's odds read so, under the odds of its lines and scatters.
    const std::string suffix = free.Has(0) && free[1] != "0" ? "\nFree × 3" : "";
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    spin.lineHeight = reading.lineHeight;
    if (reading.linePitch > 0) {
        spin.tableLength = ListedLength(parts, {kLineWins}, reading.linePitch) + reading.roomBeyondLines;
    }
    const auto endPage = [&spin, &free, &reading] {
        spin.untotalled = true;
        HistoryRound round{.steps = {spin}};
        NoteFreeSpin(round, free);
        if (!round.note.empty()) round.listNoteRise = reading.freeBoardRise;
        return round;
    };
    for (const RecordText& entry : parts.Entries(kLineWins)) {
        if (reading.stopsAtUnreadableEntry && !Readable(entry)) return endPage();
        // An entry that lacks a field still takes its row, left blank, and the lines after it follow.
        if (!entry.Has(kNumber) || !entry.Has(kOdds) || !entry.Has(kWin) || !entry.Has(kWilds)) {
            if (!reading.stopsAtUnreadableEntry) spin.lines.emplace_back();
            continue;
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(kLines)));
        // Where the game reads the entry as figures, its odds are written as a whole number.
        const std::string odds =
            reading.stopsAtUnreadableEntry ? fmt::format("{}", *WholeNumber(entry[kOdds])) : entry[kOdds];
        HistoryLine paid = PayLineRow(kGrid, kLines, line, odds + suffix, row, entry.Number(kWin));
        if (entry.Int(kWilds) >= 1 && reading.wildMarksDoubledLines) {
            paid.label = Phrase("X2");
            paid.badges.push_back(fmt::format("Symbol{}", int{Wild}));
            paid.badgesUnderIcon = reading.wildUnderLine;
        } else if (entry.Int(kWilds) >= 1) {
            paid.badges.push_back("Times2");
        }
        spin.lines.push_back(std::move(paid));
    }
    if (!ReadScatters(spin, parts.Cut(kScatters, '_'), suffix, reading) ||
        !ReadSide(spin, parts.Cut(kLeft, '_'), L_Bonus, reading) ||
        !ReadSide(spin, parts.Cut(kRight, '_'), R_Bonus, reading)) {
        return endPage();
    }
    // A round that only a side bonus paid has no bet of its own to show; one that won nothing has no total row.
    if (!parts.Has(kLineWins) && (parts.Has(kLeft) || parts.Has(kRight))) {
        double total = 0;
        for (const HistoryLine& line : spin.lines) {
            total += line.win.value_or(0);
        }
        if (total > 0) {
            spin.total = HistoryTotal{.win = total};
        }
    }

    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, free);
    if (!round.note.empty()) round.listNoteRise = reading.freeBoardRise;
    return round;
}

}  // namespace gh::side_bonus
