#include "base/Numbers.h"
#include "games/slots/GroovyGibbon/Manager.h"
#include "games/slots/classic/History.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace groovy_gibbon {
namespace {

using namespace classic;

Board SymbolsOfKind(int kind) {
    return kind == 1 ? Board{BAR1, BAR2, BAR3} : Board(kReels, kind - 1);
}

AwardTable KindTable(Phrase title) {
    AwardTable table{std::move(title)};
    for (int kind = kKinds; kind >= 1; --kind) {
        table.rows.push_back({.key = kind, .symbols = SymbolsOfKind(kind)});
    }
    return table;
}

// One page: the three levels side by side.
std::vector<HelpPage> Help() {
    const auto tables = [] {
        std::vector<AwardTable> levels;
        for (int level = 1; level <= kLevels; ++level) {
            AwardTable table = KindTable(Tr("groovy.level", level));
            for (AwardRow& row : table.rows) {
                row.value = PayText(Magnification(AwardKey(row.key, level)));
            }
            levels.push_back(table);
        }
        return levels;
    };
    return {AwardsPage(Tr("slot.help.pays"), tables, Tr("groovy.note"))};
}

// --- History: "cells;key_win", the cells as the round has them ---

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const std::vector<int> cells = parts.Cut(0, ',').Ints();
    // Each reel's second stop over its line symbol; a cell of 0 shows nothing.
    std::vector<int> ids;
    for (int reel = 0; reel < kReels; ++reel) {
        for (const int cell : {cells.at(reel + kReels), cells.at(reel)}) {
            ids.push_back(cell != None ? cell : -1);
        }
    }
    // Rows of 112; the table allows one for each field of the award, "key_win", and none without an award.
    const RecordText award = parts.Cut(1, '_');
    HistoryStep spin{.lineHeight = kDetailLine,
                     .tableLength = static_cast<float>(award.Count()) * kDetailLine,
                     .board = HistoryBoard::Of(ids, kReels, 2)};
    // A reel at rest in its second position carries the sign under its line symbol.
    for (int reel = 0; reel < kReels; ++reel) {
        if (cells.at(reel + kReels) != None) {
            spin.board.cells.at(2 * reel + 1).overlay = "OffLineSign";
        }
    }
    if (award.Has(1)) {
        const int key = award.Int(0);
        const int level = key > 2 * kKinds ? 3 : key > kKinds ? 2 : 1;
        const int kind = KindOf(key, level);
        // The award stands by its kind's picture alone: any three bars by a picture of its own, the others by their
        // symbol.
        spin.lines.push_back({.icon = kind == 1 ? "AnyBar" : SymbolPicture(kind - 1),
                              .odds = std::to_string(Magnification(key)),  // in figures alone
                              .bet = row.totalBet / 3,                     // a third of the round's bet
                              .win = award.Number(1)});
    }
    return {.steps = {spin}};
}

namespace {

// --- Scene ---

void BuildScene(Node& scene) {
    constexpr float kBoardY = -26;
    auto& game = AddGameManager<GroovyGibbon_QvGM>(scene);
    const ReelLayout reels{.grid = ThreeByThree(), .size = kWindow, .style = ReelStyle::Columns, .plainSymbols = 8};
    Node& stage = BuildSlotScene(scene, game, {.reels = reels, .lines = OneLine()});
    AddLineMarks(*game.reels, OneLine());
    AddImage(scene, "Title", "Title", {-kBoardX, 252});

    game.payBoard =
        AwardBoard::AddTo(scene, "LevelPays", {kBoardX, kBoardY}, {kBoardWidth, 452}, KindTable(Tr("groovy.pays")));
    AwardTable levels{Tr("groovy.levels")};
    for (int level = kLevels; level >= 1; --level) {
        levels.rows.push_back({.key = level, .symbols = {Drum}, .caption = Tr("groovy.level", level)});
    }
    game.levelBoard = AwardBoard::AddTo(scene, "Levels", {-kBoardX, -60}, {kBoardWidth, 300}, levels);
    game.boards = {game.payBoard};

    // The name and the odds fly in apart, each on its own curve (the manager moves them).
    Node& flight = Hidden(stage.AddChild("AwardFlight"));
    Node& ribbon = AddImage(flight, "Name", "AwardRibbon", {}, {340, 80}).GetNode();
    game.awardName = look::AddLabel(ribbon, "Text", Phrase(""), {0, 4}, {300, 60}, look::kTitle.Sized(34));
    game.awardOdds = AddText(flight, "Odds", "", {}, {170, 60}, look::kGoldValue.Sized(40));
    game.awardFlight = flight;
    game.awardNameImage = ribbon;

    // The rows keep the screen's own height, and the list's room is the rows' alone.
    GameHistory::AddTo(
        scene, ClassicRecordPages(ReadRecord, {.closeResetsFilters = true, .rowHeight = 0, .heldBackShare = 0}));
}

}  // namespace
}  // namespace groovy_gibbon

GameDescriptor DescribeGroovyGibbon() {
    using namespace groovy_gibbon;
    return {.kinds = {GameKind::GroovyGibbom},
            .buildScene = BuildScene,
            .room = {.decode = decode::PlainRoundAsSent},
            .sounds = SoundsOf<GroovyGibbin_Song, GroovyGibbin_Sound>(),
            .help = Help()};
}

}  // namespace gh
