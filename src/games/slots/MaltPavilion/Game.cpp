#include <array>

#include "base/Numbers.h"
#include "games/history/HistoryPictures.h"
#include "games/history/SlotRecords.h"
#include "games/slots/MaltPavilion/Manager.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace malt_pavilion {
namespace {

// The free game's fields come only with a broadcast that is one of its rounds; the mugs go to the boards while the
// game itself says a free game is on. A round without its mugs is not shown.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    MaltStore& malt = Malt();
    malt.freeGameInfo = {};
    Round().FreeGameRoundTotal = 0;
    Round().FreeGameRound = 0;
    const GameInfo& info = *round.gameInfo;
    if (!info.LeftWild_X) throw std::invalid_argument("a round without its mugs");
    (Round().FreeGameAction ? malt.free : malt.base).Set(MugsFrom(info.LeftWild_X));
    malt.ProstReset = info.OpenPrizeType;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    if (info.FreeGameAction == 1) {
        malt.freeGameInfo = {.GroupUnlock = info.LeftRollActor,
                             .TotalRound = info.FreeGameTotalRound,
                             .Round = info.FreeGameRound,
                             .BarrelGoldCnt = info.RightRollActor};
        Round().FreeGameRound = info.FreeGameRound;
        Round().FreeGameRoundTotal = malt.freeGameInfo.TotalRound;
    }
    if (Round().FreeGameAction) malt.freeGameInfo.GroupUnlock = info.LeftRollActor;
    decode::SentCells(round);
}

std::string OddsText(double odds) {
    return FormatNumber(odds, "#,##0");
}

PayTable LinePays() {
    const PayTable pays = PaysOf(Room().MagnificationForm);
    PayTable table;
    for (int symbol = Ham; symbol <= Wild; ++symbol) {
        for (int count = 3; count <= kReels; ++count) {
            if (const double odds = pays.Pay(symbol, count); odds > 0) table.Set(symbol, count, odds);
        }
    }
    return table;
}

// Four pages: the pays, the wilds and the mugs, the free game, the lines.
std::vector<HelpPage> Help() {
    return {PayTablePage(LinePays, Tr("malt.line_pays")),
            FeaturesPage({{{Wild, WildProst}, Tr("slot.wild"), Tr("malt.wild")},
                          {{BeerCup_1, BeerCup_2, BeerCup_3}, Tr("malt.mugs_name"), Tr("malt.mugs")}}),
            FeaturesPage({{{Scatter}, Tr("slot.scatter"), Tr("malt.scatter")},
                          {{GoldenScatter}, Tr("malt.golden_name"), Tr("malt.golden")}}),
            LinesPage(kGrid, kLines)};
}

// --- History: "cells;lines;scatters;free game". In a free round the boards are joined by "#", and so are their
// lines; a line is "line_symbol_odds_win", the scatters "key_win", the free game "played_total_boards". ---

enum RecordPart { kBoardCells, kLineWins, kScatterWin, kFreeGame };
enum LineField { kLine, kSymbol, kOdds, kWin };
enum FreeField { kPlayed, kTotal, kBoardsOpen };
constexpr std::array<const char*, kBoards> kGroupLetters{"A", "B", "C", "D"};

// A reel whose last cell is a Wild Prost is drawn under the Wild Prost cover. A record without its cells draws none and
// still lists its wins.
HistoryBoard BoardOf(const std::vector<int>& cells) {
    if (cells.empty()) return {};
    HistoryBoard board = HistoryBoard::Of(cells, kReels, 3);
    for (int reel = 0; reel < kReels; ++reel) {
        if (cells.at(reel * 3 + 2) != WildProst) continue;
        board.cells[reel * 3] = {.sprite = fmt::format("Symbol{}", kProstCover), .span = 3};
        board.cells[reel * 3 + 1] = board.cells[reel * 3 + 2] = {};
    }
    return board;
}

