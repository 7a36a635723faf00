#include "games/slots/Wendimere/Rules.h"
#include "games/slots/line_four/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace wendimere;

const std::vector<SymbolOdds> kOdds{
    {Logo, 4},
    {Wendimere, 6},
    {Rabbit, 7},
    {Hat, 9},
    {Book, 9},
    {Teapot, 14},
    {A, 22},
    {K, 22},
    {Q, 26},
    {J, 26},
    {Wild, 4},
    {Wildx2, 2},
    {Wildx3, 2},
    {Wildx4, 1},
    {Wildx5, 1},
    {.symbol = Cat, .weight = 4, .oncePerReel = true},
    {.symbol = SapphireHeart, .weight = 1, .oncePerReel = true},
    {.symbol = RubyHeart, .weight = 1, .oncePerReel = true},
    {.symbol = DiamondHeart, .weight = 1, .oncePerReel = true},
};

class WendimereDealer : public SlotDealer {
public:
    explicit WendimereDealer(const DealerContext& context)
        : SlotDealer(context, kGrid, kOdds, line_four::AsSent(ServerPayTable())),
          roomKeys_(ServerPayTable().ToServer().size()) {}

private:
    void Judge(Player&, Spin& spin) override {
        spin.outcome = {.wins = WendimereLines(spin.board, spin.stake, roomKeys_)};
    }

    std::string RecordText(const Spin& spin) const override {
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            lines += WinText(win.line, win.count + 10 * win.symbol, win.pay, win.amount, win.multiplier);
        }
        return fmt::format("{};{}", ListText(spin.board), lines);
    }

    std::size_t roomKeys_;
};

bool HasMultipliedWild(const Spin& spin) {
    return IsPlain(spin) && std::ranges::any_of(spin.outcome.wins, [](const Win& win) { return win.multiplier > 1; });
}

bool LeadingWilds(const Spin& spin) {
    return IsPlain(spin) && std::ranges::any_of(spin.outcome.wins, [](const Win& win) { return win.symbol == Wild; });
}

bool TwoCats(const Spin& spin) {
    return IsPlain(spin) && std::ssize(CatCells(spin.board)) == 2;
}

bool Hearts(const Spin& spin) {
    return std::ranges::any_of(spin.board, IsHeart);
}

}  // namespace

DealerDescriptor DescribeWendimereDealer() {
    const Scenarios own{
        {.name = "wild-line", .arrange = Put(Wild, {1, 4, 7}), .fits = LeadingWilds},
        {.name = "multiplied-wild", .arrange = Both(Put(Rabbit, {1, 7}), Put(Wildx3, {4})), .fits = HasMultipliedWild},
        {.name = "anticipation", .arrange = Put(Cat, {0, 4}), .fits = TwoCats},
        {.name = "hearts", .arrange = Put(RubyHeart, {2, 5, 13}), .fits = Hearts},
    };
    return DescribeSlot<WendimereDealer>({GameKind::Wendimere}, DefaultRoom(std::ssize(kLines)),
                                         StockScenarios() + own);
}

}  // namespace gh::server
