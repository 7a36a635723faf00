// The bet panel: it turns taps and cabinet keys into the player's bet form, and sends the whole form after each
// change. A scene gives it a board and places its controls:
//
//     auto& panel = deck.Add<BetPlaneController>(cues);
//     panel.AddBoard({0, 30}, look);
//     panel.AddChips({0, -208});
//     panel.AddFeatureButtons({550, -50}, {0, -78});
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/audio/SysAudioHelper.h"
#include "games/arcade/CabinetKeys.h"
#include "games/arcade/panel/BetBoard.h"

namespace gh {

class MoneyController;

struct BetCues {
    AudioTag bet, chip, feature;
    std::vector<AudioTag> fieldBets{};  // in place of `bet`, one for each field from field 1
    // The auto and repeat buttons' own sounds, where they have them in place of `feature`.
    AudioTag autoTool{}, repeatTool{};
};

// How the room-and-seat label writes its numbers. Cabinet: a "0" before every room below 100, and seats below
// 10 (and every seat of rooms from 100) get a "0" as well: "042_12", "120_012". Padded: each number with at
// least two digits: "07_03", "12_10", "120_12".
// Dashed: the room in three digits and the seat in two, "007-03". Leading: a "0" before every room below 100 and
// every seat below 10, "07_03", "042_12", "120_12".
enum class RoomSeatStyle { Cabinet, Padded, Dashed, Leading };

class BetPlaneController : public Component {
public:
    explicit BetPlaneController(BetCues cues, std::span<const Key> keys = kLampRingKeys)
        : cues_(std::move(cues)), keys_(keys) {}

