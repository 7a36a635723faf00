/*
 * Judges the rounds of the red 7 slot on the server. Judge takes the drawn board, gives its cells
 * marks, rolls the respins or changes the fruits, and works out wins, pots and free spins from the
 * final symbols. What the reply needs goes into spin.info, while the whole Round goes into
 * spin.detail. RecordText and the scenario tests read it back from there, so they need a spin that
 * has been judged. The descriptor at the end joins the dealer to its room and scenarios.
 */
#include "base/Numbers.h"
#include "games/slots/Tangy7/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace tangy7;

// The weights are relative and no percentages: they add up to 159.
const std::vector<SymbolOdds> kOdds{
    {J, 20},
    {Q, 20},
    {K, 20},
    {A, 20},
    {Cherry, 14},
    {Grapes, 14},
    {Lemon, 13},
    {Watermelon, 12},
    {Red7, 9},
    {Logo, 5},
    {.symbol = Scatter, .weight = 4, .oncePerReel = true},
    {Wild, 4, {1, 2, 3, 4}},
    {Wildx2, 2, {1, 2, 3, 4}},
    {Wildx3, 1, {1, 2, 3, 4}},
    {Wildx4, 1, {1, 2, 3, 4}},
};

// The pots pay these times the total bet: MINI, SMALL, MEDIUM, BIG, GRAND.
const std::vector<int> kPotMultipliers{5, 10, 25, 50, 200};
// Counts the first page too: at most three respin pages follow it, and the final symbols come
// after them as a fifth board.
constexpr int kMostPages = 4;
constexpr int kLines = 25;

// Respins and a change exclude each other: both fill page, only respins fill pages, and only a
// change sets the flag. The final symbols are not here but in spin.board.
struct Round {
    Board page;                // what the reels land on first; empty when it is the final symbols
    std::vector<Board> pages;  // of the respins
    // One per cell, 0 for none; a single set serves every page of the round.
    Board marks;
    std::vector<SymbolAward> awards;
    // A plain sum, rounded only as it goes into the outcome.
    double pots = 0;
    bool change = false;
};

class Tangy7Dealer : public SlotDealer {
public:
    explicit Tangy7Dealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds) {}

    // The pots are on show from the moment the player sits down.
    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        if (!reply.gameInfo) {
            reply.gameInfo = GameInfo{};
        }
        // Only an empty list is filled, so multipliers that the base reply already carries stay.
        if (reply.gameInfo->MagnificationForm.empty()) {
            reply.gameInfo->MagnificationForm = kPotMultipliers;
        }
    }

