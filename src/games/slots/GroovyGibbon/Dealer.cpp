/*
 * Deals GroovyGibbon's rounds on the shared slot dealer: six cells are drawn by the odds below,
 * judged by the game's own rules and written out as the text that its history reads. The first
 * three cells are the line and the last three the second stops, an order that the odds, the record
 * and the scenarios all have to share.
 */
#include "games/slots/classic/Dealer.h"
#include "games/slots/GroovyGibbon/Rules.h"

#include "base/Numbers.h"

namespace gh::server {
namespace {

using namespace groovy_gibbon;

// The line's three reels, then the second stops: mostly none, now and then a symbol.
const Cells kLine{0, 1, 2};
const Cells kSecondStops{3, 4, 5};
// The line has no entry for None, so its reels are given a symbol each. On the second stops None
// has 56 of the 64 parts.
const std::vector<SymbolOdds> kOdds{{BAR1, 16, kLine},         {BAR2, 14, kLine},
                                    {BAR3, 12, kLine},         {Banana, 11, kLine},
                                    {Sunglasses, 10, kLine},   {Hut, 7, kLine},
                                    {CoconutTree, 5, kLine},   {Drum, 3, kLine},
                                    {None, 56, kSecondStops},  {BAR1, 1, kSecondStops},
                                    {BAR2, 1, kSecondStops},   {BAR3, 1, kSecondStops},
                                    {Banana, 1, kSecondStops}, {Sunglasses, 1, kSecondStops},
                                    {Hut, 1, kSecondStops},    {CoconutTree, 1, kSecondStops},
                                    {Drum, 1, kSecondStops}};

class GroovyGibbonDealer : public SlotDealer {
public:
    // The six cells are drawn as six reels of one row.
    explicit GroovyGibbonDealer(const DealerContext& context) : SlotDealer(context, Grid(kCellCount, 1), kOdds) {}

private:
    void Judge(Player&, Spin& spin) override { spin.outcome = Evaluate(spin.board, spin.stake); }

    // "cells;key_win"
    std::string RecordText(const Spin& spin) const override {
        // The award's key is worked out afresh from the same board, level and bet unit that the
        // stake holds.
        const LineAward award = WinCalculate(spin.board, LevelOf(spin.stake.lines), spin.stake.betUnit);
        std::string cells;
        for (int cell : spin.board) {
            cells += (cells.empty() ? "" : ",") + std::to_string(cell);
        }
        // Three drums that win 30 at the third level give "8,8,8,0,0,0;27_30". Without a win the
        // semicolon stays and nothing follows it, which the history reads as no award.
        return award.win > 0 ? fmt::format("{};{}_{}", cells, award.key, FormatNumber(award.win)) : cells + ";";
    }
};

}  // namespace

DealerDescriptor DescribeGroovyGibbonDealer() {
    const auto line = [](Board cells) { return PutBoard(std::move(cells)); };
    // A 0 among the last three cells means that the reel has no second stop. "voided" is the huts'
    // line again with a banana on the middle reel's second stop.
    const Scenarios own{
        {.name = "drums", .arrange = line({Drum, Drum, Drum, 0, 0, 0})},
        {.name = "huts", .arrange = line({Hut, Hut, Hut, 0, 0, 0})},
        {.name = "any-bar", .arrange = line({BAR1, BAR3, BAR2, 0, 0, 0})},
        {.name = "voided", .arrange = line({Hut, Hut, Hut, 0, Banana, 0})},
        {.name = "lose", .arrange = line({BAR1, Banana, Hut, 0, 0, 0})},
    };
    RoomInfo room = ClassicRoom(kLevels, "0.1_0.2_0.5_1_2");
    room.LevelUnit = "1_2_3";
    return DescribeSlot<GroovyGibbonDealer>({GameKind::GroovyGibbom}, room, StockScenarios() + own);
}

}  // namespace gh::server
