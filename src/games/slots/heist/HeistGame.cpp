/*
 * Plays a heist result board by board: StartRound splits the sent values, Evaluate judges each
 * board into award_, and ShowScore picks the show for a plain spin, a respin's first board or a
 * later one. StealShow keeps the running takes in taken_, and redTaken_ carries the red thief's
 * take from board to board. roundLocal_ and stepsShown_ also build up over the boards, so all
 * three start afresh at step 0 alone. The credit is settled once, after the last board's steal.
 */
#include "games/slots/heist/HeistGame.h"

#include "slot/RoundChecks.h"
#include "slot/kit/SlotScene.h"
#include "slot/kit/ValueLabels.h"

namespace gh::heist {
namespace {

// The pop of a take's amount once counted: a quarter larger at its height, for 0.3 s.
constexpr float kAmountPop = 0.25f;
constexpr double kAmountPopTime = 0.3;

}  // namespace

const std::vector<double>& HeistGame::ValuesShown() const {
    static const std::vector<double> kNone(kCells, 0);
    // A board past the values received reads as all zeros, so callers can index any cell.
    return Step() < std::ssize(values_) ? values_[Step()] : kNone;
}

std::vector<Board> HeistGame::ResultBoards() const {
    // StepsSent() counts the boards after the first, hence the one more.
    return SplitBoards(SymbolsOf(Round().SlotInfo), StepsSent() + 1);
}

// Taken up again inside a respin of the base game, the whole respin is played once more from the stored result at
// the next spin press, where the store holds every board of it.
void HeistGame::Resume() {
    PlayedBackGame::Resume();
    const std::optional<double> win = StoredRespinWin();
    const int boards = StepsSent() + 1;
    const bool inFreeGame = Round().FreeGameRound != Round().FreeGameRoundTotal;
    // Replaying needs a stored win, at least two boards, no free game under way and symbols for
    // every board: three boards take 3 * kCells symbols. If one is missing, the base class's
    // resume stands alone.
    if (!win || boards < 2 || inFreeGame || std::ssize(Round().SlotInfo) < boards * kCells) {
        return;
    }
    MainUser().SetWinCredit(*win);
    ReplayStoredResult();
}

void HeistGame::StartRound() {
    // Read before the base class starts the round, so that nothing it does to the pending replay
    // can change the answer.
    const bool replaying = ReplayPending();
    PlayedBackGame::StartRound();
    // The later boards of a respin pass through here too and must keep the values, the takes and
    // the pinned thief of the boards before them.
    if (Step() == 0) {
        ThievesBack();
        values_ = SplitValues(ValuesSent(), static_cast<int>(Boards().size()));
        // A replay may have fewer values than cells. Two boards need 2 * kCells of them; with
        // fewer, SettleRound skips the comparison of wins.
        valuesUnknown_ = replaying && std::ssize(ValuesSent()) < std::ssize(Boards()) * kCells;
        redCells_ = RedCellsOf(Boards(), TheCast().red);
        stepsShown_ = 0;
        redTaken_ = 0;
        reels->UnpinAll();
    }
}

Outcome HeistGame::Evaluate(const Board& board) {
    award_ = Judge(board, ValuesShown());
    // Each board adds its total, less OwnShare and plus Uncovered, and step 0 drops the last
    // round's sum. A total of 50 with an own share of 20 and 5 uncovered adds 35.
    roundLocal_ = (Step() == 0 ? 0 : roundLocal_) + award_.outcome.Total() - OwnShare(award_) + Uncovered(award_);
    return award_.outcome;
}

void HeistGame::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    view.Show(symbol);
    if (symbol == TheCast().strongroom) {
        ShowCellValue(view, ValuesShown().at(cell), goldAbove());
    }
}

void HeistGame::OnReelLanded(int reel) {
    SlotGame::OnReelLanded(reel);
    const Cast& cast = TheCast();
    for (const int cell : reels->CellsOf(reel)) {
        const int symbol = reels->mResult.at(cell);
        if (symbol == cast.strongroom || symbol == cast.blue || symbol == cast.red) {
            reels->Cell(cell).Land();
        }
    }
}

