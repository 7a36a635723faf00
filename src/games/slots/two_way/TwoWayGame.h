// The manager, scene, help and history of CorsairHoard and MekongKitchen. A game gives its sounds and its art.
#pragma once

#include "games/history/GameHistory.h"
#include "games/history/HistoryRound.h"
#include "games/slots/corsair_line/CorsairLineGame.h"
#include "games/slots/two_way/Rules.h"
#include "lobby/HistoryPage.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/SlotScene.h"

namespace gh::two_way {

class TwoWayGame : public CorsairLineGame {
public:
    TwoWayGame();

    void BuildScene(Node& scene);

    void OnCreate() override;
    void OnStart() override;
    void ReelRoll() override;
    void 關閉中獎動畫() override;
    bool CheckBGM() override;

protected:
    // After a spin with line wins the markers of the winning paths swell, or else those of the others darken.
    bool darkensLosingPaths = false;
    virtual int SpinSymbol(int reel) const;

    // Before the count of a scatter prize in the history.
    std::string_view historyCountMark = "X";
    // The history puts the lines of both sides in order by exchanges (see BothWaysRecord).
    bool historyExchangeOrder = false;
    // The history marks each line with an arrow towards the end it pays from.
    bool historySideArrows = true;
    // The history leaves out a line short of a figure where both sides are listed together, and keeps a blank row for
    // one elsewhere (see BothWaysRecord); by default every entry is read as it stands.
    bool historyBlankShortEntries = false;
    // The width of the reels' window; each of the five reels takes a fifth of it.
    float reelWidth = 930;
    // Of the reels, their frame and lines, from the middle of the room; by default there.
    Vec2 reelsOffset{};
    // On a landscape screen the logo keeps its top edge but stands at this x and scale, for reels that leave its column
    // narrower.
    std::optional<Placement> logoBeside{};
    // The free game's box on a landscape screen; by default in the middle of the right-hand column.
    std::optional<Placement> freeBox{};
    // The box writes its multiplier under a caption of its own, as its third figure; by default bare, beyond its end.
    bool captionsMultiplier = false;
    // How the history window waits and what it holds back; its reader is the family's.
    HistoryDescriptor history{};
    // Columns, or one reel for each cell.
    ReelStyle reelStyle = ReelStyle::Columns;
    // The base song starts again as the settlement opens and again as it closes, where the song would otherwise play
    // on.
    bool songAgainAtSettlement = false;
    // The free game's box stays up so long from the settlement's opening, through the celebration of its total,
    // unless the round is over first; 0: it goes as the settlement closes.
    float boxAfterSettlement = 0;
    // Closing the win show, as a tap ends a celebration, puts the winning paths' markers back as well; by default they
    // stay marked until the next spin.
    bool closingUnmarksPaths = false;
    // The markers down the right-hand side come up only while a spin's line wins show; by default they always stand.
    bool rightMarkersWithLineWins = false;
    // Through bonus time the song is left as it is, a celebration's in its place too; the scene's start still checks
    // it before a free game is taken up.
    bool songLeftThroughBonusTime = false;
    // A line's empty cells before its symbol is fixed are passed over; by default an empty cell ends the line.
    bool passesOverLeadingEmpty = false;

    // The free game's messages as CorsairHoard's design times them: spins granted during the free game are told for
    // four seconds, and counted three seconds after, as the next spin goes; from the settlement's opening the frame
    // fades at 11 seconds and the box goes at 12, unless the round is over first.
    void TimeFreeGameMessages();

    // The developers' scene (TsetStaticVar) plays in a room of its own, with no cue but the songs, and doesn't check
    // its song as a round starts.
    bool quietTestMode = false;

    void Resume() override;
    void StartRound() override;

    void OnIdle() override;
    Routine ShowSettlement() override;
    void LocalUpdate() override;
    bool HoldsBox() const override { return boxHeld_ || CorsairLineGame::HoldsBox(); }

private:
    // Without auto play each free spin waits for a tap.
    bool SpinsByItself() const override { return false; }
    Outcome Evaluate(const Board& board) override;
    void OnReelLanded(int reel) override;
    void ShowWins() override;
    void AddMarkers();
    void UnmarkPaths();
    void ShowRightMarkers(bool on);
    void MarkPath(Node& marker, bool wins) const;

    void ReleaseBox();

    std::vector<Ref<Node>> markers_;  // one per line, where it starts
    bool boxHeld_ = false;
    RoutineHandle boxRelease_;
};

// The free game counted, with its bet check waived while free rounds remain; or counted alone, the bet check left to
// the game.
void DecodeRound(const GameData& round);
void DecodeRoundWithoutBetCheck(const GameData& round);
HistoryRound ReadRecord(const HistoryRow& row, std::string_view countMark, bool exchangeOrder = false,
                        bool sideArrows = true, bool blankShortEntries = false);
std::vector<HelpPage> Help();

template <class Game>
GameDescriptor Describe(GameKind kind, GameSounds sounds, void (*decodeRound)(const GameData&) = DecodeRound) {
    return {.kinds = {kind},
            .buildScene = [](Node& scene) { AddGameManager<Game>(scene).BuildScene(scene); },
            .room = {.decode = decodeRound},
            .sounds = sounds,
            .help = Help()};
}

}  // namespace gh::two_way
