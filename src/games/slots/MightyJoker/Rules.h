// MightyJoker: an upright 5x4 ways game of cards. Golden cards pay as their plain card and, once they have won, turn
// into jokers; jokers stand in for every card; a big joker copies itself onto other cells. Every win is removed and
// the cells are filled again in place, step after step of a cascade that the server sends whole, and each further
// step raises a multiplier along a ladder. Three scatters or more on the last step win free games.
#pragma once

#include <array>

#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::mighty_joker {

// The server's cell codes.
enum MightyJoker_slotName : int {
    None = 0,
    Diamond = 1,
    Club,
    Heart,
    Spade,
    J,
    Q,
    K,
    A,
    Wild_G = 9,   // the small joker
    Wild_R = 10,  // the big joker
    Scatter = 11,
    Diamond_G = 12,
    Club_G,
    Heart_G,
    Spade_G,
    J_G,
    Q_G,
    K_G,
    A_G,
};

inline const Grid kGrid{5, 4};
inline constexpr int kReels = 5;
inline constexpr int kRows = 4;
inline constexpr int kCellsPerStep = 20;
inline constexpr int kCards = 8;
inline constexpr int kGoldenOffset = Diamond_G - Diamond;
inline constexpr int kCodes = A_G + 1;

constexpr bool IsCard(int code) {
    return code >= Diamond && code <= A;
}
constexpr bool IsGolden(int code) {
    return code >= Diamond_G && code <= A_G;
}
constexpr bool IsJoker(int code) {
    return code == Wild_G || code == Wild_R;
}
// The card that a golden card pays as; any other code is itself.
constexpr int PlainCard(int code) {
    return IsGolden(code) ? code - kGoldenOffset : code;
}

// Multiples of the bet per line, per way; counts 1 and 2, jokers and scatters pay nothing.
extern const PayTable kPays;

// The multiplier of a step, by the winning steps before it: the base game's, and that of a free round.
inline constexpr std::array kMultiply{1, 2, 3, 5};
inline constexpr std::array kFGMultiply{2, 4, 6, 10};
inline constexpr int kTopRung = 3;
constexpr int Rung(int winningStepsBefore) {
    return winningStepsBefore < kTopRung ? winningStepsBefore : kTopRung;
}
constexpr int LadderValue(int rung, bool freeRound) {
    return (freeRound ? kFGMultiply : kMultiply).at(Rung(rung));
}

// One reel of one card's way: the cells of the card or its golden form, and the jokers standing in.
struct AwardReelInfo {
    Cells prizePos;
    Cells wildPos;

    int prizeAmonut() const { return static_cast<int>(prizePos.size()); }
    int wildAmount() const { return static_cast<int>(wildPos.size()); }
};

// One winning card in one step.
struct MightyJoker_AwardLineInfo {
    int slot_Award = None;  // the card, 1 to 8
    double basic_Rate = 0;  // before the multiplier
    double other_BonusRate = 0;
    int curMultiply = 1;
    double totalRate = 0;
    int allCount = 0;  // adjacent reels from the left that take part
    int countLineCount = 0;
    std::array<AwardReelInfo, kReels> reelInfoList;
    bool isWin = false;

    // The card and joker cells of the reels that take part, in cell order.
    Cells WinningCells() const;
};

struct MightyJoker_ScatterAwardInfo {
    bool isWin = false;  // three or more
    Cells pos_Scatter;
    std::array<int, kReels> Axis_Scatter{};  // on reels 0 to r

    int Count() const { return Axis_Scatter.back(); }
    // The reel stops slowly, with its anticipation: two scatters or more stand on it and the reels to its left, unless
    // it is the reel that brought the second.
    bool Anticipates(int reel) const;
};

// A big joker of a step, and the cells its copies take.
struct MightyJoker_WildJokerInfo {
    int OriginWild = 0;
    Cells initWilds;
};

// One screen of the cascade.
struct CascadeStep {
    Board paid;    // the screen the step is paid on
    Board before;  // the same before the big jokers copied themselves
    std::vector<MightyJoker_AwardLineInfo> wins;
    MightyJoker_ScatterAwardInfo scatters;
    std::vector<MightyJoker_WildJokerInfo> jokers;  // by origin, in cell order
    int multiplier = 1;

    bool IsWin() const { return !wins.empty(); }
    double Win() const;
    double BaseWin() const;
    bool HasJoker() const;
    bool HasBigJoker() const;
    // The cells that the next screen fills anew: every joker that took part, and every winning card but a golden one
    // that stands as a joker on `next` (it turned in place).
    Cells Removed(const Board& next) const;
};

struct CascadeRound {
    std::vector<CascadeStep> steps;

    double Total() const;
    // A round shows its cascade only when the first screen wins.
    bool Cascades() const { return !steps.empty() && steps.front().IsWin(); }
    const MightyJoker_ScatterAwardInfo& LastScatters() const { return steps.back().scatters; }
};

// The ways win of a card on a screen.
MightyJoker_AwardLineInfo SingleLineAward(const Board& screen, int card, double lineBet, int multiplier);
MightyJoker_ScatterAwardInfo CountScatters(const Board& screen);
// Each origin in cell order takes one copy in turn, until none is left; copies without an origin are left out.
std::vector<MightyJoker_WildJokerInfo> HandOutCopies(const Board& before, const Board& paid);

// Every step of a round, from the screens as they are paid (`cells`, 20 a step) and the same before the big jokers'
// copies (`before`). The steps are those that both lists hold in full; a round without before-screens takes each
// paid screen as its own. The multiplier climbs the free rounds' ladder in a free round.
CascadeRound AwardCal(const Board& cells, const Board& before, double lineBet, bool freeRound);

// Free games that the last screen's scatters win, and add during a free game.
int FreeGamesFor(int scatters);

}  // namespace gh::mighty_joker