double HeistGame::CreditDeducten() {
    return StakeShownAtCount() ? MainUser().ArtCredit() : PlayedBackGame::CreditDeducten();
}

void HeistGame::OnIdle() {
    // Neither between two boards nor before a replay is the respin over, so its state is left
    // alone there.
    if (!HasNextStep() && !ReplayPending()) {
        RespinOver();
    }
    PlayedBackGame::OnIdle();
}

// No free game opens or closes between the boards of one result.
Routine HeistGame::BeforeSpin() {
    if (HasNextStep()) {
        LocalUpdate();
        co_return;
    }
    co_await SlotGame::BeforeSpin();
}

Routine HeistGame::ShowFeatures() {
    // Features wait for the last board; an earlier one gets an empty routine.
    return IsLastStep() ? SlotGame::ShowFeatures() : Routine();
}

// Line wins, and three or more scatters, darken the whole grid but for their own cells.
Routine HeistGame::ShowScore() {
    Flags().跳過滾動紀錄 = false;
    winShow->dims = true;
    winShow->dimming = kBehindWins;
    if (!Place().runs) {
        co_await ShowPlainSpin();
    } else if (Step() == 0) {
        co_await RespinStartShow();
    } else {
        co_await RespinStepShow();
    }
    co_await HoldEnd();
}

Routine HeistGame::ShowPlainSpin() {
    // The steal comes before the line wins, and the count-up starts after both, since the total
    // holds them together.
    if (award_.steal) {
        co_await StealShow(false);
    }
    ShowLinesAndScatters();
    freeGame.BonusWinAdd(roundLocal_);
    GameAudio().PlaySound(WinSound());
    winShow->HighlightFor(times.highlight);
    co_await ShowFeatures();
    // Ticks until the count-up reports its end, or stops waiting as soon as the win animation is
    // no longer playing.
    co_await EachTick([this] { return !winShow->bingoAnimPlay || CheckArtWinCredit(false, times.countUpSlow); });
    SettleRound();
    OnCounted();
    co_await Celebrate();
}

