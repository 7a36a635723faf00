// CorsairHoard: the two-way game at sea.
#include "games/slots/two_way/TwoWayGame.h"

namespace gh {
namespace corsair_hoard {

// From one reel's middle to the next on a landscape screen, and how far the reels stand above the room's middle.
constexpr float kReelPitch = 204;
constexpr float kReelsHigher = 6;

GH_ENUM(CorsairHoard_Song, CHO_NormalGameBGM, CHO_megawin);
GH_ENUM(CorsairHoard_Sound, CHO_reelstop, CHO_reelstart, CHO_symbol_normal, CHO_symbol_scatter, CHO_symbol_wild);

class CorsairHoard_QvGM : public two_way::TwoWayGame {
public:
    CorsairHoard_QvGM() {
        using enum CorsairHoard_Sound;
        cues = {.normalSong = CorsairHoard_Song::CHO_NormalGameBGM,
                .reelStart = CHO_reelstart,
                .reelStop = CHO_reelstop,
                .win = CHO_symbol_normal,
                .wildWin = CHO_symbol_wild,
                .scatterWin = CHO_symbol_scatter};
        megaWinSong = CorsairHoard_Song::CHO_megawin;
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
        rhythm.turboWait = 0.01f;
        songAgainAtSettlement = true;
        songLeftThroughBonusTime = true;
        TimeFreeGameMessages();
        // A spin whose wins show before the free game's frame has faded is not celebrated.
        quietUntilFrameFades = true;
        // Closing the show puts out the paths' marks with the lines, and the right-hand marks come up only with them;
        // the round's win stays until the next spin.
        closingUnmarksPaths = true;
        winStaysUntilSpin = true;
        rightMarkersWithLineWins = true;
        // The reels stand apart by their pitch, and the logo and the free game's box give way to the line markers
        // beside them.
        reelWidth = 5 * kReelPitch;
        reelsOffset = {0, kReelsHigher};
        logoBeside = Placement{.at = {-612, 0}, .scale = 0.72f};
        freeBox = Placement{.at = {614, 60}, .scale = 0.78f};
        // Its spins, multiplier and win are three captioned figures.
        captionsMultiplier = true;
        quietTestMode = true;
        passesOverLeadingEmpty = true;
        // The idle leaves the auto button as the last round left it.
        redrawsAutoAtIdle = false;
    }
};

}  // namespace corsair_hoard

GameDescriptor DescribeCorsairHoard() {
    using namespace corsair_hoard;
    return two_way::Describe<CorsairHoard_QvGM>(
        GameKind::CorsairHoard, SoundsOf<CorsairHoard_Song, CorsairHoard_Sound>(), two_way::DecodeRoundWithoutBetCheck);
}

}  // namespace gh