// The entries of one list, up to the first empty one; an entry that lacks its line, symbol or win, or names no line,
// gets an empty row that adds nothing. `group` is the board's letter in a free round.
void AddLines(HistoryStep& step, const std::vector<RecordText>& entries, const HistoryRow& row,
              std::optional<int> group) {
    for (const RecordText& entry : entries) {
        const int line = entry.Int(kLine);
        if (!entry.Has(kLine) || !entry.Has(kSymbol) || !entry.Has(kWin) || line < 1 || line > kLineCount) {
            step.lines.push_back({.odds = ""});
            continue;
        }
        HistoryLine shown = PayLineRow(kGrid, kLines, line, OddsText(entry.Number(kOdds)), row, entry.Number(kWin));
        if (group) shown.label = kGroupLetters.at(*group);
        step.lines.push_back(std::move(shown));
    }
}

// The free game's boards two by two, those that the record doesn't open under their covers.
HistoryPainter FreeBoards(const RecordText& cells, const RecordText& free) {
    const std::string open = free[kBoardsOpen];
    const int opened = open == "1" || open == "2" || open == "3" || open == "4" ? std::stoi(open) : kBoards;
    std::vector<HistoryBoard> boards;
    for (int board = 0; board < kBoards; ++board) {
        boards.push_back(BoardOf(cells.Has(board) ? cells.Cut(board, ',').Ints() : kLockedBoard));
    }
    return BoardSquare(std::move(boards), opened, Tr("malt.locked"));
}

}  // namespace

// A free round's detail draws its boards together and lists every board's lines, each with its board's letter, then
// its scatters; one whose total is "0" is drawn on the base reels. In the list, a free round's title has an arrow.
HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryRound round;
    if (!parts.Has(kFreeGame)) {
        HistoryStep step{.board = BoardOf(parts.Cut(kBoardCells, ',').Ints())};
        AddLines(step, parts.Entries(kLineWins), row, std::nullopt);
        round.steps.push_back(std::move(step));
        return round;
    }
    const RecordText free = parts.Cut(kFreeGame, '_');
    const RecordText boards = parts.Cut(kBoardCells, '#');
    const bool onBase = free[kTotal] == "0";
    HistoryStep step;
    if (onBase) {
        step.board = BoardOf(boards.Cut(0, ',').Ints());
    } else {
        step.picture = FreeBoards(boards, free);
    }
    const RecordText lines = parts.Cut(kLineWins, '#');
    for (int board = 0; board < std::min(lines.Count(), kBoards); ++board) {
        AddLines(step, lines.Entries(board), row, board);
    }
    if (const RecordText scatters = parts.Cut(kScatterWin, '_'); parts.Has(kScatterWin)) {
        step.lines.push_back({.icon = fmt::format("Symbol{}", static_cast<int>(Scatter)),
                              .label = Tr("history.scatter"),
                              .win = scatters.Number(1)});
    }
    round.steps.push_back(std::move(step));
    // A free game that names no round played is drawn in the list on the base reels, with the record's first board;
    // its detail still draws the free game's boards.
    if (!onBase && !free.Has(kPlayed)) {
        round.thumbnail = [board = BoardOf(boards.Cut(0, ',').Ints())](Node& area) { DrawHistoryBoard(area, board); };
    }
    const std::string title = free.Has(kPlayed) ? fmt::format("{}-{}", free[kPlayed], free[kTotal]) : "";
    round.note = onBase ? "" : title;
    round.listNote = onBase ? title : "";
    // In the list, a titled free round points right, to the boards that its detail holds.
    if (!title.empty()) round.listIcon = "Icon_Right";
    round.free = !onBase;
    return round;
}

}  // namespace malt_pavilion

GameDescriptor DescribeMaltPavilion() {
    using namespace malt_pavilion;
    return {.kinds = {GameKind::MaltPavilion},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<MaltPavilion_Song, MaltPavilion_Sound>(),
            .help = Help(),
            // Its hall greets a reader of English or Chinese.
            .addToLobby = GiveGreetingInReadersLanguage};
}

}  // namespace gh
