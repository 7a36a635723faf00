/*
 * Builds a board of bet fields and redraws their odds, stakes, covers and win frames. AddTo turns
 * the look into switches for the board's use, then adds the cells, which read those switches as
 * they are built. After that the setters write amounts into the cells, and a press on a betting
 * cell goes out through FieldPressed with its field number. ShowWinners sets the covers first and
 * then calls SetBetForm, which reads them to dim the stakes of losing fields. Fields count from 1,
 * the odds table from 0.
 */
#include "games/arcade/panel/BetBoard.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/arcade/TableSteps.h"

namespace gh {
namespace {

constexpr float kGap = 6;
constexpr float kCorner = 18;
constexpr Color kNoStake = Gray(0, 0.13f);
constexpr Color kLost = Gray(0, 0.66f);
// The texts lie over the cover, and are dimmed with it.
constexpr float kLostText = 0.4f;
constexpr float kNoStakeText = 0.45f;
constexpr float kSmallSeatStake = 0.75f;  // of the second line's full size
// The timed frames: they stand this long before the first run of their blink, its blinks, and each half of a blink.
constexpr double kFramesHeld = 0.5;
constexpr int kFirstFrameBlinks = 12;
constexpr double kFrameBlinkHalf = 0.2;

template <class Value>
Value EntryOrZero(const std::map<int, Value>& table, int key) {
    // The table is const and must not grow by being read, so a missing key gives a zero value
    // instead of a new entry.
    const auto found = table.find(key);
    return found == table.end() ? Value() : found->second;
}

}  // namespace

Vec2 BoardLook::GridPlace(int column, int row, int columns) const {
    // The columns are centred on 0 and row 1 is the middle one. With five columns of 190 by 110
    // cells, column 0, row 0 stands at (-392, 116).
    return Vec2(column - (columns - 1) / 2.f, 1 - row) * (cellSize + Vec2(kGap, kGap));
}

BetBoard& BetBoard::AddTo(NodeArg parent, Vec2 at, const BoardLook& look, Use use) {
    auto& board = AddNode(parent, use == Use::Betting ? "BetBoard" : "ResultBoard", at).Add<BetBoard>();
    board.use_ = use;
    board.shownOdds_ = look.shownOdds;
    board.bareOdds_ = use == Use::Result && look.bareResultOdds;
    board.bareBettingOdds_ = use == Use::Betting && look.bareBettingOdds;
    board.plainUnstakedFields_ = use == Use::Betting ? look.plainUnstakedFields : look.plainResultStakes;
    if (use == Use::Betting) board.oddsSign_ = look.bettingOddsSign;
    board.groupedOdds_ = use == Use::Result && look.groupedResultOdds;
    board.blinkWinningOdds_ = use == Use::Result && look.blinkWinningOdds;
    board.timedWinFrames_ = use == Use::Result && look.timedWinFrames;
    board.winnersByOddsAlone_ = use == Use::Result && look.winnersByOddsAlone;
    board.wholeResultStakes_ = use == Use::Result && look.wholeResultStakes;
    board.seatLine_ = look.seatLine && (use == Use::Betting || look.tableOnResult);
    board.largeSeatStake_ = look.largeSeatStake;
    board.smallSeatStakeFrom_ = look.smallSeatStakeFrom;
    board.seatStakeSize_ = look.seatStakeSize;
    const std::string hitFrame = use == Use::Result ? look.unstakedHitFrame : "";
    // This comes after the switches are set: AddCell reads the use, the second line's settings and
    // the frame and stake forms, and a later change to them would not rebuild a cell.
    for (const FieldLook& field : look.fields) board.AddCell(field, look.cellSize, hitFrame);
    return board;
}

void BetBoard::AddCell(const FieldLook& look, Vec2 size, const std::string& hitFrame) {
    // Taken before the cell is appended, so the first one is field 1.
    const int field = FieldCount() + 1;
    const bool betting = use_ == Use::Betting;
    FieldCell& cell = cells_.emplace_back();
    if (betting) {
        Button& button = AddButton(*this, fmt::format("Bet{}", field), look.plate, look.at, size);
        button.silent = true;
        // The number is captured and not the cell, because cells_ may move its elements when the
        // next one is added.
        button.onClick.Subscribe(*this, [this, field] { FieldPressed.Raise(field); });
        cell.node = button.GetNode();
        cell.node->Add<Animator>(Clip("Idle", 1)).Add(Clip("ButtonKick", 0.2).Pulse(0.07f));
    } else {
        cell.node = AddImage(*this, fmt::format("Result{}", field), look.plate, look.at, size).GetNode();
    }

    const float iconSize = size.y - 22;
    // In a 190 by 110 cell the icon is 88 wide, which leaves 80 for the texts. They are centred at
    // x 44 and so end 11 short of the right edge.
    const float textWidth = size.x - iconSize - 22;
    const Vec2 iconAt{(iconSize - size.x) / 2 + 8, 0};
    const float textX = (size.x - textWidth) / 2 - 11;
    AddImage(cell.node, "Halo", "Table_Halo", iconAt, {size.y, size.y}).GetNode().alpha = 0.5f;
    const bool ownSize = look.iconSize.x > 0 && look.iconSize.y > 0;
    AddImage(cell.node, "Icon", look.icon, iconAt, ownSize ? look.iconSize : Vec2(iconSize, iconSize)).preserveAspect =
        !ownSize;
    // The shapes lie under all the texts, so that the whole board is drawn in a few calls.
    cell.cover = AddBox(cell.node, "Cover", betting ? kNoStake : kLost, {}, size - Vec2(4, 4), kCorner).GetNode();
    const Vec2 wellAt{textX, size.y * -0.19f};
    AddBox(cell.node, "Well", Gray(0, 0.68f), wellAt, {textWidth, 46}, 10);
    const Vec2 capAt{18 - size.x / 2, size.y / 2 - 18};
    const bool capped = betting && !look.keyCap.empty();
    if (capped) AddBox(cell.node, "KeyCap", Gray(0, 0.5f), capAt, {20, 20}, 5);
    cell.odds = AddText(cell.node, "Odds", "", {textX, size.y * 0.24f}, {textWidth, 40}, look::kGoldValue.Sized(36));
    const bool seatLine = seatLine_;
    // A larger second line takes more of the well's lower half.
    const float seatGrowth = std::max(0.f, seatStakeSize_ - BoardLook::kSeatStakeSize);
    cell.stake.text = AddText(cell.node, "Stake", "", wellAt + Vec2(0, seatLine ? 6 + seatGrowth * 0.6f : 0),
                              {textWidth - 8, 30}, look::kValue.Sized(25));
    if (seatLine) {
        cell.seatStake.text = AddText(cell.node, "SeatStake", "", wellAt + Vec2(0, -14 + seatGrowth * 0.4f),
                                      {textWidth - 8, 2 + seatStakeSize_},
                                      {.size = seatStakeSize_, .color = Rgb(0x8FE3FF), .wrap = false});
        cell.seatStake.fullSize = cell.seatStake.text->style.size;
        // The resting place is kept so that SetSeatForm can work out each shift from it; shifting
        // from the current position would add up over calls.
        cell.seatStakeAt = cell.seatStake.text->GetNode().position;
    }
    cell.stake.fullSize = cell.stake.text->style.size;
    cell.stake.whole = wholeResultStakes_;
    if (capped) AddText(cell.node, "Key", look.keyCap, capAt, {18, 18}, look::kLabel.Sized(14));
    cell.winMark = Hidden(AddImage(cell.node, "WinMark", "Table_WinMark", {}, size + Vec2(22, 22))).GetNode();
    // Timed frames are switched on and off by BlinkFrames, so they get no looping blink of their
    // own.
    if (!timedWinFrames_) cell.winMark->Add<Animator>(Clip("Blink", 0.6).Looping().Blink(1, 0.3f));
    if (!hitFrame.empty())
        cell.hitFrame = Hidden(AddImage(cell.node, "HitFrame", hitFrame, {}, size + Vec2(22, 22))).GetNode();
}

void BetBoard::Amount::Show(double amount) {
    const double unitNow = UserInterfaceInfo().計算幣分單位();
    // The value starts at -1, so a first amount of 0 is still written. A change of unit rewrites
    // the text even when the amount is the same.
    if (amount == value && unitNow == unit) return;
    value = amount;
    unit = unitNow;
    text->SetText(whole ? ScoreText(amount) : StakeText(amount));
}

void BetBoard::Amount::SizeByLength(std::size_t longFrom, float longShare) const {
    // A board without the second line has no text here.
    if (!text) return;
    // Characters are counted, not bytes. The size is derived from fullSize, so repeated calls
    // don't shrink the text further.
    const bool isLong = DecodeUtf8(text->GetText()).size() >= longFrom;
    const float size = isLong ? fullSize * longShare : fullSize;
    if (text->style.size != size) text->style = text->style.Sized(size);
}

void BetBoard::SizeStakesByLength(std::size_t longFrom, float longShare) {
    for (const FieldCell& cell : cells_) {
        cell.stake.SizeByLength(longFrom, longShare);
        cell.seatStake.SizeByLength(longFrom, longShare);
    }
}

void BetBoard::SetMagnificationForm(const std::map<int, int>& odds) {
    // An empty table is never skipped: odds_ starts out empty too, and the comparison alone would
    // leave the odds unwritten on the first call.
    if (!odds.empty() && odds == odds_) return;
    odds_ = odds;
    for (int index = 0; index < FieldCount(); ++index) {
        const auto entry = odds.find(index);
        // The look's conversion is called only for an entry the table has; a missing one is 0
        // without it.
        const int shown = entry == odds.end() ? 0 : shownOdds_ ? shownOdds_(entry->second) : entry->second;
        if (bareBettingOdds_) {
            if (entry != odds.end()) cells_[index].odds->SetText(fmt::format("{}", shown));
        } else if (groupedOdds_) {
            cells_[index].odds->SetText(FormatNumber(shown, "N0"));
        } else if (bareOdds_) {
            cells_[index].odds->SetText(entry == odds.end() ? "-" : fmt::format("{}", shown));
        } else {
            cells_[index].odds->SetText(fmt::format("{}{}", oddsSign_, shown));
        }
    }
}

void BetBoard::SetBetForm(const BetForm& form) {
    for (int field = 1; field <= FieldCount(); ++field) {
        FieldCell& cell = cells_[field - 1];
        const double stake = EntryOrZero(form, field);
        cell.stake.Show(stake);
        // On the result plane an active cover marks a losing field, or a hit without a stake that
        // keeps its cover. The covers must therefore be set before this runs.
        const bool lost = use_ == Use::Result && cell.cover->ActiveSelf();
        const bool unstaked = stake <= 0 && !plainUnstakedFields_;
        // Both dimmings multiply: a covered field without a stake is drawn at 0.45 × 0.4 = 0.18, a
        // covered one with a stake at 0.4.
        cell.stake.text->GetNode().alpha = (unstaked ? kNoStakeText : 1) * (lost ? kLostText : 1);
        // Only the betting board's covers follow the stakes; on the result plane they belong to
        // ShowWinners.
        if (use_ == Use::Betting) cell.cover->SetActive(unstaked);
    }
}

void BetBoard::SetSeatForm(const BetForm& form) {
    if (!seatLine_) return;
    for (int field = 1; field <= FieldCount(); ++field) {
        FieldCell& cell = cells_[field - 1];
        const double stake = EntryOrZero(form, field);
        cell.seatStake.Show(stake);
        // The length is measured on the text just written, so this has to follow Show.
        if (smallSeatStakeFrom_ > 0) cell.seatStake.SizeByLength(smallSeatStakeFrom_, kSmallSeatStake);
        if (largeSeatStake_.from <= 0) continue;
        const bool large = stake >= largeSeatStake_.from;
        Node& line = cell.seatStake.text->GetNode();
        // Position and scale are set both ways, so a line that was large goes back to its place
        // when the stake drops below the limit.
        line.position = cell.seatStakeAt + Vec3(large ? largeSeatStake_.shift : 0, 0, 0);
        line.SetScale(large ? largeSeatStake_.scale : 1);
    }
}

void BetBoard::ShowWinners(const std::vector<int>& fields, const BetForm& form, bool framesAwaitBlink) {
    for (int field = 1; field <= FieldCount(); ++field) {
        const bool won = std::ranges::count(fields, field) > 0;
        const bool staked = EntryOrZero(form, field) > 0;
        const Ref<Node>& hitFrame = cells_[field - 1].hitFrame;
        const bool marks = !winnersByOddsAlone_;
        // A winner is uncovered, unless the board has hit frames and the field holds no stake:
        // then the cover stays and the hit frame marks it.
        cells_[field - 1].cover->SetActive(marks && (!won || (hitFrame && !staked)));
        cells_[field - 1].odds->GetNode().alpha = won || !marks ? 1 : kLostText;
        cells_[field - 1].winMark->SetActive(marks && won && (timedWinFrames_ || staked) && !framesAwaitBlink);
        if (hitFrame) hitFrame->SetActive(marks && won && !staked);
        if (!blinkWinningOdds_) continue;
        const std::string blink = fmt::format("OddFlash{}", field);
        // The last round's blink is cancelled and the odds shown again first, as it may have
        // stopped while they were hidden, and a field that loses now would stay without odds.
        CancelInvoke(blink);
        Node& odds = cells_[field - 1].odds->GetNode();
        odds.SetActive(true);
        if (won) InvokeRepeating(blink, 0.6, 0.6, [&odds] { odds.SetActive(!odds.ActiveSelf()); });
    }
    // Called after the covers are set, since it reads them to dim the stakes.
    SetBetForm(form);
    if (!timedWinFrames_) return;
    winners_ = fields;
    // The old routine is stopped first, or two of them would switch the same frames. The first run
    // lasts 0.5 + 12 × 0.4 = 5.3 s.
    StopRoutine("Frames");
    StartRoutine(BlinkFrames(kFirstFrameBlinks, kFramesHeld), "Frames");
}

void BetBoard::BlinkWinners(int times, double wait) {
    if (!timedWinFrames_) return;
    // A run still under way is ended and its frames hidden before the new wait. The fields are
    // those of the last ShowWinners with timed frames.
    ResetFrames();
    StartRoutine(BlinkFrames(times, wait), "Frames");
}

void BetBoard::StopOddsBlinks() {
    if (!blinkWinningOdds_) return;
    for (int field = 1; field <= FieldCount(); ++field) {
        CancelInvoke(fmt::format("OddFlash{}", field));
        // The blink may be cancelled in its hidden half, so the odds are switched on explicitly.
        cells_[field - 1].odds->GetNode().SetActive(true);
    }
}

void BetBoard::ResetFrames() {
    if (!timedWinFrames_) return;
    StopRoutine("Frames");
    for (const FieldCell& cell : cells_) cell.winMark->SetActive(false);
}

Routine BetBoard::BlinkFrames(int times, double wait) {
    co_await Seconds(wait);
    const auto show = [this](bool on) {
        for (const int field : winners_) {
            // Numbers that are no field of this board are passed over, so a winner list may hold
            // them.
            if (field >= 1 && field <= FieldCount()) cells_[field - 1].winMark->SetActive(on);
        }
    };
    for (int time = 0; time < times; ++time) {
        show(true);
        co_await Seconds(kFrameBlinkHalf);
        // Each turn ends hidden, so the frames are off when the routine finishes.
        show(false);
        co_await Seconds(kFrameBlinkHalf);
    }
}

void BetBoard::Kick(int field) const {
    // Only a betting board's cells are given this clip, and Cell throws for a number outside 1 to
    // FieldCount.
    Cell(field).Get<Animator>().Play("ButtonKick");
}

}  // namespace gh
