// The round of the heist slots. A spin may start a respin whose boards all come with it: the first is played as it
// came, the others are played back as rounds of their own. Strongrooms show their values; blue thieves take them in a
// steal, the red thief collects them on each respin spin and climbs its reel; free games are the kit's.
//
// The calculator of each game covers only part of the win. The shown win and credit follow the server, and the
// comparison with the server's win adds what the thieves take to what the calculator covers.
#pragma once

#include <map>

#include "games/slots/heist/Flights.h"
#include "games/slots/heist/RulesAward.h"
#include "games/slots/heist/Thieves.h"
#include "slot/kit/PlayedBack.h"

namespace gh::heist {

// The grid behind line wins and three or more scatters.
inline constexpr CellDimming kBehindWins{.picture = Gray(0.25f), .label = Gray(0.25f)};

struct HeistCues {
    AudioTag respinSong;
    AudioTag steal;        // the thieves come out
    AudioTag valueFlight;  // a value leaves its strongroom
    AudioTag valueLanded;  // and reaches a thief
    AudioTag laugh;        // the thieves have it all
    AudioTag bigSteal;
    AudioTag respinStart, respinCollect, climb, respinEnd;
    AudioTag winEnd;  // takes the place of the spin's win sound, while that still sounds, as the win is settled
    // The songs that a respin stops, as it starts and as it ends, stop at once rather than fade out.
    bool songsCut = false;
};

struct HeistTimes {
    float stealEntry = 3;  // state: the steal's entry before the values fly
    // The thieves go for the values as the entry ends, not as it begins.
    bool posesAfterEntry = false;
    float perStrongroom = 0.3f;  // from a strongroom's opening to its coins leaving
    // After the coins of each strongroom have left, the last one's too, by its turn; the last turn's stands for the
    // rest. The wait after the flights follows.
    std::vector<float> strongroomGaps;
    float afterFlights = 1.4f;  // after the last coins have left
    float afterRespinFlights = 1.4f;
    float afterLaugh = 2.5f;
    // From this many total bets on, a steal is shown as a big one. 0 for never.
    float bigStealBets = 0;
    float bigSteal = 2;
    float respinLead = 0;       // state: before the spin that starts a respin shows its wins
    float respinLines = 2.5f;   // state: the line wins of the spin that starts a respin
    float respinWinsShown = 0;  // state: after those wins, before the red thief comes up
    float respinEntry = 2.4f;
    float respinPanel = 3;
    float respinSteal = 3;        // state: a respin spin's board before its values fly
    float beforeRespinCount = 0;  // state: from a respin spin's collection to its count, on every spin but the last
    float afterRespinCount = 0;   // state: from a respin spin's count to the climb, or to the respin's end
    float climb = 1.33f;
    // State: the red thief rises to the cell above in this time, within the climb's; 0 for a step at once.
    float climbRise = 0;
    // The height it rises by in that time; 0 for a cell's.
    float climbBy = 0;
    float respinEnd = 4.5f;
    float respinExit = 4.2f;
    // State: after the last respin spin's collection, before its end.
    float beforeRespinEnd = 0;
};

class HeistGame : public PlayedBackGame {
public:
    // A stored respin waits for its spin press, at the bet that played it.
    bool NextSpinIsFree() const override { return ReplayPending() || PlayedBackGame::NextSpinIsFree(); }
    HeistCues heistCues;
    HeistTimes heistTimes;
    ThiefPoses thiefPoses;  // with no idle clip the thieves stay pictures
    HeistFlights flights;
    // How a steal darkens the cells that take no part in it; a respin spin's as well, unless `respinDims` is off.
    CellDimming stealDimming;
    bool respinDims = true;
    // Off, a steal and a respin spin darken nothing: the cells that take no part stay as they are.
    bool stealDims = true;
    // On, the red thief holds the end of its jump at a respin's start until the game settles it in its look itself,
    // and the end of its laugh after a collection until it climbs or the respin is over; by default it looks about as
    // soon as either is over.
    bool redPosesHold = false;
    // On, every thief holds the end of its collect until it laughs, and a blue thief the end of its laugh until the
    // board is cleared; by default each goes back to its idle as soon as either is over.
    bool takerPosesHold = false;
    // Settled, a free spin shows the free game's total so far and a respin's last spin the respin's whole win (one
    // inside a free game the free game's total), in place of the spin's own win.
    bool settlesOnWholeWins = false;

    const HeistAward& Award() const { return award_; }
    RespinPlace Place() const { return {.runs = Steps() > 0, .step = Step(), .steps = Steps()}; }
    // The value the server put on each cell of the board shown.
    const std::vector<double>& ValuesShown() const;
    // For each board of the result, the red thief's cell, -1 for none.
    const std::vector<int>& RedCells() const { return redCells_; }

protected:
    // --- What each game says ---

