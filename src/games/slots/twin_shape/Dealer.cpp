/*
 * Deals and settles one round: a chance draw picks at most one feature, then the board is judged
 * for line wins and a whole screen, and the feature's prize goes on top. Judge packs what it found
 * into a Detail held in spin.detail; the broadcast, the round's record and the scenario checks
 * read it back from there. So Judge must have run on a spin before Settle or RecordText sees it.
 * The descriptor at the end adds this game's named test rounds to the stock ones and supplies the
 * factory for the dealer.
 */
#include "games/slots/twin_shape/Dealer.h"

#include <numeric>

#include "base/Numbers.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace twin_shape;

const std::vector<SymbolOdds> kOdds{
    {1, 6}, {2, 8}, {3, 10}, {4, 12}, {5, 14}, {6, 14}, {7, 18}, {8, 20}, {Wild, 4},
};

// Also sets the length of the scripted free games below, which place their event on the last spin.
constexpr int kFreeSpins = 8;
constexpr int kFreeGameIn = 70;
constexpr int kBonusIn = 90;
constexpr int kJackpotIn = 700;
constexpr int kBonusOdds[] = {20, 30, 40, 50, 60, 80, 100};
constexpr int kJackpotOdds[] = {100, 150, 200, 300, 500};
// The prizes of a run of draws, which ends with the board's empty lamp.
constexpr int kDrawOdds[] = {2, 5, 10, 30, 50, 80, 200};
// One weight for each prize of kDrawOdds, at the same index, so the two arrays must keep the same
// length. The weights are relative and sum to 98, so a prize of 2 comes up 30 times in 98.
constexpr int kDrawWeights[] = {30, 26, 18, 10, 7, 5, 2};
// Counts the draws that carry a prize; the closing 0 is added beyond it.
constexpr int kMostDraws = 4;
// What a whole screen pays, times the line bet, beyond kPays's screens of one symbol.
constexpr double kWildAllPay = 5000;
constexpr double kAllAnyPay = 800;
constexpr double kAllSpacePay = 300;
// Stands in the record's jackpot part where the bonus part has its odds.
constexpr int kJackpotCode = 103;

// Settle writes its own numbers for the broadcast, so the order here is not what the client
// receives.
enum class Feature { None, FreeGame, Bonus, Jackpot };

// What Judge leaves for the later steps. The odds multiply the total bet, for a bonus or a
// jackpot, and stay 0 otherwise; screenPay multiplies the line bet, and screenWin is the resulting
// amount. A screen that is recognised but not paid keeps its kind while its key, pay and win stay
// 0.
struct Detail {
    Feature feature = Feature::None;
    int odds = 0;
    std::vector<int> draws;
    WholeScreenAward screen;
    int screenKey = 0;
    double screenPay = 0;
    double screenWin = 0;
};

bool Is(const Spin& spin, Feature feature) {
    // The pointer form of any_cast gives null for a spin that carries no Detail, so the answer is
    // then false instead of an exception.
    const auto* detail = std::any_cast<Detail>(&spin.detail);
    return detail && detail->feature == feature;
}

bool IsBonus(const Spin& spin) {
    return Is(spin, Feature::Bonus);
}

bool IsJackpot(const Spin& spin) {
    return Is(spin, Feature::Jackpot);
}

Scenario::Fits IsScreen(WholeScreen kind) {
    return [kind](const Spin& spin) {
        const auto* detail = std::any_cast<Detail>(&spin.detail);
        // The kind alone is not enough: a mixed screen of the top family is recognised outside a
        // free game too, but wins nothing there.
        return IsPlain(spin) && detail && detail->screen.kind == kind && detail->screenWin > 0;
    };
}

