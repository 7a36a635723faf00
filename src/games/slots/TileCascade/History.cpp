#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/Build.h"
#include "games/history/CascadeRecord.h"
#include "games/slots/TileCascade/Scene.h"

namespace gh::tile_cascade {
namespace {

enum StepField { kTiles, kMultiplier, kWins };
enum WinField { kKey, kOdds, kWays, kAmount };
enum ModeField { kMode, kTotalRounds, kRound };

// Ways of four figures are written at 18 points where fewer are written at 21.
constexpr int kManyWays = 1000;
constexpr float kManyWaysScale = 18.f / 21.f;
constexpr float kShrunkTile = 0.9f;
constexpr float kOrdinaryThumbnail = 1.1f;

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

// A way's tile in the detail: the records' own picture of a plain tile or a scatter where the edition has them, else
// the reels'.
std::string LineTile(const Edition& edition, int tile) {
    const bool own = !edition.recordLineTiles.empty() && (edition.tiles.IsPlain(tile) || edition.tiles.IsScatter(tile));
    return fmt::format("{}{}", own ? edition.recordLineTiles : "Symbol", tile);
}

struct Award {
    int tile = 0;
    int count = 0;
};

// A whole number is tile x 10 + count; anything else is the super scatters', whose count is its digits.
Award ReadKey(const Edition& edition, const std::string& key) {
    const TileSet& tiles = edition.tiles;
    if (const std::optional<int> number = ParseInt(key)) {
        Award award{*number / PayKey(1, 0), *number % PayKey(1, 0)};
        if (edition.recordScatter != 0 && award.tile == edition.recordScatter) {
            award.tile = tiles.scatter;
        } else if (edition.recordSuperScatter != 0 && award.tile == edition.recordSuperScatter) {
            award.tile = tiles.superScatter;
        }
        return award;
    }
    std::string digits;
    std::ranges::copy_if(key, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return {tiles.superScatter, ParseInt(digits).value_or(0)};
}

// The steps of a round, in the order that they are read.
struct StepReader {
    const Edition& edition;
    const HistoryRow& row;
    // A spin of a free game that has begun: its first step already pays at the free game's first multiplier.
    bool freeSpin = false;
    int index = 0;

    HistoryStep operator()(const RecordText& fields) {
        const TileSet& tiles = edition.tiles;
        const int page = index++;
        std::string badge;
        if (edition.stepBadges && (page > 0 || freeSpin)) {
            badge = fmt::format("Multiple{}", StepMultiplier(page, freeSpin));
        }
        const int multiplier = fields.Int(kMultiplier);
        // The badges take the edition's boxes, the wider from the fourth step of a free spin; or else every badge
        // stands at its picture's size.
        Vec2 titleBox, wayBox;
        if (const auto& sizes = edition.recordBadgeSizes) {
            const bool late = freeSpin && page > 2;
            titleBox = late ? sizes->lateFreeTitle : sizes->title;
            wayBox = late ? sizes->lateFreeWay : sizes->way;
        } else if (edition.recordBadgesNative && !badge.empty()) {
            titleBox = wayBox = TryFindSprite(badge).size;
        }
        HistoryStep step{.board = BoardOf(tiles, fields.Cut(kTiles, ',').Ints())};
        bool superPrize = false;
        double won = 0;
        for (const RecordText& win : fields.Entries(kWins)) {
            const Award award = ReadKey(edition, win[kKey]);
            const bool super = award.tile == tiles.superScatter && tiles.superScatter != 0;
            superPrize = superPrize || super;
            won += win.Number(kAmount);
            const int ways = win.Int(kWays);
            HistoryLine line{.icon = IsTile(tiles, award.tile) ? LineTile(edition, award.tile) : "",
                             .iconScale = edition.recordTilesShrink && !super ? kShrunkTile : 1,
                             .label = fmt::format("X {}", award.count),
                             .count = fmt::format("NUM = {}", ways),
                             .countScale = ways < kManyWays ? 1 : kManyWaysScale,
                             .countOneLine = true,
                             .odds = FormatNumber(win.Number(kOdds)),
                             .bet = ParseDouble(row.bet).value_or(0),
                             .win = win.Number(kAmount)};
            const std::string lineBadge = edition.stepBadges ? badge
                                          : multiplier > 1   ? fmt::format("Multiple{}", multiplier)
                                                             : "";
            if (!super && !lineBadge.empty()) {
                line.badges.push_back(lineBadge);
                line.badgeSize = wayBox;
            }
            step.lines.push_back(std::move(line));
        }
        // A step that the super scatters pay is not totalled, nor does it show its multiplier.
        if (edition.stepBadges && !step.lines.empty() && !superPrize) {
            step.badge = badge;
            step.badgeSize = titleBox;
        }
        // Nor is a step whose wins come to nothing.
        step.untotalled = superPrize || won <= 0;
        return step;
    }
};

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row, const Edition& edition) {
    const std::vector<std::string> entries = SplitNonEmpty(row.result, ";");
    const RecordText mode(entries.empty() ? "" : entries.back(), '_');
    StepReader reader{.edition = edition, .row = row, .freeSpin = mode.Int(kMode) >= 1 && mode.Int(kRound) >= 1};
    HistoryRound round = ReadCascadeRecord(row, std::ref(reader));
    constexpr int kIngotMode = 2;
    if (edition.ingotForMode2 && mode.Int(kMode) == kIngotMode && !round.marks.empty()) {
        round.marks.erase(round.marks.begin());  // the bought game's word comes first
        round.markPictures.push_back(fmt::format("Symbol{}", edition.tiles.wild));
    }
    // The detail's title carries a free game's counts before the step's number, "(10-3)R-1"; the list shows them
    // beside the thumbnail.
    round.listNote = std::exchange(round.note, {});
    for (HistoryStep& step : round.steps) {
        step.title = round.listNote + step.title.Str();
        step.titleScale = edition.recordTitleScale;
        step.badgeClearsTitle = true;
    }
    round.stepsUnnumbered = true;
    if (edition.freeThumbnailsSmaller && round.free && !round.steps.empty()) {
        round.thumbnail = [board = round.steps.front().board](Node& area) {
            Node& smaller = AddNode(area, "Smaller", {}, area.size / kOrdinaryThumbnail);
            DrawHistoryBoard(smaller, board, true);
        };
    }
    for (HistoryStep& step : round.steps) {
        if (step.total && !edition.totalsTheBet) {
            step.total->bet = 0;
        }
    }
    return round;
}

}  // namespace gh::tile_cascade
