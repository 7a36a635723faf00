#include "games/slots/GalleryCaper2/Rules.h"
#include "games/slots/heist/DealerHeist.h"
#include "server/slots/RecordTexts.h"

namespace gh::server {
namespace {

using namespace gallery_caper2;

const std::vector<SymbolOdds> kOdds{
    {J, 30},
    {Q, 30},
    {K, 28},
    {A, 28},
    {WalkieTalkie, 20},
    {PoliceBadge, 16},
    {Handcuffs, 12},
    {PoliceHat, 10},
    {Police, 8},
    {Icon, 8},
    {.symbol = Wild_Camera, .weight = 5, .reels = {1, 2, 3, 4}},
    {.symbol = Scatter, .weight = 3, .oncePerReel = true},
    {.symbol = BlueHeist, .weight = 2, .oncePerReel = true},
    {.symbol = RedHeist, .weight = 1, .reels = {1, 2, 3}, .oncePerReel = true},
    {Strongroom, 6},
};

// The record of a spin: every board's ids one after the other, the values on all their cells, the awards with their
// award keys (symbol x 10 + count for a line, the thief's own key for a thief) and the free game's state.
std::string RecordOf(const Spin& spin, const std::vector<Board>& boards, const std::vector<std::vector<double>>& values,
                     const std::vector<heist::HeistAward>& awards) {
    constexpr int kBlueKey = 161;
    constexpr int kRedKey = 181;
    std::vector<std::string> ids;
    for (const Board& board : boards) {
        for (const int id : board) ids.push_back(std::to_string(id));
    }
    std::vector<std::string> credits;
    for (const std::vector<double>& board : values) {
        for (const double value : board) credits.push_back(FormatNumber(value));
    }
    std::string entries;
    for (const heist::HeistAward& award : awards) {
        for (const Win& win : award.outcome.wins) {
            entries += WinText(win.line, win.symbol * 10 + win.count, win.pay, win.amount);
        }
        if (award.blue.isWin) {
            entries += WinText(kBlueAwardLine, kBlueKey, award.blue.each, award.blue.total);
        }
        if (award.red.amount > 0) {
            entries += WinText(kRedAwardLine, kRedKey, award.red.amount, award.red.amount);
        }
    }
    const std::string freeGame =
        spin.freeGame.total > 0 ? fmt::format("1_{}_{}", spin.freeGame.played, spin.freeGame.total) : "";
    return fmt::format("{};{};{};{}", fmt::join(ids, ","), fmt::join(credits, ","), entries, freeGame);
}

// The dealer pays what the boards win; the round's Bonus is no part of that.
heist::HeistAward JudgeBoard(const Board& board, const std::vector<double>& values, const Stake& stake,
                             heist::RespinPlace place, bool inFreeGame) {
    return GalleryCaper2_WinCalculate().AwardCal(board, values, stake, place, inFreeGame, 0);
}

class GalleryCaper2Dealer : public HeistDealer {
public:
    explicit GalleryCaper2Dealer(const DealerContext& context)
        : HeistDealer(context, kOdds,
                      {.cast = kCast,
                       .judge = JudgeBoard,
                       .uncovered = [](const heist::HeistAward& award) { return award.Thieves(); },
                       .announceRespin =
                           [](GameInfo& info, int steps, double award) {
                               info.Prize = steps > 0 ? steps + 1 : 0;
                               info.Bonus = award;
                           },
                       .resumesRespin = true,
                       .recordText = RecordOf}) {}
};

}  // namespace

DealerDescriptor DescribeGalleryCaper2Dealer() {
    // A board of strongrooms and a scatter that wins nothing, for the idle loops of its special symbols.
    const auto stillBoard = [](const Spin& spin) {
        return IsPlain(spin) && spin.outcome.wins.empty() && std::ranges::count(spin.board, BlueHeist) == 0 &&
               std::ranges::count(spin.board, RedHeist) == 0;
    };
    // A steal and a free game won on a board that pays on its lines as well; strongrooms on a board that pays on its
    // lines alone.
    const auto stealsWithLine = [](const Spin& spin) {
        return spin.info.SlotIcon.size() == spin.board.size() && spin.feature && spin.freeSpinsWon == 0 &&
               !spin.outcome.wins.empty();
    };
    const auto winsFreeSpinsWithLine = [](const Spin& spin) {
        return WinsFreeSpins(spin) && spin.info.SlotIcon.size() == spin.board.size() && !spin.outcome.wins.empty();
    };
    const Scenarios own{
        {.name = "anticipation", .arrange = Put(Scatter, {0, 6}), .fits = IsPlain},
        // Scatters from the first reel on, six of them by the last.
        {.name = "six-scatters", .arrange = Put(Scatter, {0, 1, 5, 10, 15, 20})},
        {.name = "steal-and-line", .arrange = Both(Put(BlueHeist, {10}), Put(Strongroom, {7})), .fits = stealsWithLine},
        {.name = "free-games-and-line",
         .arrange = Put(Scatter, {1, 7, 13}),
         .fits = winsFreeSpinsWithLine,
         .then = {{.fits = IsSmallWin}}},
        // Free spins won again on a free spin that pays on its lines as well.
        {.name = "retrigger-and-line",
         .arrange = Put(Scatter, {1, 7, 13}),
         .fits = WinsFreeSpins,
         .then = {{.fits = IsSmallWin}, {.arrange = Put(Scatter, {1, 7, 13}), .fits = winsFreeSpinsWithLine}}},
        // A respin whose first respin spin brings its only strongroom onto the cell where the board that started
        // it had one.
        {.name = "kept-strongroom-respin",
         .arrange = Both(Put(RedHeist, {13}), Put(Strongroom, {5})),
         .fits =
             [](const Spin& spin) {
                 constexpr int kKept = 5;
                 const std::size_t cells = spin.board.size();
                 if (spin.info.SlotIcon.size() < 2 * cells) return false;
                 for (std::size_t cell = 0; cell < cells; ++cell) {
                     if ((spin.info.SlotIcon[cells + cell] == Strongroom) != (cell == kKept)) return false;
                 }
                 return true;
             }},
        {.name = "line-and-strongrooms",
         .arrange = Put(Strongroom, {4, 24}),
         .fits =
             [](const Spin& spin) {
                 return IsPlain(spin) && !spin.outcome.wins.empty() && std::ranges::count(spin.board, BlueHeist) == 0 &&
                        std::ranges::count(spin.board, RedHeist) == 0;
             }},
        {.name = "still-strongrooms",
         .arrange = Both(Put(Strongroom, {5, 21}), Put(Scatter, {12})),
         .fits = stillBoard}};
    return DescribeSlot<GalleryCaper2Dealer>(
        {GameKind::GalleryCaper2}, DefaultRoom(std::ssize(heist::kLines)),
        StockScenarios() + FreeGameScenarios(Put(Scatter, {1, 7, 13})) + HeistScenarios(kCast) + own);
}

}  // namespace gh::server
