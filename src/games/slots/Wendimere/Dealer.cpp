#include "games/slots/Wendimere/Rules.h"
#include "games/slots/Wendimere/RulesHearts.h"
#include "games/slots/line_four/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace wendimere;

constexpr int kHeartsToOpen = 3;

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
        if (std::ssize(HeartCells(spin.board)) >= kHeartsToOpen) {
            DealHearts(spin);
        }
    }

    // Three hearts or more open the heart game: the round carries the final board after the three respins and the
    // offer reached after each kind is counted. A scenario may keep a kind off the final board, or add no heart.
    void DealHearts(Spin& spin) {
        const bool noSapphire = spin.scenario == "hearts-no-sapphire";
        Board final = spin.board;
        if (noSapphire) {
            std::ranges::replace(final, static_cast<int>(SapphireHeart), static_cast<int>(RubyHeart));
        }
        if (spin.scenario != "hearts-none-new") {
            for (int& symbol : final) {
                if (!IsHeart(symbol) && symbol != Cat && chance().OneIn(3)) {
                    symbol = chance().Range(noSapphire ? RubyHeart : SapphireHeart, DiamondHeart + 1);
                }
            }
        }
        std::vector<double> values;
        int counted = 0;
        for (int kind = SapphireHeart; kind <= DiamondHeart; ++kind) {
            const int hearts = std::ssize(HeartCells(final, kind));
            counted += hearts;
            values.insert(values.end(), {double(hearts), double(1 + counted / 4), 2.0 + counted, 10.0 + 5 * counted,
                                         spin.stake.totalBet * (5 + counted), spin.stake.totalBet * (20 + 4 * counted),
                                         double(5 + counted)});
        }
        spin.feature = true;
        spin.info.FreeGameMode = static_cast<int>(WendimereBonusGameKind::Heart);
        spin.info.ExtData2 = values;
        Board cells = spin.board;
        cells.insert(cells.end(), final.begin(), final.end());
        spin.info.SlotIcon = cells;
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

bool HeartGame(const Spin& spin) {
    return spin.info.FreeGameMode == static_cast<int>(WendimereBonusGameKind::Heart);
}

bool HeartGameWithout(const Spin& spin, int kind) {
    const std::vector<int> cells = spin.info.SlotIcon;
    return HeartGame(spin) && std::ranges::count(cells.begin() + kGrid.CellCount(), cells.end(), kind) == 0;
}

}  // namespace

DealerDescriptor DescribeWendimereDealer() {
    const Scenarios own{
        {.name = "wild-line", .arrange = Put(Wild, {1, 4, 7}), .fits = LeadingWilds},
        {.name = "multiplied-wild", .arrange = Both(Put(Rabbit, {1, 7}), Put(Wildx3, {4})), .fits = HasMultipliedWild},
        {.name = "anticipation", .arrange = Put(Cat, {0, 4}), .fits = TwoCats},
        {.name = "hearts", .arrange = Put(RubyHeart, {2, 5, 13}), .fits = HeartGame},
        {.name = "hearts-no-sapphire",
         .arrange = Both(Put(RubyHeart, {2, 13}), Put(DiamondHeart, {7})),
         .fits = [](const Spin& spin) { return HeartGameWithout(spin, SapphireHeart); }},
        {.name = "hearts-none-new",
         .arrange = Both(Put(SapphireHeart, {1, 10}), Put(DiamondHeart, {5})),
         .fits = HeartGame},
    };
    return DescribeSlot<WendimereDealer>({GameKind::Wendimere}, DefaultRoom(std::ssize(kLines)),
                                         StockScenarios() + own);
}

}  // namespace gh::server
