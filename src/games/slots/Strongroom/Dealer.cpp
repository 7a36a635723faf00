/*
 * Judges, settles and records the rounds of Strongroom on the server. Judge pays the round's board
 * and, when a bonus opens, plays up to three more boards, each under an award. It leaves them in
 * spin.detail, from which RecordText writes the history text, so Judge must come first. Settle
 * tells the broadcast how far a bought series has come. The dealer has no fields of its own: what
 * one step leaves for the next travels on the spin. The scenarios at the end force chosen rounds,
 * and the bonus code reads their names by prefix.
 */
#include "games/slots/Strongroom/Rules.h"
#include "games/slots/line_four/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace strongroom;
using Award = BonusGameAwardKinds;

constexpr int kSeriesRounds = 3;
// Judge has one board list for each of these spins, so a higher number would index past its array
// of three.
constexpr int kMostSpins = 3;
constexpr int kBonusOneIn = 30;
// The client reads the bonus lists only when FreeGameAction holds this value, so its own constant
// must stay equal.
constexpr int kBonusRound = 2;

// Reels count from 0. This must stand before kOdds, whose initialiser reads it, as globals of one
// file are built in order.
const std::vector<int> kWildSReels{1, 3};
const std::vector<SymbolOdds> kOdds{
    {Strongroom, 3}, {Seven_R, 4},
    {Seven_B, 5},    {Seven_W, 5},
    {Bar_3, 7},      {Bar_2, 8},
    {Bar_1, 9},      {Watermelon, 12},
    {Lemon, 13},     {WhiteGrape, 14},
    {Cherry, 15},    {Plum, 16},
    {Wild, 3},       {.symbol = Wild_S, .weight = 2, .reels = kWildSReels},
    {Wildx2, 1},     {Wildx3, 1},
};
// Wheel_Spin is left out, so a pick from here always ends the bonus.
const Award kEndingAwards[] = {Award::All_Wilds_x2, Award::All_Wilds_x3, Award::All_Wilds_x5, Award::All_Wilds_x8,
                               Award::All_Win_x2};

bool Named(const Spin& spin, std::string_view prefix) {
    return spin.scenario.starts_with(prefix);
}

// The purchase and the later rounds of its series carry different flags; either one makes Judge
// open a bonus without a draw.
bool InSeries(const Spin& spin) {
    return spin.bought || spin.freeGame.bought;
}

// The bonus spins of a round: each draws its board and its award; an award of a further spin adds one, up to three.
struct Vault {
    // The three lists run in step, one entry per spin played. Boards are kept as the award left
    // them.
    std::vector<Board> boards;
    std::vector<Award> awards;
    std::vector<double> wins;

    // The 0.0 keeps the sum in double; a plain 0 would cut each step to an integer. An empty vault
    // totals 0.
    double Total() const { return std::accumulate(wins.begin(), wins.end(), 0.0); }
};

class StrongroomDealer : public SlotDealer {
public:
    explicit StrongroomDealer(const DealerContext& context)
        : SlotDealer(context, kGrid, kOdds, line_four::AsSent(kPays)) {}

private:
    // Turns count from 0. On the last one no branch can give Wheel_Spin, so "bonus-spins-3" falls
    // through to the final pick there. Unforced, a second spin comes one time in 4 and a third one
    // time in 16.
    Award DrawAward(int spin, const Spin& round) {
        if (Named(round, "bonus-spins-3") && spin < kMostSpins - 1) {
            return Award::Wheel_Spin;
        }
        if (Named(round, "bonus-x")) {
            const int wanted = round.scenario.back() - '0';  // "bonus-x2" ... "bonus-x8"
            return wanted == 2   ? Award::All_Wilds_x2
                   : wanted == 3 ? Award::All_Wilds_x3
                   : wanted == 5 ? Award::All_Wilds_x5
                                 : Award::All_Wilds_x8;
        }
        if (Named(round, "bonus-win")) {
            return Award::All_Win_x2;
        }
        if (Named(round, "bonus-spins-1")) {
            return chance().Pick(kEndingAwards);
        }
        return spin < kMostSpins - 1 && chance().OneIn(4) ? Award::Wheel_Spin : chance().Pick(kEndingAwards);
    }

