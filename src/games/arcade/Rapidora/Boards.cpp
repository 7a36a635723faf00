/*
 * Builds and drives the boards that present a round's prizes. The spin-award and bonus boards are
 * state machines: ControllerOpen resets one and stores the outcome, which is known before the spin
 * starts, and OnFrame then moves it from state to state by timers, while flags such as
 * IsCloseAnimEnd report how far it has come. The score board has no timers of its own: its setters
 * store the kind, key and multiple, and OpenScoreBoard lays the boards out from them, so the
 * setters have to run first. The bet panel's display flickers through random values until
 * ShowRound fixes them.
 */
#include "games/arcade/Rapidora/Boards.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/arcade/Rapidora/ArtSource.h"
#include "games/arcade/Rapidora/MusicMessage.h"
#include "slot/celebration/Effects.h"

namespace gh::rapidora {
namespace {

// The spin-award board, in seconds.
constexpr float kBeforeOpening = 2;
// Counted from the end of the opening clip, not from its start.
constexpr float kOpenToSpin = 1;
// Added to the time between two steps at each slow step, on this board and on the bonus board's
// ladder alike.
constexpr float kSlowingBy = 0.1f;
constexpr int kSlowSlots = 3;  // before the prize
// Left to right as drawn; awardIndex_ and the frames use the same indices. Bingo and Lottery are
// absent because they land on the Bonus slot.
constexpr GameType kSpinSlots[] = {GameType::ShootLight, GameType::Bonus, GameType::BigThree, GameType::BigFour,
                                   GameType::Grand};

// The bonus board, in seconds.
constexpr float kBonusOpening = 1.5f;
constexpr float kSeatPick = 0.08f;
constexpr float kSeatSpin = 4;
constexpr float kPrizeSpin = 4;
constexpr float kAtRest = 1;
constexpr float kBonusClosing = 1.5f;
constexpr float kLuckySeatCall = 2;
constexpr float kSeatCall = 1.5f;
constexpr float kAwardCall = 1;
constexpr float kBeforeTheKind = 1.5f;
constexpr int kSlowPrizes = 5;  // before the prize
// Until the round brings its own.
const std::vector<int> kBingoLadder{300, 500, 750, 1000, 1250, 1500};
// The length of a default ladder fixes how many prize slots its board is built with: six for
// bingo, eight for lottery. A longer ladder from the round is cut to that.
const std::vector<int> kLotteryLadder{3000, 5000, 8000, 10000, 20000, 30000, 40000, 50000};

// Amounts from which the boards write thousands and millions.
constexpr double kThousandsFrom = 10'000;
constexpr double kMillionsFrom = 1'000'000;

// The score board.
constexpr float kTwoBoardX = 236.5f, kTwoBoardLeftX = -221.5f, kThreeBoardX = 310;
constexpr float kRaisedY = 16, kMiddleY = -50;
constexpr Vec2 kBingoAt{-430, -190}, kLotteryAt{90, -190};
constexpr Vec2 kSideBoard{290, 230};
// Places in the small seat holders; a bingo with more seats than this uses the large one.
constexpr int kSmallHolder = 6;

std::string Thousands(double amount) {
    return UserInterfaceInfo().ScoreConvertRatioForText_Symbol_M(amount, kThousandsFrom, kMillionsFrom);
}

// Ascending order is needed by the binary search in ResetSeatsAndPrizes, and dropping numbers that
// are no seat lets later code index with seat - 1 unchecked. Duplicates are kept.
std::vector<int> Sorted(std::vector<int> seats) {
    std::erase_if(seats, [](int seat) {
        if (IsSeat(seat)) return false;
        LogWarning("A lucky seat {} is no seat of the table", seat);
        return true;
    });
    std::ranges::sort(seats);
    return seats;
}

}  // namespace

// --- The spin-award board ---

std::optional<int> SpinAwardSlotOf(GameType kind) {
    // Bingo and Lottery share the bonus's slot, so both give 1, while Grand gives 4. A kind
    // without a slot, such as Normal, gives nullopt.
    if (kind == GameType::Bingo || kind == GameType::Lottery) kind = GameType::Bonus;
    const auto slot = std::ranges::find(kSpinSlots, kind);
    if (slot == std::end(kSpinSlots)) return std::nullopt;
    return static_cast<int>(slot - std::begin(kSpinSlots));
}

// The component sits on the outer node and the visible parts on an inner body. ControllerOpen
// activates the outer node alone, so OnFrame can count the wait before opening while nothing is
// seen yet.
SpinAwardBoard& SpinAwardBoard::AddTo(NodeArg parent, Vec2 at) {
    Node& node = Hidden(AddNode(parent, "SpinAwardBoard", at, {900, 250}));
    auto& board = node.Add<SpinAwardBoard>();
    // Out of sight until it opens.
    Node& body = Hidden(AddNode(node, "Board", {}, {900, 250}));
    board.body_ = body;
    AddImage(body, "Back", "SpinBoard", {}, {900, 250});
    look::AddLabel(body, "Title", Tr("rapidora.spin_award"), {0, 92}, {600, 44}, look::kTitle.Sized(32));
    Node& slots = AddNode(body, "Slots", {0, -18});
    for (int slot = 0; slot < kSlots; ++slot) {
        // Centred on slot 2 with a pitch of 166: slot 0 stands at -332 and slot 4 at 332.
        Node& place = AddNode(slots, fmt::format("Slot{}", slot), {(slot - 2) * 166.f, 0}, {150, 150});
        AddImage(place, "Well", "Table_Well", {}, {156, 156});
        AddImage(place, "Prize", ArtSource::Prize(kSpinSlots[slot]), {}, {140, 140}).preserveAspect = true;
        Image& frame = Hidden(AddImage(place, "Frame", "SpinFrame", {}, {172, 172}));
        frame.additive = true;
        board.frames_.emplace_back(frame.GetNode());
    }
    // The clips report their own end through callbacks half a second in, which is their full
    // length, so a changed length needs the same change in its Call. The lambdas capture the
    // component that `board` refers to, not the local name, and stay valid after AddTo returns.
    body.Add<Animator>(Clip("Idle", 1))
        .Add(Clip("OpenSpinAwardBoardAnim", 0.5)
                 .Zoom(0, 1, Ease::OutBack)
                 .FadeIn()
                 .Call(0.5, [&board] { board.OpenBoardEndAnimationEvent(); }))
        .Add(Clip("CloseSpinAwardBoardAnim", 0.5).Shrink().FadeOut().Call(0.5, [&board] {
            board.CloseBoardEndAnimationEvent();
        }));
    return board;
}

// Starts a new spin whatever state the last one was left in. A kind without a slot keeps the
// previous awardIndex_, and frame_ is not reset, so the highlight goes on from where it last
// stood.
void SpinAwardBoard::ControllerOpen(GameType kind) {
    for (const Ref<Node>& frame : frames_) frame->SetActive(false);
    body_->SetActive(false);
    IsCloseAnimEnd = IsEnd = IsOpenAnimEnd = false;
    startSpin = IsSpin = false;
    kind_ = kind;
    if (const std::optional<int> slot = SpinAwardSlotOf(kind)) awardIndex_ = *slot;
    time_ = 0;
    state_ = State::OpenBoard;
    SetActive(true);
}

// Does not stop the highlight at once: the state stays Spin, and OnFrame now takes slow steps
// until the highlight reaches the prize.
void SpinAwardBoard::SpinAwardEnd() {
    IsEnd = true;
    IsSpin = startSpin = false;
}

// OnFrame does nothing in CloseBoard; the rest of the closing is left to the clip, whose callback
// raises IsCloseAnimEnd and hides the board.
void SpinAwardBoard::CloseSpinBoard() {
    state_ = State::CloseBoard;
    body_->Get<Animator>().Play("CloseSpinAwardBoardAnim");
}

void SpinAwardBoard::CloseBoardEndAnimationEvent() {
    IsCloseAnimEnd = true;
    SetActive(false);
}

// Empty from ControllerOpen, which puts out the frames, until the first step of the spin.
std::optional<int> SpinAwardBoard::Highlighted() const {
    for (int slot = 0; slot < std::ssize(frames_); ++slot) {
        if (frames_[slot]->ActiveSelf()) return slot;
    }
    return std::nullopt;
}

void SpinAwardBoard::OnFrame() {
    const float dt = Time::Delta();
    switch (state_) {
        case State::OpenBoard:
            // The timer is tested before the frame's time is added, here and in the states below,
            // so a wait ends on the frame after its time has filled up.
            if (time_ >= kBeforeOpening) {
                body_->SetActive(true);
                body_->Get<Animator>().Play("OpenSpinAwardBoardAnim");
                MusicMessage::SpinSpecialAward_Open();
                state_ = State::Start;
                time_ = 0;
                return;
            }
            time_ += dt;
            return;
        case State::Start:
            // When the wait below sets startSpin, this branch is taken on the following frame.
            if (startSpin) {
                IsOpenAnimEnd = false;
                IsSpin = true;
                state_ = State::Spin;
            } else if (IsOpenAnimEnd) {
                // time_ was zeroed as the opening clip began and stays at 0 until IsOpenAnimEnd is
                // set, so this second starts after the clip.
                if (time_ >= kOpenToSpin) {
                    startSpin = true;
                    time_ = 0;
                } else {
                    time_ += dt;
                }
            }
            return;
        case State::Spin:
            // Fast steps keep kRndTime; once SpinAwardEnd has been called, the interval is
            // slowTime_, which Step lengthens. The timer restarts from zero instead of carrying
            // the remainder, so there is at most one step a frame.
            if (time_ >= (IsEnd ? slowTime_ : kRndTime)) {
                MusicMessage::SpinSpecialAward();
                Step(IsEnd);
                time_ = 0;
            } else {
                time_ += dt;
            }
            return;
        // Lasts a single frame, so the stop sound and the prize's call are played once; the board
        // then rests in Wait until CloseSpinBoard.
        case State::End:
            MusicMessage::SpinStop();
            ShowFrame(awardIndex_);
            MusicMessage::AwardVocal(kind_);
            state_ = State::Wait;
            return;
        case State::Wait:
        case State::CloseBoard: return;
    }
}

// Lights one frame and puts out the others; an index outside the slots would leave them all dark.
void SpinAwardBoard::ShowFrame(int slot) {
    for (int index = 0; index < std::ssize(frames_); ++index) frames_[index]->SetActive(index == slot);
}

// The highlight keeps its pace until it is three slots before the prize, and then slows down to it.
void SpinAwardBoard::Step(bool slow) {
    // frame_ is the slot to light next: it is shown first and advanced afterwards.
    const int slots = std::ssize(frames_);
    // Fast steps also clear what the last slowdown left, so the next one starts again from
    // kRndTime.
    if (!slow) {
        isSlow_ = false;
        slowTime_ = kRndTime;
        ShowFrame(frame_);
        frame_ = (frame_ + 1) % slots;
        return;
    }
    ShowFrame(frame_);
    // With the prize in slot 4, slowing starts as slot 1 lights, since 4 - 1 is 3. Slot 2 follows
    // after kRndTime, slot 3 after 0.1 s more than that, slot 4 after 0.2 s more, and there the
    // state turns to End.
    if (isSlow_) {
        if (frame_ == awardIndex_) {
            state_ = State::End;
            return;
        }
        slowTime_ += kSlowingBy;
    } else if (Wrap(awardIndex_ - frame_, slots) == kSlowSlots) {
        isSlow_ = true;
    }
    frame_ = (frame_ + 1) % slots;
}

// --- The bonus boards ---

BonusBoard::Board BonusBoard::AddBoard(NodeArg parent, std::string_view name, GameType kind, std::vector<int> ladder) {
    // Builds one hidden board and returns the handles to its parts. Bingo and lottery share this
    // layout and differ in title, heading and number of prizes. The number of slots is fixed here;
    // later rounds change their texts and hide spare ones.
    constexpr int kSeatColumns = 8;
    Board board{.ladder = std::move(ladder)};
    board.node = Hidden(AddNode(parent, name, {}, {1100, 470}));
    AddImage(*board.node, "Back", "BonusBoard", {}, {1100, 470});
    AddImage(*board.node, "Title", ArtSource::Prize(kind), {-430, 150}, {180, 140}).preserveAspect = true;
    look::AddLabel(*board.node, "Caption", Tr("rapidora.lucky_seats"), {60, 190}, {600, 44}, look::kTitle.Sized(30));
    Node& seats = AddNode(*board.node, "Seats", {60, 66});
    for (int seat = 1; seat <= kSeats; ++seat) {
        // Two rows of eight; the row relies on integer division happening before the
        // multiplication by a float. Seat 1 lands at (-364, 50) and seat 10 at (-260, -50).
        const Vec2 at{((seat - 1) % kSeatColumns - 3.5f) * 104, (seat - 1) / kSeatColumns * -100.f + 50};
        Node& slot = AddNode(seats, fmt::format("Seat{}", seat), at, {96, 90});
        AddImage(slot, "Plate", "Table_Well", {}, {92, 92}).GetNode().alpha = 0.6f;
        // The seat's children Lit, Frame and Unlit, like Highlight and Price on the ladder, are
        // looked up by these names in the methods below, so a rename has to be made in both
        // places.
        Image& lit = Hidden(AddImage(slot, "Lit", ArtSource::Seat(seat), {}, {88, 88}));
        lit.GetNode().Add<Animator>(Clip("Idle", 1)).Add(Clip("LuckySeatAnim", 0.8).Looping().Pulse(0.12f));
        Hidden(AddImage(slot, "Frame", "SeatFrame", {}, {98, 98}));
        Image& unlit = Hidden(AddImage(slot, "Unlit", ArtSource::Seat(seat), {}, {80, 80}));
        unlit.GetNode().color = Gray(0.35f);
        board.seats.emplace_back(slot);
    }
    // The ladder's heading names the board's prizes.
    const char* ladderName = kind == GameType::Lottery ? "rapidora.lottery_prizes" : "rapidora.bingo_prizes";
    look::AddLabel(*board.node, "LadderCaption", Tr(ladderName), {0, -72}, {600, 36}, look::kTitle.Sized(26));
    Node& prizes = AddNode(*board.node, "Prizes", {0, -150});
    const int count = std::ssize(board.ladder);
    // The ladder spans 1040 whatever its length: six prizes stand about 173 apart and take the
    // larger text, eight stand 130 apart and take the smaller.
    const float pitch = 1040.f / count;
    for (int step = 0; step < count; ++step) {
        Node& slot = AddNode(prizes, fmt::format("Prize{}", step), {(step - (count - 1) / 2.f) * pitch, 0});
        AddImage(slot, "Plate", "Table_Well", {}, {pitch - 10, 86});
        Image& glow = Hidden(AddImage(slot, "Highlight", "SpinFrame", {}, {pitch + 6, 104}));
        glow.additive = true;
        // The amount has a node of its own so that PriceAnim pulses the text without its plate and
        // highlight.
        Node& prize = AddNode(slot, "Price");
        prize.Add<Animator>(Clip("Idle", 1)).Add(Clip("PriceAnim", 0.6).Looping().Pulse(0.15f));
        const float textSize = pitch < 150 ? 22 : 30;
        board.prizeTexts.emplace_back(
            AddText(prize, "Amount", "", {}, {pitch - 16, 60}, look::kGoldValue.Sized(textSize)));
        board.prizes.emplace_back(slot);
    }
    board.node->Add<Animator>(Clip("Idle", 1))
        .Add(Clip("OpenBoard", 0.5).Zoom(0.6f, 1, Ease::OutBack).FadeIn())
        .Add(Clip("CloseBoard", 0.5).Shrink().FadeOut());
    return board;
}

// The outer node is left active and the two boards are hidden, so one component and one set of
// timers serve whichever is open.
BonusBoard& BonusBoard::AddTo(NodeArg parent, Vec2 at) {
    Node& node = AddNode(parent, "BonusBoard", at);
    auto& board = node.Add<BonusBoard>();
    board.bingo_ = AddBoard(node, "BingoBoard", GameType::Bingo, kBingoLadder);
    board.lottery_ = AddBoard(node, "LotteryBoard", GameType::Lottery, kLotteryLadder);
    return board;
}

// IsSeat is tested before the index is used, so an invalid seat is simply not lit.
bool BonusBoard::SeatLit(int seat) const {
    const Board& board = kind_ == GameType::Lottery ? lottery_ : bingo_;
    return IsSeat(seat) && board.seats[seat - 1]->Child("Lit").ActiveSelf();
}

// Takes over the round's outcome and shows the board; the opening clip follows on the next
// OnFrame. A kind other than Lottery is treated as Bingo. kind_ is set first because the ladder is
// chosen by it.
void BonusBoard::ControllerOpen(GameType kind, std::vector<int> candidates, std::vector<int> winners, double score) {
    kind_ = kind == GameType::Lottery ? GameType::Lottery : GameType::Bingo;
    candidates_ = Sorted(std::move(candidates));
    winners_ = Sorted(std::move(winners));
    state_ = State::OpenBoard;

    Board& board = Open();
    // The round carries the lottery's ladder in PlayerFightMove and the bingo's in EnemyFightMove.
    std::vector<int> ladder = kind_ == GameType::Lottery ? Round().PlayerFightMove : Round().EnemyFightMove;
    if (std::ssize(ladder) > std::ssize(board.prizes)) {
        LogWarning("A ladder of {} prizes on a board of {}", ladder.size(), board.prizes.size());
        ladder.resize(board.prizes.size());
    }
    // An empty ladder keeps the one the board already has: the default, or that of an earlier
    // round.
    if (!ladder.empty()) board.ladder = std::move(ladder);
    for (int step = 0; step < std::ssize(board.prizes); ++step) {
        const bool shown = step < std::ssize(board.ladder);
        // A ladder shorter than the board hides the spare slots; the highlight skips them too,
        // since PrizeStep wraps at the ladder's length.
        board.prizes[step]->SetActive(shown);
        if (shown) board.prizeTexts[step]->SetText(Thousands(board.ladder[step]));
    }
    if (const std::optional<int> step = LadderStep(board.ladder, score)) awardIndex_ = *step;
    // A score that matches no step leaves the index of an earlier round, which may be too high for
    // this ladder: 7 from an eight-step lottery becomes 5 on a six-step bingo. With an empty
    // ladder the result is 0.
    awardIndex_ = std::clamp(awardIndex_, 0, std::max(0, static_cast<int>(board.ladder.size()) - 1));

    // The closing clip fades the board out, so its alpha has to be restored before it is shown
    // again.
    board.node->alpha = 1;
    ResetSeatsAndPrizes();
    IsEnd = IsOpenAnimEnd = IsCloseAnimEnd = false;
    waitTimer_ = spinTimer_ = 0;
    board.node->SetActive(true);
}

// Breaks off at any stage. Stopping the routines silences the calls still to come, and both boards
// are hidden, whichever was open. The flags are not touched, so IsCloseAnimEnd does not become
// true by this way.
void BonusBoard::Stop() {
    StopAllRoutines();
    bingo_.node->SetActive(false);
    lottery_.node->SetActive(false);
    state_ = State::Wait;
}

// Candidates get a frame and their dimmed number, the other seats keep just the plate, and the
// ladder goes dark. Runs at opening and again before the winners are shown.
void BonusBoard::ResetSeatsAndPrizes() {
    Board& board = Open();
    for (int seat = 1; seat <= std::ssize(board.seats); ++seat) {
        Node& slot = *board.seats[seat - 1];
        const bool candidate = std::ranges::binary_search(candidates_, seat);
        slot.Child("Lit").SetActive(false);
        slot.Child("Frame").SetActive(candidate);
        slot.Child("Frame").SetScale(1);
        slot.Child("Unlit").SetActive(candidate);
    }
    for (int step = 0; step < std::ssize(board.prizes); ++step) {
        Node& prize = *board.prizes[step];
        // Undoes the SetAsLastSibling of an earlier Award; going through the steps in ascending
        // order restores the whole drawing order.
        prize.SetSiblingIndex(step);
        prize.Child("Highlight").SetActive(false);
        prize.Child("Price").SetScale(1);
        prize.Child("Price").Get<Animator>().Play("Idle");
    }
    // The run along the ladder therefore starts at its first prize.
    awardFrame_ = 0;
}

// Lights some of the candidates, at least one and never all of two or more.
void BonusBoard::RandomSeats() {
    const int count = std::ssize(candidates_);
    // An upper limit on the seats lit in this pass: when it is used up, the remaining candidates
    // stay dim.
    int left = count > 1 ? Random::Range(1, count) : 1;
    for (int index = 0; index < count; ++index) {
        const bool lit = left > 0 && Random::Range(0, 2) == 1;
        if (lit) --left;
        Node& slot = *Open().seats[candidates_[index] - 1];
        slot.Child("Lit").SetActive(lit);
        slot.Child("Unlit").SetActive(!lit);
    }
}

// The reset first clears the last random pattern, so candidates that did not win go back to dim. A
// winner missing from the candidates is still lit, but without a frame.
void BonusBoard::ShowWinners() {
    ResetSeatsAndPrizes();
    for (const int seat : winners_) {
        Node& slot = *Open().seats[seat - 1];
        slot.Child("Lit").SetActive(true);
        slot.Child("Unlit").SetActive(false);
    }
}

// Fast, or slowing down from five prizes before the one won until it rests on it.
void BonusBoard::PrizeStep(bool slow) {
    Board& board = Open();
    // At least 1, so that the modulo below never divides by zero on an empty ladder.
    const int count = std::max(1, static_cast<int>(board.ladder.size()));
    for (int step = 0; step < std::ssize(board.prizes); ++step) {
        board.prizes[step]->Child("Highlight").SetActive(step == awardFrame_);
    }
    if (!slow) {
        awardIsSlow_ = awardIsSlowEnd_ = false;
        slowTime_ = SpinAwardBoard::kRndTime;
    } else if (awardIsSlow_) {
        // awardFrame_ is not advanced here, so further slow steps end at this same point and the
        // highlight stays on the prize.
        if (awardFrame_ == awardIndex_) {
            awardIsSlowEnd_ = true;
            return;
        }
        // On six prizes with step 2 won, slowing starts at step 3, which is five steps ahead of it
        // around the ladder. The modulo serves short ladders, where a distance of five cannot
        // occur: with five prizes it becomes 0, and the slowdown takes one full lap from the prize
        // back to itself.
        slowTime_ += kSlowingBy;
    } else if (Wrap(awardIndex_ - awardFrame_, count) == kSlowPrizes % count) {
        awardIsSlow_ = true;
    }
    awardFrame_ = (awardFrame_ + 1) % count;
}

// Entered once, when the highlight has rested for kAtRest; it starts the winners' pulse and the
// spoken calls together.
void BonusBoard::Award() {
    MusicMessage::SpinStop();
    Board& board = Open();
    for (int step = 0; step < std::ssize(board.prizes); ++step) {
        board.prizes[step]->Child("Highlight").SetActive(step == awardIndex_);
    }
    for (const int seat : winners_) board.seats[seat - 1]->Child("Lit").Get<Animator>().Play("LuckySeatAnim");
    if (awardIndex_ < std::ssize(board.prizes)) {
        // The prize won is drawn over its neighbours as it pulses.
        board.prizes[awardIndex_]->SetAsLastSibling();
        board.prizes[awardIndex_]->Child("Price").Get<Animator>().Play("PriceAnim");
    }
    // Has to match the pauses in Vocal, plus kBeforeTheKind for the last call to be heard. With
    // three winners that call starts after 2 + 4.5 + 1 = 7.5 s and the board begins to close at 9
    // s.
    vocalWaitTime_ = kLuckySeatCall + kAwardCall + kBeforeTheKind + std::ssize(winners_) * kSeatCall;
    StartRoutine(Vocal(winners_, kind_));
    state_ = State::Award;
    waitTimer_ = spinTimer_ = 0;
}

// The winners are taken by value because the coroutine outlives the call: its own copy stays the
// same even if winners_ is replaced while the seats are being called.
Routine BonusBoard::Vocal(std::vector<int> winners, GameType kind) {
    MusicMessage::ThreeBonusVocal_LuckySeatWin();
    co_await Seconds(kLuckySeatCall);
    for (const int seat : winners) {
        MusicMessage::ThreeBonusVocal_Seat(seat);
        co_await Seconds(kSeatCall);
    }
    MusicMessage::ThreeBonusVocal_AwardWin();
    co_await Seconds(kAwardCall);
    MusicMessage::ThreeBonusVocal_Award(kind);
}

// Cases that break fall through to the shared waitTimer_ at the end; those that return leave it
// alone, which is how a transition starts the next state from zero.
void BonusBoard::OnFrame() {
    const float dt = Time::Delta();
    Board& board = Open();
    switch (state_) {
        case State::OpenBoard:
            board.node->Get<Animator>().Play("OpenBoard");
            state_ = State::Start;
            return;
        case State::Start:
            if (waitTimer_ >= kBonusOpening) {
                state_ = State::SpinSeat;
                waitTimer_ = 0;
                return;
            }
            break;
        case State::SpinSeat:
            spinTimer_ += dt;
            // The candidates are redrawn every 0.08 s or, on slower frames, once a frame.
            if (spinTimer_ >= kSeatPick) {
                spinTimer_ = 0;
                MusicMessage::SpinSeat();
                RandomSeats();
            }
            if (waitTimer_ >= kSeatSpin) {
                MusicMessage::SpinStop();
                // Comes after RandomSeats in the same frame, so the winners have the last word
                // over the random pattern.
                ShowWinners();
                state_ = State::SpinScore;
                slowing_ = false;
                waitTimer_ = spinTimer_ = 0;
                return;
            }
            break;
        case State::SpinScore:
            spinTimer_ += dt;
            // Two phases share this state: four seconds at an even pace, then the slowdown, whose
            // first interval is the kRndTime left in slowTime_ by the fast steps.
            if (!slowing_) {
                if (spinTimer_ >= SpinAwardBoard::kRndTime) {
                    spinTimer_ = 0;
                    MusicMessage::SpinAwardPrice(kind_);
                    PrizeStep(false);
                }
                if (waitTimer_ >= kPrizeSpin) {
                    slowing_ = true;
                    waitTimer_ = spinTimer_ = 0;
                    return;
                }
                break;
            }
            if (spinTimer_ >= slowTime_) {
                spinTimer_ = 0;
                if (!awardIsSlowEnd_) MusicMessage::SpinAwardPrice(kind_);
                PrizeStep(true);
            }
            // Returning here keeps waitTimer_ at the zero set when slowing began, so kAtRest is
            // counted from the moment the highlight rests, however long the slowdown took.
            if (!awardIsSlowEnd_) return;
            if (waitTimer_ >= kAtRest) return Award();
            break;
        case State::Award:
            if (waitTimer_ >= vocalWaitTime_) {
                board.node->Get<Animator>().Play("CloseBoard");
                state_ = State::CloseBoard;
                waitTimer_ = 0;
                return;
            }
            break;
        case State::CloseBoard:
            // Leaves a second after the half-second closing clip before the board is reported
            // closed.
            if (waitTimer_ >= kBonusClosing) {
                state_ = State::End;
                waitTimer_ = 0;
                return;
            }
            break;
        // IsCloseAnimEnd marks the end of the whole sequence; the component then idles in Wait
        // until the next ControllerOpen.
        case State::End:
            board.node->SetActive(false);
            IsOpenAnimEnd = false;
            IsCloseAnimEnd = true;
            state_ = State::Wait;
            return;
        case State::Wait: return;
    }
    waitTimer_ += dt;
}

// --- The score board ---

ScoreBoard::Holder ScoreBoard::AddHolder(NodeArg parent, std::string_view name, Vec2 at, int seats, float pitch) {
    // Lays out rows of at most eight, centred on the holder. Six places at a pitch of 62 start at
    // -155; sixteen at 46 start at -161 and put the ninth at the start of a second row, 46 lower.
    // The pictures are blank until Fill.
    constexpr int kPerRow = 8;
    Holder holder{.node = AddNode(parent, name, at)};
    const int columns = std::min(seats, kPerRow);
    for (int index = 0; index < seats; ++index) {
        const Vec2 place{(index % kPerRow - (columns - 1) / 2.f) * pitch, index / kPerRow * -pitch};
        holder.seats.emplace_back(AddImage(*holder.node, fmt::format("Seat{}", index), "", place, {pitch, pitch}));
    }
    return holder;
}

// Unused places are hidden, and seats beyond the holder's size are left out, so a lottery shows at
// most its first six in ascending order.
void ScoreBoard::Fill(const Holder& holder, const std::vector<int>& seats) {
    for (int index = 0; index < std::ssize(holder.seats); ++index) {
        const bool shown = index < std::ssize(seats);
        holder.seats[index]->SetActive(shown);
        if (shown) holder.seats[index]->SetSprite(ArtSource::Seat(seats[index]));
    }
}

ScoreBoard& ScoreBoard::AddTo(NodeArg parent) {
    Node& node = AddNode(parent, "ScoreBoard");
    auto& board = node.Add<ScoreBoard>();
    AddBox(node, "Veil", Rgb(0x07060F, 0.82f), {}, {1300, 500}, 22);
    AddTurningRays(AddMask(node, "RayMask", {}, {1300, 500}, 22), {}, 1000).color = look::kGold.WithAlpha(0.5f);

    Image& main = AddImage(node, "MainLight", "Base0", {}, kSideBoard);
    // main_ and mainBase_ refer to the same picture: the node is moved and hidden, the image
    // changes its sprite. Logo and odds are its children and move along.
    board.main_ = main.GetNode();
    board.mainBase_ = main;
    board.logo_ = AddImage(main, "Logo", "", {0, 22}, {170, 170});
    board.logo_->GetNode().Add<Animator>(Clip("Pulse", 1).Looping().Pulse(0.05f));
    board.odds_ = AddText(main, "Odds", "", {0, -88}, {240, 60}, look::kTitle.Sized(52));

    board.award_ = AddImage(node, "AwardBoard", "ScoreBoard", {}, kSideBoard).GetNode();
    board.prize_ = AddImage(*board.award_, "Prize", "", {}, {190, 170});
    board.prize_->preserveAspect = true;
    // A child of the prize's picture, so it follows when OpenScoreBoard shifts that up.
    board.bonus_ = AddText(*board.prize_, "Bonus", "", {0, -100}, {260, 50}, look::kGoldValue.Sized(40));

    board.bingo_ = AddImage(node, "BingoBoard", "ScoreBoard", {}, {440, 130}).GetNode();
    look::AddLabel(*board.bingo_, "Caption", Tr("rapidora.bingo"), {-150, 40}, {130, 36}, look::kLabel.Sized(24));
    board.bingoAmount_ = AddText(*board.bingo_, "Amount", "", {110, 40}, {200, 44}, look::kGoldValue.Sized(34));
    board.bingoLarge_ = AddHolder(*board.bingo_, "Large", {0, -10}, kSeats, 46);
    board.bingoSmall_ = AddHolder(*board.bingo_, "Small", {0, -20}, kSmallHolder, 62);

    board.lottery_ = AddImage(node, "LotteryBoard", "ScoreBoard", {}, {480, 130}).GetNode();
    look::AddLabel(*board.lottery_, "Caption", Tr("rapidora.lottery"), {-160, 40}, {140, 36}, look::kLabel.Sized(24));
    board.lotteryAmount_ = AddText(*board.lottery_, "Amount", "", {120, 40}, {220, 44}, look::kGoldValue.Sized(34));
    board.lotterySeats_ = AddHolder(*board.lottery_, "Seats", {0, -20}, kSmallHolder, 62);

    board.jackpotBoard_ = AddImage(node, "JackpotBoard", "ScoreBoard", {}, kSideBoard).GetNode();
    look::AddLabel(*board.jackpotBoard_, "Caption", Tr("rapidora.multiple"), {0, 70}, {240, 44},
                   look::kTitle.Sized(30));
    board.jackpotText_ = AddText(*board.jackpotBoard_, "Multiple", "", {0, -20}, {240, 110}, look::kTitle.Sized(96));

    // The clips find their parts by node name, so MainLight and AwardBoard here have to match the
    // names given above.
    node.Add<Animator>(Clip("Idle", 1))
        .Add(Clip("OpenScoreBoardAnim", 0.45).FadeIn().On("MainLight").Pop().On("AwardBoard").Pop())
        .Add(Clip("EndScoreBoardAnim", 0.6).FadeOut());
    Hide(node);
    return board;
}

// Hides everything at once, without a clip. OpenScoreBoard decides afresh which boards are shown.
void ScoreBoard::SetClose() {
    for (const Ref<Node>& board : {main_, award_, bingo_, lottery_, jackpotBoard_}) board->SetActive(false);
    SetActive(false);
}

// The kind stored here decides the layout in OpenScoreBoard. Normal has no picture and leaves the
// old one in place, which is not seen because the award board is hidden for that kind.
void ScoreBoard::SetAwrdBoard(GameType kind) {
    kind_ = kind;
    if (!ArtSource::AwardPicture(kind).empty()) prize_->SetSprite(ArtSource::AwardPicture(kind));
}

void ScoreBoard::SetMainBoard(int key, std::optional<int> odds, int jackpot) {
    mainBase_->SetSprite(ArtSource::MainLampBase(key));
    logo_->SetSprite(ArtSource::Lamp(key));
    // Kept for OpenScoreBoard, which shows the multiple's board from 2 upwards.
    jackpot_ = jackpot;
    // The odds as a bare number; a key missing from the table has none to show.
    odds_->SetText(odds ? std::to_string(*odds) : "-");
    jackpotText_->SetText(fmt::format("X{}", jackpot));
}

void ScoreBoard::SetBonusScore(double bonus, double bingo, double lottery) {
    bonus_->SetText(ScoreText(bonus));
    bingoAmount_->SetText(Thousands(bingo));
    lotteryAmount_->SetText(Thousands(lottery));
}

// The zeros also overwrite the bingo and lottery amounts of an earlier round.
void ScoreBoard::SetBonusBoard(double bonus) {
    SetBonusScore(bonus, 0, 0);
}

void ScoreBoard::SetBonusBoard_Bingo(double bonus, std::vector<int> bingoSeats, double bingo) {
    bingoSeats = Sorted(std::move(bingoSeats));
    // Counted after Sorted has dropped invalid numbers: six seats still fit the small holder,
    // seven switch to the large one.
    const bool large = std::ssize(bingoSeats) > kSmallHolder;
    bingoLarge_.node->SetActive(large);
    bingoSmall_.node->SetActive(!large);
    Fill(large ? bingoLarge_ : bingoSmall_, bingoSeats);
    SetBonusScore(bonus, bingo, 0);
}

void ScoreBoard::SetBonusBoard_Lottery(double bonus, std::vector<int> bingoSeats, double bingo,
                                       std::vector<int> lotterySeats, double lottery) {
    SetBonusBoard_Bingo(bonus, std::move(bingoSeats), bingo);
    Fill(lotterySeats_, Sorted(std::move(lotterySeats)));
    // Has to come last, because SetBonusBoard_Bingo has just written 0 as the lottery amount.
    SetBonusScore(bonus, bingo, lottery);
}

void ScoreBoard::OpenScoreBoard() {
    const bool bonusBoards = kind_ == GameType::Bingo || kind_ == GameType::Lottery;
    // The main row moves up to make room for the bingo and lottery boards beneath it.
    const float y = bonusBoards ? kRaisedY : kMiddleY;
    main_->SetActive(true);
    award_->SetActive(kind_ != GameType::Normal);
    // A lottery shows the bingo board as well, beside its own.
    bingo_->SetActive(bonusBoards);
    lottery_->SetActive(kind_ == GameType::Lottery);
    bingo_->position = Vec3(kBingoAt.x, kBingoAt.y, 0);
    lottery_->position = Vec3(kLotteryAt.x, kLotteryAt.y, 0);
    // The positions for a multiple of 1: the main board alone in the middle for Normal, otherwise
    // to the right of the award board.
    main_->position = Vec3(kind_ == GameType::Normal ? 0 : kTwoBoardX, y, 0);
    award_->position = Vec3(kTwoBoardLeftX, y, 0);
    BoardCount = ScoreBoardCount(kind_, jackpot_);
    jackpotBoard_->SetActive(jackpot_ > 1);
    // A multiple needs a place of its own. With Normal it takes the left one and the main board
    // moves right; with a prize there are three boards, at -310, 0 and 310.
    if (jackpot_ > 1) {
        if (kind_ == GameType::Normal) {
            jackpotBoard_->position = Vec3(kTwoBoardLeftX, y, 0);
            main_->position = Vec3(kTwoBoardX, y, 0);
        } else {
            award_->position = Vec3(-kThreeBoardX, y, 0);
            jackpotBoard_->position = Vec3(0, y, 0);
            main_->position = Vec3(kThreeBoardX, y, 0);
        }
    }
    const bool withBonus = IsBonusPrize(kind_);
    bonus_->SetActive(withBonus);
    // Raised by 15 when the bonus amount is written below the picture.
    prize_->GetNode().position = Vec3(0, withBonus ? 15 : 0, 0);
    SetActive(true);
    GetNode().Get<Animator>().Play("OpenScoreBoardAnim");
}

// Starts the fade and nothing more; the boards stay active until SetClose hides them.
void ScoreBoard::CloseScoreBoard() {
    GetNode().Get<Animator>().Play("EndScoreBoardAnim");
}

// --- The bet panel's bonus ---

std::string JackpotPicture(int multiple) {
    // Multiples below 1 share the X1 picture; above 4 there is none, and the empty name tells the
    // caller so.
    constexpr int kPictures = 4;
    return multiple > kPictures ? "" : fmt::format("JackpotX{}", std::max(multiple, 1));
}

BonusDisplay& BonusDisplay::AddTo(NodeArg parent, Vec2 at) {
    Node& node = AddNode(parent, "BonusDisplay", at);
    auto& display = node.Add<BonusDisplay>();
    AddImage(node, "Back", "Table_Well", {0, 0}, {200, 118});
    look::AddLabel(node, "Caption", Tr("rapidora.bonus"), {0, 40}, {180, 28}, look::kLabel.Sized(20));
    display.bonus_ = AddText(node, "BonusText", "", {0, 8}, {184, 40}, look::kGoldValue.Sized(30));
    display.jackpot_ = AddImage(node, "JackpotImage", JackpotPicture(1), {0, -36}, {150, 44});
    display.jackpot_->preserveAspect = true;
    return display;
}

void BonusDisplay::SetBonusText(double amount) {
    bonus_->SetText(ScoreText(amount));
}

void BonusDisplay::SetJackpotMulit(int multiple) {
    const std::string picture = JackpotPicture(multiple);
    // An unknown multiple keeps the picture already shown.
    if (picture.empty()) return LogWarning("No picture of a jackpot multiple of {}", multiple);
    jackpot_->SetSprite(picture);
}

// Ends the flicker before writing, so OnFrame no longer overwrites the result. A bonus of 0 leaves
// the amount on show as it is.
void BonusDisplay::ShowRound(int jackpot, double bonus) {
    flickering_ = false;
    SetJackpotMulit(jackpot);
    if (bonus != 0) SetBonusText(bonus);
}

void BonusDisplay::OnFrame() {
    constexpr float kChangeEvery = 0.1f;
    constexpr int kHighestShown = 4;
    if (!flickering_) return;
    sinceChange_ += Time::Delta();
    // An empty amount is filled at once instead of waiting out the first tenth of a second.
    if (sinceChange_ < kChangeEvery && !bonus_->GetText().empty()) return;
    sinceChange_ = 0;
    const auto low = static_cast<float>(Round().LBonus_L), high = static_cast<float>(Round().LBonus_U);
    // Bounds that are equal or reversed give the lower one as a steady amount instead of a random
    // draw.
    SetBonusText(low < high ? Random::Between(low, high) : low);
    // A drawn 0 shows the X1 picture, just as 1 does.
    SetJackpotMulit(Random::Range(0, kHighestShown + 1));
}

}  // namespace gh::rapidora
