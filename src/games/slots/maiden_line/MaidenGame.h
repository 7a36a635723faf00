// The manager, scene, help and history of CrimsonMaiden and MoonlitSpecter: one design, told once. The Maiden changes
// the board as the cells stop (she opens reels, opens them again with x2, gives cells, and blows kisses that turn cells
// into the scatter), a board of one symbol shows its own panel, and scatters open free games. Each game gives its
// sounds, its opening film and the rows of `MaidenDifferences` in which it departs from the first.
#pragma once

#include <array>

#include "games/history/HistoryRound.h"
#include "games/slots/maiden_line/Rules.h"
#include "lobby/HistoryPage.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/DailyOpening.h"
#include "slot/kit/SlotScene.h"

namespace gh::maiden_line {

// The clips of the family's events; each game names its own.
struct MaidenCues {
    AudioTag voice;  // the heroine laughs
    AudioTag open, fireFrame, openAgain, give, love, love02, wildx2;
    AudioTag allSame;      // a sound
    AudioTag allSameSong;  // a song, like the mega win's
    AudioTag megaWin;
    AudioTag symbolNormal, symbolScatter, symbolWild;
    AudioTag freeGameStart, freeGameEnd;
    std::array<AudioTag, 4> characterVoices;  // symbols 1 to 4
    std::array<AudioTag, 5> scatterLands, wildLands;
};

// An ambience sound and its length in seconds.
struct Ambience {
    AudioTag sound;
    float seconds = 0;
};

// What MoonlitSpecter does otherwise; CrimsonMaiden's values are the defaults.
struct MaidenDifferences {
    bool openPlaysSound = false;       // the open plays its own sound as it begins
    bool openSilencesWilds = true;     // an opened reel plays no wild landing
    bool fireOnOpen = true;            // the opened reel burns
    bool openAgainSoundsFirst = true;  // the open again sounds before the heroine turns
    float openAgainTail = 0.32f;       // after the third row of an open again
    float giveWait = 0.5f;             // before the stops go on, after the gifts begin
    float loveLead = 0.85f;            // from the heroine's kiss to the kiss flying
    float kissTail = 1;                // after the kiss is gone
    // The heroine blows the first kiss at twice her pace and the kisses fly when she is done, twice as fast; the
    // kissed symbol fades away and the scatter fades in where it was, and lands at one and a half times the pace.
    bool kissFadesIn = false;
    float afterStops = 0;                 // after the last cell, before the love
    bool normalWinChecksWild = true;      // the line sound waits for the wild's
    bool lineSoundAfterScatters = false;  // a scatter win also plays the line sound
    bool heroineIdles = false;  // on a spin without a win the heroine's symbols move a second after the kisses
    // More free games play the free game's opening film again. Off, they play it only where the free game was come
    // back to, its opening not seen here.
    bool filmOnExtension = true;
    bool resumeLocksExit = false;  // a free game come back to locks the exit
    // The opening film decides as the scene loads, before a stored free game whose rounds are all played is let go:
    // such a free game keeps the film away, as a running one does.
    bool filmDecidesAtLoad = false;
    bool songAfterFilm = false;      // the free game's song starts once its opening film has ended
    bool filmHidesRoundWin = false;  // the round's win and the spins left are away while the opening film plays
    std::vector<Ambience> ambience;  // played after a quiet spell without spins; none for no ambience
    bool logsStops = true;           // the log follows the marks, the boards and the stops' waits
    bool logsFreeSteps = false;      // the log follows the steps of a free game's opening round
    // The symbols' names, as the log gives them.
    std::array<std::string_view, Wildx2 + 1> symbolNames{"None",    "CrimsonMaiden", "Varrow", "Tobrin",
                                                         "Korvath", "Flagon",        "Shoes",  "Fan",
                                                         "HairPin", "Scatter",       "Wild",   "Wildx2"};
};

// The show time of the full-board panel, by symbol.
float FullBoardSeconds(int symbol);

// The free game's end panel: the total, the game's win and the feature's win, these two smaller as they grow longer.
BannerText EndPanelText(double gameWin, double featureWin);

class MaidenGame : public SlotGame {
public:
    MaidenGame(MaidenCues maidenCues, MaidenDifferences differences);

    void BuildScene(Node& scene);
    void OnCreate() override;
    void OnStart() override;
    // The test scene's stand-alone room.
    void UseTestRoom();
    void QuickResult() override;
    void 發出開始訊號() override;
    bool CheckBGM() override;
    // Closes the big win's show alone: the lit wins stay until the next round starts.
    void 關閉中獎動畫() override;

    // --- The round, as the shows read it ---
    CardChanges changes;
    Evaluation evaluation;
    int SpecialAnim = 0;                    // 2: no love nor full board follows; 3: one runs; 4: it has ended
    Stage NowEndSpecialGame = Stage::None;  // the card change whose show has ended
    int FreeGameAnim = 0;                   // 1: the free game's opening runs; 2: its end
    // More than one free spin was added since the last reel start: the count shows the spins left before them, and the
    // round plays the opening's steps. One spin more leaves the count as it was.
    bool FreeGameAgain = false;
    bool maidenBusy = false;  // a card change plays
    bool QYLoveDone = false;  // the heroine has blown her kiss, this spin

protected:
    // The film that opens the game once a day; it begins once the loading cover is gone.
    virtual Routine PlayOpening(DailyOpening& opening) = 0;
    virtual OpeningKeys OpeningPreferences() const = 0;
    // The shown symbol of each character 1 to 8, for the spin's blur.
    MaidenCues maidenCues;
    MaidenDifferences differences;

private:
    // The reels on a bed, laid out for the way the game is turned.
    void AddReelBed(Node& stage);
    void Resume() override;
    void StartRound() override;
    void RollStart() override;
    Outcome Evaluate(const Board& board) override;
    void LogEvaluation() const;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;
    Routine BeforeSpin() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