    Vault OpenVault(const Spin& spin) {
        Vault vault;
        for (int turn = 0; turn < kMostSpins; ++turn) {
            const Award award = DrawAward(turn, spin);
            Board board = DrawBoard();
            if (Named(spin, "bonus")) {
                board[5] = board[10] = Wild;  // wilds for the award to turn, on line 2
            }
            // The award must act before the win is counted, so that the stored board is the one
            // that was paid. The win in turn is taken before the board is moved away.
            board = UnderAward(std::move(board), award);
            vault.wins.push_back(BonusSpinWin(board, spin.stake, award));
            vault.boards.push_back(std::move(board));
            vault.awards.push_back(award);
            if (award != Award::Wheel_Spin) {
                break;
            }
        }
        return vault;
    }

    // A bonus round sends each spin's board in its own list, padded to three with boards that begin with 0.
    void Judge(Player&, Spin& spin) override {
        spin.outcome = {.wins = StrongroomLines(spin.board, spin.stake)};
        // The chance is drawn only when neither a scenario nor a series has already opened the
        // bonus.
        const bool opens = Named(spin, "bonus") || InSeries(spin) || chance().OneIn(kBonusOneIn);
        Vault vault;
        if (opens) {
            vault = OpenVault(spin);
            spin.outcome.extra = vault.Total();
            spin.feature = true;
            // The order is the turn order, in which the client reads the boards.
            std::vector<int>* lists[] = {&spin.info.LeftWild_X, &spin.info.RightWild_X, &spin.info.WildMultiplier};
            for (int turn = 0; turn < kMostSpins; ++turn) {
                *lists[turn] = turn < std::ssize(vault.boards) ? vault.boards[turn] : std::vector<int>{0};
                // These two lists are appended to, so an entry's place equals its turn only if
                // they start empty. One spin that wins 12.5 gives wins of 12.5, 0, 0.
                spin.info.PlayerFightMove.push_back(
                    turn < std::ssize(vault.awards) ? static_cast<int>(vault.awards[turn]) : 0);
                spin.info.ExtData2.push_back(turn < std::ssize(vault.wins) ? vault.wins[turn] : 0);
            }
            spin.info.FreeGameAction = kBonusRound;
        }
        // The purchase is itself the first of three rounds, so it grants 2 more; the free rounds
        // grant none.
        spin.freeSpinsWon = spin.bought && !spin.free ? kSeriesRounds - 1 : 0;
        // Set even when no bonus opened, since RecordText's any_cast throws if the detail holds no
        // Vault.
        spin.detail = vault;
    }

    // A bought series is an independent game of bonus rounds; its purchase is the first.
    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override {
        if (spin.freeGame.bought) {
            broadcast.GameMode = 1;
            // The current round counts as played: with played 0 and total 2 this sends 1 and 2,
            // and with played 2 it sends 3 and 0.
            broadcast.IndepGameThisRound = spin.freeGame.played + 1;
            broadcast.IndepGameRestRound = spin.freeGame.total - spin.freeGame.played;
            broadcast.FreeGameTotalRound = broadcast.FreeGameRound = 0;
        }
        broadcast.FreeGameAction = spin.feature ? kBonusRound : 0;
    }

