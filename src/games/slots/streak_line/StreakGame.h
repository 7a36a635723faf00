// The manager, scene, help and history that PorpoiseLagoon and QuiverCub share. The two are one design in two skins;
// a Twin row holds what sets each apart:
//
//   point                          PorpoiseLagoon            QuiverCub
//   blur on reels 2 and 4          symbols 1 to 11           symbols 1 to 12
//   feature spins celebrate        each spin's win           nothing; the feature's total when it closes
//   opening                        the porpoise leaps, 2 s   the target rises, 5.5 s, and the arrow strikes, 2 s
//   after the opening              the porpoise goes         the struck target stays beside the reels
//   closing                        the leap played back      the target falls; the spin button closes it at once
//   the closing's start            the change sounds         silent: the free game is over
//   the close itself               the feature screen goes   the arrow drops out of the target as the screen goes
//   reels 2 and 4 once closed      what was dealt there      wild
//   result panel                   up until the leap's end   gone as the target falls
//   after the closing              a tap for the next spin   the next spin goes 3 s after the closing press
//   a resumed feature's opening    the next spin may go      holds the spin; silent until the strike's song
//   frame of a feature spin's win  green                     cyan
//   plain winning cells            lit, still                lit and moving
//   a feature spin's win show      stays until the next spin goes as the spin ends
//   a feature spin's win in total  as the next spin starts   as the spin's show ends
//   feature panel and title        as the opening ends       as the opening starts
//   feature panel's multiplier     "1"                       none
//   reels                          192 apart                 186 apart
//   the fourth reel's suspense     its frame                 its frame, and the target shaking over the reel
//   title through the feature      the feature's             the game's
#pragma once

#include <array>

#include "games/history/HistoryRound.h"
#include "games/history/LobbyRecords.h"
#include "games/slots/streak_line/Rules.h"
#include "lobby/HistoryPage.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/SlotScene.h"

namespace gh::streak_line {

// The hold of the fourth reel while the wild stands on the second.
inline constexpr float kSuspenseSeconds = 5;
// The arrow's way out of the target as the feature closes, after which the transition's screen goes.
inline constexpr float kStrikeOutSeconds = 2;

// What the round plays; the names are each game's own.
struct TwinSounds {
    AudioTag song, freeSong;
    AudioTag reelStart, reelSpin, reelStop, suspense, wildLand;
    AudioTag lineWin, chestWin, celebration;
    // The opening plays featureOpen and featureChange together; featureClose closes the feature.
    AudioTag featureOpen, featureChange, featureClose, featureHit, settlement;
};

// The frame round a winning cell, by its symbol; on a feature spin every cell takes `Twin::featureFrame`.
struct TwinFrames {
    Color plain, wild, chest;
};

struct Twin {
    GameKind kind;
    std::string_view texts;  // the prefix of the game's own texts
    // The log's words for the streak as it is found, and for its bonus beside the chest count.
    std::string_view streakLog, bonusLog;
    TwinSounds sounds;
    int streakBlurTop = Wild;  // the highest symbol that blurs past on reels 2 and 4
    bool celebratesFeatureSpins = false;
    bool closesOnPress = false;  // the closing press, and the spin that follows it by itself
    // The opening silences the base game's song; else it plays on under the feature.
    bool openingStopsSong = false;
    // While the server's free game runs, the idle starts no song: a resumed feature is silent until its opening's
    // strike brings the feature's song.
    bool noIdleSongInFreeGame = false;
    // The closing ends on a show of its own, with featureClose and the base game's song; without it the closing
    // plays featureClose as the feature screen goes.
    bool closingShow = false;
    // The transition sounds featureChange, and the opening silences the base game's song, only while the server's free
    // game runs: the closing, which comes once it has ended, falls silently. Else both transitions sound it as they
    // start.
    bool changeInFreeGameOnly = false;
    // The streak reels stay wild once the feature has closed; else they show again what the last feature spin dealt
    // there.
    bool closingLeavesWild = false;
    // The result panel stays through the closing transition, and goes as the transition ends; else it goes as the
    // transition starts.
    bool panelThroughClosing = false;
    // The player counts as no longer playing from the start of the win show, not only from the round's end.
    bool scoreEndsPlaying = false;
    // A feature resumed as the scene opens plays its opening over an idle that takes the next spin at once; else the
    // idle waits for the opening.
    bool spinsThroughResumedOpening = false;
    float openingSeconds = 2;  // the feature screen comes in
    float strikeSeconds = 0;   // then the strike, after which the first feature spin may go
    TwinFrames frames;
    Color featureFrame;
    // A winning cell of symbols 1 to 10 moves as well as lights; else only the wild and the chest move.
    bool plainCellsMove = true;
    // What the feature panel writes as its multiplier; empty: nothing.
    std::string_view multiplierText;
    // Closing a win show silences the wild's landing too.
    bool closeStopsWildLand = false;
    // While the server's free game runs, each round's win show closes as the round ends, before the next spin is
    // asked for; else it stays until the next spin.
    bool freeRoundsCloseWins = false;
    // A feature spin's win reaches the feature panel's total as the next spin starts, or as the feature closes; else
    // as the spin's show ends.
    bool totalAtNextSpin = false;
    // The feature panel and the feature's title come as the opening ends, with the feature screen; else as it starts.
    bool panelAtOpeningEnd = false;
    // The reels' window is this wide; its five reels stand side by side across it.
    float windowWidth = 930;
    // While the feature runs, the game's title gives way to the feature's, its picture "FreeLogo".
    bool featureTitle = false;
    // A scene opened while the server's free game runs keeps the reels' own faces; else it shows the stored result.
    bool storedBoardOutsideFreeGameOnly = false;
    // The fourth reel's suspense also brings a piece of its own over the reel, which plays out through the hold.
    bool suspensePiece = false;
    // An upright screen has the reels of its own: as the screen turns, the reels stand 1.25 times as large and further
    // apart, with the win lines, the line numbers, their amounts and the feature screen over them. Else the reels keep
    // the lying layout whichever way the screen is turned.
    bool uprightReels = false;
};

class StreakGame : public SlotGame {
public:
    explicit StreakGame(Twin twin);

