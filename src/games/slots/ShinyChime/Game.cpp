// ShinyChime: the two-way game as a fruit machine. Every cell spins on its own and they stop one by one; the round's
// free game is taken up again when the player comes back to it.
#include "core/Stores.h"
#include "engine/Time.h"
#include "games/slots/two_way/TwoWayGame.h"
#include "rooms/DecoderSteps.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"

namespace gh {
namespace shiny_chime {

GH_ENUM(ShinyChime_Song, ShinyChime_NormalGameBGM, ShinyChime_megawin);
GH_ENUM(ShinyChime_Sound, ShinyChime_ReelStart, ShinyChime_symbol_normal, ShinyChime_symbol_scatter,
        ShinyChime_symbol_wild);

constexpr Color kSeenThrough = Gray(1, 100 / 255.f);
// From the settlement's opening: the free game's frame fades as its closing is over, and the box goes a second later.
// Until the closing is over no spin's own win is celebrated.
constexpr float kFrameAfterSettlement = 11;
constexpr float kBoxAfterSettlement = 12;
// The records list its rows 125 apart, and shows its mark over the top once it holds more than three of them.
constexpr float kHistoryRowHeight = 125;
constexpr int kRowsUnderTheTopMark = 3;

class ShinyChime_QvGM : public two_way::TwoWayGame {
public:
    ShinyChime_QvGM() {
        using enum ShinyChime_Sound;
        cues = {.normalSong = ShinyChime_Song::ShinyChime_NormalGameBGM,
                .reelStart = ShinyChime_ReelStart,
                .win = ShinyChime_symbol_normal,
                .wildWin = ShinyChime_symbol_wild,
                .scatterWin = ShinyChime_symbol_scatter};
        megaWinSong = ShinyChime_Song::ShinyChime_megawin;
        reelStyle = ReelStyle::PerCell;
        rhythm = {.lead = 0.33f, .gap = 0.11f, .tail = 0.33f, .turboWait = 0.5f};
        times.settle = 0.8f;
        times.retrigger = 4;
        times.afterRetrigger = 3;
        // The box takes the added spins only as the wait after the "again" message is over.
        recountsAfterRetrigger = true;
        endDelay = 1.4f;
        freeSpinsNeedNoCredit = true;  // free rounds cost nothing, so the credit never holds them back
        songAgainAtSettlement = true;
        boxAfterSettlement = kBoxAfterSettlement;
        frameAfterSettlement = kFrameAfterSettlement;
        darkensLosingPaths = true;
        eachLineOwnScore = true;
        winStaysUntilSpin = true;
        historyCountMark = "×";
        historyExchangeOrder = true;
        historySideArrows = false;
        historyBlankShortEntries = true;
        history = {.marksTheEndReached = true,
                   .marksStayTillTheMiddle = true,
                   .goldWins = false,
                   .busyWaitsOutTheClock = true,
                   .busyThroughClosing = true,
                   .holdsFirstOfEveryPage = true,
                   .clockThroughClosing = true,
                   .closeResetsPage = true,
                   .filtersResetOnOpen = true,
                   .rowHeight = kHistoryRowHeight,
                   .pageSizeAtTheReply = true,
                   .marksAfterAFormerList = true,
                   .formerListIsTheLastReply = true,
                   .turnsAtTheDrawnSize = true,
                   .turnsOnFromAnEmptyPage = true,
                   .topMarkOverRows = kRowsUnderTheTopMark,
                   // The window is made as it first opens: opened so during a round, it lists that round's record.
                   .firstOpeningListsRoundInPlay = true};
        reelWidth = 5 * 204;  // the reels stand 204 apart, and the logo gives way to the line numbers beside them
        logoBeside = Placement{.at = {-612, 0}, .scale = 0.72f};
        freeBox = Placement{.at = {614, 60}, .scale = 0.78f};
        // The board holds its spins, multiplier and win.
        captionsMultiplier = true;
    }

    // Through a free game the music is left as it is, until the settlement brings the game's song back.
    bool CheckBGM() override { return !freeGame.bonusTime && TwoWayGame::CheckBGM(); }

    // Without the server: a room of its own of nine lines, seated, and the wins silent.
    void OnCreate() override {
        TwoWayGame::OnCreate();
        if (TsetStaticVar) {
            offline::UseTestRoom(two_way::kPaths);
            Room().SetLineMinLimit(two_way::kPaths);
            MainUser().InGameServer = Place::Seated;
            cues.win = cues.wildWin = cues.scatterWin = {};
        }
    }

    void OnStart() override {
        TwoWayGame::OnStart();
        // Over a win the cells are seen through, but for those that win.
        winShow->dimming = {.picture = kSeenThrough, .label = kSeenThrough};
    }

private:
    // A spin whose score comes while the free game's closing still runs, its frame not yet faded, celebrates nothing
    // of its own, however much it wins.
    Routine Celebrate() override {
        const bool inFreeGame = freeGame.bonusTime || IsFreeSpin();
        if (!inFreeGame && Time::Now() < closingEndsAt_) {
            EndStep();
            co_return;
        }
        co_await TwoWayGame::Celebrate();
    }
    Routine ShowSettlement() override {
        closingEndsAt_ = Time::Now() + kFrameAfterSettlement;
        co_await TwoWayGame::ShowSettlement();
    }

    // Empty cells before a line's symbol are passed over.
    Outcome Evaluate(const Board& board) override { return two_way::對獎規則試算(board, stake, true).outcome; }

    // While it spins a cell shows the fruit alone.
    int SpinSymbol(int) const override { return Random::Range(two_way::牌9, two_way::船舵); }
    // The cells land without a sound.
    void OnReelLanded(int) override {}
    // The round moves on to its score counting from the last cell's release, not from its landing.
    bool ReelsAtRest() const override { return reels->AtRest() || reels->getResult; }
    // The spinning sound stops when the stop routine is over, a moment after the last cell was let go, or at once
    // on a quick stop.
    Routine ReelStop() override {
        co_await TwoWayGame::ReelStop();
        GameAudio().StopSound(cues.reelStart);
    }
    // A line that a wild doubles rings the wild's sound, unless it still rings, and the lines' own sound gives way to
    // it; a scatter win plays its own beside them.
    void PlayWinSounds() override {
        if (std::ranges::any_of(outcome.wins, [](const Win& win) { return win.multiplier >= 2; })) {
            PlayOnce(cues.wildWin);
        }
        if (!outcome.wins.empty() && !GameAudio().IsSoundPlaying(cues.wildWin)) {
            GameAudio().PlaySound(cues.win);
        }
        if (outcome.scatters.isWin) GameAudio().PlaySound(cues.scatterWin);
    }
    void QuickResult() override {
        TwoWayGame::QuickResult();
        GameAudio().StopSound(cues.reelStart);
    }

    double closingEndsAt_ = 0;  // game time
};

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::FreeGame(round, decode::kCounting);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

}  // namespace shiny_chime

GameDescriptor DescribeShinyChime() {
    using namespace shiny_chime;
    return two_way::Describe<ShinyChime_QvGM>(GameKind::ShinyChime, SoundsOf<ShinyChime_Song, ShinyChime_Sound>(),
                                              DecodeRound);
}

}  // namespace gh
