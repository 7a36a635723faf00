// HarborSkipper: a fishing harbour on twenty-five lines, an octopus that doubles a line, the captain as the scatter,
// and the left and right bonus beside the reels.
#include "games/slots/side_bonus/SideBonusGame.h"

namespace gh {
namespace harbor_skipper {

enum HSA_slotName {
    FishingBoat = 1,
    Lighthouse,
    Crab,
    Fish,
    Compass,
    Rope,
    Shoes,
    Lifebuoy,
    Harpoon,
    FishHook,
    Octopus,        // the wild
    HarborSkipper,  // the captain: the scatter
};
static_assert(int{FishHook} == side_bonus::kLastLineSymbol && int{Octopus} == side_bonus::Wild &&
              int{HarborSkipper} == side_bonus::Scatter);

// Each reel's middle: flat a little closer together than an even spread of the window; upright in a window 1.25 times
// as large and 100 higher, which the reels take as the panel is refreshed.
constexpr float kUprightReelScale = 1.25f;
constexpr float kUprightReelsY = 100;
constexpr std::array kReelsX{-384.5f, -192.f, 0.f, 192.f, 384.5f};
constexpr std::array kUprightReelsX{-480 / kUprightReelScale, -235 / kUprightReelScale, 0.f, 235 / kUprightReelScale,
                                    480 / kUprightReelScale};

// Lines and scatters take the server's table from 81 entries.
constexpr side_bonus::ServerTableSizes kServerTable{81, 81};
// The detail's list allows for every line entry of the record, and a little more.
constexpr float kHistoryLinePitch = 112;
constexpr float kHistoryRoomBeyondLines = 3;
// The box and song of a free game come 2 s after its message closes. Its settlement stays 6 s, and 5 s after it
// closes the decoration fades. A held reel keeps its fire frame 1 s after it has been released. The blinking of a win
// stops, lit, as its show ends: a free spin's after its second, a side's settlement after it has closed, or at a tap;
// the celebration after it finds nothing blinking. A winning line's mark comes on as its symbols go off, and they take
// turns from there; once the round is over the marks of all lines in play show again. In the history a line
// that the octopus doubled shows its picture and "X2", an unreadable entry ends the page, and a side's count is written
// as the record gives it. Upright, the free game's box takes the place of the title's lettering, over its rays. The
// box, its spins left and its win, stays through the settlement until the decoration has faded out. A tap that closes
// the free game's celebration lets the next tap's spin roll as soon as it comes.
constexpr side_bonus::SideBonusLook kLook{.serverTable = kServerTable,
                                          .nets = true,
                                          .freeGameIn = 2,
                                          .settlementShown = 6,
                                          .afterSettlement = 5,
                                          .holdTail = 1,
                                          .plainSpinOnOuterReels = true,
                                          .allMarksAtIdle = true,
                                          .blinkInTurnFromShow = true,
                                          .blinkEndsWithShow = true,
                                          .wildMarksDoubledLines = true,
                                          .historyStopsAtUnreadableEntry = true,
                                          .historyLinePitch = kHistoryLinePitch,
                                          .historyRoomBeyondLines = kHistoryRoomBeyondLines,
                                          .historySideCountAsRecorded = true,
                                          .reelsX = kReelsX,
                                          .uprightReelsX = kUprightReelsX,
                                          .uprightReelScale = kUprightReelScale,
                                          .uprightReelsY = kUprightReelsY,
                                          .boxOnTitleBack = true,
                                          .boxThroughSettlement = true,
                                          .closedCelebrationGoesOn = true,
                                          .songsStopAtOnce = true};

// The records window of the line slots that wait out a query's five seconds.
void DescribeHarborHistory(HistoryDescriptor& history) {
    history = LineSlotRecords(std::move(history.read));
}

GH_ENUM(HarborSkipper_Song, HSA_NormalGameBGM, HSA_FreeGameBGM);
GH_ENUM(HarborSkipper_Sound, HSA_reelstop, HSA_reelstart, HSA_reelroll, HSA_symbol_normal, HSA_symbol_Scatter,
        HSA_symbol_wild, HSA_FreeGame_title, HSA_FreeGame_settlement, HSA_FreeGame_getfree, HSA_megawin, HSA_bonus,
        HSA_lightning);

class HarborSkipper_QvGM : public side_bonus::SideBonusGame {
public:
    HarborSkipper_QvGM() : SideBonusGame(kLook) {
        using enum HarborSkipper_Sound;
        cues = {.normalSong = HarborSkipper_Song::HSA_NormalGameBGM,
                .freeSong = HarborSkipper_Song::HSA_FreeGameBGM,
                .reelStart = HSA_reelstart,
                .reelStop = HSA_reelstop,
                .anticipation = HSA_reelroll,
                .win = HSA_symbol_normal,
                .wildWin = HSA_symbol_wild,
                .scatterWin = HSA_symbol_Scatter,
                .celebration = HSA_megawin,
                .freeGameStart = HSA_FreeGame_title,
                .retrigger = HSA_FreeGame_getfree,
                .settlement = HSA_FreeGame_settlement};
        lightning = HSA_lightning;
        bonus = HSA_bonus;
    }

protected:
    void DescribeHistory(HistoryDescriptor& history) const override { DescribeHarborHistory(history); }
};

}  // namespace harbor_skipper

GameDescriptor DescribeHarborSkipper() {
    using namespace harbor_skipper;
    return side_bonus::Describe<HarborSkipper_QvGM>(GameKind::HarborSkipper,
                                                    SoundsOf<HarborSkipper_Song, HarborSkipper_Sound>(),
                                                    side_bonus::Help(kServerTable, "hsa"));
}

}  // namespace gh
