#include "base/Numbers.h"
#include "games/slots/MiserFrostHoard/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SingleBetRoom.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace miser_frost_hoard;

constexpr int kBoughtMode = 1;
constexpr int kBoughtRespins = 2;
constexpr int kBuyMultiple = 50;
constexpr int kMostStars = 5;

const std::vector<SymbolOdds> kOdds{
    {Balance, 30},
    {Keys, 30},
    {Clock, 24},
    {Purse, 24},
    {Book, 18},
    {Bar, 14},
    {Bar2, 12},
    {Bar3, 10},
    {Miser, 8},
    {Logo, 6},
    {Scatter, 14},
    {AllWinStar, 3},
    {.symbol = Respin, .weight = 2, .oncePerReel = true},
};

// What Judge leaves for Settle and the record.
struct Dealt {
    std::vector<Board> boards;
    std::vector<std::vector<int>> values;
    std::vector<MiserAward> awards;
    int payingStep = -1;  // the board whose balls pay, if any
    double win = 0;
};

std::string CellsText(const std::vector<int>& cells) {
    return fmt::format("{}", fmt::join(cells, ","));
}

class MiserFrostHoardDealer : public SlotDealer {
public:
    explicit MiserFrostHoardDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds) {}

private:
    // One bet unit, which is the total bet, over the twenty-five lines.
    Stake StakeOf(const BetInfo& bet) const override {
        const double unit = bet.Info.empty() ? 0 : bet.Info.front();
        return {.totalBet = unit, .lines = static_cast<int>(kLines.size()), .betUnit = unit};
    }

    // Mostly small values, now and then one of each higher level.
    int DrawValue() {
        constexpr std::array kValues{1, 1, 2, 2, 3, 5, 8, 10, 15, 25};
        return kValues.at(chance().Range(0, static_cast<int>(kValues.size())));
    }

    std::vector<int> ValuesOf(const Board& board, const std::vector<int>& before = {}) {
        std::vector<int> values(kCells, 0);
        for (int cell = 0; cell < kCells; ++cell) {
            if (board[cell] != Scatter && board[cell] != Respin) continue;
            values[cell] = !before.empty() && before[cell] > 0 ? before[cell] : DrawValue();
        }
        return values;
    }

    // The stars' table ends at five: the last stars beyond it that are not `held` turn into logos.
    static void CapStars(Board& board, const Board& held = {}) {
        for (int cell = kCells - 1; std::ranges::count(board, AllWinStar) > kMostStars && cell >= 0; --cell) {
            const bool wasHeld = !held.empty() && held[cell] == AllWinStar;
            if (board[cell] == AllWinStar && !wasHeld) board[cell] = Logo;
        }
    }

    // The next step holds the balls: its first respin ball turns into a plain one, and the other cells are drawn
    // again from the logo and the balls.
    Board NextStep(const Board& board) {
        Board next = board;
        bool turned = false;
        for (int cell = 0; cell < kCells; ++cell) {
            if (next[cell] == Respin && !turned) {
                next[cell] = Scatter;
                turned = true;
            } else if (next[cell] < Scatter) {
                next[cell] = chance().Range(Logo, AllWinStar + 1);
            }
        }
        CapStars(next, board);
        return next;
    }

    void Judge(Player&, Spin& spin) override {
        if (spin.bought) {
            for (int placed = 0; placed < kBoughtRespins && std::ranges::count(spin.board, Respin) < kBoughtRespins;
                 ++placed) {
                spin.board[kGrid.Cell(placed * 2, 1)] = Respin;
            }
        }
        CapStars(spin.board);
        Dealt dealt{.boards = {spin.board}, .values = {ValuesOf(spin.board)}};
        const int steps = static_cast<int>(std::ranges::count(spin.board, Respin));
        for (int step = 1; step <= steps; ++step) {
            dealt.boards.push_back(NextStep(dealt.boards.back()));
            dealt.values.push_back(ValuesOf(dealt.boards.back(), dealt.values.back()));
        }
        const MiserFrostHoard_WinCalculate calculator;
        for (int step = 0; step <= steps; ++step) {
            MiserAward award = calculator.AwardCal(dealt.boards[step], dealt.values[step], spin.stake);
            const bool paysBalls = steps > 0 ? step == steps : award.balls.isWin && !award.balls.HasRespin();
            if (paysBalls) dealt.payingStep = step;
            if (!paysBalls) award.outcome.extra = 0;
            dealt.win += award.outcome.Total();
            dealt.awards.push_back(std::move(award));
        }
        spin.outcome = {.wins = dealt.awards[0].outcome.wins};
        spin.outcome.extra = dealt.win - spin.outcome.Total();
        spin.feature = steps > 0 || dealt.payingStep >= 0;
        for (int step = 0; step <= steps; ++step) {
            spin.info.SlotIcon.insert(spin.info.SlotIcon.end(), dealt.boards[step].begin(), dealt.boards[step].end());
            spin.info.WildMultiplier.insert(spin.info.WildMultiplier.end(), dealt.values[step].begin(),
                                            dealt.values[step].end());
        }
        spin.detail = std::move(dealt);
    }

    // A round with a respin sequence is sent as a free game of that many steps, all in this broadcast.
    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override {
        const auto& dealt = std::any_cast<const Dealt&>(spin.detail);
        const int steps = static_cast<int>(dealt.boards.size()) - 1;
        broadcast.FreeGameAction = steps > 0 ? 1 : 0;
        broadcast.FreeGameTotalRound = steps;
        broadcast.FreeGameRound = 0;
        broadcast.FreeGameTotalWin = steps > 0 ? dealt.win : 0;
        broadcast.FreeGameMode = spin.bought ? kBoughtMode : 0;
        broadcast.FreeGameMultiplier = 0;
    }

    std::string RecordText(const Spin& spin) const override {
        const auto& dealt = std::any_cast<const Dealt&>(spin.detail);
        const bool respin = dealt.boards.size() > 1;
        std::string boards = CellsText(dealt.boards.front());
        std::string values = CellsText(dealt.values.front());
        if (respin) {
            boards += '!' + CellsText(dealt.boards.back());
            values += '!' + CellsText(dealt.values.back());
        }
        std::string lines;
        for (const MiserAward& award : dealt.awards) {
            for (const Win& win : award.outcome.wins) {
                lines += WinText(win.line, win.pay, spin.stake.LineBet(), win.amount);
            }
        }
        std::vector<std::string> balls(respin ? 2 : 1);
        if (dealt.payingStep >= 0) {
            // The balls' total as they were sent, before the stars: times the multiplier it gives the odds.
            const Balls& paid = dealt.awards.at(dealt.payingStep).balls;
            balls.at(dealt.payingStep == 0 ? 0 : balls.size() - 1) =
                fmt::format("{}_{}_{}_{}", paid.Multiple() / paid.multiplier, paid.multiplier,
                            FormatNumber(spin.stake.totalBet), FormatNumber(paid.amount));
        }
        const std::string mode = !respin ? "" : spin.bought ? "2" : "1";
        return fmt::format("{};{};{};{};{}", boards, values, lines, fmt::join(balls, ","), mode);
    }
};

