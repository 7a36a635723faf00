/*
 * Turns chip, field and tool presses into one stake form, MainUser().EastwardTrek_BetForm, and
 * keeps the controls' look in step with it. The scene builds its controls first; the board and the
 * feature buttons have to exist before the first frame, because the frame update uses them
 * unchecked. A press that changes stakes writes the form, reports it and then refreshes the tool
 * buttons, while the frame update redraws the board from the stored form. OpenBetting starts a bet
 * time by emptying the form or by letting auto place last round's stakes, at once or in a later
 * frame. The chosen unit is an index shared through MainUser(), and the eraser is a separate state
 * that overrides it.
 */
#include "games/arcade/panel/BetPlaneController.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/ui/Look.h"
#include "core/ui/MoneyController.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/arcade/TableSteps.h"

namespace gh {
namespace {

// Sprite names wrap at this count, so the sixth unit is drawn with Table_Chip0 again.
constexpr int kChipColours = 5;
constexpr float kChipSize = 84;
constexpr float kChipRowWidth = 620;
constexpr Color kChipAtRest = Gray(0.8f);
// A chip's value narrowed by its length: its size, and the room it is laid out in before it is narrowed.
constexpr float kNarrowedValueSize = 30;
// This comes to 134.4; narrowed to 0.6 it is drawn about 81 wide, just inside the 84 of the chip.
constexpr float kNarrowedValueRoom = kChipSize * 1.6f;

// Far enough down for the panel and its frame to leave the screen.
constexpr float kSlideDrop = 640;
constexpr double kSlideTime = 0.4;
constexpr float kSlideButtonSize = 56;

// Used while coinFlight.perChip is 0.
constexpr int kCoinsPerBet = 5;
// Five coins leave over 0.4 s, from the first to the last.
constexpr double kCoinGap = 0.1;

// A room may have no units, so callers clamp with max(0, count - 1) to keep the index at 0 rather
// than -1.
int UnitCount() {
    return static_cast<int>(Room().BetUnit.size());
}

// Keys outside 1 to kBetFieldCount add nothing. The sum is corrected once, at the end.
double FormTotal(const BetForm& form) {
    double total = 0;
    for (const auto& [field, stake] : form) total += field >= 1 && field <= kBetFieldCount ? stake : 0;
    return CorrectionPrecision(total);
}

// Both sides are corrected first, so a total equal to the credit passes despite floating-point
// residue. The total is that of all stakes, those already on the board included.
bool CreditCovers(double total) {
    return CorrectionPrecision(total) <= CorrectionPrecision(MainUser().CurCredit());
}

}  // namespace

std::string RoomAndSeatText(int room, int seat, RoomSeatStyle style) {
    if (style == RoomSeatStyle::Padded) return fmt::format("{:02}_{:02}", room, seat);
    if (style == RoomSeatStyle::Dashed) return fmt::format("{:03}-{:02}", room, seat);
    constexpr int kFirstLongRoom = 100;
    // The room's "0" is a literal character and not a width: room 7 gives "07" and room 42 gives
    // "042".
    if (style == RoomSeatStyle::Leading) {
        return fmt::format("{}{}_{:02}", room < kFirstLongRoom ? "0" : "", room, seat);
    }
    // From room 100 the literal "0" moves to the seat: seat 5 gives "120_05" and seat 12 gives
    // "120_012".
    return room < kFirstLongRoom ? fmt::format("0{}_{:02}", room, seat) : fmt::format("{}_0{}", room, seat);
}

// --- Building ---

void BetPlaneController::AddBoard(Vec2 at, const BoardLook& look) {
    board = BetBoard::AddTo(*this, at, look, BetBoard::Use::Betting);
    board->FieldPressed.Subscribe(*this, &BetPlaneController::Bet);
    // MoneyBuild and DestroyAllCoin use this node unchecked, so they too need the board to have
    // been added.
    coins_ = AddNode(*this, "BetCoins").Add<MoneyController>();
    coins_->coinSize = 34;
    SetSorting(coins_, 1);
}

// Makes the unit chips and the eraser alike. ShowChips finds the ring again by its child name,
// "Chosen", and fills in the empty value text.
BetPlaneController::Chip BetPlaneController::AddChip(std::string_view name, int colour, Vec2 at) {
    const Vec2 size{kChipSize, kChipSize};
    Node& node = AddImage(*this, name, fmt::format("Table_Chip{}", colour % kChipColours), at, size).GetNode();
    Image& ring = AddImage(node, "Chosen", "Table_ChipRing", {}, size * 1.3f);
    ring.additive = true;
    const TextStyle ink{.size = 24, .color = Rgb(0x2A1408), .wrap = false};
    // The narrowing options are read as the chip is made, so they must be set before chips are
    // added; ShowChips reads them again to scale the text.
    if (narrowsChipValues || narrowsLongChipValues) {
        const TextStyle drawn{.size = kNarrowedValueSize, .color = ink.color, .wrap = false, .shrink = false};
        return {node, AddText(node, "Value", "", {}, {kNarrowedValueRoom, 32}, drawn)};
    }
    return {node, AddText(node, "Value", "", {}, {kChipSize * 0.5f, 32}, ink)};
}

// The factor for a value's horizontal scale, by characters and not bytes. Without shortWidth,
// "500" gives 0.6, "1000" 0.5 and "10000" 0.45. With a shortWidth of 0.8, "500" gives 0.8 and
// "1000" 0.6.
float ChipValueWidth(std::string_view text, std::optional<float> shortWidth) {
    const std::size_t length = DecodeUtf8(text).size();
    if (shortWidth) return length > 3 ? 0.6f : *shortWidth;
    return length >= 5 ? 0.45f : length == 4 ? 0.5f : 0.6f;
}

void BetPlaneController::AddChips(Vec2 at, int units, bool withEraser, bool eraserLast) {
    // A count of 0 or less means all units, and a count above the room's is cut to it. The room's
    // units must be known by now, as the row is not rebuilt later.
    const int shown = units > 0 ? std::min(units, UnitCount()) : UnitCount();
    const int count = shown + (withEraser ? 1 : 0);
    // Five slots stand 114 apart; six would overrun the row, so they close up to about 103. The
    // max keeps an empty row from dividing by zero.
    const float pitch = std::min(kChipSize + 30, kChipRowWidth / std::max(1, count));
    // Centres the row on `at`: of five slots, slot 0 lies 228 to the left and slot 2 on the point
    // itself.
    const auto place = [&](int slot) { return at + Vec2((slot - (count - 1) / 2.f) * pitch, 0); };
    if (withEraser) {
        eraser_ = AddChip("Eraser", 0, place(eraserLast ? shown : 0));
        // Replaces the chip sprite that AddChip gave it. ShowChips renews sprites for the unit
        // chips alone, so this one stays.
        eraser_.node->Get<Image>().SetSprite("Table_Eraser");
        auto& button = eraser_.node->Add<Button>();
        button.silent = true;
        button.onClick.Subscribe(*this, [this] {
            // Asked at the press and not while building, since the answer changes with the round.
            if (!chipsOnlyWhileBetting || TakesStakes()) PressEraser();
        });
    }
    for (int index = 0; index < shown; ++index) {
        // The order in chips_ is the unit index: ShowChips counts along it, and Bet looks up the
        // chosen chip by it. With the eraser in front, the chips move one slot on.
        chips_.push_back(
            AddChip(fmt::format("Chip{}", index), index, place(index + (withEraser && !eraserLast ? 1 : 0))));
        auto& button = chips_.back().node->Add<Button>();
        button.silent = true;
        button.onClick.Subscribe(*this, [this, index] {
            if (!chipsOnlyWhileBetting || TakesStakes()) PressUnit(index);
        });
    }
}

void BetPlaneController::AddUnitStepper(Vec2 at) {
    // Tells ShowChips and Bet that the single chip stands for whichever unit is chosen.
    stepsUnits_ = true;
    chips_.push_back(AddChip("Unit", 0, at));
    for (const int step : {-1, 1}) {
        Button& button = look::AddIconButton(*this, step < 0 ? "UnitDown" : "UnitUp",
                                             step < 0 ? "Icon_Minus" : "Icon_Plus", at + Vec2(step * 112, 0));
        button.silent = true;
        // May ask for -1 or one past the last; PressUnit clamps it, so at either end the unit
        // stays and the press still sounds.
        button.onClick.Subscribe(*this, [this, step] { PressUnit(MainUser().BetUnitIndex + step); });
    }
}

void BetPlaneController::AddFeatureButtons(Vec2 first, Vec2 step, Vec2 size) {
    auto_ = look::AddTab(*this, "AutoButton", Tr("table.auto"), first, size, "Icon_Auto");
    cancel_ = look::AddPill(*this, "CancelButton", Tr("table.cancel"), first + step, size, look::Tone::Red);
    repeat_ = look::AddPill(*this, "RepeatButton", Tr("table.repeat"), first + step * 2, size);
    auto_->onValueChanged.Subscribe(*this, &BetPlaneController::PressAuto);
    cancel_->onClick.Subscribe(*this, &BetPlaneController::PressBetCancel);
    repeat_->onClick.Subscribe(*this, &BetPlaneController::PressRepeat);
    // The press handlers choose the sound themselves, and some refused presses play none.
    auto_->silent = cancel_->silent = repeat_->silent = true;
}

void BetPlaneController::AddDoubleButton(Vec2 at, Vec2 size) {
    double_ = look::AddPill(*this, "DoubleButton", Tr("table.double"), at, size, look::Tone::Blue);
    double_->silent = true;
    double_->onClick.Subscribe(*this, &BetPlaneController::PressDouble);
}

void BetPlaneController::AddInstructionButton(Vec2 at, std::function<void()> open, float diameter) {
    Button& button = look::AddIconButton(*this, "InstructionButton", "Icon_Info", at, diameter);
    button.silent = true;
    button.onClick.Subscribe(*this, [this, open = std::move(open)] {
        open();
        GameAudio().PlaySound(cues_.feature);
    });
}

void BetPlaneController::AddRoomAndSeat(Vec2 at, RoomSeatStyle style) {
    // Written once, from the room and seat numbers as they are now.
    look::AddValueBox(*this, "RoomAndSeat", Tr("table.room_seat"), at, {150, 68})
        .SetText(RoomAndSeatText(Sys().roomNumber, Sys().seatNumber, style));
}

void BetPlaneController::AddUnitCycler(Vec2 at) {
    stepsUnits_ = true;
    chips_.push_back(AddChip("Unit", 0, at));
    auto& button = chips_.back().node->Add<Button>();
    button.silent = true;
    button.onClick.Subscribe(*this, [this] {
        // The wrap is done here because PressUnit would clamp: with four units, index 3 leads to
        // 4, which becomes 0.
        const int next = MainUser().BetUnitIndex + 1;
        PressUnit(next < UnitCount() ? next : 0);
    });
}

void BetPlaneController::AddSlide(NodeArg buttons, Vec2 at, AudioTag click, std::function<void(bool)> changed) {
    // Sets up the clips and the slide's state first; this overload adds the two buttons.
    AddSlide(std::move(click), std::move(changed));
    slide_.close = look::AddIconButton(buttons, "ClosePlane", "Icon_Down", at, kSlideButtonSize);
    // Starts hidden because the panel starts in place. It belongs on a node other than the panel,
    // or it would slide out of sight with it.
    slide_.open = Hidden(look::AddIconButton(buttons, "OpenPlane", "Icon_Up", at, kSlideButtonSize));
    slide_.open->silent = slide_.close->silent = true;
    slide_.open->onClick.Subscribe(*this, &BetPlaneController::OpenBetPlane);
    slide_.close->onClick.Subscribe(*this, &BetPlaneController::CloseBetPlane);
}

void BetPlaneController::AddSlide(AudioTag click, std::function<void(bool)> changed) {
    // SlideTo plays these clips by name. Closing ends at the offset where opening begins, so the
    // two join up.
    GetNode()
        .Add<Animator>(Clip("Standing", kSlideTime))
        .Add(Clip("OpenBetPlane", kSlideTime).Slide({0, -kSlideDrop}, {}, Ease::OutBack))
        .Add(Clip("CloseBetPlane", kSlideTime).Slide({}, {0, -kSlideDrop}, Ease::InQuad));
    slide_.slides = true;
    slide_.click = std::move(click);
    slide_.changed = std::move(changed);
}

void BetPlaneController::OpenBetPlane() {
    if (!slide_.state) SlideTo(true);
    GameAudio().PlaySound(slide_.click);
}

void BetPlaneController::CloseBetPlane() {
    if (slide_.state) SlideTo(false);
    GameAudio().PlaySound(slide_.click);
}

void BetPlaneController::SlideTo(bool open) {
    // The state, the buttons and `changed` all switch as the slide starts, not as it ends. The
    // buttons are unset when the slide was added without them.
    slide_.state = open;
    if (slide_.open) slide_.open->SetActive(!open);
    if (slide_.close) slide_.close->SetActive(open);
    if (slide_.changed) slide_.changed(open);
    GetNode().Get<Animator>().Play(open ? "OpenBetPlane" : "CloseBetPlane");
}

// --- Showing ---

void BetPlaneController::OnStart() {
    if (!soundsFirstUnit) {
        // The same clamp as in PressUnit, without its sound.
        MainUser().BetUnitIndex = std::clamp(firstUnit, 0, std::max(0, UnitCount() - 1));
        return ShowChips();
    }
    PressUnit(firstUnit);
}

void BetPlaneController::OnFrame() {
    // Runs before the board is drawn, so stakes that auto places show in the same frame. IsBet
    // keeps a repeat still pending from being placed after the bet time has closed.
    if (autoPending_ && IsBet && CanRepeatYet()) RepeatOrClear();
    ShowAvailable();
    board->SetBetForm(shownForm ? shownForm() : MainUser().EastwardTrek_BetForm);
    if (WritesOdds()) board->SetMagnificationForm(Room().MagnificationForm);
    // The chip texts depend on this unit, so they are written again when it changes.
    if (shownUnit_ != UserInterfaceInfo().計算幣分單位()) ShowChips();
}

bool BetPlaneController::WritesOdds() const {
    return !Room().MagnificationForm.empty();
}

void BetPlaneController::ShowChips() {
    shownUnit_ = UserInterfaceInfo().計算幣分單位();
    const int chosen = MainUser().BetUnitIndex;
    // The stepper's or cycler's lone chip starts at the chosen index, so it shows that unit and
    // counts as the chosen chip.
    int index = stepsUnits_ ? chosen : 0;
    const auto mark = [this](const Chip& chip, bool chosen) {
        // With a tint set, the chosen chip takes it and the others are white; without one, the
        // chosen is white and the others are dimmed.
        chip.node->color = chosenChipTint ? (chosen ? *chosenChipTint : kWhite) : chosen ? kWhite : kChipAtRest;
        const bool marked = chosen && !chipMarkedByColourAlone;
        chip.node->SetScale(marked ? 1.12f : 1);
        chip.node->Child("Chosen").SetActive(marked);
    };
    for (const Chip& chip : chips_) {
        const double unit = Room().GetBetUnitValue(index);
        chip.value->SetText(stepsUnits_ && plainSteppedUnit ? FormatNumber(unit)
                            : fullChipFigures               ? ScoreText(unit)
                                                            : ChipText(unit));
        // Follows SetText, because the factor depends on the length of the text just written.
        if (narrowsChipValues || narrowsLongChipValues) {
            chip.value->GetNode().scale.x = ChipValueWidth(
                chip.value->GetText(), narrowsLongChipValues ? std::optional(shortChipValueWidth) : std::nullopt);
        }
        chip.node->Get<Image>().SetSprite(fmt::format("Table_Chip{}", index % kChipColours));
        // With the eraser in hand no unit chip is marked, though the unit index is kept.
        mark(chip, !erasing_ && index == chosen);
        ++index;
    }
    if (eraser_.node) mark(eraser_, erasing_);
}

void BetPlaneController::ButtonStatusChange() {
    const bool hasStakes = MainUser().CalTotalBet() > 0;
    // Cleared before CheckAuto is read below, so that the toggle can't show auto on over an empty
    // board.
    if (!hasStakes) UserInterfaceInfo().Auto = false;
    // Without notice, or the change would come back through PressAuto as a press, with its sound.
    auto_->SetOnWithoutNotify(hasStakes && UserInterfaceInfo().CheckAuto());
    toolsAvailable_ = hasStakes;
    ShowAvailable();
}

void BetPlaneController::ShowAvailable() {
    const bool repeats = repeatShownBeyondCredit ? CanRepeatYet() && FormTotal(RepeatForm()) > 0 : CanRepeat();
    const bool tools = toolsAvailable_ || toolsReadyWithoutStakes;
    const auto show = [this](Button& button, bool available) {
        // Here a button with nothing to do stays pressable and only looks locked; PressAuto reads
        // that look to refuse.
        if (!refusedToolsSound) {
            button.interactable = available;
            return;
        }
        button.interactable = !PanelLocked();
        button.looksLocked = !available;
    };
    show(*cancel_, toolsAvailable_);
    show(*auto_, tools);
    // Where the repeat takes its look as the bet time opens, it keeps it through the round.
    show(*repeat_, repeatReadyFromBetTime ? repeatReady_ : repeats);
    if (double_) show(*double_, tools);
    if (!PanelLocked() && !refusedToolsSound) return;
    const auto lock = [this](Button& button) {
        button.interactable = !PanelLocked();
        button.dimsWhenLocked = !lockedChipsKeepLooks;
    };
    for (const Chip& chip : chips_) {
        // The stepper's chip has no button of its own, so this is a lookup that may find none.
        if (auto* button = chip.node->Find<Button>()) lock(*button);
    }
    if (eraser_.node) lock(eraser_.node->Get<Button>());
}

Routine BetPlaneController::MoneyBuild(Vec2 from, Vec2 to, int coins) {
    for (int coin = 0; coin < coins; ++coin) {
        // One lift for the coin and its spark, so that both fly the same arc.
        const int lift = Random::Range(coinFlight.lowestLift, coinFlight.highestLift);
        coins_->Buid(from, to, lift, coinFlight.life, coinFlight.speedUp);
        if (coinSparks) coins_->BuidFlash(from, to, lift, coinFlight.life, coinFlight.speedUp);
        co_await Seconds(kCoinGap);
    }
}

void BetPlaneController::Pressed() const {
    if (onPress && TakesStakes()) onPress();
}

void BetPlaneController::DestroyAllCoin() const {
    coins_->DestroyAllCoin();
}

// --- Betting ---

void BetPlaneController::OpenBetting() {
    IsBet = true;
    if (keysAnewEachBetTime) keys_.Reset();
    if (repeatReadyFromBetTime) repeatReady_ = MainUser().CalTotalBeforeBet() > 0;
    // Auto may have to wait for CanRepeatYet. If it is already true the repeat is settled here;
    // otherwise OnFrame tries again until it is.
    autoPending_ = UserInterfaceInfo().Auto;
    if (autoPending_ && CanRepeatYet()) return RepeatOrClear();
    if (!autoPending_ || !autoKeepsStakesUntilOdds) MainUser().ResetBetForm();
    // An empty form turns auto off; one that waits to be repeated keeps it.
    if (!autoPending_) ButtonStatusChange();
}

// Auto stakes last round's bets again; when they can't be placed, the form starts empty.
void BetPlaneController::RepeatOrClear() {
    // Cleared first, so that auto gets one attempt in a bet time, whether it succeeds or not.
    autoPending_ = false;
    // The flag is read again because the player may have turned auto off during the wait.
    if (UserInterfaceInfo().Auto && CanRepeat()) {
        PressBeforeBet();
    } else {
        MainUser().ResetBetForm();
        if (failedAutoKeepsLooks) {
            UserInterfaceInfo().Auto = false;
            // Returns before ButtonStatusChange, which would refresh the other tools' looks.
            return auto_->SetOnWithoutNotify(false);
        }
    }
    ButtonStatusChange();
}

void BetPlaneController::KeyBoard_InputControl(float dt) {
    // Raised around the poll so that overrides reached through Bet can tell a key from a tap with
    // FromKeys.
    fromKeys_ = true;
    keys_.Poll(dt, [this](int field) { Bet(field); });
    fromKeys_ = false;
}

void BetPlaneController::Bet(int field) {
    if (!TakesStakes()) return;
    Pressed();
    // A reference into the live form: writing to it changes the stake that is sent and shown.
    double& stake = MainUser().EastwardTrek_BetForm.at(field);
    // Fields count from 1. With three field sounds, field 3 plays the third and field 4 falls back
    // to `bet`.
    const AudioTag& sound = field <= std::ssize(cues_.fieldBets) ? cues_.fieldBets[field - 1] : cues_.bet;
    if (erasing_) {
        if (stake <= 0 && !erasesLikeABet && !erasesEmptyFields) return;
        if (erasesLikeABet && kicksFields) board->Kick(field);
        stake = 0;
        if (!erasesSilently) GameAudio().PlaySound(sound);
        SendBetForm();
        return ButtonStatusChange();
    }
    const double unit = Room().GetBetUnitValue();
    const double least = Room().MinRateLimit;
    const bool raised =
        raisesWhileBothBelowMinimum ? unit < least && stake < least : CorrectionPrecision(stake + unit) < least;
    // The minimum replaces the chip and not the stake: a chip of 5 on a stake of 3, with a minimum
    // of 10, adds 10 and gives 13.
    const double add = raised ? least : unit;
    // TotalBet already holds the stakes on the board, so the whole new total is measured. The
    // addition counts in full, before the room's limit cuts it.
    if (!CreditCovers(MainUser().TotalBet + add)) return;
    // With a credit of 100 and 90 staked, a chip of 10 is refused here, although the credit would
    // just cover it.
    if (keepsMoreThanAChip && CorrectionPrecision(MainUser().CurCredit() - MainUser().TotalBet) <= unit) return;

    // A stake of 95 and a chip of 10 under a limit of 100 give 100.
    stake = std::min(CorrectionPrecision(stake + add), Room().MaxRateLimit);
    if (kicksFields) board->Kick(field);
    GameAudio().PlaySound(sound);
    SendBetForm();
    ButtonStatusChange();
    // A stake that has reached the limit sends no coins.
    if (flyingCoins && stake < Room().MaxRateLimit && !chips_.empty()) {
        const Node& chip = *chips_.at(stepsUnits_ ? 0 : MainUser().BetUnitIndex).node;
        // With perChip at 2, the third unit, index 2, sends 6 coins.
        const int coins = coinFlight.perChip > 0 ? coinFlight.perChip * (MainUser().BetUnitIndex + 1) : kCoinsPerBet;
        // The cell's position is relative to the board, so the board's is added to bring both ends
        // into the panel's space.
        StartRoutine(
            MoneyBuild(chip.position.XY(), (board->GetNode().position + board->Cell(field).position).XY(), coins));
    }
}

void BetPlaneController::PressUnit(int index) {
    // Taking a unit puts the eraser down.
    erasing_ = false;
    MainUser().BetUnitIndex = std::clamp(index, 0, std::max(0, UnitCount() - 1));
    GameAudio().PlaySound(cues_.chip);
    ShowChips();
}

void BetPlaneController::PressEraser() {
    erasing_ = true;
    GameAudio().PlaySound(cues_.chip);
    ShowChips();
}

// The flag follows the toggle, so turning it off stops the staking.
void BetPlaneController::PressAuto(bool on) {
    if (toolsOnlyWhileBetting && !TakesStakes()) {
        // The toggle has already flipped by the time this runs, so a refusal flips it back without
        // notice.
        auto_->SetOnWithoutNotify(!on);
        return;
    }
    Pressed();
    if (refusedToolsSound && auto_->looksLocked) {
        auto_->SetOnWithoutNotify(false);
        return GameAudio().PlaySound(cues_.autoTool.name.empty() ? cues_.feature : cues_.autoTool);
    }
    // Set before the refresh, which clears it again when the board has no stakes.
    UserInterfaceInfo().Auto = on;
    ButtonStatusChange();
    GameAudio().PlaySound(cues_.autoTool.name.empty() ? cues_.feature : cues_.autoTool);
}

void BetPlaneController::PressBetCancel() {
    if (toolsOnlyWhileBetting && !TakesStakes()) return;
    Pressed();
    // The sound below follows whether or not there was anything to clear.
    if (ToolsAct() && MainUser().CalTotalBet() > 0) ClearStakes();
    GameAudio().PlaySound(cues_.feature);
}

void BetPlaneController::ClearStakes() {
    MainUser().ResetBetForm();
    // This sends an empty form too; servers have always been sent both.
    Players().NeighborBetInfo[MainUser().SeatID].BetDataReset();
    if (clearReportsOnce) {
        // SendBetForm is skipped on this path, so the total and the shown credit are set here. Bet
        // adds the next chip to TotalBet, so a total left over would count against the credit.
        MainUser().TotalBet = 0;
        MainUser().SetArtCredit(MainUser().CurCredit());
    } else {
        SendBetForm();
    }
    ButtonStatusChange();
}

void BetPlaneController::PressRepeat() {
    if (toolsOnlyWhileBetting && !TakesStakes()) return;
    Pressed();
    // Settled once, before the form changes, because both the action and the sound depend on it.
    const bool repeats = ToolsAct() && CanRepeat();
    if (repeats) {
        PressBeforeBet();
        ButtonStatusChange();
    }
    if (!repeats && refusedRepeatSilent) return;
    GameAudio().PlaySound(cues_.repeatTool.name.empty() ? cues_.feature : cues_.repeatTool);
}

void BetPlaneController::PressDouble() {
    if (toolsOnlyWhileBetting && !TakesStakes()) return;
    // Works on a copy, so a refused double leaves the live form as it was.
    BetForm doubled = MainUser().EastwardTrek_BetForm;
    // Under a limit of 100, stakes of 60 and 10 become 100 and 20: 120 in all, where uncut they
    // would be 140.
    for (auto& [field, stake] : doubled) stake = std::min(CorrectionPrecision(stake * 2), Room().MaxRateLimit);
    const double stakes = FormTotal(MainUser().EastwardTrek_BetForm);
    const bool fits = DoubleFits(stakes, FormTotal(doubled));
    Pressed();
    // An empty board is not counted as a refusal for lack of credit, so that press still sounds.
    if (silentRefusedDouble.value_or(toolsOnlyWhileBetting) && stakes > 0 && !fits) return;
    GameAudio().PlaySound(cues_.feature);
    if (!ToolsAct() || !fits) return;
    MainUser().EastwardTrek_BetForm = doubled;
    SendBetForm();
    ButtonStatusChange();
}

bool BetPlaneController::DoubleFits(double stakes, double doubled) const {
    // With those stakes of 60 and 10 and a credit of 130, the uncut 140 is refused here, while the
    // 120 below would pass.
    if (doubleMeasuredUncut) return stakes > 0 && CreditCovers(stakes * 2);
    return doubled > 0 && CreditCovers(doubled);
}

BetForm BetPlaneController::RepeatForm() const {
    // A copy, so the cuts leave last round's record whole for later checks and repeats.
    BetForm form = MainUser().EastwardTrek_BeforeBetForm;
    for (auto& [field, stake] : form) stake = std::min(stake, Room().MaxRateLimit);
    return form;
}

bool BetPlaneController::CanRepeat() const {
    if (!CanRepeatYet()) return false;
    const double total = FormTotal(RepeatForm());
    if (repeatsByLastRoundsTotal) {
        const double lastRound = CorrectionPrecision(MainUser().CalTotalBeforeBet());
        // The total to place may be 0 here, unlike in the rule below.
        return lastRound > 0 && CreditCovers(lastRound) && CreditCovers(total);
    }
    // If last round had 150 on one field and the limit is now 100, a credit of 120 covers the 100
    // to be placed but not the 150 of last round.
    return total > 0 && CreditCovers(repeatChecksLastRound ? MainUser().CalTotalBeforeBet() : total);
}

void BetPlaneController::PressBeforeBet() {
    // Replaces the whole form, so stakes already on the board are dropped and not added to.
    // Nothing is checked here; callers ask CanRepeat first.
    MainUser().EastwardTrek_BetForm = RepeatForm();
    SendBetForm();
}

}  // namespace gh
