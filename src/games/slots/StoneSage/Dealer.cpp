/*
 * Deals StoneSage's spins on the server: the shared HeistDealer works from this game's odds and
 * calls back for what differs, such as judging a board, the stake and the price. The descriptor
 * joins the dealer to its room and to arranged boards, each with a test of the spin that comes of
 * it.
 */
#include "games/slots/StoneSage/Rules.h"
#include "games/slots/heist/DealerHeist.h"

namespace gh::server {
namespace {

using namespace stone_sage;

// Price charges it and the room's ExtInfo tells it to the client, so both add the same: a spin of
// 5 costs 7.5.
constexpr double kExtraBetShare = 0.5;

// Weights are relative and sum to 205 over the whole table, so changing one shifts the chances of
// the others.
const std::vector<SymbolOdds> kOdds{
    {J, 30},
    {Q, 30},
    {K, 28},
    {Gourd, 26},
    {Drum, 20},
    {Token, 16},
    {Weapon, 12},
    {Spear, 10},
    {Soldier, 8},
    {GoldenCudgel, 8},
    {.symbol = Scatter, .weight = 3, .oncePerReel = true},
    {.symbol = Wild, .weight = 5, .reels = {1, 2, 3, 4}},
    {Peach, 6},
    {.symbol = StoneSage, .weight = 2, .oncePerReel = true},
    {.symbol = RedStoneSage, .weight = 1, .reels = {1, 2, 3}, .oncePerReel = true},
};

heist::HeistAward JudgeBoard(const Board& board, const std::vector<double>& values, const Stake& stake,
                             heist::RespinPlace place, bool inFreeGame) {
    return StoneSage_WinCalculate().AwardCal(board, values, stake, place, inFreeGame);
}

class StoneSageDealer : public HeistDealer {
public:
    explicit StoneSageDealer(const DealerContext& context)
        : HeistDealer(context, kOdds,
                      {.cast = kCast,
                       .judge = JudgeBoard,
                       .uncovered = [](const heist::HeistAward& award) { return award.red.amount; },
                       .announceRespin =
                           [](GameInfo& info, int steps, double award) {
                               // The client's DecodeRound takes the respin's steps and award from
                               // these two fields.
                               info.RightRollActor = steps;
                               info.JpGamePoint = award;
                           },
                       .resumesRespin = true,
                       .thiefKeyBelow = 1}) {}

private:
    // One bet unit for all fifty lines.
    Stake StakeOf(const BetInfo& bet) const override {
        // An empty Info makes the whole stake zero; a unit of 0.1 makes it 5.
        const double unit = bet.Info.empty() ? 0 : bet.Info.front();
        const int lines = static_cast<int>(heist::kLines.size());
        return {.totalBet = unit * lines, .lines = lines, .betUnit = unit};
    }

    double Price(const Spin& spin) const override {
        return SlotDealer::Price(spin) * (HasExtraBet(spin) ? 1 + kExtraBetShare : 1);
    }

    std::string PlayInfo(const Spin& spin, double jackpotWin) const override {
        return fmt::format("{}!{}", SlotDealer::PlayInfo(spin, jackpotWin), HasExtraBet(spin) ? spin.bet.PlayMode : 0);
    }

    // A free spin or respin never pays the share, whatever its bet's play mode, and its play info
    // ends in "!0".
    static bool HasExtraBet(const Spin& spin) { return spin.bet.PlayMode > 0 && !spin.free && !spin.respin; }
};

}  // namespace

DealerDescriptor DescribeStoneSageDealer() {
    RoomInfo room = DefaultRoom(std::ssize(heist::kLines));
    room.ExtInfo = fmt::format(R"({{"EXBET":"{}"}})", kExtraBetShare);
    // Cells count down each reel of five, so 0 and 6 lie on the first two reels, and the client
    // first holds back the third.
    const Scenarios own{
        {.name = "anticipation", .arrange = Put(Scatter, {0, 6}), .fits = IsPlain},
        {.name = "scattered-respin",
         .arrange = Both(Both(Put(RedStoneSage, {13}), Put(Peach, {5, 21})), Put(Scatter, {2, 17, 24})),
         .fits = [](const Spin& spin) { return spin.info.SlotIcon.size() > spin.board.size(); }},
        {.name = "lined-respin",
         .arrange = Both(Both(Put(RedStoneSage, {13}), Put(Peach, {5, 21})), Put(J, {4, 9, 14})),
         .fits =
             [](const Spin& spin) {
                 // More icons than one board holds means that respin boards came along; the J
                 // cells form the bottom row of the first three reels, for the line win.
                 return spin.info.SlotIcon.size() > spin.board.size() && !spin.outcome.wins.empty();
             }},
        {.name = "stolen-free-games",
         .arrange =
             Both(Both(Put(Scatter, {1, 7, 13}), Put(J, {4, 9, 14})), Both(Put(StoneSage, {20}), Put(Peach, {23}))),
         .fits = [](const Spin& spin) { return spin.freeSpinsWon > 0 && spin.feature && !spin.outcome.wins.empty(); }},
    };
    return DescribeSlot<StoneSageDealer>(
        {GameKind::StoneSage}, room,
        StockScenarios() + FreeGameScenarios(Put(Scatter, {1, 7, 13})) + HeistScenarios(kCast) + own);
}

}  // namespace gh::server
