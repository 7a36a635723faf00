// MekongKitchen: the two-way game in a riverside kitchen. It lingers longer on a win, and darkens the other lines'
// markers.
#include "games/slots/two_way/TwoWayGame.h"

namespace gh {
namespace mekong_kitchen {

GH_ENUM(MekongKitchen_Song, MK_NormalGameBGM, MK_megawin);
GH_ENUM(MekongKitchen_Sound, MK_reelstop, MK_reelstart, MK_symbol_normal, MK_symbol_scatter, MK_symbol_wild);

class MekongKitchen_QvGM : public two_way::TwoWayGame {
public:
    MekongKitchen_QvGM() {
        using enum MekongKitchen_Sound;
        cues = {.normalSong = MekongKitchen_Song::MK_NormalGameBGM,
                .reelStart = MK_reelstart,
                .reelStop = MK_reelstop,
                .win = MK_symbol_normal,
                .wildWin = MK_symbol_wild,
                .scatterWin = MK_symbol_scatter};
        megaWinSong = MekongKitchen_Song::MK_megawin;
        rhythm.turboWait = 0;
        endDelay = 1.4f;
        historyCountMark = "×";
        // The bet check is waived while free spins remain; the round broadcast leaves it alone.
        freeSpinsNeedNoCredit = true;
        // The records window of the line slots, its detail without the record's number and time over the table; a
        // round's lines of both sides come in the order the window's exchanges leave them.
        history = LineSlotRecords({});
        history.detailNamesNoRecord = true;
        // The period and the page size stay as chosen through a closing; the marks wait for the last reply that came,
        // drawn or not; and the window first opened during a round lists that round's record.
        history.filtersResetOnOpen = false;
        history.formerListIsTheLastReply = true;
        history.firstOpeningListsRoundInPlay = true;
        historyExchangeOrder = true;
        // A line of the record is drawn by its picture alone, the same from either end.
        historySideArrows = false;
        darkensLosingPaths = true;
        // The round's win stays written on the reels until the next spin, though the show is closed before it.
        winStaysUntilSpin = true;
        songAgainAtSettlement = true;
        songLeftThroughBonusTime = true;
        TimeFreeGameMessages();
        // A spin whose wins show before the free game's frame has faded is not celebrated.
        quietUntilFrameFades = true;
        // The reels stand 204 apart, and the logo and the free game's box give way to the line markers beside them.
        reelWidth = 5 * 204;
        logoBeside = Placement{.at = {-612, 0}, .scale = 0.72f};
        freeBox = Placement{.at = {614, 60}, .scale = 0.78f};
        // Its spins, multiplier and win are three captioned figures.
        captionsMultiplier = true;
        quietTestMode = true;
        // A line passes over an empty cell until its symbol is fixed.
        passesOverLeadingEmpty = true;
    }

private:
    int SpinSymbol(int) const override { return Random::Range(two_way::牌9, two_way::Scatter + 1); }
};

}  // namespace mekong_kitchen

GameDescriptor DescribeMekongKitchen() {
    using namespace mekong_kitchen;
    return two_way::Describe<MekongKitchen_QvGM>(GameKind::MekongKitchen,
                                                 SoundsOf<MekongKitchen_Song, MekongKitchen_Sound>(),
                                                 two_way::DecodeRoundWithoutBetCheck);
}

}  // namespace gh
