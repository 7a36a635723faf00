// The bet fields as the player sees them, each with its picture, odds and stake. The bet panel and the result plane
// have one each.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/store/PLGameData.h"
#include "engine/Build.h"

namespace gh {

struct FieldLook {
    std::string plate;  // "Table_Red", "Table_Green", "Table_Yellow", "Table_Blue", "Table_Purple" or a game's own
    std::string icon;
    Vec2 at;
    std::string keyCap{};  // the cabinet key that bets on it
    // The icon's size, to which it is stretched; zero: a square of the cell's height less 22, holding the icon whole.
    Vec2 iconSize{};
};

struct BoardLook {
    std::vector<FieldLook> fields;  // field 1 first
    Vec2 cellSize{190, 110};
    // What an entry of the pay table is shown as, where it is not the odds themselves.
    int (*shownOdds)(int entry) = nullptr;
    // A second line under each stake for the seat being looked at. Without it the stake itself shows whatever seat
    // the owner puts on the board.
    bool seatLine = true;
    // The result plane's board has the line too, with the whole table's stakes.
    bool tableOnResult = false;
    // The result plane writes each odds as a bare number, and "-" where the table has none.
    bool bareResultOdds = false;
    // The bet panel writes each odds as a bare number ("1000"), and a field the table lacks keeps what it shows.
    bool bareBettingOdds = false;
    // The bet panel writes a stake of 0 as brightly as any other, and lays no cover over a field without a stake.
    bool plainUnstakedFields = false;
    // The result plane writes a stake of 0 as brightly as any other.
    bool plainResultStakes = false;
    // The result plane writes every stake in the score form, thousands separated, never shortened with "k".
    bool wholeResultStakes = false;
    // The sign the bet panel writes before each odds, where it writes one.
    const char* bettingOddsSign = "×";
    // The result plane writes each odds with thousands separators and no sign ("1,000").
    bool groupedResultOdds = false;
    // On the result plane the winners' odds go out and come back every 0.6 s, starting 0.6 s after they are shown.
    bool blinkWinningOdds = false;
    // On the result plane the winners are told by their odds alone: no field is covered, dimmed or framed.
    bool winnersByOddsAlone = false;
    // The result plane frames every winning field, with a stake or without: the frames stand 0.5 s, blink twelve
    // times (0.2 s on, 0.2 s off), and again when asked (`BlinkWinners`), ending hidden. Otherwise the winners that
    // hold a stake are framed, blinking while the plane shows.
    bool timedWinFrames = false;
    // On the result plane a field hit without a stake keeps its cover and wears this plain frame; empty: it is
    // uncovered, unframed.
    std::string unstakedHitFrame{};
    // From `from` on (0: never), the second line stands `shift` to the right and is drawn at `scale`.
    struct LargeSeatStake {
        double from = 0;
        float shift = 0;
        float scale = 1;
    } largeSeatStake{};
    // From this many characters on (0: never), the second line is written in its small size.
    std::size_t smallSeatStakeFrom = 0;
    // The second line's full size. Above the default the stake moves up in its well to make room for it.
    float seatStakeSize = kSeatStakeSize;
    static constexpr float kSeatStakeSize = 15;

    // Where a field stands in a grid that is filled column by column, three to a column.
    Vec2 GridPlace(int column, int row, int columns) const;
};

class BetBoard : public Component {
public:
    enum class Use { Betting, Result };

    // For betting, its cells are the buttons "Bet1", "Bet2" and so on.
    static BetBoard& AddTo(NodeArg parent, Vec2 at, const BoardLook& look, Use use);

    Event<int> FieldPressed;

    int FieldCount() const { return static_cast<int>(cells_.size()); }
    Node& Cell(int field) const { return *cells_.at(field - 1).node; }

    // These three redraw only what has changed. The odds are keyed from 0, and a missing one shows as 0.
    void SetMagnificationForm(const std::map<int, int>& odds);
    void SetBetForm(const BetForm& form);
    // The stakes of the seat that is being looked at, on the second line where there is one.
    void SetSeatForm(const BetForm& form);
    // Each stake text at its own size while shorter than `longFrom` characters, and at `longShare` of it from then.
    void SizeStakesByLength(std::size_t longFrom, float longShare);

    // Covers all but these, and frames those of them that hold a stake (with timed frames, all of them, or with
    // `framesAwaitBlink` none until their blink begins).
    void ShowWinners(const std::vector<int>& fields, const BetForm& form, bool framesAwaitBlink = false);
    // With timed frames, the winners' frames blink `times` over, after `wait`; and are hidden.
    void BlinkWinners(int times, double wait);
    void ResetFrames();
    // Where the winners' odds blink: they stop, and stand shown.
    void StopOddsBlinks();
    void Kick(int field) const;

private:
    // A text that is formatted again only when its amount or the display unit changes.
    struct Amount {
        Ref<Text> text;
        double value = -1;
        double unit = 0;
        float fullSize = 0;
        bool whole = false;  // in the score form, never shortened with "k"

        void Show(double amount);
        void SizeByLength(std::size_t longFrom, float longShare) const;
    };
    struct FieldCell {
        Ref<Node> node;
        Ref<Text> odds;
        Amount stake;
        Amount seatStake;
        Vec3 seatStakeAt{};
        Ref<Node> cover;
        Ref<Node> winMark;
        Ref<Node> hitFrame;  // with BoardLook::unstakedHitFrame
    };

    void AddCell(const FieldLook& look, Vec2 size, const std::string& hitFrame);
    Routine BlinkFrames(int times, double wait);

    Use use_ = Use::Betting;
    bool seatLine_ = true;
    bool bareOdds_ = false;
    bool bareBettingOdds_ = false;
    bool plainUnstakedFields_ = false;
    const char* oddsSign_ = "×";
    bool groupedOdds_ = false;
    bool blinkWinningOdds_ = false;
    bool timedWinFrames_ = false;
    bool winnersByOddsAlone_ = false;
    bool wholeResultStakes_ = false;
    std::vector<int> winners_;
    BoardLook::LargeSeatStake largeSeatStake_{};
    float seatStakeSize_ = BoardLook::kSeatStakeSize;
    std::size_t smallSeatStakeFrom_ = 0;
    int (*shownOdds_)(int entry) = nullptr;
    std::vector<FieldCell> cells_;
    std::map<int, int> odds_;
};

}  // namespace gh
