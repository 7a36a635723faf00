#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/slots/TrioSerpents/Manager.h"
#include "games/slots/TrioSerpents/Sounds.h"
#include "games/slots/classic/ClassicSlot.h"
#include "games/slots/classic/History.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace trio_serpents {
namespace {

using namespace classic;

void DecodeWheels(const GameInfo& info, SerpentRound& store) {
    if (info.FreeGameAction != 1 && info.FreeGameAction != 2) {
        store.SmallOP = SerpentRound::kNoWheel;
        return;
    }
    const bool spinsLeft = info.FreeGameAction == 1 && info.FreeGameRound < info.FreeGameTotalRound;
    store.SmallOP = spinsLeft ? SerpentRound::kSpinsLeft : SerpentRound::kWheelOver;
    // A round with fewer results than wheels ends the decoding: the board is not published.
    const std::vector<int>& results = decode::Sent(info.LeftWild_X, "wheel results (LeftWild_X)");
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        store.results[wheel] = results.at(wheel);
    }
    store.Bouns = info.FreeGameMultiplier;
    store.GameTimes = info.FreeGameRound;
    store.TotalTime = info.FreeGameTotalRound;
    store.WinScore = info.JpGamePoint;
}

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    SerpentRound& store = SerpentRound::Get();
    const bool inWheelGame = store.SmallOP == SerpentRound::kSpinsLeft;
    decode::Credit(round);
    store.JPrandom = {info.JpMinor, info.JpMajor, info.JpGrand};
    DecodeWheels(info, store);
    // A shared jackpot that came with the wheel game is shown after it.
    if (!inWheelGame || info.JPType != JpAward::None) {
        decode::Jackpot(round);
    }
    decode::RedEnvelope(round);
    decode::Cells(round);
}

// --- Tables ---

AwardTable LinePays() {
    AwardTable table{Tr("classic.lines")};
    for (int symbol = Ingot; symbol >= BAR1; --symbol) {
        table.rows.push_back({.symbols = Board(kSide, symbol), .value = PayText(LineRate(symbol))});
    }
    return table;
}

AwardTable DragonFactors() {
    AwardTable table{Tr("serpents.dragons")};
    for (int dragon = Dragon_Y; dragon >= Dragon_G; --dragon) {
        table.rows.push_back({dragon, {dragon}, Tr("slot.wild"), fmt::format("×{}", GetBouns(dragon))});
    }
    return table;
}

std::vector<HelpPage> Help() {
    const auto tables = [] { return std::vector{LinePays(), DragonFactors()}; };
    return {AwardsPage(Tr("slot.help.pays"), tables, Tr("slot.help.line_pays")),
            FeaturesPage({{{Dragon_G, Dragon_B, Dragon_Y}, Tr("slot.wild"), Tr("serpents.wild")},
                          {{Sactter}, Tr("slot.bonus"), Tr("serpents.wheel")}}),
            LinesPage(ThreeByThree(), Lines())};
}

// --- History: "cells;lines;nine dragons;kind_bonus", a line being "line_symbol_win_odds" and its dragons ---

// Each line shows the dragons of its own entry only; a line with fewer dragons than the line before it takes none of
// that line's.
HistoryLine ReadLine(const RecordText& entry, const HistoryRow& row) {
    enum Field { kLine = 0, kWin = 2, kOdds = 3, kFirstDragon = 4 };
    HistoryLine line = LineRow(entry.Int(kLine));
    // The odds are written in the form of the window's amounts.
    line.odds = entry.Number(kOdds) == 0 ? "-" : UserInterfaceInfo().HistoryConvertRatioForText(entry.Number(kOdds));
    line.win = entry.Number(kWin);
    // Each dragon has its own place under the line's picture, the first on the left; the picture rises over them only
    // when the first dragon is there.
    for (int field = kFirstDragon; field < kFirstDragon + kSide; ++field) {
        line.badges.push_back(entry.Int(field) > 0 ? SymbolPicture(entry.Int(field)) : std::string{});
    }
    line.badgesUnderIcon = true;
    line.badgesInTheirPlaces = true;
    // A third dragon on the line writes "-" for its bet.
    if (entry.Int(kFirstDragon + kSide - 1) <= 0) {
        line.bet = ParseDouble(row.betLevel);
    }
    return line;
}

