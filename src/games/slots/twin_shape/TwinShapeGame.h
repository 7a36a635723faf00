// The round of FistForm and CanopyCarnival. Every cell is a reel of its own, and the cells stop in diagonal waves
// from the top-left corner. After the lines come the game's three awards that take the reels' place:
//
//     jackpot game   the reels stand still; a show presents the total bet times the server's multiplier
//     whole screen   one symbol (or none, or the top family in a free game) fills the screen: a show of its own
//     bonus game     after the line wins: the game's own, which shares out the server's multiplier step by step
//
// The last free spin settles the free game after its lines or whole screen, and a bonus game it brings follows the
// settlement. A jackpot game on it leaves the settlement to the next idle state, which holds the next spin until the
// free game has closed.
#pragma once

#include "games/history/GameHistory.h"
#include "games/slots/twin_shape/Rules.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/SlotScene.h"

namespace gh::twin_shape {

// What the round store says of the round beside the cells: its SubGameInfo holds one of these.
enum class Award { None = 0, Bonus = 2, Jackpot = 3 };

// The broadcast's free-game action.
constexpr int kFreeGameAction = 1;

struct TwinShapeLook {
    int family = 4;  // the top family of a mixed whole screen: symbols 1 to this
    // A round with a bonus game celebrates its line wins even at the smallest level.
    bool everyLevelBeforeBonus = false;
    // The jackpot counts up from 0, rather than showing its amount at once.
    bool jackpotCountsUp = false;
    // The jackpot's amount stands over a shadow of the same text.
    bool jackpotShadow = false;
    // The free game's settlement silences the songs before its sound.
    bool settlementSilences = false;
    // The history list writes a free spin's counters without brackets; the detail keeps them.
    bool bareListNote = false;
    std::string prefix;  // of the game's texts
};

// The songs and sounds the family plays; each game names its own.
struct TwinShapeCues {
    AudioTag jackpotSong, bonusSong, bonusIntroSong, wholeScreenSong, winSong;
    AudioTag jackpotWin;                 // a sound; none where the game is silent
    std::vector<AudioTag> jackpotKinds;  // the sound of each jackpot show
    AudioTag payout, payoutEnd;          // while the jackpot counts up, and when it has
    AudioTag wholeScreenMoney;
    // Line wins: the sound of the best line's symbol, if it has one, else `win`.
    std::map<int, AudioTag> symbolWins;
};

class TwinShapeGame : public SlotGame {
public:
    explicit TwinShapeGame(TwinShapeLook look);

    TwinShapeCues sounds;

    // In the stand-alone test mode the game has a room of its own.
    void OnCreate() override;
    void OnStart() override;
    // Once the result is in, the spin button offers to stop the reels until they have come to rest.
    Routine WaitServer() override;

    const TwinShapeLook& look() const { return look_; }
    Award RoundAward() const { return award_; }
    const WholeScreenAward& WholeScreenOf() const { return wholeScreen_; }
    int JackpotShowKind() const { return jackpotKind_; }

    // The win and credit that a bonus game shows once it has handed out `odds` of its multiplier.
    void ShowBonusProgress(int odds);
    // Silences the base game's songs, the free game's and the win song, before a feature's own.
    void CloseSongs();
    void 關閉中獎動畫() override;
    // A new line count shows the numbers of all the shapes it plays.
    void 押注變更() override;

    void BuildScene(Node& scene);

protected:
    // The game's bonus game, from the player's first step until its end; the server's multiplier is `odds`.
    virtual Routine PlayBonus(int odds) = 0;
    // The jackpot show's picture, by the show it plays: FistForm draws one of three.
    virtual int DrawJackpotKind() const { return 0; }
    // Builds the game's own bonus board over the reels.
    virtual void AddBonus(Node& scene) = 0;
    // A free game's or a bonus game's intro begins, or has ended.
    virtual void OnIntro(bool /*begins*/) {}

    Ref<Node> awardLayer;  // over the reels: the bonus board, the jackpot and the whole-screen shows

private:
    void Resume() override;
    void OnIdle() override;
    Routine BeforeSpin() override;
    bool WonFreeSpins() const override;
    Routine OpenFreeGame() override;
    void StartRound() override;
    // In the test mode, a board drawn here.
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;
    Routine ShowSettlement() override;
    AudioTag WinSound() const override;

    // The winning cells play their symbol's own clip in place of the still picture, or go back to it.
    void PlayCellWin(CellView& view, int cell, bool on);
    // The round's cell clips are over once each that started has played through once; the awards that take the
    // reels' place, and a round without a line, end them themselves.
    void CellWinStarted(int cell);
    void CellWinEnded();
    // The last step of the score: until the cells' clips are over or the player taps, within a limit.
    Routine WaitForCellWins();

    bool WholeScreenShows() const;
    // While lines are shown only their shapes' numbers are lit; all played ones again when the next round starts.
    void LightLineNumbers(bool onlyWins);
    Routine ShowLines();
    Routine PlayJackpotGame();
    Routine PlayWholeScreen();
    Routine PlayBonusGame(int odds);
    // A celebration of `win`, timed at the smallest levels only when `everyLevel`. Its time adds to those of the
    // round's earlier awards, and the sum is held; a tap after the first second ends the hold.
    Routine CelebrateRound(double win, bool everyLevel);
    // Adds `seconds` to the round's award time, and holds until the state's clock passes it; taps don't shorten it.
    Routine HoldShow(float seconds);
    void BuildAwardShows(Node& scene);
    void AddLantern(Node& scene);

    TwinShapeLook look_;
    Award award_ = Award::None;
    WholeScreenAward wholeScreen_;
    int jackpotKind_ = 0;
    float awardTime_ = 0;      // the round's award holds so far, in seconds
    bool songChosen_ = false;  // the scene's first song
    bool resumed_ = false;     // a free game was taken up, and its intro is still to show
    // Taken up, the free game's box shows the free spins' win alone, until the show of the next spin has ended.
    bool freeSpinsWinShown_ = false;
    Ref<Node> jackpotShow_;
    Ref<Text> jackpotScore_;
    Ref<Node> wholeScreenShow_;
    Ref<Text> wholeScreenScore_;
    Ref<Node> lineNumbers_;
    std::vector<bool> cellWinStarted_;
    int cellWinStarts_ = 0;
    int cellWinEnds_ = 0;
    bool cellWinsOver_ = false;
};

// A bonus game's step waits for the player's tap, or starts by itself: after five seconds in auto play, else ten.
Routine WaitForStep(const bool& tapped);

// The round broadcast: the feature and its multiplier go into the round store, and so do the free game's counts,
// which a bonus or jackpot game on a free spin carries too. `draws` also keeps the list of a bonus game's draws.
void DecodeRound(const GameData& round, bool draws);
// The pays at the room's table, the awards and the shapes.
std::vector<HelpPage> Help(std::string_view prefix, int family);
HistoryRound ReadRecord(const HistoryRow& row, bool bareListNote = false);

template <class Game>
GameDescriptor Describe(GameKind kind, GameSounds sounds, std::vector<HelpPage> help, bool draws) {
    return {.kinds = {kind},
            .buildScene = [](Node& scene) { AddGameManager<Game>(scene).BuildScene(scene); },
            .room = {.decode = [draws](const GameData& round) { DecodeRound(round, draws); }},
            .sounds = std::move(sounds),
            .help = std::move(help),
            .addToLobby = GiveGreetingInReadersLanguage};
}

}  // namespace gh::twin_shape