    void BuildScene(Node& scene);

    void OnStart() override;
    void 點擊命令() override;
    bool CheckBGM() override;
    void 關閉中獎動畫() override;

    const Twin& twin() const { return twin_; }
    // The current spins are feature spins: reels 2 and 4 stand wild.
    bool FeatureSpins() const { return freeGame.bonusTime; }
    const Judgement& judgement() const { return judgement_; }

protected:
    void Resume() override;
    Routine BeforeSpin() override;
    // A feature spin waits for the player, or for auto play.
    bool SpinsByItself() const override { return false; }
    void StartRound() override;
    Board ResultBoard() const override;
    bool IsIdle() const override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void ShowFirstBoard() override;
    void OnReelLanded(int reel) override;
    void ShowWins() override;
    AudioTag WinSound() const override;
    Routine ShowFeatures() override { return {}; }
    Routine Celebrate() override;
    void LocalUpdate() override;

private:
    Routine OpenFeature();
    bool SoundsChange() const;
    Routine HideTransitionAfter(float seconds);
    Routine CloseFeature();
    Routine CelebrateFeatureTotal();
    void PressToClose();
    void BringBaseSong();
    // The closing's end of the strike: the arrow comes out of the target, where the feature struck one.
    void PlayStrikeOut();
    void PlayFeatureSong();
    Routine SpinAfterClose();
    void StandStreakReels(bool wild);
    void ShowFeatureScreen(bool shown);
    void Highlight(CellView& view, int cell, bool on) const;
    // On a feature spin a winning line frames the wild reels it runs through: the second from two cells, the fourth
    // from four.
    void FrameWildReels(bool on);
    int SpinSymbol(int reel) const;
    // The feature's total takes the win that a spin held back for it.
    void TakeHeldWin();
    void BuildTransition(Node& scene);
    void BuildWildReelFrames();
    void BuildSuspensePiece();
    void BuildUprightReels(Node& stage);

    Twin twin_;
    Judgement judgement_;
    bool closing_ = false;         // the closing transition runs
    bool closeToShow_ = true;      // the closing press has yet to show the closing
    bool spinAfterClose_ = false;  // the press has asked for the next spin, which is yet to go
    bool reopens_ = false;         // the scene opened inside the feature: its screen comes in again
    double heldWin_ = 0;           // the last feature spin's win, not yet in the feature's total
    bool opening_ = false;         // the opening runs, and the feature panel waits for its end

    Ref<Node> featureScreen_;  // frames the wild reels while feature spins run
    std::array<Ref<Node>, std::size(kStreakReels)> wildReelFrames_;
    Ref<Node> transition_;
    Ref<Animator> transitionClips_;
    Ref<Image> logo_;
    Ref<Node> suspensePiece_;
};

// The twins decode alike, but log the free game each in its own way.
std::function<void(const GameData& round)> DecoderOf(GameKind kind);
HistoryRound ReadRecord(const HistoryRow& row);
// The records as the game and its hall show them: the detail's second column counts the cells of each win.
HistoryDescriptor Records(GameKind kind);
std::vector<HelpPage> Help(std::string_view texts);

template <class Game>
GameDescriptor Describe(GameKind kind, std::string_view texts, GameSounds sounds) {
    return {.kinds = {kind},
            .buildScene = [](Node& scene) { AddGameManager<Game>(scene).BuildScene(scene); },
            .room = {.decode = DecoderOf(kind)},
            .sounds = sounds,
            .help = Help(texts),
            // Their halls open the bet records with a click before a seat is taken, the button lighting for a
            // moment and then showing whether they are open, and greet a reader of English or Chinese.
            .addToLobby = SoundedRecordsAndGreeting(Records(kind), true)};
}

}  // namespace gh::streak_line