    // --- Shows.cpp: the card changes, on the routines of `changes_` ---
    Routine OpenReel(int reel);
    Routine OpenAgain(int reel, bool last);
    Routine Give(int cell);
    Routine Love(int cell, int kiss, bool last);
    Routine FullBoardPanel(int symbol);
    Routine AfterStops(float lead);  // the love or the full board, once every cell has stopped
    Routine QuickEnd();
    Routine TurnOnceLanded(int reel);
    Routine HeroineIdle();
    Routine StopSound(float after);
    void ReelStopSound();
    void StopCell(int cell, bool withSound);
    void LandSound(int cell);
    void ShowOverlays(int reel, bool on);
    // A given or kissed cell's frame blinks in step with the frames already lit: an opened reel's, else a gift's.
    void FrameCell(int cell, bool on, bool kissed = false);
    float FramePhase(bool afterGifts) const;
    Node& KissHit(int cell);
    void ClearKissHits();
    void TurnToScatter(int cell);
    Routine FadeToScatter(int cell);
    void Speak(Stage stage);
    bool ChangesEnded(Stage stage) const;
    Wait UntilChangesEnd();

    // --- The score ---
    void StartLines();
    // `added`: the spins that the server has added and the player has not been told of.
    Routine FreeGameStart(bool first, int added);
    Routine FreeGameEndPanel();
    Routine Ambient();
    // Turbo and auto play are off for a free game, and come back after it as they were when `keep` took them.
    void TurboAndAutoOff(bool keep);
    void TurboAndAutoBack();
    float Turbo(float quick, float normal) const;
    // The roll ends once every cell has been told to stop; the score does not wait for them to settle.
    // The card changes' stops count too, so that a spin with an opened reel ends its roll before the last cells land.
    bool ReelsAtRest() const override { return reels->getResult || stopsGiven_ >= kGrid.CellCount(); }
    // The spins left at the reel start, by the server's count unless the free game grew by more than one.
    void CountSpinsLeft();

    Ref<Component> changes_;  // owns the card changes' routines, so that a quick stop can end them all
    Ref<Animator> heroine_;
    std::vector<Ref<Node>> falls_, fires_, goldFrames_;  // by reel
    std::vector<Ref<Node>> overlays_, bursts_, frames_;  // by cell
    Ref<Node> kissFrom_;
    std::vector<Ref<Node>> kissHits_;  // a kiss that has hit stays on its cell until it is taken away
    Ref<Node> fullBoard_;
    Ref<Text> fullBoardWin_;
    Ref<Image> fullBoardSymbol_;
    Ref<Node> freeOpening_;
    // Over the bet plane's win from the free game's opening to the next base round's reels: the free game's total,
    // counted up as each round's wins show.
    struct FreeTotalLabel {
        Ref<Text> win, total;
    };
    std::vector<FreeTotalLabel> freeTotals_;
    bool freeTotalUp_ = false;
    double freeTotalShown_ = 0;
    void CoverWinWithFreeTotal(bool covered);
    void HideRoundWinForFilm(bool hidden);
    void CountFreeTotal();
    Ref<DailyOpening> opening_;

    Board changed_;                    // the board after the love, as the server sends it
    std::array<bool, 5> wildReels_{};  // reels that land a wild, for its landing sound
    int scattersLanded_ = 0;
    int stopsGiven_ = 0;              // stops given this spin, a cell stopped twice counting twice
    int lastSpinsLeft_ = 0;           // the spins left as the count showed them at the last reel start
    bool countEmptied_ = false;       // the end panel has taken the count away
    bool filmHidesRoundWin_ = false;  // the opening film plays over the round's win and the spins left
    int wildsLanded_ = 0;
    double linesHeldUntil_ = 0;    // the lines' voice holds the round's end until then, quick stops aside
    bool reelsPartEnded_ = false;  // a quick stop has ended the reels' part of the spin
    bool filmSeen_ = false;        // the free game's opening film has played here since the last free game ended
    bool overlaysShown_ = false;
    bool keepAmbience_ = false;
    bool ifquick_ = false, ifauto_ = false;
    int autotimes_ = 0;
    AudioTag lastAmbience_;
};

void DecodeRound(const GameData& round);
HistoryRound ReadRecord(const HistoryRow& row);
std::vector<HelpPage> Help(std::string_view texts);

template <class Game>
GameDescriptor Describe(GameKind kind, GameSounds sounds, std::string_view texts) {
    return {.kinds = {kind},
            .buildScene = [](Node& scene) { AddGameManager<Game>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = sounds,
            .help = Help(texts)};
}

}  // namespace gh::maiden_line