bool PaysBalls(const Spin& spin) {
    return std::any_cast<const Dealt&>(spin.detail).payingStep == 0 &&
           std::any_cast<const Dealt&>(spin.detail).boards.size() == 1;
}

int StepsOf(const Spin& spin) {
    return static_cast<int>(std::any_cast<const Dealt&>(spin.detail).boards.size()) - 1;
}

// Six balls, `stars` of them stars, on the first three reels.
Scenario BallWin(int stars) {
    Cells balls{0, 1, 2, 3, 4, 5};
    return {.name = fmt::format("balls-{}-stars", stars),
            .arrange =
                [stars, balls](Spin& spin) {
                    for (int index = 0; index < std::ssize(balls); ++index) {
                        spin.board[balls[index]] = index < stars ? AllWinStar : Scatter;
                    }
                    std::ranges::replace(spin.board, static_cast<int>(Respin), static_cast<int>(Keys));
                },
            .fits = PaysBalls};
}

}  // namespace

// Times the total bet: below the first win that the big-win show celebrates.
constexpr double kSmallTotal = 50;

DealerDescriptor DescribeMiserFrostHoardDealer() {
    Scenarios own{
        {.name = "respin", .arrange = Put(Respin, {4}), .fits = [](const Spin& spin) { return StepsOf(spin) == 1; }},
        // A sequence whose total stays below the big-win show.
        {.name = "respin-small",
         .arrange = Put(Respin, {4}),
         .fits =
             [](const Spin& spin) {
                 return StepsOf(spin) == 1 &&
                        std::any_cast<const Dealt&>(spin.detail).win < kSmallTotal * spin.stake.totalBet;
             }},
        {.name = "respin-3",
         .arrange = Put(Respin, {1, 7, 13}),
         .fits = [](const Spin& spin) { return StepsOf(spin) == 3; }},
        {.name = "buy", .fits = [](const Spin& spin) { return StepsOf(spin) >= 1; }},
        // A line along the top row, alone or beside the spin's balls: they open a sequence, or they pay.
        {.name = "line",
         .arrange = Put(Clock, {0, 3, 6}),
         .fits = [](const Spin& spin) { return StepsOf(spin) == 0 && !PaysBalls(spin); }},
        {.name = "respin-and-line",
         .arrange = Both(Put(Respin, {4}), Put(Clock, {0, 3, 6})),
         .fits = [](const Spin& spin) { return StepsOf(spin) == 1; }},
        {.name = "balls-and-line",
         .arrange = Both(Put(Scatter, {1, 2, 5, 8, 11, 14}), Put(Clock, {0, 3, 6})),
         .fits = PaysBalls},
    };
    // Three stars multiply four balls by 5.
    own.push_back(
        {.name = "big-win",
         .arrange = Both(Put(AllWinStar, {0, 4, 8}), Put(Scatter, {1, 3, 5, 7})),
         .fits = [](const Spin& spin) { return PaysBalls(spin) && spin.Rate() >= 50 && spin.Rate() < 1000; }});
    for (int stars = 0; stars <= 5; ++stars) {
        own.push_back(BallWin(stars));
    }
    // The bet is the total bet; in steps of 2.5, so that every line pays whole cents.
    RoomInfo room = SingleBetRoom(kBuyMultiple);
    room.BetUnit = "2.5_5_10_25_50_100_250";
    room.MinRateLimit = room.MinStartRateLimit = room.IndepMinRateLimit = 2.5;
    room.MaxRateLimit = room.IndepMaxRateLimit = 250;
    room.DefaultBet = 2.5;
    room.LineMinLimit = room.LineMaxLimit = std::ssize(kLines);
    return DescribeSlot<MiserFrostHoardDealer>({GameKind::MiserFrostHoard}, room, StockScenarios() + own);
}

}  // namespace gh::server
