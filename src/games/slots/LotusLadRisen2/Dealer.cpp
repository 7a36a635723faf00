/*
 * Deals this slot's rounds on the server: judges a board, puts its result in the broadcast and
 * writes its record. Judge changes the board first when the scenario asks for it, then counts
 * scatters, sets the multiplier and computes the win, each step resting on the one before. The
 * landed board travels to Settle in the spin's detail. RecordText evaluates the final board and
 * stake again, so both must stay as Judge left them.
 */
#include "base/Numbers.h"
#include "games/slots/LotusLadRisen2/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace lotus_lad_risen2;

constexpr int kFreeMultiplier = 2;
// The history reader holds the same number in a constant of its own, so the two must change
// together.
constexpr int kWinWithoutLine = 16;

// Cell codes, not symbols: 1 is the Lotuslad, 8 the water bottle.
const std::vector<SymbolOdds> kOdds{
    {1, 6},
    {2, 9},
    {3, 12},
    {4, 15},
    {5, 18},
    {6, 22},
    {7, 26},
    {8, 30},
    {.symbol = kWildCode, .weight = 6, .reels = {1, 2, 3}},
    {.symbol = kStoneSageCode, .weight = 2, .reels = {1, 2, 3}, .oncePerReel = true},
    {.symbol = kScatterCode, .weight = 6, .oncePerReel = true},
};

struct Judged {
    Board landed;  // empty when nothing changes
};

class LotusLadRisen2Dealer : public SlotDealer {
public:
    explicit LotusLadRisen2Dealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    // The landed board turns into one symbol, save its wilds; a Big or VeryBig change puts its wild on the final board.
    void Change(Spin& spin, Trantype type, Judged& judged) {
        judged.landed = spin.board;
        // Range leaves out its upper bound, so the target is one of the ordinary codes 1 to 8.
        const int target = chance().Range(1, 9);
        // Scatters are overwritten too, so a changed board wins no free games when Judge counts
        // them afterwards.
        for (int& code : spin.board) {
            if (code != kWildCode && code != kStoneSageCode) code = target;
        }
        // A VeryBig change keeps its wild off the last reel; a Big one may use any reel.
        const int reel =
            type == Trantype::VeryBig ? chance().Range(0, kGrid.Reels() - 1) : chance().Range(0, kGrid.Reels());
        if (type != Trantype::None) {
            spin.board[kGrid.Cell(reel, chance().Range(0, kGrid.Rows(reel)))] =
                type == Trantype::Big ? kBigCode : kVeryBigCode;
        }
    }

    void Judge(Player&, Spin& spin) override {
        Judged judged;
        // These names must match the scenarios listed in DescribeLotusLadRisen2Dealer; under any
        // other name the board stays as it landed.
        if (spin.scenario == "change") {
            Change(spin, Trantype::None, judged);
        } else if (spin.scenario == "change-big") {
            Change(spin, Trantype::Big, judged);
        } else if (spin.scenario == "change-very-big") {
            Change(spin, Trantype::VeryBig, judged);
        }
        const int scatters = static_cast<int>(std::ranges::count(spin.board, static_cast<int>(kScatterCode)));
        spin.freeSpinsWon = FreeGamesFor(scatters);
        if (!spin.free && spin.freeSpinsWon > 0) {
            // The spin that wins them already pays at their multiplier, as the server's flag is up with it.
            spin.freeGame.multiplier = kFreeMultiplier;
            spin.stake.multiplier = kFreeMultiplier;
        }
        spin.outcome = AwardCal(spin.board, spin.stake).outcome;
        spin.feature = !judged.landed.empty();
        // Stored even when nothing changed, because Settle's any_cast to a reference throws if the
        // detail holds no Judged.
        spin.detail = judged;
    }

    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override {
        broadcast.LeftWild_X = std::any_cast<const Judged&>(spin.detail).landed;
    }

