// A record is "cells!multiplier!wins;" per step, and then "mode_free spins_played".
#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/store/SysPlayerController.h"
#include "games/history/CascadeRecord.h"
#include "games/slots/TopReelCascade/Scene.h"

namespace gh::top_reel_cascade {
namespace {

// Indices into one step's fields. ReadStep cuts the kCells field further at each comma, and takes
// the kWins field apart into entries whose own parts are indexed by WinField.
enum StepField { kCells, kMultiplier, kWins };
enum WinField { kKey, kOdds, kWays, kAmount };

// Of a count of ways, against one below a thousand; and of a total's win by the length of its text, against one of
// nine characters or fewer.
constexpr float kLongCountScale = 18.f / 21;
// Used from 10000 ways up, and only with longestFiguresSmaller; without that look, such a count
// keeps kLongCountScale.
constexpr float kLongestCountScale = 15.f / 21;
// Gives the scale as a share of the size 25 that short texts have: a text of 12 characters gets 20
// / 25 = 0.8. The float divisor keeps these divisions from being cut to whole numbers.
float TotalWinScale(std::size_t length) {
    constexpr float kShort = 25;
    switch (length) {
        case 10: return 22 / kShort;
        case 11:
        case 12: return 20 / kShort;
        case 13:
        case 14: return 17 / kShort;
        case 15:
        case 16: return 14 / kShort;
        default: return 1;
    }
}

// Read strictly, a cell that is not a number, and each cell that a short step lacks, decode to nothing.
std::vector<int> CellIds(const RecordText& cells, bool strictly) {
    if (!strictly) {
        return cells.Ints();
    }
    constexpr int kNothing = -1;
    // Sized for the larger of the two counts, so that a short step is padded up to a whole board
    // and a longer one still has a place for each index that the loop writes.
    std::vector<int> ids(std::max(cells.Count(), kCellCount), kNothing);
    for (int cell = 0; cell < cells.Count(); ++cell) {
        ids[cell] = ParseInt(cells[cell]).value_or(kNothing);
    }
    return ids;
}

// Each step's pieces between its "!" without the empty ones.
std::string WithoutEmptyStepPieces(const std::string& result) {
    std::string kept;
    // Empty steps go as well as empty pieces, and each step that is kept is closed with its own
    // ";": "1,2!3;;4" becomes "1,2!3;4;". The mode part at the end passes through the same way and
    // stays last, where IsBought looks for it.
    for (const std::string& step : SplitNonEmpty(result, ";")) {
        std::string pieces;
        for (const std::string& piece : SplitNonEmpty(step, "!")) {
            pieces += (pieces.empty() ? "" : "!") + piece;
        }
        kept += pieces + ";";
    }
    return kept;
}

// Turns one step's fields into a picture of its board and one line per win. The look decides
// whether the multiplier is written behind the odds or kept apart, and which figures shrink.
HistoryStep ReadStep(const RecordText& fields, const HistoryRow& row, bool wildsInGold, const FigureSides& figures,
                     const RecordsLook& look) {
    constexpr int kLongCount = 1000;
    constexpr int kLongestCount = 10000;
    constexpr int kTwoFigures = 10;
    const Runs runs = look.runsGrowPastFour ? Runs::InRecords : Runs::WithinStep;
    // The text holds a single step, so the board wanted is the first one decoded; at() throws if
    // decoding gave none.
    const Pieces board = DecodeSteps(CellIds(fields.Cut(kCells, ','), look.stepsReadStrictly), runs).at(0);
    const int multiplier = fields.Int(kMultiplier);
    // The board and figures are captured by copy, because the picture is drawn after this function
    // has returned.
    HistoryStep step{
        .picture = [board, wildsInGold, figures](Node& area) { DrawBoard(area, board, wildsInGold, figures); }};
    // Stays empty for a multiplier of 1 or less, and the code below takes the empty text to mean
    // that there is nothing to show.
    const std::string times = multiplier > 1 ? fmt::format("X {}", multiplier) : "";
    for (const RecordText& win : fields.Entries(kWins)) {
        // A win's key packs the symbol and the reel count into one number. Whole division by the
        // key of symbol 1 with no reels gives the symbol, and what is left above that symbol's own
        // base key is the number of reels.
        const int symbol = win.Int(kKey) / PayKey(1, 0);
        const int reels = win.Int(kKey) - PayKey(symbol, 0);
        const int ways = win.Int(kWays);
        const std::string odds = FormatNumber(win.Number(kOdds));
        // The reference holds for this pass of the loop only, since the next emplace_back may move
        // the lines. A bet that cannot be parsed counts as 0.
        HistoryLine& line = step.lines.emplace_back(HistoryLine{.icon = fmt::format("Symbol{}", symbol),
                                                                .bet = ParseDouble(row.bet).value_or(0),
                                                                .win = win.Number(kAmount)});
        constexpr int kFirstLarge = 2, kLastLarge = 5;
        // Symbols 2 to 5 keep the icon's default scale; the others take the scale from the look.
        if (symbol < kFirstLarge || symbol > kLastLarge) {
            line.iconScale = look.otherSymbolsScale;
        }
        if (look.longFiguresSmaller) {
            line.label = fmt::format("X {}", reels);
            line.count = fmt::format("NUM = {}", ways);
            // 999 ways stay at full size and 1000 are drawn at 18/21. With longestFiguresSmaller,
            // 10000 go down to 15/21.
            line.countScale = ways < kLongCount ? 1 : kLongCountScale;
            if (look.longestFiguresSmaller) {
                line.countScale = ways < kLongestCount ? line.countScale : kLongestCountScale;
                line.winScale = TotalWinScale(HistoryText(*line.win).size());
            }
        } else {
            line.label = fmt::format("X {}  NUM = {}", reels, ways);
        }
        // Joined, odds of 5 under a multiplier of 3 read "5 X 3", and the notes below are skipped.
        if (!look.multiplierApart) {
            line.odds = times.empty() ? odds : fmt::format("{} {}", odds, times);
            continue;
        }
        line.odds = odds;
        if (!times.empty()) {
            line.oddsTimes = times;
            line.oddsTimesScale = multiplier >= kTwoFigures ? look.lineTimesScaleOfTwo : look.lineTimesScale;
            // Written from within the loop over the wins, with the same value each time, so a step
            // without a win gets no note on its board.
            step.boardNote = times;
            step.boardNoteScale = multiplier >= kTwoFigures ? look.boardTimesScaleOfTwo : look.boardTimesScale;
        }
    }
    return step;
}

// The last part of a record is "mode_free spins_played"; mode 2 is a bought game's.
bool IsBought(const HistoryRow& row) {
    constexpr int kBoughtMode = 2;
    const std::vector<std::string> parts = SplitNonEmpty(row.result, ";");
    // A last part of "2_8" has 2 before the underscore and so counts as bought. A record without
    // parts does not.
    return !parts.empty() && RecordText(parts.back(), '_').Int(0) == kBoughtMode;
}

}  // namespace

// Reads the record, then reworks the round look by look. The order matters where pictures are
// wrapped: a thumbnail copies the first step's picture after the reel frame was added and before
// the backdrop is, so it shows the frame but not the backdrop.
HistoryRound ReadRecord(const HistoryRow& given, bool wildsInGold, const FigureSides& figures, RecordsLook look) {
    HistoryRow row = given;
    if (look.stepsReadStrictly) {
        // Done on the copy and before ReadCascadeRecord, which then sees the cleaned text.
        row.result = WithoutEmptyStepPieces(row.result);
    }
    HistoryRound round =
        ReadCascadeRecord(row, [&](const RecordText& step) { return ReadStep(step, row, wildsInGold, figures, look); });
    // The round must hold at least one mark here, because the first is erased and the picture
    // stands in for it.
    if (!look.boughtPicture.empty() && IsBought(row)) {
        // The word is the first of the marks.
        round.marks.erase(round.marks.begin());
        round.markPictures.push_back(look.boughtPicture);
    }
    if (look.totalsOnlyAWin) {
        for (HistoryStep& step : round.steps) {
            // A step whose total is zero or less is flagged as untotalled; its total itself is
            // left in place.
            if (step.total && step.total->win <= 0) step.untotalled = true;
        }
    }
    if (look.longFiguresSmaller) {
        for (HistoryStep& step : round.steps) {
            if (step.total) {
                step.total->winScale = TotalWinScale(HistoryText(step.total->win).size());
            }
        }
    }
    if (look.boardInReelFrame) {
        // The frame is open in the middle: it lies over the plate's edge, half outside it.
        constexpr float kRim = 16;
        for (HistoryStep& step : round.steps) {
            // The new picture keeps a copy of the old one and calls it first, because the frame is
            // hung on the "Board" child and takes its size from it.
            step.picture = [picture = step.picture, frame = round.free ? "FreeReelFrame" : "ReelFrame"](Node& area) {
                picture(area);
                Node& board = area.Child("Board");
                AddImage(board, "Frame", frame, {}, board.size + Vec2(kRim, kRim));
            };
        }
    }
    if (look.paidThumbnailScale != 1 && !round.free && !round.steps.empty()) {
        round.thumbnail = [picture = round.steps.front().picture, scale = look.paidThumbnailScale](Node& area) {
            area.SetScale(scale);
            picture(area);
        };
    }
    if (look.boardOnBackdrop && !round.steps.empty()) {
        if (!round.thumbnail) {
            // Must come before the loop below, which wraps the steps' pictures; a thumbnail set by
            // the paid scale above is kept.
            round.thumbnail = round.steps.front().picture;
        }
        for (HistoryStep& step : round.steps) {
            step.picture = [picture = step.picture, backdrop = round.free ? "FreeBackdrop" : "Backdrop"](Node& area) {
                picture(area);
                Node& board = area.Child("Board");
                // Put first among the board's children, so that the backdrop lies behind the
                // cells.
                AddImage(board, "Ground", backdrop, {}, board.size).GetNode().SetAsFirstSibling();
            };
        }
    }
    if (look.roundLeadsTitle) {
        round.stepsUnnumbered = true;
        if (!round.note.empty()) {
            for (HistoryStep& step : round.steps) {
                // The titles take the note before it is moved to listNote and emptied below.
                step.title = round.note + step.title.Str();
            }
            round.listNote = std::exchange(round.note, "");
        }
    }
    return round;
}

}  // namespace gh::top_reel_cascade