    std::string RecordText(const Spin& spin) const override {
        const auto& vault = std::any_cast<const Vault&>(spin.detail);
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            // The 0 fills the key's place, which the history does not read for main lines but
            // needs to find filled.
            lines += WinText(win.line, 0, win.pay, win.amount);
        }
        std::string boards;
        std::string bonusLines;
        for (int turn = 0; turn < kMostSpins; ++turn) {
            if (turn > 0) {
                boards += '/';
                bonusLines += '/';
            }
            // The slashes are written before this skip, so both texts keep three parts: a single
            // spin ends in "//".
            if (turn >= std::ssize(vault.boards)) {
                continue;
            }
            boards += fmt::format("{}:{}:{}", turn, ListText(vault.boards[turn]), static_cast<int>(vault.awards[turn]));
            bonusLines += fmt::format("{}:", turn);
            // StrongroomLines is not told the award, so doubled wins are applied here: a line of
            // 6.3 is written as 12.6.
            const double factor = vault.awards[turn] == Award::All_Win_x2 ? 2 : 1;
            for (const Win& win : StrongroomLines(vault.boards[turn], spin.stake)) {
                bonusLines += WinText(win.line, PayKey(win.symbol, win.count), win.pay, factor * win.amount, win.wilds);
            }
        }
        const bool bought = spin.freeGame.bought;
        return fmt::format(
            "{};{};{};{};{}", ListText(spin.board), lines, vault.boards.empty() ? "" : boards,
            vault.boards.empty() ? "" : bonusLines,
            bought ? fmt::format("{}_{}", spin.freeGame.played + 1, spin.freeGame.total - spin.freeGame.played) : "");
    }
};

bool Opens(const Spin& spin) {
    // A purchase also opens a bonus but grants further rounds, so the second test leaves it to
    // "buy".
    return spin.feature && spin.freeSpinsWon == 0;
}

bool BothWildS(const Spin& spin) {
    const Cells cells = WildSCells(spin.board);
    const auto on = [&](int reel) {
        return std::ranges::any_of(cells, [&](int cell) { return kGrid.ReelOf(cell) == reel; });
    };
    return IsPlain(spin) && on(1) && on(3);
}

bool SecondReelWildSOnly(const Spin& spin) {
    const Cells cells = WildSCells(spin.board);
    const auto on = [&](int reel) {
        return std::ranges::any_of(cells, [&](int cell) { return kGrid.ReelOf(cell) == reel; });
    };
    return IsPlain(spin) && on(1) && !on(3);
}

}  // namespace

DealerDescriptor DescribeStrongroomDealer() {
    // DrawAward and OpenVault match these names, so a renamed bonus entry would no longer force
    // its award.
    const Scenarios own{
        {.name = "wild-s", .arrange = Put(Wild_S, {5, 13}), .fits = BothWildS},
        {.name = "wild-s-alone", .arrange = Put(Wild_S, {5}), .fits = SecondReelWildSOnly},
        {.name = "wild-line", .arrange = Both(Put(Seven_R, {0, 4}), Put(Wild, {8})), .fits = IsPlain},
        {.name = "wild-x5-line", .arrange = Both(Put(Bar_3, {1, 5}), Put(Wildx3, {9})), .fits = IsPlain},
        // The round's board holds wilds for the first award to change, as does each bonus spin's for the next.
        {.name = "bonus-x2", .arrange = Put(Wild, {5, 10}), .fits = Opens},
        {.name = "bonus-x3", .arrange = Put(Wild, {5, 10}), .fits = Opens},
        {.name = "bonus-x5", .arrange = Put(Wild, {5, 10}), .fits = Opens},
        {.name = "bonus-x8", .arrange = Put(Wild, {5, 10}), .fits = Opens},
        {.name = "bonus-win", .arrange = Put(Wild, {5, 10}), .fits = Opens},
        {.name = "bonus-spins-1", .arrange = Put(Wild, {5, 10}), .fits = Opens},
        {.name = "bonus-spins-3", .arrange = Put(Wild, {5, 10}), .fits = Opens},
        {.name = "buy", .fits = [](const Spin& spin) { return spin.freeSpinsWon > 0; }},
    };
    return DescribeSlot<StrongroomDealer>({GameKind::Strongroom}, DefaultRoom(std::ssize(kLines)),
                                          StockScenarios() + own);
}

}  // namespace gh::server
