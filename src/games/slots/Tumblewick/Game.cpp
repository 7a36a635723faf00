#include "games/slots/Tumblewick/Manager.h"
#include "games/slots/classic/History.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace tumblewick {
namespace {

using namespace classic;

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogStoredFreeGame();
    // Free spins are started by hand, so the spin button must work whatever the credit.
    if (!decode::FreeGame(round, decode::kShort.WithBetCheck())) {
        decode::OutOfFreeGame(decode::kCounting);
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

// --- Tables ---

Phrase NameOf(BandAward award) {
    constexpr std::array kNames{"classic.nine_different", "classic.nine_alike", "tumblewick.all_blank"};
    return Tr(kNames.at(award));
}

AwardTable SymbolBonuses() {
    AwardTable table{Tr("tumblewick.symbol_bonus")};
    for (int symbol : kSymbolsByWorth) {
        table.rows.push_back({NineAlikeAward(symbol), {symbol}, "× 9", ScoreText(SymbolBonus(symbol, StartRate()))});
    }
    return table;
}

AwardTable FreeSpinCounts() {
    AwardTable table{Tr("slot.free_spins")};
    for (const FreeSymbol& free : kFreeSymbols) {
        const int key = kFreeRow + std::ssize(table.rows);
        table.rows.push_back({key, Board(kSide, free.symbol), {}, std::to_string(free.spins)});
    }
    return table;
}

std::vector<AwardTable> LinePays() {
    AwardTable normal{Tr("classic.lines")};
    for (int symbol : kSymbolsByWorth) {
        normal.rows.push_back({.symbols = Board(kSide, symbol), .value = PayText(LineRate(symbol))});
    }
    AwardTable free{Tr("tumblewick.free_lines")};
    for (const FreeSymbol& each : kFreeSymbols) {
        free.rows.push_back({.symbols = Board(kSide, each.symbol), .value = PayText(each.freeRate)});
    }
    free.rows.push_back({.symbols = {帳篷, 紫小丑, 帽子}, .value = PayText(kAllClownRate)});
    return {normal, FreeSpinCounts(), free};
}

std::vector<AwardTable> Bonuses() {
    std::vector<AwardTable> tables{SymbolBonuses()};
    for (const BandAward award : {kNineAlike, kAllDifferent, kAllBlank}) {
        AwardTable& table = tables.emplace_back(AwardTable{NameOf(award)});
        for (int band = kBandCount - 1; band >= 0; --band) {
            table.rows.push_back({.caption = Tr("tumblewick.from_bet", ScoreText(BandStart(band, StartRate()))),
                                  .value = ScoreText(AwardBonus(award, band, StartRate()))});
        }
    }
    return tables;
}

// Two pages: the pays beside the eight lines, then the awards anywhere.
std::vector<HelpPage> Help() {
    const HelpPage pays = AwardsPage(Tr("slot.help.pays"), LinePays, Tr("tumblewick.lines_note"));
    const HelpPage lines = LinesPage(ThreeByThree(), EightLines(), Tr("classic.lines_note"));
    return {{.title = pays.title,
             .build =
                 [pays, lines](Node& page) {
                     // Beside the pays, or under them while upright.
                     constexpr float kPaysShare = 0.72f;
                     const Vec2 whole = page.size;
                     if (whole.x >= whole.y) {
                         const float wide = whole.x * kPaysShare;
                         pays.build(AddNode(page, "Pays", {(wide - whole.x) / 2, 0}, {wide, whole.y}));
                         lines.build(AddNode(page, "Lines", {wide / 2, 0}, {whole.x - wide, whole.y}));
                     } else {
                         const float tall = whole.y * kPaysShare;
                         pays.build(AddNode(page, "Pays", {0, (whole.y - tall) / 2}, {whole.x, tall}));
                         lines.build(AddNode(page, "Lines", {0, -tall / 2}, {whole.x, whole.y - tall}));
                     }
                 }},
            AwardsPage(Tr("classic.anywhere"), Bonuses, Tr("tumblewick.bonus_note", kAllAnimalRate, kAllClownRate))};
}

// --- History: "cells;lines;award;second award;total_played", an award being "key_win_bet in hundredths" ---

// Each award stands in the detail as a picture of its own, with no words beside it: the two group awards' pictures
// are 121 x 115, the others' 180 x 83, all drawn at 0.55 in the room of the detail's 86 x 58 pictures.
constexpr float kAwardPictureScale = 0.55f;
constexpr Vec2 kRecordPictureRoom{86, 58};
constexpr float kGroupPictureScale = 115 * kAwardPictureScale / kRecordPictureRoom.y;
constexpr float kBandPictureScale = 180 * kAwardPictureScale / kRecordPictureRoom.x;
// The wider pictures keep their left edge where the room's is.
constexpr Vec2 kBandPictureShift{(kBandPictureScale - 1) * kRecordPictureRoom.x / 2, 0};

HistoryLine AwardLine(int award) {
    if (award == ALLAnimal) {
        return {.icon = "AwardAllAnimals", .iconScale = kGroupPictureScale, .odds = PayText(kAllAnimalRate)};
    }
    if (award == ALLClown) {
        return {.icon = "AwardAllClowns", .iconScale = kGroupPictureScale, .odds = PayText(kAllClownRate)};
    }
    constexpr std::array kBandPictures{"AwardAllDifferent", "AwardNineAlikeBand", "AwardAllBlank"};
    if (const auto banded = BandAwardOf(award)) {
        return {.icon = kBandPictures.at(*banded), .iconScale = kBandPictureScale, .iconShift = kBandPictureShift};
    }
    // Every nine alike has the one picture of the symbol bonus, whichever symbol it was.
    return {.icon = "AwardNineAlike", .iconScale = kBandPictureScale, .iconShift = kBandPictureShift};
}

}  // namespace

// In a free spin the first award carries the bet of the spin that won the free game, and the detail shows that bet for
// both awards and for the total; only the two group awards have a bet of their own to show.
HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(4, '_');
    const bool freeSpin = free.Has(0) && free[1] != "0";
    const std::vector<RecordText> first = parts.Entries(2);
    const double bet = freeSpin && !first.empty() ? first.front().Number(2) / 100 : row.totalBet;
    HistoryStep spin = ReadCellsAndLinesWithRoom(parts, row);
    for (int field : {2, 3}) {
        if (const std::vector<RecordText> awards = parts.Entries(field); !awards.empty()) {
            const int award = awards.front().Int(0);
            HistoryLine& line = spin.lines.emplace_back(AwardLine(award));
            line.win = awards.front().Number(1);
            if (freeSpin && bet != 0 && (award == ALLAnimal || award == ALLClown)) {
                line.bet = bet;
            }
        }
    }
    double win = 0;
    for (const HistoryLine& line : spin.lines) {
        win += line.win.value_or(0);
    }
    if (win > 0) {
        spin.total = HistoryTotal{.bet = bet, .win = win};
    }
    if (!free.Has(0)) {
        return {.steps = {spin}, .free = freeSpin};
    }
    return {.steps = {spin},
            .note = fmt::format("({}-{})", free[0], free[1]),
            .listNote = fmt::format("{}-{}", free[0], free[1]),
            .free = freeSpin,
            .listNoteBesideStays = true};
}

