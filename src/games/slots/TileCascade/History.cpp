#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/history/CascadeRecord.h"
#include "games/slots/TileCascade/Scene.h"

namespace gh::tile_cascade {
namespace {

enum StepField { kTiles, kMultiplier, kWins };
enum WinField { kKey, kOdds, kWays, kAmount };

bool IsTile(const TileSet& tiles, int id) {
    return id == tiles.wild || tiles.IsPlain(id) || tiles.IsGold(id) || tiles.IsScatter(id);
}

// A tile that the game doesn't know is left out, rather than drawn as something it is not.
HistoryBoard BoardOf(const TileSet& tiles, std::vector<int> ids) {
    ids.resize(tiles.CellsPerStep(), -1);
    for (int& id : ids) {
        id = IsTile(tiles, id) ? id : -1;
    }
    std::vector<int> heights;
    for (int reel = 0; reel < tiles.grid.Reels(); ++reel) {
        heights.push_back(tiles.grid.Rows(reel));
    }
    return HistoryBoard::Of(ids, heights);
}

struct Award {
    int tile = 0;
    int count = 0;
};

// A whole number is tile x 10 + count; anything else is the super scatters', whose count is its digits.
Award ReadKey(const TileSet& tiles, const std::string& key) {
    if (const std::optional<int> number = ParseInt(key)) {
        return {*number / PayKey(1, 0), *number % PayKey(1, 0)};
    }
    std::string digits;
    std::ranges::copy_if(key, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return {tiles.superScatter, ParseInt(digits).value_or(0)};
}

HistoryStep ReadStep(const TileSet& tiles, const RecordText& fields, const HistoryRow& row) {
    const int multiplier = fields.Int(kMultiplier);
    HistoryStep step{.board = BoardOf(tiles, fields.Cut(kTiles, ',').Ints())};
    for (const RecordText& win : fields.Entries(kWins)) {
        const Award award = ReadKey(tiles, win[kKey]);
        const bool super = award.tile == tiles.superScatter && tiles.superScatter != 0;
        HistoryLine line{.icon = IsTile(tiles, award.tile) ? fmt::format("Symbol{}", award.tile) : "",
                         .label = fmt::format("X {}  NUM = {}", award.count, win.Int(kWays)),
                         .odds = FormatNumber(win.Number(kOdds)),
                         .bet = ParseDouble(row.bet).value_or(0),
                         .win = win.Number(kAmount)};
        if (multiplier > 1 && !super) {
            line.badges.push_back(fmt::format("Multiple{}", multiplier));
        }
        step.lines.push_back(std::move(line));
    }
    return step;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row, const Edition& edition) {
    return ReadCascadeRecord(row, [&](const RecordText& step) { return ReadStep(edition.tiles, step, row); });
}

}  // namespace gh::tile_cascade