    // While it is off, nothing changes the stakes.
    bool IsBet = false;
    // The stakes the board shows; the player's own when unset.
    std::function<const BetForm&()> shownForm;
    Ref<BetBoard> board;
    // The unit chosen when the scene opens.
    int firstUnit = 2;
    // On: the repeat button is enabled whenever there is something to repeat, even beyond the credit, where its press
    // is refused all the same.
    bool repeatShownBeyondCredit = false;
    // On: when auto can't stake last round's bets again as the odds come, it is only turned off, showing its off look
    // and not the locked one, and the other tools keep their looks until a press changes them.
    bool failedAutoKeepsLooks = false;
    // On: with auto on, the stakes kept from last round stay on the board as the bet time opens, until the odds let
    // auto place them again. Off, the board starts empty and waits for them.
    bool autoKeepsStakesUntilOdds = false;
    // On: outside the bet time the auto, cancel, repeat and double buttons do nothing and stay silent, and a double
    // that the credit doesn't cover is silent too. Off, each press sounds.
    bool toolsOnlyWhileBetting = false;
    // On: the cancel, repeat and double buttons act outside the bet time too, as they do within it. Off, outside it
    // they change nothing.
    bool toolsActOutsideBetTime = false;
    // On: while no stakes can be taken, the chips and the eraser take no tap and stay silent.
    bool chipsOnlyWhileBetting = false;
    // On: the eraser kicks the field as a bet does, and takes a field without a stake back all the same, with the
    // sound and the form sent. Off, a field without a stake is left alone.
    bool erasesLikeABet = false;
    // On: the eraser takes a field without a stake back all the same, with the sound and the form sent, and leaves
    // the field as it stands.
    bool erasesEmptyFields = false;
    // On: a chip is raised to the room's smallest stake while both the chip and the field's stake are below it, however
    // near the two come to it together. Off, while the stake and the chip together fall short of it.
    bool raisesWhileBothBelowMinimum = false;
    // On: a chip is taken only while the credit shown, what the stakes leave, is more than the chip itself. Off, the
    // credit has only to cover the stake.
    bool keepsMoreThanAChip = false;
    // On: the auto and double buttons are ready with no stake on the board; auto then turns itself off again, and a
    // double doubles nothing. Off, they wait for a stake.
    bool toolsReadyWithoutStakes = false;
    // Set: the chosen chip, the eraser too, is tinted this colour and the others are white, in place of the others
    // being dimmed.
    std::optional<Color> chosenChipTint;
    // On: the chosen chip is told by its colour alone, at the size of the others and without the ring around it.
    bool chipMarkedByColourAlone = false;
    // On: while the panel is locked, the chips and the eraser only refuse taps, keeping their looks and the chosen
    // one's colour. Off, they are dimmed as locked buttons are.
    bool lockedChipsKeepLooks = false;
    // Off: a field's button keeps still as a stake is put on it or taken off.
    bool kicksFields = true;
    // On: repeat, and auto, go ahead only while the credit covers the whole of last round's stakes, before each is cut
    // to the room's limit. Off, the stakes as they would be placed.
    bool repeatChecksLastRound = false;
    // On: repeat, and auto, go ahead whenever last round's stakes came to more than 0 and the credit covers them,
    // whatever the stakes they place come to now: where none of last round's has a field to go to, the board is
    // emptied. The stakes placed must fit the credit as well.
    bool repeatsByLastRoundsTotal = false;
    // On: a repeat that can't be placed (nothing to repeat, or more than the credit) is silent. Off, it sounds.
    bool refusedRepeatSilent = false;
    // On: the repeat button takes its look as bet time opens, ready when last round had stakes, and keeps it until
    // the next bet time, also while the round's odds are awaited. Off, it follows the stakes to repeat in every frame.
    bool repeatReadyFromBetTime = false;
    // On: taking every stake back reports the empty form once, from the seat's record. Off, twice: the record's
    // report, then the form's.
    bool clearReportsOnce = false;
    // On: the cabinet keys start afresh as each bet time opens, so that a key held on from the round before bets
    // first a whole repeat interval later. Off, each goes on from the time it had held when the last bet time closed.
    bool keysAnewEachBetTime = false;
    // Off: a bet sends no coins from the chip to its field.
    bool flyingCoins = true;
    // Off: each coin flies alone, without the spark that goes beside it.
    bool coinSparks = true;
    // Off: the unit chosen as the scene opens is chosen silently.
    bool soundsFirstUnit = true;
    // On: a chip's value is drawn at one size and narrowed by its length, to 0.6 of its width below four characters,
    // 0.5 at four and 0.45 from five. Off, it shrinks to fit the chip.
    bool narrowsChipValues = false;
    // On: a chip's value is drawn at one size and narrowed to 0.8 of its width up to three characters, and to 0.6
    // from four.
    bool narrowsLongChipValues = false;
    // With `narrowsLongChipValues`: the width of a value of up to three characters.
    float shortChipValueWidth = 0.8f;
    // On: the unit stepper's chip shows the unit as its plain number, never shortened to thousands with a "k".
    bool plainSteppedUnit = false;
    // On: every chip writes its unit as a full figure in the current unit, as the bet and win readouts do, never
    // shortened to thousands with a "k".
    bool fullChipFigures = false;
    // On: the eraser takes a stake back without the bet's sound.
    bool erasesSilently = false;
    // On: the auto, cancel, repeat and double buttons look locked while they have nothing to do, and still take a tap,
    // which only sounds. Off, they take none.
    bool refusedToolsSound = false;
    // Whether a double that the credit doesn't cover is silent; unset: as `toolsOnlyWhileBetting` says.
    std::optional<bool> silentRefusedDouble;
    // On: a double goes ahead only while the credit covers every stake twice over, before the room's limit cuts them.
    // Off: the doubled stakes as the limit leaves them.
    bool doubleMeasuredUncut = false;
    // Called as a bet or a tool is pressed while stakes are taken, before it acts.
    std::function<void()> onPress;
    // How the coins of a bet fly to its field. By default five for any chip.
    struct CoinFlight {
        int perChip = 0;  // on: this many for the first chip, twice as many for the second, and so on
        int lowestLift = -5, highestLift = 5;  // the arc's lift, up to but not including the highest
        float life = 1.2f;
        float speedUp = 1.8f;
    } coinFlight{};

    // --- Building ---