class TwinShapeDealer : public SlotDealer {
public:
    TwinShapeDealer(const DealerContext& context, TwinShapeDealing dealing)
        : SlotDealer(context, kGrid, kOdds, kPays), dealing_(dealing) {}

private:
    void Judge(Player&, Spin& spin) override {
        Detail detail;
        // The feature is drawn before the board is judged, because a jackpot skips the judging
        // altogether.
        detail.feature = DrawFeature(spin);
        if (detail.feature == Feature::Jackpot) {
            // The reels stand still: the jackpot is all the round pays.
            detail.odds = chance().Pick(kJackpotOdds);
            // Replaces the whole outcome, so no line or screen win can remain beside the jackpot.
            // A total bet of 10 at odds of 150 pays 1500.
            spin.outcome = {.extra = spin.stake.totalBet * detail.odds};
            spin.feature = true;
            spin.detail = std::move(detail);
            return;
        }
        spin.outcome.wins = ShapeWins(spin.board, spin.stake, kPays);
        detail.screen = AllOverAward(spin.board, dealing_.family);
        // The top family pays its screen only in a free game.
        if (detail.screen.kind != WholeScreen::AllAny || spin.free) {
            detail.screenKey = WholeScreenKey(detail.screen);
            detail.screenPay = ScreenPay(detail.screenKey);
            // Key 0 has a pay of 0, so the win is then 0 and the sum below is unchanged.
            detail.screenWin = detail.screenPay * spin.stake.LineBet();
            spin.outcome.extra += detail.screenWin;
        }
        if (detail.feature == Feature::Bonus) {
            detail.draws = dealing_.draws ? DrawRun() : std::vector<int>();
            // The multiplier of a run is the sum of its draws: 10, 2, 0 gives 12. The other game
            // picks one multiplier and leaves the draws empty.
            detail.odds = dealing_.draws ? std::accumulate(detail.draws.begin(), detail.draws.end(), 0)
                                         : chance().Pick(kBonusOdds);
            // Added rather than assigned, since a whole screen may already have put its win here.
            spin.outcome.extra += spin.stake.totalBet * detail.odds;
            spin.feature = true;
        } else if (detail.feature == Feature::FreeGame) {
            spin.freeSpinsWon = kFreeSpins;
        }
        spin.detail = std::move(detail);
    }

    // One feature at most, and no new free game inside one.
    Feature DrawFeature(const Spin& spin) {
        // The draws run in turn, so each later feature needs the earlier ones to miss: a bonus
        // comes in 699/700 of 1/90 of the rounds. A free spin stops before the last draw and gets
        // no feature instead.
        if (chance().OneIn(kJackpotIn)) {
            return Feature::Jackpot;
        }
        if (chance().OneIn(kBonusIn)) {
            return Feature::Bonus;
        }
        return !spin.free && chance().OneIn(kFreeGameIn) ? Feature::FreeGame : Feature::None;
    }

    std::vector<int> DrawRun() {
        std::vector<int> draws;
        for (int count = chance().Range(1, kMostDraws + 1); count > 0; --count) {
            draws.push_back(kDrawOdds[chance().Weighted(kDrawWeights)]);
        }
        // The closing 0 stands for the empty lamp and adds nothing to the sum.
        draws.push_back(0);
        return draws;
    }

    static double ScreenPay(int key) {
        switch (key) {
            case 0: return 0;
            case kWildAll: return kWildAllPay;
            case kAllAnyKey: return kAllAnyPay;
            case kAllSpaceKey: return kAllSpacePay;
            // A screen of one symbol has the symbol in its key's leading digits: key 29 looks up
            // symbol 2. The named keys have cases of their own, ahead of this division.
            default: return kPays.Pay(key / 10, kWholeScreenCount);
        }
    }

    // The broadcast names the feature in place of the free game, whose counts stay in it.
    void Settle(Player&, const Spin& spin, GameInfo& info) override {
        const auto& detail = std::any_cast<const Detail&>(spin.detail);
        if (detail.feature == Feature::Bonus || detail.feature == Feature::Jackpot) {
            // Only the action, the multiplier and the draws are overwritten, so a feature on a
            // free spin still sends the free game's counts.
            info.FreeGameAction = detail.feature == Feature::Bonus ? 2 : 3;
            info.LeftRollActor = detail.odds;
            info.PlayerFightMove = detail.draws;
        }
    }

