/*
 * Plays a line game whose paths pay from both ends, on top of CorsairLineGame. BuildScene lays out
 * the reels, puts numbered markers down both sides and gives the history window its reader, while
 * the free functions decode a round, read a record and make the help pages. In play, ShowWins
 * marks the winning paths and the next ReelRoll puts the markers back. A settlement may hold the
 * free game's box on screen: boxHeld_ ties ShowSettlement, LocalUpdate and ReleaseBox together,
 * and the hold ends by its timer or at OnIdle, whichever comes first.
 */
#include "games/slots/two_way/TwoWayGame.h"

#include "core/Stores.h"
#include "games/history/BothWaysRecord.h"
#include "games/history/GameHistory.h"
#include "rooms/DecoderSteps.h"
#include "slot/Offline.h"
#include "slot/kit/HelpPages.h"

namespace gh::two_way {
namespace {

// The markers down each side, by path.
constexpr int kMarkerOrder[kPaths] = {4, 2, 6, 8, 1, 9, 7, 3, 5};

// Behind a win the reels' pictures turn see-through rather than dark.
constexpr Color kSeenThrough = Gray(1, 100 / 255.f);

// Seconds, of the free game's messages in TimeFreeGameMessages.
constexpr float kMoreSpinsMessage = 4;
constexpr float kAfterMoreSpins = 3;
constexpr float kFrameAfterSettlement = 11;
constexpr float kBoxAfterSettlement = 12;

}  // namespace

// Grid, lines, prizes and special symbols are the same for the whole family; the arguments carry
// what differs from game to game.
HistoryRound ReadRecord(const HistoryRow& row, std::string_view countMark, bool exchangeOrder, bool sideArrows,
                        bool blankShortEntries) {
    return ReadBothWaysRecord(row, {.grid = kGrid,
                                    .lines = kLines,
                                    .awardOf = AwardOf,
                                    .wild = Wild,
                                    .scatter = Scatter,
                                    .countMark = countMark,
                                    .exchangeOrder = exchangeOrder,
                                    .sideArrows = sideArrows,
                                    .leavesOutShortLinesWhenJoined = blankShortEntries});
}

namespace {

// The steps both decoders share. The caller picks the form in which the free game is counted and
// the function that reads the cells.
void DecodeRoundCounting(const GameData& round, decode::FreeGameForm form, void (*cells)(const GameData&)) {
    decode::Credit(round);
    decode::FreeGame(round, form);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    cells(round);
}

}  // namespace

void DecodeRound(const GameData& round) {
    DecodeRoundCounting(round, decode::kCounting.WithBetCheck(), decode::Cells);
}

void DecodeRoundWithoutBetCheck(const GameData& round) {
    DecodeRoundCounting(round, decode::kCounting, decode::SentCells);
}

// The lines page gets the first kPaths lines alone: the rest are the same paths paid from the
// other end, which the note under them tells.
std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_and_scatter_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("two_way.wild")},
                          {{Scatter}, Tr("slot.scatter"), Tr("two_way.scatter")}}),
            LinesPage(kGrid, {kLines.begin(), kLines.begin() + kPaths}, Tr("slot.help.both_ways_note"))};
}

// Set here rather than at start, so that a derived game's constructor, which runs afterwards, can
// still replace them.
TwoWayGame::TwoWayGame() {
    times.message = 6;
    times.afterMessage = 0;
    eachLineOwnScore = true;
}

void TwoWayGame::TimeFreeGameMessages() {
    times.retrigger = kMoreSpinsMessage;
    times.afterRetrigger = kAfterMoreSpins;
    recountsAfterRetrigger = true;
    frameAfterSettlement = kFrameAfterSettlement;
    boxAfterSettlement = kBoxAfterSettlement;
}