// The thieves come out, each strongroom opens in turn and sends a coin of its value to every thief, the red one first.
Routine HeistGame::StealShow(bool withRed) {
    ThievesOut();
    PlayStealCues(withRed);
    Cells takers;
    // The red thief goes in first, so it has place 0 whenever it takes part; place picks the
    // coin's picture and decides which landing is heard.
    if (withRed && award_.red.Cell() >= 0) {
        takers.push_back(award_.red.Cell());
    }
    takers.insert(takers.end(), award_.blue.cells.begin(), award_.blue.cells.end());
    for (int cell = 0; cell < kCells; ++cell) {
        const bool inPlay =
            std::ranges::count(takers, cell) > 0 ||
            std::ranges::any_of(award_.strongrooms, [cell](const Strongroom& s) { return s.cell == cell; });
        // With the red thief in play the other cells darken only if both stealDims and respinDims
        // are set; without it stealDims decides alone.
        reels->Front(cell).Dim(!inPlay && stealDims && (!withRed || respinDims), stealDimming);
        reels->Front(cell).Frame(inPlay);
    }
    const auto goForTheValues = [&] {
        for (const int taker : takers) {
            const std::string& collect = taker == award_.red.Cell() ? thiefPoses.redCollect : thiefPoses.steal;
            if (takerPosesHold) {
                PoseAndHold(taker, collect);
            } else {
                Pose(taker, collect);
            }
        }
    };
    if (!heistTimes.posesAfterEntry) {
        goForTheValues();
    }
    co_await StateSeconds(withRed ? heistTimes.respinSteal : heistTimes.stealEntry);
    if (heistTimes.posesAfterEntry) {
        goForTheValues();
    }

    // The red thief's count goes on from the earlier boards, while a blue one starts at 0 on each
    // board. If red holds 12 and the strongrooms carry 5 and 3, red ends at 20 and each blue thief
    // at 8.
    taken_.clear();
    for (const int taker : takers) {
        taken_[taker] = taker == award_.red.Cell() ? redTaken_ : 0;
    }
    co_await OpenStrongrooms(withRed);
    const int lastTurn = static_cast<int>(award_.strongrooms.size()) - 1;
    for (int turn = 0; turn <= lastTurn; ++turn) {
        const Strongroom& strongroom = award_.strongrooms[turn];
        GiveValue(strongroom, withRed);
        co_await Seconds(heistTimes.perStrongroom);
        // The value is not divided: every taker receives the whole of it.
        for (int place = 0; place < std::ssize(takers); ++place) {
            const int taker = takers[place];
            FlyCoin(flights, place, reels->Front(strongroom.cell).GetNode(), reels->Front(taker).GetNode());
            // The take is raised before CoinLanded, because CountTakeUp subtracts this coin again
            // to find where its count starts. The value is captured by copy, so the callback does
            // not read the strongroom once the loop has moved on.
            After(flights.flight, [this, taker, place, turn, lastTurn, value = strongroom.value] {
                taken_[taker] += value;
                redTaken_ += taker == award_.red.Cell() ? value : 0;
                CoinLanded(taker, place, turn, lastTurn);
            });
        }
        // Each strongroom, the last too, waits its turn; the wait after the flights follows the last one's.
        if (!heistTimes.strongroomGaps.empty()) {
            // The last gap serves all further turns: with gaps of 1 and 0.5, turns 0, 1 and 2 wait
            // 1, 0.5 and 0.5 seconds.
            co_await Seconds(heistTimes.strongroomGaps[std::min<size_t>(turn, heistTimes.strongroomGaps.size() - 1)]);
        }
    }
    co_await Seconds(withRed ? heistTimes.afterRespinFlights : heistTimes.afterFlights);
    co_await AfterCollect(withRed, takers);
    if (const double taken = award_.Thieves();
        heistTimes.bigStealBets > 0 && taken >= heistTimes.bigStealBets * stake.totalBet) {
        GameAudio().PlaySound(heistCues.bigSteal);
        co_await banner->Show(TotalWinText(taken), heistTimes.bigSteal);
    }
}

Vec2 HeistGame::CellSize() const {
    const Vec2 window = reels->GetNode().size;
    return {window.x / static_cast<float>(kGrid.Reels()), window.y / static_cast<float>(kGrid.Rows(0))};
}

double HeistGame::TakenBy(int cell) const {
    // A cell that has taken nothing is absent from the map and counts as 0.
    const auto found = taken_.find(cell);
    return found == taken_.end() ? 0 : found->second;
}

void HeistGame::GiveValue(const Strongroom& strongroom, bool /*withRed*/) {
    GameAudio().PlaySound(heistCues.valueFlight);
    RunValueDown(strongroom);
}

void HeistGame::RunValueDown(const Strongroom& strongroom) {
    CellView& view = reels->Front(strongroom.cell);
    view.Pulse(true);
    // The colour is chosen from the full value and kept all the way down. The label is emptied at
    // the end so that no 0 stays on the opened strongroom.
    CountValue(view, strongroom.value, 0, flights.countDown, strongroom.value > goldAbove(), 1000, 1000,
               flights.plainCounts, [cell = Ref<CellView>(view)] {
                   if (cell) cell->SetLabel("");
               });
}

void HeistGame::CoinLanded(int taker, int place, int turn, int /*lastTurn*/) {
    // The coins of one strongroom share a flight time, so the sound is played for the first taker
    // alone rather than once per thief.
    if (place == 0) {
        GameAudio().PlaySound(heistCues.valueLanded);
    }
    CountTakeUp(taker, turn);
}