private:
    // A red 7 may carry a fruit that it changes, a wild multiplier or a pot; a fruit now and then a multiplier or a
    // pot. A respin round changes no fruit.
    int DrawMark(int symbol, bool respin) {
        // Of ten rolls two give a fruit, one a wild, one a pot and six nothing; in a respin round
        // the two fruit rolls give nothing either. The ranges rely on the symbols of a group
        // having consecutive numbers.
        if (symbol == Red7) {
            switch (chance().Range(0, 10)) {
                case 0:
                case 1: return respin ? 0 : chance().Range(Cherry, Watermelon + 1);
                case 2: return chance().Range(Wild, Wildx4 + 1);
                case 3: return chance().Range(MINI, GRAND + 1);
                default: return 0;
            }
        }
        if (IsFruit(symbol)) {
            switch (chance().Range(0, 20)) {
                case 0: return chance().Range(Wild, Wildx4 + 1);
                case 1: return chance().Range(MINI, SMALL + 1);
                default: return 0;
            }
        }
        return 0;
    }

    // The red 7s stay, the rest is drawn again.
    Board Respun(const Board& page) {
        Board next = page;
        for (int cell = 0; cell < kCells; ++cell) {
            if (next[cell] != Red7) {
                next[cell] = DrawSymbol(kGrid.ReelOf(cell));
            }
        }
        return next;
    }

    // The order matters: the marks are drawn for the landed board, cleaned against the final one,
    // and only then paid.
    void Judge(Player&, Spin& spin) override {
        Round round;
        const bool respin = RespinsFrom(spin.board);
        for (int cell = 0; cell < kCells; ++cell) {
            round.marks.push_back(DrawMark(spin.board[cell], respin));
        }
        if (spin.scenario == "big-win" && spin.board[0] == Red7) {
            round.marks[0] = GRAND;  // only a pot reaches a celebration
        }
        Board final = spin.board;
        if (respin) {
            round.page = spin.board;
            Board shown = spin.board;
            for (int page = 1; page < kMostPages; ++page) {
                const Board next = Respun(shown);
                // Red 7s are held, so their count never falls, and an equal count means that none
                // has landed. Such a page is not recorded; the final symbols are rolled from the
                // last page that was.
                if (std::ranges::count(next, Red7) == std::ranges::count(shown, Red7)) {
                    break;  // no new red 7: the next roll is the last
                }
                round.pages.push_back(next);
                shown = next;
            }
            final = Respun(shown);
        } else if (!Red7Cal(spin.board, round.marks).red7_Position.empty()) {
            round.change = true;
            round.page = spin.board;
            final = Changed(spin.board, round.marks);
        }
        // The marks belong to the landed board, but a respin may have put another symbol under
        // them. A marked lemon that becomes a K loses its mark; one that becomes a cherry keeps
        // it.
        for (int cell = 0; cell < kCells; ++cell) {
            if (round.marks[cell] != 0 && !IsFruit(final[cell]) && final[cell] != Red7) {
                round.marks[cell] = 0;  // a mark stays only on what can carry it
            }
        }
        // A stake multiplier below 1 counts as 1, so that it can't wipe out the wins.
        const int multiplier = std::max(static_cast<int>(spin.stake.multiplier), 1);
        round.awards = AwardCal(final, round.marks, spin.stake.LineBet(), multiplier);
        spin.outcome = {};
        for (const SymbolAward& award : round.awards) {
            spin.outcome.wins.push_back({.symbol = award.symbol,
                                         .count = award.reels,
                                         .pay = kPays.Pay(award.symbol, award.reels),
                                         .amount = award.amount,
                                         .cells = award.cells});
            for (int cell : award.pots) {
                // The pots' symbols run in the order of the multipliers, so the distance from MINI
                // is the index: MEDIUM is 2 and pays 25 times, 50 for a total bet of 2.
                round.pots += spin.stake.totalBet * kPotMultipliers.at(round.marks[cell] - MINI);
            }
        }
        spin.outcome.scatters = CountScatters(final, kGrid, Scatter);
        spin.outcome.extra = RoundMoney(round.pots);
        // A change round wins no free spins, however many scatters its final symbols show.
        spin.freeSpinsWon = round.change ? 0 : FreeSpinsFor(spin.outcome.scatters.Count());
        spin.feature = respin || round.change;
        // From here on the landed board is left only in round.page.
        spin.board = final;
        spin.info.SlotIcon = final;
        spin.info.WildMultiplier = round.marks;
        // All pages end to end, kCells numbers each: a first page and two respin pages make 3 x
        // kCells. A plain round sends an empty list.
        std::vector<int> pages = round.page;
        for (const Board& page : round.pages) {
            pages.insert(pages.end(), page.begin(), page.end());
        }
        spin.info.RightWild_X = pages;
        spin.info.MagnificationForm = kPotMultipliers;
        // Comes last, as the move empties round.
        spin.detail = std::move(round);
    }

    // "cells;marks;wins;free game;" and after "?" each further round as "cells;marks;wins": the first page, the
    // respins' pages, and the final symbols with their wins. A win is "key_odds_count_win"; a pot's key is its
    // symbol x 10 + the reels of its win.
    std::string RecordText(const Spin& spin) const override {
        const auto& round = std::any_cast<const Round&>(spin.detail);
        const auto list = [](const Board& values) {
            std::string text = ListText(values);
            // Drops the separator that ends the list. The text must not be empty here, which is
            // why an empty first page is skipped below.
            text.pop_back();
            return text;
        };
        std::vector<std::string> rounds;
        const std::string marks = list(round.marks);
        if (!round.page.empty()) {
            rounds.push_back(list(round.page) + ';' + marks + ';');
        }
        for (const Board& page : round.pages) {
            rounds.push_back(list(page) + ';' + marks + ';');
        }
        std::string wins;
        for (const SymbolAward& award : round.awards) {
            wins += WinText(PayKey(award.symbol, award.reels), kPays.Pay(award.symbol, award.reels),
                            std::ssize(award.cells), award.amount);
            for (int cell : award.pots) {
                // A pot writes its multiplier as both odds and count: MEDIUM at a total bet of 2
                // gives 25, 25 and a win of 50.
                const int multiplier = kPotMultipliers.at(round.marks[cell] - MINI);
                wins += WinText(PayKey(round.marks[cell], award.reels), multiplier, multiplier,
                                RoundMoney(spin.stake.totalBet * multiplier));
            }
        }
        rounds.push_back(list(spin.board) + ';' + marks + ';' + wins);
        const FreeGame& free = spin.freeGame;
        // The free game's part follows the first entry, even when that is a page without wins; 3
        // of 10 spins played reads "10_3". The final symbols are always pushed, so front() has an
        // entry.
        std::string text = rounds.front() + ';' + (free.total > 0 ? fmt::format("{}_{}", free.total, free.played) : "");
        for (int index = 1; index < std::ssize(rounds); ++index) {
            text += ";?" + rounds[index];
        }
        return text;
    }
};