namespace {

// --- Scene ---

// The cells stand 175 apart down; across, the left column stands 176.5 from the middle one and the right one 178.5.
constexpr Vec2 kCellsWindow{531, 525};
constexpr std::array kColumnX{-176.5f, 0.f, 178.5f};

void BuildScene(Node& scene) {
    auto& game = AddGameManager<Tumblewick_QvGM_Test>(scene);
    BuildClassicScene(scene, game, kCellsWindow, {}, ReelStyle::PerCell, {}, {kColumnX.begin(), kColumnX.end()});

    // The bonuses read 0.00 until the first idle writes those of the bet's band.
    AwardTable bands{Tr("tumblewick.bet_bonus")};
    for (const BandAward award : {kAllDifferent, kNineAlike, kAllBlank}) {
        bands.rows.push_back({.key = kBandRow + award, .caption = NameOf(award), .value = "0.00"});
    }

    game.symbolBoard = AwardBoard::AddTo(scene, "SymbolBonuses", {-kBoardX, -26}, {kBoardWidth, 452}, SymbolBonuses());
    game.bandBoard = AwardBoard::AddTo(scene, "BandBonuses", {kBoardX, 205}, {kBoardWidth, 166}, bands);
    game.freeBoard = AwardBoard::AddTo(scene, "FreeSymbols", {kBoardX, -29}, {kBoardWidth, 286}, FreeSpinCounts());
    game.boards = {game.symbolBoard, game.bandBoard, game.freeBoard};
    GameHistory::AddTo(scene, classic::ClassicHistory(ReadRecord, {.pageTextAtOnce = true,
                                                                   .closeResetsFilters = true,
                                                                   .marksWaitForAFormerList = true,
                                                                   .formerListIsTheLastReply = true}));
}

}  // namespace
}  // namespace tumblewick

GameDescriptor DescribeTumblewick() {
    using namespace tumblewick;
    return {.kinds = {GameKind::Tumblewick3},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Tumblewick_Song, Tumblewick_Sound>(),
            .help = Help()};
}

}  // namespace gh