// A dragon stands three cells tall, so a reel shows the end of one at its top, the start of one at its bottom, or a
// whole one; each in the colour of its first cell in the window. A dragon alone in the middle shows nothing.
void DrawDragons(HistoryBoard& shown, const Board& board) {
    for (int reel = 0; reel < kSide; ++reel) {
        const Cells cells = ThreeByThree().CellsOf(reel);
        std::array<bool, kSide> dragon{};
        for (int row = 0; row < kSide; ++row) {
            dragon[row] = IsDragon(board.at(cells[row]));
            if (dragon[row]) shown.cells[cells[row]] = {};
        }
        const auto show = [&](int row, int lift) {
            shown.cells[cells[row]] = {.sprite = SymbolPicture(board.at(cells[row])) + "_Tall",
                                       .span = kDragonHeight,
                                       .lift = lift,
                                       .clipped = true};
        };
        const int top = dragon[0] ? (dragon[1] ? (dragon[2] ? 3 : 2) : 1) : 0;  // rows of the run from the top
        if (top > 0) show(0, kDragonHeight - top);
        if (top < kSide && dragon[2]) show(dragon[1] ? 1 : 2, 0);
    }
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin{.lineHeight = kDetailLine, .board = ReadCells(parts)};
    const Board board = parts.Cut(0, ',').Ints();
    DrawDragons(spin.board, board);
    for (const RecordText& entry : parts.Entries(1)) {
        spin.lines.push_back(ReadLine(entry, row));
    }
    // A field whose first part is empty or "0" has no row.
    const auto written = [](const RecordText& field) { return field.Has(0) && field[0] != "0"; };
    if (const RecordText straight = parts.Cut(2, '_'); written(straight)) {
        spin.lines.push_back(
            {.icon = SymbolPicture(board.at(0)), .label = Tr("history.jackpot"), .win = straight.Number(0)});
    }
    if (const RecordText bonus = parts.Cut(3, '_'); written(bonus)) {
        spin.lines.push_back({.icon = SymbolPicture(Sactter), .label = Tr("history.bonus"), .win = bonus.Number(1)});
    }
    return {.steps = {spin}};
}

namespace {

// --- Scene ---

void BuildScene(Node& scene) {
    constexpr std::array kTones{look::Tone::Green, look::Tone::Blue, look::Tone::Red};
    auto& game = AddGameManager<TrioSerpents_QvGM>(scene);
    BuildSlotScene(scene, game,
                   {.reels = {.grid = ThreeByThree(), .size = kWindow, .plainSymbols = Ingot}, .lines = Lines()});
    AddLineMarks(*game.reels, Lines());
    // The light of a full column of dragons, in the colour of each: green, blue and the yellow one's red-gold.
    constexpr std::array kColumnLights{Rgb(0x5BE37A), Rgb(0x5AA8FF), Rgb(0xFF8A3D)};
    for (int reel = 0; reel < kSide; ++reel) {
        const Node& shown = game.reels->ReelAt(reel).GetNode();
        Node& column = Hidden(AddNode(*game.reels, fmt::format("DragonColumn{}", reel), shown.position.XY()));
        Animator& clips = column.Add<Animator>();
        for (int colour = 0; colour < std::ssize(kColumnLights); ++colour) {
            Image& light = AddBox(column, fmt::format("Light{}", colour), kColumnLights[colour].WithAlpha(0.3f), {},
                                  shown.size, 14);
            light.additive = true;
            light.GetNode().SetActive(false);
        }
        AddImage(column, "Frame", "WinFrame", {}, shown.size + Vec2(26, 26));
        for (const char* clip : {"G", "B", "R"}) clips.Add(Clip(clip, 0.6).Pop().Blink(2, 0.5f));
        game.dragonColumns.at(reel) = column;
    }
    AddImage(scene, "Title", "Title", {-kBoardX, 205});
    for (int jackpot = 0; jackpot < std::ssize(kDragons); ++jackpot) {
        const float y = -170 + jackpot * 108;
        game.JPScoreText[jackpot] = look::AddJackpotPill(scene, fmt::format("DragonJackpot{}", jackpot),
                                                         JackpotName(jackpot), kTones[jackpot], {-470, y}, {236, 66});
        AddImage(scene, "JackpotDragon", SymbolSprite(kDragons[jackpot]), {-620, y}, {100, 100});
    }
    AwardBoard::AddTo(scene, "DragonFactors", {kBoardX, 188}, {kBoardWidth, 200}, DragonFactors());
    AwardBoard::AddTo(scene, "LinePays", {kBoardX, -68}, {kBoardWidth, 296}, LinePays());
    game.coins = AddNode(scene, "Coins").Add<MoneyController>();
    game.wheel = SpinWheel::AddTo(scene);
    GameHistory::AddTo(scene, classic::ClassicHistory(ReadRecord, {.closeResetsFilters = true, .rowHeight = 112}));
}

}  // namespace
}  // namespace trio_serpents

GameDescriptor DescribeTrioSerpents() {
    using namespace trio_serpents;
    return {.kinds = {GameKind::TrioSerpents},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<TrioSerpents_Song, TrioSerpents_Sound>(),
            .help = Help()};
}

}  // namespace gh
