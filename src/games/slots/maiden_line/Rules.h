// The rules that CrimsonMaiden and MoonlitSpecter share: ten paths paid from both ends, a full board that pays alone,
// five scatters, and the Maiden's card changes, which the server marks for each spin. Plain code, shared with the
// dealer.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::maiden_line {

// The symbols as the server numbers them; each game gives 1 to 8 its own pictures.
enum CM_slotName {
    None = 0,
    Hero1 = 1,  // the heroine: her voice is the first
    Hero2,
    Hero3,
    Hero4,
    Item5,
    Item6,
    Item7,
    HairPin,
    Scatter,
    Wild,
    Wildx2,  // doubles the line it stands on
};

constexpr int kPaths = 10;
constexpr int kFullBoard = 6;     // the count of a full board's pay key
constexpr int kPaidScatters = 5;  // only five scatters pay, in total bets
constexpr int kFreeGameFrom = 3;  // scatters that win free games

extern const Grid kGrid;
// The paths read from the left, then the same from the right: line n + 10 is line n backwards.
extern const LineTable kLines;
// Lines and full boards pay so many line bets, scatters so many total bets.
extern const PayTable kPays;

// The card changes the server marks: 40 entries, 1 where a change happens.
//   0-4 open a reel, 5-9 open it again with x2, 10-24 give a cell, 25-39 the love that turns a cell into the scatter.
enum class Stage { None = 0, Open = 1, OpenAgain = 2, Give = 3, Love = 4 };
constexpr int kMarkCount = 40;

struct CardChanges {
    Cells open;                     // reels; one that is opened again is left out
    Cells openAgain;                // reels
    Cells give;                     // cells
    Cells love;                     // cells
    std::array<bool, 5> present{};  // by Stage

    bool Has(Stage stage) const { return present[static_cast<int>(stage)]; }
    // The last stage present, and the first: the last one's end releases the others, the first one's starter speaks.
    Stage Last() const;
    Stage First() const;
};
CardChanges ReadCardChanges(const std::vector<int>& marks);
// The marks of these changes, as the server sends them.
std::vector<int> MarksOf(const CardChanges& changes);

struct Evaluation {
    Outcome outcome;       // a run of five is read from both ends, and each reading pays half
    bool allSame = false;  // the full board, paid alone in `outcome.extra`
    int allSameType = None;
    bool inWild = false;         // a wild helped a win
    int specialSound = 0;        // 4 to 1: the voice of the best character on a win
    bool judgedChanged = false;  // the lines and scatters were read on the board after the love
    // Readings of the board as it landed whose symbol and count have no key in the table; they pay nothing.
    std::vector<std::pair<int, int>> unpriced;
};

// `changed` is the board after the love; it is read only when the love is marked and it is whole.
Evaluation 對獎規則試算(const Board& board, const Board& changed, const CardChanges& changes, const Stake& stake);

// The full board of one symbol with wilds: the three rows must each read five of it, the middle row first.
std::optional<Win> FullBoard(const Board& board, const Stake& stake);

}  // namespace gh::maiden_line