    // "codes;line_key_multiplier_odds_win,...;kind_total_played", line 16 for the all-of-a-kind award and the kind
    // 1 in a free game.
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        const Evaluation evaluation = AwardCal(spin.board, spin.stake);
        for (const Win& win : evaluation.outcome.wins) {
            const int line = win.line > kFromRight ? win.line - kFromRight : win.line;
            // A multiplier of 1 is written as 0, since the history shows any value but "0" as a
            // factor: 2 becomes "x2".
            text += WinText(line, PayKey(CodeOf(win.symbol), win.count),
                            spin.stake.multiplier > 1 ? spin.stake.multiplier : 0, win.pay, win.amount);
        }
        if (evaluation.outcome.extra > 0) {
            // The multiplier here is the evaluation's Wild2_Rate, not the stake's. The reader
            // divides the key by 10 to find the symbol's code, so 84 gives 8.
            text += WinText(kWinWithoutLine, PayKey(CodeOf(evaluation.change.slot), kAllOfAKind), evaluation.Wild2_Rate,
                            kPays.Pay(evaluation.change.slot, kAllOfAKind), evaluation.outcome.extra);
        }
        // Written even when no free-game marker follows, as the reader throws on a record of fewer
        // than three fields.
        text += ';';
        if (spin.freeGame.total > 0) {
            text += "1_" + FreeSpinText(spin);
        }
        return text;
    }
};

// The count must match exactly: a fourth scatter drawn beside three arranged ones does not fit
// Lands(3).
Scenario::Fits Lands(int scatters) {
    return [scatters](const Spin& spin) { return spin.outcome.scatters.Count() == scatters; };
}

Scenario::Arrange Row(int row, std::vector<int> codes) {
    return [row, codes = std::move(codes)](Spin& spin) {
        // Needs a code for each reel, as at() throws on a shorter list.
        for (int reel = 0; reel < kGrid.Reels(); ++reel) spin.board[kGrid.Cell(reel, row)] = codes.at(reel);
    };
}

}  // namespace

DealerDescriptor DescribeLotusLadRisen2Dealer() {
    const Scenario win{.fits = [](const Spin& spin) { return spin.Win() > 0 && spin.Rate() < 8; }};
    // Cells run down one reel after another, three to a reel, so 1, 7 and 13 are the middle cells
    // of the first, third and fifth reels.
    const auto trigger = Put(kScatterCode, {1, 7, 13});
    const auto pays = [](const Spin& spin) { return spin.Win() > 0; };
    const Scenarios own{
        // Three Doctors from the left and three Motorcycles from the right on the middle line.
        {.name = "both-ways", .arrange = Row(1, {3, 3, kWildCode, 4, 4}), .fits = pays},
        {.name = "all-of-a-kind",
         .arrange = PutBoard({5, 5, 5, 5, kWildCode, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}),
         .fits = pays},
        {.name = "two-stone-sage", .arrange = Put(kStoneSageCode, {4, 10}), .fits = pays},
        {.name = "three-stone-sage", .arrange = Put(kStoneSageCode, {4, 7, 10}), .fits = pays},
        {.name = "change", .fits = pays},
        {.name = "change-big", .fits = pays},
        {.name = "change-very-big", .fits = pays},
        {.name = "free-games-7", .arrange = trigger, .fits = Lands(3), .then = {win}},
        {.name = "free-games-14", .arrange = Put(kScatterCode, {1, 4, 7, 13}), .fits = Lands(4), .then = {win}},
        {.name = "free-games-21", .arrange = Put(kScatterCode, {1, 4, 7, 10, 13}), .fits = Lands(5), .then = {win}},
    };
    // Half of kLines is the number of lines played, since lines read from the right are not
    // counted again.
    return DescribeSlot<LotusLadRisen2Dealer>({GameKind::LotusLadRisen2}, DefaultRoom(std::ssize(kLines) / 2),
                                              StockScenarios() + FreeGameScenarios(trigger) + own);
}

}  // namespace gh::server