// BuildSlotScene comes first, because AddMarkers measures the reels' window and hangs the markers
// on it.
void TwoWayGame::BuildScene(Node& scene) {
    BuildSlotScene(scene, *this,
                   {.reels = {.grid = kGrid, .size = {reelWidth, 498}, .style = reelStyle, .plainSymbols = Wild},
                    .lines = kLines,
                    .offset = reelsOffset,
                    .freeBox = freeBox});
    AddMarkers();
    if (Node* logo = scene.FindChild("Logo"); logo != nullptr && logoBeside) {
        WatchOrientation(*logo, [logo, place = *logoBeside](bool portrait) {
            if (portrait) return;
            // Positions are of the logo's middle, so the top edge is half the scaled height above
            // it. A logo 100 high at y 300 and scale 1 has its top at 350; at scale 0.6 it moves
            // to y 320. Running this again changes nothing, as the top comes out the same.
            const float top = logo->position.y + logo->size.y * logo->scale.y / 2;
            logo->position.x = place.at.x;
            logo->position.y = top - logo->size.y * place.scale / 2;
            logo->SetScale(place.scale);
        });
    }
    HistoryDescriptor records = history;
    records.detailNamesNoRecord = true;
    // The settings are captured by value, so later changes to the members don't reach the reader.
    // The mark is a string_view: the text behind it has to outlive the window, as a literal does.
    records.read = [mark = historyCountMark, exchange = historyExchangeOrder, arrows = historySideArrows,
                    blanks = historyBlankShortEntries](const HistoryRow& row) {
        return ReadRecord(row, mark, exchange, arrows, blanks);
    };
    GameHistory::AddTo(scene, std::move(records));
}

// Lines up to kPaths stand on the left and the others on the right, 20 outside the window: 485
// from the middle when it is 930 wide. The place in kMarkerOrder gives the height, counted from
// the top, so path 4 comes first. markers_ is filled in line order, and the other methods rely on
// line n being at index n - 1.
void TwoWayGame::AddMarkers() {
    const Vec2 window = reels->GetNode().size;
    for (int line = 1; line <= std::ssize(kLines); ++line) {
        const auto place = std::ranges::find(kMarkerOrder, PathOf(line)) - std::begin(kMarkerOrder);
        const Vec2 at{(window.x / 2 + 20) * (line <= kPaths ? -1 : 1), window.y * (0.5f - (place + 0.5f) / kPaths)};
        Image& marker = AddImage(reels, "LineMarker", "LineMarker", at);
        AddText(marker, "Number", std::to_string(PathOf(line)), {}, {36, 36},
                look::kValue.Sized(25).Colored(LineColor(line)));
        markers_.emplace_back(marker.GetNode());
    }
    ShowRightMarkers(false);
}

void TwoWayGame::OnCreate() {
    CorsairLineGame::OnCreate();
    Room().SetLineMinLimit(kPaths);
    if (quietTestMode && TsetStaticVar) {
        offline::UseTestRoom(kPaths);
        Room().SetLineMinLimit(kPaths);
        MainUser().InGameServer = Place::Seated;
        // A fresh set of cues with the song alone carried over; every other cue falls back to its
        // default.
        cues = {.normalSong = cues.normalSong};
    }
}

void TwoWayGame::StartRound() {
    if (quietTestMode && TsetStaticVar) {
        // Goes past the parent to SlotGame's own version, so nothing CorsairLineGame adds to a
        // round's start happens here.
        SlotGame::StartRound();
    } else {
        CorsairLineGame::StartRound();
    }
}

void TwoWayGame::OnStart() {
    reels->spinSymbol = [this](int reel) { return SpinSymbol(reel); };
    // The free game's box writes its multiplier as a bare figure, whatever it is.
    freeGamePanel->multiplierText = [](int multiplier) { return std::to_string(multiplier); };
    if (captionsMultiplier) {
        freeGamePanel->NameMultiplier(Tr("slot.multiplier"));
    }
    CorsairLineGame::OnStart();
    // Set after the base's start, so that this is the last word on the dimming.
    winShow->dimming = {.picture = kSeenThrough, .label = kSeenThrough};
}

// Only the second and fourth reel blur the wild.
int TwoWayGame::SpinSymbol(int reel) const {
    // Reels count from 0, so an odd number means the second or fourth. On reels 0, 2 and 4 a drawn
    // wild is turned into a scatter.
    const int symbol = Random::Range(牌9, reel % 2 == 1 ? Scatter + 1 : Scatter);
    return symbol == Wild && reel % 2 == 0 ? Scatter : symbol;
}

