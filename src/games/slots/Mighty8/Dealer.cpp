/*
 * Deals the three-by-three game on the server. Judge works out a spin's outcome, and Settle then
 * reads its board awards to keep two counts of spins, one since a sevens award and one since nine
 * different. Both counts belong to the dealer, not to a player, and go out with the seat reply and
 * with each settled round.
 */
#include "games/slots/classic/Dealer.h"

#include "games/slots/Mighty8/Rules.h"

namespace gh::server {
namespace {

using namespace mighty8;

// The weights add up to 100, from 20 for 櫻桃 down to 2 for 藍7.
const std::vector<SymbolOdds> kOdds{{櫻桃, 20}, {柳橙, 18}, {葡萄, 16}, {西瓜, 14}, {銅鐘, 11},
                                    {星星, 9},  {Bar, 6},   {紅7, 4},   {藍7, 2}};

class Mighty8Dealer : public SlotDealer {
public:
    explicit Mighty8Dealer(const DealerContext& context) : SlotDealer(context, classic::ThreeByThree(), kOdds) {}

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        WriteCounters(*reply.gameInfo);
    }

private:
    void Judge(Player&, Spin& spin) override { spin.outcome = CalAllBingoLines(spin.board, spin.stake); }

    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override {
        // Both counts rise before the awards are read, so a spin that wins one sends 0, and the
        // next spin without it sends 1.
        ++sinceAny7_;
        ++sinceNineDifferent_;
        for (const Win& award : classic::BoardAwards(spin.outcome)) {
            // Tested first, so that nine different never resets the sevens count, whatever its key
            // is beside Any7連線.
            if (award.symbol == 九不同Line) {
                sinceNineDifferent_ = 0;
            } else if (award.symbol > Any7連線) {
                sinceAny7_ = 0;
            }
        }
        WriteCounters(broadcast);
    }

    // The game's ReadRecord splits on ';' and takes the awards from the third part, so this order
    // must hold.
    std::string RecordText(const Spin& spin) const override {
        return CellsAndLinesText(spin) + ';' + BoardAwardsText(spin);
    }

    // DecodeRound reads the same two fields back: right for the sevens, left for nine different.
    void WriteCounters(GameInfo& info) const {
        info.RightRollActor = sinceAny7_;
        info.LeftRollActor = sinceNineDifferent_;
    }

    // Spins of this machine.
    int sinceAny7_ = 0;
    int sinceNineDifferent_ = 0;
};

}  // namespace

// Adds four boards of its own to the stock scenarios. The smallest bet, 0.08, has an eighth of
// 0.01.
DealerDescriptor DescribeMighty8Dealer() {
    const Scenarios own{
        {.name = "any-seven", .arrange = Both(Put(紅7, {0, 8}), Put(藍7, {4}))},
        {.name = "count", .arrange = Both(Put(櫻桃, {0, 1, 3, 4}), Put(銅鐘, {2, 5, 6}))},
        {.name = "nine-different", .arrange = PutBoard({葡萄, 藍7, 櫻桃, Bar, 星星, 西瓜, 紅7, 柳橙, 銅鐘})},
        {.name = "nine-alike", .arrange = Fill(西瓜)},
    };
    // An eighth of any total bet is a whole number of cents.
    return DescribeSlot<Mighty8Dealer>({GameKind::Mighty8}, ClassicRoom(8, "0.08_0.16_0.4_0.8_2_4_8"),
                                       StockScenarios() + own);
}

}  // namespace gh::server