bool IsChange(const Spin& spin) {
    return std::any_cast<const Round&>(spin.detail).change;
}

// 0 for a plain round and 1 for a change; the final symbols don't count. Three therefore means two
// respins that each brought a new red 7.
int PageCount(const Spin& spin) {
    const auto& round = std::any_cast<const Round&>(spin.detail);
    return round.page.empty() ? 0 : 1 + static_cast<int>(round.pages.size());
}

// A pot mark that is part of no win leaves the sum at 0 and doesn't count.
bool PaysAPot(const Spin& spin) {
    return std::any_cast<const Round&>(spin.detail).pots > 0;
}

}  // namespace

DealerDescriptor DescribeTangy7Dealer() {
    const Scenario::Arrange scatters = Put(Scatter, {1, 6, 10});
    // An arrangement only places symbols, while marks and respins stay random, so each scenario
    // also tests the judged spin. A placed red 7, for instance, draws a fruit mark just two times
    // in ten.
    const Scenarios own{
        {.name = "wild-multiplier",
         .arrange = Both(Put(Cherry, {0, 4}), Put(Wildx3, {9})),
         .fits = [](const Spin& spin) { return !spin.outcome.wins.empty() && !spin.feature && !WinsFreeSpins(spin); }},
        {.name = "red-7-change",
         .arrange = Both(Put(Red7, {5}), Put(Lemon, {0, 8, 13})),
         .fits = [](const Spin& spin) { return IsChange(spin); }},
        {.name = "red-7-change-scatters",
         .arrange = Both(Both(Put(Red7, {5}), Put(Lemon, {0, 8, 13})), scatters),
         .fits = [](const Spin& spin) { return IsChange(spin) && spin.outcome.scatters.Count() >= kFewestScatters; }},
        {.name = "respins",
         .arrange = Put(Red7, {0, 1, 2, 3}),
         .fits = [](const Spin& spin) { return PageCount(spin) >= 3 && !WinsFreeSpins(spin); }},
        {.name = "big-win",
         .arrange = Put(Red7, {0, 4, 8, 12}),
         .fits = [](const Spin& spin) { return spin.Rate() >= 50 && spin.IsPlain(); }},
        {.name = "jackpot-label",
         .arrange = Put(Red7, {0, 1, 5, 9, 13}),
         .fits = [](const Spin& spin) { return PaysAPot(spin) && !WinsFreeSpins(spin); }},
    };
    return DescribeSlot<Tangy7Dealer>({GameKind::Tangy7}, DefaultRoom(kLines),
                                      StockScenarios() + FreeGameScenarios(scatters) + own);
}

}  // namespace gh::server
