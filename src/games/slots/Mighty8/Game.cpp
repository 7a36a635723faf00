#include "games/slots/Mighty8/Manager.h"
#include "games/slots/classic/History.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace mighty8 {
namespace {

using namespace classic;

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    MissCounters::Get().any7NotLotteryTimes = round.gameInfo->RightRollActor;
    MissCounters::Get().nineStrangeNotLotteryTimes = round.gameInfo->LeftRollActor;
    decode::JackpotWithoutCommand(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

// --- Tables ---

AwardTable LinePays() {
    AwardTable table{Tr("classic.lines")};
    for (int symbol : {藍7, 紅7, Any7, Bar, 星星, 銅鐘, 西瓜, 葡萄, 柳橙, 櫻桃}) {
        const std::vector<int> symbols = symbol == Any7 ? std::vector<int>{紅7, 藍7, 紅7} : Board(kSide, symbol);
        table.rows.push_back(
            {.key = LineKey(symbol), .symbols = symbols, .value = PayText(AwardRate(LineKey(symbol)))});
    }
    return table;
}

AwardTable SevenPays() {
    AwardTable table{Tr("mighty8.anywhere")};
    for (int count = kCellCount; count >= kSide; --count) {
        const int key = CountKey(Any7, count);
        table.rows.push_back({key, {Any7}, fmt::format("× {}", count), PayText(AwardRate(key))});
    }
    table.rows.push_back({九不同Line, {}, Tr("classic.nine_different"), PayText(AwardRate(九不同Line))});
    return table;
}

PayTable CountPays() {
    PayTable pays;
    for (int symbol : {櫻桃, 柳橙, 葡萄, 西瓜, 銅鐘, 星星, Bar, Any7}) {
        for (int count = kSide; count <= kCellCount; ++count) {
            pays.Set(symbol, count, AwardRate(CountKey(symbol, count)));
        }
    }
    return pays;
}

std::vector<HelpPage> Help() {
    HelpPage counts = PayTablePage(CountPays(), Tr("mighty8.counts_note"));
    counts.title = Tr("classic.anywhere");
    const auto tables = [] { return std::vector{LinePays(), SevenPays()}; };
    return {AwardsPage(Tr("slot.help.pays"), tables, Tr("mighty8.pays_note")), counts,
            LinesPage(ThreeByThree(), EightLines(), Tr("classic.lines_note"))};
}

}  // namespace

// --- History: "cells;lines;awards", an award being "key_odds_win" ---

namespace {

// The bet of an award is an eighth of the recorded spin's total bet, never of the bet the player has on now: the record
// stays true to the spin it was. A share of 0 leaves the bet unwritten.
HistoryLine ReadAward(const RecordText& entry, const HistoryRow& row) {
    const int key = entry.Int(0);
    const double share = row.totalBet * kBoardBetShare;
    HistoryLine line{.icon = "AwardNineDifferent",
                     .odds = fmt::format("{}", static_cast<int>(AwardRate(key))),
                     .bet = share != 0 ? std::optional(share) : std::nullopt,
                     .win = entry.Number(2)};
    // The others are drawn as the symbol and its count.
    if (key != 九不同Line) {
        line.icon = SymbolPicture(key >= Any7連線 ? Any7 : key / 10);
        line.label = fmt::format("× {}", key % 10);
    }
    return line;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = ReadCellsAndLinesWithRoom(parts, row);
    // The lines' pictures are drawn a little smaller, and a little lower.
    constexpr float kLineScale = 0.85f;
    constexpr Vec2 kLineShift{0, -3.5f};
    for (HistoryLine& line : spin.lines) {
        line.iconScale = kLineScale;
        line.iconShift = kLineShift;
    }
    for (const RecordText& entry : parts.Entries(2)) {
        spin.lines.push_back(ReadAward(entry, row));
    }
    return {.steps = {spin}};
}

namespace {

// --- Scene ---

void BuildScene(Node& scene) {
    constexpr Vec2 kCounterSize{154, 68};
    auto& game = AddGameManager<Mighty8_QvGM_Test>(scene);
    // The lanes' usual shade would turn the ivory reels grey.
    BuildClassicScene(scene, game, kWindow, {}, ReelStyle::PerCell,
                      [&game](int line) { return game.LineNumberShown(line); })
        .Child("ReelsWindow/Lanes")
        .alpha = 0.3f;
    game.boards = {AwardBoard::AddTo(scene, "SevenPays", {-kBoardX, 12}, {kBoardWidth, 376}, SevenPays()),
                   AwardBoard::AddTo(scene, "LinePays", {kBoardX, 36}, {kBoardWidth, 504}, LinePays())};
    game.any7_Last =
        look::AddValueBox(scene, "Any7Last", Tr("mighty8.since_any7"), {-kBoardX - 81, -218}, kCounterSize);
    game.nineStrange_Last =
        look::AddValueBox(scene, "NineStrangeLast", Tr("mighty8.since_nine"), {-kBoardX + 81, -218}, kCounterSize);
    // The period, the page size and the dates stay as the player left them, the window closed or open.
    GameHistory::AddTo(scene, classic::ClassicHistory(ReadRecord, {}));
}

}  // namespace
}  // namespace mighty8

GameDescriptor DescribeMighty8() {
    using namespace mighty8;
    return {.kinds = {GameKind::Mighty8},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Mighty8_Song, Mighty8_Sound>(),
            .help = Help()};
}

}  // namespace gh
