// TimberFiesta: a winter trail on twenty-five lines, with the left and right bonus beside the reels.
#include "games/slots/side_bonus/SideBonusGame.h"

namespace gh {
namespace timber_fiesta {

enum TFI_slotName {
    Backpack = 1,
    Kettle,
    Flashlight,
    Helmet,
    Compass,
    Cable,
    Snowboard,
    Goggles,
    SnowCap,
    Gloves,
};
static_assert(int{Gloves} == side_bonus::kLastLineSymbol);

// Its lines take the server's table above 60 entries, its scatters above 80.
constexpr side_bonus::ServerTableSizes kServerTable{61, 81};
// Each reel's middle, flat: the outer reels half a unit further out than an even spread. Upright they spread evenly.
constexpr std::array kReelsX{-384.5f, -192.f, 0.f, 192.f, 384.5f};
constexpr std::array kUprightReelsX{-384.f, -192.f, 0.f, 192.f, 384.f};
constexpr float kHistoryLinePitch = 112;
constexpr float kHistoryRoomBeyondLines = 3;
constexpr float kHistoryFreeBoardRise = 10;
// The box and song of a free game come 3 s after its message closes, and its settlement stays 4 s; the box stays
// through it until the decoration has faded. More spins play
// the opening sound again. Without the server it draws its own boards. A tap that spins shows the stop face on the
// spin button until the reels have stopped, and once a round is over the marks of all lines in play show again. A
// winning line's mark comes on as its symbols go off, and they take turns from there until a free spin's show, a
// settlement or a tap ends the show. In the history a line that a wild doubled shows the wild under its risen picture
// and "X2", a side's count is written as the record gives it, the detail's rows are 112 high and its table allows 112
// for each line entry and 3 more, and the list raises a free game's board beside its counts.
constexpr side_bonus::SideBonusLook kLook{.serverTable = kServerTable,
                                          .freeGameIn = 3,
                                          .settlementShown = 4,
                                          .afterSettlement = 2,
                                          .retriggerSound = true,
                                          .drawsOffline = true,
                                          .stopFaceAfterTap = true,
                                          .allMarksAtIdle = true,
                                          .blinkInTurnFromShow = true,
                                          .blinkEndsWithShow = true,
                                          .reelWindow = {960, 498},
                                          .wildMarksDoubledLines = true,
                                          .historyLinePitch = kHistoryLinePitch,
                                          .historyRoomBeyondLines = kHistoryRoomBeyondLines,
                                          .historySideCountAsRecorded = true,
                                          .historyFreeBoardRise = kHistoryFreeBoardRise,
                                          .historyWildUnderLine = true,
                                          .historyLineHeight = kHistoryLinePitch,
                                          .reelsX = kReelsX,
                                          .uprightReelsX = kUprightReelsX,
                                          .historyWaitsOutClosing = true,
                                          .boxThroughSettlement = true,
                                          .songsStopAtOnce = true};

GH_ENUM(TimberFiesta_Song, TFI_NormalGameBGM, TFI_FreeGameBGM);
GH_ENUM(TimberFiesta_Sound, None, TFI_reelstop, TFI_reelstart, TFI_reelroll, TFI_symbol_normal, TFI_symbol_Scatter,
        TFI_symbol_wild, TFI_FreeGame_title, TFI_FreeGame_settlement, TFI_FreeGame_getfree, TFI_megawin, TFI_bonus,
        TFI_lightning);

class TimberFiesta_QvGM : public side_bonus::SideBonusGame {
public:
    TimberFiesta_QvGM() : SideBonusGame(kLook) {
        using enum TimberFiesta_Sound;
        cues = {.normalSong = TimberFiesta_Song::TFI_NormalGameBGM,
                .freeSong = TimberFiesta_Song::TFI_FreeGameBGM,
                .reelStart = TFI_reelstart,
                .reelStop = TFI_reelstop,
                .anticipation = TFI_reelroll,
                .win = TFI_symbol_normal,
                .wildWin = TFI_symbol_wild,
                .scatterWin = TFI_symbol_Scatter,
                .celebration = TFI_megawin,
                .freeGameStart = TFI_FreeGame_title,
                .retrigger = TFI_FreeGame_getfree,
                .settlement = TFI_FreeGame_settlement};
        lightning = TFI_lightning;
        bonus = TFI_bonus;
    }

protected:
    // A reply that came while the window was closed counts as the former list too.
    void DescribeHistory(HistoryDescriptor& history) const override {
        history.detailNamesNoRecord = true;
        history.formerListIsTheLastReply = true;
    }
};

}  // namespace timber_fiesta

GameDescriptor DescribeTimberFiesta() {
    using namespace timber_fiesta;
    return side_bonus::Describe<TimberFiesta_QvGM>(GameKind::TimberFiesta,
                                                   SoundsOf<TimberFiesta_Song, TimberFiesta_Sound>(),
                                                   side_bonus::Help(kServerTable, "tfi"));
}

}  // namespace gh
