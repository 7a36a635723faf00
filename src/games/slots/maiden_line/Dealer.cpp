/*
 * Deals the spins of the practice server's Maiden games: the board is drawn from weighted symbols,
 * reworked by the scenario's name, then judged and written up as a record. The judging step makes
 * the rework itself, so the wilds and scatters it puts down count in the same spin's awards. What
 * it finds is stored in the spin, and the record is later put together from there. The scenarios
 * at the end pair boards and conditions with the names that the rework looks for.
 */
#include "games/slots/maiden_line/Dealer.h"

#include "games/slots/maiden_line/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace maiden_line;

// The reel limits and the one-per-reel rule belong to this table alone. The changes a scenario
// makes go past them: an opened reel gets a wild in each of its cells, and "open-and-give" opens
// reel 0, which the wilds' rows don't list.
const std::vector<SymbolOdds> kOdds{
    {Hero1, 6},
    {Hero2, 9},
    {Hero3, 12},
    {Hero4, 14},
    {Item5, 18},
    {Item6, 22},
    {Item7, 26},
    {HairPin, 30},
    {.symbol = Wild, .weight = 5, .reels = {1, 2, 3}},
    {.symbol = Wildx2, .weight = 2, .reels = {1, 2, 3}, .oncePerReel = true},
    {.symbol = Scatter, .weight = 5, .oncePerReel = true},
};

constexpr int kFreeGames = 8;
constexpr int kNoLine = 11;  // the record's line of an award that lies on no line

// The Maiden's changes that a scenario asks for, on the board as it is drawn.
struct Plan {
    CardChanges changes;
    Board changed;  // after the love; empty without one
};

// Adds no fields of its own, so nothing carries over from one spin to the next here; what Judge
// works out travels in the Spin.
class MaidenDealer : public SlotDealer {
public:
    explicit MaidenDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    // Opened reels land wilds, opened again x2 wilds; a gift is a wild; a kiss turns its cell into the scatter.
    Plan Change(Spin& spin) {
        // The steps build on each other: opened reels first, then those opened again, then gifts,
        // and the love last, so a later change overwrites an earlier one on the same cell. A name
        // not listed here leaves the board as it was drawn.
        Plan plan;
        CardChanges& changes = plan.changes;
        const std::string& name = spin.scenario;
        if (name == "open") changes.open = {2};
        if (name == "open-twice") changes.open = {1, 3};
        if (name == "open-again") changes.openAgain = {2};
        if (name == "give") changes.give = {4, 10};
        if (name == "open-and-give") changes.open = {0}, changes.give = {7};
        if (name == "love" || name == "love-third-scatter") changes.love = {13};
        if (name == "full-board-given") changes.give = {4};
        for (int reel : changes.open) {
            for (int cell : kGrid.CellsOf(reel)) spin.board[cell] = Wild;
        }
        for (int reel : changes.openAgain) {
            for (int cell : kGrid.CellsOf(reel)) spin.board[cell] = Wildx2;
        }
        for (int cell : changes.give) spin.board[cell] = Wild;
        if (!changes.love.empty()) {
            // Copied only after the wilds are down, so that the board after the love holds them
            // too.
            plan.changed = spin.board;
            for (int cell : changes.love) {
                // A scatter already drawn on the kissed cell gives way to a HairPin on the first
                // board, so that it appears only through the love. With "love-third-scatter",
                // cells 1 and 7 hold scatters from the start and cell 13 adds its own on the
                // second board alone.
                if (spin.board[cell] == Scatter) spin.board[cell] = HairPin;
                plan.changed[cell] = Scatter;
            }
        }
        // The changes are turned into marks and read back, so the judging works with what the
        // marks can express.
        changes = ReadCardChanges(MarksOf(changes));
        return plan;
    }

    void Judge(Player&, Spin& spin) override {
        const Plan plan = Change(spin);
        // Judged with both boards, the one as drawn and the one after the love, which is empty
        // when there was none.
        const Evaluation evaluation = 對獎規則試算(spin.board, plan.changed, plan.changes, spin.stake);
        spin.outcome = evaluation.outcome;
        // Scatters that the evaluation doesn't call a win count as 0 and so can't bring free
        // games.
        const int scatters = evaluation.outcome.scatters.isWin ? evaluation.outcome.scatters.Count() : 0;
        if (scatters >= kFreeGameFrom) {
            // In a free game three scatters add one spin, four or more add two.
            spin.freeSpinsWon = spin.free ? (scatters == kFreeGameFrom ? 1 : 2) : kFreeGames;
        }
        // True as soon as one change stage took place, whether or not the spin won.
        spin.feature = plan.changes.Last() != Stage::None;
        spin.info.WildMultiplier = MarksOf(plan.changes);
        spin.info.LeftWild_X = plan.changed;
        spin.detail = plan;
    }