    virtual const Cast& TheCast() const = 0;
    virtual HeistAward Judge(const Board& board, const std::vector<double>& values) const = 0;
    // The boards that follow the first, as the round store says.
    virtual int StepsSent() const = 0;
    virtual std::vector<double> ValuesSent() const = 0;
    // Of the thieves' takings, what the calculator leaves out of its total; and what it counts that no one pays.
    virtual double Uncovered(const HeistAward& award) const = 0;
    virtual double OwnShare(const HeistAward& /*award*/) const { return 0; }
    // The respin has been shown whole, or none runs: the store stops saying that one does.
    virtual void RespinOver() = 0;
    // What the stored respin won in all, where a seat taken up again inside a respin plays it once more; none where
    // the game does not. A store that kept the boards but not their values plays them with bare strongrooms.
    virtual std::optional<double> StoredRespinWin() const { return std::nullopt; }
    // The stake of a spin that starts a feature is shown at its count, not when the reels start; the spin still
    // counts as a paid one for auto play. By default a spin that starts free games.
    virtual bool StakeShownAtCount() const { return Round().FreeGameAction && Round().FreeGameRound == 0; }
    bool CheckArtWinCredit(bool End, double SlowTime = 1) override;
    double CreditDeducten() override;
    // The thieves leave their place beside the reels for the board, and return when it is cleared for a new round.
    virtual void ThievesOut() {}
    virtual void ThievesBack() {}
    // The round's line wins are shown before a respin starts.
    virtual bool ShowsLinesBeforeRespin() const { return true; }
    // The spin that starts a respin lights its line wins, and once they are cleared its scatters: by default the
    // scatters light with the lines, and nothing after.
    virtual void ShowRespinStartLines() { winShow->ShowAll(outcome); }
    virtual void ShowRespinStartScatters() {}
    // Once the red thief has come up, the respin is announced: by default a banner with its spins, under its song.
    virtual Routine RespinOpening();
    // After the last respin spin, with the round settled: by default a banner with the round's win, the red thief
    // back among the symbols and the music of the game the respin came from.
    virtual Routine RespinClosing();
    // The shown win has just been set to what this board brought: after a plain spin, and after each respin spin.
    virtual void OnCounted() {}
    // A plain spin's lines and scatters; by default after a steal too.
    virtual void ShowLinesAndScatters() { winShow->ShowAll(outcome); }
    // A heist sound; a game whose sounds come in variants picks one here.
    virtual void PlayCue(const AudioTag& sound) { GameAudio().PlaySound(sound); }
    // A thief on this cell is shown for a pose, which it begins right after: its figure may be dressed for it here.
    virtual void OnPose(int /*cell*/, const std::string& /*clip*/) {}
    // As the thieves come out: by default the steal's sound, or in a respin its collection's.
    virtual void PlayStealCues(bool withRed) { PlayCue(withRed ? heistCues.respinCollect : heistCues.steal); }

    // --- The round ---

    void Resume() override;
    // Boards played back follow one another by themselves; a stored respin does not start by itself.
    bool SpinsByItself() const override { return HasNextStep() || SlotGame::SpinsByItself(); }
    std::vector<Board> ResultBoards() const override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    void OnIdle() override;
    Routine BeforeSpin() override;
    Routine ShowScore() override;
    Routine ShowFeatures() override;

    // --- The steal's steps, which each game dresses ---

    // Before the first strongroom's turn; by default nothing.
    virtual Routine OpenStrongrooms(bool /*withRed*/) { return Routine(); }
    // A strongroom's turn: by default it sounds and runs its value down as it gives it away.
    virtual void GiveValue(const Strongroom& strongroom, bool withRed);
    // The coin of the taker in this place has come from the strongroom of this turn: by default the first sounds
    // and the take counts up.
    virtual void CoinLanded(int taker, int place, int turn, int lastTurn);
    // Once the last coins have come: by default the thieves laugh.
    virtual Routine AfterCollect(bool withRed, const Cells& takers);

    // --- Its shows ---

    // A spin without a respin: the steal if there is one, then the lines, the count-up and the celebration.
    virtual Routine ShowPlainSpin();
    Routine StealShow(bool withRed);
    Routine RespinStartShow();
    Routine RespinStepShow();
    Routine RespinEndShow();
    // Compares the round's wins once its last board has been shown, and sets the shown win and credit.
    void SettleRound();
    // The shown win and credit on a respin spin before the last.
    void ShowStepCredit();
    virtual void PinRedThief();
    // After a respin spin but the last, once its show is over: by default the red thief climbs a row, unless it
    // stands on the top one.
    virtual void ClimbRed();
    // As the red thief on this cell starts to rise a row; by default nothing more.
    virtual void RedRises(int /*cell*/) {}
    // The red thief on this cell, which is not on the top row, stands a row higher with its take, posed so.
    CellView& MoveRedUp(int cell, const std::string& pose);
    // The thief on the cell plays a pose, then `then` (by default its idle), looping unless `thenLoops` is off; the
    // amount on it stays.
    void Pose(int cell, const std::string& clip, const std::string& then = {}, bool thenLoops = true);
    // The thief plays a pose once and holds its last frame until it is posed again.
    void PoseAndHold(int cell, const std::string& clip);

    double goldAbove() const { return 3 * stake.totalBet; }
    // Everything the client has worked out for the round so far, the thieves' takings included.
    double RoundLocal() const { return roundLocal_; }
    // The size of one cell of the window.
    Vec2 CellSize() const;
    // What the thief on this cell holds of the board shown.
    double TakenBy(int cell) const;
    // The strongroom pulses and its value runs down to nothing.
    void RunValueDown(const Strongroom& strongroom);
    // The take of the thief on this cell counts up by the value of this turn's strongroom.
    void CountTakeUp(int taker, int turn);
    // The take's text on the thief's cell goes to its place (HeistFlights::takeAt).
    void PlaceTake(CellView& view) const;

private:
    // Shows the thief's figure on the cell playing `clip` once; null where the game poses no thieves.
    Skeleton* PoseFigure(int cell, const std::string& clip);

    HeistAward award_;
    std::vector<std::vector<double>> values_;
    std::vector<int> redCells_;
    double roundLocal_ = 0;        // everything the client has worked out for the round so far
    double stepsShown_ = 0;        // what the respin spins before this one have shown
    double redTaken_ = 0;          // what the red thief has collected in this respin
    std::map<int, double> taken_;  // by each thief of the board shown, by cell
    bool valuesUnknown_ = false;   // a respin played again from a store that kept no strongroom values
    std::map<int, std::shared_ptr<const SkeletonData>> thiefFigures_;  // by symbol
};

}  // namespace gh::heist