Outcome TwoWayGame::Evaluate(const Board& board) {
    return 對獎規則試算(board, stake, passesOverLeadingEmpty).outcome;
}

void TwoWayGame::ReelRoll() {
    UnmarkPaths();
    CorsairLineGame::ReelRoll();
}

void TwoWayGame::關閉中獎動畫() {
    CorsairLineGame::關閉中獎動畫();
    if (closingUnmarksPaths) {
        UnmarkPaths();
    }
}

bool TwoWayGame::CheckBGM() {
    // In bonus time the base's check isn't even called, and so it cannot change the song.
    return !(songLeftThroughBonusTime && freeGame.bonusTime) && CorsairLineGame::CheckBGM();
}

void TwoWayGame::Resume() {
    // This has to come before the base's Resume: once a free game is taken up and bonus time is
    // on, CheckBGM returns at once.
    if (songLeftThroughBonusTime) {
        CheckBGM();
    }
    CorsairLineGame::Resume();
}

// Puts back both scale and alpha, whichever of the two MarkPath has changed.
void TwoWayGame::UnmarkPaths() {
    for (const Ref<Node>& marker : markers_) {
        marker->SetScale(1);
        marker->alpha = 1;
    }
    ShowRightMarkers(false);
}

void TwoWayGame::ShowRightMarkers(bool on) {
    if (!rightMarkersWithLineWins) {
        return;
    }
    for (int line = kPaths + 1; line <= std::ssize(markers_); ++line) {
        markers_[line - 1]->SetActive(on);
    }
}

// Chains are not announced as they land.
void TwoWayGame::OnReelLanded(int) {
    PlayOnce(cues.reelStop);
}

void TwoWayGame::ShowWins() {
    CorsairLineGame::ShowWins();
    ShowRightMarkers(!outcome.wins.empty());
    // Without wins the loop doesn't run, so a losing spin neither swells nor darkens a marker.
    // Paths are compared rather than lines, and a win from one end therefore marks the path's
    // number on both sides.
    for (int line = 1; line <= std::ssize(markers_) && !outcome.wins.empty(); ++line) {
        const auto isOnPath = [line](const Win& win) { return PathOf(win.line) == PathOf(line); };
        MarkPath(*markers_[line - 1], std::ranges::any_of(outcome.wins, isOnPath));
    }
}

Routine TwoWayGame::ShowSettlement() {
    if (songAgainAtSettlement) {
        GameAudio().PlaySong(cues.normalSong);
    }
    // The hold is set before the wait, so updates during the settlement already find it. A timer
    // left from an earlier settlement is stopped first, or it could release this one too soon.
    if (boxAfterSettlement > 0) {
        boxHeld_ = true;
        boxRelease_.Stop();
        boxRelease_ = After(boxAfterSettlement, [this] { ReleaseBox(); });
    }
    co_await CorsairLineGame::ShowSettlement();
    if (songAgainAtSettlement) {
        GameAudio().PlaySong(cues.normalSong);
    }
}

void TwoWayGame::OnIdle() {
    ReleaseBox();
    CorsairLineGame::OnIdle();
}

// May be called at any time and more than once. The flag is cleared before LocalUpdate runs, which
// then takes the ordinary way and shows the true state; if nothing was held, no update is made.
void TwoWayGame::ReleaseBox() {
    boxRelease_.Stop();
    if (std::exchange(boxHeld_, false)) {
        LocalUpdate();
    }
}

void TwoWayGame::LocalUpdate() {
    if (!boxHeld_) {
        CorsairLineGame::LocalUpdate();
        return;
    }
    // While the box is held the panel gets a copy that claims bonus time is still on. The real
    // tracker stays untouched, and the base's update is left out until the release.
    FreeGameTracker shown = freeGame;
    shown.bonusTime = true;
    freeGamePanel->LocalUpdate(shown);
}

void TwoWayGame::MarkPath(Node& marker, bool wins) const {
    if (darkensLosingPaths) {
        marker.alpha = wins ? 1 : 0.3f;
    } else {
        marker.SetScale(wins ? 1.35f : 1);
    }
}

}  // namespace gh::two_way