    // "cells;line_prize_wild_odds_win,...;1_total_played"
    std::string RecordText(const Spin& spin) const override {
        std::string awards;
        for (const Win& win : spin.outcome.wins) {
            const int line = win.line == 0 ? kNoLine : (win.line - 1) % kPaths + 1;
            const int count = win.line == 0 ? kFullBoard : win.count;
            awards += WinText(line, PayKey(win.symbol, count), win.wilds > 0 ? 1 : 0, win.pay, win.amount);
        }
        const Scatters& scatters = spin.outcome.scatters;
        // Scatters that bring free games but pay nothing get no entry among the awards.
        if (scatters.isWin && scatters.amount > 0) {
            awards += WinText(kNoLine, PayKey(Scatter, scatters.Count()), 0, scatters.pay, scatters.amount);
        }
        // Outside a free game this part is empty, but its semicolon is still written, so the text
        // keeps three parts.
        const std::string free = spin.freeGame.total > 0 ? "1_" + FreeSpinText(spin) : "";
        return fmt::format("{};{};{}", ListText(spin.board), awards, free);
    }
};

// The board as it is seen, row by row.
Scenario::Arrange Rows(std::initializer_list<std::initializer_list<int>> rows) {
    return PutBoard(BoardFromRows(rows));
}

bool Pays(const Spin& spin) {
    return spin.Win() > 0;
}

// Asks whether this spin won free spins, not whether it is one: a free spin without an extension
// gives false.
bool Free(const Spin& spin) {
    return spin.freeSpinsWon > 0;
}

}  // namespace

DealerDescriptor DescribeMaidenDealer(GameKind kind) {
    const auto trigger = Put(Scatter, {1, 7, 13});
    const Scenario win{.fits = [](const Spin& spin) { return spin.Win() > 0 && spin.Rate() < 8; }};
    // One and two extra spins come only when these boards are dealt inside a free game; in a paid
    // spin each would win the full kFreeGames.
    const Scenario more1{.name = "extension-1", .arrange = Put(Scatter, {0, 4, 8}), .fits = Free};
    const Scenario more2{.name = "extension-2", .arrange = Put(Scatter, {0, 4, 8, 10}), .fits = Free};
    const Scenario more2Paying{.name = "extension-2-paying",
                               .arrange = Put(Scatter, {0, 4, 8, 10}),
                               .fits = [](const Spin& spin) { return Free(spin) && !spin.outcome.wins.empty(); }};
    // Names such as "open", "give" and "love" must match the strings in Change, which does their
    // work; under another name the board would stay unchanged. The plain "love" refuses a spin
    // that wins free games, while "love-third-scatter" asks for one. The last scenario lists seven
    // wins and then a love, eight follow-ups for the eight spins of kFreeGames.
    const Scenarios own{
        {.name = "five-both-ways",
         .arrange = Rows({{Hero1, Item6, Hero2, Item7, Hero3},
                          {Item5, Item5, Item5, Item5, Item5},
                          {Hero4, HairPin, Hero1, Item6, Hero2}}),
         .fits = Pays},
        {.name = "wildx2-line", .arrange = Both(Put(Wildx2, {1}), Put(Hero2, {4, 7})), .fits = Pays},
        {.name = "full-board",
         .arrange = Rows({{Hero3, Wildx2, Hero3, Hero3, Hero3},
                          {Hero3, Hero3, Hero3, Hero3, Hero3},
                          {Hero3, Hero3, Hero3, Wild, Hero3}}),
         .fits = Pays},
        {.name = "full-board-given",
         .arrange = Rows({{Hero3, Hero3, Hero3, Hero3, Hero3},
                          {Hero3, Hero3, Hero3, Hero3, Hero3},
                          {Hero3, Hero3, Hero3, Hero3, Hero3}}),
         .fits = Pays},
        {.name = "open", .fits = [](const Spin&) { return true; }},
        {.name = "open-twice", .fits = [](const Spin&) { return true; }},
        {.name = "open-again", .fits = [](const Spin&) { return true; }},
        {.name = "give", .fits = [](const Spin&) { return true; }},
        {.name = "open-and-give", .fits = [](const Spin&) { return true; }},
        {.name = "love", .fits = [](const Spin& spin) { return !Free(spin); }},
        {.name = "love-third-scatter", .arrange = Put(Scatter, {1, 7}), .fits = Free, .then = {win, win}},
        {.name = "free-games", .arrange = trigger, .fits = Free, .then = {win, win}},
        {.name = "free-games-scatters-alone",
         .arrange = trigger,
         .fits = [](const Spin& spin) { return Free(spin) && spin.outcome.wins.empty(); },
         .then = {win, win}},
        {.name = "free-games-extended-by-1", .arrange = trigger, .fits = Free, .then = {win, more1, win}},
        {.name = "free-games-extended-by-2", .arrange = trigger, .fits = Free, .then = {more2, win}},
        {.name = "free-games-extended-paying", .arrange = trigger, .fits = Free, .then = {more2Paying, win}},
        {.name = "free-games-last-round-love",
         .arrange = trigger,
         .fits = Free,
         .then = {win, win, win, win, win, win, win, {.name = "love", .fits = [](const Spin&) { return true; }}}},
    };
    return DescribeSlot<MaidenDealer>({kind}, DefaultRoom(kPaths), StockScenarios() + own);
}

}  // namespace gh::server