// The take counts up in gold once it held more than three total bets before this coin, in silver until then.
void HeistGame::CountTakeUp(int taker, int turn) {
    // taken_ already includes this coin: a take of 30 after a coin of 10 counts from 20 to 30.
    // When goldAbove() is 20, that count is silver by default and gold with goldFromThree.
    const double before = TakenBy(taker) - award_.strongrooms.at(turn).value;
    CellView& view = reels->Front(taker);
    const bool gold = flights.goldFromThree ? before >= goldAbove() : before > goldAbove();
    PlaceTake(view);
    std::function<void()> counted;
    if (flights.amountPopsWhenCounted) {
        // The pop runs after the count, when the label may be gone, so it holds a reference and
        // tests it.
        counted = [amount = Ref<Node>(view.label->GetNode())] {
            if (amount) Tweens::PunchScale(*amount, {kAmountPop, kAmountPop, 0}, kAmountPopTime);
        };
    }
    CountValue(view, before, TakenBy(taker), flights.countUp, gold, 1000, flights.countedShortenFrom,
               flights.plainCounts, std::move(counted));
    if (!flights.amountPopsWhenCounted) view.Land();
}

void HeistGame::PlaceTake(CellView& view) const {
    if (flights.takeAt != Vec2{}) {
        view.label->GetNode().position = Vec3(flights.takeAt.x, flights.takeAt.y, 0);
    }
}

Routine HeistGame::AfterCollect(bool /*withRed*/, const Cells& takers) {
    PlayCue(heistCues.laugh);
    for (const int taker : takers) {
        reels->Front(taker).Pulse(true);
        const bool red = taker == award_.red.Cell();
        // The laugh is picked by the take in total bets: 45 at a bet of 10 is 4.5. Without a bet
        // the ratio is 0, which avoids the division.
        const double bets = stake.totalBet > 0 ? TakenBy(taker) / stake.totalBet : 0;
        const std::string& laugh = ThiefPoses::ByTake(red ? thiefPoses.redCollected : thiefPoses.stolen, bets);
        if (red ? redPosesHold : takerPosesHold) {
            PoseAndHold(taker, laugh);
        } else {
            Pose(taker, laugh, red ? thiefPoses.redLook : thiefPoses.idle);
        }
    }
    co_await Seconds(heistTimes.afterLaugh);
}

void HeistGame::PinRedThief() {
    const int cell = award_.red.Cell();
    if (cell < 0) {
        return;
    }
    // Pins of an earlier board go first, so one red thief at most stays pinned. A board without a
    // red thief returns above and keeps its pins.
    reels->UnpinAll();
    CellView& red = reels->Pin(cell, TheCast().red);
    red.Frame(true);
}

// The spin that starts a respin: its line wins, then the red thief jumps and the respin is announced.
Routine HeistGame::RespinStartShow() {
    if (heistTimes.respinLead > 0) {
        co_await StateSeconds(heistTimes.respinLead);
    }
    if (ShowsLinesBeforeRespin() && !outcome.wins.empty()) {
        ShowRespinStartLines();
        GameAudio().PlaySound(WinSound());
        co_await StateSeconds(heistTimes.respinLines);
    }
    // The line wins are cleared before the scatters are shown, so that they do not stay lit
    // through the announcement.
    winShow->Clear();
    ShowRespinStartScatters();
    freeGame.BonusWinAdd(roundLocal_);
    if (heistTimes.respinWinsShown > 0) {
        co_await StateSeconds(heistTimes.respinWinsShown);
    }
    // A respin can start in the base game or in a free game, so both songs are stopped.
    GameAudio().StopSong(cues.normalSong, !heistCues.songsCut);
    GameAudio().StopSong(cues.freeSong, !heistCues.songsCut);
    PlayCue(heistCues.respinStart);
    ThievesOut();
    // Pinned before it lands and poses, because Front() then gives the pinned thief that stays
    // above the reels.
    PinRedThief();
    if (award_.red.Cell() >= 0) {
        reels->Front(award_.red.Cell()).Land();
        if (redPosesHold) {
            PoseAndHold(award_.red.Cell(), thiefPoses.redJump);
        } else {
            Pose(award_.red.Cell(), thiefPoses.redJump, thiefPoses.redLook);
        }
    }
    co_await StateSeconds(heistTimes.respinEntry);
    co_await RespinOpening();
}

