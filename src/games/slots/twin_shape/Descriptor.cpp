#include "base/Log.h"
#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/twin_shape/TwinShapeGame.h"
#include "rooms/DecoderSteps.h"
#include "slot/kit/HelpPages.h"

namespace gh::twin_shape {
namespace {

enum Part { kCells, kWholeScreen, kLineWins, kBonus, kJackpot, kFreeGame };
enum LineField { kLine, kCode, kOdds, kWin };
enum AwardField { kAwardOdds, kAwardWin };
enum ScreenField { kScreenKey, kScreenOdds, kScreenWin };

// Odds as whole numbers with thousands separators.
std::string OddsText(const RecordText& fields, int index) {
    return FormatNumber(std::trunc(fields.Number(index)), "N0");
}

std::string WholeScreenIcon(int key) {
    switch (key) {
        case kAllAnyKey: return "WholeScreenAny";
        case kAllSpaceKey: return "WholeScreenSpace";
        default: return fmt::format("Symbol{}", key / 10);
    }
}

// The line items of one group, up to the first that is empty. An item without its line, code or win still takes its
// row, left unfilled.
void ReadLines(HistoryStep& step, std::string_view group, const HistoryRow& row) {
    for (const RecordText& item : RecordText(group, ';').Entries(0)) {
        if (!item.Has(kLine) || !item.Has(kCode) || !item.Has(kWin)) {
            step.lines.push_back({.blank = true});
            continue;
        }
        const int line = std::clamp(item.Int(kLine), 1, static_cast<int>(std::ssize(kLines)));
        // The shape's picture names the line, the same from either end.
        step.lines.push_back(PayLineRow(kGrid, kLines, line, OddsText(item, kOdds), row, item.Number(kWin)));
    }
}

PayTable LinePays() {
    PayTable pays;
    const PayTable table = ServerPaysOr(kPays, Room().MagnificationForm, kServerTableFrom);
    for (int symbol = kFirstSymbol; symbol <= Wild; ++symbol) {
        for (int count = 3; count <= kGrid.Reels(); ++count) {
            pays.Set(symbol, count, table.Pay(symbol, count));
        }
    }
    return pays;
}

}  // namespace

// The game's managers are never written from here: the feature, its multiplier, its draws and the free game's
// counts all wait in the round store until the cells have come.
void DecodeRound(const GameData& round, bool draws) {
    decode::Credit(round);
    GameInfoGlobal& store = Round();
    const GameInfo& info = *round.gameInfo;
    store.LeftRollActor = 0;
    store.FreeGameRoundTotal = 0;
    store.FreeGameRound = 0;
    store.SubGameInfo = 0;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    const int action = info.FreeGameAction;
    if (action == static_cast<int>(Award::Jackpot) || action == static_cast<int>(Award::Bonus)) {
        store.SubGameInfo = action;
        store.LeftRollActor = info.LeftRollActor;
        if (action == static_cast<int>(Award::Bonus) && draws) {
            store.PlayerFightMove = decode::Sent(info.PlayerFightMove, "PlayerFightMove");
            LogInfo("共{}獎項", store.PlayerFightMove.size());
        }
    }
    // A bonus or jackpot game on a free spin keeps the free game's counts, so that it ends when the server's do.
    if (action == kFreeGameAction || store.SubGameInfo != 0) {
        store.FreeGameRoundTotal = info.FreeGameTotalRound;
        store.FreeGameRound = info.FreeGameRound;
    }
    decode::SentCells(round);
}

std::vector<HelpPage> Help(std::string_view prefix, int family) {
    const auto text = [prefix](std::string_view what) { return Tr(fmt::format("{}.{}", prefix, what)); };
    std::vector<int> top;
    for (int symbol = kFirstSymbol; symbol <= family; ++symbol) {
        top.push_back(symbol);
    }
    return {PayTablePage(LinePays, Tr("tws.help.pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("tws.help.wild")},
                          {top, Tr("tws.help.whole_screen"), text("whole_screen")},
                          {{kFirstSymbol}, Tr("tws.help.features"), text("features")}}),
            LinesPage(kGrid, kShapeLines, Tr("tws.help.lines"))};
}

// "cells;key_odds_win;line_code_odds_win,...;odds_win;code_win;total_played". A free spin's lines may come in
// groups between number signs. Each award of the detail is named by its picture alone.
HistoryRound ReadRecord(const HistoryRow& row, bool bareListNote) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(kFreeGame, '_');
    const RecordText jackpot = parts.Cut(kJackpot, '_');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    if (!free.Has(0) && jackpot.Has(kAwardWin)) {
        // The reels stood still: the jackpot game's mark takes the board's place.
        spin.board = {};
        spin.picture = PictureRow({"JackpotShow0"}, Tr("tws.jackpot_game"));
    }
    const RecordText groups = parts.Cut(kLineWins, free.Has(0) ? '#' : ';');
    for (int group = 0; group < groups.Count(); ++group) {
        ReadLines(spin, groups[group], row);
    }
    if (const RecordText screen = parts.Cut(kWholeScreen, '_'); screen.Has(kScreenWin)) {
        spin.lines.push_back({.icon = WholeScreenIcon(screen.Int(kScreenKey)),
                              .odds = OddsText(screen, kScreenOdds),
                              .win = screen.Number(kScreenWin)});
    }
    if (const RecordText bonus = parts.Cut(kBonus, '_'); bonus.Has(kAwardWin)) {
        spin.lines.push_back(
            {.icon = "BonusIcon", .odds = OddsText(bonus, kAwardOdds), .win = bonus.Number(kAwardWin)});
    }
    if (jackpot.Has(kAwardWin)) {
        spin.lines.push_back({.icon = "JackpotShow0", .win = jackpot.Number(1)});
    }
    HistoryRound round{.steps = {std::move(spin)}};
    NoteFreeSpin(round, free);
    if (bareListNote && free.Has(0)) round.listNote = fmt::format("{}-{}", free[0], free[1]);
    return round;
}

}  // namespace gh::twin_shape