    // A seat taken again in a free game resumes it, even when its last round was a bonus or jackpot game. Its total
    // win is of the free spins alone, without the win of the round that won the free game.
    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        // With 8 spins won and 3 played the free game is still open, and action 1 replaces a bonus
        // or jackpot action. At 8 of 8 the reply stays as the base class filled it.
        if (reply.gameInfo && reply.gameInfo->FreeGameTotalRound > reply.gameInfo->FreeGameRound) {
            reply.gameInfo->FreeGameAction = 1;
            reply.gameInfo->FreeGameTotalWin -= reply.gameInfo->FreeGameFeatureWin;
        }
    }

    // "cells;key_odds_win;line_code_odds_win,...;odds_win;code_win;total_played"
    std::string RecordText(const Spin& spin) const override {
        const auto& detail = std::any_cast<const Detail&>(spin.detail);
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            lines += WinText(win.line, PayKey(win.symbol, win.count), win.pay * win.multiplier, win.amount);
        }
        const std::string screen = detail.screenWin > 0 ? fmt::format("{}_{}_{}", detail.screenKey, detail.screenPay,
                                                                      FormatNumber(detail.screenWin))
                                                        : "";
        const double featureWin = spin.stake.totalBet * detail.odds;
        const std::string bonus =
            detail.feature == Feature::Bonus ? fmt::format("{}_{}", detail.odds, FormatNumber(featureWin)) : "";
        const std::string jackpot =
            detail.feature == Feature::Jackpot ? fmt::format("{}_{}", kJackpotCode, FormatNumber(featureWin)) : "";
        // A part without an award is an empty text but keeps its semicolon, because the reader
        // finds each part by its position.
        return fmt::format("{};{};{};{};{};{}", ListText(spin.board), screen, lines, bonus, jackpot,
                           FreeSpinText(spin));
    }

    TwinShapeDealing dealing_;
};

}  // namespace

DealerDescriptor DescribeTwinShapeDealer(TwinShapeDealing dealing) {
    const auto filled = [](int symbol) { return PutBoard(Board(kGrid.CellCount(), symbol)); };
    // A family screen led by the best symbol: 1, 2, 3 (and 4 in FistForm) in turn.
    Board family;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        family.push_back(kFirstSymbol + cell % std::min(dealing.family, 3));
    }
    const Scenario plain{.fits = IsPlain};
    const auto onLastFreeSpin = [&](Scenario::Fits fits) {
        // Seven plain spins of the eight, then the one that must satisfy the given check.
        std::vector<Scenario> spins(kFreeSpins - 1, plain);
        spins.push_back({.fits = std::move(fits)});
        return spins;
    };
    const Scenarios own{
        // The middle row reads 1, 1, 1, wild, 1 from either end: shape 1 pays once, as line 10.
        {.name = "two-way-tie", .arrange = Both(Put(1, {1, 4, 7, 13}), Put(Wild, {10})), .fits = IsPlain},
        // The top row: 3, 3, wild from the left.
        {.name = "wild-double",
         .arrange = Both(Put(3, {0, 3}), Put(Wild, {6})),
         .fits = [](const Spin& spin) { return IsPlain(spin) && spin.outcome.HasWildWin(); }},
        {.name = "all-over", .arrange = filled(2), .fits = IsScreen(WholeScreen::AllOver)},
        {.name = "all-wilds", .arrange = filled(Wild), .fits = IsScreen(WholeScreen::AllOver)},
        {.name = "all-space", .arrange = filled(kNone), .fits = IsScreen(WholeScreen::AllSpace)},
        {.name = "all-any-in-free-game",
         .fits = WinsFreeSpins,
         .then = {{.arrange = PutBoard(family), .fits = IsScreen(WholeScreen::AllAny)}}},
        {.name = "free-games", .fits = WinsFreeSpins},
        {.name = "bonus", .fits = IsBonus},
        {.name = "jackpot-game", .fits = IsJackpot},
        {.name = "bonus-in-free-game", .fits = WinsFreeSpins, .then = {plain, {.fits = IsBonus}}},
        {.name = "bonus-on-last-free-spin", .fits = WinsFreeSpins, .then = onLastFreeSpin(IsBonus)},
        {.name = "jackpot-on-last-free-spin", .fits = WinsFreeSpins, .then = onLastFreeSpin(IsJackpot)},
        {.name = "all-over-on-last-free-spin",
         .fits = WinsFreeSpins,
         .then =
             [&] {
                 // Written out here because the last spin needs a set board as well as a check,
                 // and onLastFreeSpin takes only the check.
                 std::vector<Scenario> spins(kFreeSpins - 1, plain);
                 spins.push_back({.arrange = filled(5), .fits = IsScreen(WholeScreen::AllOver)});
                 return spins;
             }()},
    };
    return DescribeSlot(
        {dealing.kind}, DefaultRoom(kShapes), StockScenarios() + own,
        [dealing](const DealerContext& context) { return std::make_unique<TwinShapeDealer>(context, dealing); });
}

}  // namespace gh::server