Routine HeistGame::RespinOpening() {
    GameAudio().PlaySong(heistCues.respinSong);
    co_await banner->Show({.title = Tr("slot.respin"), .headline = Phrase(std::to_string(Steps()))},
                          heistTimes.respinPanel);
}

Routine HeistGame::RespinStepShow() {
    co_await StealShow(true);
    // A board with others to follow shows its credit and moves the red thief up for the next one;
    // the last board goes straight to the closing.
    if (!IsLastStep()) {
        if (heistTimes.beforeRespinCount > 0) {
            co_await StateSeconds(heistTimes.beforeRespinCount);
        }
        ShowStepCredit();
        OnCounted();
        if (heistTimes.afterRespinCount > 0) {
            co_await StateSeconds(heistTimes.afterRespinCount);
        }
        const int cell = award_.red.Cell();
        const bool climbs = cell >= 0 && kGrid.RowOf(cell) > 0;
        // In the top row there is nowhere to climb, so the rise is 0 and the whole climb time is
        // simply waited out.
        const float rise = climbs ? heistTimes.climbRise : 0;
        GameAudio().PlaySound(heistCues.climb);
        if (climbs) {
            RedRises(cell);
        }
        if (rise > 0) {
            // Only the pinned thief moves: the reel's own cells keep their places.
            if (CellView& thief = reels->Front(cell); &thief != &reels->Cell(cell)) {
                const float by = heistTimes.climbBy > 0 ? heistTimes.climbBy : CellSize().y;
                Tweens::MoveY(thief.GetNode(), thief.GetNode().position.y + by, rise);
            }
            co_await StateSeconds(rise);
        }
        // The slide moves only the node. ClimbRed then pins the thief anew one cell up, where the
        // next board's shows look for it.
        ClimbRed();
        // The rise is part of the climb, so it must not be longer: a climb of 1 s with a rise of
        // 0.4 s waits 0.6 s here.
        co_await StateSeconds(heistTimes.climb - rise);
        co_return;
    }
    co_await RespinEndShow();
}

// The respin's total, then the music of the game it came from; outside a free game the celebration follows.
Routine HeistGame::RespinEndShow() {
    if (heistTimes.beforeRespinEnd > 0) {
        co_await StateSeconds(heistTimes.beforeRespinEnd);
    }
    // Settled before the closing banner, which reads the slot's win.
    SettleRound();
    freeGame.BonusWinAdd(roundLocal_);
    OnCounted();
    if (heistTimes.afterRespinCount > 0) {
        co_await StateSeconds(heistTimes.afterRespinCount);
    }
    GameAudio().StopSong(heistCues.respinSong, !heistCues.songsCut);
    GameAudio().PlaySound(heistCues.respinEnd);
    co_await RespinClosing();
    co_await ShowFeatures();
    co_await Celebrate();
}

Routine HeistGame::RespinClosing() {
    banner->Open(TotalWinText(GetWinCredit_OnlySlot()));
    co_await Seconds(heistTimes.respinEnd);
    banner->Close();
    // The red thief stays pinned while the total is shown and is released only once the banner
    // closes. The background music is chosen last, after the respin's song has been stopped.
    reels->UnpinAll();
    co_await Seconds(heistTimes.respinExit);
    CheckBGM();
}

void HeistGame::ClimbRed() {
    if (const int cell = award_.red.Cell(); cell >= 0 && kGrid.RowOf(cell) > 0) {
        MoveRedUp(cell, thiefPoses.redLook);
    }
}

CellView& HeistGame::MoveRedUp(int cell, const std::string& pose) {
    // The amount is read before Unpin, since it stands on the pinned cell that is about to go, and
    // is then written on the new one. Cells are numbered down a reel, so cell - 1 is the one
    // above; the caller must rule out row 0.
    const std::string amount = reels->Front(cell).label->GetText();
    reels->Unpin(cell);
    CellView& climbed = reels->Pin(cell - 1, TheCast().red);
    climbed.Frame(true);
    PlaceTake(climbed);
    climbed.SetLabel(amount);
    climbed.Land();
    Pose(cell - 1, pose, pose);
    return climbed;
}