    void AddBoard(Vec2 at, const BoardLook& look);
    // A chip for each of the room's units ("Chip0", ...), or one between "UnitDown" and "UnitUp". The first `units`
    // of them, or all; an eraser ("Eraser") before them, or after them with `eraserLast`, takes a field's stake back.
    void AddChips(Vec2 at, int units = 0, bool withEraser = false, bool eraserLast = false);
    void AddUnitStepper(Vec2 at);
    // "AutoButton", "CancelButton" and "RepeatButton", each `step` from the last.
    void AddFeatureButtons(Vec2 first, Vec2 step, Vec2 size = {196, 64});
    // "DoubleButton": every stake twice over.
    void AddDoubleButton(Vec2 at, Vec2 size = {196, 64});
    // "InstructionButton": `open` shows the game's instruction, whether or not bets are taken, and the tools' sound
    // follows.
    void AddInstructionButton(Vec2 at, std::function<void()> open, float diameter = 60);
    void AddRoomAndSeat(Vec2 at, RoomSeatStyle style = RoomSeatStyle::Cabinet);
    // One chip ("Unit") whose tap takes the next of the room's units, back to the first after the last.
    void AddUnitCycler(Vec2 at);
    // The slide: "ClosePlane" sends the panel down out of sight and "OpenPlane", which stands on `buttons` in the
    // same place, brings it back. Each press, and each call below, clicks; `changed` follows the panel's place.
    void AddSlide(NodeArg buttons, Vec2 at, AudioTag click, std::function<void(bool open)> changed = {});
    // The same slide with no button of the player's: only the round's calls below move the panel.
    void AddSlide(AudioTag click, std::function<void(bool open)> changed = {});

    // --- The round ---

    // Takes bets from now on, and with auto on first repeats the last round's.
    void OpenBetting();
    void KeyBoard_InputControl(float dt);
    void DestroyAllCoin() const;
    // With the slide: in, or out, unless it is there already; the click sounds in any case.
    void OpenBetPlane();
    void CloseBetPlane();
    bool Slides() const { return slide_.slides; }
    // In its place, or out of sight.
    bool BetPlaneState() const { return slide_.state; }
    // Takes every stake back, sends the empty form and turns auto off, whether or not bets are taken now.
    void ClearStakes();

    // --- The player ---

    void Bet(int field);
    // The eraser is the chip in hand.
    bool Erasing() const { return erasing_; }
    void PressUnit(int index);
    void PressEraser();
    void PressAuto(bool on);
    void PressBetCancel();
    void PressRepeat();
    void PressDouble();

    void OnStart() override;
    void OnFrame() override;

protected:
    // The stakes that repeating places: by default last round's, each within the room's limit.
    virtual BetForm RepeatForm() const;
    // Repeating waits for this, for a form that follows the round's odds.
    virtual bool CanRepeatYet() const { return true; }
    // The stakes may be changed now.
    virtual bool TakesStakes() const { return IsBet; }
    // Doubling may go ahead: the stakes' total now, and doubled within the room's limit.
    virtual bool DoubleFits(double stakes, double doubled) const;
    // The chips and the tool buttons take no tap at all, whatever they show.
    virtual bool PanelLocked() const { return false; }
    // The board writes the room's odds table on its fields; by default as soon as the room has one.
    virtual bool WritesOdds() const;
    // The bet in hand comes from a cabinet key, not from a tap.
    bool FromKeys() const { return fromKeys_; }

private:
    struct Chip {
        Ref<Node> node;
        Ref<Text> value;
    };

    Chip AddChip(std::string_view name, int colour, Vec2 at);
    void ShowChips();
    bool CanRepeat() const;
    void PressBeforeBet();
    void RepeatOrClear();
    void ButtonStatusChange();
    // The buttons and chips as they may be pressed now.
    void ShowAvailable();
    Routine MoneyBuild(Vec2 from, Vec2 to, int coins);
    void Pressed() const;
    // The cancel, repeat and double buttons may change the stakes now.
    bool ToolsAct() const { return toolsActOutsideBetTime || TakesStakes(); }

    BetCues cues_;
    CabinetKeys keys_;
    std::vector<Chip> chips_;
    Chip eraser_;
    bool erasing_ = false;
    bool autoPending_ = false;
    bool stepsUnits_ = false;
    double shownUnit_ = 0;
    Ref<Toggle> auto_;
    Ref<Button> cancel_;
    Ref<Button> repeat_;
    Ref<Button> double_;
    bool fromKeys_ = false;
    bool toolsAvailable_ = true;  // until the first bet time, as the buttons are made
    bool repeatReady_ = false;  // with `repeatReadyFromBetTime`, as the last bet time opened it: none before the first
    Ref<MoneyController> coins_;
    struct Slide {
        Ref<Button> open, close;
        AudioTag click;
        std::function<void(bool)> changed;
        bool slides = false;
        bool state = true;
    } slide_;

    void SlideTo(bool open);
};

// "07_03"; see RoomSeatStyle for rooms of two digits and more.
std::string RoomAndSeatText(int room, int seat, RoomSeatStyle style = RoomSeatStyle::Cabinet);

}  // namespace gh