// The credit carries every blue take of the respin so far, as the win does: with the spin's own take alone it would
// fall back, with no bet, after a spin whose thieves took more than this one's.
void HeistGame::ShowStepCredit() {
    stepsShown_ += award_.blue.total;
    MainUser().SetArtWinCredit(MainUser().ArtWinCredit() + award_.blue.total);
    // Starts from the credit without the win and adds the blue takes so far. With 1100 before the
    // shows, a win of 100 and takes of 20 and then 30, it shows 1020 and then 1050. The red
    // thief's take is left out until the respin is settled.
    MainUser().SetArtCredit(CreditBeforeShows() - GetWinCredit_OnlySlot() + stepsShown_);
    HoldShownCredit(MainUser().ArtCredit());
}

void HeistGame::Pose(int cell, const std::string& clip, const std::string& then, bool thenLoops) {
    if (Skeleton* thief = PoseFigure(cell, clip)) {
        // The clip plays once and the next is queued behind it on the same track; an empty `then`
        // falls back to the idle clip.
        thief->AddAnimation(0, then.empty() ? thiefPoses.idle : then, thenLoops);
    }
}

void HeistGame::PoseAndHold(int cell, const std::string& clip) {
    PoseFigure(cell, clip);
}

Skeleton* HeistGame::PoseFigure(int cell, const std::string& clip) {
    // A game with no idle clip has no poses at all: the null return makes Pose and PoseAndHold do
    // nothing.
    if (thiefPoses.idle.empty() || clip.empty()) {
        return nullptr;
    }
    CellView& view = reels->Front(cell);
    const int symbol = view.Symbol();
    auto& figure = thiefFigures_[symbol];
    // The figure of each symbol is built at its first pose and reused from then on.
    if (!figure) {
        figure = ThiefFigure(symbol, thiefPoses);
    }
    // Saved before the figure is shown and put back afterwards, so a thief's amount outlasts a
    // change of pose.
    const std::string label = view.label->GetText();
    Skeleton& thief = view.ShowFigure(symbol, figure);
    OnPose(cell, clip);
    thief.SetAnimation(0, clip, false);
    if (!label.empty()) {
        view.SetLabel(label);
    }
    return &thief;
}

bool HeistGame::CheckArtWinCredit(bool End, double SlowTime) {
    const bool lastRespinSpin = Place().IsRespinSpin() && Place().IsLast();
    // The whole win is written at once only for a closing call in a free game or on a respin's
    // last spin, and only where settlesOnWholeWins is set. Everything else, the ticking count-up
    // included, goes to the base class.
    if (!settlesOnWholeWins || !End || (!Round().FreeGameAction && !lastRespinSpin)) {
        return PlayedBackGame::CheckArtWinCredit(End, SlowTime);
    }
    // A free game shows its total so far. A respin shows its stored win, or the slot's win if none
    // is stored.
    MainUser().SetArtWinCredit(Round().FreeGameAction ? Round().FreeGameTotalWin
                                                      : StoredRespinWin().value_or(GetWinCredit_OnlySlot()));
    MainUser().SetArtCredit(CreditBeforeShows());
    return true;
}

void HeistGame::SettleRound() {
    // The end sound replaces a win sound that is still playing; if that has already finished,
    // nothing is added.
    if (!heistCues.winEnd.name.empty() && GameAudio().IsSoundPlaying(cues.win)) {
        GameAudio().StopSound(cues.win);
        GameAudio().PlaySound(heistCues.winEnd);
    }
    LocalTotalWin = roundLocal_;
    if (valuesUnknown_) {
        // Without the values the calculator has only the lines: there is nothing to compare the server's win with.
        SeverTotalWin = GetWinCredit_OnlySlot();
        // Skipping SettleWin must not skip the credit, so the shown win and credit are still
        // brought to their end here.
        CheckArtWinCredit(true);
        return;
    }
    SettleWin();
}

}  // namespace gh::heist
